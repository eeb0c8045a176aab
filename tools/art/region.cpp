// The two region maps: a warm land of river valleys and hills, and a cold northern land of
// fjords, mountains and taiga.

#include "art.h"
#include "common.h"
#include "creature_kit.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace art {

using namespace detail;

namespace {

constexpr int kMapW = 220;
constexpr int kMapH = 230;

struct Coast {
    QPointF centre;
    double rx, ry;
    double amp[5];
    double phase[5];
    double radiusAt(double angleDeg) const
    {
        const double a = angleDeg * kPi / 180.0;
        double f = 1.0;
        for (int k = 0; k < 5; ++k)
            f += amp[k] * std::sin((k + 2) * a + phase[k]);
        return f;
    }
    QPointF at(double angleDeg, double scale = 1.0) const
    {
        const double a = angleDeg * kPi / 180.0;
        const double f = radiusAt(angleDeg) * scale;
        return centre + QPointF(std::cos(a) * rx * f, std::sin(a) * ry * f);
    }
    QPainterPath path() const
    {
        QVector<QPointF> pts;
        for (int i = 0; i < 90; ++i)
            pts.append(at(i * 4.0));
        return smoothClosed(pts);
    }
};

Coast makeCoast(Rng &r, const QPointF &c, double rx, double ry, double rough)
{
    Coast k{c, rx, ry, {}, {}};
    for (int i = 0; i < 5; ++i) {
        k.amp[i] = r.range(0.3, 1.0) * rough / (1.0 + i * 0.6);
        k.phase[i] = r.range(0, 2 * kPi);
    }
    return k;
}

void paperFrame(QPainter &p, const QColor &paper, const QColor &ink)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::NoBrush);
    QPainterPath frame;
    frame.addRect(0, 0, kMapW, kMapH);
    QPainterPath inner;
    inner.addRoundedRect(QRectF(7, 7, kMapW - 14, kMapH - 14), 6, 6);
    p.fillPath(frame.subtracted(inner), paper);
    p.setPen(roundPen(ink, 2.0));
    p.drawRoundedRect(QRectF(7, 7, kMapW - 14, kMapH - 14), 6, 6);
    p.setPen(roundPen(withAlpha(ink, 120), 1.0));
    p.drawRect(QRectF(2.5, 2.5, kMapW - 5, kMapH - 5));
}

void sea(QPainter &p, const QColor &top, const QColor &bottom, const QColor &wave, Rng &r)
{
    QLinearGradient g(0, 0, 0, kMapH);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(QRectF(0, 0, kMapW, kMapH), g);
    p.setPen(roundPen(wave, 1.2));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 22; ++i) {
        const QPointF c(r.range(14, kMapW - 14), r.range(14, kMapH - 14));
        QPainterPath w;
        w.moveTo(c);
        w.quadTo(c + QPointF(3, -3), c + QPointF(6, 0));
        w.quadTo(c + QPointF(9, -3), c + QPointF(12, 0));
        p.drawPath(w);
    }
}

void compass(QPainter &p, const QPointF &c, double r, const QColor &ink, const QColor &fill)
{
    p.setPen(roundPen(ink, 1.0));
    for (int i = 0; i < 4; ++i) {
        const double a = -90 + i * 90;
        QPainterPath half1, half2;
        const QPointF tip = polar(c, r, a), left = polar(c, r * 0.26, a - 45),
                      right = polar(c, r * 0.26, a + 45);
        half1.moveTo(c);
        half1.lineTo(tip);
        half1.lineTo(left);
        half1.closeSubpath();
        half2.moveTo(c);
        half2.lineTo(tip);
        half2.lineTo(right);
        half2.closeSubpath();
        p.setBrush(i == 0 ? QColor(0xC8, 0x3A, 0x30) : fill);
        p.drawPath(half1);
        p.setBrush(i == 0 ? QColor(0x8A, 0x22, 0x1A) : darken(fill, 0.35));
        p.drawPath(half2);
    }
    p.setBrush(fill);
    p.drawEllipse(c, r * 0.14, r * 0.14);
}

void hill(QPainter &p, const QPointF &base, double w, double h, const QColor &colour)
{
    QPainterPath hp;
    hp.moveTo(base.x() - w / 2, base.y());
    hp.cubicTo(base.x() - w * 0.3, base.y() - h * 1.2, base.x() + w * 0.3, base.y() - h * 1.2,
               base.x() + w / 2, base.y());
    hp.closeSubpath();
    QLinearGradient g(base.x() - w / 2, 0, base.x() + w / 2, 0);
    g.setColorAt(0, lighten(colour, 0.25));
    g.setColorAt(1, darken(colour, 0.15));
    p.setPen(roundPen(darken(colour, 0.45), 1.1));
    p.setBrush(g);
    p.drawPath(hp);
}

