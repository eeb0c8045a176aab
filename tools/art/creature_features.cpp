// The features a drawing block names that can sit on any body: head pieces, coats, things along
// the back, wings, pincers and stingers.

#include "creature_kit.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace art::detail {

namespace {

QColor lineOf(const Style &st)
{
    return isVeryDark(st.main) ? QColor(0x0E, 0x0C, 0x12) : darken(st.outline, 0.2);
}

QPointF unitOf(const QPointF &d)
{
    const double len = std::hypot(d.x(), d.y());
    return len > 1e-9 ? d / len : QPointF(0, -1);
}

} // namespace

void drawHeadExtrasBehind(QPainter &p, const Style &st, const QPointF &hc, double R, double facing)
{
    if (st.has("hood")) {
        // A flared hood standing round the back of the head.
        const QPointF c = hc + QPointF(-R * 0.35 * facing, -R * 0.05);
        QPainterPath h =
                smoothClosed({c + QPointF(-R * 1.45, R * 0.9), c + QPointF(-R * 1.6, -R * 0.3),
                              c + QPointF(-R * 0.8, -R * 1.45), c + QPointF(R * 0.4, -R * 1.5),
                              c + QPointF(R * 1.35, -R * 0.5), c + QPointF(R * 1.2, R * 0.9)});
        fillShaded(p, h, st.far, st.outline, st.pen);
        p.save();
        p.setClipPath(h);
        fillFlat(p, ellipsePath(c + QPointF(0, -R * 0.2), R * 1.15, R * 1.1), st.accent, st.accent,
                 0);
        p.restore();
        p.setBrush(Qt::NoBrush);
        p.setPen(roundPen(st.outline, st.pen));
        p.drawPath(h);
    }
    if (st.has("mane")) {
        // A ring of locks round the head, fuller at the back.
        const QColor m = st.accent.isValid() && st.accent != st.main ? mix(st.accent, st.main, 0.3)
                                                                     : darken(st.main, 0.25);
        const int n = 13;
        for (int i = 0; i < n; ++i) {
            const double a = -90 + (i - n / 2) * (300.0 / n) - facing * 25;
            const double len =
                    R * (0.8 + 0.3 * std::cos((a + 90 + facing * 60) * kPi / 180.0 * 0.5));
            const QPointF base = polar(hc, R * 0.7, a);
            QPainterPath lock = flamePath(QPointF(0, 0), R * 0.62, len, 0.2);
            QTransform t;
            t.translate(base.x(), base.y());
            t.rotate(a + 90);
            fillShaded(p, t.map(lock), m, outlineOf(m), st.pen * 0.9);
        }
    }
    if (st.has("petals")) {
        const int n = 8;
        for (int i = 0; i < n; ++i) {
            const double a = i * 360.0 / n;
            const QPointF base = polar(hc, R * 0.75, a);
            const QPainterPath petal = ellipsePath(polar(base, R * 0.45, a), R * 0.5, R * 0.3, a);
            fillShaded(p, petal, st.accent, outlineOf(st.accent), st.pen * 0.9);
        }
    }
}

