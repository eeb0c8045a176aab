// The body plans that the older builds do not cover: four-legged beasts in their poses, worms,
// whales, jellies, bugs, spiders, crabs, spirits, flowers, shrubs, stones and crystals. Each
// draws in the 220 x 230 space facing right, ground at kGround.

#include "creature_kit.h"

#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace art::detail {

namespace {

// A limb as a tapered band through its joints.
QPainterPath limb(const QVector<QPointF> &joints, double wTop, double wBottom)
{
    const Ribbon rb = makeRibbon(joints, 18, [&](double t) { return wTop + (wBottom - wTop) * t; });
    QPainterPath path = rb.chunk(0, rb.centre.size() - 1);
    path.addEllipse(joints.first(), wTop * 0.5, wTop * 0.5);
    return path.simplified();
}

QColor lineOf(const Style &st)
{
    return isVeryDark(st.main) ? QColor(0x0E, 0x0C, 0x12) : darken(st.outline, 0.2);
}

QColor legColourOf(const Style &st)
{
    return isVeryDark(st.main) ? lighten(st.main, 0.12) : darken(st.main, 0.35);
}

void drawPaw(QPainter &p, const Style &st, Figure &fig, const QPointF &foot, double w, bool hoof,
             const QColor &fill)
{
    if (hoof) {
        const QColor h = QColor(0x4A3A30);
        QPainterPath hp =
                polygonPath({foot + QPointF(-w * 0.5, -w * 0.7), foot + QPointF(w * 0.55, -w * 0.7),
                             foot + QPointF(w * 0.7, 0), foot + QPointF(-w * 0.55, 0)});
        fillShaded(p, hp, h, darken(h, 0.5), st.pen * 0.9);
        fig.add(hp);
        return;
    }
    const QPainterPath paw = ellipsePath(foot + QPointF(w * 0.2, -w * 0.38), w * 0.68, w * 0.4);
    fillShaded(p, paw, fill, st.outline, st.pen);
    p.setPen(roundPen(st.outline, st.pen * 0.55));
    p.drawLine(foot + QPointF(w * 0.15, -w * 0.3), foot + QPointF(w * 0.18, -w * 0.02));
    p.drawLine(foot + QPointF(w * 0.5, -w * 0.32), foot + QPointF(w * 0.55, -w * 0.05));
    if (st.has("claws")) {
        for (int k = 0; k < 3; ++k) {
            const QPointF c = foot + QPointF(w * (0.3 + k * 0.25), -w * 0.05);
            fillFlat(p, polygonPath({c + QPointF(-2, -2), c + QPointF(5, 1), c + QPointF(-1, 2)}),
                     QColor(0xFFF8E6), QColor(0x6A5A48), 1.0);
        }
    }
    fig.add(paw);
}

// A digger's front paw: a broad spade turned forward with long claws of a steely sheen, for a
// creature that shovels earth.
void drawShovelPaw(QPainter &p, const Style &st, Figure &fig, const QPointF &foot, double w,
                   const QColor &fill)
{
    const QPainterPath palm =
            smoothClosed({foot + QPointF(-w * 0.5, -w * 1.1), foot + QPointF(w * 0.6, -w * 1.3),
                          foot + QPointF(w * 1.25, -w * 0.6), foot + QPointF(w * 1.1, 0),
                          foot + QPointF(-w * 0.55, 0)},
                         0.35);
    fillShaded(p, palm, fill, st.outline, st.pen);
    fig.add(palm);
    const QColor steel(0xB8C2CC);
    for (int k = 0; k < 4; ++k) {
        const QPointF base = foot + QPointF(w * (0.95 + k * 0.06), -w * (1.05 - k * 0.32));
        const QPointF tip = base + QPointF(w * 0.95, w * (0.1 + k * 0.08));
        const QPainterPath claw =
                polygonPath({base + QPointF(0, -w * 0.17), tip, base + QPointF(0, w * 0.17)});
        fillShaded(p, claw, steel, QColor(0x4A5460), 1.1);
        fig.add(claw);
    }
}

// Draws a body part, its coat, its markings and outline.
void drawTorso(QPainter &p, Style &st, const QPainterPath &torso, bool marks)
{
    fillShaded(p, torso, st.main, st.outline, 0);
    if (marks)
        drawMarkings(p, st, torso, st.marking == 3 ? 0 : st.marking);
    drawCoat(p, st, torso);
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(st.outline, st.pen));
    p.drawPath(torso);
}

QPainterPath maybeShaggy(const Style &st, const QPainterPath &path, double tuft)
{
    return st.has("shaggy") ? shaggyOutline(path, tuft, 18) : path;
}

// A simple front face on a body: eyes, mouth, cheeks.
void drawFace(QPainter &p, Style &st, Figure &fig, const QPointF &c, double R)
{
    drawEyes(p, st, c + QPointF(R * 0.42, 0), c + QPointF(-R * 0.42, 0), R * 0.26);
    if (st.has("beak")) {
        fillShaded(p,
                   polygonPath({c + QPointF(-R * 0.2, R * 0.3), c + QPointF(R * 0.2, R * 0.3),
                                c + QPointF(0, R * 0.7)}),
                   st.beak, darken(st.beak, 0.45), st.pen * 0.9);
    } else {
        drawMouth(p, st, c + QPointF(0, R * 0.48), R * 0.4);
    }
    drawCheeks(p, st, c + QPointF(R * 0.72, R * 0.36), c + QPointF(-R * 0.72, R * 0.36), R * 0.16);
    fig.mouth = c + QPointF(0, R * 0.48);
    fig.head = c;
    fig.headR = R;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Four-legged beasts: small (quadruped), hoofed (grazer), bulky (heavy), long-necked.

Figure drawBeast(QPainter &p, Style &st)
{
    Rng &r = st.shape;
    Figure fig;
    const double G = kGround;
    const bool grazer = st.plan == QLatin1String("grazer");
    const bool heavy = st.plan == QLatin1String("heavy");
    const bool longneck = st.plan == QLatin1String("longneck");
    double bodyW, bodyH, legLen, legW, headR, lift;
    int snout;
    if (grazer) {
        bodyW = r.range(100, 114), bodyH = r.range(44, 52), legLen = r.range(46, 54);
        legW = r.range(11, 13), headR = r.range(21, 25), snout = 2, lift = r.range(0.9, 1.3);
        if (st.detail.fork(47).chance(0.4))
            lift = -0.7; // head lowered, horns first
    } else if (heavy) {
        bodyW = r.range(116, 128), bodyH = r.range(64, 74), legLen = r.range(18, 24);
        legW = r.range(22, 26), headR = r.range(27, 31), snout = r.chance(0.5) ? 1 : 2;
        lift = r.range(-0.2, 0.1);
    } else if (longneck) {
        bodyW = r.range(90, 100), bodyH = r.range(46, 54), legLen = r.range(44, 52);
        legW = r.range(11, 13), headR = r.range(19, 22), snout = 2, lift = 0;
    } else {
        bodyW = r.range(86, 104), bodyH = r.range(44, 56), legLen = r.range(24, 36);
        legW = r.range(13, 16), headR = r.range(26, 31), snout = r.below(3),
        lift = r.range(0.3, 0.6);
    }
    if (st.has("trunk"))
        snout = 1;
    const bool hoofed = grazer || longneck;
    const bool sitting = st.isPose("sitting");
    const bool curled = st.isPose("curled");
    const bool flying = st.isPose("flying");
    const bool walking = st.isPose("walking") || st.isPose("swimming");
    if (flying)
        fig.floating = true;
    const double up = flying ? 34.0 : 0.0;
    const int legCount = st.legs;
    const QColor farColour = st.far;

    if (curled) {
        // Asleep in a ball: the body round, the head resting at the front, the tail about it.
        const QPointF c(102, G - bodyH * 0.62);
        const double rx = bodyW * 0.46, ry = bodyH * 0.66;
        const QPainterPath ball = maybeShaggy(st, bodyBlob(c, rx, ry, 2.1, 0.1, -0.2, 0.0), 6);
        drawBackFeatures(p, st, fig,
                         {c + QPointF(-rx * 0.9, ry * 0.1), c + QPointF(-rx * 0.4, -ry * 0.95),
                          c + QPointF(rx * 0.4, -ry * 0.95), c + QPointF(rx * 0.8, -ry * 0.3)},
                         QPointF(0, -1), bodyH * 0.42);
        drawWings(p, st, fig, c + QPointF(-rx * 0.1, -ry * 0.6), bodyW * 0.55, true, false);
        drawTorso(p, st, ball, true);
        fig.add(ball);
        fig.body = ball;
        if (st.tail >= 0) {
            QPainterPath tail;
            tail.moveTo(c + QPointF(-rx * 0.85, ry * 0.55));
            tail.cubicTo(c + QPointF(-rx * 0.3, ry * 1.15), c + QPointF(rx * 0.5, ry * 1.1),
                         c + QPointF(rx * 1.05, ry * 0.75));
            const double tw = st.tail == 1 ? 17 : st.tail == 4 || st.tail == 2 ? 8 : 11;
            tube(p, tail, st.tail == 1 ? st.belly : st.main, st.outline, tw, st.pen);
            fig.tailTip = c + QPointF(rx * 1.05, ry * 0.75);
        } else {
            fig.tailTip = c + QPointF(-rx, 0);
        }
        for (int i = 0; i < std::min(2, legCount); ++i)
            drawPaw(p, st, fig, QPointF(c.x() + rx * (0.45 + i * 0.28), G), legW, hoofed, st.main);
        const int keepEyes = st.eyeStyle;
        st.eyeStyle = 3;
        drawSideHead(p, st, fig, c + QPointF(rx * 0.78, ry * 0.1 - headR * 0.2), headR * 0.95,
                     r.below(3), snout);
        st.eyeStyle = keepEyes;
        drawWings(p, st, fig, c + QPointF(-rx * 0.1, -ry * 0.5), bodyW * 0.5, false, false);
        fig.back = {c + QPointF(-rx * 0.4, -ry), c + QPointF(0, -ry),
                    c + QPointF(rx * 0.4, -ry * 0.9)};
        return fig;
    }

    if (sitting) {
        // Upright on the haunches: the chest high, the front legs straight down.
        const double cx = 100;
        const double tall = bodyH * 1.15 + (heavy ? 10 : 0);
        const QPointF c(cx, G - tall * 0.72);
        const double rx = bodyH * 0.62, ry = tall * 0.62;
        const QPointF haunch(cx - rx * 0.35, G - bodyH * 0.42);
        fig.tailTip = drawTail(p, st, QPointF(cx - rx * 0.8, G - 10), 56);
        drawWings(p, st, fig, c + QPointF(-rx * 0.2, -ry * 0.5), bodyW * 0.6, true, true);
        const QPainterPath torso = maybeShaggy(
                st, ellipsePath(c, rx, ry, 14).united(ellipsePath(haunch, rx * 0.95, bodyH * 0.48)),
                6);
        const QVector<QPointF> sitBack = {haunch + QPointF(-rx * 0.9, 0),
                                          c + QPointF(-rx * 0.95, -ry * 0.1),
                                          c + QPointF(-rx * 0.5, -ry * 0.85)};
        Style behind = st;
        for (const char *f : {"shell", "leaves", "flowers"})
            behind.features.removeAll(QLatin1String(f));
        drawBackFeatures(p, behind, fig, sitBack, QPointF(-1, -0.4), bodyH * 0.4);
        drawTorso(p, st, torso, true);
        if (st.bellyPatch)
            drawBellyPatch(p, st, torso, c + QPointF(rx * 0.3, ry * 0.15), rx * 0.45, ry * 0.6);
        p.setBrush(Qt::NoBrush);
        p.setPen(roundPen(st.outline, st.pen));
        p.drawPath(torso);
        fig.add(torso);
        fig.body = torso;
        {
            // A shell, leaves or flowers lie on the back, in front of it.
            Style top = st;
            for (const char *f : {"spikes", "fins", "plates"})
                top.features.removeAll(QLatin1String(f));
            drawBackFeatures(p, top, fig, sitBack, QPointF(-1, -0.4), bodyH * 0.4);
        }
        // Hind foot and front legs.
        if (legCount > 0) {
            const QPainterPath hind = ellipsePath(QPointF(cx + rx * 0.1, G - 7), legW * 1.2, 7.5);
            fillShaded(p, hind, st.main, st.outline, st.pen);
            fig.add(hind);
        }
        const int front = legCount >= 4 ? 2 : legCount >= 2 ? 1 : 0;
        for (int i = 0; i < front; ++i) {
            const double x = cx + rx * (0.35 + 0.42 * i);
            const QPainterPath leg =
                    limb({QPointF(x, c.y()), QPointF(x + 2, G - legW * 0.6)}, legW, legW * 0.85);
            fillShaded(p, leg, i == 0 ? farColour : st.main, st.outline, st.pen);
            fig.add(leg);
            drawPaw(p, st, fig, QPointF(x + 2, G), legW, hoofed, i == 0 ? farColour : st.main);
            fig.feet.append(QPointF(x, G));
        }
        const QPointF hc = longneck ? c + QPointF(rx * 0.6, -ry - 48)
                                    : c + QPointF(rx * 0.35, -ry * 0.85 - headR * 0.45);
        if (longneck) {
            const QPainterPath neck =
                    limb({c + QPointF(rx * 0.2, -ry * 0.5), c + QPointF(rx * 0.35, -ry - 10), hc},
                         26, 16);
            drawTorso(p, st, neck, true);
        }
        drawSideHead(p, st, fig, hc, headR, r.below(4), snout);
        drawWings(p, st, fig, c + QPointF(-rx * 0.2, -ry * 0.4), bodyW * 0.6, false, true);
        fig.back = {c + QPointF(-rx * 0.6, -ry * 0.6), fig.top + QPointF(-14, 6),
                    c + QPointF(-rx * 0.9, 0)};
        return fig;
    }

    // Standing, walking or flying in profile.
    const double cx = 96;
    const double cy = G - up - legLen - bodyH * 0.3;
    const double hump = heavy ? r.range(0.18, 0.3) : r.range(0.0, 0.12);
    QPointF hc;
    if (longneck)
        hc = QPointF(cx + bodyW * 0.55 + 12, cy - bodyH * 0.5 - 74);
    else if (heavy)
        hc = QPointF(cx + bodyW * 0.5 + headR * 0.3, cy - bodyH * 0.05 - headR * lift);
    else
        hc = QPointF(cx + bodyW * 0.44 + headR * 0.35, cy - bodyH * 0.32 - headR * lift);

    const double backX = cx - bodyW * 0.3, frontX = cx + bodyW * 0.3;
    // Pairs of legs spread between the hips and the shoulders.
    const int pairs = (legCount + 1) / 2;
    auto legAt = [&](int i, bool farLeg) {
        const double t = pairs <= 1 ? 1.0 : double(i) / (pairs - 1);
        const bool front = pairs <= 1 || t > 0.5;
        double x = backX + (frontX - backX) * (pairs <= 1 ? 0.0 : t) + (farLeg ? 9 : 0);
        if (pairs == 1)
            x = backX + (farLeg ? 12 : 0); // two legs: the hind pair
        const double top = cy + bodyH * 0.05;
        double swing = 0;
        if (walking)
            swing = (front ? 1 : -1) * (farLeg ? -1 : 1) * 11;
        if (flying)
            swing = front ? 10 : -16;
        const QPointF hip(x, top);
        const QPointF foot(x + swing + (farLeg ? 0 : 0),
                           G - up * (flying ? 0.55 : 0) - (farLeg ? 3 : 0));
        const double kneeBack = hoofed && !front ? -7 : front ? 2 : -3;
        const QPointF knee = (hip + foot) * 0.5 + QPointF(kneeBack, 0);
        const double wTop = legW * (heavy ? 1.15 : 1.1), wFoot = legW * (hoofed ? 0.62 : 0.85);
        const QColor fill = farLeg ? farColour : st.main;
        const QPainterPath leg =
                maybeShaggy(st, limb({hip, knee, foot + QPointF(0, -legW * 0.4)}, wTop, wFoot), 3);
        fillShaded(p, leg, fill, st.outline, st.pen);
        fig.add(leg);
        if (front && !hoofed && st.has("shovels"))
            drawShovelPaw(p, st, fig, foot, legW * 1.4, fill);
        else
            drawPaw(p, st, fig, foot, legW * (hoofed ? 0.8 : 1.0), hoofed, fill);
        if (!farLeg)
            fig.feet.append(foot);
    };
    for (int i = 0; i < pairs; ++i)
        legAt(i, true);
    // In flight the wings carry the whole beast: span them wider than the body.
    const double wingSpan = bodyW * (flying ? 1.15 : 0.7);
    drawWings(p, st, fig, QPointF(cx + bodyW * 0.05, cy - bodyH * 0.4), wingSpan, true, true);
    fig.tailTip = drawTail(p, st, QPointF(cx - bodyW * 0.46, cy - bodyH * 0.1), 60 * bodyW / 110);
    if (st.has("stinger"))
        drawStinger(p, st, fig.tailTip, 16, -60);

    // Neck. Hoofed beasts wear a mane along it; the others round the head.
    const bool neckMane = st.has("mane") && hoofed;
    {
        const QPointF a(cx + bodyW * 0.3, cy - bodyH * 0.08);
        const QPointF b = hc + QPointF(-headR * 0.2, headR * 0.35);
        const double wa = bodyH * (longneck ? 0.5 : 0.8), wb = headR * (longneck ? 0.95 : 1.2);
        QVector<QPointF> joints = {a, b};
        if (longneck)
            joints = {a, QPointF(a.x() + 18, (a.y() + b.y()) * 0.5), b};
        const QPainterPath neck = maybeShaggy(st, limb(joints, wa, wb), 4);
        drawTorso(p, st, neck, longneck);
        fig.add(neck);
        if (neckMane) {
            // A horse's mane: locks streaming back from the crest of the neck to the poll.
            const QColor m = st.accent.isValid() && st.accent != st.main
                    ? mix(st.accent, st.main, 0.3)
                    : darken(st.main, 0.25);
            const QPointF from = a + QPointF(-6, -wa * 0.45);
            const QPointF to = hc + QPointF(-headR * 0.45, -headR * 0.75);
            const int n = 7;
            for (int i = n - 1; i >= 0; --i) {
                const double t = double(i) / (n - 1);
                const QPointF base = from + (to - from) * t;
                const double len = headR * (1.0 + 0.35 * std::sin(kPi * t));
                QTransform tr;
                tr.translate(base.x(), base.y());
                tr.rotate(-62 - 18 * t);
                fillShaded(p, tr.map(flamePath(QPointF(0, 0), headR * 0.55, len, 0.25)), m,
                           outlineOf(m), st.pen * 0.9);
            }
        }
    }

    QPainterPath torso = bodyBlob(QPointF(cx, cy), bodyW * 0.5, bodyH * 0.5, heavy ? 2.4 : 2.2,
                                  hump, heavy ? 0.25 : -0.2, 0.08);
    torso = maybeShaggy(st, torso, heavy ? 8 : 6);
    const QVector<QPointF> spine = {QPointF(cx - bodyW * 0.42, cy - bodyH * 0.3),
                                    QPointF(cx - bodyW * 0.15, cy - bodyH * (0.5 + hump * 0.5)),
                                    QPointF(cx + bodyW * 0.18, cy - bodyH * (0.5 + hump * 0.4)),
                                    QPointF(cx + bodyW * 0.4, cy - bodyH * 0.36)};
    {
        Style behind = st;
        for (const char *f : {"shell", "leaves", "flowers"})
            behind.features.removeAll(QLatin1String(f));
        drawBackFeatures(p, behind, fig, spine, QPointF(0, -1), bodyH * 0.42);
    }
    fillShaded(p, torso, st.main, st.outline, 0);
    drawMarkings(p, st, torso, st.marking == 3 ? 0 : st.marking);
    if (st.bellyPatch)
        drawBellyPatch(p, st, torso, QPointF(cx + bodyW * 0.05, cy + bodyH * 0.45), bodyW * 0.36,
                       bodyH * 0.3);
    drawCoat(p, st, torso);
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(st.outline, st.pen));
    p.drawPath(torso);
    fig.add(torso);
    fig.body = torso;
    fig.back = {spine[1], spine[2], spine[3]};
    {
        // Shells, leaves and flowers sit on the body, not behind it.
        Style top = st;
        top.features.removeAll(QStringLiteral("spikes"));
        top.features.removeAll(QStringLiteral("fins"));
        top.features.removeAll(QStringLiteral("plates"));
        drawBackFeatures(p, top, fig, spine, QPointF(0, -1), bodyH * 0.42);
    }

    for (int i = 0; i < pairs; ++i)
        legAt(i, false);
    if (st.has("bigclaw"))
        drawPincer(p, st, QPointF(frontX + 10, cy + bodyH * 0.3), 34, -15);
    if (st.has("breastplate")) {
        // A plate on the chest glowing red-hot: yellow at its heart, red at the rim.
        const QPointF pc(cx + bodyW * 0.4, cy + bodyH * 0.02);
        const double pr = bodyH * 0.42;
        const QPainterPath plate =
                smoothClosed({pc + QPointF(-pr * 0.7, -pr * 0.8),
                              pc + QPointF(pr * 0.75, -pr * 0.8), pc + QPointF(pr * 0.85, pr * 0.2),
                              pc + QPointF(0, pr * 1.05), pc + QPointF(-pr * 0.85, pr * 0.2)},
                             0.3);
        QRadialGradient heat(pc + QPointF(0, -pr * 0.1), pr * 1.1);
        heat.setColorAt(0, QColor(0xFFF4A0));
        heat.setColorAt(0.45, QColor(0xFFA030));
        heat.setColorAt(1, QColor(0xD82810));
        p.setPen(roundPen(QColor(0x6A1008), st.pen));
        p.setBrush(heat);
        p.drawPath(plate);
        p.setPen(roundPen(withAlpha(QColor(0xFFFBE0), 220), 1.6));
        for (int k = -1; k <= 1; ++k)
            p.drawLine(pc + QPointF(k * pr * 0.35, -pr * 0.5),
                       pc + QPointF(k * pr * 0.3, pr * 0.5));
        fig.add(plate);
    }
    if (neckMane) {
        Style maned = st;
        maned.features.removeAll(QStringLiteral("mane"));
        drawSideHead(p, maned, fig, hc, headR, r.below(4), snout);
    } else {
        drawSideHead(p, st, fig, hc, headR, r.below(4), snout);
    }
    drawWings(p, st, fig, QPointF(cx + bodyW * 0.02, cy - bodyH * 0.36), wingSpan * 1.03, false,
              true);
    return fig;
}

