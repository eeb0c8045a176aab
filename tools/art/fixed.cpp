// The fixed pictures of the window: lamps, the decoration strip, the lettering logos, the ball
// icon, the side ornament, the face of the scroll buttons, the about logo and the pointer.

#include "art.h"
#include "common.h"
#include "pieces.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace art {

using namespace detail;

namespace {

// The window's own red, behind the small pieces that sit on it.
const QColor kPanel(192, 0, 0);

// A picture of width x height pixels drawn with scale x scale device pixels to each: the
// painter works in the logical pixels, so one drawing gives the picture and its double-size
// sibling for dense screens. Scale 1 is the plain picture, pixel for pixel.
QImage canvas(int width, int height, const QColor &background, int scale)
{
    QImage img = blankImage(width * scale, height * scale, background);
    img.setDevicePixelRatio(scale);
    return img;
}

QImage lamp(bool lit, int scale)
{
    QImage img = canvas(43, 43, kPanel, scale);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF c(21.5, 21.5);

    // Metal bezel.
    QLinearGradient bezel(c + QPointF(-20, -20), c + QPointF(20, 20));
    bezel.setColorAt(0, QColor(0xF4, 0xF4, 0xF6));
    bezel.setColorAt(0.5, QColor(0xA8, 0xAC, 0xB4));
    bezel.setColorAt(1, QColor(0x5A, 0x5E, 0x68));
    p.setPen(roundPen(QColor(0x40, 0x44, 0x4C), 1.0));
    p.setBrush(bezel);
    p.drawEllipse(c, 20.3, 20.3);
    QLinearGradient inner(c + QPointF(-16, -16), c + QPointF(16, 16));
    inner.setColorAt(0, QColor(0x50, 0x54, 0x5C));
    inner.setColorAt(1, QColor(0xD8, 0xDA, 0xE0));
    p.setPen(Qt::NoPen);
    p.setBrush(inner);
    p.drawEllipse(c, 16.6, 16.6);

    // Glass.
    QRadialGradient glass(c + QPointF(-3, -4), 17, c + QPointF(-3, -4));
    if (lit) {
        glass.setColorAt(0.0, QColor(0xFC, 0xFF, 0xD8));
        glass.setColorAt(0.35, QColor(0xE2, 0xFA, 0x5A));
        glass.setColorAt(0.8, QColor(0x9A, 0xD8, 0x22));
        glass.setColorAt(1.0, QColor(0x5E, 0x9A, 0x12));
    } else {
        glass.setColorAt(0.0, QColor(0x7A, 0x4C, 0x4C));
        glass.setColorAt(0.5, QColor(0x52, 0x2A, 0x2C));
        glass.setColorAt(1.0, QColor(0x2C, 0x1A, 0x1C));
    }
    p.setPen(roundPen(QColor(0x2A, 0x2C, 0x30), 1.0));
    p.setBrush(glass);
    p.drawEllipse(c, 14.6, 14.6);
    if (lit) {
        // Light spilling over the bezel.
        QRadialGradient halo(c, 21.5);
        halo.setColorAt(0.6, QColor(0xE8, 0xFF, 0x70, 120));
        halo.setColorAt(1.0, QColor(0xE8, 0xFF, 0x70, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(halo);
        p.drawEllipse(c, 21.5, 21.5);
    }
    // Specular highlight.
    QRadialGradient shine(c + QPointF(-5, -6), 7);
    shine.setColorAt(0, QColor(255, 255, 255, lit ? 230 : 120));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawEllipse(c + QPointF(-5, -6), 7, 5.5);
    p.end();
    return img.convertToFormat(QImage::Format_RGB32);
}

void gem(QPainter &p, const QPointF &c, double r, const QColor &colour)
{
    QRadialGradient g(c + QPointF(-r * 0.35, -r * 0.35), r * 1.3);
    g.setColorAt(0, lighten(colour, 0.7));
    g.setColorAt(0.45, colour);
    g.setColorAt(1, darken(colour, 0.45));
    p.setPen(roundPen(darken(colour, 0.6), 0.9));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(c + QPointF(-r * 0.35, -r * 0.4), r * 0.28, r * 0.22);
}

QFont letteringFont()
{
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setBold(true);
    f.setPixelSize(100);
    f.setStyleStrategy(QFont::PreferOutline);
    return f;
}

// The word laid out to fill box, each letter along an arc bent by bend (0 = straight).
QPainterPath letteringPath(const QString &text, const QRectF &box, double bend)
{
    const QFont font = letteringFont();
    QPainterPath word;
    double x = 0;
    const QFontMetricsF fm(font);
    QVector<QPainterPath> letters;
    QVector<double> centres;
    for (const QChar ch : text) {
        QPainterPath g;
        g.addText(x, 0, font, QString(ch));
        const double adv = fm.horizontalAdvance(ch);
        letters.append(g);
        centres.append(x + adv / 2);
        x += adv - 2;
    }
    const double total = x;
    for (int i = 0; i < letters.size(); ++i) {
        const double u = centres[i] / total - 0.5; // -0.5 .. 0.5
        const double lift = bend * (0.25 - u * u) * 4.0 * 30.0;
        QTransform t;
        t.translate(centres[i], -lift);
        t.rotate(bend * u * 40.0);
        t.translate(-centres[i], 0);
        word.addPath(t.map(letters[i]));
    }
    const QRectF b = word.boundingRect();
    const double s = std::min(box.width() / b.width(), box.height() / b.height());
    QTransform fit;
    fit.translate(box.center().x(), box.center().y());
    fit.scale(s, s);
    fit.translate(-b.center().x(), -b.center().y());
    return fit.map(word).simplified();
}

void twinkle(QPainter &p, const QPointF &c, double r, const QColor &colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(sparklePath(c, r, r * 0.8));
}

// Gold lettering with a dark edge, a drop shadow and a shine on the upper half.
void drawLettering(QPainter &p, const QPainterPath &word, double edge)
{
    const QRectF b = word.boundingRect();
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawPath(word.translated(edge * 0.6, edge * 0.9));
    p.restore();

    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(QColor(0x3A, 0x1E, 0x0A), edge * 2.0));
    p.drawPath(word);
    p.setPen(roundPen(QColor(0xB8, 0x6A, 0x14), edge));
    p.drawPath(word);

    QLinearGradient g(b.topLeft(), b.bottomLeft());
    g.setColorAt(0.0, QColor(0xFF, 0xF8, 0xC8));
    g.setColorAt(0.45, QColor(0xFF, 0xD2, 0x4A));
    g.setColorAt(0.55, QColor(0xF0, 0xA8, 0x26));
    g.setColorAt(1.0, QColor(0xC8, 0x70, 0x14));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(word);

    p.save();
    p.setClipPath(word);
    QPainterPath shine;
    shine.addEllipse(QRectF(b.left() - b.width() * 0.1, b.top() - b.height() * 0.7, b.width() * 1.2,
                            b.height() * 1.05));
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawPath(shine);
    p.restore();
}

} // namespace

QImage lampIdle(int scale)
{
    return lamp(false, scale);
}

QImage lampLit(int scale)
{
    return lamp(true, scale);
}

QImage decoration(int scale)
{
    QImage img = canvas(62, 17, kPanel, scale);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient bar(0, 1, 0, 16);
    bar.setColorAt(0, QColor(0x4A, 0x52, 0x66));
    bar.setColorAt(1, QColor(0x22, 0x26, 0x34));
    p.setPen(roundPen(QColor(0x14, 0x16, 0x20), 1.0));
    p.setBrush(bar);
    p.drawRoundedRect(QRectF(0.5, 1.5, 61, 14), 7, 7);
    p.setPen(roundPen(QColor(0xD8, 0xB0, 0x50), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(2.5, 3.5, 57, 10), 5, 5);
    const QColor lights[] = {QColor(0xE8, 0x3A, 0x30), QColor(0xF4, 0xC4, 0x2A),
                             QColor(0x5C, 0xC8, 0x3A)};
    for (int i = 0; i < 3; ++i)
        gem(p, QPointF(13.5 + i * 17.5, 8.5), 3.9, lights[i]);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE8, 0xC8, 0x70));
    for (int i = 0; i < 2; ++i)
        p.drawEllipse(QPointF(22.25 + i * 17.5, 8.5), 1.2, 1.2);
    p.end();
    return img.convertToFormat(QImage::Format_RGB32);
}