void drawHeadExtrasFront(QPainter &p, const Style &st, Figure &fig, const QPointF &hc, double R,
                         double facing, int snout)
{
    const QColor line = lineOf(st);
    const QPointF muzzle = facing > 0 ? hc
                    + QPointF(R
                                      * (snout == 2           ? 1.3
                                                 : snout == 1 ? 1.0
                                                              : 0.5),
                              R * 0.3)
                                      : hc + QPointF(0, R * 0.32);
    if (st.has("trunk")) {
        const QPointF a = facing > 0 ? muzzle + QPointF(-R * 0.1, -R * 0.05) : muzzle;
        QPainterPath t;
        t.moveTo(a);
        if (facing > 0)
            t.cubicTo(a + QPointF(R * 0.7, R * 0.2), a + QPointF(R * 0.7, R * 1.1),
                      a + QPointF(R * 0.35, R * 1.45));
        else
            t.cubicTo(a + QPointF(0, R * 0.6), a + QPointF(R * 0.3, R * 1.1),
                      a + QPointF(R * 0.6, R * 1.2));
        tube(p, t, st.main, st.outline, R * 0.38, st.pen);
        p.setPen(roundPen(withAlpha(st.outline, 150), 1.1));
        for (int i = 1; i < 5; ++i) {
            const QPointF q = t.pointAtPercent(0.2 * i);
            p.drawLine(q + QPointF(-R * 0.12, 0), q + QPointF(R * 0.12, 0));
        }
        fig.add(ellipsePath(t.pointAtPercent(1.0), R * 0.3, R * 0.3));
    }
    if (st.has("tusks")) {
        for (int side = facing > 0 ? 1 : -1; side <= 1; side += 2) {
            const QPointF base = facing > 0 ? muzzle + QPointF(-R * 0.35, R * 0.15)
                                            : hc + QPointF(side * R * 0.32, R * 0.48);
            QPainterPath tusk;
            const double dir = facing > 0 ? 1.0 : side;
            tusk.moveTo(base + QPointF(-R * 0.1, 0));
            tusk.quadTo(base + QPointF(dir * R * 0.15, R * 0.55),
                        base + QPointF(dir * R * 0.5, R * 0.4));
            tusk.quadTo(base + QPointF(dir * R * 0.12, R * 0.3), base + QPointF(R * 0.1, 0));
            tusk.closeSubpath();
            fillShaded(p, tusk, QColor(0xFFF8E6), QColor(0x8A7A5A), st.pen * 0.8);
            fig.add(tusk);
        }
    }
    if (st.has("drill")) {
        // A bone drill instead of a snout: a long cone from the muzzle with a spiral groove.
        const QPointF base = facing > 0 ? muzzle + QPointF(-R * 0.2, -R * 0.05) : muzzle;
        const QPointF dir = facing > 0 ? QPointF(0.97, 0.24) : QPointF(0, 1);
        const QPointF side(-dir.y(), dir.x());
        const double len = R * 1.7, w = R * 0.5;
        const QPointF tip = base + dir * len;
        const QPainterPath cone = polygonPath({base + side * w, tip, base - side * w});
        const QColor bone(0xEDE4D0);
        fillShaded(p, cone, bone, QColor(0x7A6E58), st.pen * 0.9);
        p.save();
        p.setClipPath(cone);
        p.setPen(roundPen(QColor(0x8A7C62), 1.6));
        for (int i = 0; i < 6; ++i) {
            const double t0 = i / 6.0, t1 = (i + 0.8) / 6.0;
            const QPointF a = base + dir * (len * t0) + side * (w * (1 - t0));
            const QPointF b = base + dir * (len * t1) - side * (w * (1 - t1));
            p.drawLine(a, b);
        }
        p.restore();
        fig.add(cone);
    }
    if (st.has("cap")) {
        // A cap of bark sitting low on the brow like an acorn's cup, with a short stalk.
        const QPointF c = hc + QPointF(R * 0.12 * facing, -R * 0.6);
        QPainterPath cap;
        cap.moveTo(c + QPointF(-R * 1.15, R * 0.4));
        cap.cubicTo(c + QPointF(-R * 1.2, -R * 0.9), c + QPointF(R * 1.2, -R * 0.9),
                    c + QPointF(R * 1.15, R * 0.4));
        cap.quadTo(c + QPointF(0, R * 0.1), c + QPointF(-R * 1.15, R * 0.4));
        cap.closeSubpath();
        const QColor bark(0x6E4A2C);
        fillShaded(p, cap, bark, darken(bark, 0.5), 0);
        p.save();
        p.setClipPath(cap);
        p.setPen(roundPen(withAlpha(darken(bark, 0.45), 200), 1.3));
        for (int row = 0; row < 3; ++row)
            for (int k = -4; k <= 4; ++k) {
                const QPointF at =
                        c + QPointF(k * R * 0.26 + (row % 2) * R * 0.13, -R * 0.4 + row * R * 0.24);
                p.drawArc(QRectF(at.x() - R * 0.14, at.y() - R * 0.1, R * 0.28, R * 0.2), 180 * 16,
                          180 * 16);
            }
        p.restore();
        p.setBrush(Qt::NoBrush);
        p.setPen(roundPen(darken(bark, 0.5), st.pen));
        p.drawPath(cap);
        QPainterPath stalk;
        stalk.moveTo(c + QPointF(0, -R * 0.5));
        stalk.quadTo(c + QPointF(R * 0.05, -R * 0.8), c + QPointF(R * 0.25, -R * 0.9));
        tube(p, stalk, darken(bark, 0.15), darken(bark, 0.55), R * 0.18, st.pen * 0.7);
        fig.add(cap);
        fig.add(ellipsePath(c + QPointF(R * 0.2, -R * 0.9), R * 0.15, R * 0.15));
    }
    if (st.has("beard")) {
        const QPointF chin =
                facing > 0 ? hc + QPointF(R * 0.5, R * 0.8) : hc + QPointF(0, R * 0.85);
        QPainterPath b;
        b.moveTo(chin + QPointF(-R * 0.35, -R * 0.1));
        b.quadTo(chin + QPointF(-R * 0.2, R * 0.6), chin + QPointF(0, R * 0.8));
        b.quadTo(chin + QPointF(R * 0.2, R * 0.6), chin + QPointF(R * 0.35, -R * 0.1));
        b.closeSubpath();
        const QColor c = isVeryLight(st.main) ? QColor(0xD8D4CC) : lighten(st.main, 0.35);
        fillShaded(p, b, c, st.outline, st.pen * 0.9);
        p.setPen(roundPen(withAlpha(st.outline, 120), 1.0));
        p.drawLine(chin + QPointF(-R * 0.1, R * 0.05), chin + QPointF(-R * 0.05, R * 0.5));
        p.drawLine(chin + QPointF(R * 0.1, R * 0.05), chin + QPointF(R * 0.06, R * 0.5));
        fig.add(b);
    }
    if (st.has("whiskers")) {
        p.setPen(roundPen(line, 1.3));
        p.setBrush(Qt::NoBrush);
        const QPointF c =
                facing > 0 ? muzzle + QPointF(-R * 0.15, R * 0.02) : hc + QPointF(0, R * 0.3);
        for (int side = -1; side <= 1; side += 2) {
            if (facing > 0 && side < 0)
                continue;
            for (int k = -1; k <= 1; ++k) {
                const QPointF a = c + QPointF(side * R * 0.22, k * R * 0.08);
                p.drawLine(a, a + QPointF(side * R * 0.75, k * R * 0.22 - R * 0.05));
            }
        }
    }
    if (st.has("antennae") && st.plan != QLatin1String("insect")
        && st.plan != QLatin1String("beetle") && st.plan != QLatin1String("crab")) {
        for (int i = 0; i < 2; ++i) {
            const double a = -90 - 28 + i * 56 + facing * 10;
            const QPointF root = polar(hc, R * 0.85, a);
            const QPointF tip = polar(root, R * 0.9, a - 8 + i * 16);
            QPainterPath ant;
            ant.moveTo(root);
            ant.quadTo(polar(root, R * 0.5, a - 20 + i * 40), tip);
            tube(p, ant, st.far, st.outline, 2.6, 1.1);
            fillShaded(p, ellipsePath(tip, R * 0.13, R * 0.13), st.accent, outlineOf(st.accent),
                       1.2);
            fig.add(ellipsePath(tip, R * 0.15, R * 0.15));
        }
    }
    if (st.has("veil")) {
        // A thin drape from the crown down past the shoulders, the face left clear.
        QPainterPath v;
        const QPointF top = hc + QPointF(-R * 0.1 * facing, -R * 1.05);
        v.moveTo(top + QPointF(-R * 0.6, R * 0.1));
        v.quadTo(top + QPointF(0, -R * 0.3), top + QPointF(R * 0.6, R * 0.1));
        v.cubicTo(top + QPointF(R * 1.3, R * 0.7), top + QPointF(R * 1.4, R * 2.2),
                  top + QPointF(R * 1.6, R * 3.1));
        v.quadTo(top + QPointF(R * 1.1, R * 2.8), top + QPointF(R * 0.9, R * 3.0));
        v.cubicTo(top + QPointF(R * 1.0, R * 2.0), top + QPointF(R * 0.8, R * 1.0),
                  top + QPointF(R * 0.55, R * 0.7));
        v.quadTo(top + QPointF(0, R * 0.25), top + QPointF(-R * 0.55, R * 0.7));
        v.cubicTo(top + QPointF(-R * 0.8, R * 1.0), top + QPointF(-R * 1.0, R * 2.0),
                  top + QPointF(-R * 0.9, R * 3.0));
        v.quadTo(top + QPointF(-R * 1.1, R * 2.8), top + QPointF(-R * 1.6, R * 3.1));
        v.cubicTo(top + QPointF(-R * 1.4, R * 2.2), top + QPointF(-R * 1.3, R * 0.7),
                  top + QPointF(-R * 0.6, R * 0.1));
        v.closeSubpath();
        const QColor veil = isVeryLight(st.accent) || st.accent == st.main
                ? QColor(0xF4F4FF)
                : lighten(st.accent, 0.55);
        p.setPen(roundPen(withAlpha(st.outline, 170), st.pen * 0.8));
        p.setBrush(withAlpha(veil, 150));
        p.drawPath(v);
        fig.add(v);
    }
}