// ---------------------------------------------------------------------------------------------
// Worms, larvae, caterpillars: a chain of round segments with a face at the front.

namespace {

// A larva in a case it builds of grains: a tube of golden sand and bright crumbs (a garnet among
// them) lying on a sandy bed, the head and the three pairs of front legs out of its open end.
Figure drawCasedLarva(QPainter &p, Style &st)
{
    Figure fig;
    const double G = kGround;
    Rng r = st.shape.fork(0xCA5E);
    // The sandy bed it crawls on, with a few grains and pebbles.
    const QColor sand(0xEAD39A);
    QPainterPath bed;
    bed.moveTo(14, G + 4);
    bed.cubicTo(40, G - 12, 170, G - 14, 206, G + 4);
    bed.quadTo(110, G + 12, 14, G + 4);
    bed.closeSubpath();
    fillShaded(p, bed, sand, darken(sand, 0.35), st.pen * 0.8);
    fig.add(bed);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 22; ++i) {
        p.setBrush(mix(QColor(0xC89A52), QColor(0xF4E2AE), r.unit()));
        p.drawEllipse(QPointF(r.range(30, 190), G + r.range(-6, 4)), 1.7, 1.4);
    }
    // The case: from its closed back end to the open mouth, widening and lifting a little.
    const QPointF back(34, G - 22), mouth(150, G - 30);
    const double rBack = 13, rMouth = 22;
    const auto axis = [&](double t) {
        return back + (mouth - back) * t + QPointF(0, -6 * std::sin(kPi * t));
    };
    const auto radius = [&](double t) { return rBack + (rMouth - rBack) * std::pow(t, 0.8); };
    QVector<QPointF> upper, lower;
    for (int i = 0; i <= 12; ++i) {
        const double t = i / 12.0;
        upper.append(axis(t) + QPointF(0, -radius(t)));
        lower.append(axis(t) + QPointF(0, radius(t)));
    }
    QVector<QPointF> outline = upper;
    for (int i = lower.size() - 1; i >= 0; --i)
        outline.append(lower[i]);
    outline.prepend(back + QPointF(-rBack * 0.9, 0));
    const QPainterPath casing = smoothClosed(outline, 0.4);
    const QColor base(0xB8862E);
    fillShaded(p, casing, base, darken(base, 0.45), st.pen);
    fig.add(casing);
    fig.body = casing;
    // Grains packed over it, poking out a little at the edge; most gold and sand, a few garnet.
    const QColor grains[] = {QColor(0xF2C640), QColor(0xE6AE2C), QColor(0xF6D978),
                             QColor(0xD89C30), QColor(0xE9CF92), QColor(0xFFE27A)};
    const QColor garnet(0xB8323E);
    QVector<QPointF> glints;
    for (int row = 0; row < 15; ++row) {
        const double t = (row + 0.5) / 15.0;
        const double R = radius(t);
        const int across = 4 + int(R / 6);
        for (int k = 0; k < across; ++k) {
            const double v = -1.0 + 2.0 * (k + 0.5 + r.range(-0.25, 0.25)) / across;
            const QPointF c =
                    axis(t + r.range(-0.02, 0.02)) + QPointF(r.range(-2, 2), v * R * 0.86);
            const double g = r.range(3.6, 5.6) * (0.75 + 0.25 * R / rMouth);
            const QColor col = r.chance(0.07) ? garnet : grains[r.below(6)];
            QVector<QPointF> pts;
            for (int j = 0; j < 6; ++j)
                pts.append(polar(c, g * r.range(0.8, 1.1), j * 60.0 + r.range(-12, 12)));
            const QPainterPath grain = smoothClosed(pts, 0.45);
            fillShaded(p, grain, col, darken(col, 0.5), 1.1);
            fig.add(grain);
            if (r.chance(0.16))
                glints.append(c + QPointF(-g * 0.3, -g * 0.35));
        }
    }
    // The open mouth of the case, dark inside.
    const QPainterPath opening = ellipsePath(mouth + QPointF(2, 0), rMouth * 0.42, rMouth * 0.95);
    fillFlat(p, opening, QColor(0x5A3C1A), darken(base, 0.5), st.pen * 0.9);

