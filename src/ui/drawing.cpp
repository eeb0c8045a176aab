#include "ui/drawing.h"

#include "core/densepicture.h"
#include "core/faulttext.h"
#include "platform/platform.h"
#include "ui/widgets.h"

#include <cstdio>

namespace glim {

Fault DrawPictureCentred(const QString &file, PictureBox *target, PictureBox *scratch)
{
    Fault fault;
    const QImage picture = loadPictureForScreen(file, target->devicePixelRatioF(), &fault);
    if (picture.isNull())
        return fault;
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

void reportFailure(Platform &platform, QWidget *window, const QList<Fault> &faults)
{
    if (faults.isEmpty())
        return;
    for (const Fault &fault : faults)
        std::fprintf(stderr, "glimarium: %s\n", qUtf8Printable(faultText(fault)));
    platform.showMessage(window, QStringLiteral("Glimarium"), failureText(),
                         Platform::Icon::Critical);
}

} // namespace glim
