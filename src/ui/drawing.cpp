#include "ui/drawing.h"

#include "core/densepicture.h"
#include "platform/platform.h"
#include "ui/widgets.h"

#include <cstdio>

namespace glim {

QString DrawPictureCentred(const QString &file, PictureBox *target, PictureBox *scratch)
{
    QString error;
    const QImage picture = loadPictureForScreen(file, target->devicePixelRatioF(), &error);
    if (picture.isNull())
        return error;
    // Sizes and the centring are logical: a double-size picture counts at half its pixels.
    const QSizeF size = picture.deviceIndependentSize();
    scratch->resize(size.toSize());
    scratch->setPicture(picture);
    target->clearPicture();
    target->drawPicture(picture,
                        QPointF((target->width() - size.width()) / 2.0,
                                (target->height() - size.height()) / 2.0));
    return {};
}

QString failureText()
{
    return QStringLiteral("Не найдены необходимые файлы. Перезапустите Glimarium");
}

void reportFailure(Platform &platform, QWidget *window, const QStringList &faults)
{
    if (faults.isEmpty())
        return;
    for (const QString &fault : faults)
        std::fprintf(stderr, "glimarium: %s\n", qUtf8Printable(fault));
    platform.showMessage(window, QStringLiteral("Glimarium"), failureText(),
                         Platform::Icon::Critical);
}

} // namespace glim