QPainterPath shaggyOutline(const QPainterPath &path, double tuft, int count)
{
    // Rounded locks: each stretch of the outline bulges out in a soft lobe, the lobes meeting in
    // shallow notches, so the coat reads as fleece rather than as spines.
    const QRectF b = path.boundingRect();
    const QPointF c = b.center();
    const int n = std::max(8, count) + 4;
    auto outAt = [&](const QPointF &q) {
        return unitOf(QPointF((q.x() - c.x()) / std::max(1.0, b.width()),
                              (q.y() - c.y()) / std::max(1.0, b.height())));
    };
    QVector<QPointF> notches;
    for (int i = 0; i < n; ++i) {
        const QPointF q = path.pointAtPercent(double(i) / n);
        notches.append(q - outAt(q) * tuft * 0.15);
    }
    QPainterPath out;
    out.moveTo(notches.first());
    for (int i = 0; i < n; ++i) {
        const QPointF a = notches.at(i), z = notches.at((i + 1) % n);
        const QPointF mid = path.pointAtPercent((i + 0.5) / n);
        const QPointF bulge = mid + outAt(mid) * tuft * 1.1;
        out.cubicTo(a + (bulge - a) * 0.9 + (a - z) * 0.12, z + (bulge - z) * 0.9 + (z - a) * 0.12,
                    z);
    }
    out.closeSubpath();
    return out;
}

