// A help or about page: every line of the file, each followed by CR LF on the page, whatever the
// pieces the page reads it in.

#include "core/textfile.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray content = fuzz::bytes(data, size);
    const QString path = fuzz::write("data/plh.dat", content);
    const glim::TextLines file = glim::readTextLines(path, -1);
    fuzz::require(file.ok(), "a small page always reads");
    QString page;
    for (const QString &line : file.lines)
        page += line + QStringLiteral("\r\n");

    // The first byte of the input chooses the size of the pieces, so that a piece may end
    // anywhere, between a CR and its LF too.
    const qint64 piece = size > 0 ? 1 + data[0] % 17 : 1;
    glim::PageTextReader reader(path);
    QString read;
    while (!reader.atEnd())
        fuzz::require(reader.readMore(piece, &read), "a small page always reads in pieces");
    fuzz::require(read == page, "the pieces give the lines of the file");

    QByteArray back;
    if (glim::encode1251(page, &back))
        fuzz::require(glim::splitLines(back).size() == file.lines.size(), "the page splits back");
    return 0;
}
