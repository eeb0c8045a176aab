// A help or about page: every line of the file, each followed by CR LF on the page.

#include "core/textfile.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray content = fuzz::bytes(data, size);
    const glim::TextLines file = glim::readTextLines(fuzz::write("data/plh.dat", content), -1);
    fuzz::require(file.ok(), "a small page always reads");
    QString page;
    for (const QString &line : file.lines)
        page += line + QStringLiteral("\r\n");
    QByteArray back;
    if (glim::encode1251(page, &back))
        fuzz::require(glim::splitLines(back).size() == file.lines.size(), "the page splits back");
    return 0;
}