void drawCoat(QPainter &p, const Style &st, const QPainterPath &part)
{
    const QRectF b = part.boundingRect();
    Rng r = st.mark.fork(0xC0A7);
    p.save();
    p.setClipPath(part, Qt::IntersectClip);
    p.setBrush(Qt::NoBrush);
    if (st.has("scales")) {
        const double s = std::clamp(std::min(b.width(), b.height()) * 0.14, 6.0, 11.0);
        p.setPen(roundPen(withAlpha(darken(st.main, 0.4), 150), 1.2));
        for (int row = 0; row * s * 0.8 < b.height() + s; ++row) {
            const double y = b.top() + row * s * 0.8;
            for (int col = -1; col * s < b.width() + s; ++col) {
                const double x = b.left() + col * s + (row % 2 ? s * 0.5 : 0);
                QPainterPath arc;
                arc.moveTo(x - s * 0.5, y);
                arc.quadTo(x, y + s * 0.75, x + s * 0.5, y);
                p.drawPath(arc);
            }
        }
    }
    if (st.has("feathers")) {
        const double s = std::clamp(std::min(b.width(), b.height()) * 0.2, 8.0, 14.0);
        p.setPen(roundPen(withAlpha(darken(st.main, 0.35), 140), 1.3));
        for (int row = 0; row * s < b.height() + s; ++row) {
            const double y = b.top() + row * s;
            for (int col = 0; col * s < b.width() + s; ++col) {
                const double x = b.left() + col * s + (row % 2 ? s * 0.5 : 0);
                QPainterPath v;
                v.moveTo(x - s * 0.45, y);
                v.quadTo(x - s * 0.3, y + s * 0.7, x, y + s * 0.8);
                v.quadTo(x + s * 0.3, y + s * 0.7, x + s * 0.45, y);
                p.drawPath(v);
            }
        }
    }
    if (st.has("plates")) {
        // Overlapping plates in staggered rows, each a rounded shield with a light upper rim.
        const double s = std::clamp(std::min(b.width(), b.height()) * 0.34, 12.0, 24.0);
        const QColor seam = withAlpha(darken(st.main, 0.5), 190);
        const QColor rim = withAlpha(lighten(st.main, 0.5), 140);
        for (int row = 0; row * s * 0.7 < b.height() + s; ++row) {
            const double y = b.top() + row * s * 0.7;
            for (int col = -1; col * s < b.width() + s; ++col) {
                const double x = b.left() + col * s + (row % 2 ? s * 0.5 : 0) + r.range(-1, 1);
                QPainterPath plate;
                plate.moveTo(x - s * 0.48, y);
                plate.cubicTo(x - s * 0.5, y + s * 0.55, x + s * 0.5, y + s * 0.55, x + s * 0.48,
                              y);
                p.setPen(roundPen(seam, 1.8));
                p.drawPath(plate);
                p.setPen(roundPen(rim, 1.5));
                p.drawLine(QPointF(x - s * 0.22, y + s * 0.12), QPointF(x + s * 0.18, y + s * 0.1));
            }
        }
    }
    if (st.has("shaggy")) {
        p.setPen(roundPen(withAlpha(darken(st.main, 0.35), 150), 1.4));
        const int n = int(b.width() * b.height() / 260.0);
        for (int i = 0; i < n; ++i) {
            const QPointF q(b.left() + b.width() * r.unit(), b.top() + b.height() * r.unit());
            const double lean = r.range(-3, 3);
            QPainterPath strand;
            strand.moveTo(q);
            strand.quadTo(q + QPointF(lean, 4), q + QPointF(lean * 1.6, 9));
            p.drawPath(strand);
        }
    }
    p.restore();
}