QImage titleLogo(int scale)
{
    QImage img = canvas(188, 66, Qt::white, scale);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient plate(0, 0, 0, 66);
    plate.setColorAt(0, QColor(0x2C, 0x3C, 0x86));
    plate.setColorAt(1, QColor(0x14, 0x1C, 0x4A));
    p.fillRect(QRectF(0, 0, 188, 66), plate);
    p.setPen(roundPen(QColor(0xD8, 0xB0, 0x50), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(3.5, 3.5, 181, 59), 6, 6);
    QRadialGradient glow(QPointF(94, 33), 80);
    glow.setColorAt(0, QColor(0x70, 0x90, 0xFF, 90));
    glow.setColorAt(1, QColor(0x70, 0x90, 0xFF, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(94, 33), 90, 32);
    const QPainterPath word =
            letteringPath(QStringLiteral("Glimarium"), QRectF(12, 12, 164, 40), 0.25);
    drawLettering(p, word, 1.3);
    twinkle(p, QPointF(16, 14), 6, QColor(0xFF, 0xF4, 0xB0));
    twinkle(p, QPointF(172, 50), 5, QColor(0xFF, 0xF4, 0xB0));
    twinkle(p, QPointF(160, 13), 3.5, QColor(0xC8, 0xD8, 0xFF));
    p.end();
    return img.convertToFormat(QImage::Format_RGB32);
}

QImage largeLogo(int scale)
{
    QImage img = canvas(340, 240, Qt::transparent, scale);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    // A burst of light behind the word.
    const QPointF c(170, 112);
    QRadialGradient glow(c, 150);
    glow.setColorAt(0, QColor(0xFF, 0xE8, 0x90, 150));
    glow.setColorAt(0.5, QColor(0xFF, 0xC8, 0x50, 60));
    glow.setColorAt(1, QColor(0xFF, 0xC8, 0x50, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, 165, 100);
    for (int i = 0; i < 16; ++i) {
        const double a = i * 22.5;
        QPainterPath ray;
        ray.moveTo(c);
        ray.lineTo(polar(c, 150, a - 3));
        ray.lineTo(polar(c, 150, a + 3));
        ray.closeSubpath();
        QRadialGradient rg(c, 150);
        rg.setColorAt(0, QColor(0xFF, 0xF0, 0xA0, 110));
        rg.setColorAt(1, QColor(0xFF, 0xF0, 0xA0, 0));
        p.setBrush(rg);
        p.drawPath(ray);
    }
    const QPainterPath word =
            letteringPath(QStringLiteral("Glimarium"), QRectF(14, 64, 312, 100), 0.55);
    drawLettering(p, word, 3.0);
    // A small ball above the middle of the arc and a scatter of stars.
    drawBall(p, QPointF(170, 38), 22, QColor(0x2B, 0xAE, 0xA3), 0, 0);
    const QPointF stars[] = {{40, 40},  {300, 46}, {70, 190}, {276, 196},
                             {120, 30}, {222, 24}, {22, 120}, {320, 128}};
    for (int i = 0; i < 8; ++i)
        twinkle(p, stars[i], i < 4 ? 11 : 7,
                i % 2 ? QColor(0xFF, 0xF4, 0xB0) : QColor(0xFF, 0xFF, 0xFF));
    // Thin outline for the white stars so they show on a white frame too.
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(QColor(0xC8, 0x9A, 0x30, 200), 0.8));
    for (int i = 0; i < 8; i += 2) {
        const double r = i < 4 ? 11 : 7;
        QPainterPath s;
        const QPointF q = stars[i];
        s.moveTo(q + QPointF(0, -r));
        s.quadTo(q, q + QPointF(r * 0.8, 0));
        s.quadTo(q, q + QPointF(0, r));
        s.quadTo(q, q + QPointF(-r * 0.8, 0));
        s.quadTo(q, q + QPointF(0, -r));
        p.drawPath(s);
    }
    p.end();
    return img;
}

QImage ballIcon(int scale)
{
    QImage img = canvas(23, 23, kPanel, scale);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    drawBall(p, QPointF(11.5, 11.5), 10.2, QColor(0x2B, 0xAE, 0xA3), 0, 0);
    p.end();
    return img.convertToFormat(QImage::Format_RGB32);
}

QImage sideOrnament(int scale)
{
    QImage img = canvas(20, 38, kPanel, scale);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QColor gold(0xD8, 0xA8, 0x3C), ink(0x6A, 0x48, 0x14);
    p.setPen(roundPen(ink, 2.6));
    p.drawLine(QPointF(10, 3), QPointF(10, 35));
    p.setPen(roundPen(gold, 1.4));
    p.drawLine(QPointF(10, 3), QPointF(10, 35));
    // Scrolls above and below.
    for (int k = 0; k < 2; ++k) {
        const double y = k == 0 ? 9 : 29;
        const double dir = k == 0 ? 1 : -1;
        QPainterPath s;
        s.moveTo(10, y);
        s.cubicTo(4, y - dir * 1, 3, y + dir * 5, 6.5, y + dir * 5.5);
        s.moveTo(10, y);
        s.cubicTo(16, y - dir * 1, 17, y + dir * 5, 13.5, y + dir * 5.5);
        p.setBrush(Qt::NoBrush);
        p.setPen(roundPen(ink, 2.4));
        p.drawPath(s);
        p.setPen(roundPen(gold, 1.2));
        p.drawPath(s);
    }
    // A diamond in the middle with a small gem.
    const QPainterPath d = polygonPath({{10, 12.5}, {16, 19}, {10, 25.5}, {4, 19}});
    QLinearGradient g(4, 12, 16, 26);
    g.setColorAt(0, QColor(0xFF, 0xE8, 0x9A));
    g.setColorAt(1, QColor(0xB8, 0x80, 0x20));
    p.setPen(roundPen(ink, 1.0));
    p.setBrush(g);
    p.drawPath(d);
    gem(p, QPointF(10, 19), 2.6, QColor(0xC8, 0x30, 0x40));
    for (double y : {3.0, 35.0}) {
        p.setPen(roundPen(ink, 0.8));
        p.setBrush(gold);
        p.drawEllipse(QPointF(10, y), 1.9, 1.9);
    }
    p.end();
    return img.convertToFormat(QImage::Format_RGB32);
}

QImage arrowFace(int scale)
{
    // The scroll buttons sit on the black panels: the corners the rounding leaves are black too.
    QImage img = canvas(10, 11, Qt::black, scale);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient g(0, 0, 0, 11);
    g.setColorAt(0, QColor(0xFA, 0xFA, 0xFC));
    g.setColorAt(1, QColor(0xC4, 0xC8, 0xD0));
    p.setPen(roundPen(QColor(0x7A, 0x80, 0x8C), 1.0));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, 9, 10), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4A, 0x52, 0x62));
    p.drawPath(polygonPath({{5, 3.2}, {7.2, 5.5}, {5, 7.8}, {2.8, 5.5}}));
    p.end();
    return img.convertToFormat(QImage::Format_RGB32);
}

