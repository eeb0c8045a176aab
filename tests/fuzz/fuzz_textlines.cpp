// Text lines with Windows-1251 decoding: the reader's lines are the byte lines, each decoded,
// however the file ends its lines and however many are asked for.

#include "core/textfile.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const int count = int(data[0] % 12) - 1; // -1 (every line) to 10
    const QByteArray content = fuzz::bytes(data + 1, size - 1);
    const glim::TextLines read = glim::readTextLines(fuzz::write("t.dat", content), count);
    const QList<QByteArray> raw = glim::splitLines(content);
    const qsizetype expected = count < 0 ? raw.size() : qMin<qsizetype>(count, raw.size());
    fuzz::require(read.lines.size() == expected, "as many lines as the bytes hold, up to count");
    fuzz::require(read.ok() == (count < 0 || raw.size() >= count), "short only when lines lack");
    for (qsizetype i = 0; i < expected; ++i) {
        fuzz::require(read.lines.at(i) == glim::decode1251(raw.at(i)), "a line is its bytes");
        QByteArray back;
        if (glim::encode1251(read.lines.at(i), &back))
            fuzz::require(back == raw.at(i), "what encodes again gives the same bytes");
    }
    return 0;
}