    // The soft front of the larva out of the case: a neck segment, the legs, the head.
    const QColor skin = lighten(st.main, 0.3);
    const QPointF seg = mouth + QPointF(12, -2);
    const double segR = rMouth * 0.72;
    const QColor leg = darken(st.main, 0.35);
    const auto drawLeg = [&](const QPointF &root, double reach, bool farSide) {
        QPainterPath l;
        const QPointF knee = root + QPointF(reach * 0.45, -6);
        const QPointF foot(root.x() + reach, G - 5);
        l.moveTo(root);
        l.lineTo(knee);
        l.lineTo(foot);
        tube(p, l, farSide ? darken(leg, 0.2) : leg, outlineOf(leg), 3.2, 1.2);
        fig.add(ellipsePath(foot, 3, 3));
        fig.feet.append(foot);
    };
    for (int k = 0; k < 3; ++k)
        drawLeg(seg + QPointF(-9 + k * 13, segR * 0.5), 11 + k * 2, true);
    const QPainterPath neck = ellipsePath(seg, segR * 1.05, segR);
    fillShaded(p, neck, skin, outlineOf(skin), st.pen);
    p.save();
    p.setClipPath(neck);
    p.setPen(roundPen(withAlpha(outlineOf(skin), 150), 1.4));
    p.drawLine(seg + QPointF(0, -segR), seg + QPointF(-3, segR));
    p.restore();
    fig.add(neck);
    const QPointF hc = seg + QPointF(segR * 1.45, -segR * 0.45);
    drawFrontHead(p, st, fig, hc, rMouth * 0.8, 0);
    for (int k = 0; k < 3; ++k)
        drawLeg(seg + QPointF(-4 + k * 13, segR * 0.7), 13 + k * 3, false);
    // The case glints where gold sits in it, and bubbles rise from the water it lies in.
    for (const QPointF &g : glints) {
        QPainterPath s;
        const double a = 4.2;
        s.moveTo(g + QPointF(0, -a));
        s.quadTo(g, g + QPointF(a, 0));
        s.quadTo(g, g + QPointF(0, a));
        s.quadTo(g, g + QPointF(-a, 0));
        s.quadTo(g, g + QPointF(0, -a));
        fillFlat(p, s, QColor(255, 255, 235, 235), QColor(255, 255, 235, 235), 0);
    }
    for (int i = 0; i < 3; ++i) {
        const QPointF b = hc + QPointF(10 + i * 4, -rMouth - 14 - i * 16);
        p.setPen(roundPen(QColor(0x7AB6E0), 1.3));
        p.setBrush(QColor(235, 246, 255, 200));
        p.drawEllipse(b, 3.0 + i, 3.0 + i);
        fig.add(ellipsePath(b, 4 + i, 4 + i));
    }
    fig.tailTip = back;
    for (int i = 1; i <= 4; ++i)
        fig.back.append(axis(i / 5.0) + QPointF(0, -radius(i / 5.0)));
    return fig;
}

} // namespace

