#pragma once
// Text files of the data folder: single-byte Windows-1251, one value per line. A line ends at
// CR LF, at LF or at a bare CR; a last line without an end still counts.

#include "core/fault.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

namespace glim {

// Splits raw bytes into lines (terminators removed). Empty input gives no lines.
QList<QByteArray> splitLines(const QByteArray &bytes);

QString decode1251(const QByteArray &bytes);
// Encodes to Windows-1251; returns false (and leaves out nothing) when a character has no
// single-byte form there.
bool encode1251(const QString &text, QByteArray *out);

// Most bytes the program reads of a text file: a file whose wanted lines lie beyond it is
// refused, and a page shows at most this much of its file.
inline constexpr qint64 kMaxTextFileBytes = 8 * 1024 * 1024;

struct TextLines {
    QStringList lines; // at most the number asked for
    Fault fault;       // none when the file was read
    bool ok() const { return fault.ok(); }
};

// Reads the first `count` lines of a file (count < 0: every line). A file with fewer lines
// gives the lines it has plus the fault PastEnd ("input past end of file").
TextLines readTextLines(const QString &path, int count);

// A page file read from its beginning a piece at a time, as a page shows it: every line
// followed by CR LF, a last line without an end included. A page of a long file stops reading
// once it holds what it can show, so that opening it costs the same for any length.
class PageTextReader
{
public:
    explicit PageTextReader(const QString &path);

    // None while the file reads.
    const Fault &fault() const { return m_fault; }
    bool atEnd() const { return m_atEnd; }
    // Bytes of the file read so far.
    qint64 bytesRead() const { return m_read; }

    // Appends the next `bytes` bytes of the file (fewer at its end), decoded, to `text`, as
    // far as the last line end among them: a line cut by the piece comes whole with the next
    // piece, and the rest of the file at its end. False once there is a fault.
    bool readMore(qint64 bytes, QString *text);

private:
    QFile m_file;
    QString m_path;
    Fault m_fault;
    QByteArray m_carried; // the start of a line that the last piece cut
    qint64 m_read = 0;
    bool m_atEnd = false;
};

} // namespace glim
