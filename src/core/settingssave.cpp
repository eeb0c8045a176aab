#include "core/settingssave.h"

#include "core/settingsfile.h"

#include <QSaveFile>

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

} // namespace glim