Figure drawWorm(QPainter &p, Style &st)
{
    if (st.has("case"))
        return drawCasedLarva(p, st);
    Rng &r = st.shape;
    Figure fig;
    const double G = kGround;
    const int segs = 6 + r.below(3);
    const double R0 = r.range(19, 24);
    QVector<QPointF> centres;
    QVector<double> radii;
    const bool curled = st.isPose("curled");
    const bool raised = st.isPose("standing") || st.isPose("sitting");
    const bool inching = st.isPose("walking");
    for (int i = 0; i < segs; ++i) {
        const double t = double(i) / (segs - 1); // 0 tail, 1 head
        const double rad = R0 * (0.6 + 0.4 * std::sin(kPi * std::min(1.0, t * 0.9 + 0.15)));
        QPointF c;
        if (curled) {
            const double a = (200 - 300 * t) * kPi / 180.0;
            c = QPointF(110 + 46 * std::cos(a), G - 58 - 40 * std::sin(a) * 0.9);
        } else {
            double x = 34 + t * 146, y = G - rad;
            if (inching)
                y -= 42 * std::pow(std::sin(kPi * std::clamp((t - 0.15) / 0.6, 0.0, 1.0)), 1.5);
            if (raised && t > 0.6)
                y -= 70 * std::pow((t - 0.6) / 0.4, 1.4), x -= 26 * (t - 0.6) / 0.4;
            c = QPointF(x, y);
        }
        centres.append(c);
        radii.append(rad);
    }
    const QColor band = st.markColour;
    fig.tailTip = centres.first();
    if (st.has("stinger"))
        drawStinger(p, st, centres.first() + QPointF(-radii.first() * 0.7, 0), 16, 180);
    const int legSegs = std::min(st.legs, 8);
    QPainterPath ring;
    for (int i = 0; i < segs - 1; ++i) {
        const QPointF c = centres[i];
        const double rad = radii[i];
        // Stubby legs under the front and back segments.
        const int fromHead = segs - 2 - i;
        if ((fromHead < legSegs / 2 + legSegs % 2 || i < legSegs / 2) && !curled) {
            const QPainterPath leg = ellipsePath(c + QPointF(2, rad * 0.85), rad * 0.22, rad * 0.3);
            fillShaded(p, leg, st.far, st.outline, st.pen * 0.8);
            fig.add(leg);
        }
        const QPainterPath seg = ellipsePath(c, rad * 1.08, rad);
        if (curled) {
            // A curled larva is one soft body: the segments are filled together below.
            fig.add(seg);
            if (i == segs / 2)
                fig.body = seg;
            continue;
        }
        fillShaded(p, seg, i % 2 && st.marking != 0 ? mix(st.main, band, 0.5) : st.main, st.outline,
                   st.pen);
        if (st.marking == 2)
            fillFlat(p, ellipsePath(c + QPointF(0, -rad * 0.45), rad * 0.22, rad * 0.2), band, band,
                     0);
        drawCoat(p, st, seg);
        if (st.has("spikes")) {
            QPainterPath spike =
                    polygonPath({c + QPointF(-rad * 0.25, -rad * 0.85), c + QPointF(0, -rad * 1.55),
                                 c + QPointF(rad * 0.25, -rad * 0.85)});
            fillShaded(p, spike, st.horn, darken(st.horn, 0.45), st.pen * 0.8);
            fig.add(spike);
        }
        if (st.has("glow") && i < 2) {
            QRadialGradient g(c, rad * 1.4);
            g.setColorAt(0, QColor(255, 250, 170, 200));
            g.setColorAt(1, QColor(255, 250, 170, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawEllipse(c, rad * 1.4, rad * 1.4);
        }
        fig.add(seg);
        if (i == segs / 2)
            fig.body = seg;
    }
    if (curled) {
        QPainterPathStroker stroker;
        stroker.setWidth(R0 * 1.9);
        stroker.setCapStyle(Qt::RoundCap);
        stroker.setJoinStyle(Qt::RoundJoin);
        ring = stroker.createStroke(smoothOpen(centres.mid(0, segs - 1))).simplified();
        fig.add(ring);
        fillShaded(p, ring, st.main, st.outline, st.pen);
        drawCoat(p, st, ring);
        // Shallow creases across the body where one segment meets the next.
        p.save();
        p.setClipPath(ring);
        p.setPen(roundPen(withAlpha(st.outline, 150), 1.6));
        for (int i = 1; i < segs - 1; ++i) {
            const QPointF mid = (centres[i - 1] + centres[i]) / 2;
            const QPointF d = centres[i] - centres[i - 1];
            const double len = std::hypot(d.x(), d.y());
            const QPointF n = len > 0 ? QPointF(-d.y(), d.x()) / len : QPointF(0, 1);
            const double half = (radii[i - 1] + radii[i]) * 0.5;
            p.drawLine(mid + n * half * 0.85, mid - n * half * 0.85);
        }
        p.restore();
    }
    const QPointF hc = centres.last() + QPointF(4, -2);
    const double R = radii.last() * 1.25;
    drawFrontHead(p, st, fig, hc, R, 0);
    for (int i = 1; i < segs - 1; i += 2)
        fig.back.append(centres[i] + QPointF(0, -radii[i]));
    drawWings(p, st, fig, centres[segs / 2] + QPointF(0, -radii[segs / 2]), 60, false, true);
    return fig;
}

// ---------------------------------------------------------------------------------------------
// Whales and seals: a great smooth body with flukes or flippers.

Figure drawWhale(QPainter &p, Style &st)
{
    Rng &r = st.shape;
    Figure fig;
    const double G = kGround;
    const bool inWater = st.isPose("swimming") || st.isPose("floating") || st.isPose("flying");
    const bool seal = !inWater && st.legs == 0 ? st.has("whiskers") || r.chance(0.5) : st.legs > 0;
    const double L = r.range(170, 190), H = r.range(70, 84);
    const double cy = inWater ? 122 : G - H * 0.5;
    const double cx = 112;
    // Body: a round front tapering to the tail, which lifts.
    QVector<QPointF> top, bottom;
    for (int i = 0; i <= 20; ++i) {
        const double t = i / 20.0; // 0 tail, 1 nose
        const double x = cx - L * 0.5 + L * t;
        const double h =
                H * 0.5 * std::pow(std::sin(kPi * (0.08 + 0.86 * t)), 0.7) * (0.3 + 0.7 * t) + 4;
        const double lift = (seal ? 14 : 26) * std::pow(1.0 - t, 2.0);
        top.append(QPointF(x, cy - h * 1.05 - lift));
        bottom.append(QPointF(x, cy + h * 0.85 - lift * 0.7));
    }
    QVector<QPointF> outline = top;
    for (int i = bottom.size() - 1; i >= 0; --i)
        outline.append(bottom[i]);
    const QPainterPath body = smoothClosed(outline, 0.45);
    const QPointF tail = (top.first() + bottom.first()) * 0.5;
    // Flukes or hind flippers.
    const QColor finColour = darken(st.main, 0.12);
    QPainterPath fluke;
    if (seal) {
        fluke = ellipsePath(tail + QPointF(-12, -4), 20, 8, -30)
                        .united(ellipsePath(tail + QPointF(-12, 6), 20, 8, 20));
    } else {
        fluke.moveTo(tail + QPointF(6, 0));
        fluke.cubicTo(tail + QPointF(-10, -10), tail + QPointF(-22, -34), tail + QPointF(-34, -30));
        fluke.quadTo(tail + QPointF(-20, -14), tail + QPointF(-14, 0));
        fluke.quadTo(tail + QPointF(-26, 12), tail + QPointF(-40, 12));
        fluke.cubicTo(tail + QPointF(-20, 18), tail + QPointF(-6, 10), tail + QPointF(6, 0));
        fluke.closeSubpath();
    }
    fillShaded(p, fluke, finColour, st.outline, st.pen);
    fig.add(fluke);
    fig.tailTip = tail + QPointF(-30, -20);
    if (st.has("fins")) {
        const QPointF d = top[9];
        QPainterPath fin =
                polygonPath({d + QPointF(-14, 6), d + QPointF(-4, -24), d + QPointF(14, 6)});
        fillShaded(p, fin, finColour, st.outline, st.pen);
        fig.add(fin);
    }
    drawBackFeatures(p, st, fig, {top[5], top[9], top[14]}, QPointF(0, -1), H * 0.3);
    fillShaded(p, body, st.main, st.outline, 0);
    // A pale belly with grooves.
    p.save();
    p.setClipPath(body);
    QPainterPath belly;
    belly.moveTo(bottom[3]);
    for (int i = 4; i <= 20; ++i)
        belly.lineTo(bottom[i] + QPointF(0, -H * 0.3 * std::sin(kPi * i / 24.0)));
    belly.lineTo(QPointF(cx + L * 0.6, cy + H));
    belly.lineTo(QPointF(cx - L * 0.5, cy + H));
    belly.closeSubpath();
    fillFlat(p, belly, st.belly, st.belly, 0);
    if (!seal) {
        p.setPen(roundPen(withAlpha(darken(st.belly, 0.25), 160), 1.3));
        for (int k = 0; k < 3; ++k)
            p.drawLine(bottom[12] + QPointF(0, -6 - k * 6), bottom[19] + QPointF(0, -6 - k * 6));
    }
    p.restore();
    drawMarkings(p, st, body, st.marking == 3 ? 2 : st.marking);
    drawCoat(p, st, body);
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(st.outline, st.pen));
    p.drawPath(body);
    fig.add(body);
    fig.body = body;
    // Side flipper.
    const QPointF fl = bottom[13] + QPointF(0, -H * 0.22);
    const QPainterPath flipper = ellipsePath(fl + QPointF(-6, 14), 24, 10, seal ? 60 : 30);
    fillShaded(p, flipper, finColour, st.outline, st.pen);
    fig.add(flipper);
    // Face.
    const QPointF eye = top[17] + QPointF(0, H * 0.32);
    const double er = 6.5;
    drawEyes(p, st, eye, eye + QPointF(-16, -2), er);
    st.mouth = 0;
    drawMouth(p, st, bottom[18] + QPointF(6, -H * 0.22), 22);
    drawCheeks(p, st, eye + QPointF(10, 14), eye + QPointF(-18, 14), 6);
    if (st.has("whiskers")) {
        p.setPen(roundPen(lineOf(st), 1.2));
        const QPointF m = bottom[20] + QPointF(-4, -H * 0.3);
        for (int k = -1; k <= 1; ++k)
            p.drawLine(m, m + QPointF(20, k * 7));
    }
    if (st.has("tusks")) {
        const QPointF m = bottom[19] + QPointF(0, -H * 0.12);
        QPainterPath t = polygonPath({m + QPointF(-3, 0), m + QPointF(3, 0), m + QPointF(2, 34)});
        fillShaded(p, t, QColor(0xFFF8E6), QColor(0x8A7A5A), 1.4);
        fig.add(t);
    }
    if (st.has("horns") || st.has("spikes")) {
        const QPointF n = top[20] + QPointF(-6, 4);
        QPainterPath h = polygonPath({n + QPointF(-4, 0), n + QPointF(40, -26), n + QPointF(4, 6)});
        fillShaded(p, h, st.horn, darken(st.horn, 0.45), 1.6);
        fig.add(h);
    }
    fig.top = top[16];
    fig.mouth = bottom[18];
    fig.head = eye;
    fig.headR = H * 0.4;
    fig.back = {top[6], top[10], top[14]};
    if (inWater) {
        fig.floating = true;
        // Water round the belly.
        p.setPen(roundPen(QColor(0x5AA8E0), 2.2));
        p.setBrush(Qt::NoBrush);
        for (int k = 0; k < 3; ++k) {
            QPainterPath wave;
            const double y = cy + H * 0.6 + k * 10;
            wave.moveTo(40 + k * 10, y);
            for (int i = 0; i < 5; ++i)
                wave.quadTo(52 + k * 10 + i * 28, y - 6, 66 + k * 10 + i * 28, y);
            p.drawPath(wave);
        }
    }
    return fig;
}

// ---------------------------------------------------------------------------------------------
// Jellies: a soft bell with a frilled rim and trailing tentacles.

Figure drawJelly(QPainter &p, Style &st)
{
    Rng &r = st.shape;
    Figure fig;
    fig.floating = true;
    const QPointF c(110, 92);
    const double R = r.range(48, 58);
    const int n = 5 + r.below(3);
    const QColor tent = lighten(st.main, 0.2);
    for (int i = 0; i < n; ++i) {
        const double x = c.x() - R * 0.75 + 1.5 * R * i / (n - 1);
        const double len = r.range(60, 90);
        const double ph = r.range(0, 6.28);
        QVector<QPointF> pts;
        for (int k = 0; k <= 5; ++k)
            pts.append(QPointF(x + 8 * std::sin(ph + k * 1.1), c.y() + R * 0.3 + len * k / 5.0));
        const Ribbon rb = makeRibbon(pts, 30, [](double t) { return 7.0 * (1.0 - t) + 2.0; });
        const QPainterPath t = rb.chunk(0, rb.centre.size() - 1);
        p.setPen(roundPen(withAlpha(st.outline, 200), st.pen * 0.7));
        p.setBrush(withAlpha(tent, 200));
        p.drawPath(t);
        fig.add(t);
    }
    QPainterPath bell;
    bell.moveTo(c + QPointF(-R, R * 0.3));
    bell.cubicTo(c + QPointF(-R * 1.05, -R * 0.9), c + QPointF(R * 1.05, -R * 0.9),
                 c + QPointF(R, R * 0.3));
    for (int i = 0; i < 7; ++i) {
        const double x0 = c.x() + R - 2 * R * i / 7.0, x1 = c.x() + R - 2 * R * (i + 1) / 7.0;
        bell.quadTo(QPointF((x0 + x1) * 0.5, c.y() + R * 0.55), QPointF(x1, c.y() + R * 0.3));
    }
    bell.closeSubpath();
    QRadialGradient g(c + QPointF(-R * 0.3, -R * 0.4), R * 1.5);
    g.setColorAt(0, withAlpha(lighten(st.main, 0.6), 235));
    g.setColorAt(0.6, withAlpha(st.main, 215));
    g.setColorAt(1, withAlpha(darken(st.main, 0.2), 215));
    p.setPen(roundPen(st.outline, st.pen));
    p.setBrush(g);
    p.drawPath(bell);
    p.save();
    p.setClipPath(bell);
    p.setPen(roundPen(withAlpha(st.accent == st.main ? lighten(st.main, 0.5) : st.accent, 160),
                      2.0));
    for (int i = -2; i <= 2; ++i)
        p.drawLine(c + QPointF(i * R * 0.2, -R * 0.7), c + QPointF(i * R * 0.32, R * 0.35));
    p.restore();
    highlight(p, c + QPointF(-R * 0.4, -R * 0.4), R * 0.22, R * 0.14, 170);
    fig.add(bell);
    fig.body = bell;
    drawFace(p, st, fig, c + QPointF(0, -R * 0.02), R * 0.55);
    fig.top = c + QPointF(0, -R * 0.7);
    fig.tailTip = c + QPointF(0, R * 1.5);
    fig.back = {c + QPointF(-R * 0.5, -R * 0.55), c + QPointF(0, -R * 0.7),
                c + QPointF(R * 0.5, -R * 0.55)};
    return fig;
}

// ---------------------------------------------------------------------------------------------
// Bugs: winged insects, ants and beetles, in profile; a moth or butterfly in flight from the
// front with its wings spread.

Figure drawBug(QPainter &p, Style &st)
{
    Rng &r = st.shape;
    Figure fig;
    const double G = kGround;
    const bool beetle = st.plan == QLatin1String("beetle");
    const bool flying = st.isPose("flying") || st.isPose("floating");
    const QColor legColour = legColourOf(st);
    const QColor legLine = outlineOf(legColour);
    st.eyeStyle = st.eyeStyle == 3 ? 1 : st.eyeStyle;

    auto antennae = [&](const QPointF &hc, double R, double facing) {
        if (!st.has("antennae"))
            return;
        for (int i = 0; i < 2; ++i) {
            const double a = facing > 0 ? -70 - i * 30 : -120 + i * 60;
            const QPointF root = polar(hc, R * 0.8, a);
            const QPointF tip = polar(root, R * 1.5, a + (facing > 0 ? 10 : (i ? 15 : -15)));
            QPainterPath ant;
            ant.moveTo(root);
            ant.quadTo(polar(root, R * 0.9, a - 15), tip);
            tube(p, ant, legColour, legLine, 2.6, 1.1);
            if (st.plan == QLatin1String("insect") && st.wings >= 4)
                fillShaded(p, ellipsePath(tip, 4.5, 4.5), legColour, legLine, 1.2);
            else
                fillShaded(p, ellipsePath(tip, 3.5, 3.5), st.accent, outlineOf(st.accent), 1.2);
            fig.add(ellipsePath(tip, 5, 5));
        }
    };

    if (flying && st.wings >= 4 && !beetle) {
        // Seen from above or the front: two pairs of wings either side of the body. A long tail
        // makes it a darter with narrow clear wings; otherwise broad wings whose cut varies.
        const bool darter = st.has("longtail");
        const QPointF c(110, darter ? 96 : 108);
        const QColor wing = st.accent == st.main ? lighten(st.main, 0.3) : st.accent;
        const int cut = st.detail.fork(43).below(3); // 0 round, 1 pointed, 2 tailed
        for (int side = -1; side <= 1; side += 2) {
            if (darter) {
                for (int k = 0; k < 2; ++k) {
                    const QPointF root = c + QPointF(side * 6, -6 + k * 14);
                    const QPainterPath w = ellipsePath(root + QPointF(side * 46, k * 6 - 4), 46, 11,
                                                       side * (k ? 8 : -8));
                    const QColor wc = lighten(wing, 0.5);
                    p.setPen(roundPen(withAlpha(darken(st.main, 0.3), 220), st.pen * 0.8));
                    p.setBrush(withAlpha(wc, 150));
                    p.drawPath(w);
                    p.save();
                    p.setClipPath(w);
                    p.setPen(roundPen(withAlpha(darken(st.main, 0.3), 110), 1.0));
                    for (int v = 1; v < 6; ++v)
                        p.drawLine(root + QPointF(side * v * 15, -14),
                                   root + QPointF(side * v * 15, 14));
                    p.restore();
                    fig.add(w);
                }
                continue;
            }
            const QPointF tip = cut == 1 ? QPointF(side * 98, -70) : QPointF(side * 92, -56);
            const QPainterPath upper = smoothClosed(
                    {c + QPointF(side * 4, -10), c + QPointF(side * 50, -70), c + tip,
                     c + QPointF(side * (cut == 1 ? 70 : 80), -6), c + QPointF(side * 10, 4)},
                    cut == 1 ? 0.3 : 0.5);
            QVector<QPointF> lowPts = {c + QPointF(side * 6, 6), c + QPointF(side * 66, 10),
                                       c + QPointF(side * 62, 58), c + QPointF(side * 24, 64),
                                       c + QPointF(side * 4, 24)};
            if (cut == 2)
                lowPts.insert(3, c + QPointF(side * 40, 96));
            const QPainterPath lower = smoothClosed(lowPts);
            fillShaded(p, lower, mix(st.main, wing, 0.35), st.outline, st.pen);
            fillShaded(p, upper, st.main, st.outline, 0);
            p.save();
            p.setClipPath(upper);
            const int pattern = st.mark.fork(44).below(3);
            if (pattern == 0) { // an eye spot
                fillFlat(p, ellipsePath(c + QPointF(side * 60, -40), 18, 14), wing, wing, 0);
                fillFlat(p, ellipsePath(c + QPointF(side * 60, -40), 8, 6), st.belly, st.belly, 0);
            } else if (pattern == 1) { // a band across
                p.setPen(roundPen(wing, 12));
                p.drawLine(c + QPointF(side * 30, -60), c + QPointF(side * 86, -20));
            } else { // a scatter of dots, like stars
                for (int k = 0; k < 5; ++k)
                    fillFlat(p,
                             ellipsePath(c + QPointF(side * (34 + k * 11), -50 + (k % 2) * 18), 4.5,
                                         4.5),
                             wing, wing, 0);
            }
            drawCoat(p, st, upper);
            p.restore();
            p.setBrush(Qt::NoBrush);
            p.setPen(roundPen(st.outline, st.pen));
            p.drawPath(upper);
            fig.add(upper);
            fig.add(lower);
        }
        if (darter) {
            const QPainterPath tail =
                    limb({c + QPointF(0, 4), c + QPointF(0, 60), c + QPointF(0, 96)}, 12, 6);
            fillShaded(p, tail, st.main, st.outline, st.pen);
            p.save();
            p.setClipPath(tail);
            p.setPen(roundPen(darken(st.main, 0.35), 1.6));
            for (int k = 1; k < 8; ++k)
                p.drawLine(c + QPointF(-8, 4 + k * 12), c + QPointF(8, 4 + k * 12));
            p.restore();
            fig.add(tail);
            const QPainterPath thoraxTop = ellipsePath(c + QPointF(0, 0), 11, 16);
            fillShaded(p, thoraxTop, st.far, st.outline, st.pen);
            fig.add(thoraxTop);
            const QPointF hc = c + QPointF(0, -22);
            st.ears = 0;
            st.eyeStyle = 1;
            drawFrontHead(p, st, fig, hc, 17, 0);
            fig.body = tail;
            fig.tailTip = c + QPointF(0, 96);
            fig.floating = true;
            fig.back = {c + QPointF(-50, -8), c + QPointF(50, -8)};
            return fig;
        }
        const QPainterPath body = ellipsePath(c + QPointF(0, 24), 11, 40);
        fillShaded(p, body, st.far, st.outline, st.pen);
        if (st.has("stinger"))
            drawStinger(p, st, c + QPointF(0, 62), 14, 90);
        fig.body = body;
        fig.add(body);
        const QPointF hc = c + QPointF(0, -22);
        const double R = 19;
        antennae(hc, R, 0);
        st.ears = 0;
        drawFrontHead(p, st, fig, hc, R, 0);
        fig.tailTip = c + QPointF(0, 64);
        fig.floating = true;
        fig.back = {c + QPointF(-60, -50), c + QPointF(60, -50)};
        return fig;
    }

    // Profile: abdomen at the back, thorax, head at the front.
    const double up = flying ? 40 : 0;
    const double legLen = beetle ? 24 : 30;
    const double ty = G - up - legLen - 14;
    const QPointF thorax(118, ty);
    const double abW = beetle ? r.range(60, 68) : r.range(44, 54);
    const double abH = beetle ? r.range(44, 50) : r.range(28, 34);
    const QPointF abdomen = beetle ? QPointF(92, ty - 8) : QPointF(80, ty - 4);
    const QPointF hc = beetle ? QPointF(150, ty - 2) : QPointF(148, ty - 16);
    const double R = beetle ? 20 : 21;
    const int legs = st.legs;
    const int pairs = (legs + 1) / 2;
    auto leg = [&](int i, bool farLeg) {
        const double t = pairs <= 1 ? 0.5 : double(i) / (pairs - 1);
        const QPointF root =
                (beetle ? QPointF(86 + 44 * t, ty + 10) : QPointF(104 + 26 * t, ty + 6))
                + QPointF(farLeg ? 6 : 0, farLeg ? -3 : 0);
        const double dir = t < 0.5 ? -1 : t > 0.5 ? 1 : 0.3;
        const QPointF knee = root + QPointF(dir * 16, flying ? 4 : -12);
        const QPointF foot = flying ? root + QPointF(dir * 12 - 4, 30)
                                    : QPointF(root.x() + dir * 24, G - (farLeg ? 3 : 0));
        QPainterPath l;
        l.moveTo(root);
        l.lineTo(knee);
        l.lineTo(foot);
        tube(p, l, farLeg ? darken(legColour, 0.15) : legColour, legLine, 4.2, 1.2);
        fig.add(QPainterPath(l).united(ellipsePath(foot, 3, 3)));
        if (i == pairs - 1 && !flying && st.has("shovels"))
            drawShovelPaw(p, st, fig, foot + QPointF(-6, 0), 17,
                          farLeg ? darken(legColour, 0.15) : legColour);
        if (!farLeg)
            fig.feet.append(foot);
    };
    for (int i = 0; i < pairs; ++i)
        leg(i, true);
    // Scaled wings are a moth's broad sails, much wider than a fly's.
    const double mothSpan = flying && st.has("scales") ? 1.5 : 1.0;
    const QPointF wingRoot = beetle ? abdomen + QPointF(10, -abH * 0.6) : thorax + QPointF(-6, -12);
    // Wing cases thrown up from their hinge at the thorax, the thin wings unfolding beneath.
    const bool raisedCases = beetle && !flying && st.has("raised");
    const QPointF hinge = abdomen + QPointF(abW * 0.45, -abH * 0.35);
    if (!beetle || flying) {
        Style wingStyle = st;
        wingStyle.wings = st.wings;
        drawWings(p, wingStyle, fig, wingRoot, beetle ? 70 : 78 * mothSpan, true,
                  flying || !beetle);
    } else if (raisedCases) {
        drawWings(p, st, fig, hinge + QPointF(-8, -6), 84, true, true);
    }
    fig.tailTip = abdomen + QPointF(-abW * 0.5, 0);
    if (st.has("stinger"))
        drawStinger(p, st, abdomen + QPointF(-abW * 0.5 + 2, abH * 0.1), 16, 170);

    // Abdomen.
    QPainterPath ab;
    if (beetle) {
        ab.moveTo(abdomen + QPointF(-abW * 0.5, abH * 0.25));
        ab.cubicTo(abdomen + QPointF(-abW * 0.55, -abH * 0.9),
                   abdomen + QPointF(abW * 0.5, -abH * 0.95),
                   abdomen + QPointF(abW * 0.62, abH * 0.2));
        ab.quadTo(abdomen + QPointF(0, abH * 0.55), abdomen + QPointF(-abW * 0.5, abH * 0.25));
        ab.closeSubpath();
    } else {
        ab = ellipsePath(abdomen, abW * 0.5, abH * 0.5, -10);
    }
    QTransform lift;
    if (raisedCases) {
        // The soft ringed body left bare under the lifted cases.
        const QPainterPath soft =
                ellipsePath(abdomen + QPointF(0, abH * 0.05), abW * 0.5, abH * 0.36, -4);
        const QColor under = mix(st.main, st.belly, 0.45);
        fillShaded(p, soft, under, st.outline, st.pen);
        p.save();
        p.setClipPath(soft);
        p.setPen(roundPen(withAlpha(st.outline, 170), 1.5));
        for (int k = -2; k <= 2; ++k)
            p.drawLine(abdomen + QPointF(k * abW * 0.15, -abH * 0.4),
                       abdomen + QPointF(k * abW * 0.15 - 3, abH * 0.45));
        p.restore();
        fig.add(soft);
        lift.translate(hinge.x(), hinge.y());
        lift.rotate(42);
        lift.translate(-hinge.x(), -hinge.y());
    }
    p.save();
    p.setTransform(lift, true);
    fillShaded(p, ab, st.main, st.outline, 0);
    p.save();
    p.setClipPath(ab);
    if (beetle) {
        p.setPen(roundPen(st.outline, st.pen * 0.9));
        p.drawLine(abdomen + QPointF(abW * 0.05, -abH * 0.75),
                   abdomen + QPointF(abW * 0.2, abH * 0.4));
        if (st.marking == 2 || st.marking == 4)
            for (int k = 0; k < 4; ++k)
                fillFlat(p,
                         ellipsePath(abdomen
                                             + QPointF(-abW * 0.3 + k * abW * 0.2,
                                                       -abH * (0.3 + 0.1 * (k % 2))),
                                     5, 5),
                         st.markColour, st.markColour, 0);
        highlight(p, abdomen + QPointF(-abW * 0.05, -abH * 0.55), abW * 0.18, abH * 0.08, 190);
    } else {
        p.setPen(roundPen(st.markColour == st.main ? darken(st.main, 0.3) : st.markColour, 5));
        for (int k = 0; k < 3; ++k) {
            const double x = abdomen.x() - abW * 0.3 + k * abW * 0.2;
            p.drawLine(QPointF(x, abdomen.y() - abH), QPointF(x - 4, abdomen.y() + abH));
        }
    }
    drawCoat(p, st, ab);
    p.restore();
    if (st.has("glow")) {
        QRadialGradient g(abdomen + QPointF(-abW * 0.2, 0), abW * 0.5);
        g.setColorAt(0, QColor(255, 252, 170, 230));
        g.setColorAt(1, QColor(255, 236, 120, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(ab);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(st.outline, st.pen));
    p.drawPath(ab);
    p.restore();
    ab = lift.map(ab);
    fig.add(ab);
    fig.body = ab;
    // Thorax.
    const QPainterPath th = ellipsePath(thorax, beetle ? 18 : 15, beetle ? 15 : 13);
    fillShaded(p, th, st.far, st.outline, st.pen);
    fig.add(th);
    for (int i = 0; i < pairs; ++i)
        leg(i, false);
    if (!beetle && !flying && st.wings > 0) {
        Style wingStyle = st;
        drawWings(p, wingStyle, fig, wingRoot, 66, false, false);
    } else if (!beetle && flying) {
        drawWings(p, st, fig, wingRoot + QPointF(4, 0), 72 * mothSpan, false, true);
    }
    antennae(hc, R, 1);
    st.ears = 0;
    drawSideHead(p, st, fig, hc, R, 0, 0);
    if (beetle && st.has("horns")) {
        QPainterPath h;
        h.moveTo(hc + QPointF(R * 0.5, -R * 0.6));
        h.quadTo(hc + QPointF(R * 1.4, -R * 1.0), hc + QPointF(R * 1.3, -R * 2.0));
        h.quadTo(hc + QPointF(R * 1.0, -R * 1.0), hc + QPointF(R * 0.2, -R * 0.85));
        h.closeSubpath();
        fillShaded(p, h, st.far, st.outline, st.pen);
        fig.add(h);
    }
    if (st.has("bigclaw") || st.has("claws"))
        drawPincer(p, st, hc + QPointF(R * 0.5, R * 0.7), st.has("bigclaw") ? 30 : 18, 10);
    fig.floating = flying;
    fig.back = {abdomen + QPointF(-abW * 0.2, -abH * 0.5), abdomen + QPointF(abW * 0.2, -abH * 0.5),
                thorax + QPointF(0, -12)};
    return fig;
}

// ---------------------------------------------------------------------------------------------
// Spiders: seen from the front, eight bent legs round a two-part body; hanging on a thread when
// floating.

Figure drawSpider(QPainter &p, Style &st)
{
    Rng &r = st.shape;
    Figure fig;
    const double G = kGround;
    const bool hanging = st.isPose("floating") || st.isPose("flying");
    const QPointF c(110, hanging ? 118 : st.isPose("curled") ? G - 30 : G - 52);
    const double abR = r.range(40, 48) * (st.isPose("curled") ? 0.85 : 1.0);
    if (st.isPose("curled"))
        st.eyeStyle = 3;
    const QPointF ab = c + QPointF(0, -abR * 0.55);
    const QColor legColour = isVeryDark(st.main) ? lighten(st.main, 0.08) : darken(st.main, 0.2);
    const QColor legLine = outlineOf(legColour);
    if (hanging) {
        p.setPen(roundPen(QColor(0x9A9AA8), 1.3));
        p.drawLine(QPointF(ab.x(), 4), ab + QPointF(0, -abR));
    }
    const int legs = std::max(2, st.legs);
    const int perSide = legs / 2;
    const bool curled = st.isPose("curled");
    for (int side = -1; side <= 1; side += 2) {
        for (int i = 0; i < perSide && curled; ++i) {
            // Legs folded in over the body, knees up.
            const double t = perSide <= 1 ? 0.5 : double(i) / (perSide - 1);
            const QPointF root = c + QPointF(side * 16, -4 + t * 10);
            const QPointF knee = root + QPointF(side * (26 + 6 * std::sin(kPi * t)), -30 + t * 30);
            const QPointF foot = knee + QPointF(-side * (14 + 4 * t), 14 + t * 6);
            QPainterPath l;
            l.moveTo(root);
            l.lineTo(knee);
            l.lineTo(foot);
            tube(p, l, i % 2 ? darken(legColour, 0.1) : legColour, legLine, 5.5, 1.3);
            fig.add(QPainterPath(l).united(ellipsePath(knee, 4, 4)));
        }
        for (int i = 0; i < perSide && !curled; ++i) {
            const double t = perSide <= 1 ? 0.5 : double(i) / (perSide - 1);
            const QPointF root = c + QPointF(side * 18, -10 + t * 16);
            const QPointF knee = root + QPointF(side * (34 + 10 * std::sin(kPi * t)), -36 + t * 22);
            const QPointF foot = hanging
                    ? knee + QPointF(side * 18, 30 + t * 12)
                    : QPointF(root.x() + side * (50 + 18 * std::sin(kPi * t) - 12 * t), G - 2);
            QPainterPath l;
            l.moveTo(root);
            l.lineTo(knee);
            l.lineTo(foot);
            tube(p, l, i % 2 ? darken(legColour, 0.1) : legColour, legLine, 5.5, 1.3);
            fig.add(QPainterPath(l)
                            .united(ellipsePath(knee, 4, 4))
                            .united(ellipsePath(foot, 3, 3)));
            fig.feet.append(foot);
        }
    }
    const QPainterPath abdomen = ellipsePath(ab, abR, abR * 0.82);
    fillShaded(p, abdomen, st.main, st.outline, 0);
    p.save();
    p.setClipPath(abdomen);
    if (st.marking != 0 || st.has("mask")) {
        const QColor m = st.markColour;
        fillFlat(p, starPath(ab + QPointF(0, -abR * 0.25), abR * 0.35, abR * 0.16, 4), m, m, 0);
    }
    drawCoat(p, st, abdomen);
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(st.outline, st.pen));
    p.drawPath(abdomen);
    fig.add(abdomen);
    fig.body = abdomen;
    drawBackFeatures(p, st, fig,
                     {ab + QPointF(-abR * 0.8, -abR * 0.4), ab + QPointF(0, -abR * 0.85),
                      ab + QPointF(abR * 0.8, -abR * 0.4)},
                     QPointF(0, -1), abR * 0.4);
    const QPointF hc = c + QPointF(0, 8);
    const double R = abR * 0.62;
    const QPainterPath head = ellipsePath(hc, R, R * 0.88);
    fillShaded(p, head, st.far, st.outline, st.pen);
    fig.add(head);
    // Two big eyes and a row of small ones above them.
    if (st.eyeCount != 1)
        for (int k = -1; k <= 1; k += 2)
            fillFlat(p, ellipsePath(hc + QPointF(k * R * 0.5, -R * 0.62), R * 0.12, R * 0.12),
                     QColor(0x1C1620), QColor(0x1C1620), 0);
    drawFace(p, st, fig, hc + QPointF(0, -R * 0.1), R * 0.9);
    // Fangs.
    for (int k = -1; k <= 1; k += 2) {
        const QPointF f = hc + QPointF(k * R * 0.22, R * 0.8);
        fillShaded(p, polygonPath({f + QPointF(-4, -4), f + QPointF(4, -4), f + QPointF(0, 8)}),
                   QColor(0xF4ECE0), QColor(0x6A5A48), 1.1);
    }
    fig.head = hc;
    fig.headR = R;
    fig.top = ab + QPointF(0, -abR * 0.82);
    fig.tailTip = ab + QPointF(-abR, 0);
    fig.floating = hanging;
    fig.back = {ab + QPointF(-abR * 0.5, -abR * 0.7), ab + QPointF(abR * 0.5, -abR * 0.7)};
    return fig;
}

// ---------------------------------------------------------------------------------------------
// Crabs and armoured crawlers: a wide shell on bent legs with a pair of pincers (one oversized
// when asked); rolled up into a banded ball when curled; a long plated crawler in profile when
// it has plates and no claws.

Figure drawCrab(QPainter &p, Style &st)
{
    Rng &r = st.shape;
    Figure fig;
    const double G = kGround;
    const QColor legColour = darken(st.main, 0.15);
    const QColor legLine = outlineOf(legColour);
    if (st.isPose("curled")) {
        const double R = r.range(58, 66);
        const QPointF c(110, G - R);
        const QPainterPath ball = ellipsePath(c, R, R * 0.98);
        fillShaded(p, ball, st.main, st.outline, 0);
        p.save();
        p.setClipPath(ball);
        for (int k = -3; k <= 3; ++k) {
            const double x = c.x() + k * R * 0.3;
            QPainterPath band;
            band.moveTo(x, c.y() - R * 1.1);
            band.quadTo(x + k * R * 0.12 + R * 0.08, c.y(), x, c.y() + R * 1.1);
            p.setPen(roundPen(darken(st.main, 0.45), 2.6));
            p.setBrush(Qt::NoBrush);
            p.drawPath(band);
            p.setPen(roundPen(withAlpha(lighten(st.main, 0.45), 150), 2.0));
            p.drawLine(QPointF(x + 6, c.y() - R * 0.75), QPointF(x + 8, c.y() - R * 0.4));
        }
        drawMarkings(p, st, ball, st.marking == 3 ? 0 : st.marking == 1 ? 0 : st.marking);
        p.restore();
        p.setBrush(Qt::NoBrush);
        p.setPen(roundPen(st.outline, st.pen));
        p.drawPath(ball);
        fig.add(ball);
        fig.body = ball;
        // The face peeking out between the rolled plates, with short antennae.
        const QPointF hc = c + QPointF(R * 0.42, R * 0.38);
        const double hr = R * 0.36;
        const QPainterPath face = ellipsePath(hc, hr * 1.1, hr * 0.85);
        fillShaded(p, face, st.belly, st.outline, st.pen);
        if (st.has("antennae"))
            for (int k = 0; k < 2; ++k) {
                QPainterPath a;
                a.moveTo(hc + QPointF(hr * (0.2 + k * 0.5), -hr * 0.6));
                a.quadTo(hc + QPointF(hr * (0.8 + k * 0.6), -hr * 1.4),
                         hc + QPointF(hr * (1.6 + k * 0.4), -hr * 1.2));
                tube(p, a, legColour, legLine, 2.6, 1.0);
            }
        drawFace(p, st, fig, hc, hr * 0.85);
        for (int k = 0; k < std::min(4, st.legs / 2); ++k) {
            const QPainterPath f = ellipsePath(QPointF(c.x() + R * (0.05 + 0.17 * k), G - 3), 5, 4);
            fillShaded(p, f, legColour, legLine, 1.2);
        }
        fig.top = c + QPointF(0, -R);
        fig.tailTip = c + QPointF(-R, 0);
        fig.back = {c + QPointF(-R * 0.5, -R * 0.85), c + QPointF(0, -R),
                    c + QPointF(R * 0.5, -R * 0.85)};
        return fig;
    }
    if (st.has("plates") && !st.has("claws") && !st.has("bigclaw")) {
        // A long plated crawler: overlapping bands over many little legs.
        const int bands = 7;
        const double L = 150, H = 52;
        const QPointF c(108, G - 16 - H * 0.45);
        QPainterPath shell;
        shell.moveTo(c + QPointF(-L * 0.5, H * 0.45));
        shell.cubicTo(c + QPointF(-L * 0.55, -H * 0.9), c + QPointF(L * 0.45, -H * 0.95),
                      c + QPointF(L * 0.5, H * 0.45));
        shell.closeSubpath();
        for (int i = 0; i < std::max(st.legs, 2); ++i) {
            const double x = c.x() - L * 0.4 + L * 0.8 * i / std::max(1, st.legs - 1);
            QPainterPath l;
            l.moveTo(x, c.y() + H * 0.3);
            l.lineTo(x + 6, G - 1);
            tube(p, l, legColour, legLine, 4, 1.1);
            fig.feet.append(QPointF(x + 6, G));
        }
        fillShaded(p, shell, st.main, st.outline, 0);
        p.save();
        p.setClipPath(shell);
        for (int i = 1; i < bands; ++i) {
            const double x = c.x() - L * 0.5 + L * i / bands;
            QPainterPath seam;
            seam.moveTo(x - 6, c.y() - H);
            seam.quadTo(x + 6, c.y(), x - 2, c.y() + H);
            p.setPen(roundPen(darken(st.main, 0.45), 2.4));
            p.setBrush(Qt::NoBrush);
            p.drawPath(seam);
        }
        p.restore();
        p.setBrush(Qt::NoBrush);
        p.setPen(roundPen(st.outline, st.pen));
        p.drawPath(shell);
        fig.add(shell);
        fig.body = shell;
        const QPointF hc = c + QPointF(L * 0.5, H * 0.2);
        drawSideHead(p, st, fig, hc, 22, 0, 0);
        if (st.has("antennae"))
            for (int k = 0; k < 2; ++k) {
                QPainterPath a;
                a.moveTo(hc + QPointF(10, -18));
                a.quadTo(hc + QPointF(30 + k * 8, -40), hc + QPointF(44 + k * 6, -30 + k * 10));
                tube(p, a, legColour, legLine, 2.6, 1.0);
            }
        fig.tailTip = c + QPointF(-L * 0.5, H * 0.3);
        fig.back = {c + QPointF(-L * 0.3, -H * 0.6), c + QPointF(0, -H * 0.7),
                    c + QPointF(L * 0.3, -H * 0.6)};
        return fig;
    }
    // A crab from the front.
    const double W = r.range(74, 86), H = r.range(46, 54);
    const QPointF c(110, G - 34 - H * 0.4);
    const int legs = st.legs;
    const int perSide = legs / 2;
    for (int side = -1; side <= 1; side += 2) {
        for (int i = 0; i < perSide; ++i) {
            const QPointF root = c + QPointF(side * W * 0.55, H * (0.05 + 0.1 * i));
            const QPointF knee = root + QPointF(side * (18 + 4 * i), -16 + 4 * i);
            const QPointF foot(root.x() + side * (24 + 8 * i), G - 2);
            QPainterPath l;
            l.moveTo(root);
            l.lineTo(knee);
            l.lineTo(foot);
            tube(p, l, legColour, legLine, 6, 1.3);
            fig.add(QPainterPath(l).united(ellipsePath(foot, 3, 3)));
            fig.feet.append(foot);
        }
    }
    // Arms and pincers.
    const bool big = st.has("bigclaw");
    for (int side = -1; side <= 1; side += 2) {
        const bool huge = big && side == 1;
        const QPointF shoulder = c + QPointF(side * W * 0.6, -H * 0.05);
        const QPointF elbow = shoulder + QPointF(side * (huge ? 22 : 16), -22);
        QPainterPath arm;
        arm.moveTo(shoulder);
        arm.lineTo(elbow);
        tube(p, arm, st.main, st.outline, huge ? 11 : 8, st.pen);
        const double size = huge ? 44 : big ? 18 : 26;
        drawPincer(p, st, elbow + QPointF(0, -4), size, side == 1 ? -70 : -110);
        fig.add(ellipsePath(elbow + QPointF(side * size * 0.2, -size * 0.9), size * 0.6,
                            size * 0.6));
    }
    QPainterPath shell;
    shell.moveTo(c + QPointF(-W * 0.7, H * 0.1));
    shell.cubicTo(c + QPointF(-W * 0.75, -H * 0.85), c + QPointF(W * 0.75, -H * 0.85),
                  c + QPointF(W * 0.7, H * 0.1));
    shell.cubicTo(c + QPointF(W * 0.55, H * 0.7), c + QPointF(-W * 0.55, H * 0.7),
                  c + QPointF(-W * 0.7, H * 0.1));
    shell.closeSubpath();
    if (st.has("dune")) {
        // A sand dune riding on the back: a long gentle windward slope and a steep lee face,
        // its foot hidden under the shell's rim.
        const QPainterPath dune =
                smoothClosed({c + QPointF(-W * 0.85, -H * 0.1), c + QPointF(-W * 0.6, -H * 0.75),
                              c + QPointF(-W * 0.25, -H * 1.4), c + QPointF(W * 0.1, -H * 1.75),
                              c + QPointF(W * 0.36, -H * 1.55), c + QPointF(W * 0.6, -H * 0.8),
                              c + QPointF(W * 0.78, -H * 0.15), c + QPointF(0, H * 0.1)},
                             0.5);
        const QColor sand(0xE0B860);
        fillShaded(p, dune, sand, darken(sand, 0.5), st.pen);
        p.save();
        p.setClipPath(dune);
        p.setPen(roundPen(withAlpha(darken(sand, 0.35), 190), 1.6));
        p.setBrush(Qt::NoBrush);
        for (int k = 0; k < 4; ++k) {
            QPainterPath ripple;
            const QPointF a = c + QPointF(-W * 0.7 + k * W * 0.18, -H * (0.4 + k * 0.3));
            ripple.moveTo(a);
            ripple.quadTo(a + QPointF(W * 0.12, -H * 0.12), a + QPointF(W * 0.26, -H * 0.02));
            p.drawPath(ripple);
        }
        // The lee face lies in shade.
        fillFlat(p,
                 polygonPath({c + QPointF(W * 0.1, -H * 1.9), c + QPointF(W * 0.9, -H * 0.1),
                              c + QPointF(W * 0.2, -H * 0.1)}),
                 withAlpha(darken(sand, 0.3), 110), Qt::transparent, 0);
        p.restore();
        fig.add(dune);
    }
    // Eyes on stalks.
    for (int k = -1; k <= 1; k += 2) {
        if (st.eyeCount == 1 && k < 0)
            continue;
        const QPointF base = c + QPointF(st.eyeCount == 1 ? 0 : k * W * 0.22, -H * 0.45);
        const QPointF top = base + QPointF(k * 4, -22);
        QPainterPath stalk;
        stalk.moveTo(base);
        stalk.lineTo(top);
        tube(p, stalk, st.main, st.outline, 6, st.pen * 0.8);
        fillShaded(p, ellipsePath(top, 9, 9), st.main, st.outline, st.pen);
        drawEye(p, st, top + QPointF(0, -1), 6.5);
        fig.add(ellipsePath(top, 10, 10));
    }
    fillShaded(p, shell, st.main, st.outline, 0);
    drawMarkings(p, st, shell, st.marking == 3 ? 2 : st.marking == 1 ? 0 : st.marking);
    drawCoat(p, st, shell);
    highlight(p, c + QPointF(-W * 0.25, -H * 0.4), W * 0.2, H * 0.1, 150);
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(st.outline, st.pen));
    p.drawPath(shell);
    fig.add(shell);
    fig.body = shell;
    drawBackFeatures(p, st, fig,
                     {c + QPointF(-W * 0.6, -H * 0.3), c + QPointF(0, -H * 0.65),
                      c + QPointF(W * 0.6, -H * 0.3)},
                     QPointF(0, -1), H * 0.35);
    st.mouth = 0;
    drawMouth(p, st, c + QPointF(0, H * 0.18), 20);
    drawCheeks(p, st, c + QPointF(W * 0.32, H * 0.1), c + QPointF(-W * 0.32, H * 0.1), 6);
    fig.top = c + QPointF(0, -H * (st.has("dune") ? 1.75 : 0.65) - 30);
    fig.mouth = c + QPointF(0, H * 0.18);
    fig.head = c + QPointF(0, -H * 0.2);
    fig.headR = H * 0.5;
    fig.tailTip = c + QPointF(-W * 0.6, 0);
    fig.back = {c + QPointF(-W * 0.4, -H * 0.55), c + QPointF(0, -H * 0.65),
                c + QPointF(W * 0.4, -H * 0.55)};
    return fig;
}

// ---------------------------------------------------------------------------------------------
// Spirits: a veiled figure trailing a wavy hem, or a long luminous ribbon.

Figure drawSpirit(QPainter &p, Style &st)
{
    Rng &r = st.shape;
    Figure fig;
    fig.floating = true;
    const QColor glowColour = st.accent == st.main ? lighten(st.main, 0.4) : st.accent;
    if (!st.has("veil") && !st.has("hood") && st.isPose("floating")) {
        // A curtain of light hanging from a wavy upper edge, in long folds down the frame.
        const int folds = 5 + r.below(4);
        const double rise = r.range(14, 30), phase = r.range(0, 3), top = r.range(34, 60);
        const double hem = r.range(150, 180), tilt = r.range(-24, 24);
        QVector<QPointF> topEdge, bottomEdge;
        for (int i = 0; i <= folds * 4; ++i) {
            const double t = double(i) / (folds * 4);
            const double x = 14 + 192 * t;
            topEdge.append(QPointF(x, top + rise * std::sin(t * kPi * 1.6 + phase) + tilt * t));
            bottomEdge.prepend(QPointF(x,
                                       hem + 14 * std::sin(t * kPi * 2.4 + phase) + tilt * t
                                               + (i % 4 == 2 ? 10 : 0)));
        }
        QPainterPath curtain = smoothOpen(topEdge);
        curtain.connectPath(smoothOpen(bottomEdge));
        curtain.closeSubpath();
        QLinearGradient g(QPointF(0, 40), QPointF(0, 190));
        g.setColorAt(0, withAlpha(glowColour, 90));
        g.setColorAt(0.35, withAlpha(lighten(st.main, 0.2), 200));
        g.setColorAt(1, withAlpha(glowColour, 200));
        p.setPen(roundPen(withAlpha(st.outline, 170), st.pen * 0.8));
        p.setBrush(g);
        p.drawPath(curtain);
        p.save();
        p.setClipPath(curtain);
        for (int i = 0; i < folds; ++i) { // the folds: light rays and dark creases
            const double x = 14 + 192 * (i + 0.5) / folds;
            p.setPen(roundPen(withAlpha(Qt::white, 130), 5.0));
            p.drawLine(QPointF(x - 6, 30), QPointF(x - 2, 200));
            p.setPen(roundPen(withAlpha(darken(st.main, 0.3), 110), 2.0));
            p.drawLine(QPointF(x + 10, 30), QPointF(x + 13, 200));
        }
        p.restore();
        fig.add(curtain);
        fig.body = curtain;
        drawFace(p, st, fig, QPointF(110, 128), 22);
        fig.top = QPointF(110, 40);
        fig.tailTip = bottomEdge.first();
        fig.back = {topEdge[4], topEdge[14], topEdge[24]};
        return fig;
    }
    if (!st.has("veil") && !st.has("hood")) {
        // A broad translucent ribbon sweeping across the frame, in bands of its two colours.
        QVector<QPointF> ctrl = {{18, 170}, {60, 120}, {100, 150}, {146, 96}, {176, 70}};
        for (QPointF &c : ctrl)
            c += QPointF(r.range(-10, 10), r.range(-18, 18));
        const double w0 = r.range(16, 26), w1 = r.range(18, 30);
        const Ribbon rb = makeRibbon(ctrl, 90, [w0, w1](double t) {
            return w0 + w1 * std::sin(kPi * (0.15 + 0.7 * t));
        });
        const QPainterPath band = rb.chunk(0, rb.centre.size() - 1);
        QLinearGradient g(QPointF(0, 60), QPointF(0, 200));
        g.setColorAt(0, withAlpha(lighten(st.main, 0.35), 210));
        g.setColorAt(0.5, withAlpha(st.main, 190));
        g.setColorAt(1, withAlpha(glowColour, 160));
        p.setPen(roundPen(withAlpha(st.outline, 180), st.pen * 0.8));
        p.setBrush(g);
        p.drawPath(band);
        p.save();
        p.setClipPath(band);
        p.setPen(roundPen(withAlpha(Qt::white, 120), 2.0));
        for (int i = 4; i < rb.centre.size() - 4; i += 6)
            p.drawLine(rb.backSide[i], rb.centre[i] + (rb.belly[i] - rb.centre[i]) * 0.6);
        p.restore();
        fig.add(band);
        fig.body = band;
        const QPointF hc = rb.centre[rb.centre.size() - 12];
        drawFace(p, st, fig, hc + QPointF(0, 2), 20);
        fig.top = rb.backSide.last();
        fig.tailTip = rb.centre.first();
        fig.back = {rb.backSide[20], rb.backSide[45], rb.backSide[70]};
        return fig;
    }
    if (st.isPose("walking") || st.isPose("flying")) {
        // Creeping low over the ground as a fog bank, or a rag of mist streaming on the wind:
        // a head at the front and a body trailing back in tatters.
        const bool bank = st.isPose("walking");
        fig.floating = !bank;
        const QPointF hc = bank ? QPointF(150, kGround - 34) : QPointF(160, 92);
        const double R = bank ? 24 : 22;
        QVector<QPointF> upper, lower;
        const int n = 6;
        for (int i = 0; i <= n; ++i) {
            const double t = double(i) / n; // 0 at the head, 1 at the far end
            const double x = hc.x() - t * (bank ? 150 : 146);
            if (bank) {
                upper.append(QPointF(x, hc.y() - R * 0.9 + t * 18 + (i % 2 ? -12 : 0)));
                lower.prepend(QPointF(x, kGround - 4 + (i % 2 ? 4 : -2)));
            } else {
                const double wave = 16 * std::sin(t * kPi * 1.8);
                upper.append(QPointF(x, hc.y() - R * 0.8 + wave - t * 10));
                lower.prepend(
                        QPointF(x + (i % 2 ? 6 : -4),
                                hc.y() + R * (1.0 - t * 0.5) + wave + (i % 2 ? 14 : 0) - t * 10));
            }
        }
        QPainterPath mist = smoothOpen(upper + lower, 0.5);
        mist.closeSubpath();
        QLinearGradient g(hc, QPointF(hc.x() - 150, hc.y()));
        g.setColorAt(0, withAlpha(st.main, 230));
        g.setColorAt(1, withAlpha(lighten(st.main, 0.5), 110));
        p.setPen(roundPen(withAlpha(st.outline, 190), st.pen));
        p.setBrush(g);
        p.drawPath(mist);
        p.save();
        p.setClipPath(mist);
        p.setPen(roundPen(withAlpha(Qt::white, 120), 2.2));
        for (int i = 1; i < n; ++i)
            p.drawLine(upper[i] + QPointF(0, 10), lower[n - i] + QPointF(8, -8));
        p.restore();
        fig.add(mist);
        fig.body = mist;
        const QPainterPath head = ellipsePath(hc, R, R);
        fillShaded(p, head, lighten(st.main, 0.25), st.outline, st.pen);
        fig.add(head);
        fig.headPath = head;
        drawFace(p, st, fig, hc, R);
        fig.top = hc + QPointF(0, -R);
        fig.tailTip = upper.last();
        fig.back = {upper[5], upper[3], upper[1]};
        return fig;
    }
    // The veiled figure: slim and tall, broad, or trailing off to one side in a wisp. Standing,
    // it is always the tall one.
    Rng shapeOf = st.detail.fork(46);
    const int robeKind = st.isPose("standing") ? 0 : shapeOf.below(3);
    const QPointF hc(110, robeKind == 0 ? 62 : 76);
    const double R = r.range(28, 32) * (robeKind == 0 ? 0.9 : 1.0);
    const double half = robeKind == 0 ? 1.5 : robeKind == 1 ? 2.5 : 1.9;
    const double drop = robeKind == 0 ? 4.9 : 4.0;
    const double sweep = robeKind == 2 ? R * 1.6 : 0.0; // the hem swept to the left
    const int hems = 4 + shapeOf.below(3);
    QPainterPath robe;
    robe.moveTo(hc + QPointF(-R * 0.9, -R * 0.2));
    robe.cubicTo(hc + QPointF(-R * 1.4, R * 1.5),
                 hc + QPointF(-R * half * 0.9 - sweep * 0.5, R * drop * 0.75),
                 hc + QPointF(-R * half - sweep, R * drop));
    for (int i = 0; i < hems; ++i) {
        const double x0 = hc.x() - R * half - sweep + (2 * R * half + sweep * 0.6) * i / hems;
        const double x1 = hc.x() - R * half - sweep + (2 * R * half + sweep * 0.6) * (i + 1) / hems;
        robe.quadTo(QPointF((x0 + x1) * 0.5, hc.y() + R * (drop + (i % 2 ? -0.6 : 0.5))),
                    QPointF(x1, hc.y() + R * drop - (robeKind == 2 ? (i + 1) * R * 0.25 : 0)));
    }
    robe.cubicTo(hc + QPointF(R * half * 0.9, R * drop * 0.7), hc + QPointF(R * 1.4, R * 1.5),
                 hc + QPointF(R * 0.9, -R * 0.2));
    robe.closeSubpath();
    QLinearGradient g(hc, hc + QPointF(0, R * 4.5));
    g.setColorAt(0, withAlpha(st.main, 235));
    g.setColorAt(1, withAlpha(lighten(st.main, 0.5), 120));
    p.setPen(roundPen(withAlpha(st.outline, 200), st.pen));
    p.setBrush(g);
    p.drawPath(robe);
    fig.add(robe);
    fig.body = robe;
    // Sleeves, on the broad ones.
    for (int side = -1; side <= 1 && robeKind != 0; side += 2) {
        const QPainterPath sleeve = smoothClosed(
                {hc + QPointF(side * R * 0.8, R * 1.0), hc + QPointF(side * R * 1.9, R * 1.7),
                 hc + QPointF(side * R * 2.1, R * 2.3), hc + QPointF(side * R * 1.0, R * 1.8)});
        p.setBrush(withAlpha(lighten(st.main, 0.15), 220));
        p.drawPath(sleeve);
        fig.add(sleeve);
    }
    drawHeadExtrasBehind(p, st, hc, R, 0.0);
    const QPainterPath head = ellipsePath(hc, R, R * 1.02);
    fillShaded(p, head, lighten(st.main, 0.25), st.outline, st.pen);
    fig.add(head);
    drawFace(p, st, fig, hc + QPointF(0, R * 0.05), R);
    fig.headPath = head;
    Figure scratch;
    drawHeadExtrasFront(p, st, scratch, hc, R, 0.0, 0);
    fig.add(scratch.bounds.isNull()
                    ? QPainterPath()
                    : ellipsePath(scratch.bounds.center(), scratch.bounds.width() / 2,
                                  scratch.bounds.height() / 2));
    fig.top = hc + QPointF(0, -R);
    fig.tailTip = hc + QPointF(-R * 2, R * 4);
    fig.back = {hc + QPointF(-R * 0.8, -R * 0.6), hc + QPointF(0, -R),
                hc + QPointF(R * 0.8, -R * 0.6)};
    return fig;
}

// ---------------------------------------------------------------------------------------------
// Flowers, shrubs, stones and crystals: a face on the thing itself.

namespace {

void rootFeet(QPainter &p, Style &st, Figure &fig, double x, double spread, const QColor &c)
{
    if (st.legs <= 0)
        return;
    const int n = std::min(st.legs, 4);
    for (int i = 0; i < n; ++i) {
        const double t = n == 1 ? 0.5 : double(i) / (n - 1);
        const QPainterPath f =
                ellipsePath(QPointF(x - spread + 2 * spread * t, kGround - 6), 12, 7);
        fillShaded(p, f, c, outlineOf(c), st.pen);
        fig.add(f);
        fig.feet.append(QPointF(x - spread + 2 * spread * t, kGround));
    }
}

// A sea flower: a stout column holding on to a rock, with a crown of petals round the face and
// long stinging tentacles waving up and out from behind them, each with a dark stinging tip.
// A ring of petals round a round face, as a flower wears them; the petals' reach and size are
// fractions of their length.
struct PetalRing {
    QPointF centre;
    double radius;
    int petals;
    double length;
    QColor petal, face;
    double reach, along, across;
};

void drawPetalFace(QPainter &p, Style &st, Rng &r, Figure &fig, const PetalRing &ring)
{
    const double rot = r.range(0, 40);
    const double L = ring.length;
    for (int i = 0; i < ring.petals; ++i) {
        const double a = rot + i * 360.0 / ring.petals;
        const QPainterPath pe = ellipsePath(polar(ring.centre, ring.radius + L * ring.reach, a),
                                            L * ring.along, L * ring.across, a);
        fillShaded(p, pe, i % 2 ? ring.petal : lighten(ring.petal, 0.12), outlineOf(ring.petal),
                   st.pen);
        fig.add(pe);
    }
    const QPainterPath face = ellipsePath(ring.centre, ring.radius, ring.radius);
    fillShaded(p, face, ring.face, outlineOf(ring.face), st.pen);
    fig.add(face);
    fig.body = face;
    drawFace(p, st, fig, ring.centre, ring.radius * 0.9);
    fig.headPath = face;
}

Figure drawSeaFlower(QPainter &p, Style &st)
{
    Rng r = st.shape.fork(0x5EAF);
    Figure fig;
    const double G = kGround;
    const QPointF hc(110, 116);
    const double R = r.range(22, 25);
    const int petals = 7 + r.below(3);
    const double petalLen = r.range(24, 28);
    const QColor petal = st.main, centre = st.accent == st.main ? lighten(st.main, 0.5) : st.accent;
    const QColor sting = mix(st.main, QColor(0x8A2A7A), 0.6);
    // The rock it clings to.
    const QColor stone(0x8E8A84);
    const QPainterPath rock = smoothClosed(
            {{56, G + 4}, {64, G - 16}, {96, G - 26}, {132, G - 24}, {158, G - 12}, {166, G + 4}},
            0.35);
    fillShaded(p, rock, stone, darken(stone, 0.5), st.pen);
    fig.add(rock);
    // The column, wider at its foot where it grips the rock.
    const QPainterPath column = smoothClosed({{92, G - 16},
                                              {98, hc.y() + 30},
                                              {100, hc.y() + R * 0.4},
                                              {120, hc.y() + R * 0.4},
                                              {122, hc.y() + 30},
                                              {130, G - 16},
                                              {111, G - 12}},
                                             0.3);
    const QColor stalk = lighten(st.main, 0.25);
    fillShaded(p, column, stalk, outlineOf(stalk), 0);
    p.save();
    p.setClipPath(column);
    p.setPen(roundPen(withAlpha(outlineOf(stalk), 110), 1.3));
    for (int k = -2; k <= 2; ++k)
        p.drawLine(QPointF(110 + k * 4, hc.y() + R * 0.5), QPointF(110 + k * 6.5, G - 12));
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(outlineOf(stalk), st.pen));
    p.drawPath(column);
    fig.add(column);
    // Tentacles: up and out round the crown, none hanging down over the column.
    const int n = 11;
    for (int i = 0; i < n; ++i) {
        const double a = -200 + 220.0 * i / (n - 1) + r.range(-5, 5);
        const double len = r.range(40, 54);
        const double sway = r.range(12, 20); // all bent one way, as by a current
        const QPointF base = polar(hc, R * 0.7, a);
        const QPointF tip = polar(hc, R + petalLen * 0.6 + len, a + sway * 0.5);
        const QVector<QPointF> ctrl = {base, polar(hc, R + petalLen * 0.45, a - sway * 0.4),
                                       polar(hc, R + petalLen * 0.6 + len * 0.55, a + sway * 0.7),
                                       tip};
        const Ribbon rb = makeRibbon(ctrl, 30, [](double t) { return 7.0 - 4.0 * t; });
        const QPainterPath arm = rb.chunk(0, 29);
        const QColor c = i % 2 ? lighten(st.main, 0.15) : st.main;
        fillShaded(p, arm, c, outlineOf(c), st.pen * 0.8);
        p.save();
        p.setClipPath(arm);
        p.setPen(roundPen(withAlpha(outlineOf(c), 90), 1.1)); // faint rings along it
        for (int k = 6; k < 28; k += 5)
            p.drawLine(rb.backSide[k], rb.belly[k]);
        p.restore();
        const QPainterPath knob = ellipsePath(tip, 4.2, 4.2);
        fillShaded(p, knob, sting, darken(sting, 0.5), 1.3);
        fig.add(arm);
        fig.add(knob);
    }
    // The petals and the face.
    drawPetalFace(p, st, r, fig, {hc, R, petals, petalLen, petal, centre, 0.3, 0.58, 0.34});
    fig.top = hc + QPointF(0, -R - petalLen - 40);
    fig.tailTip = QPointF(110, G - 30);
    fig.back = {hc + QPointF(-R * 1.6, -R * 1.2), hc + QPointF(R * 1.6, -R * 1.2)};
    fig.feet = {QPointF(90, G), QPointF(130, G)};
    return fig;
}

} // namespace

