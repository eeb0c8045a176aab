// Whole figures that a feature of the drawing block asks for in place of its plan's usual build,
// where the plan's frame cannot carry what the text names: a hedgehog under its dome of quills
// or crystals. Each draws in the 220 x 230 space facing right, ground at kGround.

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
    QPainterPath s;
    s.moveTo(c + QPointF(0, -r));
    s.quadTo(c, c + QPointF(r * 0.7, 0));
    s.quadTo(c, c + QPointF(0, r));
    s.quadTo(c, c + QPointF(-r * 0.7, 0));
    s.quadTo(c, c + QPointF(0, -r));
    fillFlat(p, s, lighten(colour, 0.7), darken(colour, 0.25), 1.0);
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
    drawCheeks(p, st, polar(hc, R * 0.55, aim + 40), polar(hc, R * 0.55, aim + 40), R * 0.18);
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
    QPointF top = domeAt(0.5, crystals ? 1.6 : 1.3);
    for (double u = 0; u <= 1.0; u += 0.05)
        if (domeAt(u).y() < domeAt(0.5).y())
            top = domeAt(u, crystals ? 1.6 : 1.3);
    fig.top = top;
    fig.back = {domeAt(0.25, 1.1), domeAt(0.5, 1.1), domeAt(0.75, 1.1)};
    return fig;
}

FigureBuild figureFormOf(const Style &st)
{
    if (st.has("quills"))
        return drawHedgehog;
    return nullptr;
}

} // namespace art::detail
