// Whole figures that a feature of the drawing block asks for in place of its plan's usual build,
// where the plan's frame cannot carry what the text names: a hedgehog under its dome of quills
// or crystals, a cobweb wisp, a giant, a moose; and the grotto drawn behind a figure that lives
// in one. Each draws in the 220 x 230 space facing right, ground at kGround.

#include "creature_kit.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace art::detail {

namespace {

QPointF unit(const QPointF &d)
{
    const double len = std::hypot(d.x(), d.y());
    return len > 1e-9 ? d / len : QPointF(0, -1);
}

// A four-pointed glint, pale with a thin rim so that it shows on white too.
void drawGlint(QPainter &p, const QPointF &c, double r, const QColor &colour)
{
    fillFlat(p, sparklePath(c, r, r * 0.7), lighten(colour, 0.7), darken(colour, 0.25), 1.0);
}

// A long crystal prism standing on base and pointing along dir: two facets, the lit one pale,
// a bright ridge between them and a soft glow around it.
QPainterPath drawPrism(QPainter &p, const Style &st, const QPointF &base, const QPointF &dir,
                       double len, double w, bool glow)
{
    const QPointF d = unit(dir), n(-d.y(), d.x());
    const QPointF tip = base + d * len, shoulder = base + d * len * 0.72;
    const QPainterPath prism = polygonPath({base - n * w * 0.5, shoulder - n * w * 0.5, tip,
                                            shoulder + n * w * 0.5, base + n * w * 0.5});
    const QColor stone = st.accent == st.main ? lighten(st.main, 0.3) : st.accent;
    if (glow) {
        QRadialGradient g(base + d * len * 0.6, len * 0.75);
        g.setColorAt(0, withAlpha(lighten(stone, 0.45), 185));
        g.setColorAt(1, withAlpha(lighten(stone, 0.5), 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(base + d * len * 0.6, len * 0.75, len * 0.75);
    }
    QLinearGradient fill(base, tip);
    fill.setColorAt(0, mix(st.main, stone, 0.35));
    fill.setColorAt(0.55, stone);
    fill.setColorAt(1, lighten(stone, 0.7));
    p.setPen(roundPen(darken(st.main, 0.45), st.pen * 0.75));
    p.setBrush(fill);
    p.drawPath(prism);
    // The lit facet and the ridge.
    const QPainterPath facet = polygonPath({base - n * w * 0.5, shoulder - n * w * 0.5, tip,
                                            shoulder + n * w * 0.05, base + n * w * 0.05});
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(Qt::white, 90));
    p.drawPath(facet);
    p.setPen(roundPen(withAlpha(Qt::white, 220), std::max(1.0, w * 0.1)));
    p.drawLine(base + d * len * 0.12 + n * w * 0.05, shoulder + n * w * 0.05);
    p.drawLine(shoulder + n * w * 0.05, tip);
    return prism;
}

// A drop of water about to fall.
void drawDrop(QPainter &p, const QPointF &c)
{
    fillShaded(p, dropPath(c, 3.2), QColor(0xA8D8F0), QColor(0x3A6A8A), 1.0);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// A hedgehog: a half-dome of quills (or of long crystals) from the nape to the rump covers the
// body, with the small pale face and belly beneath it and its snout raised to the sky. Standing
// it is long and low on four short legs; sitting it is round, its front tipped up on its haunches.

Figure drawHedgehog(QPainter &p, Style &st)
{
    Figure fig;
    const double G = kGround;
    const bool sitting = st.isPose("sitting");
    const bool crystals = st.has("crystals");
    Rng r = st.shape.fork(61);

    // The dome in its own frame: base centre at the origin, the back arching above.
    const double rx = sitting ? 60 : 86, ry = sitting ? 62 : 58;
    QTransform t;
    t.translate(sitting ? 104 : 98, G - (sitting ? 20 : 32));
    t.rotate(sitting ? -18 : -3);
    auto domeAt = [&](double u, double k = 1.0) { // u: 0 rump .. 1 nape
        const double a = kPi * (0.98 - 0.9 * u);
        return t.map(QPointF(rx * k * std::cos(a), -ry * k * std::sin(a) + 6));
    };
    auto outward = [&](double u) {
        const double a = kPi * (0.98 - 0.9 * u);
        return unit(t.map(QPointF(std::cos(a) / rx, -std::sin(a) / ry)) - t.map(QPointF(0, 0)));
    };
    QVector<QPointF> rim;
    for (int i = 0; i <= 24; ++i)
        rim.append(domeAt(i / 24.0));
    rim.append(t.map(QPointF(rx * 0.62, ry * 0.2)));
    rim.append(t.map(QPointF(-rx * 0.2, ry * 0.32)));
    rim.append(t.map(QPointF(-rx * 0.9, ry * 0.12)));
    const QPainterPath dome = smoothClosed(rim, 0.4);
    const QColor skin = mix(st.main, st.belly, 0.55);
    const QColor quill = crystals ? darken(st.main, 0.15) : st.main;

    // Legs: short, the far pair darker and behind.
    const QPointF rump = t.map(QPointF(-rx * 0.7, ry * 0.2));
    const QPointF chest = t.map(QPointF(rx * 0.7, ry * 0.1));
    auto leg = [&](const QPointF &hip, const QPointF &foot, bool farLeg) {
        QPainterPath l;
        l.moveTo(hip);
        l.lineTo(foot);
        const QColor c = farLeg ? darken(skin, 0.15) : skin;
        tube(p, l, c, outlineOf(skin), sitting ? 13 : 15, st.pen);
        const QPainterPath paw = ellipsePath(foot + QPointF(4, 0), 9, 5.5);
        fillShaded(p, paw, c, outlineOf(skin), st.pen * 0.9);
        p.setPen(roundPen(darken(skin, 0.55), 1.3));
        for (int k = 0; k < 3; ++k)
            p.drawLine(foot + QPointF(7 + k * 2.5, 1), foot + QPointF(10 + k * 2.5, 4));
        fig.add(paw);
        fig.add(ellipsePath(hip, 8, 8));
        if (!farLeg)
            fig.feet.append(QPointF(foot.x(), G));
    };
    if (sitting) {
        leg(rump + QPointF(34, -4), QPointF(rump.x() + 40, G - 5), true);
        leg(chest + QPointF(-6, 4), chest + QPointF(10, 22), true);
    } else {
        leg(QPointF(rump.x() + 34, G - 30), QPointF(rump.x() + 40, G - 5), true);
        leg(QPointF(chest.x() - 22, G - 30), QPointF(chest.x() - 14, G - 5), true);
    }

    // The belly and the quills or crystals that stand out of the dome's edge, behind it.
    const QPainterPath belly =
            ellipsePath(t.map(QPointF(rx * 0.15, ry * 0.12)), rx * 0.8, 17, sitting ? -18 : -3);
    fillShaded(p, belly, skin, outlineOf(skin), st.pen);
    fig.add(belly);
    if (crystals) {
        const int n = 7;
        for (int i = 0; i < n; ++i) {
            const double u = 0.06 + 0.86 * i / (n - 1);
            const double len = (44 + 24 * std::sin(kPi * u)) * r.range(0.9, 1.1);
            const QPointF dir = outward(u) + QPointF(-0.25, 0) * (1 - u * 0.6);
            fig.add(drawPrism(p, st, domeAt(u, 0.86), dir, len, 16 + 3 * std::sin(kPi * u), true));
        }
    } else {
        const int n = 34;
        for (int i = 0; i < n; ++i) {
            const double u = 0.02 + 0.96 * i / (n - 1);
            const QPointF base = domeAt(u, 0.9);
            const QPointF dir = unit(outward(u) + QPointF(-0.55, 0.1));
            const double len = (18 + 10 * std::sin(kPi * u)) * r.range(0.85, 1.15);
            const QPointF n2(-dir.y(), dir.x());
            const QPointF tip = base + dir * len;
            const QPainterPath q = polygonPath({base - n2 * 3.2, tip, base + n2 * 3.2});
            QLinearGradient g(base, tip);
            g.setColorAt(0, quill);
            g.setColorAt(0.7, lighten(quill, 0.45));
            g.setColorAt(1, QColor(0xEAF8FF));
            p.setPen(roundPen(outlineOf(quill), 1.3));
            p.setBrush(g);
            p.drawPath(q);
            fig.add(q);
        }
    }

    // The dome itself, with rows of quills or small crystal facets laid back over it.
    fillShaded(p, dome, quill, outlineOf(quill), 0);
    p.save();
    p.setClipPath(dome);
    if (crystals) {
        for (int row = 0; row < 3; ++row) {
            for (int i = 0; i < 6 - row; ++i) {
                const double u = 0.1 + 0.8 * (i + 0.5 * (row % 2)) / (6 - row);
                const QPointF base = domeAt(u, 0.45 + row * 0.16);
                const QPointF dir = outward(u) + QPointF(-0.4, 0);
                drawPrism(p, st, base, dir, 13 + row * 2, 8, false);
            }
        }
    } else {
        for (int row = 0; row < 4; ++row) {
            const int n = 16 - row * 2;
            for (int i = 0; i < n; ++i) {
                const double u = (i + 0.5 * (row % 2) + 0.3) / n;
                const QPointF base = domeAt(u, 0.3 + row * 0.17);
                const QPointF dir = unit(outward(u) + QPointF(-0.6, 0.1));
                const QPointF tip = base + dir * (15 + row * 1.5);
                p.setPen(roundPen(darken(quill, 0.35), 2.6));
                p.drawLine(base, tip);
                p.setPen(roundPen(lighten(quill, 0.5), 1.4));
                p.drawLine(base + dir * 5, tip);
                p.setPen(roundPen(withAlpha(QColor(0xF4FBFF), 230), 2.2));
                p.drawPoint(tip);
            }
        }
    }
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(outlineOf(quill), st.pen));
    p.drawPath(dome);
    fig.add(dome);
    fig.body = dome;

    // The near legs.
    if (sitting) {
        leg(rump + QPointF(52, -2), QPointF(rump.x() + 58, G - 4), false);
        leg(chest + QPointF(2, 8), chest + QPointF(20, 24), false);
    } else {
        leg(QPointF(rump.x() + 50, G - 28), QPointF(rump.x() + 56, G - 4), false);
        leg(QPointF(chest.x() - 8, G - 28), QPointF(chest.x(), G - 4), false);
    }

    // The face under the front of the dome, its pointed snout raised to the sky.
    const double R = sitting ? 19 : 21;
    const QPointF hc = t.map(QPointF(rx * 0.86, -ry * 0.02));
    const double aim = sitting ? -62 : -48; // screen degrees: the snout points up and forward
    const QPointF nose = polar(hc, R * 1.85, aim);
    const QPointF across = polar(QPointF(0, 0), 1, aim - 90);
    QPainterPath head = ellipsePath(hc, R, R * 0.92, aim);
    head = head.united(
            smoothClosed({hc + across * R * 0.8, polar(hc, R * 1.2, aim) + across * 6,
                          nose + across * 2.5, polar(nose, 2.5, aim), nose - across * 2.5,
                          polar(hc, R * 1.2, aim) - across * 6, hc - across * R * 0.8},
                         0.35));
    fillShaded(p, head, skin, outlineOf(skin), st.pen);
    fig.add(head);
    const QPointF earAt = polar(hc, R * 0.9, aim - 125);
    fillShaded(p, ellipsePath(earAt, 6, 5), darken(skin, 0.1), outlineOf(skin), st.pen * 0.8);
    fillShaded(p, ellipsePath(nose, 5, 4.5, aim), QColor(0x2A2230), QColor(0x1A141E), 1.0);
    highlight(p, nose + QPointF(-1.2, -1.4), 1.5, 1.1, 200);
    drawEye(p, st, polar(hc, R * 0.5, aim - 40), R * 0.3);
    {
        QPainterPath smile;
        const QPointF m = polar(hc, R * 1.1, aim + 38);
        smile.moveTo(m);
        smile.quadTo(polar(m, 5, aim + 90), polar(m, 9, aim));
        p.setPen(roundPen(outlineOf(skin), st.pen * 0.7));
        p.setBrush(Qt::NoBrush);
        p.drawPath(smile);
    }
    drawCheeks(p, st, polar(hc, R * 0.55, aim + 40), polar(hc, R * 0.2, aim + 100), R * 0.18);
    // The fringe of the dome falls over the back of the head.
    if (crystals) {
        for (int k = 0; k < 2; ++k)
            fig.add(drawPrism(p, st, domeAt(0.9 + k * 0.05, 0.8), outward(0.93) + QPointF(-0.3, 0),
                              22 - k * 5, 11, true));
    } else {
        for (int k = 0; k < 5; ++k) {
            const double u = 0.86 + k * 0.03;
            const QPointF base = domeAt(u, 0.82);
            const QPointF dir = unit(outward(u) + QPointF(-0.5, 0.1));
            const QPointF n2(-dir.y(), dir.x());
            QLinearGradient g(base, base + dir * 16);
            g.setColorAt(0, quill);
            g.setColorAt(1, QColor(0xEAF8FF));
            p.setPen(roundPen(outlineOf(quill), 1.2));
            p.setBrush(g);
            p.drawPath(polygonPath({base - n2 * 3, base + dir * 16, base + n2 * 3}));
        }
    }
    // Shimmer: glints among the quills or on the crystal tips.
    Rng g = st.fx.fork(62);
    const QColor shine = crystals && st.accent != st.main ? st.accent : st.main;
    const int glints = crystals ? 4 : 9;
    for (int k = 0; k < glints; ++k) {
        const double u = 0.06 + 0.88 * k / (glints - 1) + g.range(-0.03, 0.03);
        const QPointF at = domeAt(u, crystals ? 1.6 : 1.2 + g.range(0, 0.2));
        drawGlint(p, at, crystals ? 7 : 4.5 + g.range(0, 2.5), shine);
    }

    fig.head = hc;
    fig.headR = R;
    fig.mouth = polar(hc, R * 1.2, aim + 30);
    fig.tailTip = domeAt(0.0);
    // The top of the figure: over the highest point of the back, past the quills or crystals.
    double highest = G;
    for (int i = 0; i <= 20; ++i) {
        if (domeAt(i / 20.0).y() < highest) {
            highest = domeAt(i / 20.0).y();
            fig.top = domeAt(i / 20.0, crystals ? 1.6 : 1.3);
        }
    }
    fig.back = {domeAt(0.25, 1.1), domeAt(0.5, 1.1), domeAt(0.75, 1.1)};
    return fig;
}

// ---------------------------------------------------------------------------------------------
// A cobweb wisp: a loose, see-through tuft of grey silk with ragged edges and holes torn in it,
// threads crossing it and trailing behind as it drifts, and a small face in the middle.

Figure drawCobwebWisp(QPainter &p, Style &st)
{
    Figure fig;
    Rng r = st.shape.fork(67);
    const QPointF c(112, 104);
    const double R = 58;
    // The ragged rim: a soft outline pulled out here and there into tufts, and drawn out into a
    // tail of silk on the side it drifts away from.
    QVector<QPointF> rim;
    const int n = 40;
    for (int i = 0; i < n; ++i) {
        const double a = 360.0 * i / n;
        const double trail = std::max(0.0, std::cos((a - 180) * kPi / 180));
        double reach = r.range(0.86, 1.02) * (1 + 0.45 * std::pow(trail, 4));
        if (i % 5 == 2)
            reach *= r.range(1.12, 1.25);
        rim.append(c
                   + QPointF(std::cos(a * kPi / 180) * R * 1.08 * reach,
                             std::sin(a * kPi / 180) * R * 0.8 * reach));
    }
    QPainterPath tuft = smoothClosed(rim, 0.5);
    // Holes torn through the silk.
    for (int k = 0; k < 5; ++k) {
        const QPointF at = polar(c, R * r.range(0.45, 0.7), 30 + k * 68 + r.range(-12, 12));
        QVector<QPointF> hole;
        for (int j = 0; j < 6; ++j)
            hole.append(polar(at, r.range(4.5, 9), j * 60 + r.range(-10, 10)));
        tuft = tuft.subtracted(smoothClosed(hole, 0.5));
    }
    const QColor silk = lighten(st.main, 0.55);
    QRadialGradient fill(c + QPointF(0, -R * 0.15), R * 1.2);
    fill.setColorAt(0, withAlpha(lighten(silk, 0.4), 175));
    fill.setColorAt(0.6, withAlpha(silk, 115));
    fill.setColorAt(1, withAlpha(silk, 45));
    p.setPen(roundPen(withAlpha(lighten(silk, 0.3), 150), st.pen * 0.5));
    p.setBrush(fill);
    p.drawPath(tuft);
    fig.add(tuft);
    fig.body = tuft;
    p.setBrush(Qt::NoBrush);
    // A fringe of fine fibres all round the rim.
    for (int i = 0; i < n; i += 2) {
        const QPointF from = rim[i];
        const QPointF out = unit(from - c);
        const QPointF tip = from + out * r.range(6, 13) + QPointF(r.range(-4, 4), r.range(-4, 4));
        QPainterPath fibre;
        fibre.moveTo(from - out * 3);
        fibre.quadTo(from + out * 4 + QPointF(out.y(), -out.x()) * 3, tip);
        p.setPen(roundPen(withAlpha(lighten(silk, 0.3), 170), 1.0));
        p.drawPath(fibre);
    }
    // A torn piece of web in the silk: threads spoked from a hub and sagging rings between them.
    {
        p.save();
        p.setClipPath(tuft);
        const QPointF hub = c + QPointF(-R * 0.3, R * 0.05);
        QVector<QPointF> ends;
        for (int k = 0; k < 9; ++k)
            ends.append(polar(hub, R * r.range(1.0, 1.35), k * 40 + r.range(-8, 8)));
        p.setPen(roundPen(withAlpha(Qt::white, 190), 1.2));
        for (const QPointF &e : ends)
            p.drawLine(hub, e);
        p.setPen(roundPen(withAlpha(Qt::white, 160), 1.0));
        for (double f : {0.22, 0.4, 0.58, 0.78, 0.98}) {
            QPainterPath ring;
            for (int k = 0; k <= ends.size(); ++k) {
                const QPointF pt = hub + (ends[k % ends.size()] - hub) * f;
                if (k == 0)
                    ring.moveTo(pt);
                else
                    ring.quadTo((ring.currentPosition() + pt) / 2 * 0.9 + hub * 0.1, pt);
            }
            p.drawPath(ring);
        }
        p.restore();
    }
    // Loose threads drifting behind.
    for (int k = 0; k < 6; ++k) {
        const QPointF from = rim[(n / 2 + k * 2 - 5 + n) % n];
        const double len = r.range(24, 42);
        QPainterPath loose;
        loose.moveTo(from);
        loose.cubicTo(from + QPointF(-len * 0.35, -7), from + QPointF(-len * 0.65, 7),
                      from + QPointF(-len, r.range(-6, 8)));
        p.setPen(roundPen(withAlpha(lighten(silk, 0.2), 190), 1.1));
        p.drawPath(loose);
        fig.add(loose);
    }
    // Dew caught on the silk.
    for (int k = 0; k < 6; ++k) {
        const QPointF at = polar(c, R * r.range(0.3, 0.85), r.range(0, 360));
        fillFlat(p, ellipsePath(at, 1.8, 1.8), withAlpha(Qt::white, 230), withAlpha(silk, 200),
                 0.6);
    }

    const QPointF face = c + QPointF(10, -4);
    drawEyes(p, st, face + QPointF(R * 0.26, 0), face + QPointF(-R * 0.26, 0), R * 0.15);
    drawMouth(p, st, face + QPointF(0, R * 0.24), R * 0.22);
    fig.head = face;
    fig.headR = R * 0.55;
    fig.top = c + QPointF(0, -R * 0.9);
    fig.mouth = face + QPointF(0, R * 0.24);
    fig.tailTip = c + QPointF(-R * 1.4, 0);
    fig.floating = true;
    fig.back = {polar(c, R * 0.8, -140), polar(c, R * 0.85, -90), polar(c, R * 0.8, -40)};
    return fig;
}

void drawGrotto(QPainter &p, const Style &st, double pixels)
{
    Rng r = st.fx.fork(68);
    const double left = 12, right = kFrameW - 12, top = 13;
    p.save();
    p.scale(pixels, pixels);
    // The dim air of the cave between the vault and the floor, darker overhead and fading out
    // towards the sides.
    const QRectF air(left, top + 8, right - left, kGround + 2 - top - 8);
    const QColor shade(0x4E5268);
    p.setPen(Qt::NoPen);
    p.setBrush(fadingAcross(left, right, shade, 150, 0.2));
    p.drawRect(air);
    QLinearGradient down(air.topLeft(), air.bottomLeft());
    down.setColorAt(0, withAlpha(darken(shade, 0.3), 110));
    down.setColorAt(0.6, withAlpha(darken(shade, 0.3), 0));
    p.setBrush(down);
    p.drawRect(air);
    // The vault overhead, its underside ragged, with stalactites and a drip or two.
    const QColor rock(0x7A7488), dark(0x3A3646);
    QPainterPath roof;
    roof.moveTo(left, top + 8);
    roof.quadTo(left, top, left + 8, top);
    roof.lineTo(right - 8, top);
    roof.quadTo(right, top, right, top + 8);
    const int n = 10;
    for (int i = 0; i <= n; ++i)
        roof.lineTo(right - (right - left) * i / n, top + 12 + r.range(-2, 4));
    roof.closeSubpath();
    for (int k = 0; k < 6; ++k) {
        const double x = 30 + k * 32 + r.range(-6, 6);
        const double len = r.range(14, 28) * (k == 0 || k == 5 ? 0.7 : 1.0), w = r.range(6, 9);
        roof = roof.united(smoothClosed({QPointF(x - w, top + 10), QPointF(x + w, top + 10),
                                         QPointF(x + 0.5, top + 14 + len)},
                                        0.2));
        if (k % 2 == 1)
            drawDrop(p, QPointF(x + 0.5, top + 24 + len));
    }
    fillShaded(p, roof, rock, dark, 1.8);
    // The floor: a ragged ledge of rock with a stalagmite at each side.
    QPainterPath floor;
    floor.moveTo(left + 4, kGround + 8);
    for (int k = 0; k <= 8; ++k)
        floor.lineTo(left + (right - left) * k / 8, kGround + r.range(-1, 4));
    floor.lineTo(right - 4, kGround + 8);
    floor.quadTo(110, kGround + 14, left + 4, kGround + 8);
    for (double x : {30.0, 190.0}) {
        const double h = r.range(16, 24);
        floor = floor.united(
                smoothClosed({QPointF(x - 8, kGround + 3), QPointF(x + 0.5, kGround - h),
                              QPointF(x + 8, kGround + 3)},
                             0.2));
    }
    fillShaded(p, floor, rock, dark, 1.8);
    p.restore();
    // The type's effects stay inside the cave, the frame's margin white.
    QPainterPath inside;
    inside.addRoundedRect(QRectF(left - 2, top, right - left + 4, kFrameH - 2 * top), 14, 14);
    p.setClipPath(QTransform::fromScale(pixels, pixels).map(inside));
}

// ---------------------------------------------------------------------------------------------
// A giant seen from the front: short pillar legs, a massive wedge of a body with huge shoulders
// and a small head sunk between them, long heavy arms. With "fists" both fists beat on the chest
// and the blows ring out in a burst and rolling rings; with "palms" the arms are raised, showing
// huge open palms. With "blocks" the whole figure is built of rough blocks of ore, seamed and
// veined with metal, instead of flesh.

namespace {

// One part of a giant: a rounded shape of flesh, or a block of ore with bevelled edges and
// (unless it carries the face) a vein of metal.
void giantPart(QPainter &p, const Style &st, const QPainterPath &part, bool blocks, Rng &r,
               bool vein = true)
{
    fillShaded(p, part, st.main, st.outline, 0);
    if (blocks) {
        p.save();
        p.setClipPath(part);
        const QRectF b = part.boundingRect();
        // A lit upper edge and a shaded lower one give the block its faces.
        QLinearGradient bevel(b.topLeft(), b.bottomLeft());
        bevel.setColorAt(0, withAlpha(Qt::white, 60));
        bevel.setColorAt(0.25, withAlpha(Qt::white, 0));
        bevel.setColorAt(0.8, withAlpha(Qt::black, 0));
        bevel.setColorAt(1, withAlpha(Qt::black, 90));
        p.setPen(Qt::NoPen);
        p.setBrush(bevel);
        p.drawRect(b);
        if (vein) {
            const QColor metal = st.accent == st.main ? QColor(0xB8C0CC) : lighten(st.accent, 0.25);
            QPainterPath line;
            QPointF at(b.left() + b.width() * r.range(0.2, 0.5), b.top() + b.height() * 0.2);
            line.moveTo(at);
            for (int k = 0; k < 4; ++k) {
                at += QPointF(b.width() * r.range(0.05, 0.16), b.height() * r.range(0.12, 0.2));
                line.lineTo(at);
            }
            p.setBrush(Qt::NoBrush);
            p.setPen(roundPen(withAlpha(darken(metal, 0.5), 200), 3.2));
            p.drawPath(line);
            p.setPen(roundPen(withAlpha(metal, 230), 1.6));
            p.drawPath(line);
        }
        p.restore();
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(st.outline, st.pen));
    p.drawPath(part);
}

// A rough-cornered block through the given corners, or a smooth shape through them.
QPainterPath giantShape(const QVector<QPointF> &corners, bool blocks)
{
    return blocks ? smoothClosed(corners, 0.08) : smoothClosed(corners, 0.45);
}

} // namespace

Figure drawGiant(QPainter &p, Style &st)
{
    Figure fig;
    Rng r = st.shape.fork(81);
    const bool blocks = st.has("blocks");
    const bool fists = st.has("fists");
    const bool palms = st.has("palms") && !fists;
    const double G = kGround, cx = 110;
    const double hipY = G - 34, top = hipY - 104; // the shoulder line
    const double shoulder = 76, waist = 42;

    // Legs: short thick pillars, wide apart.
    for (int side = -1; side <= 1; side += 2) {
        const double x = cx + side * 30;
        QPainterPath leg = giantShape({QPointF(x - 19, hipY - 6), QPointF(x + 19, hipY - 6),
                                       QPointF(x + 21, G - 9), QPointF(x - 21, G - 9)},
                                      blocks);
        leg = leg.united(
                blocks ? giantShape({QPointF(x - 25 + side * 3, G - 16),
                                     QPointF(x + 25 + side * 3, G - 16),
                                     QPointF(x + 26 + side * 3, G), QPointF(x - 26 + side * 3, G)},
                                    true)
                       : ellipsePath(QPointF(x + side * 3, G - 8), 25, 9));
        giantPart(p, st, leg, blocks, r);
        fig.add(leg);
        fig.feet.append(QPointF(x, G));
    }

    // The body: a wedge from the huge shoulders down to the hips; in flesh the shoulders swell
    // into round humps of muscle.
    QPainterPath torso =
            giantShape({QPointF(cx - waist, hipY + 4), QPointF(cx - shoulder, top + 30),
                        QPointF(cx - shoulder + 14, top), QPointF(cx, top - 6),
                        QPointF(cx + shoulder - 14, top), QPointF(cx + shoulder, top + 30),
                        QPointF(cx + waist, hipY + 4), QPointF(cx, hipY + 12)},
                       blocks);
    if (!blocks)
        for (int side = -1; side <= 1; side += 2)
            torso = torso.united(
                    ellipsePath(QPointF(cx + side * (shoulder - 12), top + 6), 30, 24, side * 20));
    giantPart(p, st, torso, blocks, r);
    if (blocks) {
        // Seams between the blocks of the body.
        p.save();
        p.setClipPath(torso);
        p.setBrush(Qt::NoBrush);
        p.setPen(roundPen(darken(st.outline, 0.2), st.pen * 0.8));
        p.drawPolyline(QPolygonF({QPointF(cx - shoulder, top + 44), QPointF(cx - 10, top + 50),
                                  QPointF(cx + 20, top + 42), QPointF(cx + shoulder, top + 48)}));
        p.drawPolyline(QPolygonF({QPointF(cx - waist, hipY - 22), QPointF(cx + 6, hipY - 16),
                                  QPointF(cx + waist, hipY - 24)}));
        p.drawLine(QPointF(cx - 10, top + 50), QPointF(cx - 14, hipY - 18));
        p.drawLine(QPointF(cx + 20, top + 42), QPointF(cx + 26, top + 4));
        p.restore();
    } else {
        drawBellyPatch(p, st, torso, QPointF(cx, hipY - 26), waist * 0.95, 30);
        // The chest muscles under the fur.
        p.setPen(roundPen(withAlpha(st.outline, 150), st.pen * 0.7));
        p.setBrush(Qt::NoBrush);
        for (int side = -1; side <= 1; side += 2) {
            QPainterPath pec;
            pec.moveTo(cx + side * 4, top + 24);
            pec.quadTo(cx + side * 40, top + 22, cx + side * 46, top + 46);
            p.drawPath(pec);
        }
    }
    fig.add(torso);
    fig.body = torso;

    // The small head sunk low between the shoulders.
    const double R = 21;
    const QPointF hc(cx, top - 8);
    const QPainterPath head = blocks
            ? giantShape({hc + QPointF(-R, -R * 0.9), hc + QPointF(R, -R * 0.95),
                          hc + QPointF(R * 1.05, R * 0.8), hc + QPointF(-R * 1.05, R * 0.85)},
                         true)
            : ellipsePath(hc, R * 1.05, R * 0.95);
    giantPart(p, st, head, blocks, r, false);
    {
        // A heavy brow over the eyes.
        QPainterPath brow;
        brow.moveTo(hc + QPointF(-R * 0.8, -R * 0.32));
        brow.quadTo(hc + QPointF(0, -R * 0.55), hc + QPointF(R * 0.8, -R * 0.32));
        p.setPen(roundPen(st.outline, st.pen * 1.1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(brow);
    }
    drawEyes(p, st, hc + QPointF(R * 0.4, -R * 0.05), hc + QPointF(-R * 0.4, -R * 0.05), R * 0.24);
    drawMouth(p, st, hc + QPointF(0, R * 0.5), R * 0.5);
    fig.add(head);
    fig.head = hc;
    fig.headR = R;
    fig.top = hc + QPointF(0, -R);
    fig.mouth = hc + QPointF(0, R * 0.5);

    // Arms: an upper arm from each shoulder, a forearm, a hand.
    const double armW = 30;
    for (int side = -1; side <= 1; side += 2) {
        const QPointF sh(cx + side * (shoulder - 8), top + 16);
        QPointF elbow, hand;
        if (fists) {
            elbow = QPointF(cx + side * (shoulder + 8), top + 64);
            hand = QPointF(cx + side * 25, top + 38);
        } else if (palms) {
            elbow = QPointF(cx + side * (shoulder + 16), top + 40);
            hand = QPointF(cx + side * (shoulder + 4), top - 30);
        } else {
            elbow = QPointF(cx + side * (shoulder + 10), top + 56);
            hand = QPointF(cx + side * (shoulder + 12), hipY);
        }
        QPainterPath upper, fore;
        if (blocks) {
            const QPointF a = unit(elbow - sh), an(-a.y(), a.x());
            upper = giantShape({sh - an * armW * 0.55, elbow - an * armW * 0.5,
                                elbow + an * armW * 0.5, sh + an * armW * 0.55},
                               true);
            const QPointF b = unit(hand - elbow), bn(-b.y(), b.x());
            fore = giantShape({elbow - bn * armW * 0.5, hand - bn * armW * 0.45,
                               hand + bn * armW * 0.45, elbow + bn * armW * 0.5},
                              true);
        } else {
            upper = makeRibbon({sh, elbow}, 10, [&](double) { return armW; }).chunk(0, 9);
            upper = upper.united(ellipsePath(sh, armW * 0.62, armW * 0.62))
                            .united(ellipsePath(elbow, armW * 0.5, armW * 0.5));
            fore = makeRibbon({elbow, hand}, 10, [&](double t) {
                       return armW * (1 - 0.1 * t);
                   }).chunk(0, 9);
        }
        giantPart(p, st, upper, blocks, r);
        giantPart(p, st, fore, blocks, r);
        fig.add(upper);
        fig.add(fore);
        if (fists) {
            // The fist, knuckles forward, on the chest.
            const QPainterPath fist = giantShape({hand + QPointF(-17, -15), hand + QPointF(17, -16),
                                                  hand + QPointF(18, 13), hand + QPointF(-17, 14)},
                                                 blocks);
            giantPart(p, st, fist, blocks, r);
            p.setPen(roundPen(st.outline, st.pen * 0.7));
            for (int k = -1; k <= 1; ++k)
                p.drawLine(hand + QPointF(k * 9, -15), hand + QPointF(k * 9, -4));
            p.drawLine(hand + QPointF(-14 * side, 3), hand + QPointF(6 * side, 5));
            fig.add(fist);
        } else if (palms) {
            // A huge open hand held up, the palm turned to the viewer, fingers spread.
            const QPointF pc = hand + QPointF(0, -6);
            QPainterPath palm = giantShape({pc + QPointF(-22, -18), pc + QPointF(22, -18),
                                            pc + QPointF(20, 20), pc + QPointF(-20, 20)},
                                           blocks);
            for (int k = 0; k < 4; ++k) {
                const double ang = -90 + (k - 1.5) * 17;
                const QPointF base = pc + QPointF((k - 1.5) * 11.5, -15);
                const QPointF tip = polar(base, k == 0 || k == 3 ? 24 : 29, ang);
                const QPointF d = unit(tip - base), n(-d.y(), d.x());
                palm = palm.united(giantShape(
                        {base - n * 5.5, tip - n * 5 + d * 1, tip + n * 5 + d * 1, base + n * 5.5},
                        blocks));
            }
            const QPointF tb = pc + QPointF(-side * 18, 6);
            const QPointF tt = polar(tb, 24, side < 0 ? -20 : -160);
            const QPointF td = unit(tt - tb), tn(-td.y(), td.x());
            palm = palm.united(
                    giantShape({tb - tn * 6, tt - tn * 5, tt + tn * 5, tb + tn * 6}, blocks));
            giantPart(p, st, palm, blocks, r);
            // The lines of the palm.
            p.setPen(roundPen(withAlpha(st.outline, 170), st.pen * 0.6));
            p.setBrush(Qt::NoBrush);
            QPainterPath lines;
            lines.moveTo(pc + QPointF(-14, -4));
            lines.quadTo(pc + QPointF(0, 2), pc + QPointF(14, -6));
            lines.moveTo(pc + QPointF(-side * 8, 14));
            lines.quadTo(pc + QPointF(-side * 2, 2), pc + QPointF(side * 6, -10));
            p.drawPath(lines);
            fig.add(palm);
        } else {
            const QPainterPath fist = ellipsePath(hand, 16, 15);
            giantPart(p, st, fist, blocks, r);
            fig.add(fist);
        }
    }

    if (fists) {
        // The blow: a burst where the fists meet the chest and rings rolling out like thunder.
        const QPointF hit(cx, top + 34);
        const QPainterPath burst = starPath(hit + QPointF(0, -4), 20, 10, 9, -90);
        p.setPen(roundPen(QColor(0xC89A10), 1.6));
        p.setBrush(withAlpha(QColor(0xFFF6C0), 235));
        p.drawPath(burst);
        fillFlat(p, boltPath(hit + QPointF(0, -4), 12, 15), QColor(0xFFD84A), QColor(0xB08A10),
                 1.2);
        for (int side = -1; side <= 1; side += 2) {
            for (int k = 0; k < 3; ++k) {
                const double rad = 14 + k * 9;
                const QRectF box(hit.x() + side * (shoulder + 4) - rad, hit.y() - rad - 12, 2 * rad,
                                 2 * rad);
                p.setPen(roundPen(withAlpha(QColor(0x8A7A30), 220 - k * 50), 3.0 - k * 0.6));
                p.setBrush(Qt::NoBrush);
                p.drawArc(box, (side > 0 ? -40 : 140) * 16, 80 * 16);
            }
        }
    }
    fig.tailTip = QPointF(cx + shoulder, top + 40);
    fig.back = {QPointF(cx - shoulder + 14, top), QPointF(cx, top - 6),
                QPointF(cx + shoulder - 14, top)};
    return fig;
}

// ---------------------------------------------------------------------------------------------
// A moose: the hoofed beast that carries wide palmate antlers. A heavy barrel of a body with a
// hump over the shoulders on long legs, a short thick neck, a long head with an overhanging
// muzzle and a bell of skin under the throat; on a fire creature the antlers burn, flames
// licking up from the rims of both palms.

namespace {

// One palmate antler from the skull at root, spreading along `out` (a unit direction): a short
// beam, then a broad palm with tines along its upper rim. Returns the points at the tips of
// the tines, where flames rise.
QVector<QPointF> drawPalmateAntler(QPainter &p, const Style &st, Figure &fig, const QPointF &root,
                                   double out, double size, bool farSide)
{
    const QPointF d = polar(QPointF(0, 0), 1, out), up(d.y(), -d.x());
    // Which way is "up" for the palm: the side of the direction that points up the screen.
    const QPointF lift = up.y() < 0 ? up : -up;
    const QPointF beamEnd = root + d * size * 0.28 + lift * size * 0.06;
    const QPointF palmEnd = root + d * size * 1.25 + lift * size * 0.12;
    QVector<QPointF> rim, tips;
    rim.append(root - lift * size * 0.06);
    rim.append(beamEnd - lift * size * 0.08);
    rim.append((beamEnd + palmEnd) * 0.5 - lift * size * 0.14);
    rim.append(palmEnd - lift * size * 0.02);
    const int tines = 5;
    for (int k = tines - 1; k >= 0; --k) {
        const double t = double(k) / (tines - 1);
        const QPointF along = beamEnd + (palmEnd - beamEnd) * t;
        const double reach = size * (0.36 + 0.12 * std::sin(kPi * t)) + (k == tines - 1 ? 3 : 0);
        const QPointF tip = along + lift * reach + d * size * (0.04 + 0.1 * t);
        const QPointF notch = along + lift * reach * 0.7 - d * size * 0.08;
        rim.append(tip);
        if (k > 0)
            rim.append(notch);
        tips.append(tip);
    }
    rim.append(beamEnd + lift * size * 0.12);
    rim.append(root + lift * size * 0.06);
    const QPainterPath antler = smoothClosed(rim, 0.2);
    const QColor bone = farSide ? darken(st.horn, 0.15) : st.horn;
    fillShaded(p, antler, bone, darken(bone, 0.5), st.pen * 0.9);
    p.setPen(roundPen(withAlpha(darken(bone, 0.35), 160), 1.2));
    p.drawLine(beamEnd + lift * size * 0.05, palmEnd + lift * size * 0.12);
    fig.add(antler);
    return tips;
}

// A tongue of flame, narrower and taller than an effect's flame.
QPainterPath drawTongue(QPainter &p, const QPointF &base, double size, double lean)
{
    return drawFlame(p, base, size, lean, {0.7, 1.5, 1.4, 0.34, 0.85});
}

} // namespace

Figure drawMoose(QPainter &p, Style &st)
{
    Figure fig;
    const double G = kGround;
    const bool walking = st.isPose("walking");
    const bool burning = st.kind == Kind::Fire;
    const double bellyY = G - 76;
    const QColor hoof(0x4A3A30);
    const QColor legFar = st.far;

    // Long legs with knobbly knees and the hind legs bent back at the hock.
    auto leg = [&](double x, bool front, bool farLeg, double swing) {
        const QPointF hip(x, bellyY - (farLeg ? 16 : 8));
        const QPointF foot(x + swing, G - (farLeg ? 3 : 0));
        const QPointF knee = front ? (hip + foot) * 0.5 + QPointF(swing * 0.2 + 2, 4)
                                   : (hip + foot) * 0.5 + QPointF(-9, -2);
        const QPainterPath upper =
                makeRibbon({hip, knee}, 8, [](double t) { return 22 - 10 * t; }).chunk(0, 7);
        const QPainterPath lower =
                makeRibbon({knee, foot + QPointF(0, -6)}, 8, [](double) { return 10.5; })
                        .chunk(0, 7)
                        .united(ellipsePath(knee, 6.5, 6.5));
        const QColor c = farLeg ? legFar : st.main;
        fillShaded(p, upper.united(lower), c, st.outline, st.pen);
        const QPainterPath h = polygonPath({foot + QPointF(-6, -8), foot + QPointF(6, -8),
                                            foot + QPointF(8, 0), foot + QPointF(-7, 0)});
        fillShaded(p, h, hoof, darken(hoof, 0.5), st.pen * 0.8);
        fig.add(upper.united(lower).united(h));
        if (!farLeg)
            fig.feet.append(QPointF(foot.x(), G));
    };
    const double step = walking ? 12 : 0;
    leg(56, false, true, step);
    leg(136, true, true, -step);

    // The barrel of the body, high over the shoulders.
    const QPainterPath body = smoothClosed(
            {QPointF(26, G - 104), QPointF(44, G - 128), QPointF(82, G - 130),
             QPointF(118, G - 146), QPointF(146, G - 136), QPointF(160, G - 106),
             QPointF(148, bellyY - 4), QPointF(96, bellyY + 2), QPointF(44, bellyY - 4)},
            0.45);
    {
        // A short tail over the rump.
        const QPainterPath tail = ellipsePath(QPointF(24, G - 108), 6, 11, 25);
        fillShaded(p, tail, st.far, st.outline, st.pen * 0.9);
        fig.tailTip = QPointF(20, G - 112);
    }
    fillShaded(p, body, st.main, st.outline, 0);
    drawMarkings(p, st, body, st.marking == 3 ? 0 : st.marking);
    if (st.bellyPatch)
        drawBellyPatch(p, st, body, QPointF(96, bellyY - 10), 42, 14);
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(st.outline, st.pen));
    p.drawPath(body);
    fig.add(body);
    fig.body = body;
    leg(70, false, false, -step);
    leg(148, true, false, step);

    // The neck, thick and short, and the long head held forward and a little down.
    const QPointF hc(176, G - 128);
    const double R = 21;
    const QPainterPath neck =
            makeRibbon({QPointF(138, G - 118), QPointF(160, G - 126), hc + QPointF(-6, 4)}, 12,
                       [](double t) { return 46 - 16 * t; })
                    .chunk(0, 11);
    fillShaded(p, neck, st.main, st.outline, st.pen);
    fig.add(neck);
    // The bell of skin hanging under the throat.
    const QPainterPath bell =
            smoothClosed({hc + QPointF(-14, 12), hc + QPointF(-4, 14), hc + QPointF(-6, 34),
                          hc + QPointF(-11, 38), hc + QPointF(-15, 30)},
                         0.4);
    fillShaded(p, bell, st.far, st.outline, st.pen * 0.9);
    fig.add(bell);

    // Antlers: the far one spreads back and up behind the head, the near one forward and up.
    QVector<QPointF> flameAt;
    const QPointF crown = hc + QPointF(-2, -R * 0.85);
    flameAt += drawPalmateAntler(p, st, fig, crown + QPointF(-4, 0), -170, 50, true);

    // The head: a long face ending in a heavy muzzle that overhangs the mouth.
    const QPainterPath head =
            smoothClosed({hc + QPointF(-R * 0.9, -R * 0.6), hc + QPointF(R * 0.2, -R * 0.95),
                          hc + QPointF(R * 1.3, -R * 0.2), hc + QPointF(R * 2.0, R * 0.3),
                          hc + QPointF(R * 2.2, R * 0.85), hc + QPointF(R * 1.95, R * 1.35),
                          hc + QPointF(R * 1.5, R * 1.3), hc + QPointF(R * 0.6, R * 0.95),
                          hc + QPointF(-R * 0.8, R * 0.6)},
                         0.45);
    drawEar(p, st, hc + QPointF(-R * 0.3, 0), R, -150, R * 0.8);
    fillShaded(p, head, st.main, st.outline, st.pen);
    fig.add(head);
    {
        const QPointF nose = hc + QPointF(R * 1.82, R * 0.58);
        fillFlat(p, ellipsePath(nose, 3.2, 2.4, 20), darken(st.main, 0.55), darken(st.main, 0.55),
                 0);
        QPainterPath lip;
        lip.moveTo(hc + QPointF(R * 1.1, R * 1.05));
        lip.quadTo(hc + QPointF(R * 1.4, R * 1.22), hc + QPointF(R * 1.7, R * 1.15));
        p.setPen(roundPen(st.outline, st.pen * 0.75));
        p.setBrush(Qt::NoBrush);
        p.drawPath(lip);
        p.drawArc(QRectF(hc.x() + R * 0.95, hc.y() - R * 0.15, R * 0.5, R * 0.4), 200 * 16,
                  140 * 16);
    }
    drawEye(p, st, hc + QPointF(R * 0.3, -R * 0.2), R * 0.3);
    drawCheeks(p, st, hc + QPointF(R * 0.55, R * 0.45), hc + QPointF(-R * 0.2, R * 0.4), R * 0.2);
    fig.head = hc;
    fig.headR = R;
    fig.mouth = hc + QPointF(R * 1.5, R * 1.1);
    flameAt += drawPalmateAntler(p, st, fig, crown + QPointF(4, 2), -14, 56, false);

    if (burning) {
        // An even, smokeless fire: a flame rising from every tine, a soft glow about them.
        for (const QPointF &tip : flameAt) {
            QRadialGradient g(tip, 20);
            g.setColorAt(0, QColor(0xFF, 0xC0, 0x40, 110));
            g.setColorAt(1, QColor(0xFF, 0xC0, 0x40, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawEllipse(tip, 20, 20);
        }
        Rng r = st.fx.fork(157);
        for (const QPointF &tip : flameAt)
            fig.add(drawTongue(p, tip + QPointF(0, 4), r.range(9, 12), r.range(-0.15, 0.15)));
    }
    QPointF top = fig.bounds.topLeft();
    for (const QPointF &tip : flameAt)
        if (tip.y() < top.y() || top == fig.bounds.topLeft())
            top = tip;
    fig.top = top;
    fig.back = {QPointF(50, G - 128), QPointF(90, G - 132), QPointF(120, G - 146)};
    return fig;
}

FigureBuild figureFormOf(const Style &st)
{
    if (st.has("quills"))
        return drawHedgehog;
    if (st.has("cobweb"))
        return drawCobwebWisp;
    if (st.has("giant"))
        return drawGiant;
    if (st.has("palmate") && st.plan == QLatin1String("grazer"))
        return drawMoose;
    return nullptr;
}

} // namespace art::detail
