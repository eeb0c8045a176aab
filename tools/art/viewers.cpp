// Pictures of the badge and ball viewers: badges, leader portraits and balls.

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

namespace art {

using namespace detail;

// ---------------------------------------------------------------------------------------------
// Balls

namespace detail {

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

} // namespace detail

namespace {

// Every picture here is drawn in its logical pixels; the painter maps them to `scale` device
// pixels each, so a larger picture is the same drawing with finer lines, not an enlargement.
QImage canvas(int w, int h, qreal scale)
{
    const qreal pixels = std::max<qreal>(0.25, scale);
    return blankImage(int(std::lround(w * pixels)), int(std::lround(h * pixels)), Qt::white);
}

QColor pictureColour(const QString &word, int number)
{
    bool known = false;
    const QColor c = colourWord(word, &known);
    if (known)
        return c;
    static const char *const fallback[] = {"red",    "blue",   "green", "yellow",
                                           "purple", "orange", "teal",  "pink"};
    return colourWord(QLatin1String(fallback[std::abs(number) % 8]));
}

int ballPattern(const QString &word)
{
    const QString w = word.trimmed().toLower();
    if (w == QLatin1String("stripes"))
        return Stripes;
    if (w == QLatin1String("dots"))
        return Dots;
    if (w == QLatin1String("stars"))
        return Stars;
    if (w == QLatin1String("rings"))
        return Rings;
    if (w == QLatin1String("checks"))
        return Checks;
    if (w == QLatin1String("half"))
        return Half;
    return Plain;
}

// A ball woven from twigs: upright ribs and the weavers that go over one rib and under the next,
// seen a little from above so that the rows curve round the sphere.
void drawWickerBall(QPainter &p, const QPointF &c, double R, const QColor &colour)
{
    const double tilt = 0.32; // radians
    struct Seen {
        QPointF at;
        bool front;
    };
    const auto project = [&](double lat, double lon) {
        const double x = std::cos(lat) * std::sin(lon), y = -std::sin(lat),
                     z = std::cos(lat) * std::cos(lon);
        const double y2 = y * std::cos(tilt) + z * std::sin(tilt);
        const double z2 = -y * std::sin(tilt) + z * std::cos(tilt);
        return Seen{c + QPointF(x * R, y2 * R), z2 > 0.02};
    };
    const double deg = kPi / 180.0;
    const QColor twig = colour, gap = darken(colour, 0.72);
    const QColor twigDark = darken(colour, 0.35), twigLight = lighten(colour, 0.35);
    // Draws a run of the sphere's surface, front part only, as a twig: a dark edge, then the wood.
    const auto strand = [&](const std::function<Seen(double)> &at, double from, double to,
                            double width) {
        QPainterPath path;
        bool open = false;
        for (int i = 0; i <= 48; ++i) {
            const Seen s = at(from + (to - from) * i / 48.0);
            if (!s.front) {
                open = false;
                continue;
            }
            if (open)
                path.lineTo(s.at);
            else
                path.moveTo(s.at);
            open = true;
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(twigDark, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
        p.setPen(QPen(twig, width * 0.62, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
        p.setPen(QPen(withAlpha(twigLight, 150), width * 0.2, Qt::SolidLine, Qt::RoundCap));
        p.translate(-width * 0.12, -width * 0.12);
        p.drawPath(path);
        p.translate(width * 0.12, width * 0.12);
    };

    QPainterPath circle;
    circle.addEllipse(c, R, R);
    p.save();
    p.setClipPath(circle);
    p.setPen(Qt::NoPen);
    p.setBrush(gap);
    p.drawEllipse(c, R, R);
    constexpr int ribs = 20, rows = 15;
    const auto ribLon = [&](int k) { return (k * 360.0 / ribs) * deg; };
    const auto rowLat = [&](int j) { return (-77.0 + j * 11.0) * deg; };
    for (int k = 0; k < ribs; ++k)
        strand([&](double lat) { return project(lat, ribLon(k)); }, -88 * deg, 88 * deg, R * 0.06);
    for (int j = 0; j < rows; ++j)
        strand([&](double lon) { return project(rowLat(j), lon); }, -180 * deg, 180 * deg,
               R * 0.105);
    // Where a rib lies over the weaver, it shows across it.
    for (int j = 0; j < rows; ++j) {
        for (int k = 0; k < ribs; ++k) {
            if ((j + k) % 2 == 0)
                continue;
            strand([&](double lat) { return project(lat, ribLon(k)); }, rowLat(j) - 5.5 * deg,
                   rowLat(j) + 5.5 * deg, R * 0.06);
        }
    }
    // A cord of bast round the middle, tied at the front with a wooden toggle.
    const QColor bast = lighten(mix(colour, QColor(0xE8, 0xD0, 0x90), 0.6), 0.1);
    QPainterPath cord;
    for (int i = 0; i <= 60; ++i) {
        const Seen s = project(0, (-90 + i * 3) * deg);
        if (i == 0)
            cord.moveTo(s.at);
        else
            cord.lineTo(s.at);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(darken(bast, 0.5), R * 0.13, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(cord);
    p.setPen(QPen(bast, R * 0.09, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(cord);
    p.setPen(QPen(darken(bast, 0.35), R * 0.012));
    for (int i = -26; i <= 26; ++i) { // the twist of the cord
        const Seen s = project(0, i * 3.3 * deg);
        p.drawLine(s.at + QPointF(-R * 0.025, -R * 0.04), s.at + QPointF(R * 0.025, R * 0.04));
    }
    const QPointF toggle = project(0, 0).at;
    p.setPen(QPen(darken(colour, 0.6), R * 0.02));
    p.setBrush(lighten(colour, 0.15));
    p.drawRoundedRect(QRectF(toggle.x() - R * 0.2, toggle.y() - R * 0.07, R * 0.4, R * 0.14),
                      R * 0.07, R * 0.07);

    // Roundness: light from the upper left, shade at the rim.
    QRadialGradient shade(c + QPointF(-R * 0.3, -R * 0.35), R * 1.45);
    shade.setColorAt(0, QColor(255, 240, 210, 60));
    shade.setColorAt(0.55, QColor(0, 0, 0, 0));
    shade.setColorAt(1, QColor(20, 10, 0, 150));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawEllipse(c, R, R);
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(darken(colour, 0.6), std::max(0.8, R * 0.025)));
    p.drawEllipse(c, R, R);
}

} // namespace

QImage ballPicture(int number, const QString &pattern, const QString &colour, qreal scale)
{
    constexpr int w = 220, h = 230;
    QImage img = canvas(w, h, scale);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(img.width() / qreal(w), img.height() / qreal(h));
    const QPointF c(110, 108);
    const double R = 84;
    QRadialGradient shadow(QPointF(0, 0), R);
    shadow.setColorAt(0, QColor(40, 40, 60, 60));
    shadow.setColorAt(1, QColor(40, 40, 60, 0));
    p.save();
    p.translate(c.x(), c.y() + R + 14);
    p.scale(1.0, 0.16);
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(QPointF(0, 0), R, R);
    p.restore();
    const int variant = int(mixBits(std::uint64_t(number) * 977u) % 18u);
    if (pattern.trimmed().toLower() == QLatin1String("weave"))
        drawWickerBall(p, c, R, pictureColour(colour, number));
    else
        drawBall(p, c, R, pictureColour(colour, number), ballPattern(pattern), variant);
    p.end();
    return img.convertToFormat(QImage::Format_RGB32);
}

// ---------------------------------------------------------------------------------------------
// Badges

namespace {

QPainterPath badgeShape(const QString &shape, const QPointF &c, double s, bool *thin)
{
    const QString w = shape.trimmed().toLower();
    *thin = false;
    auto P = [&](double x, double y) { return c + QPointF(x * s, y * s); };
    if (w == QLatin1String("circle")) {
        return ellipsePath(c, s, s);
    }
    if (w == QLatin1String("shield")) {
        QPainterPath path;
        path.moveTo(P(-0.85, -0.85));
        path.quadTo(P(0, -1.1), P(0.85, -0.85));
        path.lineTo(P(0.85, 0.05));
        path.cubicTo(P(0.8, 0.6), P(0.3, 0.85), P(0, 1.05));
        path.cubicTo(P(-0.3, 0.85), P(-0.8, 0.6), P(-0.85, 0.05));
        path.closeSubpath();
        return path;
    }
    if (w == QLatin1String("star"))
        return starPath(c + QPointF(0, s * 0.08), s * 1.1, s * 0.5, 5);
    if (w == QLatin1String("diamond"))
        return polygonPath({P(0, -1.05), P(0.82, 0), P(0, 1.05), P(-0.82, 0)});
    if (w == QLatin1String("leaf"))
        return leafPath(P(-0.72, 0.78), s * 2.1, s * 1.1, -47);
    if (w == QLatin1String("drop")) {
        const double r = s * 0.66;
        return dropPath(c + QPointF(0, 0.55 * r), r);
    }
    if (w == QLatin1String("flame")) { // three tongues over a round base, unlike the one-point drop
        QPainterPath f;
        f.moveTo(P(0, 1.0));
        f.cubicTo(P(-0.72, 1.0), P(-0.98, 0.5), P(-0.86, 0.02));
        f.cubicTo(P(-0.8, -0.3), P(-0.68, -0.5), P(-0.78, -0.8));
        f.cubicTo(P(-0.42, -0.6), P(-0.3, -0.32), P(-0.3, -0.08));
        f.cubicTo(P(-0.32, -0.5), P(-0.16, -0.8), P(0.04, -1.12));
        f.cubicTo(P(0.14, -0.78), P(0.36, -0.52), P(0.32, -0.12));
        f.cubicTo(P(0.44, -0.34), P(0.56, -0.5), P(0.66, -0.74));
        f.cubicTo(P(1.0, -0.3), P(1.0, 0.45), P(0.62, 0.86));
        f.cubicTo(P(0.46, 0.98), P(0.24, 1.0), P(0, 1.0));
        f.closeSubpath();
        return f;
    }
    if (w == QLatin1String("bolt")) {
        *thin = true;
        return boltPath(c, s * 2.05, 0);
    }
    if (w == QLatin1String("crown"))
        return polygonPath({P(-0.9, 0.62), P(-0.98, -0.5), P(-0.48, -0.02), P(0, -0.78),
                            P(0.48, -0.02), P(0.98, -0.5), P(0.9, 0.62)});
    if (w == QLatin1String("wave")) { // a breaking crest curling to the left
        QPainterPath path;
        path.moveTo(P(-1.0, 0.72));
        path.lineTo(P(1.0, 0.72));
        path.cubicTo(P(1.05, 0.1), P(0.85, -0.95), P(-0.05, -0.9));
        path.cubicTo(P(-0.6, -0.85), P(-0.75, -0.3), P(-0.45, -0.1));
        path.cubicTo(P(-0.25, 0.02), P(-0.05, -0.25), P(-0.2, -0.4));
        path.cubicTo(P(0.15, -0.35), P(0.2, 0.1), P(-0.15, 0.25));
        path.cubicTo(P(-0.5, 0.4), P(-0.85, 0.2), P(-1.0, 0.35));
        path.closeSubpath();
        return path;
    }
    if (w == QLatin1String("mountain"))
        return polygonPath(
                {P(-1.0, 0.72), P(-0.38, -0.5), P(-0.12, -0.18), P(0.3, -0.95), P(1.0, 0.72)});
    if (w == QLatin1String("snowflake")) {
        *thin = true;
        QPainterPath lines;
        for (int i = 0; i < 6; ++i) {
            const double a = -90 + i * 60;
            lines.moveTo(c);
            lines.lineTo(polar(c, s, a));
            const QPointF b = polar(c, s * 0.6, a);
            lines.moveTo(b);
            lines.lineTo(polar(b, s * 0.32, a - 45));
            lines.moveTo(b);
            lines.lineTo(polar(b, s * 0.32, a + 45));
        }
        QPainterPathStroker stroker;
        stroker.setWidth(s * 0.2);
        stroker.setCapStyle(Qt::RoundCap);
        stroker.setJoinStyle(Qt::RoundJoin);
        return stroker.createStroke(lines).simplified();
    }
    // Anything else: a hexagon.
    QVector<QPointF> hex;
    for (int i = 0; i < 6; ++i)
        hex.append(polar(c, s, -90 + i * 60));
    return polygonPath(hex);
}

} // namespace

QImage badgePicture(int number, const QString &shape, const QString &colour, qreal scale)
{
    constexpr int w = 63, h = 57;
    QImage img = canvas(w, h, scale);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(img.width() / qreal(w), img.height() / qreal(h));
    const QPointF c(31.5, 28.0);
    bool thin = false;
    const QPainterPath path = badgeShape(shape, c, 23.5, &thin);
    const QColor base = pictureColour(colour, number);
    const QString kind = shape.trimmed().toLower();

    // A white emblem would vanish on the white box: it sits on a pale ice-blue field.
    if (isVeryLight(base)) {
        QPainterPath field;
        field.addRoundedRect(QRectF(3.5, 2.5, w - 7, h - 5), 9, 9);
        QLinearGradient ice(0, 0, 0, h);
        ice.setColorAt(0, QColor(0xCF, 0xE2, 0xF4));
        ice.setColorAt(1, QColor(0x9E, 0xBE, 0xDE));
        p.setPen(QPen(QColor(0x5E, 0x80, 0xA8), 1.2));
        p.setBrush(ice);
        p.drawPath(field);
    }

    struct Metal {
        QRgb light, mid, dark;
    };
    static const Metal metals[] = {{0xFFF2B8, 0xE0B040, 0x8A5A10},
                                   {0xFFFFFF, 0xBCC2CC, 0x606874},
                                   {0xF8D0A0, 0xC07A3E, 0x6A3A14}};
    const Metal &m = metals[std::abs(number) % 3];
    const QRectF b = path.boundingRect();

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 55));
    p.drawPath(path.translated(1.2, 1.6));
    QLinearGradient metal(b.topLeft(), b.bottomRight());
    metal.setColorAt(0, QColor(m.light));
    metal.setColorAt(0.5, QColor(m.mid));
    metal.setColorAt(1, QColor(m.dark));
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(QColor(m.dark).darker(140), thin ? 3.2 : 5.4));
    p.drawPath(path);
    p.setPen(QPen(QBrush(metal), thin ? 1.8 : 3.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);

    QRadialGradient fill(b.center() + QPointF(-b.width() * 0.2, -b.height() * 0.25),
                         std::max(b.width(), b.height()) * 0.8);
    fill.setColorAt(0, lighten(base, 0.35));
    fill.setColorAt(0.55, base);
    fill.setColorAt(1, darken(base, 0.3));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);

    p.save();
    p.setClipPath(path);
    if (kind == QLatin1String("flame")) { // the hot heart of the fire
        const QPointF f = c + QPointF(0, 23.5 * 0.35);
        QPainterPath heart;
        heart.moveTo(f + QPointF(0, 12));
        heart.cubicTo(f + QPointF(-11, 12), f + QPointF(-10, 0), f + QPointF(-3, -9));
        heart.cubicTo(f + QPointF(-2, -3), f + QPointF(2, -4), f + QPointF(2, -13));
        heart.cubicTo(f + QPointF(9, -5), f + QPointF(12, 10), f + QPointF(0, 12));
        p.setBrush(withAlpha(QColor(0xFF, 0xE0, 0x70), 170));
        p.drawPath(heart);
    }
    if (kind == QLatin1String("mountain")) { // snow on the high peak
        p.setBrush(QColor(0xFA, 0xFC, 0xFF));
        p.drawPath(polygonPath({c + QPointF(7.05, -22.3), c + QPointF(13, -10), c + QPointF(8, -12),
                                c + QPointF(4, -8), c + QPointF(1, -12.5)}));
    }
    // Gloss on the upper half.
    p.setBrush(QColor(255, 255, 255, 75));
    p.drawEllipse(QRectF(b.left() - b.width() * 0.2, b.top() - b.height() * 0.55, b.width() * 1.4,
                         b.height() * 0.95));
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(withAlpha(darken(base, 0.55), 200), 0.9));
    p.drawPath(path);

    // A small emblem in the middle, chosen by number.
    if (!thin) {
        const QPointF e = b.center() + QPointF(0, b.height() * 0.06);
        const QColor ink(255, 255, 255, 215);
        switch (std::abs(number / 3) % 4) {
        case 0:
            fillFlat(p, starPath(e, 6.5, 2.8, 5), ink, withAlpha(darken(base, 0.5), 160), 0.8);
            break;
        case 1:
            p.setPen(QPen(ink, 1.8));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(e, 5, 5);
            p.setPen(Qt::NoPen);
            p.setBrush(ink);
            p.drawEllipse(e, 1.8, 1.8);
            break;
        case 2: {
            QPainterPath s;
            s.moveTo(e + QPointF(0, -7));
            s.quadTo(e, e + QPointF(6, 0));
            s.quadTo(e, e + QPointF(0, 7));
            s.quadTo(e, e + QPointF(-6, 0));
            s.quadTo(e, e + QPointF(0, -7));
            fillFlat(p, s, ink, ink, 0);
            break;
        }
        default:
            fillFlat(p,
                     polygonPath({e + QPointF(0, -5.5), e + QPointF(4.5, 0), e + QPointF(0, 5.5),
                                  e + QPointF(-4.5, 0)}),
                     ink, ink, 0);
            break;
        }
    }
    if (shape.trimmed().toLower() == QLatin1String("crown")) {
        for (const QPointF &tip :
             {c + QPointF(-23, -11.75), c + QPointF(0, -18.3), c + QPointF(23, -11.75)}) {
            p.setPen(roundPen(QColor(m.dark), 0.8));
            p.setBrush(QColor(m.light));
            p.drawEllipse(tip, 2.6, 2.6);
        }
    }
    p.end();
    return img.convertToFormat(QImage::Format_RGB32);
}

// ---------------------------------------------------------------------------------------------
// Leader portraits

namespace {

enum class Age { Young, Adult, Old };

struct Person {
    QColor skin, hair, clothes, clothes2, backdrop, eyes;
    int hairStyle, clothesStyle, mouth, brows;
    bool glasses, freckles, earrings, beard, moustache, headband;
    bool female;
    Age age;
    double faceW, faceH, jaw;
};

// Hair styles: 0 short, 1 long, 2 spiky, 3 bun, 4 ponytail, 5 curly, 6 cap, 7 thinning on top.
// Who wears which follows the leader's gender and age; a captain or an admiral wears the cap.
Person personFor(int number, const QString &name, bool female, Age age)
{
    Rng r(seedOf(name, number, 0x1EAD37ULL));
    Person pr;
    pr.female = female;
    pr.age = age;
    const bool old = age == Age::Old, young = age == Age::Young;
    static const QRgb skins[] = {0xFCE2CC, 0xF4CDA8, 0xE2B08A, 0xC68C62, 0x9E6A46, 0x7A4E32};
    static const QRgb natural[] = {0x1E1A1A, 0x3A2418, 0x6A4024, 0xA8642E, 0xE2BE6A};
    static const QRgb dyed[] = {0x3C5AA8, 0xC8508A, 0x2E8A80};
    static const QRgb grey[] = {0xD8D6D2, 0xB8B6B4, 0xEEEDEA};
    static const QRgb clothes[] = {0xC83A3A, 0x3A6AC8, 0x3A9A5A, 0x8A4AB8, 0xE08A2A,
                                   0x2A3A5A, 0x6A6A72, 0xB8A070, 0x2E8A8A};
    static const QRgb backs[] = {0xDCEBFA, 0xFBE8D8, 0xE4F4DC, 0xEFE2F8, 0xFFF4CC, 0xE0F2F2};
    static const QRgb irises[] = {0x4A3020, 0x2A5A9A, 0x3A7A3A, 0x6A6A6A, 0x7A4A2A};
    pr.skin = QColor(skins[r.below(6)]);
    const bool dyedHair = young && r.chance(0.2);
    pr.hair = QColor(old ? grey[r.below(3)] : dyedHair ? dyed[r.below(3)] : natural[r.below(5)]);
    pr.clothes = QColor(clothes[r.below(9)]);
    pr.clothes2 = r.chance(0.5) ? QColor(0xF6, 0xF4, 0xEE) : darken(pr.clothes, 0.35);
    pr.backdrop = QColor(backs[r.below(6)]);
    pr.eyes = QColor(irises[r.below(5)]);
    static const QList<int> womenYoung = {1, 4, 5, 0, 1, 4};
    static const QList<int> women = {1, 3, 4, 5, 0, 3};
    static const QList<int> womenOld = {3, 0, 5, 3};
    static const QList<int> men = {0, 2, 5, 0, 6};
    static const QList<int> menOld = {0, 7, 6, 5, 7};
    const QList<int> &styles = female ? (young         ? womenYoung
                                                 : old ? womenOld
                                                       : women)
                                      : (old ? menOld : men);
    pr.hairStyle = styles.at(r.below(int(styles.size())));
    if (name.startsWith(QStringLiteral("Адмирал ")) || name.startsWith(QStringLiteral("Капитан ")))
        pr.hairStyle = 6;
    pr.clothesStyle = r.below(5);
    pr.mouth = r.below(3);
    pr.brows = r.below(3);
    pr.glasses = r.chance(old ? 0.45 : young ? 0.1 : 0.2);
    pr.freckles = !old && r.chance(young ? 0.3 : 0.12);
    pr.earrings = r.chance(female ? 0.5 : old ? 0.0 : 0.06);
    pr.beard = !female && !dyedHair && r.chance(old ? 0.6 : young ? 0.0 : 0.35);
    pr.moustache = !female && !pr.beard && !young; // a grown man shows some hair on his face
    pr.headband = !pr.glasses && !old && pr.hairStyle != 6 && r.chance(0.15);
    pr.faceW = female ? r.range(37, 42) : r.range(41, 46);
    pr.faceH = female ? r.range(46, 51) : r.range(48, 54);
    pr.jaw = female ? r.range(0.7, 0.8) : r.range(0.84, 0.96);
    return pr;
}

QPainterPath facePath(const QPointF &c, double w, double h, double jaw)
{
    QPainterPath f;
    f.moveTo(c + QPointF(0, -h));
    f.cubicTo(c + QPointF(w * 1.1, -h), c + QPointF(w * 1.05, h * 0.2),
              c + QPointF(w * jaw, h * 0.5));
    f.cubicTo(c + QPointF(w * 0.55, h * 0.95), c + QPointF(w * 0.25, h), c + QPointF(0, h));
    f.cubicTo(c + QPointF(-w * 0.25, h), c + QPointF(-w * 0.55, h * 0.95),
              c + QPointF(-w * jaw, h * 0.5));
    f.cubicTo(c + QPointF(-w * 1.05, h * 0.2), c + QPointF(-w * 1.1, -h), c + QPointF(0, -h));
    f.closeSubpath();
    return f;
}

} // namespace

QImage leaderPortrait(int number, const QString &leaderName, bool female, const QString &age,
                      qreal scale)
{
    constexpr int w = 220, h = 230;
    const Age years = age == QLatin1String("old") ? Age::Old
            : age == QLatin1String("young")       ? Age::Young
                                                  : Age::Adult;
    const Person pr = personFor(number, leaderName, female, years);
    Rng r(seedOf(leaderName, number, 0xFACE5ULL));
    QImage img = canvas(w, h, scale);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(img.width() / qreal(w), img.height() / qreal(h));

    // Backdrop.
    QPainterPath frame;
    frame.addRoundedRect(QRectF(6, 6, w - 12, h - 12), 14, 14);
    QRadialGradient bg(QPointF(w * 0.5, h * 0.4), 160);
    bg.setColorAt(0, lighten(pr.backdrop, 0.5));
    bg.setColorAt(1, darken(pr.backdrop, 0.08));
    p.setPen(Qt::NoPen);
    p.setBrush(bg);
    p.drawPath(frame);
    p.save();
    p.setClipPath(frame);

    const QColor skinLine = darken(pr.skin, 0.45);
    const QColor hairLine = outlineOf(pr.hair);
    const QColor clothLine = outlineOf(pr.clothes);
    const QPointF fc(110, 98);
    const double fw = pr.faceW, fh = pr.faceH;

    // Long hair falls behind the shoulders.
    if (pr.hairStyle == 1 || pr.hairStyle == 4) {
        QPainterPath back;
        if (pr.hairStyle == 1) {
            back = smoothClosed(
                    {fc + QPointF(0, -fh * 1.12), fc + QPointF(fw * 1.25, -fh * 0.5),
                     fc + QPointF(fw * 1.3, fh * 0.9), fc + QPointF(fw * 1.15, fh * 1.6),
                     fc + QPointF(-fw * 1.15, fh * 1.6), fc + QPointF(-fw * 1.3, fh * 0.9),
                     fc + QPointF(-fw * 1.25, -fh * 0.5)});
        } else {
            back = smoothClosed({fc + QPointF(fw * 0.6, -fh * 0.6),
                                 fc + QPointF(fw * 1.55, -fh * 0.2),
                                 fc + QPointF(fw * 1.6, fh * 0.9), fc + QPointF(fw * 1.3, fh * 1.3),
                                 fc + QPointF(fw * 1.1, fh * 0.4)});
        }
        fillShaded(p, back, pr.hair, hairLine, 2.2);
    }

    // Shoulders and clothes.
    QPainterPath body;
    body.moveTo(10, h + 4);
    body.cubicTo(12, 182, 40, 170, 78, 164);
    body.lineTo(142, 164);
    body.cubicTo(180, 170, 208, 182, 210, h + 4);
    body.closeSubpath();
    // Neck.
    const QPainterPath neck =
            smoothClosed({fc + QPointF(-fw * 0.4, fh * 0.6), fc + QPointF(fw * 0.4, fh * 0.6),
                          fc + QPointF(fw * 0.45, fh * 1.45), fc + QPointF(-fw * 0.45, fh * 1.45)},
                         0.2);
    fillShaded(p, neck, darken(pr.skin, 0.06), skinLine, 2.0);
    fillShaded(p, body, pr.clothes, clothLine, 0);
    p.save();
    p.setClipPath(body, Qt::IntersectClip); // and still inside the card
    switch (pr.clothesStyle) {
    case 0: { // V-neck
        p.setBrush(pr.skin);
        p.setPen(roundPen(clothLine, 2));
        p.drawPath(polygonPath({QPointF(88, 160), QPointF(110, 196), QPointF(132, 160)}));
        break;
    }
    case 1: { // jacket with lapels over a shirt
        p.setBrush(pr.clothes2);
        p.setPen(roundPen(outlineOf(pr.clothes2), 1.6));
        p.drawPath(polygonPath({QPointF(86, 160), QPointF(110, 230), QPointF(134, 160)}));
        p.setBrush(darken(pr.clothes, 0.15));
        p.setPen(roundPen(clothLine, 1.8));
        p.drawPath(polygonPath(
                {QPointF(86, 160), QPointF(104, 206), QPointF(94, 176), QPointF(80, 168)}));
        p.drawPath(polygonPath(
                {QPointF(134, 160), QPointF(116, 206), QPointF(126, 176), QPointF(140, 168)}));
        break;
    }
    case 2: { // high collar
        p.setBrush(darken(pr.clothes, 0.12));
        p.setPen(roundPen(clothLine, 1.8));
        p.drawRoundedRect(QRectF(84, 150, 52, 26), 10, 10);
        break;
    }
    case 3: { // scarf
        p.setBrush(pr.clothes2 == QColor(0xF6, 0xF4, 0xEE) ? QColor(0xE8, 0xC8, 0x4A)
                                                           : pr.clothes2);
        p.setPen(roundPen(clothLine, 1.6));
        p.drawPath(smoothClosed({QPointF(80, 162), QPointF(110, 176), QPointF(140, 162),
                                 QPointF(136, 178), QPointF(110, 190), QPointF(84, 178)}));
        p.drawPath(smoothClosed(
                {QPointF(122, 180), QPointF(134, 182), QPointF(137, 212), QPointF(124, 210)}));
        break;
    }
    default: { // round neck with a stripe
        p.setBrush(pr.skin);
        p.setPen(roundPen(clothLine, 2));
        p.drawChord(QRectF(86, 146, 48, 30), 180 * 16, 180 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(pr.clothes2);
        p.drawRect(QRectF(0, 200, w, 9));
        break;
    }
    }
    // A little badge pin on the chest.
    fillShaded(p, starPath(QPointF(160, 200), 8, 3.6, 5), QColor(0xF0, 0xC8, 0x40),
               QColor(0x8A, 0x60, 0x10), 1.2);
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(clothLine, 2.2));
    p.drawPath(body);

    // Ears and face.
    for (int side = -1; side <= 1; side += 2) {
        const QPainterPath ear =
                ellipsePath(fc + QPointF(side * fw * 0.98, fh * 0.05), fw * 0.18, fh * 0.2);
        fillShaded(p, ear, pr.skin, skinLine, 2.0);
        if (pr.earrings)
            fillShaded(p, ellipsePath(fc + QPointF(side * fw * 0.98, fh * 0.3), 3.2, 3.2),
                       QColor(0xF0, 0xC8, 0x40), QColor(0x8A, 0x60, 0x10), 1.0);
    }
    const QPainterPath face = facePath(fc, fw, fh, pr.jaw);
    fillShaded(p, face, pr.skin, skinLine, 2.2, 0.4, 0.3);
    if (pr.beard) {
        p.save();
        p.setClipPath(face);
        QPainterPath beard =
                smoothClosed({fc + QPointF(-fw * 1.1, fh * 0.1), fc + QPointF(-fw * 0.5, fh * 0.42),
                              fc + QPointF(fw * 0.5, fh * 0.42), fc + QPointF(fw * 1.1, fh * 0.1),
                              fc + QPointF(fw * 0.6, fh * 1.1), fc + QPointF(-fw * 0.6, fh * 1.1)});
        fillShaded(p, beard, pr.hair, hairLine, 0);
        p.restore();
        p.setPen(roundPen(skinLine, 2.2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(face);
    }

    // Lines of age: folds beside the nose for the grown-up, and for the old also the forehead,
    // the eye corners and the lower lids.
    const double ey = fc.y() - fh * 0.02;
    if (pr.age != Age::Young) {
        const bool old = pr.age == Age::Old;
        p.setBrush(Qt::NoBrush);
        p.setPen(roundPen(withAlpha(skinLine, old ? 150 : 80), old ? 1.5 : 1.2));
        for (int side = -1; side <= 1; side += 2) {
            QPainterPath fold;
            fold.moveTo(fc + QPointF(side * fw * 0.2, fh * 0.3));
            fold.quadTo(fc + QPointF(side * fw * 0.36, fh * 0.5),
                        fc + QPointF(side * fw * 0.3, fh * 0.68));
            p.drawPath(fold);
            if (!old)
                continue;
            for (int k = -1; k <= 1; ++k)
                p.drawLine(QPointF(fc.x() + side * (fw * 0.4 + 11), ey + k * 3.2),
                           QPointF(fc.x() + side * (fw * 0.4 + 16), ey + k * 4.6));
            QPainterPath bag;
            bag.moveTo(fc.x() + side * fw * 0.4 - 7, ey + 7);
            bag.quadTo(fc.x() + side * fw * 0.4, ey + 10.5, fc.x() + side * fw * 0.4 + 7, ey + 7);
            p.drawPath(bag);
        }
        if (old) {
            for (int k = 0; k < 3; ++k) {
                QPainterPath line;
                const double y = fc.y() - fh * (0.4 + 0.1 * k);
                line.moveTo(fc.x() - fw * (0.45 - 0.06 * k), y);
                line.quadTo(fc.x(), y - 4, fc.x() + fw * (0.45 - 0.06 * k), y);
                p.drawPath(line);
            }
        }
    }

    // Eyes, brows, nose, mouth.
    for (int side = -1; side <= 1; side += 2) {
        const QPointF e(fc.x() + side * fw * 0.4, ey);
        QPainterPath almond;
        almond.moveTo(e + QPointF(-9, 0));
        almond.cubicTo(e + QPointF(-5, -7), e + QPointF(5, -7), e + QPointF(9, 0));
        almond.cubicTo(e + QPointF(5, 5.5), e + QPointF(-5, 5.5), e + QPointF(-9, 0));
        fillFlat(p, almond, Qt::white, skinLine, 1.4);
        p.save();
        p.setClipPath(almond);
        fillFlat(p, ellipsePath(e + QPointF(0, -0.5), 5, 5.2), pr.eyes, darken(pr.eyes, 0.5), 1.0);
        fillFlat(p, ellipsePath(e + QPointF(0, -0.5), 2.3, 2.5), QColor(0x14, 0x10, 0x14),
                 Qt::black, 0);
        fillFlat(p, ellipsePath(e + QPointF(-1.6, -2.2), 1.5, 1.5), Qt::white, Qt::white, 0);
        p.restore();
        p.setPen(roundPen(QColor(0x2A, 0x1E, 0x1A), 2.0));
        p.setBrush(Qt::NoBrush);
        QPainterPath lid;
        lid.moveTo(e + QPointF(-9.5, 0.5));
        lid.cubicTo(e + QPointF(-5, -7.5), e + QPointF(5, -7.5), e + QPointF(9.5, 0.5));
        p.drawPath(lid);
        if (pr.female) {
            p.setPen(roundPen(QColor(0x2A, 0x1E, 0x1A), 1.6));
            for (int k = 0; k < 2; ++k)
                p.drawLine(e + QPointF(side * (8.5 - k * 3.2), -1.5 - k * 2.6),
                           e + QPointF(side * (12 - k * 2.6), -4.5 - k * 3.6));
        }
        // Brows: straight, arched or raised.
        QPainterPath brow;
        const double by = ey - 14 - (pr.brows == 2 ? 3 : 0);
        brow.moveTo(fc.x() + side * fw * 0.18, by + (pr.brows == 0 ? 1 : 2));
        brow.quadTo(fc.x() + side * fw * 0.42, by - (pr.brows == 1 ? 5 : 1),
                    fc.x() + side * fw * 0.66, by + 2);
        p.setPen(roundPen(darken(pr.hair, 0.2), pr.female ? 2.6 : 3.8));
        p.drawPath(brow);
    }
    QPainterPath nose;
    nose.moveTo(fc + QPointF(-1, fh * 0.1));
    nose.quadTo(fc + QPointF(-6, fh * 0.3), fc + QPointF(1, fh * 0.34));
    p.setPen(roundPen(skinLine, 1.8));
    p.drawPath(nose);
    if (pr.moustache || pr.beard) {
        const QPointF m = fc + QPointF(0, fh * 0.45);
        QPainterPath tache;
        tache.moveTo(m + QPointF(0, -3));
        tache.cubicTo(m + QPointF(-8, -7), m + QPointF(-16, -2), m + QPointF(-17, 5));
        tache.cubicTo(m + QPointF(-10, 2), m + QPointF(-5, 3), m + QPointF(0, 2));
        tache.cubicTo(m + QPointF(5, 3), m + QPointF(10, 2), m + QPointF(17, 5));
        tache.cubicTo(m + QPointF(16, -2), m + QPointF(8, -7), m + QPointF(0, -3));
        tache.closeSubpath();
        fillShaded(p, tache, pr.hair, hairLine, 1.4);
    }
    const QPointF mouth = fc + QPointF(0, fh * 0.58);
    const QColor lips = pr.female ? QColor(0xB4, 0x3A, 0x4C) : QColor(0x8A, 0x3A, 0x3A);
    if (pr.mouth == 0) {
        QPainterPath m;
        m.moveTo(mouth + QPointF(-11, -2));
        m.quadTo(mouth + QPointF(0, 7), mouth + QPointF(11, -2));
        p.setPen(roundPen(lips, pr.female ? 2.6 : 2.2));
        p.drawPath(m);
    } else if (pr.mouth == 1) {
        QPainterPath m;
        m.moveTo(mouth + QPointF(-12, -3));
        m.quadTo(mouth + QPointF(0, -1), mouth + QPointF(12, -3));
        m.quadTo(mouth + QPointF(0, 12), mouth + QPointF(-12, -3));
        fillFlat(p, m, QColor(0x8A, 0x2E, 0x34), QColor(0x6A, 0x22, 0x28), 1.4);
        p.save();
        p.setClipPath(m);
        p.fillRect(QRectF(mouth.x() - 12, mouth.y() - 4, 24, 4.5), Qt::white);
        p.restore();
    } else {
        p.setPen(roundPen(lips, pr.female ? 2.8 : 2.2));
        p.drawLine(mouth + QPointF(-8, 0), mouth + QPointF(8, -1));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 120, 120, 60));
    p.drawEllipse(fc + QPointF(-fw * 0.6, fh * 0.32), 8, 5);
    p.drawEllipse(fc + QPointF(fw * 0.6, fh * 0.32), 8, 5);
    if (pr.freckles) {
        p.setBrush(withAlpha(darken(pr.skin, 0.35), 170));
        for (int side = -1; side <= 1; side += 2)
            for (int k = 0; k < 4; ++k)
                p.drawEllipse(fc
                                      + QPointF(side * (fw * 0.45 + (k % 2) * 6 + k * 2),
                                                fh * 0.22 + (k / 2) * 4),
                              1.2, 1.2);
    }
    if (pr.glasses) {
        p.setBrush(QColor(255, 255, 255, 40));
        p.setPen(roundPen(QColor(0x2A, 0x2A, 0x34), 2.4));
        for (int side = -1; side <= 1; side += 2)
            p.drawRoundedRect(QRectF(fc.x() + side * fw * 0.4 - 13, ey - 10, 26, 19), 7, 7);
        p.drawLine(QPointF(fc.x() - fw * 0.4 + 13, ey - 2),
                   QPointF(fc.x() + fw * 0.4 - 13, ey - 2));
    }

    // Hair on top.
    const QPointF top = fc + QPointF(0, -fh);
    switch (pr.hairStyle) {
    case 0: { // short
        QPainterPath hair = smoothClosed(
                {fc + QPointF(-fw * 1.05, -fh * 0.05), fc + QPointF(-fw * 1.1, -fh * 0.7),
                 top + QPointF(0, -8), fc + QPointF(fw * 1.1, -fh * 0.7),
                 fc + QPointF(fw * 1.05, -fh * 0.05), fc + QPointF(fw * 0.7, -fh * 0.55),
                 fc + QPointF(0, -fh * 0.62), fc + QPointF(-fw * 0.6, -fh * 0.5)});
        fillShaded(p, hair, pr.hair, hairLine, 2.2);
        break;
    }
    case 1:   // long: fringe
    case 4: { // ponytail: swept fringe
        QPainterPath hair = smoothClosed(
                {fc + QPointF(-fw * 1.12, fh * 0.2), fc + QPointF(-fw * 1.15, -fh * 0.7),
                 top + QPointF(0, -9), fc + QPointF(fw * 1.15, -fh * 0.7),
                 fc + QPointF(fw * 1.12, fh * 0.2), fc + QPointF(fw * 0.82, -fh * 0.35),
                 fc + QPointF(pr.hairStyle == 4 ? fw * 0.1 : fw * 0.3, -fh * 0.45),
                 fc + QPointF(-fw * 0.2, -fh * 0.52), fc + QPointF(-fw * 0.85, -fh * 0.3)});
        fillShaded(p, hair, pr.hair, hairLine, 2.2);
        if (pr.hairStyle == 4)
            fillShaded(p, ellipsePath(fc + QPointF(fw * 1.12, -fh * 0.45), 6, 8),
                       QColor(0xE0, 0x4A, 0x5A), QColor(0x7A, 0x20, 0x2A), 1.4);
        break;
    }
    case 2: { // spiky
        QVector<QPointF> pts = {fc + QPointF(-fw * 1.05, -fh * 0.1)};
        for (int i = 0; i <= 8; ++i) {
            const double a = 190 + i * 20;
            pts.append(polar(fc + QPointF(0, -fh * 0.3), (i % 2 ? 0.95 : 1.35) * fw, a)
                       + QPointF(0, i % 2 ? 0 : -8));
        }
        pts.append(fc + QPointF(fw * 1.05, -fh * 0.1));
        pts.append(fc + QPointF(fw * 0.6, -fh * 0.55));
        pts.append(fc + QPointF(-fw * 0.6, -fh * 0.55));
        fillShaded(p, polygonPath(pts), pr.hair, hairLine, 2.2);
        break;
    }
    case 3: { // bun
        fillShaded(p, ellipsePath(top + QPointF(0, -10), 20, 17), pr.hair, hairLine, 2.2);
        QPainterPath hair = smoothClosed(
                {fc + QPointF(-fw * 1.05, -fh * 0.05), fc + QPointF(-fw * 1.05, -fh * 0.75),
                 top + QPointF(0, -4), fc + QPointF(fw * 1.05, -fh * 0.75),
                 fc + QPointF(fw * 1.05, -fh * 0.05), fc + QPointF(fw * 0.5, -fh * 0.62),
                 fc + QPointF(-fw * 0.5, -fh * 0.62)});
        fillShaded(p, hair, pr.hair, hairLine, 2.2);
        break;
    }
    case 5: { // curly
        for (int i = 0; i <= 10; ++i) {
            const double a = 175 + i * 19;
            const QPointF c = polar(fc + QPointF(0, -fh * 0.35), fw * 1.02, a);
            fillShaded(p, ellipsePath(c, 13, 12), pr.hair, hairLine, 2.0);
        }
        fillShaded(p, ellipsePath(fc + QPointF(0, -fh * 0.78), fw * 0.8, fh * 0.3), pr.hair,
                   hairLine, 0);
        break;
    }
    case 7: { // thinning on top: hair left above the ears, a shine on the crown
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 70));
        p.drawEllipse(fc + QPointF(-fw * 0.25, -fh * 0.72), fw * 0.3, fh * 0.12);
        for (int side = -1; side <= 1; side += 2) {
            QPainterPath tuft = smoothClosed({fc + QPointF(side * fw * 1.08, fh * 0.02),
                                              fc + QPointF(side * fw * 1.12, -fh * 0.42),
                                              fc + QPointF(side * fw * 0.78, -fh * 0.74),
                                              fc + QPointF(side * fw * 0.86, -fh * 0.36),
                                              fc + QPointF(side * fw * 0.96, -fh * 0.1)});
            fillShaded(p, tuft, pr.hair, hairLine, 2.0);
        }
        break;
    }
    default: { // a cap
        const QColor capColour =
                pr.clothes2 == QColor(0xF6, 0xF4, 0xEE) ? darken(pr.clothes, 0.1) : pr.clothes2;
        QPainterPath cap;
        cap.moveTo(fc + QPointF(-fw * 1.08, -fh * 0.3));
        cap.cubicTo(fc + QPointF(-fw * 1.1, -fh * 1.35), fc + QPointF(fw * 1.1, -fh * 1.35),
                    fc + QPointF(fw * 1.08, -fh * 0.3));
        cap.closeSubpath();
        fillShaded(p, cap, capColour, outlineOf(capColour), 2.2);
        QPainterPath brim = smoothClosed(
                {fc + QPointF(-fw * 1.15, -fh * 0.32), fc + QPointF(fw * 1.5, -fh * 0.36),
                 fc + QPointF(fw * 1.4, -fh * 0.22), fc + QPointF(-fw * 1.1, -fh * 0.22)},
                0.3);
        fillShaded(p, brim, darken(capColour, 0.15), outlineOf(capColour), 2.0);
        fillShaded(p, ellipsePath(fc + QPointF(0, -fh * 0.8), 7, 6), QColor(0xFA, 0xFA, 0xFA),
                   QColor(0x8A, 0x8A, 0x8A), 1.2);
        break;
    }
    }
    if (pr.headband && pr.hairStyle != 6) {
        p.save();
        p.setClipPath(facePath(fc, fw * 1.2, fh * 1.15, pr.jaw));
        p.setPen(roundPen(pr.clothes, 7));
        p.setBrush(Qt::NoBrush);
        QPainterPath band;
        band.moveTo(fc + QPointF(-fw * 1.2, -fh * 0.45));
        band.quadTo(fc + QPointF(0, -fh * 0.72), fc + QPointF(fw * 1.2, -fh * 0.45));
        p.drawPath(band);
        p.restore();
    }
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(darken(pr.backdrop, 0.35), 2.0));
    p.drawPath(frame);
    p.end();
    return img.convertToFormat(QImage::Format_RGB32);
}

} // namespace art
