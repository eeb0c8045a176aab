#include "core/densepicture.h"

#include "core/datadir.h"
#include "core/faulttext.h"
#include "core/picture.h"

#include <QFileInfo>

#include <cstdio>

namespace glim {

QString doubleSizeSibling(const QString &path)
{
    const QFileInfo info(path);
    const QString suffix = info.suffix();
    const QString base = info.fileName().chopped(suffix.isEmpty() ? 0 : suffix.size() + 1);
    if (base.isEmpty())
        return {};
    const QString name = base + QLatin1String("@2x")
            + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
    const QString folder = info.path();
    const QString match = matchName(folder, name);
    return match.isEmpty() ? QString() : folder + QLatin1Char('/') + match;
}

QImage loadPictureForScreen(const QString &path, qreal screenRatio, Fault *fault)
{
    if (screenRatio > 1.0) {
        if (const QString sibling = doubleSizeSibling(path); !sibling.isEmpty()) {
            Fault siblingFault;
            QImage dense = loadPicture(sibling, &siblingFault);
            if (!dense.isNull()) {
                dense.setDevicePixelRatio(2.0);
                return dense;
            }
            std::fprintf(stderr, "glimarium: %s\n", qUtf8Printable(faultText(siblingFault)));
        }
    }
    return loadPicture(path, fault);
}

Fault checkPictureForScreen(const QString &path, qreal screenRatio)
{
    if (screenRatio > 1.0) {
        if (const QString sibling = doubleSizeSibling(path);
            !sibling.isEmpty() && checkPicture(sibling).ok())
            return {};
    }
    return checkPicture(path);
}

} // namespace glim
