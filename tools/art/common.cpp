#include "common.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace art::detail {

std::uint64_t fnv1a(const QByteArray &bytes, std::uint64_t basis)
{
    std::uint64_t h = basis;
    for (char c : bytes) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ULL;
    }
    return h;
}

std::uint64_t mixBits(std::uint64_t x)
{
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

std::uint64_t seedOf(const QString &text, int number, std::uint64_t salt)
{
    QByteArray bytes = text.toUtf8();
    bytes.append('#');
    bytes.append(QByteArray::number(number));
    return mixBits(fnv1a(bytes) ^ mixBits(salt));
}

std::uint64_t Rng::next()
{
    state_ += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

double Rng::unit()
{
    return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0);
}

double Rng::range(double lo, double hi)
{
    return lo + (hi - lo) * unit();
}

int Rng::below(int n)
{
    if (n <= 0)
        return 0;
    return static_cast<int>(next() % static_cast<std::uint64_t>(n));
}

bool Rng::chance(double p)
{
    return unit() < p;
}

// ---------------------------------------------------------------------------------------------
// Colours

QColor colourWord(const QString &word, bool *known)
{
    struct Entry {
        const char *name;
        QRgb rgb;
    };
    static const Entry table[] = {
            {"red", 0xE0463C},   {"orange", 0xF28A2A}, {"yellow", 0xF4CC36}, {"green", 0x5CB85A},
            {"teal", 0x2BAEA3},  {"blue", 0x4A86D8},   {"purple", 0x8D5CC8}, {"pink", 0xF18DB9},
            {"brown", 0x9A6A44}, {"grey", 0x959CA5},   {"gray", 0x959CA5},   {"white", 0xF5F3EE},
            {"black", 0x3D3A48}, {"gold", 0xE2B538},   {"silver", 0xC3C8D0}, {"bronze", 0xC07A3E},
            {"cyan", 0x45C8E0},  {"lime", 0xA6D83A},   {"navy", 0x2F4A8C},   {"crimson", 0xB8243A},
    };
    const QString w = word.trimmed().toLower();
    for (const Entry &e : table) {
        if (w == QLatin1String(e.name)) {
            if (known)
                *known = true;
            return QColor(e.rgb);
        }
    }
    if (known)
        *known = false;
    return QColor(0x959CA5);
}

QColor mix(const QColor &a, const QColor &b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t),
                            static_cast<float>(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QColor lighten(const QColor &c, double amount)
{
    QColor white(255, 255, 255, c.alpha());
    return mix(c, white, amount);
}

QColor darken(const QColor &c, double amount)
{
    QColor black(0, 0, 0, c.alpha());
    return mix(c, black, amount);
}

bool isVeryLight(const QColor &c)
{
    return c.lightnessF() > 0.86;
}

bool isVeryDark(const QColor &c)
{
    return c.lightnessF() < 0.30;
}

QColor outlineOf(const QColor &fill)
{
    if (isVeryLight(fill))
        return QColor(0x8C, 0x88, 0x86);
    if (isVeryDark(fill))
        return QColor(0x14, 0x12, 0x1A);
    float h, s, v, a;
    fill.getHsvF(&h, &s, &v, &a);
    if (h < 0)
        h = 0;
    return QColor::fromHsvF(h, std::min(1.0f, s * 1.1f + 0.08f), v * 0.52f, a);
}

QColor withAlpha(const QColor &c, int alpha)
{
    QColor r = c;
    r.setAlpha(std::clamp(alpha, 0, 255));
    return r;
}

QLinearGradient fadingAcross(double left, double right, const QColor &colour, int alpha,
                             double inset)
{
    QLinearGradient across(QPointF(left, 0), QPointF(right, 0));
    across.setColorAt(0, withAlpha(colour, 0));
    across.setColorAt(inset, withAlpha(colour, alpha));
    across.setColorAt(1 - inset, withAlpha(colour, alpha));
    across.setColorAt(1, withAlpha(colour, 0));
    return across;
}

QColor jitterHue(const QColor &c, double degrees, double valueShift)
{
    float h, s, v, a;
    c.getHsvF(&h, &s, &v, &a);
    if (h < 0)
        h = 0;
    double nh = std::fmod(h + degrees / 360.0 + 1.0, 1.0);
    double nv = std::clamp(static_cast<double>(v) + valueShift, 0.0, 1.0);
    return QColor::fromHsvF(static_cast<float>(nh), s, static_cast<float>(nv), a);
}

// ---------------------------------------------------------------------------------------------
// Types

Kind kindOf(const QString &typeWord)
{
    QString w = typeWord.section(QLatin1Char('/'), 0, 0).trimmed().toLower();
    w.replace(QChar(0x0451), QChar(0x0435)); // ё -> е
    struct Entry {
        const char *utf8;
        Kind kind;
    };
    static const Entry table[] = {
            {"полевой", Kind::Field},  {"лесной", Kind::Forest},  {"огненный", Kind::Fire},
            {"водный", Kind::Water},   {"грозовой", Kind::Storm}, {"каменный", Kind::Stone},
            {"небесный", Kind::Sky},   {"ледяной", Kind::Ice},    {"ядовитый", Kind::Poison},
            {"рудный", Kind::Ore},     {"сумрачный", Kind::Dusk}, {"звездный", Kind::Star},
            {"болотный", Kind::Marsh}, {"песчаный", Kind::Sand},
    };
    for (const Entry &e : table) {
        if (w == QString::fromUtf8(e.utf8))
            return e.kind;
    }
    return Kind::Field;
}

QColor kindAccent(Kind kind)
{
    switch (kind) {
    case Kind::Field: return QColor(0xE6D3A0);
    case Kind::Forest: return QColor(0x4E9E3A);
    case Kind::Fire: return QColor(0xFF7418);
    case Kind::Water: return QColor(0x3A9AE6);
    case Kind::Storm: return QColor(0xFFDA2A);
    case Kind::Stone: return QColor(0x9A8C78);
    case Kind::Sky: return QColor(0x9CD4FF);
    case Kind::Ice: return QColor(0x9FE6F6);
    case Kind::Poison: return QColor(0xA34AD2);
    case Kind::Ore: return QColor(0xAEB6C2);
    case Kind::Dusk: return QColor(0x4B3A6E);
    case Kind::Star: return QColor(0xFFD040);
    case Kind::Marsh: return QColor(0x6F7C38);
    case Kind::Sand: return QColor(0xDDB877);
    }
    return QColor(0xE6D3A0);
}

QColor kindAccent2(Kind kind)
{
    switch (kind) {
    case Kind::Field: return QColor(0xB88E5A);
    case Kind::Forest: return QColor(0x9BD35A);
    case Kind::Fire: return QColor(0xFFD23A);
    case Kind::Water: return QColor(0xBDE6FF);
    case Kind::Storm: return QColor(0x6A6FD8);
    case Kind::Stone: return QColor(0x6C6256);
    case Kind::Sky: return QColor(0xFFFFFF);
    case Kind::Ice: return QColor(0xE8FBFF);
    case Kind::Poison: return QColor(0x9BE23A);
    case Kind::Ore: return QColor(0x6E7682);
    case Kind::Dusk: return QColor(0x8E6CC8);
    case Kind::Star: return QColor(0x3C3F9A);
    case Kind::Marsh: return QColor(0x7A5A36);
    case Kind::Sand: return QColor(0xB8874A);
    }
    return QColor(0xB88E5A);
}

// ---------------------------------------------------------------------------------------------
// Painting

QImage blankImage(int width, int height, const QColor &background)
{
    QImage img(std::max(1, width), std::max(1, height), QImage::Format_ARGB32_Premultiplied);
    img.fill(background);
    return img;
}

QPen roundPen(const QColor &colour, double width)
{
    QPen pen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    return pen;
}

void fillShaded(QPainter &p, const QPainterPath &path, const QColor &base, const QColor &outline,
                double penWidth, double lightX, double lightY)
{
    const QRectF r = path.boundingRect();
    const QPointF focus(r.left() + r.width() * lightX, r.top() + r.height() * lightY);
    const double radius = std::max(r.width(), r.height()) * 0.95 + 1.0;
    QRadialGradient g(focus, radius, focus);
    g.setColorAt(0.0, lighten(base, isVeryDark(base) ? 0.22 : 0.30));
    g.setColorAt(0.45, base);
    g.setColorAt(1.0, darken(base, isVeryDark(base) ? 0.25 : 0.18));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(path);
    if (penWidth > 0) {
        p.setBrush(Qt::NoBrush);
        p.setPen(roundPen(outline, penWidth));
        p.drawPath(path);
    }
}

void fillFlat(QPainter &p, const QPainterPath &path, const QColor &fill, const QColor &outline,
              double penWidth)
{
    p.setBrush(fill);
    if (penWidth > 0)
        p.setPen(roundPen(outline, penWidth));
    else
        p.setPen(Qt::NoPen);
    p.drawPath(path);
}

void tube(QPainter &p, const QPainterPath &centre, const QColor &fill, const QColor &outline,
          double width, double penWidth)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(outline, width + 2 * penWidth));
    p.drawPath(centre);
    p.setPen(roundPen(fill, width));
    p.drawPath(centre);
}

