#include "catalogue/scroller.h"

#include "platform/platform.h"
#include "ui/layout.h"
#include "ui/widgets.h"

#include <QApplication>
#include <QTimer>

namespace glim {

using layout::px;

namespace {

// The design places of the moving parts, in twips, read back once from the layout table.
const layout::Place &placeOf(const QObject *control)
{
    const QByteArray name = control->objectName().toLatin1();
    for (const layout::Place &p : layout::kPlaces) {
        if (name == p.name)
            return p;
    }
    Q_UNREACHABLE();
}

} // namespace

Scroller::Scroller(std::array<PictureBox *, 2> arrows, QTimer *timer, QWidget *text, Shape *thumb,
                   Platform &platform, ScrollDirection &direction)
    : m_arrows(arrows), m_timer(timer), m_text(text), m_thumb(thumb), m_platform(platform),
      m_direction(direction)
{
    for (int i = 0; i < 2; ++i)
        m_arrowTops[i] = placeOf(arrows[i]).top;
    m_textLeft = placeOf(text).left;
    m_thumbLeft = placeOf(thumb).left;
    m_thumbWidth = placeOf(thumb).width;
    connect(timer, &QTimer::timeout, this, &Scroller::tick);
}

void Scroller::press(int arrow)
{
    m_platform.postKeystroke(QApplication::focusWidget(), QLatin1Char('a'));
    m_arrowTops[arrow] += arrow == 1 ? 15 : -15;
    m_arrows[arrow]->move(m_arrows[arrow]->x(), px(m_arrowTops[arrow]));
    m_direction.arrow = arrow;
    m_timer->start();
}

void Scroller::release(int arrow)
{
    m_arrowTops[arrow] -= arrow == 1 ? 15 : -15;
    m_arrows[arrow]->move(m_arrows[arrow]->x(), px(m_arrowTops[arrow]));
    m_timer->stop();
}

void Scroller::place(int textTop, int thumbTop, int thumbHeight)
{
    m_text->move(px(m_textLeft), px(textTop));
    m_thumb->setGeometry(px(m_thumbLeft), px(thumbTop), px(m_thumbWidth), px(thumbHeight));
}

void DescriptionScroller::reset()
{
    m_state.reset();
    place(m_state.textTop, m_state.thumbTop, 300);
}

void DescriptionScroller::step()
{
    m_state.tick(m_direction.arrow);
    place(m_state.textTop, m_state.thumbTop, 300);
}

void PageScroller::reset(int thumbHeight)
{
    m_state.reset(thumbHeight);
    place(m_state.textTop, m_state.thumbTop, m_state.thumbHeight);
}

void PageScroller::step()
{
    m_state.tick(m_direction.arrow);
    place(m_state.textTop, m_state.thumbTop, m_state.thumbHeight);
}

} // namespace glim