QImage aboutLogo(int scale)
{
    QImage img = canvas(235, 246, Qt::white, scale);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    QRadialGradient sky(QPointF(117, 100), 190);
    sky.setColorAt(0, QColor(0x3C, 0x5C, 0xB8));
    sky.setColorAt(0.6, QColor(0x1C, 0x2A, 0x6A));
    sky.setColorAt(1, QColor(0x0C, 0x12, 0x34));
    p.fillRect(QRectF(0, 0, 235, 246), sky);
    Rng r(0xAB0417ULL);
    for (int i = 0; i < 40; ++i) {
        const QPointF s(r.range(4, 231), r.range(4, 242));
        const double rad = r.range(0.6, 1.6);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, int(r.range(120, 230))));
        p.drawEllipse(s, rad, rad);
    }
    // A ring of light with the ball inside.
    const QPointF c(117.5, 96);
    QRadialGradient halo(c, 92);
    halo.setColorAt(0.55, QColor(0xFF, 0xE0, 0x80, 0));
    halo.setColorAt(0.72, QColor(0xFF, 0xE0, 0x80, 130));
    halo.setColorAt(1.0, QColor(0xFF, 0xE0, 0x80, 0));
    p.setBrush(halo);
    p.drawEllipse(c, 92, 92);
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(QColor(0xF0, 0xC8, 0x58), 3));
    p.drawEllipse(c, 68, 68);
    p.setPen(roundPen(QColor(0xF0, 0xC8, 0x58, 120), 1.2));
    p.drawEllipse(c, 74, 74);
    drawBall(p, c, 54, QColor(0x2B, 0xAE, 0xA3), 0, 3);
    for (int i = 0; i < 6; ++i)
        twinkle(p, polar(c, 82, -150 + i * 60), i % 2 ? 6 : 9, QColor(0xFF, 0xF4, 0xC0));
    const QPainterPath word =
            letteringPath(QStringLiteral("Glimarium"), QRectF(14, 176, 207, 52), 0.3);
    drawLettering(p, word, 1.6);
    p.setPen(roundPen(QColor(0xD8, 0xB0, 0x50), 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(3, 3, 229, 240));
    p.end();
    return img.convertToFormat(QImage::Format_RGB32);
}