void highlight(QPainter &p, const QPointF &centre, double rx, double ry, int alpha)
{
    QRadialGradient g(centre, std::max(rx, ry));
    g.setColorAt(0.0, QColor(255, 255, 255, alpha));
    g.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.translate(centre);
    p.scale(1.0, ry / std::max(0.01, rx));
    p.translate(-centre);
    p.drawEllipse(centre, rx, rx);
    p.restore();
}

// ---------------------------------------------------------------------------------------------
// Paths

static QPointF tangentAt(const QVector<QPointF> &pts, int i, bool closed)
{
    const int n = pts.size();
    QPointF prev, next;
    if (closed) {
        prev = pts[(i - 1 + n) % n];
        next = pts[(i + 1) % n];
    } else {
        prev = pts[std::max(0, i - 1)];
        next = pts[std::min(n - 1, i + 1)];
    }
    return (next - prev) * 0.5;
}

QPainterPath smoothClosed(const QVector<QPointF> &points, double tension)
{
    QPainterPath path;
    const int n = points.size();
    if (n < 3) {
        if (n > 0)
            path.addPolygon(QPolygonF(points));
        return path;
    }
    const double k = tension * 2.0 / 3.0;
    path.moveTo(points[0]);
    for (int i = 0; i < n; ++i) {
        const QPointF &a = points[i];
        const QPointF &b = points[(i + 1) % n];
        const QPointF c1 = a + tangentAt(points, i, true) * k;
        const QPointF c2 = b - tangentAt(points, (i + 1) % n, true) * k;
        path.cubicTo(c1, c2, b);
    }
    path.closeSubpath();
    return path;
}

