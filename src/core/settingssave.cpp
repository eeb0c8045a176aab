#include "core/settingssave.h"

#include "core/settingsfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace glim {

QString saveSettings(const QString &path, bool framed, bool onTop)
{
    const QByteArray bytes = settingsBytes(framed, onTop);
    QSaveFile file(path);
    const auto fail = [&](const QString &what) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return QStringLiteral("%1: %2 (%3)").arg(path, what, reason);
    };
    if (!file.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("cannot be written"));
    // commit() alone is not trusted: it has been seen to report success after a write that
    // failed on a full disk, leaving an empty file. Every step is checked here first.
    if (file.write(bytes) != bytes.size())
        return fail(QStringLiteral("write failed"));
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return fail(QStringLiteral("write failed"));
    if (!file.commit())
        return QStringLiteral("%1: could not replace the old file (%2)")
                .arg(path, file.errorString());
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

QString saveSettings(const SettingsPlace &place, bool framed, bool onTop)
{
    if (place.replaceable)
        return saveSettings(place.dataFile, framed, onTop);
    QStringList errors;
    if (place.userFile.isEmpty()) {
        errors.append(QStringLiteral("%1: cannot be replaced, and there is no configuration "
                                     "folder for a copy of it")
                              .arg(place.dataFile));
    } else {
        const QString folder = QFileInfo(place.userFile).absolutePath();
        if (!QDir().mkpath(folder))
            errors.append(QStringLiteral("%1: cannot be made").arg(folder));
        else if (QString error = saveSettings(place.userFile, framed, onTop); !error.isEmpty())
            errors.append(error);
        else
            return {};
    }
    if (!place.fileWritable) {
        errors.append(QStringLiteral("%1: cannot be written").arg(place.dataFile));
        return errors.join(QLatin1Char('\n'));
    }
    if (QString error = overwriteSettings(place.dataFile, framed, onTop); !error.isEmpty())
        errors.append(error);
    else
        return {};
    return errors.join(QLatin1Char('\n'));
}

QString overwriteSettings(const QString &path, bool framed, bool onTop)
{
    const QByteArray bytes = settingsBytes(framed, onTop);
    QFile file(path);
    // Unbuffered, so that every failure shows at the write that meets it.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return QStringLiteral("%1: cannot be written (%2)").arg(path, file.errorString());
    const QByteArray old = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return QStringLiteral("%1: cannot be read (%2)").arg(path, file.errorString());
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
    return QStringLiteral("%1: write failed (%2)").arg(path, reason);
}

} // namespace glim
