#include "ui/drawing.h"

#include "core/picture.h"
#include "platform/platform.h"
#include "ui/widgets.h"

#include <cstdio>

namespace glim {

QString DrawPictureCentred(const QString &file, PictureBox *target, PictureBox *scratch)
{
    QString error;
    const QImage picture = loadPicture(file, &error);
    if (picture.isNull())
        return error;
    scratch->resize(picture.size());
    scratch->setPicture(picture);
    target->clearPicture();
    target->drawPicture(picture,
                        QPointF((target->width() - picture.width()) / 2.0,
                                (target->height() - picture.height()) / 2.0));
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
