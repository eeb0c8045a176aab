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
    if (!file.exists()) {
        result.error = QStringLiteral("%1: file not found").arg(path);
        return result;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = QStringLiteral("%1: cannot be read (%2)").arg(path, file.errorString());
        return result;
    }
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
            result.error = QStringLiteral("%1: file too large (more than %2 bytes)")
                                   .arg(path)
                                   .arg(kMaxTextFileBytes);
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

} // namespace glim
