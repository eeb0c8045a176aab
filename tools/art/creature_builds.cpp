// The eight creature builds. Each draws in the 220 x 230 space facing right, ground at kGround.

#include "creature_kit.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace art::detail {

// A rounded body: a superellipse with a hump on the back and a sag under the belly.
QPainterPath bodyBlob(const QPointF &c, double rx, double ry, double expo, double hump,
                      double humpAt, double sag, double widenBottom)
{
    QVector<QPointF> pts;
    const int n = 44;
    const double e = 2.0 / expo;
    for (int i = 0; i < n; ++i) {
        const double a = 2.0 * kPi * i / n;
        const double cs = std::cos(a), sn = std::sin(a);
        double x = std::copysign(std::pow(std::abs(cs), e), cs);
        const double y = std::copysign(std::pow(std::abs(sn), e), sn);
        x *= 1.0 + widenBottom * y;
        double py = c.y() + ry * y;
        if (y < 0)
            py -= ry * hump * std::exp(-std::pow((x - humpAt) / 0.45, 2)) * (-y);
        else
            py += ry * sag * y * (1.0 - x * x);
        pts.append(QPointF(c.x() + rx * x, py));
    }
    return smoothClosed(pts);
}

QPainterPath headShape(const QPointF &c, double r, int shape)
{
    switch (shape) {
    case 1: return ellipsePath(c, r * 1.12, r * 0.88);
    case 2: return superEllipse(c, r, r * 0.92, 3.2);
    case 3: {
        QVector<QPointF> pts;
        for (int i = 0; i < 32; ++i) {
            const double a = 2.0 * kPi * i / 32;
            const double rr = r * (1.0 + 0.14 * std::sin(a));
            pts.append(c
                       + QPointF(std::cos(a) * rr * (1.0 + 0.1 * std::sin(a)),
                                 std::sin(a) * rr * 0.92));
        }
        return smoothClosed(pts);
    }
    default: return ellipsePath(c, r, r * 0.95);
    }
}

// A head seen three-quarters from the right: ears, head (with snout), face, horns.
void drawSideHead(QPainter &p, Style &st, Figure &fig, const QPointF &hc, double R, int shape,
                  int snout)
{
    if (st.has("beak"))
        snout = 0;
    drawHeadExtrasBehind(p, st, hc, R, 1.0);
    drawHeadBack(p, st, hc, R, 1.0);
    QPainterPath head = headShape(hc, R, shape);
    if (snout == 1)
        head = head.united(ellipsePath(hc + QPointF(R * 0.78, R * 0.28), R * 0.46, R * 0.36));
    else if (snout == 2)
        head = head.united(ellipsePath(hc + QPointF(R * 0.92, R * 0.3), R * 0.64, R * 0.38));
    fillShaded(p, head, st.main, st.outline, 0);
    if (st.marking == 3) { // a mask around the eyes
        p.save();
        p.setClipPath(head);
        fillFlat(p, ellipsePath(hc + QPointF(R * 0.2, -R * 0.14), R * 0.75, R * 0.34),
                 st.markColour, st.markColour, 0);
        p.restore();
    }
    if (snout > 0) {
        p.save();
        p.setClipPath(head);
        fillFlat(p,
                 ellipsePath(hc + QPointF(R * (snout == 1 ? 0.85 : 1.0), R * 0.42), R * 0.55,
                             R * 0.26),
                 st.belly, st.belly, 0);
        p.restore();
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(st.outline, st.pen));
    p.drawPath(head);
    fig.add(head);

    const double er = R * (st.eyeStyle == 2 ? 0.26 : st.eyeStyle == 1 ? 0.28 : 0.25);
    const double back = snout == 2 ? R * 0.06 : 0.0;
    drawEyes(p, st, hc + QPointF(R * 0.46 - back, -R * 0.14),
             hc + QPointF(-R * 0.06 - back, -R * 0.16), er);
    const QColor noseColour =
            isVeryDark(st.main) ? QColor(0x0C, 0x0A, 0x10) : darken(st.outline, 0.3);
    QPointF mouthAt;
    if (st.has("beak")) {
        const QPointF b0 = hc + QPointF(R * 0.78, R * 0.02);
        QPainterPath beakPath;
        beakPath.moveTo(b0 + QPointF(-2, -R * 0.26));
        beakPath.quadTo(b0 + QPointF(R * 0.62, -R * 0.24), b0 + QPointF(R * 0.6, R * 0.34));
        beakPath.quadTo(b0 + QPointF(R * 0.34, R * 0.2), b0 + QPointF(-2, R * 0.34));
        beakPath.closeSubpath();
        fillShaded(p, beakPath, st.beak, darken(st.beak, 0.45), st.pen * 0.9);
        fig.add(beakPath);
        mouthAt = b0 + QPointF(R * 0.3, R * 0.1);
    } else if (snout > 0) {
        const QPointF nose = hc + QPointF(R * (snout == 1 ? 1.16 : 1.48), R * 0.16);
        fillFlat(p, ellipsePath(nose, R * 0.13, R * 0.1), noseColour, noseColour, 0);
        highlight(p, nose + QPointF(-R * 0.04, -R * 0.04), R * 0.05, R * 0.04, 200);
        mouthAt = hc + QPointF(R * (snout == 1 ? 0.92 : 1.12), R * 0.5);
    } else {
        QPainterPath nose;
        nose.moveTo(hc + QPointF(R * 0.3, R * 0.16));
        nose.lineTo(hc + QPointF(R * 0.46, R * 0.16));
        nose.lineTo(hc + QPointF(R * 0.38, R * 0.25));
        nose.closeSubpath();
        fillFlat(p, nose, noseColour, noseColour, 1.0);
        mouthAt = hc + QPointF(R * 0.38, R * 0.42);
    }
    if (!st.has("beak"))
        drawMouth(p, st, mouthAt, R * 0.42);
    drawCheeks(p, st, hc + QPointF(R * 0.7, R * 0.3), hc + QPointF(-R * 0.2, R * 0.28), R * 0.16);
    drawHeadFront(p, st, hc, R, 1.0);
    fig.mouth = mouthAt;
    fig.top = hc + QPointF(0, -R * 0.95);
    fig.head = hc;
    fig.headR = R;
    fig.headPath = head;
    drawHeadExtrasFront(p, st, fig, hc, R, 1.0, snout);
}

// A head seen from the front.
void drawFrontHead(QPainter &p, Style &st, Figure &fig, const QPointF &hc, double R, int shape)
{
    drawHeadExtrasBehind(p, st, hc, R, 0.0);
    drawHeadBack(p, st, hc, R, 0.0);
    const QPainterPath head = headShape(hc, R, shape);
    fillShaded(p, head, st.main, st.outline, 0);
    if (st.marking == 3) {
        p.save();
        p.setClipPath(head);
        fillFlat(p, ellipsePath(hc + QPointF(0, -R * 0.7), R * 0.5, R * 0.45), st.markColour,
                 st.markColour, 0);
        p.restore();
    }
    p.save();
    p.setClipPath(head);
    fillFlat(p, ellipsePath(hc + QPointF(0, R * 0.5), R * 0.55, R * 0.35), st.belly, st.belly, 0);
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(st.outline, st.pen));
    p.drawPath(head);
    fig.add(head);
    const double er = R * (st.eyeStyle == 2 ? 0.24 : 0.25);
    const double gap = R * 0.4;
    drawEyes(p, st, hc + QPointF(gap, -R * 0.06), hc + QPointF(-gap, -R * 0.06), er);
    const QColor noseColour =
            isVeryDark(st.main) ? QColor(0x0C, 0x0A, 0x10) : darken(st.outline, 0.3);
    if (st.has("beak")) {
        QPainterPath beakPath =
                polygonPath({hc + QPointF(-R * 0.2, R * 0.14), hc + QPointF(R * 0.2, R * 0.14),
                             hc + QPointF(0, R * 0.55)});
        fillShaded(p, beakPath, st.beak, darken(st.beak, 0.45), st.pen * 0.9);
    } else {
        fillFlat(p, ellipsePath(hc + QPointF(0, R * 0.26), R * 0.09, R * 0.06), noseColour,
                 noseColour, 0);
        drawMouth(p, st, hc + QPointF(0, R * 0.45), R * 0.42);
    }
    drawCheeks(p, st, hc + QPointF(R * 0.64, R * 0.3), hc + QPointF(-R * 0.64, R * 0.3), R * 0.15);
    drawHeadFront(p, st, hc, R, 0.0);
    fig.mouth = hc + QPointF(0, R * 0.45);
    fig.top = hc + QPointF(0, -R * 0.95);
    fig.head = hc;
    fig.headR = R;
    fig.headPath = head;
    drawHeadExtrasFront(p, st, fig, hc, R, 0.0, 0);
}

namespace {

QPainterPath column(double x, double top, double bottom, double w, double footDx, double footRx,
                    double footRy)
{
    QPainterPath leg;
    leg.addRoundedRect(QRectF(x - w / 2, top, w, bottom - top - footRy * 0.6), w * 0.42, w * 0.42);
    return leg.united(ellipsePath(QPointF(x + footDx, bottom - footRy), footRx, footRy));
}

void toes(QPainter &p, const Style &st, const QPointF &foot, double rx, double ry)
{
    p.setPen(roundPen(st.outline, st.pen * 0.6));
    p.drawLine(foot + QPointF(rx * 0.25, ry * 0.1), foot + QPointF(rx * 0.3, ry * 0.9));
    p.drawLine(foot + QPointF(rx * 0.65, ry * 0.0), foot + QPointF(rx * 0.7, ry * 0.8));
}

} // namespace

// ---------------------------------------------------------------------------------------------

// ---------------------------------------------------------------------------------------------

