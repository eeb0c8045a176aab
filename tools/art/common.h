#pragma once
// Shared helpers of the art library: a stable hash and random stream, colour arithmetic, the
// creature types, and the few painting pieces the window's fixed pictures use.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <QVector>

#include <cstdint>

namespace art::detail {

// FNV-1a, 64 bit. Stable across Qt versions and runs, unlike a seeded library hash.
std::uint64_t fnv1a(const QByteArray &bytes, std::uint64_t basis = 14695981039346656037ULL);
std::uint64_t mixBits(std::uint64_t x);
std::uint64_t seedOf(const QString &text, int number, std::uint64_t salt);

// A small deterministic random stream (splitmix64).
class Rng
{
public:
    explicit Rng(std::uint64_t seed) : state_(seed) { }
    std::uint64_t next();
    double unit();                      // [0, 1)
    double range(double lo, double hi); // [lo, hi)
    int below(int n);                   // [0, n), 0 when n <= 0
    bool chance(double p);
    double sign() { return chance(0.5) ? 1.0 : -1.0; }
    Rng fork(std::uint64_t salt) const
    {
        return Rng(mixBits(state_ ^ (salt * 0x9E3779B97F4A7C15ULL)));
    }

private:
    std::uint64_t state_;
};

QColor mix(const QColor &a, const QColor &b, double t);
QColor lighten(const QColor &c, double amount); // towards white, 0..1
QColor darken(const QColor &c, double amount);  // towards black, 0..1
QColor jitterHue(const QColor &c, double degrees, double valueShift);
bool isVeryLight(const QColor &c);
bool isVeryDark(const QColor &c);

// The creature types.
enum class Kind {
    Field,
    Forest,
    Fire,
    Water,
    Storm,
    Stone,
    Sky,
    Ice,
    Poison,
    Ore,
    Dusk,
    Star,
    Marsh,
    Sand
};
Kind kindOf(const QString &typeWord);

// Images and painting.
QImage blankImage(int width, int height, const QColor &background);
QPen roundPen(const QColor &colour, double width);
void fillFlat(QPainter &p, const QPainterPath &path, const QColor &fill, const QColor &outline,
              double penWidth);
void highlight(QPainter &p, const QPointF &centre, double rx, double ry, int alpha = 150);

QPainterPath ellipsePath(const QPointF &centre, double rx, double ry, double rotationDeg = 0.0);
QPainterPath starPath(const QPointF &centre, double outer, double inner, int points,
                      double rotationDeg = -90.0);
// A four-pointed sparkle: points `radius` above and below the centre and `halfWidth` to each
// side, its sides curved in through the centre.
QPainterPath sparklePath(const QPointF &centre, double radius, double halfWidth);
QPainterPath polygonPath(const QVector<QPointF> &points);
// The point at distance r from c in direction angleDeg (screen degrees: 0 right, 90 down).
QPointF polar(const QPointF &c, double r, double angleDeg);

// A RIFF/WAVE file: PCM, 16 bit, mono.
QByteArray wavFile(const QVector<qint16> &samples, int sampleRate);

constexpr double kPi = 3.14159265358979323846;

} // namespace art::detail
