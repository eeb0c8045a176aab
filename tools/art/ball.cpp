// The ball the window shows beside the name list and on the about page.

#include "art.h"
#include "common.h"
#include "pieces.h"

#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <functional>
namespace art::detail {

void drawBall(QPainter &p, const QPointF &c, double R, const QColor &top, int pattern, int variant)
{
    struct Metal {
        QRgb light, mid, dark;
    };
    static const Metal metals[] = {{0xFFF2B8, 0xE0B040, 0x7A4E0C},
                                   {0xFFFFFF, 0xBCC2CC, 0x565E6A},
                                   {0xF8D0A0, 0xC07A3E, 0x5E3210}};
    const Metal &m = metals[std::abs(variant) % 3];
    const int gemKind = (std::abs(variant) / 3) % 3;
    const QColor deep = mix(top, QColor(0x1A, 0x1E, 0x36), isVeryDark(top) ? 0.2 : 0.5);
    const double tilt = R * 0.24; // the equator seen a little from above

    QPainterPath circle;
    circle.addEllipse(c, R, R);
    // The upper half reaches down to the front of the tilted equator.
    QPainterPath upper;
    upper.moveTo(c.x() - R, c.y());
    upper.arcTo(QRectF(c.x() - R, c.y() - R, 2 * R, 2 * R), 180, -180);
    upper.arcTo(QRectF(c.x() - R, c.y() - tilt, 2 * R, 2 * tilt), 0, -180);
    upper.closeSubpath();
    QPainterPath equator;
    equator.moveTo(c.x() + R, c.y());
    equator.arcTo(QRectF(c.x() - R, c.y() - tilt, 2 * R, 2 * tilt), 0, -180);

    p.save();
    p.setClipPath(circle);
    // Lower half: a deeper tone of the same colour.
    QRadialGradient lg(c + QPointF(-R * 0.2, R * 0.2), R * 1.2);
    lg.setColorAt(0, lighten(deep, 0.25));
    lg.setColorAt(1, darken(deep, 0.3));
    p.setPen(Qt::NoPen);
    p.setBrush(lg);
    p.drawEllipse(c, R, R);
    // Upper half and its pattern.
    QRadialGradient tg(c + QPointF(-R * 0.3, -R * 0.6), R * 1.4);
    tg.setColorAt(0, lighten(top, 0.3));
    tg.setColorAt(0.6, top);
    tg.setColorAt(1, darken(top, 0.25));
    p.setBrush(tg);
    p.drawPath(upper);
    p.save();
    p.setClipPath(upper, Qt::IntersectClip);
    const QColor light = isVeryLight(top) ? darken(top, 0.25) : lighten(top, 0.45);
    const QColor dark = darken(top, 0.3);
    switch (pattern) {
    case Stripes: {
        p.translate(c);
        p.rotate(-30);
        p.setBrush(light);
        for (int i = -4; i <= 4; ++i)
            p.drawRect(QRectF(i * R * 0.34 - R * 0.07, -R * 1.5, R * 0.14, R * 3));
        break;
    }
    case Dots: {
        p.setBrush(light);
        const double step = R * 0.3;
        for (int row = 0; row < 5; ++row) {
            for (int col = -5; col <= 5; ++col) {
                const QPointF d(c.x() + col * step + (row % 2 ? step / 2 : 0),
                                c.y() + R * 0.05 - row * step * 0.85);
                p.drawEllipse(d, R * 0.075, R * 0.075);
            }
        }
        break;
    }
    case Stars: {
        const QPointF spots[] = {{-0.55, -0.45}, {0.05, -0.72}, {0.55, -0.4},
                                 {-0.2, -0.25},  {0.3, -0.1},   {-0.72, -0.05}};
        for (int i = 0; i < 6; ++i) {
            const QPointF sc = c + QPointF(spots[i].x() * R, spots[i].y() * R);
            fillFlat(p, starPath(sc, R * (i % 2 ? 0.11 : 0.15), R * (i % 2 ? 0.05 : 0.065), 5),
                     QColor(0xFF, 0xF0, 0x9A), darken(top, 0.4), std::max(0.6, R * 0.012));
        }
        break;
    }
    case Rings: {
        p.setBrush(Qt::NoBrush);
        const QPointF rc = c + QPointF(0, -R * 0.55);
        for (int i = 0; i < 3; ++i) {
            p.setPen(QPen(i % 2 ? dark : light, R * 0.07));
            p.drawEllipse(rc, R * (0.12 + 0.2 * i), R * (0.1 + 0.17 * i));
        }
        break;
    }
    case Checks: {
        p.setBrush(dark);
        const double sq = R * 0.25;
        for (int row = -1; row < 5; ++row)
            for (int col = -5; col < 5; ++col)
                if ((row + col + 10) % 2 == 0)
                    p.drawRect(QRectF(c.x() + col * sq, c.y() + tilt - (row + 1) * sq, sq, sq));
        break;
    }
    case Half: {
        const QColor other = jitterHue(top, 150, 0.0);
        QRadialGradient og(c + QPointF(R * 0.3, -R * 0.6), R * 1.2);
        og.setColorAt(0, lighten(other, 0.25));
        og.setColorAt(1, darken(other, 0.2));
        p.setBrush(og);
        p.drawRect(QRectF(c.x(), c.y() - R, R, R + tilt));
        break;
    }
    default: break;
    }
    p.restore();
    // Roundness: a soft rim shadow.
    QRadialGradient rim(c, R);
    rim.setColorAt(0.7, QColor(0, 0, 0, 0));
    rim.setColorAt(1.0, QColor(0, 0, 0, 80));
    p.setPen(Qt::NoPen);
    p.setBrush(rim);
    p.drawEllipse(c, R, R);
    // The metal band along the equator.
    QLinearGradient metal(c + QPointF(-R, -R * 0.2), c + QPointF(R, R * 0.2));
    metal.setColorAt(0, QColor(m.mid));
    metal.setColorAt(0.35, QColor(m.light));
    metal.setColorAt(1, QColor(m.dark));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(m.dark), R * 0.17, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(equator);
    p.setPen(QPen(QBrush(metal), R * 0.12, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(equator);
    p.restore();

    // The clasp: a gem in a metal setting at the front of the band.
    const QPointF g = c + QPointF(0, tilt);
    QRadialGradient setting(g + QPointF(-R * 0.05, -R * 0.05), R * 0.24);
    setting.setColorAt(0, QColor(m.light));
    setting.setColorAt(1, QColor(m.mid));
    p.setPen(QPen(QColor(m.dark), std::max(0.6, R * 0.02)));
    p.setBrush(setting);
    p.drawEllipse(g, R * 0.21, R * 0.19);
    const QColor gemColour = jitterHue(
            isVeryLight(top) || isVeryDark(top) ? QColor(0x3A, 0xB0, 0xE0) : top, 180, 0.1);
    QPainterPath gemPath;
    if (gemKind == 0)
        gemPath = polygonPath({g + QPointF(0, -R * 0.14), g + QPointF(R * 0.12, 0),
                               g + QPointF(0, R * 0.13), g + QPointF(-R * 0.12, 0)});
    else if (gemKind == 1)
        gemPath = starPath(g, R * 0.15, R * 0.07, 5);
    else
        gemPath = ellipsePath(g, R * 0.11, R * 0.1);
    QRadialGradient gg(g + QPointF(-R * 0.04, -R * 0.05), R * 0.16);
    gg.setColorAt(0, lighten(gemColour, 0.7));
    gg.setColorAt(1, darken(gemColour, 0.2));
    p.setBrush(gg);
    p.setPen(QPen(darken(gemColour, 0.5), std::max(0.5, R * 0.015)));
    p.drawPath(gemPath);

    // Outline and glint.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(darken(deep, 0.45), std::max(0.8, R * 0.025)));
    p.drawEllipse(c, R, R);
    QRadialGradient glint(c + QPointF(-R * 0.42, -R * 0.5), R * 0.3);
    glint.setColorAt(0, QColor(255, 255, 255, 200));
    glint.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glint);
    p.drawEllipse(c + QPointF(-R * 0.42, -R * 0.5), R * 0.3, R * 0.22);
}

} // namespace art::detail
