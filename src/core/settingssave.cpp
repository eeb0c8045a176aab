#include "core/settingssave.h"

#include "core/settingsfile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace glim {

namespace {

void removeStaleTemporaries(const QFileInfo &target)
{
    removeStaleSaveTemporaries(target.filePath());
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

QStringList staleSaveTemporaries(const QString &path)
{
    // Regular files of our own naming, a minute old: a save running now in another copy of the
    // program is younger than that. The folder is the data folder, which may hold thousands of
    // other files: names are compared as they are listed, as plain text, and only a name of
    // ours is looked at further (a wildcard filter would match every name through a regular
    // expression, and bring the expression engine into memory at start for this alone).
    const QFileInfo target(path);
    const QString prefix = target.fileName() + QLatin1String(kSaveTemporaryMarker);
    constexpr qsizetype kRandomPart = 6; // the characters QTemporaryFile puts for "XXXXXX"
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-kStaleSaveSeconds);
    const QString folder = target.absolutePath();
    QStringList stale;
    const auto consider = [&](const QString &name) {
        if (name.size() != prefix.size() + kRandomPart || !name.startsWith(prefix))
            return;
        const QFileInfo file(folder + QLatin1Char('/') + name);
        if (file.isFile() && !file.isSymLink() && file.lastModified().toUTC() < before)
            stale.append(file.absoluteFilePath());
    };
#ifdef Q_OS_UNIX
    // The encoded prefix is compared as bytes before a name is decoded at all.
    const QByteArray encodedPrefix = QFile::encodeName(prefix);
    if (DIR *dir = ::opendir(QFile::encodeName(folder).constData())) {
        while (const dirent *entry = ::readdir(dir)) {
            if (std::strncmp(entry->d_name, encodedPrefix.constData(), encodedPrefix.size()) == 0)
                consider(QFile::decodeName(entry->d_name));
        }
        ::closedir(dir);
    }
#else
    const QStringList names =
            QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::NoSort);
    for (const QString &name : names)
        consider(name);
#endif
    return stale;
}

void removeStaleSaveTemporaries(const QString &path)
{
    for (const QString &file : staleSaveTemporaries(path))
        QFile::remove(file);
}

Fault saveSettings(const QString &path, bool framed, bool onTop)
{
    const QByteArray bytes = settingsBytes(framed, onTop);
    const QFileInfo target(path);
    removeStaleTemporaries(target);

    QTemporaryFile file(target.absoluteFilePath() + QLatin1String(kSaveTemporaryMarker)
                        + QStringLiteral("XXXXXX"));
    const auto fail = [&](FaultKind kind, const QString &reason) {
        if (!file.fileName().isEmpty())
            file.remove();
        return Fault::with(kind, path, reason);
    };
    if (!file.open())
        return fail(FaultKind::CannotWrite, file.errorString());
    if (file.write(bytes) != bytes.size() || !file.flush())
        return fail(FaultKind::WriteFailed, file.errorString());
    if (!syncToDisk(file.handle()))
        return fail(FaultKind::WriteFailed, QString::fromLocal8Bit(std::strerror(errno)));
    file.setPermissions(target.exists() ? target.permissions()
                                        : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                        | QFile::ReadOther);
    file.close();
    // rename() replaces the old file in one step: a reader sees the old file or the new one.
    if (std::rename(QFile::encodeName(file.fileName()).constData(),
                    QFile::encodeName(target.absoluteFilePath()).constData())
        != 0) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        return fail(FaultKind::CannotReplace, reason);
    }
    file.setAutoRemove(false);
    syncFolder(target.absolutePath());
    return {};
}

QString SettingsPlace::readPath() const
{
    if (!replaceable && !userFile.isEmpty() && QFileInfo::exists(userFile))
        return userFile;
    return dataFile;
}

SettingsPlace settingsPlace(const QString &dataFile)
{
    SettingsPlace place;
    place.dataFile = dataFile;
    // The same tests the atomic save meets: a new file in the folder, then the rename over the
    // old one, which the save refuses for an existing file the user may not write.
    const QFileInfo file(dataFile);
    const QFileInfo folder(file.absolutePath());
    place.fileWritable = file.exists() && file.isWritable();
    place.replaceable =
            folder.isDir() && folder.isWritable() && (!file.exists() || file.isWritable());
    if (!place.replaceable) {
        const QString config =
                QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        if (!config.isEmpty())
            place.userFile = config + QStringLiteral("/glimarium/iniopt.dat");
    }
    return place;
}

QList<Fault> saveSettings(const SettingsPlace &place, bool framed, bool onTop)
{
    if (place.replaceable) {
        if (Fault fault = saveSettings(place.dataFile, framed, onTop); !fault.ok())
            return {fault};
        return {};
    }
    QList<Fault> faults;
    if (place.userFile.isEmpty()) {
        faults.append(Fault::of(FaultKind::NoConfigFolder, place.dataFile));
    } else {
        const QString folder = QFileInfo(place.userFile).absolutePath();
        if (!QDir().mkpath(folder))
            faults.append(Fault::of(FaultKind::CannotMakeFolder, folder));
        else if (Fault fault = saveSettings(place.userFile, framed, onTop); !fault.ok())
            faults.append(fault);
        else
            return {};
    }
    if (!place.fileWritable) {
        faults.append(Fault::of(FaultKind::CannotWrite, place.dataFile));
        return faults;
    }
    if (Fault fault = overwriteSettings(place.dataFile, framed, onTop); !fault.ok())
        faults.append(fault);
    else
        return {};
    return faults;
}

Fault overwriteSettings(const QString &path, bool framed, bool onTop)
{
    const QByteArray bytes = settingsBytes(framed, onTop);
    // A named pipe or a device in its place would hold the read below for ever.
    if (const QFileInfo info(path); info.exists() && !info.isFile())
        return Fault::of(FaultKind::NotWrittenNotAFile, path);
    QFile file(path);
    // Unbuffered, so that every failure shows at the write that meets it.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return Fault::with(FaultKind::CannotWrite, path, file.errorString());
    const QByteArray old = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return Fault::with(FaultKind::CannotRead, path, file.errorString());
    // The new content goes over the old from the start and the file is cut to it last, so a
    // write that fails has changed at most the bytes it reached, which the old content then
    // covers again.
    if (file.seek(0) && file.write(bytes) == bytes.size() && file.resize(bytes.size())
        && file.flush())
        return {};
    const QString reason = file.errorString();
    file.unsetError();
    file.seek(0);
    file.write(old);
    file.resize(old.size());
    return Fault::with(FaultKind::WriteFailed, path, reason);
}

} // namespace glim
