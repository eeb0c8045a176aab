#include "ui/buildcontrols.h"

#include "ui/accessible.h"
#include "ui/controls.h"
#include "ui/keyboard.h"
#include "ui/layout.h"
#include "ui/look.h"
#include "ui/widgets.h"

#include <QApplication>
#include <QHash>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace glim {

namespace {

// The tick of a ticked check box: a line 2.2 pixels wide with round ends and a round corner,
// through three points of the 14-pixel box, on white. Each device pixel takes as much of the
// line's colour as it lies inside the line, with one device pixel of soft edge. It is drawn
// here rather than with an antialiased pen because a wide pen goes through the painter's general
// stroker, whose round joins pull trigonometry and its tables into memory at start (about
// 0.4 MB resident) for this one small picture.
void drawTick(QImage &image, qreal scale)
{
    // The three points in device pixels.
    const QPointF a = QPointF(3, 7) * scale, b = QPointF(6, 10) * scale,
                  c = QPointF(11, 3.5) * scale;
    const qreal halfWidth = 1.1 * scale;
    // The distance from `p` to the segment from `from` to `to`.
    const auto distance = [](QPointF p, QPointF from, QPointF to) {
        const QPointF ab = to - from;
        const QPointF ap = p - from;
        const qreal t = qBound(0.0, QPointF::dotProduct(ap, ab) / QPointF::dotProduct(ab, ab), 1.0);
        const QPointF d = ap - t * ab;
        return std::sqrt(QPointF::dotProduct(d, d));
    };
    const QColor ink = look::kDarkGreen;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QPointF centre(x + 0.5, y + 0.5);
            const qreal nearest = qMin(distance(centre, a, b), distance(centre, b, c));
            const qreal cover = qBound(0.0, halfWidth + 0.5 - nearest, 1.0);
            if (cover <= 0)
                continue;
            const auto mix = [cover](int from, int to) {
                return qRound(from + (to - from) * cover);
            };
            const QColor under = image.pixelColor(x, y);
            image.setPixelColor(x, y,
                                QColor(mix(under.red(), ink.red()), mix(under.green(), ink.green()),
                                       mix(under.blue(), ink.blue())));
        }
    }
}

// The empty and the ticked check box of the settings panel, 14 x 14 pixels, drawn with as many
// device pixels as the screen has to each of them. The frame is a whole number of device pixels
// wide on every side, so that it stays even on a dense screen.
QImage checkBoxPicture(bool ticked, qreal ratio)
{
    const int side = qRound(14 * qMax(1.0, ratio));
    const qreal scale = side / 14.0;
    const int edge = qMax(1, qRound(scale));
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0, 96, 0));
    {
        QPainter p(&image);
        p.fillRect(edge, edge, side - 2 * edge, side - 2 * edge, Qt::white);
    }
    if (ticked)
        drawTick(image, scale);
    image.setDevicePixelRatio(scale);
    return image;
}

// A text box made at start lays out its caption as it is made (see buildAtStart); one made
// later is given its caption once it has its own font, for the same reason.
QWidget *create(const layout::Place &p, QWidget *container)
{
    using layout::Kind;
    const QString caption = QString::fromUtf8(p.caption);
    switch (p.kind) {
    case Kind::Label: {
        auto *label = new Label(container);
        label->setText(caption);
        return label;
    }
    case Kind::Picture:
    case Kind::Image: return new PictureBox(container);
    case Kind::Button: return new QPushButton(caption, container);
    case Kind::List: return new ListBox(container);
    case Kind::TextBox: return new QLineEdit(caption, container);
    case Kind::Option: return new QRadioButton(caption, container);
    case Kind::Rect:
    case Kind::Bar: return new Shape(Shape::Kind::Rectangle, QColor(), container);
    case Kind::Line: return new Shape(Shape::Kind::Line, QColor(), container);
    }
    Q_UNREACHABLE();
}

// The row's panel: its own mark, or its container's when it lies inside a panel made later. A
// row inside such a panel that names another panel is a fault of the table, reported at once.
std::vector<layout::Panel> panelsOfRows()
{
    using layout::Panel;
    std::vector<Panel> panels;
    QHash<QByteArray, Panel> byName;
    byName.insert(QByteArray(), Panel::AtStart);
    for (const layout::Place &p : layout::kPlaces) {
        const Panel container = byName.value(QByteArray(p.container), Panel::AtStart);
        Panel panel = p.panel;
        if (container != Panel::AtStart) {
            if (panel != Panel::AtStart && panel != container) {
                std::fprintf(stderr, "glimarium: control %s lies in another panel than it names\n",
                             p.name);
                std::abort();
            }
            panel = container;
        }
        panels.push_back(panel);
        byName.insert(QByteArray(p.name), panel);
    }
    return panels;
}

