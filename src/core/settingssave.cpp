#include "core/settingssave.h"

#include "core/settingsfile.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace glim {

namespace {

// Temporaries of our own naming left by a save that did not finish.
void removeStaleTemporaries(const QFileInfo &target)
{
    const QString prefix = target.fileName() + QLatin1String(kSaveTemporaryMarker);
    const QDir folder = target.absoluteDir();
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-60);
    const QFileInfoList stale =
            folder.entryInfoList({prefix + QStringLiteral("??????")}, QDir::Files | QDir::Hidden);
    for (const QFileInfo &file : stale) {
        if (file.lastModified().toUTC() < before)
            QFile::remove(file.absoluteFilePath());
    }
}

// QFile::flush only hands the bytes to the system; this asks that they reach the disk, and is
// checked, because a write-back error is reported here and nowhere else.
bool syncToDisk(int handle)
{
#ifdef Q_OS_UNIX
    return ::fsync(handle) == 0;
#else
    Q_UNUSED(handle);
    return true; // no portable call: on other systems only the flush is promised
#endif
}

// The folder's entry for the renamed file reaches the disk too.
void syncFolder(const QString &folder)
{
#ifdef Q_OS_UNIX
    const int handle = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (handle >= 0) {
        ::fsync(handle);
        ::close(handle);
    }
#else
    Q_UNUSED(folder);
#endif
}

} // namespace

QString saveSettings(const QString &path, bool framed, bool onTop)
{
    const QByteArray bytes = settingsBytes(framed, onTop);
    const QFileInfo target(path);
    removeStaleTemporaries(target);

    QTemporaryFile file(target.absoluteFilePath() + QLatin1String(kSaveTemporaryMarker)
                        + QStringLiteral("XXXXXX"));
    const auto fail = [&](const QString &what, const QString &reason) {
        if (!file.fileName().isEmpty())
            file.remove();
        return QStringLiteral("%1: %2 (%3)").arg(path, what, reason);
    };
    if (!file.open())
        return fail(QStringLiteral("cannot be written"), file.errorString());
    if (file.write(bytes) != bytes.size() || !file.flush())
        return fail(QStringLiteral("write failed"), file.errorString());
    if (!syncToDisk(file.handle()))
        return fail(QStringLiteral("write failed"), QString::fromLocal8Bit(std::strerror(errno)));
    file.setPermissions(target.exists() ? target.permissions()
                                        : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                        | QFile::ReadOther);
    file.close();
    // rename() replaces the old file in one step: a reader sees the old file or the new one.
    if (std::rename(QFile::encodeName(file.fileName()).constData(),
                    QFile::encodeName(target.absoluteFilePath()).constData())
        != 0) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        return fail(QStringLiteral("could not replace the old file"), reason);
    }
    file.setAutoRemove(false);
    syncFolder(target.absolutePath());
    return {};
}

} // namespace glim
