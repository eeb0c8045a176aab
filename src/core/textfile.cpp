#include "core/textfile.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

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

QString decode1251(const QByteArray &bytes)
{
    QStringDecoder decoder("windows-1251");
    if (!decoder.isValid())
        return QString::fromLatin1(bytes);
    return decoder.decode(bytes);
}

namespace {

// Opens `file`, named `path`, for reading; empty, or the error as the readers report it.
QString openForReading(QFile &file, const QString &path)
{
    if (!file.exists())
        return QStringLiteral("%1: file not found").arg(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("%1: cannot be read (%2)").arg(path, file.errorString());
    return {};
}

QString tooLarge(const QString &path)
{
    return QStringLiteral("%1: file too large (more than %2 bytes)")
            .arg(path)
            .arg(kMaxTextFileBytes);
}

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
    QStringEncoder encoder("windows-1251");
    if (!encoder.isValid())
        return false;
    QByteArray bytes = encoder.encode(text);
    // The encoder substitutes what it cannot map; a round trip tells it apart from a real '?'.
    if (encoder.hasError() || decode1251(bytes) != text)
        return false;
    if (out)
        *out = std::move(bytes);
    return true;
}

TextLines readTextLines(const QString &path, int count)
{
    TextLines result;
    QFile file(path);
    if (result.error = openForReading(file, path); !result.error.isEmpty())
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
            result.error = tooLarge(path);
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
        result.error = QStringLiteral("%1: read error (%2)").arg(path, file.errorString());
        return result;
    }
    // One decoder for the whole text, then the split: CR and LF stand for themselves in
    // Windows-1251 and no other byte decodes to them, so the lines are those of the bytes.
    result.lines = splitDecoded(decode1251(bytes), count);
    const qsizetype take = result.lines.size();
    if (count >= 0 && take < count)
        result.error = QStringLiteral("%1: input past end of file (%2 lines, %3 needed)")
                               .arg(path)
                               .arg(take)
                               .arg(count);
    return result;
}

namespace {

// Windows-1251 decodes byte by byte, so a table made by the decoder itself gives its
// characters without a call per line or per byte. Empty when the decoder is missing or does
// not give one character a byte.
const QString &windows1251Table()
{
    static const QString table = [] {
        QByteArray bytes(256, Qt::Uninitialized);
        for (int b = 0; b < 256; ++b)
            bytes[b] = char(b);
        QStringDecoder decoder("windows-1251");
        const QString decoded = decoder.isValid() ? decoder.decode(bytes) : QString();
        return decoded.size() == 256 ? decoded : QString();
    }();
    return table;
}

} // namespace

WholeText readWholeText(const QString &path)
{
    WholeText result;
    QFile file(path);
    if (result.error = openForReading(file, path); !result.error.isEmpty())
        return result;
    const QByteArray bytes = file.read(kMaxTextFileBytes + 1);
    if (bytes.size() > kMaxTextFileBytes) {
        result.error = tooLarge(path);
        return result;
    }
    if (file.error() != QFileDevice::NoError) {
        result.error = QStringLiteral("%1: read error (%2)").arg(path, file.errorString());
        return result;
    }
    const QString &table = windows1251Table();
    if (table.isEmpty()) { // no table: the lines one by one, as readTextLines reads them
        for (const QByteArray &line : splitLines(bytes))
            result.text += decode1251(line) + QStringLiteral("\r\n");
        return result;
    }

    // A line ends at CR LF, LF or a bare CR; each end becomes CR LF, and a last line without
    // an end gets one. The length is counted first, so that the text is made in one piece.
    const auto *in = reinterpret_cast<const uchar *>(bytes.constData());
    const qsizetype n = bytes.size();
    // Each LF alone gets a CR before it, each CR alone an LF after it. Without a branch, so
    // that the compiler counts many bytes at once: a page may be megabytes.
    qsizetype length = n;
    if (n > 0)
        length += qsizetype(in[0] == '\n') + qsizetype(in[n - 1] == '\r');
    for (qsizetype i = 1; i < n; ++i)
        length += (unsigned(in[i] == '\n') & unsigned(in[i - 1] != '\r'))
                + (unsigned(in[i - 1] == '\r') & unsigned(in[i] != '\n'));
    const bool lastLineOpen = n > 0 && in[n - 1] != '\r' && in[n - 1] != '\n';
    result.text.resize(length + (lastLineOpen ? 2 : 0));
    QChar *out = result.text.data();
    const QChar *map = table.constData();
    for (qsizetype i = 0; i < n; ++i) {
        const uchar b = in[i];
        if (b == '\n' && (i == 0 || in[i - 1] != '\r'))
            *out++ = QLatin1Char('\r');
        *out++ = map[b];
        if (b == '\r' && (i + 1 == n || in[i + 1] != '\n'))
            *out++ = QLatin1Char('\n');
    }
    if (lastLineOpen) {
        *out++ = QLatin1Char('\r');
        *out++ = QLatin1Char('\n');
    }
    return result;
}

} // namespace glim
