#pragma once
// Builds a small data folder for a test in a temporary directory: exactly the files a case
// needs, text in Windows-1251 with CR LF, and broken files where the case is the fault.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace fixture {

class DataFolder
{
public:
    DataFolder();

    QString programFolder() const { return m_dir.path(); }
    QString path(const QString &relative) const;   // relative to the program folder

    void bytes(const QString &relative, const QByteArray &content);
    void text(const QString &relative, const QStringList &lines);   // Windows-1251, CR LF
    void picture(const QString &relative, QSize size, QColor colour = Qt::blue);
    void remove(const QString &relative);

    // A complete catalogue: settings, both lists, 256 records, pictures, some sounds and every
    // fixed picture. Entry row r (2..152, 156..255) is named name(r), its record is recordFile(r)
    // with media key key(r); rows with r % 3 == 0 have a sound.
    void standard();

    static QString name(int row);
    static QString key(int row) { return QStringLiteral("k%1").arg(row); }
    static QString recordFile(int row);
    static QStringList record(int row);   // its nine lines
    static QStringList nameRows();
    static QStringList numberRows();
    static int number(int row);           // the creature number shown in number order

private:
    QTemporaryDir m_dir;
};

// A valid WAV file of a short tone.
QByteArray wav(int milliseconds = 200);

} // namespace fixture
