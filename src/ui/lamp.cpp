#include "ui/lamp.h"

#include "core/datadir.h"
#include "core/datafiles.h"
#include "core/densepicture.h"
#include "core/faulttext.h"
#include "ui/controls.h"
#include "ui/widgets.h"

#include <QTimer>

#include <cstdio>

namespace glim {

Fault Lamp::light()
{
    Fault fault;
    const QImage lit = loadPictureForScreen(m_data.path(QString::fromLatin1(datafile::kLampLit)),
                                            m_c.pct2->devicePixelRatioF(), &fault);
    if (lit.isNull())
        return fault;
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
    Fault fault;
    const QImage picture = loadPictureForScreen(m_data.path(QString::fromLatin1(fixedText)),
                                                m_c.pct2->devicePixelRatioF(), &fault);
    if (picture.isNull())
        std::fprintf(stderr, "glimarium: %s\n", qUtf8Printable(faultText(fault)));
    else
        m_c.pct2->setPicture(picture);
}

} // namespace glim