Figure drawFlower(QPainter &p, Style &st)
{
    if (st.has("tentacles"))
        return drawSeaFlower(p, st);
    Rng &r = st.shape;
    Figure fig;
    const double G = kGround;
    const QPointF hc(110, 82);
    const double R = r.range(26, 31);
    const int petals = 6 + r.below(4);
    const double petalLen = r.range(26, 34);
    // A green creature is its leaves: the flowers take the second colour.
    const bool leafy =
            st.main.hueF() > 0.2 && st.main.hueF() < 0.45 && st.main.saturationF() > 0.25;
    const bool accented = st.accent != kindAccent(st.kind);
    QColor petal = st.main, centre = accented ? st.accent : QColor(0xFFD23A);
    if (leafy && accented) {
        petal = st.accent;
        centre = QColor(0xFFD23A);
        st.leaf = st.main;
        st.leafDark = darken(st.main, 0.4);
    }
    QPainterPath stem;
    stem.moveTo(110, G - 8);
    stem.cubicTo(102, G - 50, 118, G - 80, 110, hc.y() + R);
    tube(p, stem, st.leaf, st.leafDark, 12, st.pen);
    fig.add(stem);
    for (int k = 0; k < 3; ++k) {
        const QPointF base(110 + (k == 1 ? 3 : -2), G - 20 - k * 28);
        const double a = k == 1 ? -25 : -155;
        const QPainterPath l = leafPath(base, 44 - k * 4, 22, a + r.range(-10, 10));
        fillShaded(p, l, st.leaf, st.leafDark, st.pen);
        fig.add(l);
    }
    rootFeet(p, st, fig, 110, 18, darken(st.leaf, 0.1));
    drawPetalFace(p, st, r, fig, {hc, R, petals, petalLen, petal, centre, 0.35, 0.62, 0.36});
    fig.top = hc + QPointF(0, -R - petalLen);
    fig.tailTip = QPointF(110, G - 30);
    fig.back = {hc + QPointF(-R, -R), hc + QPointF(R, -R)};
    return fig;
}

