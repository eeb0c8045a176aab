// The catalogue index from a name list and a folder listing: the bytes before the first NUL are
// the list rows, the rest the listing.

#include "core/catalogueindex.h"
#include "core/textfile.h"
#include "fuzzsupport.h"

namespace {

QStringList decodedLines(const QByteArray &bytes)
{
    QStringList lines;
    for (const QByteArray &line : glim::splitLines(bytes))
        lines << glim::decode1251(line);
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray content = fuzz::bytes(data, size);
    const qsizetype split = content.indexOf('\0');
    const QStringList rows = decodedLines(split < 0 ? content : content.left(split));
    const QStringList listing = split < 0 ? QStringList() : decodedLines(content.mid(split + 1));

    glim::CatalogueIndex index;
    const glim::Fault fault = index.build(rows, listing);
    fuzz::require(fault.ok() == (listing.size() <= 256), "at most 256 files");
    fuzz::require(index.CatalogueNames[0].isEmpty() && index.CatalogueFiles[0].isEmpty(),
                  "slot 0 stays empty");
    for (const QString &row : rows) {
        bool found = false;
        const QString file = index.fileFor(row, &found);
        fuzz::require(found || file.isEmpty(), "no file without a match");
    }
    return 0;
}
