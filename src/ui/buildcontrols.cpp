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

} // namespace

void buildControls(QWidget *window, Controls &c)
{
    // A text box lays out its caption as it is made, before it gets its own font: in the
    // application's font for one layout and in its parent's for the next. With the text boxes'
    // own font in both places, that font is the one loaded, and the default face, which no
    // control shows, is not loaded at all. Nothing on the window draws text in the window's
    // font; the application's font is put back once every control has its own, for what takes
    // it (tool tips, message boxes).
    const QFont applicationFont = QApplication::font();
    const QFont textBoxFont = look::textBoxFont();
    QApplication::setFont(textBoxFont);
    window->setFont(textBoxFont);

    QHash<QByteArray, QWidget *> byName;
    byName.insert(QByteArray(), window);
    QList<QWidget *> hidden;
    for (const layout::Place &p : layout::kPlaces) {
        QWidget *container = byName.value(QByteArray(p.container));
        Q_ASSERT_X(container, "buildControls", p.name);
        QWidget *w = create(p, container);
        w->setObjectName(QString::fromLatin1(p.name));
        w->setGeometry(layout::pixels(p.left, p.top, p.width, p.height));
        look::style(w, p, container == window);
        if (p.bind)
            p.bind(c, w);
        if (p.shown == layout::Hidden)
            hidden.append(w);
        byName.insert(QByteArray(p.name), w);
    }
    QApplication::setFont(applicationFont);
    for (QWidget *w : std::as_const(hidden))
        w->hide();
    c.Osnova = window;

    const auto timer = [window](const char *name, int ms) {
        auto *t = new QTimer(window);
        t->setObjectName(QString::fromLatin1(name));
        t->setInterval(ms);
        return t;
    };
    c.tmrUD = timer("tmrUD", 100);
    c.tmrUD2 = timer("tmrUD2", 10);
    c.tmr1 = timer("tmr1", 100);

    // The rest of the state the window was designed in.
    c.cdSound->setEnabled(false);
    c.chFindNam->setChecked(true);
    c.SortName->setChecked(true);
    c.txtFind->setFrame(false);
    c.off->setFrame(false);
    // The status line only shows what the views write into it: typing into it did nothing, and
    // a screen reader is told it is no box to type into.
    c.off->setReadOnly(true);
    c.imgGlim->setToolTip(QStringLiteral("Изображение глимлинга"));
    c.Label2->setFont(look::designFont("MS Sans Serif", 6.75)); // small print fits its 65 pixels
    c.pctFind->setMouseTracking(true);
    c.pctOptions->setMouseTracking(true);
    c.ch0->setPicture(checkBoxPicture(false, window->devicePixelRatioF()));
    c.ch1->setPicture(checkBoxPicture(true, window->devicePixelRatioF()));

    setUpKeyboard(c);
    describeForAssistiveTools(c);
}

} // namespace glim