Figure drawShrub(QPainter &p, Style &st)
{
    Rng &r = st.shape;
    Figure fig;
    const double G = kGround;
    // A round bush, or a small tree with its crown on a trunk; a floating one stands on an islet.
    const bool islet = st.isPose("floating") || st.isPose("swimming");
    const bool cleft = !islet && st.has("cleft");
    const bool tree = islet || (!cleft && st.legs <= 0 && st.detail.fork(45).chance(0.5));
    const double groundY = islet ? G - 16 : G;
    const QPointF c(110, tree ? groundY - 112 : cleft ? G - 96 : G - 84);
    const QColor leaf = st.main.hueF() > 0.15 && st.main.hueF() < 0.5 ? st.main : st.leaf;
    if (islet) {
        const QPainterPath isle =
                smoothClosed({QPointF(34, G - 4), QPointF(60, G - 24), QPointF(110, G - 30),
                              QPointF(162, G - 24), QPointF(188, G - 4), QPointF(110, G + 4)});
        fillShaded(p, isle, QColor(0x6A8A3A), QColor(0x34481A), st.pen);
        p.setPen(roundPen(QColor(0x5AA8E0), 2.2));
        for (int k = 0; k < 2; ++k)
            p.drawLine(QPointF(26 + k * 10, G + 4 + k * 6), QPointF(194 - k * 10, G + 4 + k * 6));
        fig.add(isle);
    }
    if (cleft) {
        // Rooted in a crack: the rock is drawn over the tuft's foot below.
    } else if (st.legs <= 0) {
        const double w = tree ? 9 : 10;
        QPainterPath trunk = polygonPath(
                {QPointF(110 - w - 2, groundY - 10), QPointF(110 - w * 0.6, c.y() + 30),
                 QPointF(110 + w * 0.6, c.y() + 30), QPointF(110 + w + 2, groundY - 10)});
        fillShaded(p, trunk, QColor(0x8A6038), QColor(0x4A3018), st.pen);
        fig.add(trunk);
    } else {
        rootFeet(p, st, fig, 110, 26, QColor(0x8A6038));
    }
    // Leaf clumps round a middle; a tree's crown is taller and narrower.
    QPainterPath bush;
    const int n = 9;
    const double sx = tree ? 0.78 : 1.0, sy = tree ? 1.12 : 1.0;
    for (int i = 0; i < n; ++i) {
        const double a = i * 360.0 / n + r.range(-8, 8);
        QPointF q = polar(c, r.range(36, 44), a) + QPointF(0, std::sin(a * kPi / 180) > 0 ? -6 : 0);
        q = c + QPointF((q.x() - c.x()) * sx, (q.y() - c.y()) * sy);
        bush = bush.united(ellipsePath(q, r.range(26, 32) * sx, r.range(22, 27) * sy));
    }
    bush = bush.united(ellipsePath(c, 52 * sx, 46 * sy));
    fillShaded(p, bush, leaf, outlineOf(leaf), 0);
    p.save();
    p.setClipPath(bush);
    p.setPen(roundPen(withAlpha(darken(leaf, 0.4), 140), 1.4));
    for (int i = 0; i < 14; ++i) {
        const QPointF q = polar(c, r.range(20, 66), r.range(0, 360));
        p.drawLine(q, q + QPointF(r.range(-6, 6), -8));
    }
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(outlineOf(leaf), st.pen));
    p.drawPath(bush);
    fig.add(bush);
    fig.body = bush;
    for (int i = 0; i < 5; ++i) {
        const double a = -160 + i * 35;
        const QPainterPath l = leafPath(polar(c, 56, a), 22, 12, a);
        fillShaded(p, l, lighten(leaf, 0.1), outlineOf(leaf), 1.4);
        fig.add(l);
    }
    if (st.has("flowers") || st.has("petals")) {
        const QColor petal =
                st.accent == st.main || !st.accent.isValid() ? QColor(0xFFFFFF) : st.accent;
        for (int i = 0; i < 6; ++i) {
            const QPointF q = polar(c, r.range(40, 58), -170 + i * 55 + r.range(-10, 10));
            for (int k = 0; k < 5; ++k)
                fillShaded(p, ellipsePath(polar(q, 5, k * 72), 5, 5), petal, outlineOf(petal), 1.0);
            fillFlat(p, ellipsePath(q, 3, 3), QColor(0xFFD23A), QColor(0xB88A10), 0.8);
        }
    }
    if (st.has("spikes"))
        for (int i = 0; i < 7; ++i) {
            const double a = -170 + i * 27;
            const QPointF b = polar(c, 62, a);
            fillShaded(p, polygonPath({polar(b, 5, a - 90), polar(b, 14, a), polar(b, 5, a + 90)}),
                       st.horn, darken(st.horn, 0.45), 1.2);
        }
    if (cleft) {
        // Two slabs of pale rock with a dark crack between them where the tuft is rooted.
        const QColor rock(0xD8D4C8);
        for (int side = -1; side <= 1; side += 2) {
            const QPainterPath slab = smoothClosed(
                    {QPointF(110 + side * 4, G - 36), QPointF(110 + side * 30, G - 50),
                     QPointF(110 + side * 72, G - 40), QPointF(110 + side * 88, G - 12),
                     QPointF(110 + side * 84, G), QPointF(110 + side * 2, G)},
                    0.25);
            fillShaded(p, slab, rock, darken(rock, 0.55), st.pen);
            fig.add(slab);
        }
        fillFlat(p,
                 polygonPath({QPointF(104, G - 38), QPointF(116, G - 38), QPointF(111, G - 2),
                              QPointF(109, G - 2)}),
                 QColor(0x3A3630), QColor(0x3A3630), 1.0);
        p.setPen(roundPen(withAlpha(darken(rock, 0.4), 180), 1.5));
        p.drawLine(QPointF(52, G - 30), QPointF(66, G - 18));
        p.drawLine(QPointF(160, G - 34), QPointF(150, G - 20));
    }
    if (st.has("beard")) {
        // A beard of moss hanging from under the crown all the way to the ground.
        const QColor moss = mix(leaf, QColor(0x7A8A50), 0.6);
        Rng m = st.mark.fork(21);
        for (int i = 0; i < 13; ++i) {
            const double x = c.x() - 42 + i * 7 + m.range(-2, 2);
            const QPointF from(x, c.y() + 30 - std::abs(i - 6) * 1.5);
            QPainterPath strand;
            strand.moveTo(from);
            strand.cubicTo(from + QPointF(m.range(-6, 6), (G - from.y()) * 0.35),
                           QPointF(x + m.range(-8, 8), G - (G - from.y()) * 0.3),
                           QPointF(x + m.range(-5, 5), G - 2 - m.range(0, 6)));
            tube(p, strand, i % 2 ? moss : darken(moss, 0.15), outlineOf(moss), m.range(5, 7), 1.0);
            fig.add(ellipsePath(QPointF(x, (from.y() + G) / 2), 5, (G - from.y()) / 2));
        }
    }
    const QPointF fc = c + QPointF(6, 6);
    const QPainterPath face = ellipsePath(fc, 30, 26);
    fillShaded(p, face, lighten(leaf, 0.35), outlineOf(leaf), st.pen * 0.8);
    drawFace(p, st, fig, fc, 26);
    fig.top = c + QPointF(0, -70);
    fig.tailTip = c + QPointF(-60, 10);
    fig.back = {c + QPointF(-40, -50), c + QPointF(0, -66), c + QPointF(40, -50)};
    return fig;
}

