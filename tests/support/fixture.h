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
    QString path(const QString &relative) const; // relative to the program folder

    void bytes(const QString &relative, const QByteArray &content);
    void text(const QString &relative, const QStringList &lines); // Windows-1251, CR LF
    void picture(const QString &relative, QSize size, QColor colour = Qt::blue);
    void remove(const QString &relative);

    // A complete catalogue: settings, both lists, 256 records, pictures, some sounds and every
    // fixed picture. Entry row r (2..152, 156..255) is named name(r), its record is recordFile(r)
    // with media key key(r); rows with r % 3 == 0 have a sound.
    void standard();

    // The files of the badge and ball viewers, beside standard()'s. Badge number n (0-24 but
    // 9 and 15) has the leader photo b<n>, the badge picture a<n> and badgeText(n); ball number
    // n (0-19) has the picture a<n> and ballText(n). Each text has one line more than is read.
    // Every picture has a size of its own, so a test can tell which file was drawn.
    void viewers();
    static QStringList badgeText(int n);
    static QStringList ballText(int n);
    static QSize badgePhotoSize(int n);   // b<n>; number 1 is larger than the picture frame
    static QSize badgePictureSize(int n); // a<n> of the badges
    static QSize ballPictureSize(int n);

    static QString name(int row);
    static QString key(int row) { return QStringLiteral("k%1").arg(row); }
    static QString recordFile(int row);
    static QStringList record(int row); // its nine lines
    static QStringList nameRows();
    static QStringList numberRows();
    static int number(int row); // the creature number shown in number order

private:
    QTemporaryDir m_dir;
};

// A valid WAV file of a tone: 16-bit mono PCM, `hertz` at `rate` samples a second.
QByteArray wav(int milliseconds = 200, double hertz = 440, int rate = 8000, int amplitude = 8000);

} // namespace fixture