QPainterPath smoothOpen(const QVector<QPointF> &points, double tension)
{
    QPainterPath path;
    const int n = points.size();
    if (n == 0)
        return path;
    path.moveTo(points[0]);
    if (n == 1)
        return path;
    const double k = tension * 2.0 / 3.0;
    for (int i = 0; i + 1 < n; ++i) {
        const QPointF c1 = points[i] + tangentAt(points, i, false) * k;
        const QPointF c2 = points[i + 1] - tangentAt(points, i + 1, false) * k;
        path.cubicTo(c1, c2, points[i + 1]);
    }
    return path;
}

QPainterPath ellipsePath(const QPointF &centre, double rx, double ry, double rotationDeg)
{
    QPainterPath e;
    e.addEllipse(QPointF(0, 0), rx, ry);
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.rotate(rotationDeg);
    return t.map(e);
}

QPainterPath superEllipse(const QPointF &centre, double rx, double ry, double exponent, int steps)
{
    QVector<QPointF> pts;
    pts.reserve(steps);
    const double e = 2.0 / exponent;
    for (int i = 0; i < steps; ++i) {
        const double a = 2.0 * kPi * i / steps;
        const double c = std::cos(a), s = std::sin(a);
        const double x = std::copysign(std::pow(std::abs(c), e), c);
        const double y = std::copysign(std::pow(std::abs(s), e), s);
        pts.append(centre + QPointF(rx * x, ry * y));
    }
    return smoothClosed(pts, 0.5);
}