Figure drawStone(QPainter &p, Style &st)
{
    Rng &r = st.shape;
    Figure fig;
    const double G = kGround;
    const double W = r.range(68, 80), H = r.range(56, 70);
    const QPointF c(110, G - (st.legs > 0 ? 14 : 2) - H * 0.95);
    QVector<QPointF> pts;
    const int n = 9;
    for (int i = 0; i < n; ++i) {
        const double a = -90 + i * 360.0 / n;
        const double k = r.range(0.86, 1.05);
        QPointF q = c + QPointF(std::cos(a * kPi / 180) * W * k, std::sin(a * kPi / 180) * H * k);
        if (q.y() > c.y() + H * 0.7)
            q.setY(c.y() + H * 0.9);
        pts.append(q);
    }
    const QPainterPath rock = smoothClosed(pts, 0.25);
    rootFeet(p, st, fig, 110, W * 0.5, darken(st.main, 0.15));
    Style behind = st;
    behind.features = QStringList();
    for (const char *f : {"spikes", "fins"})
        if (st.has(f))
            behind.features.append(QLatin1String(f));
    drawBackFeatures(p, behind, fig,
                     {c + QPointF(-W * 0.8, -H * 0.4), c + QPointF(0, -H * 0.95),
                      c + QPointF(W * 0.8, -H * 0.4)},
                     QPointF(0, -1), H * 0.4);
    fillShaded(p, rock, st.main, st.outline, 0);
    p.save();
    p.setClipPath(rock);
    // Facets and speckles.
    p.setPen(roundPen(withAlpha(darken(st.main, 0.35), 150), 1.6));
    p.drawLine(c + QPointF(-W * 0.5, -H * 0.6), c + QPointF(-W * 0.1, -H * 0.2));
    p.drawLine(c + QPointF(W * 0.5, -H * 0.7), c + QPointF(W * 0.2, -H * 0.1));
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(darken(st.main, 0.3), 120));
    for (int i = 0; i < 10; ++i)
        p.drawEllipse(c + QPointF(r.range(-W, W), r.range(-H, H)), 2.2, 2.2);
    drawMarkings(p, st, rock, st.marking == 3 ? 0 : st.marking == 1 ? 0 : st.marking);
    drawCoat(p, st, rock);
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(st.outline, st.pen));
    p.drawPath(rock);
    fig.add(rock);
    fig.body = rock;
    {
        Style top = st;
        top.features.removeAll(QStringLiteral("spikes"));
        top.features.removeAll(QStringLiteral("fins"));
        drawBackFeatures(p, top, fig,
                         {c + QPointF(-W * 0.7, -H * 0.5), c + QPointF(0, -H * 0.95),
                          c + QPointF(W * 0.7, -H * 0.5)},
                         QPointF(0, -1), H * 0.35);
    }
    drawFace(p, st, fig, c + QPointF(W * 0.12, H * 0.1), H * 0.42);
    Figure scratch;
    drawHeadExtrasFront(p, st, scratch, c + QPointF(W * 0.12, -H * 0.1), H * 0.5, 0.0, 0);
    fig.top = c + QPointF(0, -H);
    fig.tailTip = c + QPointF(-W, 0);
    fig.back = {c + QPointF(-W * 0.5, -H * 0.8), c + QPointF(0, -H * 0.95),
                c + QPointF(W * 0.5, -H * 0.8)};
    return fig;
}

