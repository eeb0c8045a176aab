#include "catalogue/scroller.h"

#include "platform/platform.h"
#include "ui/layout.h"
#include "ui/widgets.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QWheelEvent>

#include <climits>

namespace glim {

using layout::px;

namespace {

constexpr int kArrowShift =
        15; // twips a held arrow moves, down for the lower one, up for the upper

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
    // Every press first posts the letter "a" to the control that has the focus, without waiting
    // for it: the window's design does so, and the design gives the keystroke no reaction, so no
    // control here answers it. It is kept because it is the press's one effect outside the
    // scroller, which the tests count, not because anything needs it.
    m_platform.postKeystroke(QApplication::focusWidget(), QLatin1Char('a'));
    m_arrowTops[arrow] += arrow == 1 ? kArrowShift : -kArrowShift;
    m_arrows[arrow]->move(m_arrows[arrow]->x(), px(m_arrowTops[arrow]));
    m_direction.arrow = arrow;
    m_timer->start();
}

void Scroller::release(int arrow)
{
    m_arrowTops[arrow] -= arrow == 1 ? kArrowShift : -kArrowShift;
    m_arrows[arrow]->move(m_arrows[arrow]->x(), px(m_arrowTops[arrow]));
    m_timer->stop();
}

void Scroller::attachKeys(QWidget *focusTarget, std::initializer_list<QWidget *> wheelAreas)
{
    m_focusTarget = focusTarget;
    focusTarget->installEventFilter(this);
    for (QWidget *area : wheelAreas)
        area->installEventFilter(this);
}

bool Scroller::stepTowards(int direction)
{
    const std::pair<int, int> before = position();
    tickTowards(direction);
    return position() != before;
}

bool Scroller::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel) {
        // A notch is 120; finer wheels and touch pads add up to whole notches.
        m_wheelAngle += static_cast<QWheelEvent *>(event)->angleDelta().y();
        for (; m_wheelAngle >= 120; m_wheelAngle -= 120)
            stepTowards(0);
        for (; m_wheelAngle <= -120; m_wheelAngle += 120)
            stepTowards(1);
        return true;
    }
    if (event->type() != QEvent::KeyPress || watched != m_focusTarget)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    // The box's height in steps, one step of overlap kept.
    const int page = qMax(1, placeOf(m_text->parentWidget()).height / qMax(1, textStep()) - 1);
    const auto repeat = [this](int direction, int times) {
        for (int i = 0; i < times && stepTowards(direction); ++i) { }
    };
    switch (key->key()) {
    case Qt::Key_Up: stepTowards(0); break;
    case Qt::Key_Down: stepTowards(1); break;
    case Qt::Key_PageUp: repeat(0, page); break;
    case Qt::Key_PageDown: repeat(1, page); break;
    case Qt::Key_Home: repeat(0, INT_MAX); break;
    case Qt::Key_End: repeat(1, INT_MAX); break;
    default: return false;
    }
    return true;
}

void Scroller::place(int textTop, int thumbTop, int thumbHeight)
{
    m_text->move(px(m_textLeft), px(textTop));
    m_thumb->setGeometry(px(m_thumbLeft), px(thumbTop), px(m_thumbWidth), px(thumbHeight));
}

void DescriptionScroller::reset()
{
    m_state.reset();
    place(m_state.textTop, m_state.thumbTop, DescriptionScroll::kThumbHeight);
}

void DescriptionScroller::fitReach()
{
    // The text's height as the label draws it: wrapped to the label's width, from its top.
    auto *label = qobject_cast<QLabel *>(text());
    if (!label)
        return;
    const layout::Place &design = placeOf(label);
    const QFontMetrics metrics(label->font(), label);
    const int width = label->contentsRect().width();
    const int needed = label->text().isEmpty()
            ? 0
            : metrics.boundingRect(QRect(0, 0, width, INT_MAX / 2),
                                   Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap
                                           | Qt::TextExpandTabs,
                                   label->text())
                      .height();
    // In twips, a pixel's worth more so that a last line is never cut by the rounding.
    const int neededTwips = (needed + 1) * layout::kTwipsPerPixel;
    // A text taller than the label's designed height would be cut off at its bottom: the
    // label grows to hold it, and the reach with it. Every other text keeps the design's.
    const int height = qMax(design.height, neededTwips);
    if (label->height() != px(height))
        label->resize(label->width(), px(height));
    const int box = placeOf(label->parentWidget()).height;
    m_state.setLowest(neededTwips > design.height ? DescriptionScroll::reachFor(neededTwips, box)
                                                  : DescriptionScroll::kLowest);
}

void DescriptionScroller::step()
{
    fitReach();
    m_state.tick(m_direction.arrow);
    place(m_state.textTop, m_state.thumbTop, DescriptionScroll::kThumbHeight);
}

void DescriptionScroller::tickTowards(int direction)
{
    fitReach();
    m_state.tick(direction);
    place(m_state.textTop, m_state.thumbTop, DescriptionScroll::kThumbHeight);
}

void PageScroller::reset(int thumbHeight)
{
    m_state.reset(thumbHeight);
    // A page longer than the thumb's ticks reach at the design's step would keep its end out of
    // sight: the step grows so that the last line the label holds comes into the box. The label
    // keeps its height, and with it the bound of what a page shows.
    if (auto *label = qobject_cast<Label *>(text()); label && !label->text().isEmpty()) {
        const layout::Place &design = placeOf(label);
        int height = design.height;
        if (!label->linesReachBottom()) {
            // A text that ends above the label's bottom has just been measured to its end, as
            // painting lays it out; only a text painting lays out whole is measured here.
            int needed = label->measuredTextHeight();
            if (needed < 0) {
                const QFontMetrics metrics(label->font(), label);
                needed = metrics.boundingRect(
                                        QRect(0, 0, label->contentsRect().width(), INT_MAX / 2),
                                        Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap
                                                | Qt::TextExpandTabs,
                                        label->text())
                                 .height();
            }
            height = qMin(height, (needed + 1) * layout::kTwipsPerPixel);
        }
        // What the box shows of the label: from the box's top, where the label starts a little
        // above it, to its bottom.
        const int shown = placeOf(label->parentWidget()).height - design.top;
        m_state.step = PageScroll::stepFor(height - shown, thumbHeight);
    }
    place(m_state.textTop, m_state.thumbTop, m_state.thumbHeight);
}

void PageScroller::step()
{
    m_state.tick(m_direction.arrow);
    place(m_state.textTop, m_state.thumbTop, m_state.thumbHeight);
}

void PageScroller::tickTowards(int direction)
{
    m_state.tick(direction);
    place(m_state.textTop, m_state.thumbTop, m_state.thumbHeight);
}

} // namespace glim
