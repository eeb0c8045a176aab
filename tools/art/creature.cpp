// Creature pictures: the figure of its build on a layer, with the type's effects behind and in
// front of it, on white.

#include "art.h"
#include "creature_kit.h"

#include <QHash>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>

namespace art {

using namespace detail;

namespace {

constexpr double kRoof = 22.0; // the underside of the vault a hanging creature holds on to

// The figure's anchors after the figure was drawn through `t` (a perch lifting it, say).
Figure moved(const Figure &fig, const QTransform &t)
{
    Figure out = fig;
    out.bounds = t.mapRect(fig.bounds);
    out.body = t.map(fig.body);
    out.headPath = t.map(fig.headPath);
    out.tailTip = t.map(fig.tailTip);
    out.mouth = t.map(fig.mouth);
    out.head = t.map(fig.head);
    out.top = t.map(fig.top);
    for (QPointF &pt : out.back)
        pt = t.map(pt);
    for (QPointF &pt : out.feet)
        pt = t.map(pt);
    return out;
}

// The figure's anchors after the figure was drawn through `t` (turned upside down to hang):
// its feet no longer stand on anything.
Figure flipped(const Figure &fig, const QTransform &t)
{
    Figure out = moved(fig, t);
    out.feet.clear();
    out.floating = true;
    return out;
}

// The rock vault over a hanging creature, with a few drips.
void drawRoof(QPainter &p, const Style &st, Figure &fig)
{
    Rng r = st.fx.fork(77);
    const double left = std::min(fig.bounds.left(), 110.0 - 60) - 20;
    const double right = std::max(fig.bounds.right(), 110.0 + 60) + 20;
    QVector<QPointF> pts = {{left, kRoof - 30}, {right, kRoof - 30}};
    const int n = 9;
    for (int i = 0; i <= n; ++i)
        pts.append(QPointF(right - (right - left) * i / n, kRoof + r.range(-3, 6)));
    const QPainterPath rock = smoothClosed(pts, 0.25);
    const QColor stone(0x8A8178);
    fillShaded(p, rock, stone, darken(stone, 0.5), st.pen);
    p.setPen(roundPen(withAlpha(darken(stone, 0.4), 150), 1.4));
    for (int i = 0; i < 4; ++i) {
        const double x = left + (right - left) * r.range(0.1, 0.9);
        p.drawLine(QPointF(x, kRoof - 22), QPointF(x + r.range(-8, 8), kRoof - 6));
    }
    fig.add(rock);
}

// Water up to the middle of the body: the part below the line shows through a blue sheet,
// with ripples on the surface.
void drawWater(QPainter &p, const Style &st, Figure &fig)
{
    const QRectF body = fig.body.isEmpty() ? fig.bounds : fig.body.boundingRect();
    const double line = body.center().y() - body.height() * 0.05;
    const double left = fig.bounds.left() - 30, right = fig.bounds.right() + 30;
    const QPainterPath surface = wavyLine(left, right, line, 8, 4);
    QPainterPath water = surface;
    water.lineTo(right, kGround + 6);
    water.lineTo(left, kGround + 6);
    water.closeSubpath();
    // The sheet fades out at both ends and towards the bottom instead of ending in walls.
    const QColor sea(0x4E9FD8);
    QLinearGradient across(QPointF(left, 0), QPointF(right, 0));
    across.setColorAt(0, withAlpha(sea, 0));
    across.setColorAt(0.18, withAlpha(sea, 200));
    across.setColorAt(0.82, withAlpha(sea, 200));
    across.setColorAt(1, withAlpha(sea, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(across);
    p.drawPath(water);
    QLinearGradient down(QPointF(0, line), QPointF(0, kGround + 6));
    down.setColorAt(0, withAlpha(Qt::white, 70));
    down.setColorAt(1, withAlpha(Qt::white, 0));
    p.save();
    p.setClipPath(water);
    p.setBrush(down);
    p.drawRect(QRectF(left, line - 6, right - left, kGround + 12 - line));
    p.restore();
    QLinearGradient edge = across;
    edge.setColorAt(0.18, withAlpha(darken(sea, 0.35), 230));
    edge.setColorAt(0.82, withAlpha(darken(sea, 0.35), 230));
    p.setPen(QPen(QBrush(edge), st.pen * 0.9, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(surface);
    p.setPen(roundPen(withAlpha(Qt::white, 210), 2.0));
    for (int i = 0; i < 3; ++i) {
        const double w = body.width() * (0.3 + 0.22 * i);
        p.drawArc(QRectF(body.center().x() - w, line - 2 + i * 9, 2 * w, 10 + i * 4), 210 * 16,
                  120 * 16);
    }
    fig.add(water);
}

// A pool of water round a plant that grows under it: a clear blue sheet behind the figure that
// fades out at both sides, its wavy surface above the figure, sand on the bottom, bubbles.
void drawUnderwater(QPainter &p, const Style &st)
{
    Rng r = st.fx.fork(0xB0770);
    const double surface = 20, left = 10, right = kFrameW - 10, bottom = kGround + 8;
    const QPainterPath top = wavyLine(left, right, surface, 6, 4);
    QPainterPath pool = top;
    pool.lineTo(right, bottom);
    pool.lineTo(left, bottom);
    pool.closeSubpath();
    const QColor sea(0x6FB8E6);
    const QLinearGradient across = fadingAcross(left, right, sea, 130, 0.2);
    p.setPen(Qt::NoPen);
    p.setBrush(across);
    p.drawPath(pool);
    p.save();
    p.setClipPath(pool);
    // Light falling through the water in soft slanted bands.
    p.setBrush(withAlpha(Qt::white, 46));
    for (int i = 0; i < 3; ++i) {
        const double x = 40 + i * 62 + r.range(-8, 8);
        p.drawPath(polygonPath({QPointF(x, surface), QPointF(x + 22, surface),
                                QPointF(x + 2, bottom), QPointF(x - 26, bottom)}));
    }
    const QColor sand(0xE6CF98);
    QPainterPath bed;
    bed.moveTo(left, bottom - 12);
    bed.quadTo(110, bottom - 22, right, bottom - 12);
    bed.lineTo(right, bottom + 2);
    bed.lineTo(left, bottom + 2);
    bed.closeSubpath();
    p.setBrush(fadingAcross(left, right, sand, sand.alpha(), 0.2));
    p.drawPath(bed);
    p.restore();
    QLinearGradient edge = across;
    edge.setColorAt(0.2, withAlpha(darken(sea, 0.35), 220));
    edge.setColorAt(0.8, withAlpha(darken(sea, 0.35), 220));
    p.setPen(QPen(QBrush(edge), st.pen * 0.9, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(top);
    p.setPen(roundPen(withAlpha(Qt::white, 200), 1.8));
    p.setBrush(withAlpha(Qt::white, 90));
    for (int i = 0; i < 6; ++i)
        p.drawEllipse(QPointF(r.range(24, kFrameW - 24), r.range(surface + 20, kGround - 40)),
                      2.5 + i % 3, 2.5 + i % 3);
}

// A silver orb web behind the figure: spokes and a spiral of threads between them.
void drawWeb(QPainter &p, const Style &st)
{
    Rng r = st.fx.fork(91);
    const QPointF c(110 + r.range(-8, 8), 104 + r.range(-8, 8));
    const int spokes = 9 + r.below(4);
    const double turn = r.range(0, 360), R = r.range(88, 100);
    const QColor silk(0x9AA4B4);
    p.save();
    p.setPen(roundPen(withAlpha(silk, 230), 1.5));
    p.setBrush(Qt::NoBrush);
    QVector<QPointF> ends;
    for (int i = 0; i < spokes; ++i) {
        const QPointF end = polar(c, R * r.range(0.88, 1.0), turn + 360.0 * i / spokes);
        ends.append(end);
        p.drawLine(c, end);
    }
    p.setPen(roundPen(withAlpha(silk, 200), 1.1));
    for (double f = 0.18; f < 0.95; f += 0.13) {
        QPainterPath ring;
        for (int i = 0; i <= spokes; ++i) {
            const QPointF pt = c + (ends[i % spokes] - c) * f;
            if (i == 0)
                ring.moveTo(pt);
            else // threads sag a little towards the hub
                ring.quadTo((ring.currentPosition() + pt) / 2 * (1 - 0.06) + c * 0.06, pt);
        }
        p.drawPath(ring);
    }
    p.setPen(roundPen(withAlpha(Qt::white, 220), 2.0)); // glints on the silk
    for (int i = 0; i < 5; ++i)
        p.drawPoint(c + (ends[r.below(spokes)] - c) * r.range(0.3, 0.9));
    p.restore();
}

// A storm cloud with a lightning bolt, puffed from a few round lobes.
QPainterPath stormCloud(QPainter &p, const Style &st, const QPointF &c, double w)
{
    QPainterPath cloud;
    const double h = w * 0.42;
    cloud.addRoundedRect(QRectF(c.x() - w / 2, c.y() - h * 0.1, w, h * 0.6), h * 0.3, h * 0.3);
    for (int i = 0; i < 4; ++i)
        cloud = cloud.united(
                ellipsePath(c + QPointF(-w * 0.32 + i * w * 0.21, -h * (i % 2 ? 0.2 : 0.05)),
                            h * (i % 2 ? 0.5 : 0.4), h * (i % 2 ? 0.5 : 0.4)));
    const QColor grey(0x6F7480);
    fillShaded(p, cloud, grey, darken(grey, 0.5), st.pen);
    const QPointF b = c + QPointF(w * 0.1, h * 0.45);
    const QPainterPath bolt =
            polygonPath({b, b + QPointF(-8, 14), b + QPointF(-1, 14), b + QPointF(-7, 28),
                         b + QPointF(8, 9), b + QPointF(1, 9), b + QPointF(6, 0)});
    fillFlat(p, bolt, QColor(0xFFD84A), QColor(0xB08A10), 1.2);
    return cloud.united(bolt);
}

constexpr double kRockTop = 30.0; // how far a stone perch lifts the figure off the ground

// A rounded boulder for a figure to stand on, wet-dark at its foot, with a crack or two.
QPainterPath drawPerchRock(QPainter &p, const Style &st)
{
    Rng r = st.fx.fork(0x50C4);
    const double G = kGround, top = G - kRockTop;
    const QPainterPath rock = smoothClosed({{40, G + 4},
                                            {46, top + 12 + r.range(-3, 3)},
                                            {72, top + r.range(-2, 2)},
                                            {110, top - 4 + r.range(-2, 2)},
                                            {150, top + r.range(-2, 2)},
                                            {176, top + 12 + r.range(-3, 3)},
                                            {182, G + 4}},
                                           0.35);
    const QColor stone(0x9A948C);
    fillShaded(p, rock, stone, darken(stone, 0.5), st.pen);
    p.save();
    p.setClipPath(rock);
    QLinearGradient wet(QPointF(0, top + 8), QPointF(0, G + 4));
    wet.setColorAt(0, withAlpha(darken(stone, 0.3), 0));
    wet.setColorAt(1, withAlpha(darken(stone, 0.3), 150));
    p.setPen(Qt::NoPen);
    p.setBrush(wet);
    p.drawRect(QRectF(30, top, 160, kRockTop + 10));
    p.setPen(roundPen(withAlpha(darken(stone, 0.55), 170), 1.5));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 2; ++i) {
        QPointF pt(r.range(60, 160), top + r.range(2, 6));
        QPainterPath crack;
        crack.moveTo(pt);
        for (int k = 0; k < 3; ++k) {
            pt += QPointF(r.range(-6, 6), r.range(5, 9));
            crack.lineTo(pt);
        }
        p.drawPath(crack);
    }
    p.restore();
    highlight(p, QPointF(90, top + 6), 26, 4, 90);
    return rock;
}

// Details a text names on any build: a pearl held in the mouth, a heart showing through the
// skin, cheek pouches, a storm cloud (over a whale with its spout, or as a beard below the mouth).
void drawNamedDetails(QPainter &p, const Style &st, Figure &fig)
{
    if (st.has("heart")) {
        const QRectF b = fig.body.boundingRect();
        const QPointF c = b.center() + QPointF(b.width() * 0.12, b.height() * 0.05);
        const double s = std::min(b.width(), b.height()) * 0.16;
        QPainterPath heart;
        heart.moveTo(c + QPointF(0, s * 1.1));
        heart.cubicTo(c + QPointF(-s * 1.6, 0), c + QPointF(-s * 0.7, -s * 1.2),
                      c + QPointF(0, -s * 0.4));
        heart.cubicTo(c + QPointF(s * 0.7, -s * 1.2), c + QPointF(s * 1.6, 0),
                      c + QPointF(0, s * 1.1));
        const QColor red(0xF0607A);
        fillShaded(p, heart, withAlpha(red, 200), withAlpha(darken(red, 0.4), 200), st.pen * 0.7);
    }
    if (st.has("smoke")) {
        // A crest of grey smoke curling up from the crown: puffs that swell and drift back
        // as they rise, the higher ones drawn first so each lower puff sits in front.
        const QColor smoke(0x8E8E96);
        QVector<QPointF> centres;
        QPointF c = fig.top + QPointF(0, 4);
        for (int k = 0; k < 6; ++k) {
            centres.append(c);
            c += QPointF(k % 2 ? 10 : -14, -(9 + k * 2.6) * 1.05);
        }
        for (int k = 5; k >= 0; --k) {
            const double rad = 9 + k * 2.6;
            const QPainterPath puff = ellipsePath(centres[k], rad * 1.1, rad);
            fillShaded(p, puff, withAlpha(lighten(smoke, 0.06 * k), 245 - k * 10),
                       darken(smoke, 0.4), st.pen * 0.7);
            fig.add(puff);
        }
    }
    if (st.has("pouches") && fig.headR > 0) {
        const double R = fig.headR;
        for (int side = 0; side < 2; ++side) {
            const QPointF c = fig.head + QPointF(side ? R * 0.55 : -R * 0.25, R * 0.62);
            const QPainterPath pouch = ellipsePath(c, R * 0.55, R * 0.48);
            fillShaded(p, pouch, side ? lighten(st.main, 0.18) : st.main, st.outline, st.pen);
            fig.add(pouch);
        }
    }
    if (st.has("pearl")) {
        const QPointF c = fig.mouth + QPointF(6, 2);
        QRadialGradient g(c + QPointF(-3, -3), 12);
        g.setColorAt(0, Qt::white);
        g.setColorAt(0.7, QColor(0xF4E6F0));
        g.setColorAt(1, QColor(0xC8B8D8));
        p.setPen(roundPen(QColor(0x8A7A9A), 1.4));
        p.setBrush(g);
        p.drawEllipse(c, 11, 11);
        fig.add(ellipsePath(c, 12, 12));
    }
    if (st.has("cloud")) {
        if (st.plan == QLatin1String("whale")) {
            const QPointF blow = fig.top;
            const QPointF cloudAt(blow.x() - 10, std::max(28.0, blow.y() - 96));
            QPainterPath spout;
            spout.moveTo(blow);
            spout.cubicTo(blow + QPointF(-4, -30), cloudAt + QPointF(8, 50),
                          cloudAt + QPointF(6, 16));
            tube(p, spout, QColor(0xBFE4FA), QColor(0x4E9FD8), 9, st.pen * 0.8);
            for (int side = -1; side <= 1; side += 2)
                p.drawEllipse(cloudAt + QPointF(side * 26, 34), 3.5, 5);
            fig.add(spout);
            fig.add(stormCloud(p, st, cloudAt, 96));
        } else {
            fig.add(stormCloud(p, st, fig.mouth + QPointF(0, 20), std::max(48.0, fig.headR * 2.0)));
        }
    }
}

Figure drawBuild(QPainter &p, Style &st)
{
    using Draw = Figure (*)(QPainter &, Style &);
    static const QHash<QString, Draw> builds = {
            {"quadruped", drawBeast}, {"grazer", drawBeast},  {"heavy", drawBeast},
            {"longneck", drawBeast},  {"biped", drawBiped},   {"serpent", drawSerpent},
            {"worm", drawWorm},       {"bird", drawBird},     {"fish", drawFish},
            {"whale", drawWhale},     {"jelly", drawJelly},   {"insect", drawBug},
            {"beetle", drawBug},      {"spider", drawSpider}, {"crab", drawCrab},
            {"floater", drawFloater}, {"spirit", drawSpirit}, {"plant", drawPlant},
            {"flower", drawFlower},   {"shrub", drawShrub},   {"stone", drawStone},
            {"crystal", drawCrystal}};
    const FigureBuild form = figureFormOf(st);
    const Draw draw = form ? form : builds.value(st.plan, drawBeast);
    // A hanging creature is drawn standing and turned upside down under a rock vault, its feet
    // on the roof.
    const bool hanging = st.has("hanging");
    const QTransform flip = hanging ? QTransform(1, 0, 0, -1, 0, kGround + kRoof) : QTransform();
    if (hanging) {
        p.save();
        p.setTransform(flip, true);
    }
    if (st.has("web"))
        drawWeb(p, st);
    static const QStringList growing = {"flower", "plant", "shrub"};
    if (st.isPose("swimming") && growing.contains(st.plan))
        drawUnderwater(p, st);
    // A figure on a stone perch is drawn lifted onto the stone's top.
    const bool perched = st.has("rock") && !hanging;
    QPainterPath perch;
    if (perched) {
        perch = drawPerchRock(p, st);
        p.save();
        p.translate(0, -kRockTop);
    }
    Figure fig = draw(p, st);
    if (hanging) {
        p.restore();
        fig = flipped(fig, flip);
        drawRoof(p, st, fig);
    }
    if (perched) {
        p.restore();
        fig = moved(fig, QTransform::fromTranslate(0, -kRockTop));
        fig.add(perch);
    }
    drawNamedDetails(p, st, fig);
    static const QStringList wading = {"quadruped", "grazer", "heavy", "longneck", "biped", "bird"};
    if (st.isPose("swimming") && wading.contains(st.plan))
        drawWater(p, st, fig);
    // Plans that place a big claw themselves; the others get it beside the mouth.
    static const QStringList ownClaw = {"crab",   "insect", "beetle",  "quadruped",
                                        "grazer", "heavy",  "longneck"};
    if (st.has("bigclaw") && !ownClaw.contains(st.plan))
        drawPincer(p, st, fig.mouth + QPointF(0, 16), 34, -10);
    if (st.has("stinger")
        && (st.plan == QLatin1String("serpent") || st.plan == QLatin1String("biped")))
        drawStinger(p, st, fig.tailTip, 16, -120);
    return fig;
}

// A soft halo behind a glowing creature.
void drawGlow(QPainter &p, const Style &st, const Figure &fig)
{
    // A creature gliding through the air carries its light in the trail it leaves, not round it.
    if (st.plan == QLatin1String("serpent") && st.isPose("flying"))
        return;
    const QRectF b = fig.bounds;
    const double R = std::max(b.width(), b.height()) * 0.62;
    const QColor halo = lighten(st.accent == st.main ? st.main : st.accent, 0.45);
    QRadialGradient g(b.center(), R);
    g.setColorAt(0.0, withAlpha(halo, 190));
    g.setColorAt(0.6, withAlpha(halo, 80));
    g.setColorAt(1.0, withAlpha(halo, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(b.center(), R, R);
}

// Scales the figure about the middle of the ground line, shifts it sideways and turns it to
// face left when asked.
void placeFigure(QPainter &p, const Style &st, double scale, double shift)
{
    p.translate(kFrameW / 2 + shift, kGround);
    p.scale(scale, scale);
    p.translate(-kFrameW / 2, -kGround);
    if (st.mirror) {
        p.translate(kFrameW, 0);
        p.scale(-1, 1);
    }
}

// The box of the drawn pixels of a figure, in frame pixels, from a trial drawing on a canvas
// with room all round.
QRectF trialBounds(const Style &st)
{
    const int padX = int(kFrameW) / 2, padY = int(kFrameH) / 2;
    QImage trial(int(kFrameW) + 2 * padX, int(kFrameH) + 2 * padY,
                 QImage::Format_ARGB32_Premultiplied);
    trial.fill(Qt::transparent);
    {
        Style copy = st;
        QPainter tp(&trial);
        tp.setRenderHint(QPainter::Antialiasing, true);
        tp.translate(padX, padY);
        placeFigure(tp, copy, st.scale, 0.0);
        drawBuild(tp, copy);
    }
    int left = trial.width(), right = -1, top = trial.height(), bottom = -1;
    for (int y = 0; y < trial.height(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(trial.constScanLine(y));
        for (int x = 0; x < trial.width(); ++x) {
            if (qAlpha(row[x]) > 8) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0)
        return QRectF(0, 0, kFrameW, kFrameH);
    return QRectF(left - padX, top - padY, right - left + 1, bottom - top + 1);
}

} // namespace

namespace {

// The whole picture with the figure placed by `fit`, at `pixels` device pixels a logical one.
struct Fit {
    double k = 1.0, shift = 0.0, lift = 0.0;
};

QImage render(const Style &base, const Fit &fit, double pixels)
{
    const int w = int(std::lround(kFrameW * pixels)), h = int(std::lround(kFrameH * pixels));
    Style st = base;
    const double scaleFit = base.scale * fit.k;
    const auto place = [&](QPainter &p) {
        p.scale(pixels, pixels);
        p.translate(0, -fit.lift);
        placeFigure(p, st, scaleFit, fit.shift);
    };
    QImage layer(w, h, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    Figure fig;
    QTransform toDevice;
    {
        QPainter lp(&layer);
        lp.setRenderHint(QPainter::Antialiasing, true);
        place(lp);
        toDevice = lp.transform();
        fig = drawBuild(lp, st);
    }
    fig.occupied = [&layer, toDevice](const QPointF &pt) {
        const QPoint d = toDevice.map(pt).toPoint();
        if (!layer.rect().contains(d))
            return false;
        return qAlpha(layer.pixel(d)) > 40;
    };
    QImage out = blankImage(w, h, Qt::white);
    {
        QPainter p(&out);
        p.setRenderHint(QPainter::Antialiasing, true);
        if (st.has("grotto"))
            drawGrotto(p, st, pixels);
        p.save();
        place(p);
        if (st.has("glow"))
            drawGlow(p, st, fig);
        drawBackEffects(p, st, fig);
        p.restore();
        p.drawImage(0, 0, layer);
        place(p);
        drawFrontEffects(p, st, fig);
    }
    return out.convertToFormat(QImage::Format_RGB32);
}

// The box of the pixels that are not white, in logical pixels.
QRectF inkBounds(const QImage &image, double pixels)
{
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = row[x];
            if (qRed(c) < 252 || qGreen(c) < 252 || qBlue(c) < 252) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0)
        return {};
    return QRectF(left / pixels, top / pixels, (right - left + 1) / pixels,
                  (bottom - top + 1) / pixels);
}

} // namespace

QImage creaturePicture(const CreatureLook &look, qreal scale)
{
    const Style base(look);
    const double pixels = std::max<qreal>(0.25, scale);
    const double margin = 6.0;

    // First fit the figure alone: shrink it about the ground's middle (so that it keeps standing
    // on the ground) until it leaves the margin free, and centre it sideways.
    const QRectF b = trialBounds(base);
    Fit fit;
    fit.k = std::min(1.0, (kFrameW - 2 * margin) / std::max(1.0, b.width()));
    if (b.top() < margin)
        fit.k = std::min(fit.k, (kGround - margin) / std::max(1.0, kGround - b.top()));
    fit.shift = -fit.k * (b.center().x() - kFrameW / 2);

    // Then check what was drawn, effects included, and shrink and move it until it fits. Effects
    // kept off the frame's edge do not shrink with the figure, hence the repeats. The fit is
    // found on the picture at its own size, so that a denser rendering shows the same framing.
    QImage out;
    Fit used;
    for (int attempt = 0; attempt < 10; ++attempt) {
        out = render(base, fit, 1.0);
        used = fit;
        const QRectF ink = inkBounds(out, 1.0);
        const QRectF room(margin, margin, kFrameW - 2 * margin, kFrameH - 2 * margin);
        if (ink.isNull() || room.contains(ink))
            break;
        // A point at X, Y moves to W/2 + shift' + f (X - W/2 - shift) and G - lift' + f (Y - G +
        // lift) when the figure is scaled by f more.
        const double f = std::min({1.0, room.width() / ink.width(), room.height() / ink.height()})
                * std::pow(0.96, attempt); // effects held inside the frame come in slower
        const double centreX = kFrameW / 2 + fit.shift;
        const double newLeft = kFrameW / 2 + f * (ink.left() - centreX);
        const double newRight = kFrameW / 2 + f * (ink.right() - centreX);
        fit.shift = kFrameW / 2 - (newLeft + newRight) / 2;
        const double groundY = kGround - fit.lift;
        const double newTop = groundY + f * (ink.top() - groundY);
        const double newBottom = groundY + f * (ink.bottom() - groundY);
        if (newTop < room.top())
            fit.lift -= room.top() - newTop;
        else if (newBottom > room.bottom())
            fit.lift += newBottom - room.bottom();
        fit.k *= f;
    }
    return pixels == 1.0 ? out : render(base, used, pixels);
}

const QStringList &bodyPlans()
{
    static const QStringList plans = {
            "quadruped", "grazer", "heavy",  "longneck", "biped",  "serpent", "worm", "bird",
            "fish",      "whale",  "jelly",  "insect",   "beetle", "spider",  "crab", "floater",
            "spirit",    "plant",  "flower", "shrub",    "stone",  "crystal"};
    return plans;
}

const QStringList &bodyPoses()
{
    static const QStringList poses = {"standing", "walking",  "sitting", "curled",
                                      "flying",   "swimming", "floating"};
    return poses;
}

const QStringList &bodyFeatures()
{
    static const QStringList features = {
            "horns",       "antlers",    "trunk",    "shell",    "claws",     "bigclaw", "mane",
            "shaggy",      "longears",   "whiskers", "fins",     "veil",      "petals",  "spikes",
            "crest",       "beak",       "tusks",    "antennae", "stinger",   "leaves",  "flowers",
            "oneeye",      "glow",       "tail",     "longtail", "bushytail", "scales",  "feathers",
            "plates",      "hood",       "beard",    "mask",     "stripes",   "spots",   "smooth",
            "longlegs",    "spread",     "hanging",  "web",      "pearl",     "heart",   "blind",
            "pouches",     "cloud",      "umbels",   "drill",    "cap",       "stump",   "flakes",
            "breastplate", "bandedbeak", "raised",   "dune",     "headspots", "cleft",   "shovels",
            "lichen",      "smoke",      "case",     "drying",   "tentacles", "rock",    "quills",
            "crystals",    "cobweb",     "grotto",   "giant",    "fists",     "palms",   "blocks",
            "palmate"};
    return features;
}

QString buildOfPlan(const QString &plan)
{
    static const QHash<QString, QString> builds = {
            {"quadruped", "quadruped"}, {"grazer", "quadruped"}, {"heavy", "quadruped"},
            {"longneck", "quadruped"},  {"biped", "biped"},      {"serpent", "serpent"},
            {"worm", "serpent"},        {"bird", "bird"},        {"fish", "fish"},
            {"whale", "fish"},          {"jelly", "floater"},    {"insect", "insect"},
            {"beetle", "insect"},       {"spider", "insect"},    {"crab", "insect"},
            {"floater", "floater"},     {"spirit", "floater"},   {"plant", "plant"},
            {"flower", "plant"},        {"shrub", "plant"},      {"stone", "biped"},
            {"crystal", "floater"}};
    return builds.value(plan, QStringLiteral("quadruped"));
}

} // namespace art