Figure drawCrystal(QPainter &p, Style &st)
{
    Rng &r = st.shape;
    Figure fig;
    const double G = kGround;
    const double base = G - (st.legs > 0 ? 12 : 2);
    rootFeet(p, st, fig, 110, 30, darken(st.main, 0.2));
    struct Prism {
        double x, h, w, lean;
    };
    QVector<Prism> prisms = {{78, r.range(62, 80), 26, -22},
                             {144, r.range(58, 76), 26, 20},
                             {92, r.range(84, 100), 30, -8},
                             {130, r.range(80, 96), 30, 10},
                             {110, r.range(128, 144), 46, 0}};
    for (const Prism &pr : prisms) {
        QPainterPath c;
        const double w = pr.w;
        c.moveTo(-w * 0.5, 0);
        c.lineTo(-w * 0.5, -pr.h * 0.78);
        c.lineTo(0, -pr.h);
        c.lineTo(w * 0.5, -pr.h * 0.78);
        c.lineTo(w * 0.5, 0);
        c.closeSubpath();
        QTransform t;
        t.translate(pr.x, base);
        t.rotate(pr.lean);
        const QPainterPath pc = t.map(c);
        QLinearGradient g(t.map(QPointF(-w * 0.5, 0)), t.map(QPointF(w * 0.5, 0)));
        g.setColorAt(0, lighten(st.main, 0.55));
        g.setColorAt(0.5, lighten(st.main, 0.15));
        g.setColorAt(1, darken(st.main, 0.15));
        p.setPen(roundPen(st.outline, st.pen));
        p.setBrush(g);
        p.drawPath(pc);
        p.setPen(roundPen(withAlpha(Qt::white, 190), 1.4));
        p.drawLine(t.map(QPointF(-w * 0.15, -pr.h * 0.9)), t.map(QPointF(-w * 0.15, -pr.h * 0.1)));
        fig.add(pc);
        if (pr.w > 40)
            fig.body = pc;
    }
    const QPointF fc(110, base - 54);
    drawFace(p, st, fig, fc, 22);
    Figure scratch;
    drawHeadExtrasFront(p, st, scratch, fc + QPointF(0, -30), 24, 0.0, 0);
    fig.top = QPointF(110, base - 140);
    fig.tailTip = QPointF(70, base - 60);
    fig.back = {QPointF(80, base - 70), QPointF(110, base - 140), QPointF(144, base - 70)};
    return fig;
}

} // namespace art::detail
