#pragma once
// Text files of the data folder: single-byte Windows-1251, one value per line. A line ends at
// CR LF, at LF or at a bare CR; a last line without an end still counts.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace glim {

// Splits raw bytes into lines (terminators removed). Empty input gives no lines.
QList<QByteArray> splitLines(const QByteArray &bytes);

QString decode1251(const QByteArray &bytes);
// Encodes to Windows-1251; returns false (and leaves out nothing) when a character has no
// single-byte form there.
bool encode1251(const QString &text, QByteArray *out);

// Largest text file the program reads at all; beyond it a file is refused, not read.
inline constexpr qint64 kMaxTextFileBytes = 8 * 1024 * 1024;

struct TextLines {
    QStringList lines; // at most the number asked for
    QString error;     // empty when the file was read; else names the file and the fault
    bool ok() const { return error.isEmpty(); }
};

// Reads the first `count` lines of a file (count < 0: every line). A file with fewer lines
// gives the lines it has plus the error "input past end of file".
TextLines readTextLines(const QString &path, int count);

} // namespace glim

namespace glim {

struct WholeText {
    QString text;  // every line followed by CR LF
    QString error; // empty when the file was read; else names the file and the fault
    bool ok() const { return error.isEmpty(); }
};

// The whole of a text file in one pass, as a page shows it: the lines readTextLines(path, -1)
// gives, each followed by CR LF. A file that cannot be read whole gives an empty text.
WholeText readWholeText(const QString &path);

} // namespace glim
