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

QPainterPath ellipsePath(const QPointF &centre, double rx, double ry, double rotationDeg)
{
    QPainterPath e;
    e.addEllipse(QPointF(0, 0), rx, ry);
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.rotate(rotationDeg);
    return t.map(e);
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