// The state the window was designed in beyond the table, panel by panel.
void giveDesignState(QWidget *window, Controls &c, layout::Panel panel)
{
    using layout::Panel;
    switch (panel) {
    case Panel::AtStart: {
        const auto timer = [window](const char *name, int ms) {
            auto *t = new QTimer(window);
            t->setObjectName(QString::fromLatin1(name));
            t->setInterval(ms);
            return t;
        };
        c.tmrUD = timer("tmrUD", 100);
        c.tmrUD2 = timer("tmrUD2", 10);
        c.tmr1 = timer("tmr1", 100);
        c.cdSound->setEnabled(false);
        c.imgGlim->setToolTip(QStringLiteral("Изображение глимлинга"));
        c.Label2->setFont(
                look::designFont("MS Sans Serif", 6.75)); // small print fits its 65 pixels
        break;
    }
    case Panel::Search:
        c.chFindNam->setChecked(true);
        c.txtFind->setFrame(false);
        c.pctFind->setMouseTracking(true);
        break;
    case Panel::Options:
        c.SortName->setChecked(true);
        c.pctOptions->setMouseTracking(true);
        c.ch0->setPicture(checkBoxPicture(false, window->devicePixelRatioF()));
        c.ch1->setPicture(checkBoxPicture(true, window->devicePixelRatioF()));
        break;
    case Panel::CaptionBar:
        c.off->setFrame(false);
        // The status line only shows what the views write into it: typing into it did nothing,
        // and a screen reader is told it is no box to type into.
        c.off->setReadOnly(true);
        break;
    case Panel::Balls:
    case Panel::Badges:
    case Panel::Page: break;
    }
}

} // namespace

WindowBuilder::WindowBuilder(QWidget *window, Controls &c)
    : m_window(window), m_c(c), m_panelOf(panelsOfRows()), m_made(std::size(layout::kPlaces))
{
    c.Osnova = window;
}

void WindowBuilder::makeRows(layout::Panel panel)
{
    const bool atStart = panel == layout::Panel::AtStart;
    QHash<QByteArray, QWidget *> byName;
    byName.insert(QByteArray(), m_window);
    for (std::size_t i = 0; i < m_made.size(); ++i) {
        if (m_made[i])
            byName.insert(QByteArray(layout::kPlaces[i].name), m_made[i]);
    }
    // A text box lays out its caption as it is made, before it gets its own font: in the
    // application's font for one layout and in its parent's (the window's) for the next. The
    // text boxes' font stands in for the application's while a panel with a text box is made,
    // so that the default face, which no control shows, is not loaded for that one layout; the
    // application's font is put back for what takes it (tool tips, message boxes).
    bool textBox = false;
    for (std::size_t i = 0; i < m_made.size(); ++i)
        textBox = textBox
                || (m_panelOf[i] == panel && layout::kPlaces[i].kind == layout::Kind::TextBox);
    const QFont applicationFont = QApplication::font();
    if (textBox)
        QApplication::setFont(look::textBoxFont());
    QList<QWidget *> hidden;
    for (std::size_t i = 0; i < m_made.size(); ++i) {
        if (m_panelOf[i] != panel)
            continue;
        const layout::Place &p = layout::kPlaces[i];
        QWidget *container = byName.value(QByteArray(p.container));
        Q_ASSERT_X(container, "WindowBuilder", p.name);
        QWidget *w = create(p, container);
        w->setObjectName(QString::fromLatin1(p.name));
        w->setGeometry(layout::pixels(p.left, p.top, p.width, p.height));
        look::style(w, p, container == m_window);
        if (p.bind)
            p.bind(m_c, w);
        if (p.shown == layout::Hidden)
            hidden.append(w);
        m_made[i] = w;
        byName.insert(QByteArray(p.name), w);
        // A control made now lies above every control its container has: it goes under the
        // first of the table's later rows in the same container that is already made.
        for (std::size_t j = i + 1; !atStart && j < m_made.size(); ++j) {
            if (m_made[j] && m_made[j]->parentWidget() == container) {
                w->stackUnder(m_made[j]);
                break;
            }
        }
    }
    if (textBox)
        QApplication::setFont(applicationFont);
    for (QWidget *w : std::as_const(hidden))
        w->hide();
}

void WindowBuilder::buildAtStart()
{
    // Nothing on the window draws text in the window's font; it is the text boxes' font, which
    // the text boxes made with their panels take from it for their second layout.
    m_window->setFont(look::textBoxFont());
    build(layout::Panel::AtStart);
}

bool WindowBuilder::build(layout::Panel panel)
{
    if (isBuilt(panel))
        return false;
    makeRows(panel);
    m_built.set(std::size_t(panel));
    giveDesignState(m_window, m_c, panel);
    setUpKeyboard(m_c, panel);
    describeForAssistiveTools(m_c, panel);
    arrangeFocusChain(m_c, m_made);
    return true;
}

} // namespace glim
