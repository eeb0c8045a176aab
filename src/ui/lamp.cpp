#include "ui/lamp.h"

#include "core/datadir.h"
#include "core/datafiles.h"
#include "core/densepicture.h"
#include "ui/controls.h"
#include "ui/widgets.h"

#include <QTimer>

#include <cstdio>

namespace glim {

QString Lamp::light()
{
    QString error;
    const QImage lit = loadPictureForScreen(m_data.path(QString::fromLatin1(datafile::kLampLit)),
                                            m_c.pct2->devicePixelRatioF(), &error);
    if (lit.isNull())
        return error;
    m_c.pct2->setPicture(lit);
    m_c.tmr1->start();
    return {};
}

void Lamp::onTmr1()
{
    showPicture(datafile::kLampIdle);
    m_c.tmr1->stop();
}

void Lamp::showPicture(const char *fixedText)
{
    QString error;
    const QImage picture = loadPictureForScreen(m_data.path(QString::fromLatin1(fixedText)),
                                                m_c.pct2->devicePixelRatioF(), &error);
    if (picture.isNull())
        std::fprintf(stderr, "glimarium: %s\n", qUtf8Printable(error));
    else
        m_c.pct2->setPicture(picture);
}

} // namespace glim