Figure drawBiped(QPainter &p, Style &st)
{
    Rng &r = st.shape;
    Figure fig;
    const double G = kGround;
    const bool merged = r.chance(0.35);
    const double legLen = r.range(14, 32);
    double bodyW = r.range(70, 96), bodyH = r.range(78, 104);
    if (merged) {
        bodyW += 14;
        bodyH += 24;
    }
    // Sitting, the body rests on the ground with the feet stuck out in front.
    const bool sitting = st.isPose("sitting");
    const bool walking = st.isPose("walking");
    const double bx = 110, by = sitting ? G - bodyH * 0.5 : G - legLen - bodyH * 0.42;
    const int bodyKind = r.below(3);
    const double legW = r.range(18, 25);
    const double spread = bodyW * r.range(0.2, 0.28);
    const int armPick = r.below(2);
    const int armStyle = st.has("claws") ? 3 : st.has("fins") ? 2 : armPick;
    const double headR = r.range(30, 39);
    const int headKind = r.below(4);

    fig.tailTip = drawTail(p, st, QPointF(bx - bodyW * 0.36, by + bodyH * 0.22), 56);
    {
        const QPointF root(bx - bodyW * 0.25, by - bodyH * 0.25);
        drawWings(p, st, fig, root, bodyW * 0.95, true, true);
        p.save(); // the other wing, mirrored about the middle
        p.translate(2 * bx, 0);
        p.scale(-1, 1);
        drawWings(p, st, fig, root, bodyW * 0.95, true, true);
        p.restore();
    }

    for (int side = -1; side <= 1 && !sitting; side += 2) {
        const double x = bx + side * spread;
        const double fr = legW * 0.78;
        if (walking) { // mid-stride: the near leg forward, the other pushing off behind
            const QPointF hip(x, by + bodyH * 0.1);
            const QPointF foot(x + side * legLen * 0.9, G - (side < 0 ? 9 : 4));
            QPainterPath stride;
            stride.moveTo(hip);
            stride.lineTo(foot);
            tube(p, stride, st.main, st.outline, legW, st.pen);
            const QPainterPath f = ellipsePath(foot + QPointF(fr * 0.3, 0), fr, 7.5, side * 8);
            fillShaded(p, f, st.main, st.outline, st.pen);
            fig.feet.append(QPointF(foot.x(), G));
            fig.add(stride.united(f));
            continue;
        }
        const QPainterPath l = column(x, by + bodyH * 0.1, G, legW, side * 4, fr, 7.5);
        fillShaded(p, l, st.main, st.outline, st.pen);
        toes(p, st, QPointF(x + side * 4 - fr * 0.45, G - 7.5), fr, 7.5);
        fig.feet.append(QPointF(x, G));
        fig.add(l);
    }

    if (armStyle == 2) { // fins behind the body
        for (int side = -1; side <= 1; side += 2) {
            const QPointF s(bx + side * bodyW * 0.4, by - bodyH * 0.1);
            QPainterPath fin;
            fin.moveTo(s);
            fin.quadTo(s + QPointF(side * 30, -20), s + QPointF(side * 38, 6));
            fin.quadTo(s + QPointF(side * 26, 4), s + QPointF(side * 30, 20));
            fin.quadTo(s + QPointF(side * 14, 18), s + QPointF(0, 22));
            fin.closeSubpath();
            fillShaded(p, fin, st.accent, outlineOf(st.accent), st.pen);
            fig.add(fin);
        }
    }

    QPainterPath torso;
    if (bodyKind == 0)
        torso = bodyBlob(QPointF(bx, by), bodyW * 0.5, bodyH * 0.5, 2.0, 0.0, 0.0, 0.0, 0.14);
    else if (bodyKind == 1)
        torso = bodyBlob(QPointF(bx, by), bodyW * 0.5, bodyH * 0.5, 2.6, 0.0, 0.0, 0.05, 0.06);
    else
        torso = bodyBlob(QPointF(bx, by), bodyW * 0.5, bodyH * 0.5, 2.0, 0.0, 0.0, 0.0, -0.08);
    fillShaded(p, torso, st.main, st.outline, 0);
    drawMarkings(p, st, torso, st.marking == 3 ? 0 : st.marking);
    if (st.bellyPatch || merged)
        drawBellyPatch(p, st, torso, QPointF(bx, by + bodyH * (merged ? 0.24 : 0.12)), bodyW * 0.32,
                       bodyH * 0.3);
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(st.outline, st.pen));
    p.drawPath(torso);
    fig.add(torso);
    fig.body = torso;
    for (int side = -1; side <= 1 && sitting; side += 2) {
        const QPointF foot(bx + side * spread * 1.1, G - legW * 0.55);
        const QPainterPath f = ellipsePath(foot, legW * 0.75, legW * 0.6);
        fillShaded(p, f, st.main, st.outline, st.pen);
        p.setPen(roundPen(st.outline, st.pen * 0.6));
        for (int k = -1; k <= 1; ++k)
            p.drawLine(foot + QPointF(k * legW * 0.28, legW * 0.15),
                       foot + QPointF(k * legW * 0.25, legW * 0.55));
        fig.feet.append(QPointF(foot.x(), G));
        fig.add(f);
    }

    // Arms.
    const double shoulderY = by - bodyH * (merged ? 0.02 : 0.14);
    for (int side = -1; side <= 1; side += 2) {
        const QPointF s(bx + side * bodyW * 0.44, shoulderY);
        if (armStyle == 0) {
            const QPainterPath arm = ellipsePath(s + QPointF(side * 6, 14), 10, 19, -side * 28);
            fillShaded(p, arm, st.main, st.outline, st.pen);
            fig.add(arm);
        } else if (armStyle == 1 || armStyle == 3) {
            const bool raised = armStyle == 1 && side == 1;
            const QPointF hand =
                    raised ? s + QPointF(20, -30) : s + QPointF(side * 14, armStyle == 3 ? 40 : 30);
            QPainterPath a;
            a.moveTo(s);
            a.quadTo(raised ? s + QPointF(22, -2) : s + QPointF(side * 14, 12), hand);
            tube(p, a, st.main, st.outline, 12, st.pen);
            fillShaded(p, ellipsePath(hand, 9, 8), st.main, st.outline, st.pen);
            if (armStyle == 3) {
                for (int k = -1; k <= 1; ++k) {
                    QPainterPath claw;
                    const QPointF c = hand + QPointF(k * 5, 7);
                    claw.moveTo(c + QPointF(-2, 0));
                    claw.lineTo(c + QPointF(0, 7));
                    claw.lineTo(c + QPointF(2, 0));
                    claw.closeSubpath();
                    fillFlat(p, claw, st.horn, darken(st.horn, 0.45), 1.1);
                }
            }
            fig.add(ellipsePath(hand, 12, 12));
        }
    }

    if (merged) {
        const QPointF hc(bx, by - bodyH * 0.16);
        const double R = bodyW * 0.42;
        drawHeadBack(p, st, QPointF(bx, by - bodyH * 0.02), bodyH * 0.5, 0.0);
        // The ears were drawn after the body; draw the top of the body again over their roots.
        p.save();
        p.setClipRect(QRectF(0, 0, kFrameW, by));
        fillShaded(p, torso, st.main, st.outline, 0);
        drawMarkings(p, st, torso, st.marking == 3 ? 0 : st.marking);
        p.setBrush(Qt::NoBrush);
        p.setPen(roundPen(st.outline, st.pen));
        p.drawPath(torso);
        p.restore();
        const double er = R * 0.27;
        drawEyes(p, st, hc + QPointF(R * 0.42, 0), hc + QPointF(-R * 0.42, 0), er);
        drawMouth(p, st, hc + QPointF(0, R * 0.5), R * 0.45);
        drawCheeks(p, st, hc + QPointF(R * 0.72, R * 0.35), hc + QPointF(-R * 0.72, R * 0.35),
                   R * 0.16);
        drawHeadFront(p, st, QPointF(bx, by - bodyH * 0.02), bodyH * 0.5, 0.0);
        fig.mouth = hc + QPointF(0, R * 0.5);
        fig.top = QPointF(bx, by - bodyH * 0.5);
    } else {
        const QPointF hc(bx, by - bodyH * 0.5 - headR * 0.5);
        drawFrontHead(p, st, fig, hc, headR, headKind);
    }
    fig.back = {fig.top + QPointF(-20, 8), QPointF(bx - bodyW * 0.4, by - bodyH * 0.2),
                QPointF(bx + bodyW * 0.4, by - bodyH * 0.2)};
    return fig;
}

// ---------------------------------------------------------------------------------------------

namespace {

// The route of a serpent gliding up through the air, from the tail at `k` = 0 to the head at
// `k` = 8 (negative `k` carries the route on behind the tail): long waves across a rising line.
QPointF glidingPoint(double k, double amp)
{
    const QPointF tail(62, 140), along(0.82, -0.57), across(0.57, 0.82);
    const double wave = std::sin(k * kPi / 2) * amp * 0.75 * (k > 6 ? 1.0 - (k - 6) * 0.35 : 1.0);
    return tail + along * (24.0 * k) + across * wave;
}

QVector<QPointF> glidingRoute(double amp)
{
    QVector<QPointF> route;
    for (int k = 0; k <= 8; ++k)
        route.append(glidingPoint(k, amp));
    route.last() += QPointF(4, -6); // the head held up
    return route;
}

// The light a gliding creature leaves behind: a wake that carries on the body's waves back from
// the tail, widening and fading as it goes, with sparks left in it.
void drawGlowTrail(QPainter &p, const Style &st, Figure &fig, double amp)
{
    QVector<QPointF> wake;
    for (int k = 0; k >= -4; --k)
        wake.append(glidingPoint(k, amp * 0.8));
    const QPainterPath route = smoothOpen(wake);
    const QColor light(0xFFD24A);
    p.save();
    p.setPen(Qt::NoPen);
    const int n = 34;
    for (int i = n - 1; i >= 0; --i) { // far end first, so the bright near end lies on top
        const double t = double(i) / (n - 1);
        const QPointF c = route.pointAtPercent(t);
        const double rad = 5 + 12 * t;
        QRadialGradient g(c, rad);
        g.setColorAt(0.0, withAlpha(lighten(light, 0.55), int(235 * (1.0 - t * 0.7))));
        g.setColorAt(0.55, withAlpha(light, int(150 * (1.0 - t * 0.75))));
        g.setColorAt(1.0, withAlpha(light, 0));
        p.setBrush(g);
        p.drawEllipse(c, rad, rad);
    }
    p.setPen(roundPen(withAlpha(QColor(0xFFF8DC), 235), 3.0));
    p.setBrush(Qt::NoBrush);
    QVector<QPointF> core;
    for (int i = 0; i <= 6; ++i)
        core.append(route.pointAtPercent(i * 0.09));
    p.drawPath(smoothOpen(core));
    p.restore();
    Rng r = st.fx.fork(0x7A11);
    for (int i = 0; i < 6; ++i) {
        const double t = 0.1 + 0.16 * i;
        const QPointF c =
                route.pointAtPercent(t) + QPointF(r.range(-8, 8), r.range(-8, 8)) * (0.6 + t);
        const double a = 6.0 - 3.0 * t;
        fillFlat(p, sparklePath(c, a, a), QColor(0xFFF2A0), QColor(0xD09A20), 1.0);
    }
    QPainterPathStroker band;
    band.setWidth(30);
    fig.add(band.createStroke(route));
}

} // namespace

