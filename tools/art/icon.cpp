#include "icon.h"

#include "common.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

namespace art {

using namespace detail;

namespace {

// The icon is designed on a 256-unit square; a pen never gets thinner than one pixel.
QPen unitPen(const QColor &colour, double units, double scale)
{
    QPen pen(colour, std::max(units * scale, 1.0));
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

QPainterPath spark(const QPointF &c, double r)
{
    QPainterPath s;
    const double w = r * 0.28;
    s.moveTo(c.x(), c.y() - r);
    s.quadTo(c.x() + w, c.y() - w, c.x() + r, c.y());
    s.quadTo(c.x() + w, c.y() + w, c.x(), c.y() + r);
    s.quadTo(c.x() - w, c.y() + w, c.x() - r, c.y());
    s.quadTo(c.x() - w, c.y() - w, c.x(), c.y() - r);
    s.closeSubpath();
    return s;
}

} // namespace

QImage appIcon(int size)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    const double s = size / 256.0;
    p.scale(s, s);
    const bool tiny = size < 32; // no rim, no mouth, bigger eyes
    const bool small = size < 48;

    // The plate: the window's red, lit from above, with a gold rim from 32 pixels up.
    const QRectF plate(12, 12, 232, 232);
    QLinearGradient red(0, 12, 0, 244);
    red.setColorAt(0, QColor(0xE0, 0x2A, 0x24));
    red.setColorAt(1, QColor(0x8C, 0x00, 0x08));
    p.setPen(unitPen(QColor(0x50, 0x00, 0x04), 4, s));
    p.setBrush(red);
    p.drawRoundedRect(plate, 52, 52);
    if (!tiny) {
        p.setPen(unitPen(QColor(0xE4, 0xBC, 0x58), 5, s));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(plate.adjusted(14, 14, -14, -14), 40, 40);
    }

    // The glimling: a round teal body with two pointed ears.
    const QColor teal(0x2B, 0xAE, 0xA3), ink(0x0C, 0x3A, 0x3A);
    QPainterPath body;
    body.addEllipse(QPointF(128, 146), 84, 74);
    for (const double side : {-1.0, 1.0}) {
        QPainterPath ear;
        ear.moveTo(128 + side * 30, 84);
        ear.quadTo(128 + side * 76, 40, 128 + side * 88, 44);
        ear.quadTo(128 + side * 92, 84, 128 + side * 74, 110);
        ear.closeSubpath();
        body = body.united(ear);
    }
    QRadialGradient fur(QPointF(104, 104), 150);
    fur.setColorAt(0, lighten(teal, 0.45));
    fur.setColorAt(0.55, teal);
    fur.setColorAt(1, darken(teal, 0.45));
    p.setPen(unitPen(ink, tiny ? 10 : 6, s));
    p.setBrush(fur);
    p.drawPath(body);
    if (!small) {
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(lighten(teal, 0.7), 150));
        p.drawEllipse(QPointF(128, 184), 46, 28);
    }

    // The eyes, which must still read at 16 pixels.
    const double eyeX = tiny ? 34 : 30, eyeRx = tiny ? 27 : 21, eyeRy = tiny ? 31 : 25;
    for (const double side : {-1.0, 1.0}) {
        const QPointF eye(128 + side * eyeX, 136);
        p.setPen(tiny ? Qt::NoPen : unitPen(ink, 4, s));
        p.setBrush(Qt::white);
        p.drawEllipse(eye, eyeRx, eyeRy);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x14, 0x14, 0x24));
        p.drawEllipse(eye + QPointF(side * 3, 6), eyeRx * 0.55, eyeRy * 0.55);
        if (!tiny) {
            p.setBrush(Qt::white);
            p.drawEllipse(eye + QPointF(side * 3 - 6, -2), 5, 5);
        }
    }
    if (!tiny) {
        QPainterPath mouth;
        mouth.moveTo(110, 180);
        mouth.quadTo(128, 194, 146, 180);
        p.setPen(unitPen(ink, 6, s));
        p.setBrush(Qt::NoBrush);
        p.drawPath(mouth);
    }

    // The glimmer that names the program, in the upper corner.
    p.setPen(small ? Qt::NoPen : unitPen(QColor(0x8A, 0x5A, 0x10), 3, s));
    p.setBrush(QColor(0xFF, 0xE0, 0x7A));
    p.drawPath(spark(QPointF(206, 52), tiny ? 34 : 28));
    p.end();
    return img.convertToFormat(QImage::Format_ARGB32);
}

} // namespace art