// ---------------------------------------------------------------------------------------------
// The pointer: a .cur file with one 32 x 32 image, 32-bit colour plus the 1-bit mask.

namespace {

void put16(QByteArray &b, quint16 v)
{
    b.append(char(v & 0xFF));
    b.append(char(v >> 8));
}

void put32(QByteArray &b, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b.append(char((v >> (8 * i)) & 0xFF));
}

} // namespace

QByteArray cursorFile()
{
    constexpr int size = 32;
    constexpr int hotX = 1, hotY = 1;
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, true);
        const QPainterPath arrow = polygonPath({{1.2, 1.2},
                                                {1.2, 23.5},
                                                {6.6, 18.4},
                                                {10.4, 27.4},
                                                {14.2, 25.8},
                                                {10.4, 17.0},
                                                {17.6, 17.0}});
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 70));
        p.drawPath(arrow.translated(1.6, 1.6));
        QLinearGradient g(0, 0, 14, 26);
        g.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
        g.setColorAt(1, QColor(0xFF, 0xE2, 0x8A));
        p.setBrush(g);
        p.setPen(QPen(QColor(0x1E, 0x1A, 0x2A), 1.3, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
        p.drawPath(arrow);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xE0, 0x46, 0x3C));
        p.drawEllipse(QPointF(6.0, 13.0), 1.7, 1.7);
    }
    const QImage px = img.convertToFormat(QImage::Format_ARGB32);

    const quint32 xorBytes = size * size * 4;
    const quint32 andBytes = size * 4; // 32 bits a row, already a multiple of four bytes
    const quint32 imageBytes = 40 + xorBytes + andBytes;

    QByteArray b;
    // ICONDIR
    put16(b, 0);
    put16(b, 2); // cursor
    put16(b, 1);
    // ICONDIRENTRY
    b.append(char(size));
    b.append(char(size));
    b.append(char(0)); // colour count
    b.append(char(0)); // reserved
    put16(b, hotX);
    put16(b, hotY);
    put32(b, imageBytes);
    put32(b, 6 + 16);
    // BITMAPINFOHEADER
    put32(b, 40);
    put32(b, size);
    put32(b, size * 2); // colour and mask
    put16(b, 1);
    put16(b, 32);
    put32(b, 0);
    put32(b, xorBytes + andBytes);
    put32(b, 0);
    put32(b, 0);
    put32(b, 0);
    put32(b, 0);
    // Colour rows, bottom up, BGRA.
    for (int y = size - 1; y >= 0; --y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(px.constScanLine(y));
        for (int x = 0; x < size; ++x) {
            b.append(char(qBlue(row[x])));
            b.append(char(qGreen(row[x])));
            b.append(char(qRed(row[x])));
            b.append(char(qAlpha(row[x])));
        }
    }
    // Mask rows, bottom up: a set bit is a transparent pixel.
    for (int y = size - 1; y >= 0; --y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(px.constScanLine(y));
        for (int byte = 0; byte < size / 8; ++byte) {
            unsigned char bits = 0;
            for (int k = 0; k < 8; ++k) {
                if (qAlpha(row[byte * 8 + k]) == 0)
                    bits |= 0x80 >> k;
            }
            b.append(char(bits));
        }
    }
    return b;
}

} // namespace art
