#include "core/textfile.h"

#include "core/datadir.h"

#include <QFile>

namespace glim {

QList<QByteArray> splitLines(const QByteArray &bytes)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = bytes.at(i);
        if (c != '\r' && c != '\n')
            continue;
        lines.append(bytes.mid(start, i - start));
        if (c == '\r' && i + 1 < n && bytes.at(i + 1) == '\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(bytes.mid(start));
    return lines;
}

namespace {

// What the bytes 0x80 to 0xBF stand for; below them Windows-1251 is ASCII, and from 0xC0 on it
// is the Russian alphabet in order, А to я. The table is ours rather than the system
// converter's: Qt has that one only through ICU, whose converter tables alone add more than a
// megabyte to the program at start, for the few hundred bytes of the first text files.
constexpr char16_t kHigh1251[64] = {
        0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80
        0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F, //
        0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90
        0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, //
        0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, // 0xA0
        0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, //
        0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, // 0xB0
        0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, //
};

constexpr char16_t kFirstLetter = 0x0410; // А, the character of 0xC0

struct Table1251 {
    char16_t of[256];
};

constexpr Table1251 makeTable1251()
{
    Table1251 table{};
    for (int b = 0; b < 256; ++b)
        table.of[b] = b < 0x80 ? char16_t(b)
                : b < 0xC0     ? kHigh1251[b - 0x80]
                               : char16_t(kFirstLetter + (b - 0xC0));
    return table;
}

// The character of each byte.
constexpr Table1251 k1251 = makeTable1251();

// The byte of a character, or -1 where Windows-1251 has none.
int to1251(char16_t c)
{
    if (c < 0x80)
        return c;
    if (c >= kFirstLetter && c < kFirstLetter + 64)
        return 0xC0 + (c - kFirstLetter);
    for (int i = 0; i < 64; ++i) {
        if (kHigh1251[i] == c)
            return 0x80 + i;
    }
    return -1;
}

} // namespace

QString decode1251(const QByteArray &bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = k1251.of[uchar(bytes.at(i))];
    return text;
}

namespace {

// The first `count` lines of decoded text (count < 0: all), split as splitLines splits bytes.
QStringList splitDecoded(const QString &text, qsizetype count)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n && (count < 0 || lines.size() < count); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines.append(text.mid(start, i - start));
        if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < n && (count < 0 || lines.size() < count))
        lines.append(text.mid(start));
    return lines;
}

} // namespace

bool encode1251(const QString &text, QByteArray *out)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int byte = to1251(text.at(i).unicode());
        if (byte < 0)
            return false;
        bytes[i] = char(byte);
    }
    if (out)
        *out = std::move(bytes);
    return true;
}

TextLines readTextLines(const QString &path, int count)
{
    TextLines result;
    QFile file;
    if (result.fault = openDataFile(file, path); !result.fault.ok())
        return result;
    // Read only as far as the lines asked for, so that a huge tail is never touched; a file
    // whose wanted lines do not fit in the limit is refused rather than read without end.
    QByteArray bytes;
    qsizetype complete = 0; // lines whose end has been seen
    qsizetype scanned = 0;
    bool atEnd = false;
    while (count < 0 || complete < count) {
        const QByteArray chunk = file.read(64 * 1024);
        if (chunk.isEmpty()) {
            atEnd = true;
            break;
        }
        bytes.append(chunk);
        if (bytes.size() > kMaxTextFileBytes) {
            result.fault = Fault::of(FaultKind::TextTooLarge, path, kMaxTextFileBytes);
            return result;
        }
        // A CR as the last byte read may still be followed by its LF: count it next time.
        for (; scanned < bytes.size(); ++scanned) {
            const char c = bytes.at(scanned);
            if (c == '\n')
                ++complete;
            else if (c == '\r') {
                if (scanned + 1 >= bytes.size())
                    break;
                if (bytes.at(scanned + 1) != '\n')
                    ++complete;
            }
        }
    }
    if (file.error() != QFileDevice::NoError && !atEnd) {
        result.fault = Fault::with(FaultKind::ReadError, path, file.errorString());
        return result;
    }
    // One decoder for the whole text, then the split: CR and LF stand for themselves in
    // Windows-1251 and no other byte decodes to them, so the lines are those of the bytes.
    result.lines = splitDecoded(decode1251(bytes), count);
    const qsizetype take = result.lines.size();
    if (count >= 0 && take < count)
        result.fault = Fault::of(FaultKind::PastEnd, path, take, count);
    return result;
}

PageTextReader::PageTextReader(const QString &path) : m_path(path)
{
    m_fault = openDataFile(m_file, path);
    m_atEnd = !m_fault.ok();
}

bool PageTextReader::readMore(qint64 bytes, QString *text)
{
    if (!m_fault.ok())
        return false;
    if (m_atEnd)
        return true;
    QByteArray piece = m_file.read(bytes);
    if (m_file.error() != QFileDevice::NoError) {
        m_fault = Fault::with(FaultKind::ReadError, m_path, m_file.errorString());
        return false;
    }
    m_read += piece.size();
    m_atEnd = piece.size() < bytes || m_file.atEnd();
    piece.prepend(m_carried);
    m_carried.clear();
    if (!m_atEnd) {
        // A CR last may be the first half of a CR LF, so the piece ends before it too.
        qsizetype keep = piece.size();
        while (keep > 0 && piece.at(keep - 1) != '\n'
               && (piece.at(keep - 1) != '\r' || keep == piece.size()))
            --keep;
        m_carried = piece.mid(keep);
        piece.truncate(keep);
    }

    // Each LF alone gets a CR before it, each CR alone an LF after it, a last line without an
    // end gets both; the length is counted first, so that the text grows once.
    const auto *in = reinterpret_cast<const uchar *>(piece.constData());
    const qsizetype n = piece.size();
    qsizetype length = n;
    for (qsizetype i = 0; i < n; ++i) {
        length += qsizetype(in[i] == '\n' && (i == 0 || in[i - 1] != '\r'))
                + qsizetype(in[i] == '\r' && (i + 1 == n || in[i + 1] != '\n'));
    }
    const bool lastLineOpen = n > 0 && in[n - 1] != '\r' && in[n - 1] != '\n';
    const qsizetype start = text->size();
    text->resize(start + length + (lastLineOpen ? 2 : 0));
    auto *out = reinterpret_cast<char16_t *>(text->data()) + start;
    for (qsizetype i = 0; i < n; ++i) {
        const uchar b = in[i];
        if (b == '\n' && (i == 0 || in[i - 1] != '\r'))
            *out++ = u'\r';
        *out++ = k1251.of[b];
        if (b == '\r' && (i + 1 == n || in[i + 1] != '\n'))
            *out++ = u'\n';
    }
    if (lastLineOpen) {
        *out++ = u'\r';
        *out++ = u'\n';
    }
    return true;
}

} // namespace glim