Figure drawSerpent(QPainter &p, Style &st)
{
    Rng &r = st.shape;
    Figure fig;
    const double G = kGround;
    (void)r.below(3);
    const int pose = st.isPose("curled")                    ? 1
            : st.isPose("standing") || st.isPose("sitting") ? 2
                                                            : 0;
    const double maxW = r.range(24, 34);
    const double amp = r.range(10, 20);
    QVector<QPointF> ctrl;
    QVector<int> cuts; // chunk boundaries in sample indices, drawn in order
    const int samples = 160;
    const bool gliding = st.isPose("flying");
    if (gliding) {
        ctrl = glidingRoute(amp);
        cuts = {0, samples - 1};
        if (st.has("glow"))
            drawGlowTrail(p, st, fig, amp);
    } else if (pose == 0) { // waves on the ground, neck raised
        ctrl = {{22, G - 12},  {48, G - 12 - amp},        {76, G - 12},  {104, G - 12 - amp},
                {132, G - 14}, {156, G - 24 - amp * 0.5}, {166, G - 62}, {160, G - 100}};
        cuts = {0, samples - 1};
    } else if (pose == 1) { // a coiled pile
        const double R0 = r.range(58, 68);
        const double start = r.range(160, 200);
        for (int i = 0; i <= 14; ++i) {
            const double t = i / 14.0;
            const double ang = (start + 480 * t) * kPi / 180.0;
            const double rad = R0 * (1.0 - 0.45 * t);
            ctrl.append(QPointF(108 + rad * std::cos(ang),
                                G - 20 - 0.34 * rad * std::sin(ang) - 26 * t));
        }
        ctrl.append(QPointF(116, G - 70));
        ctrl.append(QPointF(124, G - 100));
        ctrl.append(QPointF(130, G - 124));
        for (int i = 0; i <= 5; ++i)
            cuts.append(std::min(samples - 1, i * samples / 5));
    } else { // rearing in an S
        ctrl = {{24, G - 12},  {60, G - 14},  {100, G - 18},  {134, G - 34},
                {130, G - 72}, {100, G - 96}, {104, G - 128}, {130, G - 146}};
        cuts = {0, samples - 1};
    }
    const double tailW = 1.5;
    Ribbon rb = makeRibbon(ctrl, samples, [&](double t) {
        const double grow = std::min(1.0, t / 0.45);
        return tailW + (maxW - tailW) * (1.0 - std::pow(1.0 - grow, 2.0))
                - maxW * 0.12 * std::max(0.0, t - 0.85) / 0.15;
    });

    const QPainterPath whole = rb.chunk(0, samples - 1);
    fig.add(whole);
    const int stripeStep = 8 + r.below(5);
    const int pattern = st.marking; // 0 plain, 1 bands, 2 spots, 3 diamonds, 4 back line
    for (int k = 0; k + 1 < cuts.size(); ++k) {
        const int from = std::max(0, cuts[k] - 1), to = cuts[k + 1];
        const QPainterPath piece = rb.chunk(from, to);
        p.setPen(Qt::NoPen);
        p.setBrush(st.main);
        p.drawPath(piece);
        p.save();
        p.setClipPath(piece);
        // Belly scales.
        QPainterPath bellyBand = rb.offsetLine(from, to, 0.55);
        p.setPen(QPen(st.belly, 1, Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        for (int i = from; i <= to; ++i) {
            const double w = rb.width[i];
            QPen pen(st.belly, w * 0.42, Qt::SolidLine, Qt::RoundCap);
            p.setPen(pen);
            if (i > from)
                p.drawLine(rb.centre[i - 1] + (rb.belly[i - 1] - rb.centre[i - 1]) * 0.62,
                           rb.centre[i] + (rb.belly[i] - rb.centre[i]) * 0.62);
        }
        p.setPen(roundPen(withAlpha(darken(st.belly, 0.3), 150), 1.0));
        for (int i = from + (from % 5); i <= to; i += 5) {
            if (rb.width[i] < 8)
                continue;
            p.drawLine(rb.centre[i] + (rb.belly[i] - rb.centre[i]) * 0.25, rb.belly[i]);
        }
        // Back pattern.
        p.setPen(Qt::NoPen);
        p.setBrush(st.markColour);
        for (int i = from; i <= to; ++i) {
            if (i % stripeStep != 0 || rb.width[i] < 6 || i > samples - 12)
                continue;
            const QPointF c = rb.centre[i];
            const QPointF toBack = rb.backSide[i] - c;
            if (pattern == 1) {
                p.setPen(roundPen(st.markColour, rb.width[i] * 0.22));
                p.drawLine(rb.backSide[i] - toBack * 0.2, c + (rb.belly[i] - c) * 0.2);
                p.setPen(Qt::NoPen);
            } else if (pattern == 2) {
                p.drawEllipse(c + toBack * 0.45, rb.width[i] * 0.13, rb.width[i] * 0.13);
            } else if (pattern == 3) {
                const QPointF along =
                        rb.centre[std::min(samples - 1, i + 3)] - rb.centre[std::max(0, i - 3)];
                QPainterPath d;
                const QPointF m = c + toBack * 0.35;
                d.moveTo(m + along * 0.5);
                d.lineTo(m + toBack * 0.42);
                d.lineTo(m - along * 0.5);
                d.lineTo(m - toBack * 0.42);
                d.closeSubpath();
                p.drawPath(d);
            }
        }
        if (pattern == 4) {
            QPainterPath line = rb.offsetLine(from, std::min(to, samples - 8), -0.45);
            p.setBrush(Qt::NoBrush);
            p.setPen(roundPen(st.markColour, 4));
            p.drawPath(line);
        }
        // Tube shading: a light streak along the back, a shadow along the belly.
        p.setBrush(Qt::NoBrush);
        p.setPen(roundPen(withAlpha(lighten(st.main, 0.6), 110), maxW * 0.14));
        p.drawPath(rb.offsetLine(from, to, -0.55));
        p.setPen(roundPen(withAlpha(darken(st.main, 0.4), 60), maxW * 0.12));
        p.drawPath(rb.offsetLine(from, to, 0.86));
        p.restore();
        // The sides only: chunks join without a seam.
        p.setBrush(Qt::NoBrush);
        p.setPen(roundPen(st.outline, st.pen));
        QPainterPath sides;
        for (int i = from; i <= to; ++i)
            i == from ? sides.moveTo(rb.backSide[i]) : sides.lineTo(rb.backSide[i]);
        for (int i = from; i <= to; ++i)
            i == from ? sides.moveTo(rb.belly[i]) : sides.lineTo(rb.belly[i]);
        if (from == 0) { // round the tail tip
            sides.moveTo(rb.backSide[0]);
            sides.lineTo(rb.belly[0]);
        }
        p.drawPath(sides);
    }
    fig.body = whole;
    fig.tailTip = rb.centre[2];
    for (int i = samples / 4; i < samples * 3 / 4; i += samples / 6)
        fig.back.append(rb.backSide[i]);

    // Head.
    const QPointF end = rb.centre.last();
    QPointF d = rb.centre.last() - rb.centre[samples - 6];
    d /= std::max(1e-6, std::hypot(d.x(), d.y()));
    const double R = maxW * r.range(0.8, 0.98);
    const QPointF hc = end + d * R * 0.35 + QPointF(R * 0.2, 0);
    const int headKind = r.below(3);
    (void)r.chance(0.3);
    if (st.ears != 0 && st.ears != 5)
        st.ears = st.ears % 2 ? 5 : 0;
    drawBackFeatures(p, st, fig, fig.back, QPointF(0, -1), maxW * 0.7);
    drawWings(p, st, fig, fig.back.isEmpty() ? end : fig.back[fig.back.size() / 2], 70, false,
              true);
    if (st.has("headspots")) {
        // Two bright patches on the neck just behind the head, one above the other.
        const QColor spot = st.accent == st.main ? QColor(0xFFD23A) : st.accent;
        const QPointF n(-d.y(), d.x());
        const QPointF at = hc - d * R * 1.05;
        p.save();
        p.setClipPath(whole);
        for (int k = -1; k <= 1; k += 2)
            fillFlat(p, ellipsePath(at + n * (k * maxW * 0.32), R * 0.5, R * 0.36), spot,
                     darken(spot, 0.45), 1.2);
        p.restore();
    }
    int snout = headKind == 2 ? 1 : 0;
    drawSideHead(p, st, fig, hc, R, headKind == 1 ? 1 : 0, snout);
    if (st.mouth == 3) { // a forked tongue instead of the little o
        QPainterPath t;
        const QPointF m = fig.mouth + QPointF(R * 0.3, 0);
        t.moveTo(m);
        t.lineTo(m + QPointF(R * 0.5, R * 0.05));
        t.lineTo(m + QPointF(R * 0.7, -R * 0.1));
        t.moveTo(m + QPointF(R * 0.5, R * 0.05));
        t.lineTo(m + QPointF(R * 0.7, R * 0.2));
        p.setPen(roundPen(QColor(0xD8324A), 2.2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(t);
    }
    fig.floating = gliding;
    return fig;
}

// ---------------------------------------------------------------------------------------------

namespace {

// A long-tailed bird in flight trails streamers: long tapering feathers from the tail root,
// sweeping back and falling away in loose curves, each widening to a rounded tip.
void drawTailStreamers(QPainter &p, const Style &st, Figure &fig, const QPointF &root,
                       const QColor &wingColour)
{
    const int n = 3;
    for (int i = n - 1; i >= 0; --i) {
        const double len = 112 - i * 16;
        const double drop = 40 + i * 26;
        const QVector<QPointF> ctrl = {root, root + QPointF(-len * 0.4, drop * 0.05 - 6),
                                       root + QPointF(-len * 0.75, drop * 0.45),
                                       root + QPointF(-len, drop)};
        const Ribbon rb = makeRibbon(ctrl, 40, [](double t) {
            return 5.0 - 2.6 * std::sin(kPi * std::min(1.0, t * 1.3)) * (t < 0.75 ? 1.0 : 0.0)
                    + (t > 0.72 ? 5.5 * std::sin(kPi * (t - 0.72) / 0.28) : 0.0);
        });
        const QPainterPath streamer = rb.chunk(0, 39);
        const QColor c = i == 1 ? wingColour : st.main;
        fillShaded(p, streamer, c, st.outline, st.pen * 0.85);
        p.setPen(roundPen(withAlpha(st.outline, 120), 1.0));
        p.setBrush(Qt::NoBrush);
        p.drawPath(rb.offsetLine(4, 38, 0.0));
        fig.add(streamer);
    }
}

// Petals dropping from a bird's wings: from points along each wing's trailing edge they drift
// down and back, turning as they fall, in the open air clear of the body.
void drawFallingPetals(QPainter &p, const Style &st, Figure &fig,
                       const QVector<QPainterPath> &wings, const QPainterPath &body)
{
    Rng r = st.detail.fork(0x9E7A);
    const QColor petal =
            st.accent == st.main ? lighten(st.main, 0.5) : mix(st.accent, st.main, 0.3);
    const QColor petal2 = lighten(st.main, 0.2);
    QPainterPathStroker margin;
    margin.setWidth(16);
    const QPainterPath keepOff = body.united(margin.createStroke(body));
    int k = 0;
    for (const QPainterPath &w : wings) {
        for (const double at : {0.45, 0.7}) {
            QPointF c = w.pointAtPercent(at);
            for (int step = 0; step < 5; ++step) {
                c += QPointF(-14 + r.range(-7, 7), 16 + r.range(-6, 6));
                if (keepOff.contains(c) || w.contains(c) || c.y() > kGround - 30)
                    continue;
                const double len = r.range(8.0, 10.0) - step * 0.5;
                const double a = r.range(0, 360);
                QPainterPath pe;
                pe.moveTo(polar(c, len, a + 180));
                pe.cubicTo(polar(c, len * 0.9, a + 120), polar(c, len * 1.2, a + 40),
                           polar(c, len * 0.85, a + 8));
                pe.lineTo(polar(c, len * 0.55, a));
                pe.lineTo(polar(c, len * 0.85, a - 8));
                pe.cubicTo(polar(c, len * 1.2, a - 40), polar(c, len * 0.9, a - 120),
                           polar(c, len, a + 180));
                const QColor col = ++k % 3 == 1 ? petal2 : petal;
                fillShaded(p, pe, col, outlineOf(col), 1.3);
                fig.add(pe);
            }
        }
    }
}

// A wing held fully open to one side (`dir` +1 right, -1 left) from the shoulder `root`: the
// coverts on the arm, the flight feathers hanging loose below them and the long primaries
// fanned out at the hand, as a bird holds its wings out to dry.
void drawOpenWing(QPainter &p, const Style &st, Figure &fig, const QPointF &root, double dir,
                  double s, const QColor &colour)
{
    const auto at = [&](double x, double y) { return root + QPointF(dir * x * s, y * s); };
    const QColor feather = darken(colour, 0.12);
    const auto quill = [&](const QPointF &base, double angle, double len, double w) {
        // angle in degrees, 0 straight out along the wing, 90 straight down
        const double a = dir > 0 ? angle : 180 - angle;
        const QPainterPath f = ellipsePath(polar(base, len * 0.5, a), len * 0.52, w, a);
        fillShaded(p, f, feather, st.outline, st.pen * 0.8);
        fig.add(f);
    };
    for (int k = 0; k < 5; ++k) // primaries, the outermost highest
        quill(at(0.55 + k * 0.035, -0.26 + k * 0.045), -18 + k * 17, s * (0.5 - k * 0.03),
              s * 0.075);
    for (int k = 0; k < 5; ++k) // secondaries along the arm
        quill(at(0.1 + k * 0.1, 0.04 - k * 0.04), 84 - k * 6, s * (0.34 - k * 0.01), s * 0.085);
    QPainterPath coverts;
    coverts.moveTo(at(0, -0.08));
    coverts.cubicTo(at(0.18, -0.3), at(0.36, -0.36), at(0.5, -0.34));
    coverts.quadTo(at(0.66, -0.32), at(0.7, -0.22));
    coverts.quadTo(at(0.62, -0.08), at(0.52, -0.04));
    for (int k = 4; k >= 0; --k) // a scalloped lower edge over the hanging feathers
        coverts.quadTo(at(0.1 * k + 0.05, 0.06 - k * 0.02 + 0.06), at(0.1 * k, 0.1 - k * 0.03));
    coverts.closeSubpath();
    fillShaded(p, coverts, colour, st.outline, st.pen);
    p.save();
    p.setClipPath(coverts);
    p.setPen(roundPen(withAlpha(st.outline, 140), 1.2));
    for (int k = 1; k < 5; ++k)
        p.drawLine(at(0.12 * k, -0.2), at(0.12 * k - 0.02, 0.04));
    p.restore();
    fig.add(coverts);
}

// A bird standing face on with both wings held out wide to the sides, its head turned to show
// the beak: the way a diving bird dries its wings after a swim.
Figure drawDryingBird(QPainter &p, Style &st)
{
    Rng r = st.shape.fork(0xD21E);
    Figure fig;
    const double G = kGround;
    const QPointF bc(110, 142);
    const double brx = r.range(32, 36), bry = r.range(44, 48);
    const double span = r.range(78, 86);
    const QColor wingColour = mix(st.main, st.accent, isVeryDark(st.main) ? 0.3 : 0.2);
    const QColor legColour(0xE89A3A);

    // The tail, a short fan pointing down behind the legs.
    for (int k = -1; k <= 1; ++k) {
        const double a = 90 + k * 16;
        const QPointF base = bc + QPointF(k * 6, bry * 0.6);
        const QPainterPath f = ellipsePath(polar(base, 16, a), 18, 7, a);
        fillShaded(p, f, k == 0 ? wingColour : st.main, st.outline, st.pen);
        fig.add(f);
    }
    fig.tailTip = bc + QPointF(0, bry * 0.6 + 32);
    // Wings behind the body, both out to the sides.
    const QPointF leftRoot = bc + QPointF(-brx * 0.55, -bry * 0.5);
    const QPointF rightRoot = bc + QPointF(brx * 0.55, -bry * 0.5);
    drawOpenWing(p, st, fig, leftRoot, -1, span, wingColour);
    drawOpenWing(p, st, fig, rightRoot, 1, span * 0.96, darken(wingColour, 0.08));
    // Legs and toes.
    for (int k = -1; k <= 1; k += 2) {
        const double x = bc.x() + k * brx * 0.38;
        QPainterPath l;
        l.moveTo(x, bc.y() + bry * 0.8);
        l.lineTo(x + k * 2, G - 4);
        tube(p, l, legColour, darken(legColour, 0.45), 4.5, 1.4);
        QPainterPath toesPath;
        for (int t = -1; t <= 1; ++t) {
            toesPath.moveTo(x + k * 2, G - 4);
            toesPath.lineTo(x + k * 2 + t * 7, G);
        }
        tube(p, toesPath, legColour, darken(legColour, 0.45), 3.2, 1.2);
        fig.feet.append(QPointF(x + k * 2, G));
    }
    // Body and neck.
    const QPointF hc = bc + QPointF(4, -bry - 20);
    const double headR = r.range(24, 27);
    QPainterPath body = ellipsePath(bc, brx, bry);
    body = body.united(
            smoothClosed({bc + QPointF(-brx * 0.55, -bry * 0.6), hc + QPointF(-headR * 0.5, 0),
                          hc + QPointF(headR * 0.5, 0), bc + QPointF(brx * 0.55, -bry * 0.6)}));
    fillShaded(p, body, st.main, st.outline, 0);
    drawBellyPatch(p, st, body, bc + QPointF(0, bry * 0.2), brx * 0.6, bry * 0.62);
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(st.outline, st.pen));
    p.drawPath(body);
    fig.add(body);
    fig.body = ellipsePath(bc, brx, bry);
    drawSideHead(p, st, fig, hc, headR, 0, 0);
    fig.floating = false;
    fig.back = {leftRoot + QPointF(-span * 0.4, -span * 0.3), hc + QPointF(0, -headR),
                rightRoot + QPointF(span * 0.4, -span * 0.3)};
    return fig;
}

} // namespace

Figure drawBird(QPainter &p, Style &st)
{
    if (st.has("drying") && !st.isPose("flying") && !st.isPose("floating"))
        return drawDryingBird(p, st);
    Rng &r = st.shape;
    Figure fig;
    const double G = kGround;
    (void)r.chance(0.4);
    const bool flying = st.isPose("flying") || st.isPose("floating");
    const int beakKind = r.below(4);
    const int wingKind = r.below(3);
    const int tailFeathers = 3 + r.below(3);
    const double headR = r.range(24, 31);
    const QColor wingColour = r.chance(0.5)
            ? darken(st.main, 0.12)
            : (isVeryLight(st.main) ? st.accent : mix(st.main, st.accent, 0.55));
    const QColor legColour(0xE89A3A);
    QVector<QPainterPath> wingPaths; // for what falls from the wings

    QPointF bc;
    double brx, bry, tilt;
    if (flying) {
        bc = QPointF(104, 118);
        brx = r.range(46, 54);
        bry = r.range(30, 36);
        tilt = -12;
    } else {
        bc = QPointF(100, 136);
        brx = r.range(40, 48);
        bry = r.range(44, 52);
        tilt = -22;
    }
    // A wader stands tall on stilts: the body rides higher and slimmer.
    const bool stilts = !flying && st.has("longlegs");
    if (stilts) {
        bc.ry() -= 50;
        bry *= 0.72;
        tilt = -14;
    }
    const bool spread = !flying && st.has("spread");
    const QPointF hc =
            flying ? bc + QPointF(brx * 0.95, -bry * 0.75) : bc + QPointF(brx * 0.62, -bry * 1.0);
    const double wingSpan = r.range(70, 92);

    auto wing = [&](const QPointF &root, double angle, double span, bool farWing) {
        QPainterPath w;
        QTransform t;
        t.translate(root.x(), root.y());
        t.rotate(angle);
        const double s = span;
        QPainterPath local;
        local.moveTo(0, -s * 0.12);
        local.cubicTo(s * 0.3, -s * 0.28, s * 0.75, -s * 0.25, s, -s * 0.05);
        // Feathered trailing edge.
        const int n = wingKind == 2 ? 5 : 4;
        QPointF prev(s, -s * 0.05);
        for (int i = 1; i <= n; ++i) {
            const double f = double(i) / n;
            const QPointF next(s * (1.0 - f),
                               s * (0.1 + 0.12 * std::sin(f * kPi)) * (wingKind == 1 ? 0.6 : 1.0));
            const QPointF mid =
                    (prev + next) * 0.5 + QPointF(wingKind == 2 ? s * 0.08 : s * 0.04, s * 0.1);
            local.quadTo(mid, next);
            prev = next;
        }
        local.closeSubpath();
        w = t.map(local);
        wingPaths.append(w);
        fillShaded(p, w, farWing ? darken(wingColour, 0.15) : wingColour, st.outline, st.pen);
        p.save();
        p.setClipPath(w);
        p.setPen(roundPen(withAlpha(st.outline, 140), 1.2));
        for (int i = 1; i < n; ++i) {
            const double f = double(i) / n;
            p.drawLine(t.map(QPointF(s * (1.0 - f) + s * 0.05, s * 0.12)),
                       t.map(QPointF(s * (1.0 - f) * 0.8 + s * 0.12, -s * 0.06)));
        }
        p.restore();
        fig.add(w);
    };

    // Tail feathers.
    const QPointF tailRoot =
            flying ? bc + QPointF(-brx * 0.85, bry * 0.1) : bc + QPointF(-brx * 0.7, bry * 0.55);
    if (flying && st.has("longtail"))
        drawTailStreamers(p, st, fig, tailRoot + QPointF(6, 0), wingColour);
    for (int i = 0; i < tailFeathers; ++i) {
        const double spreadAng = (flying ? 180 : 150) + (i - (tailFeathers - 1) / 2.0) * 14;
        const double len = r.range(34, 44) + (i == tailFeathers / 2 ? 8 : 0);
        const QPainterPath f =
                ellipsePath(polar(tailRoot, len * 0.45, spreadAng), len * 0.52, 7.5, spreadAng);
        fillShaded(p, f, i % 2 ? wingColour : st.main, st.outline, st.pen);
        fig.add(f);
    }
    fig.tailTip = polar(tailRoot, 40, flying ? 180 : 150);

    // The wing beat: raised, spread level in a glide, or swept down.
    const int beat = st.detail.fork(41).below(3);
    const double farAngle = beat == 0 ? -128 : beat == 1 ? -165 : 160;
    const double nearAngle = beat == 0 ? -100 : beat == 1 ? -150 : 125;
    if (flying)
        wing(bc + QPointF(-14, -bry * 0.5), farAngle + r.range(-8, 8), wingSpan * 0.9, true);
    else if (spread) // held open and up, as when drying or dancing
        wing(bc + QPointF(-6, -bry * 0.5), -96, wingSpan * 0.85, true);

    // Legs.
    if (!flying) {
        for (int i = 0; i < 2; ++i) {
            const double x = bc.x() - 8 + i * 18;
            QPainterPath l;
            l.moveTo(x, bc.y() + bry * 0.8);
            if (stilts) // a backward knee halfway down, the far leg stepping forward
                l.lineTo(x - 6 + i * 10, (bc.y() + bry * 0.8 + G) / 2);
            l.lineTo(x + 2 + (stilts ? i * 8 - 4 : 0), G - 4);
            tube(p, l, legColour, darken(legColour, 0.45), stilts ? 4.0 : 4.5, 1.4);
            QPainterPath toesPath;
            const double fx = x + 2 + (stilts ? i * 8 - 4 : 0);
            for (int k = -1; k <= 1; ++k) {
                toesPath.moveTo(fx, G - 4);
                toesPath.lineTo(fx + k * 7 + 3, G);
            }
            tube(p, toesPath, legColour, darken(legColour, 0.45), 3.2, 1.2);
            fig.feet.append(QPointF(fx, G));
        }
    } else {
        for (int i = 0; i < 2; ++i) {
            QPainterPath l;
            l.moveTo(bc.x() - 6 + i * 12, bc.y() + bry * 0.8);
            l.lineTo(bc.x() - 16 + i * 12, bc.y() + bry * 1.2);
            tube(p, l, legColour, darken(legColour, 0.45), 4.0, 1.3);
        }
    }

    // Body and head as one silhouette.
    QPainterPath body = ellipsePath(bc, brx, bry, tilt);
    const QPainterPath head = headShape(hc, headR, r.below(2) ? 0 : 1);
    QPainterPath neck = smoothClosed(
            {bc + QPointF(brx * 0.2, -bry * 0.5), hc + QPointF(-headR * 0.7, 0),
             hc + QPointF(headR * 0.4, headR * 0.6), bc + QPointF(brx * 0.7, -bry * 0.1)});
    body = body.united(neck).united(head);
    fillShaded(p, body, st.main, st.outline, 0);
    drawBellyPatch(p, st, body,
                   bc + (flying ? QPointF(brx * 0.3, bry * 0.45) : QPointF(brx * 0.35, bry * 0.15)),
                   brx * 0.55, bry * 0.62);
    if (st.marking == 1) { // dark bars across breast and back
        p.save();
        p.setClipPath(body);
        p.setPen(roundPen(withAlpha(st.markColour, 210), 4.0));
        for (int i = -3; i <= 4; ++i) {
            const QPointF c = bc + QPointF(i * 3.0, i * bry * 0.26);
            QPainterPath bar;
            bar.moveTo(c + QPointF(-brx * 1.1, -6));
            bar.quadTo(c + QPointF(0, 6), c + QPointF(brx * 1.1, -4));
            p.drawPath(bar);
        }
        p.restore();
    } else if (st.marking == 2) {
        drawMarkings(p, st, ellipsePath(bc, brx, bry, tilt), 2);
    }
    if (st.marking == 3) {
        p.save();
        p.setClipPath(body);
        fillFlat(p,
                 ellipsePath(hc + QPointF(headR * 0.2, -headR * 0.1), headR * 0.8, headR * 0.32,
                             -10),
                 st.markColour, st.markColour, 0);
        p.restore();
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(st.outline, st.pen));
    p.drawPath(body);
    fig.add(body);
    fig.body = ellipsePath(bc, brx, bry, tilt);

    // The near wing, folded on the side or raised.
    if (flying)
        wing(bc + QPointF(-6, -bry * 0.3), nearAngle + r.range(-10, 6), wingSpan, false);
    else if (spread)
        wing(bc + QPointF(-brx * 0.1, -bry * 0.3), -150, wingSpan * 0.95, false);
    else
        wing(bc + QPointF(brx * 0.3, -bry * 0.35), 152 + r.range(-8, 8), brx * 1.45, false);
    if (st.has("petals"))
        drawFallingPetals(p, st, fig, wingPaths, body);

    // Crest.
    const int crestKind = st.crest;
    if (crestKind == 1 || crestKind == 3) {
        for (int i = 2; i >= 0; --i) {
            const QPointF base = polar(hc, headR * 0.8, -98 - i * 16);
            const QPainterPath feather =
                    flamePath(base, headR * 0.34, headR * (0.95 - i * 0.15), -0.7 - i * 0.2);
            fillShaded(p, feather, i == 1 ? st.accent : st.main,
                       i == 1 ? outlineOf(st.accent) : st.outline, st.pen * 0.85);
            fig.add(feather);
        }
    } else if (crestKind == 2) {
        drawCrest(p, st, hc, headR, -100, headR * 0.6);
    }

    // Beak.
    QPainterPath beakPath;
    const QPointF b0 = hc + QPointF(headR * 0.82, -headR * 0.1);
    switch (beakKind) {
    case 0:
        beakPath = polygonPath({b0 + QPointF(-2, -headR * 0.22),
                                b0 + QPointF(headR * 0.6, headR * 0.12),
                                b0 + QPointF(-2, headR * 0.4)});
        break;
    case 1:
        beakPath = polygonPath({b0 + QPointF(-2, -headR * 0.16),
                                b0 + QPointF(headR * 1.05, headR * 0.16),
                                b0 + QPointF(-2, headR * 0.3)});
        break;
    case 2:
        beakPath.moveTo(b0 + QPointF(-2, -headR * 0.24));
        beakPath.quadTo(b0 + QPointF(headR * 0.7, -headR * 0.25),
                        b0 + QPointF(headR * 0.62, headR * 0.38));
        beakPath.quadTo(b0 + QPointF(headR * 0.42, headR * 0.2), b0 + QPointF(-2, headR * 0.36));
        beakPath.closeSubpath();
        break;
    default:
        beakPath.addRoundedRect(
                QRectF(b0.x() - 4, b0.y() - headR * 0.1, headR * 0.75, headR * 0.36), headR * 0.18,
                headR * 0.18);
        break;
    }
    if (st.has("bandedbeak")) {
        // A deep beak banded across in red and yellow.
        beakPath = smoothClosed(
                {b0 + QPointF(-3, -headR * 0.42), b0 + QPointF(headR * 0.5, -headR * 0.2),
                 b0 + QPointF(headR * 1.0, headR * 0.18), b0 + QPointF(headR * 0.45, headR * 0.5),
                 b0 + QPointF(-3, headR * 0.55)},
                0.2);
        const QColor yellow(0xFFD23A), red = st.accent == st.main ? QColor(0xE03A2A) : st.accent;
        fillShaded(p, beakPath, yellow, darken(yellow, 0.5), 0);
        p.save();
        p.setClipPath(beakPath);
        for (int k = 0; k < 2; ++k) {
            const double x = b0.x() + headR * (0.12 + k * 0.42);
            fillFlat(p,
                     polygonPath({QPointF(x, b0.y() - headR),
                                  QPointF(x + headR * 0.2, b0.y() - headR),
                                  QPointF(x + headR * 0.14, b0.y() + headR),
                                  QPointF(x - headR * 0.06, b0.y() + headR)}),
                     red, red, 0);
        }
        p.restore();
        p.setBrush(Qt::NoBrush);
        p.setPen(roundPen(darken(red, 0.5), st.pen * 0.9));
        p.drawPath(beakPath);
    } else {
        fillShaded(p, beakPath, st.beak, darken(st.beak, 0.45), st.pen * 0.9);
    }
    p.setPen(roundPen(darken(st.beak, 0.45), 1.2));
    p.drawLine(b0 + QPointF(0, headR * 0.12),
               b0 + QPointF(headR * (beakKind == 1 ? 0.8 : 0.4), headR * 0.14));
    fig.add(beakPath);
    if (st.has("beard")) { // stiff throat feathers hanging under the beak
        for (int i = 0; i < 5; ++i) {
            const QPointF base = hc + QPointF(headR * (0.25 + i * 0.13), headR * 0.55);
            const QPainterPath tuft =
                    flamePath(base, headR * 0.2, -headR * (0.75 - std::abs(i - 2) * 0.12), 0.4);
            fillShaded(p, tuft, darken(st.main, 0.2), st.outline, st.pen * 0.7);
            fig.add(tuft);
        }
    }

    const double er = headR * (st.eyeStyle == 2 ? 0.24 : 0.26);
    drawEyes(p, st, hc + QPointF(headR * 0.36, -headR * 0.18),
             hc + QPointF(-headR * 0.18, -headR * 0.2), er);
    drawCheeks(p, st, hc + QPointF(headR * 0.55, headR * 0.4),
               hc + QPointF(-headR * 0.35, headR * 0.35), headR * 0.15);
    fig.top = hc + QPointF(0, -headR);
    fig.mouth = b0 + QPointF(headR * 0.4, 0);
    fig.floating = flying;
    fig.back = {bc + QPointF(-brx * 0.3, -bry * 0.9), bc + QPointF(0, -bry),
                hc + QPointF(-headR * 0.4, -headR * 0.8)};
    return fig;
}

// ---------------------------------------------------------------------------------------------

namespace {

// A bony scute: a kite with a keel down its middle, pointing along `along` (the tail behind).
void drawScute(QPainter &p, const Style &st, const QPointF &c, double s, const QPointF &along,
               const QColor &bone)
{
    const QPointF n(-along.y(), along.x());
    const QPainterPath kite = smoothClosed(
            {c + along * s * 0.62, c + n * s * 0.4, c - along * s * 0.7, c - n * s * 0.4}, 0.18);
    fillShaded(p, kite, bone, outlineOf(bone), st.pen * 0.75);
    p.setPen(roundPen(withAlpha(darken(bone, 0.45), 200), 1.3));
    p.drawLine(c - along * s * 0.55, c + along * s * 0.5);
    p.setPen(roundPen(withAlpha(lighten(bone, 0.6), 200), 1.2));
    p.drawLine(c - along * s * 0.3 - n * s * 0.16, c + along * s * 0.3 - n * s * 0.12);
}

// An armoured fish (the fish build's body outline: centre, length, height, taper): a bony shield
// over the head, and rows of scutes along the flank and belly. The row
// along the back is drawn separately, over the outline, so that it stands out of the silhouette.
void drawFishArmour(QPainter &p, const Style &st, const QPainterPath &body, double cx, double cy,
                    double L, double H, double taper)
{
    const QColor bone = mix(st.main, QColor(0xD8C8A0), 0.62);
    const double headX = cx + L * 0.18; // where the build draws the gill line
    p.save();
    p.setClipPath(body, Qt::IntersectClip);
    // The head shield, from the gill line forward: plates fitted together, pitted like old bone.
    QPainterPath shield;
    shield.moveTo(headX, cy - H);
    shield.lineTo(headX, cy - H * 0.28);
    shield.quadTo(headX - 10, cy, headX, cy + H * 0.26);
    shield.lineTo(headX, cy + H);
    shield.lineTo(cx + L, cy + H);
    shield.lineTo(cx + L, cy - H);
    shield.closeSubpath();
    fillShaded(p, shield, bone, outlineOf(bone), 0);
    p.setPen(roundPen(withAlpha(darken(bone, 0.5), 210), 1.6));
    p.setBrush(Qt::NoBrush);
    const double hx = cx + L * 0.36;
    p.drawLine(QPointF(headX + L * 0.04, cy - H * 0.5), QPointF(hx - L * 0.02, cy - H * 0.18));
    p.drawLine(QPointF(hx - L * 0.02, cy - H * 0.18), QPointF(cx + L * 0.5, cy - H * 0.3));
    p.drawLine(QPointF(hx - L * 0.02, cy - H * 0.18), QPointF(hx - L * 0.06, cy + H * 0.1));
    p.drawLine(QPointF(hx - L * 0.06, cy + H * 0.1), QPointF(cx + L * 0.5, cy + H * 0.02));
    Rng r = st.mark.fork(0xB0E5);
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(darken(bone, 0.4), 150));
    for (int i = 0; i < 14; ++i)
        p.drawEllipse(QPointF(headX + L * r.range(0.04, 0.3), cy + H * r.range(-0.4, 0.3)), 1.3,
                      1.3);
    // Scute rows along the flank and along the lower side, smaller towards the tail.
    const auto edge = [&](double x, double side) {
        const double cs = std::clamp((x - cx) / (L * 0.5), -1.0, 1.0);
        const double f = 1.0 - taper * std::pow((1.0 - cs) * 0.5, 1.6);
        return cy + side * H * 0.5 * std::sqrt(1.0 - cs * cs) * f;
    };
    for (const double side : {-0.05, 0.72}) {
        const int n = 6;
        for (int i = 0; i < n; ++i) {
            const double x = cx - L * 0.34 + (headX - L * 0.06 - (cx - L * 0.34)) * i / (n - 1);
            const double y = side < 0.5 ? cy + H * side : edge(x, side);
            const double s = H * (0.14 + 0.07 * i / (n - 1)) * (side < 0.5 ? 1.0 : 0.8);
            drawScute(p, st, QPointF(x, y), s, QPointF(1, 0), bone);
        }
    }
    p.restore();
}

// The ridge of scutes along an armoured fish's back, over the body's outline.
void drawFishRidge(QPainter &p, const Style &st, double cx, double cy, double L, double H,
                   double taper)
{
    const QColor bone = mix(st.main, QColor(0xD8C8A0), 0.62);
    const auto top = [&](double x) {
        const double cs = std::clamp((x - cx) / (L * 0.5), -1.0, 1.0);
        const double f = 1.0 - taper * std::pow((1.0 - cs) * 0.5, 1.6);
        return QPointF(x, cy - H * 0.5 * std::sqrt(1.0 - cs * cs) * f);
    };
    const int n = 7;
    for (int i = 0; i < n; ++i) {
        const double x = cx - L * 0.38 + L * 0.66 * i / (n - 1);
        const QPointF q = top(x), q2 = top(x + 2);
        QPointF along = q2 - q;
        along /= std::max(1e-6, std::hypot(along.x(), along.y()));
        const double s = H * (0.2 + 0.08 * std::sin(kPi * i / (n - 1)));
        drawScute(p, st, q + QPointF(along.y(), -along.x()) * s * 0.2, s, along, bone);
    }
}

// A heavy lid of bone over an old fish's eye, half closed, under a ridged brow.
void drawBonyBrow(QPainter &p, const Style &st, const QPointF &eye, double er)
{
    const QColor bone = mix(st.main, QColor(0xD8C8A0), 0.62);
    QPainterPath lid;
    lid.moveTo(eye + QPointF(-er * 1.12, -er * 0.05));
    lid.quadTo(eye + QPointF(0, -er * 0.42), eye + QPointF(er * 1.12, -er * 0.15));
    lid.cubicTo(eye + QPointF(er * 1.0, -er * 1.45), eye + QPointF(-er * 1.0, -er * 1.45),
                eye + QPointF(-er * 1.12, -er * 0.05));
    fillShaded(p, lid, bone, outlineOf(bone), st.pen * 0.85);
    p.setPen(roundPen(withAlpha(darken(bone, 0.45), 200), 1.3));
    p.setBrush(Qt::NoBrush);
    QPainterPath ridge;
    ridge.moveTo(eye + QPointF(-er * 0.7, -er * 0.75));
    ridge.quadTo(eye + QPointF(0, -er * 1.05), eye + QPointF(er * 0.7, -er * 0.8));
    p.drawPath(ridge);
}

} // namespace

Figure drawFish(QPainter &p, Style &st)
{
    Rng &r = st.shape;
    Figure fig;
    const double cx = 114, cy = 116;
    // An armoured fish is drawn longer and lower, an old heavy body.
    const bool armoured = st.has("plates");
    const double L = r.range(120, 156) + (armoured ? 22 : 0),
                 H = r.range(58, 96) * (armoured ? 0.92 : 1);
    const double taper = r.range(0.5, 0.72);
    const int tailKind = r.below(4);
    const int dorsalKind = r.below(3);
    (void)r.chance(0.15);
    (void)r.chance(0.2);
    const bool lure = st.has("glow") || st.has("antennae");
    const bool whiskers = st.has("whiskers");
    const bool puffy = H > 88 && r.chance(0.5);
    const QColor finColour = r.chance(0.5) ? mix(st.main, st.accent, 0.6) : lighten(st.main, 0.25);
    const QColor finLine = outlineOf(finColour);

    QVector<QPointF> pts;
    for (int i = 0; i < 40; ++i) {
        const double a = 2.0 * kPi * i / 40;
        const double cs = std::cos(a);
        const double f = 1.0 - taper * std::pow((1.0 - cs) * 0.5, 1.6);
        pts.append(QPointF(cx + L * 0.5 * cs,
                           cy + H * 0.5 * std::sin(a) * f + (std::sin(a) > 0 ? H * 0.04 : 0)));
    }
    const QPainterPath body = smoothClosed(pts);
    const double tailX = cx - L * 0.5 + 6;
    const double tailH = H * (1.0 - taper) * 0.5 + 6;

    auto fin = [&](const QPainterPath &f) {
        fillShaded(p, f, finColour, finLine, st.pen);
        p.save();
        p.setClipPath(f);
        p.setPen(roundPen(withAlpha(finLine, 120), 1.1));
        const QRectF b = f.boundingRect();
        for (int i = 1; i < 6; ++i)
            p.drawLine(QPointF(b.left() + b.width() * i / 6.0, b.top()),
                       QPointF(b.center().x(), b.bottom() + b.height()));
        p.restore();
        fig.add(f);
    };

    // Tail fin.
    QPainterPath tailFin;
    const double T = r.range(34, 46);
    switch (tailKind) {
    case 0: // forked
        tailFin = smoothClosed({{tailX + 4, cy - tailH},
                                {tailX - T, cy - T * 0.95},
                                {tailX - T * 0.5, cy},
                                {tailX - T, cy + T * 0.95},
                                {tailX + 4, cy + tailH}},
                               0.25);
        break;
    case 1: // round fan
        tailFin = smoothClosed({{tailX + 4, cy - tailH * 0.8},
                                {tailX - T * 0.6, cy - T * 0.75},
                                {tailX - T * 1.05, cy},
                                {tailX - T * 0.6, cy + T * 0.75},
                                {tailX + 4, cy + tailH * 0.8}},
                               0.5);
        break;
    case 2: // crescent
        tailFin = smoothClosed({{tailX + 4, cy - tailH * 0.6},
                                {tailX - T * 0.7, cy - T * 1.05},
                                {tailX - T * 0.42, cy - T * 0.3},
                                {tailX - T * 0.36, cy},
                                {tailX - T * 0.42, cy + T * 0.3},
                                {tailX - T * 0.7, cy + T * 1.05},
                                {tailX + 4, cy + tailH * 0.6}},
                               0.35);
        break;
    default: // long veil
        tailFin = smoothClosed({{tailX + 4, cy - tailH},
                                {tailX - T * 0.7, cy - T * 0.6},
                                {tailX - T * 1.3, cy - T * 0.2},
                                {tailX - T * 1.1, cy + T * 0.3},
                                {tailX - T * 1.35, cy + T * 0.8},
                                {tailX - T * 0.4, cy + T * 0.55},
                                {tailX + 4, cy + tailH}},
                               0.5);
        break;
    }
    fin(tailFin);
    fig.tailTip = QPointF(tailX - T * 0.8, cy - T * 0.6);

    // Dorsal and belly fins behind the body.
    QPainterPath dorsal;
    const double topY = cy - H * 0.5;
    if (dorsalKind == 0) {
        dorsal = smoothClosed({{cx - L * 0.22, topY + 10},
                               {cx - L * 0.12, topY - H * 0.36},
                               {cx + L * 0.12, topY + 6}},
                              0.35);
    } else if (dorsalKind == 1) {
        dorsal = smoothClosed({{cx - L * 0.3, topY + 14},
                               {cx - L * 0.22, topY - H * 0.28},
                               {cx, topY - H * 0.34},
                               {cx + L * 0.15, topY + 4}},
                              0.5);
    } else {
        QVector<QPointF> spikes;
        for (int i = 0; i <= 8; ++i) {
            const double x = cx - L * 0.25 + L * 0.42 * i / 8.0;
            spikes.append(QPointF(x, topY + (i % 2 ? -H * 0.2 : 4) + (i == 0 || i == 8 ? 10 : 0)));
        }
        dorsal = polygonPath(spikes);
    }
    if (!armoured) // the ridge of scutes stands in its place
        fin(dorsal);
    fin(smoothClosed({{cx - L * 0.05, cy + H * 0.42},
                      {cx - L * 0.14, cy + H * 0.72},
                      {cx + L * 0.08, cy + H * 0.45}},
                     0.4));

    // Body.
    fillShaded(p, body, st.main, st.outline, 0);
    p.save();
    p.setClipPath(body);
    fillFlat(p, ellipsePath(QPointF(cx + L * 0.06, cy + H * 0.42), L * 0.46, H * 0.3), st.belly,
             st.belly, 0);
    if (armoured)
        drawFishArmour(p, st, body, cx, cy, L, H, taper);
    else if (st.marking == 1 || st.marking == 4) { // vertical bands
        p.setPen(roundPen(st.markColour, L * 0.06));
        for (int i = 0; i < 3; ++i) {
            const double x = cx - L * 0.22 + i * L * 0.2;
            p.drawLine(QPointF(x, cy - H), QPointF(x - 6, cy + H));
        }
    } else if (st.marking == 2) {
        Rng m = st.mark.fork(3);
        p.setPen(Qt::NoPen);
        p.setBrush(st.markColour);
        for (int i = 0; i < 8; ++i)
            p.drawEllipse(QPointF(cx + L * m.range(-0.35, 0.15), cy + H * m.range(-0.35, 0.15)),
                          4.5, 4.5);
    } else if (st.marking == 3 || st.marking == 0) { // scales
        p.setBrush(Qt::NoBrush);
        p.setPen(roundPen(withAlpha(st.outline, 90), 1.3));
        for (int row = -2; row <= 2; ++row) {
            for (int col = 0; col < 6; ++col) {
                const double x = cx - L * 0.34 + col * 13 + (row % 2 ? 6.5 : 0);
                const double y = cy + row * 11;
                QPainterPath sc;
                sc.moveTo(x, y - 6);
                sc.quadTo(x + 8, y, x, y + 6);
                p.drawPath(sc);
            }
        }
    }
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(st.outline, st.pen));
    p.drawPath(body);
    fig.add(body);
    fig.body = body;
    if (armoured)
        drawFishRidge(p, st, cx, cy, L, H, taper);
    if (puffy) { // small soft spines
        for (int i = 0; i < 10; ++i) {
            const double a = -150 + i * 24;
            const QPointF base(cx + L * 0.5 * std::cos(a * kPi / 180) * 0.92,
                               cy + H * 0.5 * std::sin(a * kPi / 180) * 0.92);
            QPainterPath s;
            s.moveTo(polar(base, 4, a - 90));
            s.lineTo(polar(base, 9, a));
            s.lineTo(polar(base, 4, a + 90));
            fillFlat(p, s, st.belly, st.outline, 1.2);
        }
    }

    // Gill and side fin.
    const double headX = cx + L * 0.18;
    p.setPen(roundPen(withAlpha(st.outline, 200), st.pen * 0.8));
    QPainterPath gill;
    gill.moveTo(headX, cy - H * 0.28);
    gill.quadTo(headX - 10, cy, headX, cy + H * 0.26);
    p.drawPath(gill);
    fin(smoothClosed({{headX - 4, cy + 4},
                      {headX - 30, cy - 4},
                      {headX - 34, cy + 14},
                      {headX - 6, cy + 14}},
                     0.5));

    // Face.
    const QPointF eye(cx + L * 0.3, cy - H * 0.1);
    const double er = std::clamp(H * 0.15, 9.0, 14.0);
    drawEye(p, st, eye, er);
    if (st.eyeCount != 1)
        drawEye(p, st, eye + QPointF(-er * 1.6, -er * 0.25), er * 0.7, true);
    if (armoured)
        drawBonyBrow(p, st, eye, er);
    const QPointF mouth(cx + L * 0.47, cy + H * 0.1);
    fillFlat(p, ellipsePath(mouth, 4.5, 3.2), QColor(0xE8707E), darken(QColor(0xE8707E), 0.45),
             1.3);
    drawCheeks(p, st, eye + QPointF(er * 0.6, er * 1.3), eye + QPointF(-er * 1.8, er * 1.2),
               er * 0.45);
    if (whiskers) {
        p.setPen(roundPen(st.outline, 1.6));
        p.setBrush(Qt::NoBrush);
        QPainterPath w;
        w.moveTo(mouth + QPointF(-2, 3));
        w.quadTo(mouth + QPointF(6, 22), mouth + QPointF(-6, 28));
        w.moveTo(mouth + QPointF(-6, 2));
        w.quadTo(mouth + QPointF(-2, 16), mouth + QPointF(-16, 22));
        p.drawPath(w);
    }
    if (lure) {
        QPainterPath stalk;
        const QPointF root(cx + L * 0.28, topY + 6);
        stalk.moveTo(root);
        stalk.quadTo(root + QPointF(10, -40), root + QPointF(30, -34));
        tube(p, stalk, st.main, st.outline, 3.5, 1.3);
        const QPointF bulb = root + QPointF(32, -30);
        QRadialGradient g(bulb, 18);
        g.setColorAt(0.0, QColor(255, 250, 190, 200));
        g.setColorAt(1.0, QColor(255, 250, 190, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(bulb, 18, 18);
        fillShaded(p, ellipsePath(bulb, 6, 6), QColor(0xFFF07A), QColor(0xC0A020), 1.3);
        fig.add(ellipsePath(bulb, 8, 8));
    }
    // A few bubbles.
    for (int i = 0; i < 3; ++i) {
        const QPointF b = mouth + QPointF(8 + i * 5, -14 - i * 14);
        p.setPen(roundPen(QColor(0x7AB6E0), 1.3));
        p.setBrush(QColor(235, 246, 255, 200));
        p.drawEllipse(b, 3.0 + i, 3.0 + i);
    }
    fig.top = QPointF(cx, topY - 6);
    fig.mouth = mouth;
    fig.floating = true;
    fig.back = {QPointF(cx - L * 0.3, topY + 10), QPointF(cx + L * 0.18, topY + 4)};
    return fig;
}

// ---------------------------------------------------------------------------------------------

// ---------------------------------------------------------------------------------------------

Figure drawFloater(QPainter &p, Style &st)
{
    Rng &r = st.shape;
    Figure fig;
    // 0 orb, 2 balloon, 3 puff; the dome with tentacles is left to the jellies, so that a wisp
    // or a ball never reads as one.
    const int pick = r.below(4);
    const int form = pick == 1 ? 3 : pick;
    const double R = r.range(46, 60);
    const QPointF c(110, 100 + r.range(-6, 6));
    drawWings(p, st, fig, c + QPointF(-R * 0.5, -R * 0.3), R * 1.2, true, true);
    p.save(); // the right wing is the left one mirrored about the middle
    p.translate(2 * c.x(), 0);
    p.scale(-1, 1);
    drawWings(p, st, fig, c + QPointF(-R * 0.5, -R * 0.3), R * 1.2, true, true);
    p.restore();
    const bool glow = false; // a glowing floater gets the halo every glowing figure gets
    const int topper = st.has("antennae")         ? 1
            : st.has("spikes") || st.has("crest") ? 2
            : st.has("fins")                      ? 3
                                                  : 0;

    if (glow) {
        QRadialGradient g(c, R * 1.7);
        const QColor halo = lighten(st.accent, 0.4);
        g.setColorAt(0.0, withAlpha(halo, 170));
        g.setColorAt(0.55, withAlpha(halo, 70));
        g.setColorAt(1.0, withAlpha(halo, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c, R * 1.7, R * 1.7);
    }

    QPainterPath body;
    switch (form) {
    case 2:
        body = smoothClosed({c + QPointF(0, -R * 1.05), c + QPointF(R * 0.95, -R * 0.35),
                             c + QPointF(R * 0.6, R * 0.6), c + QPointF(0, R * 0.95),
                             c + QPointF(-R * 0.6, R * 0.6), c + QPointF(-R * 0.95, -R * 0.35)});
        break;
    case 3:
        body = ellipsePath(c, R * 0.9, R * 0.78);
        for (int i = 0; i < 7; ++i)
            body = body.united(
                    ellipsePath(polar(c, R * 0.72, i * 360.0 / 7 + 10), R * 0.36, R * 0.36));
        break;
    default: body = ellipsePath(c, R, R * 0.96); break;
    }

    // Side fins and the ring's far half go behind the body.
    const bool ring = topper == 4;
    if (topper == 3) {
        for (int side = -1; side <= 1; side += 2) {
            const QPainterPath f = ellipsePath(c + QPointF(side * R * 0.95, -R * 0.1), R * 0.38,
                                               R * 0.18, side * -25);
            fillShaded(p, f, st.accent, outlineOf(st.accent), st.pen);
            fig.add(f);
        }
    }
    if (ring) {
        p.save();
        p.setClipRect(QRectF(0, 0, kFrameW, c.y()));
        p.setBrush(Qt::NoBrush);
        p.setPen(roundPen(outlineOf(st.accent), 9));
        p.drawEllipse(c, R * 1.45, R * 0.3);
        p.setPen(roundPen(st.accent, 5.5));
        p.drawEllipse(c, R * 1.45, R * 0.3);
        p.restore();
    }
    if (topper == 1) { // a stalk with a glowing bulb
        QPainterPath stalk;
        stalk.moveTo(c + QPointF(0, -R * 0.8));
        stalk.quadTo(c + QPointF(R * 0.3, -R * 1.3), c + QPointF(R * 0.1, -R * 1.5));
        tube(p, stalk, st.main, st.outline, 4.5, st.pen * 0.8);
        const QPointF bulb = c + QPointF(R * 0.1, -R * 1.55);
        QRadialGradient g(bulb, 16);
        g.setColorAt(0.0, withAlpha(QColor(0xFFF3A0), 220));
        g.setColorAt(1.0, withAlpha(QColor(0xFFF3A0), 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(bulb, 16, 16);
        fillShaded(p, ellipsePath(bulb, 7, 7), QColor(0xFFE860), QColor(0xB89A20), 1.4);
        fig.add(ellipsePath(bulb, 9, 9));
    }

    fillShaded(p, body, st.main, st.outline, 0);
    p.save();
    p.setClipPath(body);
    if (st.bellyPatch)
        fillFlat(p, ellipsePath(c + QPointF(0, R * 0.55), R * 0.6, R * 0.4), st.belly, st.belly, 0);
    if (st.marking == 2 || st.marking == 3) {
        Rng m = st.mark.fork(5);
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(st.markColour, 200));
        for (int i = 0; i < 6; ++i)
            p.drawEllipse(polar(c, R * m.range(0.55, 0.85), -160 + i * 28 + m.range(-8, 8)),
                          R * 0.09, R * 0.09);
    } else if (st.marking == 1 || st.marking == 4) {
        p.setBrush(Qt::NoBrush);
        p.setPen(roundPen(withAlpha(st.markColour, 200), 4));
        p.drawEllipse(c + QPointF(0, -R * 0.1), R * 1.3, R * 0.35);
    }
    p.restore();
    highlight(p, c + QPointF(-R * 0.38, -R * 0.5), R * 0.32, R * 0.2, 170);
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(st.outline, st.pen));
    p.drawPath(body);
    fig.add(body);
    fig.body = body;

    if (topper == 2) { // a small crown of points
        for (int i = -1; i <= 1; ++i) {
            const QPointF base = polar(c, R * 0.93, -90 + i * 22);
            QPainterPath s;
            s.moveTo(polar(base, 7, -90 + i * 22 - 90));
            s.lineTo(polar(base, 16 - std::abs(i) * 4, -90 + i * 22));
            s.lineTo(polar(base, 7, -90 + i * 22 + 90));
            s.closeSubpath();
            fillShaded(p, s, st.accent, outlineOf(st.accent), st.pen * 0.8);
        }
    }
    if (ring) {
        p.save();
        p.setClipRect(QRectF(0, c.y(), kFrameW, kFrameH));
        p.setBrush(Qt::NoBrush);
        p.setPen(roundPen(outlineOf(st.accent), 9));
        p.drawEllipse(c, R * 1.45, R * 0.3);
        p.setPen(roundPen(st.accent, 5.5));
        p.drawEllipse(c, R * 1.45, R * 0.3);
        p.restore();
        fig.add(ellipsePath(c, R * 1.5, R * 0.35));
    }

    drawCoat(p, st, body);
    drawHeadFront(p, st, c, R, 0.0);
    {
        Figure extras;
        drawHeadExtrasFront(p, st, extras, c, R * 0.8, 0.0, 0);
        if (!extras.bounds.isNull())
            fig.add(ellipsePath(extras.bounds.center(), extras.bounds.width() / 2,
                                extras.bounds.height() / 2));
    }
    const QPointF face = c + QPointF(0, R * 0.02);
    const double er = R * (st.eyeStyle == 2 ? 0.16 : 0.19);
    drawEyes(p, st, face + QPointF(R * 0.34, -R * 0.1), face + QPointF(-R * 0.34, -R * 0.1), er);
    drawMouth(p, st, face + QPointF(0, R * 0.28), R * 0.32);
    drawCheeks(p, st, face + QPointF(R * 0.58, R * 0.18), face + QPointF(-R * 0.58, R * 0.18),
               R * 0.12);
    fig.top = c + QPointF(0, -R);
    fig.mouth = face + QPointF(0, R * 0.28);
    fig.tailTip = c + QPointF(R * 0.7, -R * 0.75);
    fig.floating = true;
    fig.back = {polar(c, R * 0.9, -130), polar(c, R * 0.95, -90), polar(c, R * 0.9, -50)};
    return fig;
}

// ---------------------------------------------------------------------------------------------

Figure drawPlant(QPainter &p, Style &st)
{
    Rng &r = st.shape;
    Figure fig;
    const double G = kGround;
    // 0 bulb, 1 flower, 2 cactus, 3 cap: what the drawing block names.
    const int form = st.has("flowers") || st.has("petals") ? 1
            : st.has("spikes")                             ? 2
            : st.has("leaves")                             ? 0
                                                           : 3;
    (void)r.below(4);
    auto bigLeaf = [&](const QPointF &base, double len, double angle) {
        const QPainterPath l = leafPath(base, len, len * 0.52, angle);
        fillShaded(p, l, st.leaf, st.leafDark, st.pen);
        p.setPen(roundPen(withAlpha(st.leafDark, 180), 1.4));
        p.drawLine(base, polar(base, len * 0.85, angle));
        fig.add(l);
    };
    auto rootFeet = [&](double x, double y, double spread) {
        for (int side = -1; side <= 1; side += 2) {
            const QPainterPath f = ellipsePath(QPointF(x + side * spread, G - 6), 13, 7);
            fillShaded(p, f, darken(st.main, 0.1), st.outline, st.pen);
            fig.feet.append(QPointF(x + side * spread, G));
            fig.add(f);
        }
        (void)y;
    };

    if (form == 1) { // flower head on a stem
        const QPointF hc(110, 86);
        const double R = r.range(26, 32);
        const int petals = 5 + r.below(4);
        const double petalLen = r.range(24, 34);
        QPainterPath stem;
        stem.moveTo(110, G - 8);
        stem.cubicTo(104, G - 50, 118, G - 80, 110, hc.y() + R);
        tube(p, stem, st.leaf, st.leafDark, 13, st.pen);
        bigLeaf(QPointF(110, G - 56), r.range(44, 54), -160 + r.range(-12, 12));
        bigLeaf(QPointF(112, G - 74), r.range(38, 48), -20 + r.range(-12, 12));
        bigLeaf(QPointF(108, G - 8), 30, -165);
        bigLeaf(QPointF(112, G - 8), 30, -15);
        fig.feet = {QPointF(110, G)};
        const double off = r.range(0, 360 / petals);
        const bool umbels = st.has("umbels");
        for (int u = 0; u < 3 && umbels; ++u) {
            // Flat-topped heads of tiny florets on rays springing from one point.
            const QPointF hub = hc + QPointF((u - 1) * R * 1.1, -R * (u == 1 ? 1.25 : 0.9));
            const QPointF dome = hub + QPointF((u - 1) * 10, -R * 0.75);
            p.setPen(roundPen(st.leafDark, 2.2));
            for (int k = -3; k <= 3; ++k)
                p.drawLine(hub, dome + QPointF(k * R * 0.2, std::abs(k) * 2.5));
            const QColor floret =
                    st.accent == st.main ? QColor(Qt::white) : lighten(st.accent, 0.3);
            for (int k = -3; k <= 3; ++k) {
                for (int row = 0; row < 2; ++row) {
                    const QPointF at =
                            dome + QPointF(k * R * 0.2 + row * 3, std::abs(k) * 2.5 - row * 7);
                    const QPainterPath f = ellipsePath(at, 6.5, 5.5);
                    fillShaded(p, f, floret, outlineOf(floret), 1.2);
                    fig.add(f);
                }
            }
        }
        for (int i = 0; i < petals && !umbels; ++i) {
            const double a = off + 360.0 * i / petals;
            const QPainterPath pe = ellipsePath(polar(hc, R + petalLen * 0.35, a), petalLen * 0.62,
                                                petalLen * 0.36, a);
            fillShaded(p, pe, i % 2 ? st.main : lighten(st.main, 0.1), st.outline, st.pen);
            fig.add(pe);
        }
        const QColor disc = isVeryLight(st.main) ? QColor(0xF4CC48) : st.belly;
        const QPainterPath d = ellipsePath(hc, R, R * 0.95);
        fillShaded(p, d, disc, outlineOf(disc), st.pen);
        fig.add(d);
        fig.body = d;
        drawEyes(p, st, hc + QPointF(R * 0.36, -R * 0.08), hc + QPointF(-R * 0.36, -R * 0.08),
                 R * 0.22);
        drawMouth(p, st, hc + QPointF(0, R * 0.42), R * 0.4);
        drawCheeks(p, st, hc + QPointF(R * 0.62, R * 0.28), hc + QPointF(-R * 0.62, R * 0.28),
                   R * 0.14);
        fig.top = hc + QPointF(0, -R - petalLen);
        fig.mouth = hc + QPointF(0, R * 0.42);
        fig.tailTip = polar(hc, R + petalLen * 0.8, -40);
        fig.back = {polar(hc, R + petalLen * 0.5, -130), polar(hc, R + petalLen * 0.5, -50)};
        return fig;
    }

    if (form == 2) { // a column with arms
        const double w = r.range(56, 68), h = r.range(110, 134);
        const QPointF top(110, G - h);
        const QPainterPath col = superEllipse(QPointF(110, G - h * 0.5 - 4), w * 0.5, h * 0.5, 2.6);
        for (int side = -1; side <= 1; side += 2) {
            if (side == 1 || r.chance(0.7)) {
                const double y = G - h * r.range(0.4, 0.58);
                QPainterPath arm;
                arm.moveTo(110 + side * w * 0.3, y + 10);
                arm.lineTo(110 + side * (w * 0.5 + 16), y + 10);
                arm.lineTo(110 + side * (w * 0.5 + 16), y - 26);
                tube(p, arm, st.main, st.outline, 18, st.pen);
                fig.add(ellipsePath(QPointF(110 + side * (w * 0.5 + 16), y - 10), 12, 24));
            }
        }
        fillShaded(p, col, st.main, st.outline, 0);
        p.save();
        p.setClipPath(col);
        p.setPen(roundPen(withAlpha(darken(st.main, 0.3), 150), 2.0));
        for (int i = -1; i <= 1; ++i)
            p.drawLine(QPointF(110 + i * w * 0.28, top.y()), QPointF(110 + i * w * 0.3, G));
        p.restore();
        p.setBrush(Qt::NoBrush);
        p.setPen(roundPen(st.outline, st.pen));
        p.drawPath(col);
        fig.add(col);
        fig.body = col;
        // Spines.
        p.setPen(roundPen(st.horn.darker(130), 1.4));
        Rng sp = st.mark.fork(9);
        for (int i = 0; i < 10; ++i) {
            const QPointF s(110 + sp.range(-w * 0.4, w * 0.4), G - h * sp.range(0.1, 0.9));
            if (std::abs(s.x() - 110) < w * 0.3 && s.y() < G - h * 0.45 && s.y() > G - h * 0.85)
                continue; // keep the face clear
            p.drawLine(s, s + QPointF(3, -3));
            p.drawLine(s, s + QPointF(-3, -3));
        }
        // A blossom on top.
        const QPointF bl = top + QPointF(w * 0.12, 2);
        for (int i = 0; i < 5; ++i)
            fillShaded(p, ellipsePath(polar(bl, 7, -90 + i * 72), 6.5, 4.5, -90 + i * 72),
                       st.accent, outlineOf(st.accent), 1.4);
        fillFlat(p, ellipsePath(bl, 4, 4), QColor(0xFFE060), QColor(0xB09020), 1.2);
        const QPointF fc(110, G - h * 0.64);
        drawEyes(p, st, fc + QPointF(w * 0.18, 0), fc + QPointF(-w * 0.18, 0), w * 0.12);
        drawMouth(p, st, fc + QPointF(0, w * 0.24), w * 0.22);
        drawCheeks(p, st, fc + QPointF(w * 0.32, w * 0.16), fc + QPointF(-w * 0.32, w * 0.16),
                   w * 0.07);
        fig.top = bl;
        fig.mouth = fc + QPointF(0, w * 0.24);
        fig.tailTip = QPointF(110 + w * 0.5 + 16, G - h * 0.6);
        fig.back = {top + QPointF(-w * 0.3, 16), top + QPointF(w * 0.3, 18)};
        fig.feet = {QPointF(100, G), QPointF(120, G)};
        return fig;
    }

    if (st.has("lichen")) { // grey locks of lichen hanging from a spruce bough
        const double y0 = r.range(44, 52);
        QPainterPath bough;
        bough.moveTo(-6, y0 - 8);
        bough.quadTo(110, y0 + 10, 226, y0 - 2);
        const QColor bark(0x6A4A30), needle(0x2E5A34);
        // Needles first so the bough lies over their roots.
        p.setPen(roundPen(needle, 2.4));
        Rng n = st.mark.fork(31);
        for (int i = 0; i < 44; ++i) {
            const double t = i / 43.0;
            const QPointF at = bough.pointAtPercent(t);
            const double up = i % 2 ? -1 : 1;
            const double len = n.range(9, 14);
            p.drawLine(at, at + QPointF(len * 0.55, up * len * 0.8));
        }
        tube(p, bough, bark, darken(bark, 0.5), 9, st.pen);
        fig.add(QPainterPath(bough).united(ellipsePath(QPointF(110, y0), 110, 16)));
        // The strands fall in a curtain of uneven lengths, longest in the middle.
        const QColor lichen = lighten(st.main, 0.35);
        Rng m = st.mark.fork(32);
        for (int i = 0; i < 15; ++i) {
            const double x = 52 + i * 8.3 + m.range(-2, 2);
            const QPointF from = bough.pointAtPercent(x / 220.0) + QPointF(0, 2);
            const double len = 90 + (7 - std::abs(i - 7)) * 9 + m.range(-10, 10);
            QPainterPath strand;
            strand.moveTo(from);
            strand.cubicTo(from + QPointF(m.range(-8, 8), len * 0.35),
                           from + QPointF(m.range(-10, 10), len * 0.7),
                           from + QPointF(m.range(-6, 6), len));
            tube(p, strand, i % 2 ? lichen : darken(lichen, 0.1), darken(st.main, 0.35),
                 m.range(4.5, 6.5), 1.0);
            // A short fork partway down each lock.
            const QPointF mid = strand.pointAtPercent(0.6);
            QPainterPath fork;
            fork.moveTo(mid);
            fork.quadTo(mid + QPointF((i % 2 ? 6 : -6), 8), mid + QPointF((i % 2 ? 8 : -8), 20));
            tube(p, fork, lichen, darken(st.main, 0.35), 3.5, 0.9);
            fig.add(ellipsePath(from + QPointF(0, len / 2), 8, len / 2));
        }
        // The tangle at the top where the face peers out.
        const QPointF fc(110, y0 + 42);
        const QPainterPath clump = shaggyOutline(ellipsePath(fc, 40, 32), 7, 16);
        fillShaded(p, clump, lichen, darken(st.main, 0.35), st.pen);
        fig.add(clump);
        fig.body = clump;
        drawEyes(p, st, fc + QPointF(12, -2), fc + QPointF(-12, -2), 7);
        drawMouth(p, st, fc + QPointF(0, 14), 12);
        fig.top = QPointF(110, y0 - 16);
        fig.mouth = fc + QPointF(0, 14);
        fig.head = fc;
        fig.headR = 32;
        fig.tailTip = QPointF(170, y0 + 100);
        fig.back = {QPointF(70, y0 + 4), QPointF(150, y0 + 4)};
        fig.floating = true;
        return fig;
    }

    if (st.has("stump")) { // an old stump with a crowd of small mushrooms on it
        const double w = r.range(96, 108), h = r.range(78, 90);
        const QPointF top(110, G - h);
        QPainterPath trunk;
        trunk.moveTo(110 - w * 0.5, top.y());
        trunk.cubicTo(110 - w * 0.52, G - h * 0.4, 110 - w * 0.6, G - 14, 110 - w * 0.72, G - 2);
        trunk.lineTo(110 + w * 0.72, G - 2);
        trunk.cubicTo(110 + w * 0.6, G - 14, 110 + w * 0.52, G - h * 0.4, 110 + w * 0.5, top.y());
        trunk.closeSubpath();
        const QColor bark(0x7A5232);
        fillShaded(p, trunk, bark, darken(bark, 0.5), 0);
        p.save();
        p.setClipPath(trunk);
        p.setPen(roundPen(withAlpha(darken(bark, 0.45), 200), 2.0));
        for (int i = -3; i <= 3; ++i)
            p.drawLine(QPointF(110 + i * w * 0.14, top.y()), QPointF(110 + i * w * 0.19, G));
        p.restore();
        p.setBrush(Qt::NoBrush);
        p.setPen(roundPen(darken(bark, 0.5), st.pen));
        p.drawPath(trunk);
        const QPainterPath cut = ellipsePath(top, w * 0.5, 12);
        fillShaded(p, cut, QColor(0xD8B888), darken(bark, 0.5), st.pen);
        p.setPen(roundPen(withAlpha(QColor(0x9A7448), 200), 1.3));
        p.setBrush(Qt::NoBrush);
        for (int k = 1; k <= 3; ++k)
            p.drawEllipse(top, w * 0.5 * k / 4, 12.0 * k / 4);
        fig.add(trunk);
        fig.add(cut);
        fig.body = trunk;
        // Honey-coloured mushrooms in tiers on the cut and down the sides.
        const QColor honey = st.accent == st.main ? QColor(0xD89A3A) : st.accent;
        auto mushroom = [&](const QPointF &foot, double s) {
            QPainterPath stem;
            stem.moveTo(foot);
            stem.lineTo(foot + QPointF(0, -s * 1.1));
            tube(p, stem, QColor(0xFFF0D0), QColor(0x9A8460), s * 0.42, st.pen * 0.7);
            QPainterPath cap;
            const QPointF cc = foot + QPointF(0, -s * 1.1);
            cap.moveTo(cc + QPointF(-s, s * 0.15));
            cap.cubicTo(cc + QPointF(-s, -s * 0.8), cc + QPointF(s, -s * 0.8),
                        cc + QPointF(s, s * 0.15));
            cap.quadTo(cc, cc + QPointF(0, -s * 0.05));
            cap.quadTo(cc, cc + QPointF(-s, s * 0.15));
            cap.closeSubpath();
            fillShaded(p, cap, honey, outlineOf(honey), st.pen * 0.8);
            fillFlat(p, ellipsePath(cc + QPointF(0, -s * 0.4), s * 0.22, s * 0.14),
                     darken(honey, 0.3), darken(honey, 0.3), 0);
            fig.add(cap);
        };
        Rng m = st.mark.fork(12);
        for (int i = 0; i < 5; ++i)
            mushroom(top + QPointF((i - 2) * w * 0.2 + m.range(-4, 4), 2 + (i % 2) * 5),
                     m.range(12, 16));
        for (int side = -1; side <= 1; side += 2)
            for (int k = 0; k < 2; ++k)
                mushroom(QPointF(110 + side * (w * 0.5 + 2 + k * 6), top.y() + 34 + k * 26),
                         m.range(9, 12));
        const QPointF fc(110, G - h * 0.45);
        drawEyes(p, st, fc + QPointF(w * 0.15, 0), fc + QPointF(-w * 0.15, 0), w * 0.07);
        drawMouth(p, st, fc + QPointF(0, w * 0.14), w * 0.16);
        fig.top = top + QPointF(0, -30);
        fig.mouth = fc + QPointF(0, w * 0.14);
        fig.tailTip = top + QPointF(w * 0.5, 10);
        fig.back = {top + QPointF(-w * 0.3, -4), top + QPointF(w * 0.3, -4)};
        fig.feet = {QPointF(110 - w * 0.5, G), QPointF(110 + w * 0.5, G)};
        return fig;
    }

    if (form == 3) { // a cap over a stout stem
        const double capR = r.range(56, 68), capH = r.range(36, 48);
        const double stemW = r.range(44, 56), stemH = r.range(70, 86);
        bigLeaf(QPointF(100, G - 6), 34, -160);
        bigLeaf(QPointF(120, G - 6), 34, -20);
        rootFeet(110, G, stemW * 0.3);
        const QPainterPath stemPath =
                superEllipse(QPointF(110, G - stemH * 0.5 - 6), stemW * 0.5, stemH * 0.5, 2.4);
        const QColor stemColour = isVeryLight(st.main) ? QColor(0xEEDCC0) : QColor(0xFFF2DA);
        fillShaded(p, stemPath, stemColour, outlineOf(stemColour), st.pen);
        fig.add(stemPath);
        const QPointF cc(110, G - stemH - 4);
        QPainterPath cap;
        cap.moveTo(cc.x() - capR, cc.y() + 8);
        cap.cubicTo(cc.x() - capR * 1.05, cc.y() - capH * 1.35, cc.x() + capR * 1.05,
                    cc.y() - capH * 1.35, cc.x() + capR, cc.y() + 8);
        cap.quadTo(cc.x(), cc.y() - 8, cc.x() - capR, cc.y() + 8);
        cap.closeSubpath();
        fillShaded(p, cap, st.main, st.outline, 0);
        p.save();
        p.setClipPath(cap);
        Rng m = st.mark.fork(4);
        const QColor spot = isVeryLight(st.main) ? st.accent : QColor(0xFFFBF0);
        if (st.has("flakes")) {
            // Torn white flakes scattered thick over the cap, each a small ragged patch.
            for (int i = 0; i < 12; ++i) {
                const QPointF at(cc.x() + m.range(-capR * 0.9, capR * 0.9),
                                 cc.y() + 4 - m.range(0, capH * 1.05));
                const double s = m.range(5, 8);
                const QPainterPath flake =
                        polygonPath({at + QPointF(-s, -s * 0.4), at + QPointF(-s * 0.2, -s),
                                     at + QPointF(s, -s * 0.5), at + QPointF(s * 0.7, s * 0.7),
                                     at + QPointF(-s * 0.6, s * 0.8)});
                fillFlat(p, flake, QColor(0xFFFDF6), QColor(0xB8AFA0), 1.0);
            }
        }
        for (int i = 0; i < (st.has("flakes") ? 0 : 6); ++i)
            fillFlat(p,
                     ellipsePath(QPointF(cc.x() + m.range(-capR * 0.8, capR * 0.8),
                                         cc.y() - m.range(4, capH * 0.95)),
                                 m.range(5, 9), m.range(4, 7)),
                     spot, outlineOf(spot), 1.2);
        p.restore();
        p.setBrush(Qt::NoBrush);
        p.setPen(roundPen(st.outline, st.pen));
        p.drawPath(cap);
        fig.add(cap);
        fig.body = cap;
        const QPointF fc(110, G - stemH * 0.5 - 4);
        const Style faceStyle = st;
        drawEyes(p, st, fc + QPointF(stemW * 0.2, -stemW * 0.05),
                 fc + QPointF(-stemW * 0.2, -stemW * 0.05), stemW * 0.13);
        drawMouth(p, faceStyle, fc + QPointF(0, stemW * 0.22), stemW * 0.24);
        drawCheeks(p, st, fc + QPointF(stemW * 0.34, stemW * 0.14),
                   fc + QPointF(-stemW * 0.34, stemW * 0.14), stemW * 0.08);
        fig.top = cc + QPointF(0, -capH);
        fig.mouth = fc + QPointF(0, stemW * 0.22);
        fig.tailTip = cc + QPointF(capR * 0.8, -capH * 0.4);
        fig.back = {cc + QPointF(-capR * 0.5, -capH * 0.7),
                    cc + QPointF(capR * 0.45, -capH * 0.75)};
        return fig;
    }

    // A bulb with leaves on top.
    const double R = r.range(46, 58);
    const QPointF c(110, G - R - 10);
    const int leaves = 2 + r.below(3);
    const QPointF tip = c + QPointF(0, -R * 1.25);
    for (int i = 0; i < leaves; ++i) {
        const double a = -90
                + (i - (leaves - 1) / 2.0) * (110.0 / std::max(1, leaves - 1))
                        * (leaves > 1 ? 1 : 0);
        bigLeaf(tip + QPointF(0, 6), r.range(40, 56), a + r.range(-8, 8));
    }
    rootFeet(110, G, R * 0.5);
    const QPainterPath bulb =
            smoothClosed({tip, c + QPointF(R * 0.5, -R * 0.85), c + QPointF(R * 1.0, -R * 0.1),
                          c + QPointF(R * 0.75, R * 0.75), c + QPointF(0, R * 0.98),
                          c + QPointF(-R * 0.75, R * 0.75), c + QPointF(-R * 1.0, -R * 0.1),
                          c + QPointF(-R * 0.5, -R * 0.85)});
    fillShaded(p, bulb, st.main, st.outline, 0);
    p.save();
    p.setClipPath(bulb);
    p.setPen(roundPen(withAlpha(darken(st.main, 0.3), 110), 2.0));
    p.setBrush(Qt::NoBrush);
    for (int i = -1; i <= 1; i += 2) {
        QPainterPath v;
        v.moveTo(tip);
        v.quadTo(c + QPointF(i * R * 0.9, 0), c + QPointF(i * R * 0.35, R));
        p.drawPath(v);
    }
    if (st.bellyPatch)
        fillFlat(p, ellipsePath(c + QPointF(0, R * 0.6), R * 0.55, R * 0.35), st.belly, st.belly,
                 0);
    if (st.marking == 2) {
        Rng m = st.mark.fork(6);
        p.setPen(Qt::NoPen);
        p.setBrush(st.markColour);
        for (int i = 0; i < 5; ++i)
            p.drawEllipse(polar(c, R * m.range(0.6, 0.85), -170 + i * 40), 5, 5);
    }
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(st.outline, st.pen));
    p.drawPath(bulb);
    fig.add(bulb);
    fig.body = bulb;
    drawEyes(p, st, c + QPointF(R * 0.36, -R * 0.05), c + QPointF(-R * 0.36, -R * 0.05), R * 0.2);
    drawMouth(p, st, c + QPointF(0, R * 0.35), R * 0.36);
    drawCheeks(p, st, c + QPointF(R * 0.6, R * 0.25), c + QPointF(-R * 0.6, R * 0.25), R * 0.13);
    fig.top = tip;
    fig.mouth = c + QPointF(0, R * 0.35);
    fig.tailTip = tip + QPointF(0, -10);
    fig.back = {polar(c, R, -130), polar(c, R, -50)};
    return fig;
}

} // namespace art::detail