void roundTree(QPainter &p, const QPointF &base, double s, const QColor &leaf)
{
    p.setPen(roundPen(QColor(0x6A, 0x48, 0x2A), 1.4));
    p.drawLine(base, base + QPointF(0, -s * 0.6));
    p.setPen(roundPen(darken(leaf, 0.45), 0.9));
    p.setBrush(leaf);
    p.drawEllipse(base + QPointF(0, -s * 0.95), s * 0.55, s * 0.5);
}

void fir(QPainter &p, const QPointF &base, double s, const QColor &needle)
{
    QPainterPath t;
    t.moveTo(base + QPointF(0, -s * 1.6));
    t.lineTo(base + QPointF(s * 0.38, -s * 0.7));
    t.lineTo(base + QPointF(s * 0.22, -s * 0.7));
    t.lineTo(base + QPointF(s * 0.55, 0));
    t.lineTo(base + QPointF(-s * 0.55, 0));
    t.lineTo(base + QPointF(-s * 0.22, -s * 0.7));
    t.lineTo(base + QPointF(-s * 0.38, -s * 0.7));
    t.closeSubpath();
    p.setPen(roundPen(darken(needle, 0.4), 0.9));
    p.setBrush(needle);
    p.drawPath(t);
    p.setPen(roundPen(QColor(0x4A, 0x34, 0x22), 1.2));
    p.drawLine(base, base + QPointF(0, 2.5));
}

void mountain(QPainter &p, const QPointF &base, double w, double h)
{
    QPainterPath m;
    m.moveTo(base.x() - w / 2, base.y());
    m.lineTo(base.x() - w * 0.06, base.y() - h);
    m.lineTo(base.x() + w / 2, base.y());
    m.closeSubpath();
    QLinearGradient g(base.x() - w / 2, 0, base.x() + w / 2, 0);
    g.setColorAt(0, QColor(0xA8, 0xAE, 0xB8));
    g.setColorAt(0.5, QColor(0x8A, 0x92, 0x9E));
    g.setColorAt(1, QColor(0x6A, 0x72, 0x80));
    p.setPen(roundPen(QColor(0x44, 0x4A, 0x56), 1.1));
    p.setBrush(g);
    p.drawPath(m);
    QPainterPath snow;
    const QPointF top(base.x() - w * 0.06, base.y() - h);
    snow.moveTo(top);
    snow.lineTo(top + QPointF(w * 0.2, h * 0.36));
    snow.lineTo(top + QPointF(w * 0.08, h * 0.3));
    snow.lineTo(top + QPointF(-w * 0.02, h * 0.4));
    snow.lineTo(top + QPointF(-w * 0.1, h * 0.3));
    snow.lineTo(top + QPointF(-w * 0.18, h * 0.38));
    snow.closeSubpath();
    p.setPen(roundPen(QColor(0x8A, 0x98, 0xAA), 0.8));
    p.setBrush(QColor(0xFA, 0xFC, 0xFF));
    p.drawPath(snow);
}

// The map is drawn in its own 220 x 230 units; the painter maps them to `scale` device pixels
// each, so a larger picture is the same drawing with finer lines, not an enlargement.
QImage mapCanvas(qreal scale)
{
    return blankImage(int(std::lround(kMapW * scale)), int(std::lround(kMapH * scale)), Qt::white);
}

void house(QPainter &p, const QPointF &c, const QColor &roof)
{
    p.setPen(roundPen(QColor(0x5A, 0x40, 0x2C), 0.9));
    p.setBrush(QColor(0xF6, 0xEC, 0xD6));
    p.drawRect(QRectF(c.x() - 3.5, c.y() - 3, 7, 5));
    QPainterPath r;
    r.moveTo(c.x() - 4.8, c.y() - 3);
    r.lineTo(c.x(), c.y() - 7.5);
    r.lineTo(c.x() + 4.8, c.y() - 3);
    r.closeSubpath();
    p.setBrush(roof);
    p.drawPath(r);
}