QPainterPath starPath(const QPointF &centre, double outer, double inner, int points,
                      double rotationDeg)
{
    QPainterPath path;
    const int n = std::max(2, points) * 2;
    for (int i = 0; i < n; ++i) {
        const double r = (i % 2 == 0) ? outer : inner;
        const double a = (rotationDeg + 180.0 * i / std::max(2, points)) * kPi / 180.0;
        const QPointF pt = centre + QPointF(r * std::cos(a), r * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

QPainterPath flamePath(const QPointF &base, double width, double height, double lean)
{
    // A teardrop flame: round bottom at base, pointed tip above, tip shifted by lean * width.
    const double w = width * 0.5;
    const QPointF tip = base + QPointF(lean * width, -height);
    QPainterPath path;
    path.moveTo(tip);
    path.cubicTo(base + QPointF(w * 0.2 + lean * width * 0.4, -height * 0.55),
                 base + QPointF(w * 1.15, -height * 0.25), base + QPointF(w * 0.9, -height * 0.08));
    path.cubicTo(base + QPointF(w * 0.7, height * 0.12), base + QPointF(-w * 0.7, height * 0.12),
                 base + QPointF(-w * 0.9, -height * 0.08));
    path.cubicTo(base + QPointF(-w * 1.15, -height * 0.3),
                 base + QPointF(-w * 0.1 + lean * width * 0.3, -height * 0.5), tip);
    path.closeSubpath();
    return path;
}

QPainterPath sparklePath(const QPointF &centre, double radius, double halfWidth)
{
    QPainterPath path;
    path.moveTo(centre + QPointF(0, -radius));
    path.quadTo(centre, centre + QPointF(halfWidth, 0));
    path.quadTo(centre, centre + QPointF(0, radius));
    path.quadTo(centre, centre + QPointF(-halfWidth, 0));
    path.quadTo(centre, centre + QPointF(0, -radius));
    return path;
}

QPainterPath wavyLine(double left, double right, double y, int waves, double amplitude)
{
    QPainterPath path;
    path.moveTo(left, y);
    for (int i = 0; i < waves; ++i) {
        const double x0 = left + (right - left) * i / waves;
        const double x1 = left + (right - left) * (i + 1) / waves;
        path.quadTo(QPointF((x0 + x1) / 2, y + (i % 2 ? amplitude : -amplitude)), QPointF(x1, y));
    }
    return path;
}

QPainterPath dropPath(const QPointF &centre, double radius)
{
    QPainterPath path;
    const QPointF tip = centre + QPointF(0, -radius * 2.1);
    path.moveTo(tip);
    path.cubicTo(centre + QPointF(radius * 0.35, -radius * 1.5),
                 centre + QPointF(radius * 1.05, -radius * 0.7), centre + QPointF(radius, 0));
    path.arcTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), 0, -180);
    path.cubicTo(centre + QPointF(-radius * 1.05, -radius * 0.7),
                 centre + QPointF(-radius * 0.35, -radius * 1.5), tip);
    path.closeSubpath();
    return path;
}

QPainterPath leafPath(const QPointF &base, double length, double width, double angleDeg)
{
    QPainterPath leaf;
    leaf.moveTo(0, 0);
    leaf.cubicTo(length * 0.25, -width * 0.75, length * 0.7, -width * 0.6, length, 0);
    leaf.cubicTo(length * 0.7, width * 0.6, length * 0.25, width * 0.75, 0, 0);
    leaf.closeSubpath();
    QTransform t;
    t.translate(base.x(), base.y());
    t.rotate(angleDeg);
    return t.map(leaf);
}

QPainterPath cloudPath(const QPointF &centre, double width, double height)
{
    QPainterPath path;
    const double w = width, h = height;
    path.addEllipse(centre + QPointF(-w * 0.28, h * 0.08), w * 0.26, h * 0.36);
    path.addEllipse(centre + QPointF(0, -h * 0.12), w * 0.3, h * 0.48);
    path.addEllipse(centre + QPointF(w * 0.27, h * 0.06), w * 0.24, h * 0.36);
    path.addRoundedRect(QRectF(centre.x() - w * 0.45, centre.y(), w * 0.9, h * 0.42), h * 0.2,
                        h * 0.2);
    return path.simplified();
}

QPainterPath boltPath(const QPointF &centre, double size, double angleDeg)
{
    const QVector<QPointF> raw = {
            {0.18, -1.0}, {-0.42, 0.1}, {-0.02, 0.1}, {-0.2, 1.0}, {0.45, -0.18}, {0.05, -0.18},
    };
    QVector<QPointF> pts;
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.rotate(angleDeg);
    t.scale(size * 0.5, size * 0.5);
    for (const QPointF &r : raw)
        pts.append(t.map(r));
    return polygonPath(pts);
}

QPointF polar(const QPointF &c, double r, double angleDeg)
{
    const double a = angleDeg * kPi / 180.0;
    return c + QPointF(r * std::cos(a), r * std::sin(a));
}

QPainterPath polygonPath(const QVector<QPointF> &points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    path.closeSubpath();
    return path;
}

// ---------------------------------------------------------------------------------------------
// Sound files

static void putU16(QByteArray &b, quint16 v)
{
    b.append(static_cast<char>(v & 0xFF));
    b.append(static_cast<char>((v >> 8) & 0xFF));
}

static void putU32(QByteArray &b, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}

QByteArray wavFile(const QVector<qint16> &samples, int sampleRate)
{
    const quint32 dataBytes = static_cast<quint32>(samples.size()) * 2u;
    QByteArray b;
    b.reserve(44 + static_cast<int>(dataBytes));
    b.append("RIFF", 4);
    putU32(b, 36u + dataBytes);
    b.append("WAVE", 4);
    b.append("fmt ", 4);
    putU32(b, 16);
    putU16(b, 1); // PCM
    putU16(b, 1); // mono
    putU32(b, static_cast<quint32>(sampleRate));
    putU32(b, static_cast<quint32>(sampleRate) * 2u); // bytes per second
    putU16(b, 2);                                     // block align
    putU16(b, 16);                                    // bits per sample
    b.append("data", 4);
    putU32(b, dataBytes);
    for (qint16 s : samples)
        putU16(b, static_cast<quint16>(s));
    return b;
}

} // namespace art::detail