void drawBackFeatures(QPainter &p, const Style &st, Figure &fig, const QVector<QPointF> &back,
                      const QPointF &upDir, double size)
{
    if (back.size() < 2)
        return;
    const QPointF up = unitOf(upDir);
    const QPainterPath spine = smoothOpen(back);
    auto at = [&](double t) { return spine.pointAtPercent(std::clamp(t, 0.0, 1.0)); };
    auto normalAt = [&](double t) {
        const QPointF d = at(t + 0.02) - at(t - 0.02);
        QPointF n = unitOf(QPointF(d.y(), -d.x()));
        if (n.x() * up.x() + n.y() * up.y() < 0)
            n = -n;
        return n;
    };
    if (st.has("fins")) {
        const QPointF a = at(0.35), b = at(0.7);
        const QPointF n = normalAt(0.5);
        QPainterPath fin;
        fin.moveTo(a - n * 4);
        fin.quadTo(a + n * size * 0.9, b + n * size * 0.75);
        fin.quadTo((a + b) * 0.5 + n * size * 0.35, b - n * 4);
        fin.closeSubpath();
        const QColor c = mix(st.main, st.accent, 0.55);
        fillShaded(p, fin, c, outlineOf(c), st.pen);
        fig.add(fin);
    }
    if (st.has("plates")) {
        const int n = 5;
        for (int i = 0; i < n; ++i) {
            const double t = 0.15 + 0.7 * i / (n - 1);
            const QPointF q = at(t), nn = normalAt(t);
            const double h = size * (0.5 + 0.35 * std::sin(kPi * t));
            QPainterPath plate = smoothClosed(
                    {q - unitOf(at(t + 0.05) - at(t - 0.05)) * h * 0.45 - nn * 2, q + nn * h,
                     q + unitOf(at(t + 0.05) - at(t - 0.05)) * h * 0.45 - nn * 2},
                    0.4);
            const QColor c = mix(st.main, st.accent, 0.4);
            fillShaded(p, plate, c, outlineOf(c), st.pen * 0.9);
            fig.add(plate);
        }
    }
    if (st.has("spikes")) {
        // On a stone the spikes are crystals in the second colour; elsewhere horn.
        const QColor spikeColour =
                st.plan == QLatin1String("stone") && st.accent != st.main ? st.accent : st.horn;
        const int n = 6;
        for (int i = 0; i < n; ++i) {
            const double t = 0.12 + 0.76 * i / (n - 1);
            const QPointF q = at(t), nn = normalAt(t);
            const QPointF along = unitOf(at(t + 0.03) - at(t - 0.03));
            const double h = size * (0.45 + 0.3 * std::sin(kPi * t));
            QPainterPath spike =
                    polygonPath({q - along * h * 0.32 - nn * 2, q + nn * h + along * h * 0.15,
                                 q + along * h * 0.32 - nn * 2});
            fillShaded(p, spike, spikeColour, darken(spikeColour, 0.45), st.pen * 0.8);
            fig.add(spike);
        }
    }
    if (st.has("shell") && st.plan == QLatin1String("worm")) {
        // A snail's round shell riding on the back, with a spiral.
        const QPointF q = at(0.45) + normalAt(0.45) * size * 0.55;
        const double R = size * 1.05;
        const QColor c =
                st.accent == st.main ? darken(st.main, 0.2) : mix(st.accent, st.main, 0.25);
        const QPainterPath sh = ellipsePath(q, R * 1.1, R);
        fillShaded(p, sh, c, outlineOf(c), st.pen);
        QVector<QPointF> spiral;
        for (int i = 0; i <= 24; ++i) {
            const double a = i * 0.55;
            spiral.append(q + QPointF(std::cos(a), std::sin(a)) * (R * 0.85 * (1.0 - i / 26.0)));
        }
        p.setPen(roundPen(outlineOf(c), st.pen * 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawPath(smoothOpen(spiral));
        highlight(p, q + QPointF(-R * 0.35, -R * 0.4), R * 0.25, R * 0.15, 160);
        fig.add(sh);
    } else if (st.has("shell") && st.plan != QLatin1String("beetle")
               && st.plan != QLatin1String("crab")) {
        // A domed carapace over the back, its plates in rows and a rim along its lower edge.
        const QPointF a = at(0.04), z = at(0.96);
        const QPointF mid = (a + z) * 0.5;
        const QPointF n = up;
        const double h = size * 1.25;
        QPainterPath sh;
        sh.moveTo(a + n * 2);
        sh.cubicTo(a + n * h * 1.25, z + n * h * 1.25, z + n * 2);
        sh.quadTo(mid - n * size * 0.45, a + n * 2);
        sh.closeSubpath();
        const QColor c =
                st.accent == st.main ? darken(st.main, 0.2) : mix(st.accent, st.main, 0.25);
        fillShaded(p, sh, c, outlineOf(c), 0);
        p.save();
        p.setClipPath(sh);
        p.setPen(roundPen(withAlpha(darken(c, 0.45), 200), st.pen * 0.8));
        p.setBrush(Qt::NoBrush);
        const QPointF along = unitOf(z - a);
        const double len = std::hypot(z.x() - a.x(), z.y() - a.y());
        const QPointF top = mid + n * h * 0.95;
        const QPainterPath ring = ellipsePath(top - n * h * 0.28, len * 0.2, h * 0.3);
        p.drawPath(ring);
        for (int k = -2; k <= 2; ++k) {
            if (k == 0)
                continue;
            const QPointF from = top - n * h * 0.28 + along * (k * len * 0.1);
            p.drawLine(from, from + along * (k * len * 0.22) - n * h * 0.9);
        }
        p.drawPath(smoothOpen({a + n * h * 0.35, mid + n * h * 0.1, z + n * h * 0.35}));
        p.restore();
        p.setBrush(Qt::NoBrush);
        p.setPen(roundPen(outlineOf(c), st.pen));
        p.drawPath(sh);
        highlight(p, top + n * h * 0.05 - along * len * 0.15, len * 0.1, h * 0.1, 150);
        fig.add(sh);
    }
    if (st.has("leaves") && st.plan != QLatin1String("shrub") && st.plan != QLatin1String("plant")
        && st.plan != QLatin1String("flower")) {
        for (int i = 0; i < 3; ++i) {
            const double t = 0.3 + 0.2 * i;
            const QPointF q = at(t), nn = normalAt(t);
            const double a = std::atan2(nn.y(), nn.x()) * 180.0 / kPi + (i - 1) * 30;
            const QPainterPath l = leafPath(q, size * 1.1, size * 0.55, a);
            fillShaded(p, l, st.leaf, st.leafDark, st.pen * 0.9);
            p.setPen(roundPen(withAlpha(st.leafDark, 170), 1.1));
            p.drawLine(q, polar(q, size * 0.9, a));
            fig.add(l);
        }
    }
    if (st.has("flowers") && st.plan != QLatin1String("flower") && st.plan != QLatin1String("shrub")
        && st.plan != QLatin1String("plant")) {
        for (int i = 0; i < 3; ++i) {
            const double t = 0.25 + 0.25 * i;
            const QPointF q = at(t) + normalAt(t) * size * 0.2;
            const QColor petal = st.accent == st.main ? QColor(0xFFFFFF) : lighten(st.accent, 0.2);
            for (int k = 0; k < 5; ++k)
                fillShaded(p, ellipsePath(polar(q, size * 0.22, k * 72), size * 0.2, size * 0.2),
                           petal, outlineOf(petal), 1.1);
            fillFlat(p, ellipsePath(q, size * 0.13, size * 0.13), QColor(0xFFD23A),
                     QColor(0xB88A10), 1.0);
            fig.add(ellipsePath(q, size * 0.45, size * 0.45));
        }
    }
}

void drawWings(QPainter &p, const Style &st, Figure &fig, const QPointF &root, double span,
               bool farSide, bool raised)
{
    if (st.wings <= 0)
        return;
    const bool bugLike = st.plan == QLatin1String("insect") || st.plan == QLatin1String("beetle")
            || st.plan == QLatin1String("spider") || st.plan == QLatin1String("floater")
            || st.plan == QLatin1String("jelly") || st.plan == QLatin1String("spirit");
    const bool feathered = st.has("feathers") || st.plan == QLatin1String("bird");
    const int pairs = st.wings >= 4 ? 2 : 1;
    for (int k = pairs - 1; k >= 0; --k) {
        const double s = span * (k == 0 ? 1.0 : 0.72);
        const double ang = (raised ? -120.0 : -160.0) + (farSide ? -14.0 : 0.0) + k * 34.0;
        QTransform t;
        t.translate(root.x(), root.y());
        t.rotate(ang);
        QPainterPath local;
        if (bugLike) {
            local.addEllipse(QPointF(s * 0.5, 0), s * 0.52, s * 0.2);
        } else if (feathered) {
            local.moveTo(0, -s * 0.12);
            local.cubicTo(s * 0.3, -s * 0.3, s * 0.75, -s * 0.26, s, -s * 0.04);
            QPointF prev(s, -s * 0.04);
            for (int i = 1; i <= 4; ++i) {
                const double f = i / 4.0;
                const QPointF next(s * (1.0 - f), s * (0.1 + 0.12 * std::sin(f * kPi)));
                local.quadTo((prev + next) * 0.5 + QPointF(s * 0.05, s * 0.1), next);
                prev = next;
            }
            local.closeSubpath();
        } else { // a membrane between fingers
            local.moveTo(0, -s * 0.1);
            local.quadTo(s * 0.5, -s * 0.35, s, -s * 0.18);
            local.quadTo(s * 0.85, s * 0.05, s * 0.78, s * 0.22);
            local.quadTo(s * 0.62, s * 0.1, s * 0.5, s * 0.26);
            local.quadTo(s * 0.36, s * 0.12, s * 0.22, s * 0.24);
            local.quadTo(s * 0.1, s * 0.1, 0, s * 0.12);
            local.closeSubpath();
        }
        const QPainterPath w = t.map(local);
        if (bugLike) {
            const QColor c = st.accent == st.main ? QColor(0xDDF2FF) : lighten(st.accent, 0.45);
            p.setPen(roundPen(withAlpha(darken(c, 0.5), 200), st.pen * 0.8));
            p.setBrush(withAlpha(c, farSide ? 120 : 160));
            p.drawPath(w);
            p.save();
            p.setClipPath(w);
            p.setPen(roundPen(withAlpha(darken(c, 0.45), 120), 1.0));
            p.drawLine(t.map(QPointF(0, 0)), t.map(QPointF(s, 0)));
            p.drawLine(t.map(QPointF(s * 0.3, 0)), t.map(QPointF(s * 0.7, -s * 0.2)));
            p.drawLine(t.map(QPointF(s * 0.5, 0)), t.map(QPointF(s * 0.85, s * 0.18)));
            p.restore();
        } else {
            const QColor c = farSide ? darken(mix(st.main, st.accent, 0.35), 0.15)
                                     : mix(st.main, st.accent, 0.35);
            fillShaded(p, w, c, st.outline, st.pen);
            p.save();
            p.setClipPath(w);
            p.setPen(roundPen(withAlpha(st.outline, 130), 1.2));
            for (int i = 1; i < 4; ++i)
                p.drawLine(t.map(QPointF(0, 0)), t.map(QPointF(s * (0.4 + 0.2 * i), s * 0.25)));
            p.restore();
        }
        fig.add(w);
    }
}

void drawPincer(QPainter &p, const Style &st, const QPointF &base, double size, double angleDeg)
{
    QTransform t;
    t.translate(base.x(), base.y());
    t.rotate(angleDeg);
    const double s = size;
    QPainterPath upper, lower;
    upper.moveTo(0, -s * 0.28);
    upper.cubicTo(s * 0.5, -s * 0.62, s * 1.05, -s * 0.45, s * 1.15, -s * 0.05);
    upper.quadTo(s * 0.7, -s * 0.2, s * 0.45, -s * 0.02);
    upper.lineTo(0, s * 0.05);
    upper.closeSubpath();
    lower.moveTo(s * 0.1, s * 0.05);
    lower.lineTo(s * 0.45, s * 0.08);
    lower.quadTo(s * 0.75, s * 0.12, s * 0.98, s * 0.3);
    lower.cubicTo(s * 0.7, s * 0.55, s * 0.3, s * 0.45, 0, s * 0.28);
    lower.closeSubpath();
    const QColor c = st.accent == st.main ? st.main : mix(st.main, st.accent, 0.5);
    fillShaded(p, t.map(lower), darken(c, 0.1), outlineOf(c), st.pen);
    fillShaded(p, t.map(upper), c, outlineOf(c), st.pen);
}

void drawStinger(QPainter &p, const Style &st, const QPointF &tip, double size, double angleDeg)
{
    QTransform t;
    t.translate(tip.x(), tip.y());
    t.rotate(angleDeg);
    QPainterPath s;
    s.moveTo(0, -size * 0.28);
    s.quadTo(size * 0.6, -size * 0.12, size * 1.1, size * 0.08);
    s.quadTo(size * 0.5, size * 0.2, 0, size * 0.28);
    s.closeSubpath();
    const QColor c = isVeryDark(st.main) ? QColor(0xC8C0B0) : QColor(0x3A3034);
    fillShaded(p, t.map(s), c, darken(c, 0.5), st.pen * 0.8);
}

} // namespace art::detail
