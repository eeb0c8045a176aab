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

PageTextReader::PageTextReader(const QString &path) : m_file(path), m_path(path)
{
    m_error = openForReading(m_file, path);
    m_atEnd = !m_error.isEmpty();
}

bool PageTextReader::readMore(qint64 bytes, QString *text)
{
    if (!m_error.isEmpty())
        return false;
    if (m_atEnd)
        return true;
    QByteArray piece = m_file.read(bytes);
    if (m_file.error() != QFileDevice::NoError) {
        m_error = QStringLiteral("%1: read error (%2)").arg(m_path, m_file.errorString());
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
    const QString &table = windows1251Table();
    QString decoded;
    if (table.isEmpty()) {
        decoded = decode1251(piece);
        if (decoded.size() != piece.size())
            decoded = QString::fromLatin1(piece);
    }
    const auto *in = reinterpret_cast<const uchar *>(piece.constData());
    const qsizetype n = piece.size();
    const auto at = [&](qsizetype i) { return table.isEmpty() ? decoded.at(i) : table.at(in[i]); };
    qsizetype length = n;
    for (qsizetype i = 0; i < n; ++i) {
        length += qsizetype(in[i] == '\n' && (i == 0 || in[i - 1] != '\r'))
                + qsizetype(in[i] == '\r' && (i + 1 == n || in[i + 1] != '\n'));
    }
    const bool lastLineOpen = n > 0 && in[n - 1] != '\r' && in[n - 1] != '\n';
    const qsizetype start = text->size();
    text->resize(start + length + (lastLineOpen ? 2 : 0));
    QChar *out = text->data() + start;
    for (qsizetype i = 0; i < n; ++i) {
        const uchar b = in[i];
        if (b == '\n' && (i == 0 || in[i - 1] != '\r'))
            *out++ = QLatin1Char('\r');
        *out++ = at(i);
        if (b == '\r' && (i + 1 == n || in[i + 1] != '\n'))
            *out++ = QLatin1Char('\n');
    }
    if (lastLineOpen) {
        *out++ = QLatin1Char('\r');
        *out++ = QLatin1Char('\n');
    }
    return true;
}

} // namespace glim