QImage warmLand(qreal scale)
{
    QImage img = mapCanvas(scale);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(img.width() / qreal(kMapW), img.height() / qreal(kMapH));
    Rng r(0x7A11E1ULL);
    sea(p, QColor(0xA6, 0xDA, 0xEA), QColor(0x86, 0xC6, 0xE0), QColor(255, 255, 255, 150), r);

    const Coast coast = makeCoast(r, QPointF(112, 118), 80, 84, 0.16);
    const QPainterPath land = coast.path();
    const Coast islet = makeCoast(r, QPointF(36, 196), 13, 9, 0.2);
    const QPainterPath isle = islet.path();
    for (const QPainterPath &piece : {land, isle}) {
        p.setPen(roundPen(QColor(0xC8, 0xEC, 0xF4), 11));
        p.setBrush(Qt::NoBrush);
        p.drawPath(piece);
    }
    QRadialGradient g(QPointF(100, 100), 110);
    g.setColorAt(0, QColor(0xB4, 0xD8, 0x74));
    g.setColorAt(0.6, QColor(0x92, 0xC4, 0x5E));
    g.setColorAt(1, QColor(0x6E, 0xA8, 0x4A));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(land);
    p.drawPath(isle);
    // A sandy rim along the shore.
    p.save();
    p.setClipPath(land);
    p.setPen(roundPen(QColor(0xEA, 0xD8, 0x9A), 6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(land);
    p.restore();

    p.save();
    p.setClipPath(land);
    // Fields in the valleys.
    const QColor fields[] = {QColor(0xE4, 0xD2, 0x6C), QColor(0xC8, 0xDA, 0x6A),
                             QColor(0xD8, 0xB8, 0x5E)};
    for (int i = 0; i < 16; ++i) {
        const QPointF c = coast.at(r.range(0, 360), r.range(0.2, 0.75));
        p.save();
        p.translate(c);
        p.rotate(r.range(-30, 30));
        p.setPen(roundPen(QColor(0x9A, 0x8A, 0x3A, 140), 0.8));
        p.setBrush(fields[i % 3]);
        p.drawRect(QRectF(-7, -4, r.range(10, 15), r.range(6, 9)));
        p.restore();
    }
    // Hills in the middle and north.
    const QColor hillColour(0x7E, 0xB0, 0x4C);
    QVector<QPointF> hillTops;
    for (int i = 0; i < 9; ++i) {
        const QPointF b = coast.at(r.range(190, 350), r.range(0.15, 0.6)) + QPointF(0, 10);
        hill(p, b, r.range(24, 36), r.range(11, 17),
             i % 3 == 0 ? QColor(0x9C, 0xA8, 0x4E) : hillColour);
        hillTops.append(b + QPointF(0, -8));
    }
    // Rivers from the hills down to the sea.
    for (int i = 0; i < 3; ++i) {
        const QPointF src = hillTops[i * 3 % hillTops.size()] + QPointF(0, 10);
        const double ang = 30 + i * 55 + r.range(-10, 10);
        const QPointF mouth = coast.at(ang, 1.08);
        QVector<QPointF> pts = {src};
        for (int k = 1; k < 4; ++k) {
            const QPointF m = src + (mouth - src) * (k / 4.0);
            pts.append(m + QPointF(r.range(-9, 9), r.range(-9, 9)));
        }
        pts.append(mouth);
        const QPainterPath river = smoothOpen(pts);
        p.setPen(roundPen(QColor(0x3E, 0x8A, 0xC8), 3.6));
        p.setBrush(Qt::NoBrush);
        p.drawPath(river);
        p.setPen(roundPen(QColor(0x7C, 0xC2, 0xEC), 1.8));
        p.drawPath(river);
    }
    // Woods and villages.
    for (int i = 0; i < 26; ++i) {
        const QPointF c = coast.at(r.range(0, 360), r.range(0.25, 0.85));
        roundTree(p, c, r.range(6, 8), i % 2 ? QColor(0x4E, 0x92, 0x3A) : QColor(0x66, 0xA6, 0x3E));
    }
    const QColor roofs[] = {QColor(0xC8, 0x4A, 0x32), QColor(0xD8, 0x74, 0x2E)};
    for (int i = 0; i < 5; ++i) {
        const QPointF c = coast.at(40 + i * 60 + r.range(-15, 15), r.range(0.35, 0.7));
        house(p, c, roofs[i % 2]);
        house(p, c + QPointF(8, 3), roofs[(i + 1) % 2]);
    }
    p.restore();

    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(QColor(0x5A, 0x7A, 0x3A), 1.6));
    p.drawPath(land);
    p.drawPath(isle);
    roundTree(p, islet.centre + QPointF(0, 3), 6, QColor(0x4E, 0x92, 0x3A));
    compass(p, QPointF(186, 194), 15, QColor(0x6A, 0x4A, 0x2A), QColor(0xF6, 0xE8, 0xC0));
    paperFrame(p, QColor(0xF4, 0xE6, 0xC2), QColor(0x9A, 0x74, 0x44));
    p.end();
    return img.convertToFormat(QImage::Format_RGB32);
}

QImage coldLand(qreal scale)
{
    QImage img = mapCanvas(scale);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(img.width() / qreal(kMapW), img.height() / qreal(kMapH));
    Rng r(0xF70DE2ULL);
    sea(p, QColor(0x86, 0xA8, 0xC4), QColor(0x6A, 0x92, 0xB4), QColor(230, 240, 250, 120), r);

    const Coast coast = makeCoast(r, QPointF(120, 114), 78, 86, 0.12);
    QPainterPath land = coast.path();
    // Fjords cut the west and north coast.
    for (int i = 0; i < 7; ++i) {
        const double ang = 150 + i * 24 + r.range(-6, 6);
        const QPointF mouth = coast.at(ang, 1.15);
        const double len = r.range(34, 58);
        QVector<QPointF> pts = {mouth};
        QPointF dir = coast.centre - mouth;
        dir /= std::hypot(dir.x(), dir.y());
        const QPointF side(-dir.y(), dir.x());
        for (int k = 1; k <= 4; ++k)
            pts.append(mouth + dir * (len * k / 4.0 + 10) + side * r.range(-7, 7));
        Ribbon rb = makeRibbon(pts, 30, [](double t) { return 9.0 * (1.0 - t) + 1.4; });
        land = land.subtracted(rb.chunk(0, rb.centre.size() - 1));
    }
    QVector<QPainterPath> isles;
    for (int i = 0; i < 4; ++i) {
        const QPointF c = coast.at(175 + i * 30, 1.3 + r.range(0, 0.1));
        const Coast ic = makeCoast(r, c, r.range(5, 9), r.range(4, 7), 0.2);
        isles.append(ic.path());
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(QColor(0xA8, 0xC6, 0xDA), 9));
    p.drawPath(land);
    for (const QPainterPath &i : isles)
        p.drawPath(i);
    QLinearGradient g(0, 20, 0, 210);
    g.setColorAt(0, QColor(0xEE, 0xF4, 0xF6));
    g.setColorAt(0.3, QColor(0xC6, 0xD4, 0xC2));
    g.setColorAt(1, QColor(0xA6, 0xBE, 0x9A));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(land);
    for (const QPainterPath &i : isles)
        p.drawPath(i);

    p.save();
    p.setClipPath(land);
    // Lakes.
    for (int i = 0; i < 4; ++i) {
        const QPointF c = coast.at(r.range(0, 360), r.range(0.2, 0.6));
        p.setPen(roundPen(QColor(0x4A, 0x72, 0x96), 1.0));
        p.setBrush(QColor(0x86, 0xAE, 0xCC));
        p.drawEllipse(c, r.range(5, 9), r.range(3, 5));
    }
    // Mountains in the north, taiga further south.
    for (int i = 0; i < 8; ++i) {
        const QPointF b = coast.at(r.range(220, 330), r.range(0.35, 0.8)) + QPointF(0, 12);
        mountain(p, b, r.range(24, 34), r.range(22, 32));
    }
    for (int i = 0; i < 60; ++i) {
        const QPointF b = coast.at(r.range(0, 200), r.range(0.1, 0.9));
        fir(p, b, r.range(5, 7.5), i % 3 ? QColor(0x2E, 0x5E, 0x3E) : QColor(0x3C, 0x70, 0x48));
    }
    for (int i = 0; i < 3; ++i)
        house(p, coast.at(100 + i * 40, 0.9), QColor(0x8A, 0x3A, 0x2E));
    p.restore();

    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(QColor(0x4A, 0x5E, 0x6A), 1.5));
    p.drawPath(land);
    for (const QPainterPath &i : isles)
        p.drawPath(i);
    // Ice floes.
    for (int i = 0; i < 7; ++i) {
        const QPointF c(r.range(18, 100), r.range(16, 40));
        if (land.contains(c))
            continue;
        QPainterPath floe = polygonPath({c + QPointF(-5, 0), c + QPointF(-2, -3),
                                         c + QPointF(4, -2), c + QPointF(6, 2), c + QPointF(0, 3)});
        p.setPen(roundPen(QColor(0x7A, 0x9A, 0xB4), 0.9));
        p.setBrush(QColor(0xF4, 0xFA, 0xFF));
        p.drawPath(floe);
    }
    compass(p, QPointF(34, 196), 15, QColor(0x3A, 0x4A, 0x5A), QColor(0xE6, 0xEE, 0xF4));
    paperFrame(p, QColor(0xDE, 0xE6, 0xEC), QColor(0x56, 0x6A, 0x7E));
    p.end();
    return img.convertToFormat(QImage::Format_RGB32);
}

} // namespace

QImage regionPicture(int region, qreal scale)
{
    const qreal pixels = std::max<qreal>(0.25, scale);
    return region == 2 ? coldLand(pixels) : warmLand(pixels);
}

} // namespace art
