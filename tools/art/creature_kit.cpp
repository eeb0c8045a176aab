#include "creature_kit.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace art::detail {

// ---------------------------------------------------------------------------------------------
// The resolved look

Style::Style(const CreatureLook &look)
    : shape(seedOf(look.name, look.number, 0x51A9E)),
      detail(seedOf(look.name, look.number, 0xDE7A11)),
      mark(seedOf(look.name, look.number, 0x3A4C)), fx(seedOf(look.name, look.number, 0xEFFEC7))
{
    kind = kindOf(look.type);
    plan = look.plan.isEmpty() ? QStringLiteral("quadruped") : look.plan;
    pose = look.pose.isEmpty() ? QStringLiteral("standing") : look.pose;
    legs = std::clamp(look.legs, 0, 8);
    wings = std::clamp(look.wings, 0, 4);
    features = look.features;

    Rng colours(seedOf(look.name, look.number, 0xC0104));
    bool known = false;
    QColor base = colourWord(look.colour, &known);
    if (!known) {
        static const char *const words[] = {"red",  "orange", "yellow", "green", "teal",
                                            "blue", "purple", "pink",   "brown", "grey"};
        base = colourWord(QLatin1String(words[colours.below(10)]));
    }
    if (isVeryLight(base) || isVeryDark(base))
        main = jitterHue(base, colours.range(-20, 20), colours.range(-0.03, 0.02));
    else
        main = jitterHue(base, colours.range(-9, 9), colours.range(-0.07, 0.05));
    outline = outlineOf(main);
    far = isVeryDark(main) ? lighten(main, 0.06) : darken(main, 0.16);
    if (isVeryDark(main))
        belly = mix(main, QColor(0xB8B0D0), 0.45);
    else if (isVeryLight(main))
        belly = QColor(0xFFF9EA);
    else
        belly = mix(main, QColor(0xFFF4DC), 0.62);

    accent = kindAccent(kind);
    accent2 = kindAccent2(kind);
    bool accentKnown = false;
    const QColor given = colourWord(look.accent, &accentKnown);
    if (!look.accent.isEmpty() && accentKnown)
        accent = given;
    // Markings: the type's accent when it stands out against the body, else a darker shade.
    const double hueGap = std::abs(accent.hueF() - main.hueF());
    const bool accentStands = accent.saturationF() > 0.3 && std::min(hueGap, 1.0 - hueGap) > 0.12;
    if (isVeryDark(main))
        markColour = colours.chance(0.5) && accentStands ? accent : lighten(main, 0.35);
    else if (isVeryLight(main))
        markColour = accentStands ? accent : QColor(0xA8A4A0);
    else
        markColour = (accentStands && colours.chance(0.5)) ? accent : darken(main, 0.3);
    if (accentKnown && !look.accent.isEmpty())
        markColour = accent;

    static const QRgb irises[] = {0x2A1E18, 0x1E2A48, 0x2E4A1E, 0x4A1E3A, 0x3A2A10};
    iris = QColor(irises[colours.below(5)]);
    if (colours.chance(0.4))
        iris = darken(accent, 0.45);

    switch (kind) {
    case Kind::Ore: horn = QColor(0xB8C0CC); break;
    case Kind::Ice: horn = QColor(0xCDF3FB); break;
    case Kind::Fire: horn = QColor(0xFFC85A); break;
    case Kind::Dusk: horn = QColor(0x6A5A8A); break;
    case Kind::Stone: horn = QColor(0xB0A48E); break;
    default: horn = QColor(0xF2E8CC); break;
    }
    beak = (main.hueF() > 0.05 && main.hueF() < 0.17 && !isVeryLight(main)) ? QColor(0xD8612A)
                                                                            : QColor(0xF5B53A);
    const bool greenish = main.hueF() > 0.2 && main.hueF() < 0.45 && main.saturationF() > 0.3;
    leaf = greenish ? QColor(0x3C8A34) : QColor(0x62B64A);
    if (kind == Kind::Forest && !greenish)
        leaf = kindAccent(kind);
    leafDark = darken(leaf, 0.4);

    // Features: the face varies with the hash, the parts come from the drawing block.
    Rng f = detail.fork(7);
    const int eyePick = f.below(100);
    eyeStyle = eyePick < 34 ? 0 : eyePick < 58 ? 1 : eyePick < 72 ? 2 : eyePick < 84 ? 3 : 4;
    eyeCount = has("oneeye") ? 1 : 2;
    mouth = f.below(5);
    cheeks = f.chance(0.35);
    marking = mark.below(5);
    if (has("scales") || has("plates") || has("feathers") || has("shaggy"))
        marking = marking == 2 ? 2 : 0; // the texture is the marking
    if (has("mask"))
        marking = 3;
    else if (marking == 3)
        marking = 1;
    // A pattern the text names wins over the hash.
    if (has("stripes"))
        marking = 1;
    else if (has("spots"))
        marking = 2;
    bellyPatch = mark.chance(0.55);
    static const QStringList furred = {"quadruped", "grazer", "heavy", "longneck", "biped"};
    const int earPick = f.below(3);
    // Scaled or bare-skinned beasts (lizards, toads) have no outer ears.
    const bool earless = has("scales") || has("smooth");
    if (has("longears"))
        ears = 3;
    else if (furred.contains(plan) && !has("fins") && !earless)
        ears = earPick == 0 ? 1 : earPick == 1 ? 2 : 4;
    else if (has("fins") && (plan == QLatin1String("biped") || plan == QLatin1String("serpent")))
        ears = 5;
    else
        ears = 0;
    if (plan == QLatin1String("grazer") && ears != 0 && ears != 3)
        ears = 1; // hoofed heads carry small pointed ears, out of the horns' way
    const int hornPick = f.below(3);
    horns = has("antlers") ? 4 : has("horns") ? 1 + hornPick : 0;
    crest = has("crest") ? (f.chance(0.5) ? 1 : 3) : 0;
    const int tailPick = f.below(3);
    if (has("bushytail"))
        tail = 1;
    else if (has("longtail"))
        tail = tailPick == 0 ? 2 : 4;
    else if (has("tail"))
        tail = tailPick == 0 ? 0 : tailPick == 1 ? 3 : 5;
    else
        tail = -1;

    const double h = std::clamp(double(look.heightCm > 0 ? look.heightCm : 80), 5.0, 5000.0);
    scale = 0.70 + 0.30 * std::clamp((std::log10(h) - 1.0) / 1.6, 0.0, 1.0);
    // Crawling bugs are drawn small within their frame; lift them so that the smallest still
    // read at a glance (the fit shrinks them again if they outgrow the frame).
    static const QStringList crawlers = {"beetle", "spider", "insect", "worm"};
    if (crawlers.contains(plan) && pose != QLatin1String("flying"))
        scale *= 1.3;
    mirror = f.chance(0.5);

    // Dark eyes vanish on a dark body: give such creatures white eyes.
    if (isVeryDark(main) && (eyeStyle == 1 || eyeStyle == 2))
        eyeStyle = eyeStyle == 1 ? 4 : 0;
    // Yellow long-eared figures go without cheek blush.
    if (main.hueF() > 0.1 && main.hueF() < 0.2 && (ears == 1 || ears == 3))
        cheeks = false;
    if (has("mask"))
        markColour = accentKnown && !look.accent.isEmpty() ? accent : darken(main, 0.45);
}

// ---------------------------------------------------------------------------------------------
// Ribbons

Ribbon makeRibbon(const QVector<QPointF> &controls, int samples,
                  const std::function<double(double)> &widthAt)
{
    Ribbon rb;
    const QPainterPath curve = smoothOpen(controls, 0.5);
    const int n = std::max(4, samples);
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / (n - 1);
        const QPointF c = curve.pointAtPercent(t);
        const QPointF a = curve.pointAtPercent(std::max(0.0, t - 0.004));
        const QPointF b = curve.pointAtPercent(std::min(1.0, t + 0.004));
        QPointF d = b - a;
        const double len = std::hypot(d.x(), d.y());
        d = len > 1e-9 ? d / len : QPointF(1, 0);
        const QPointF normal(-d.y(), d.x());
        const double w = widthAt(t);
        rb.centre.append(c);
        rb.width.append(w);
        rb.belly.append(c + normal * (w * 0.5));
        rb.backSide.append(c - normal * (w * 0.5));
    }
    return rb;
}

QPainterPath Ribbon::chunk(int from, int to) const
{
    from = std::clamp(from, 0, int(centre.size()) - 1);
    to = std::clamp(to, 0, int(centre.size()) - 1);
    QPolygonF poly;
    for (int i = from; i <= to; ++i)
        poly << backSide[i];
    for (int i = to; i >= from; --i)
        poly << belly[i];
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    return path;
}

QPainterPath Ribbon::offsetLine(int from, int to, double fraction) const
{
    QPainterPath path;
    from = std::clamp(from, 0, int(centre.size()) - 1);
    to = std::clamp(to, 0, int(centre.size()) - 1);
    for (int i = from; i <= to; ++i) {
        const QPointF pt = centre[i] + (belly[i] - centre[i]) * fraction;
        if (i == from)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    return path;
}

// ---------------------------------------------------------------------------------------------
// Eyes and mouths

void drawEye(QPainter &p, const Style &st, const QPointF &c, double r, bool farEye)
{
    const double w = st.pen * 0.8;
    const QColor dark(0x1C, 0x16, 0x20);
    const QPointF gaze(r * 0.12, 0); // eyes look a little to the right, where the figure faces
    if (st.has("blind")) {           // a blind creature's eyes are shut slits
        QPainterPath lid;
        lid.moveTo(c + QPointF(-r * 0.8, 0));
        lid.quadTo(c + QPointF(0, r * 0.55), c + QPointF(r * 0.8, 0));
        p.save();
        p.setPen(roundPen(st.outline, w * 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(lid);
        p.restore();
        return;
    }
    p.save();
    switch (st.eyeStyle) {
    case 0: { // round white eye with a big pupil
        fillFlat(p, ellipsePath(c, r * (farEye ? 0.85 : 1.0), r), Qt::white, st.outline, w);
        fillFlat(p, ellipsePath(c + gaze, r * 0.6, r * 0.66), dark, dark, 0);
        fillFlat(p, ellipsePath(c + gaze + QPointF(-r * 0.2, -r * 0.24), r * 0.24, r * 0.24),
                 Qt::white, Qt::white, 0);
        fillFlat(p, ellipsePath(c + gaze + QPointF(r * 0.2, r * 0.22), r * 0.1, r * 0.1), Qt::white,
                 Qt::white, 0);
        break;
    }
    case 1: { // glossy dark oval with a coloured bottom
        const QPainterPath e = ellipsePath(c, r * (farEye ? 0.68 : 0.78), r * 1.05);
        QLinearGradient g(c + QPointF(0, -r), c + QPointF(0, r));
        g.setColorAt(0.0, dark);
        g.setColorAt(0.55, mix(dark, st.iris, 0.5));
        g.setColorAt(1.0, lighten(st.iris, 0.35));
        p.setPen(roundPen(dark, w));
        p.setBrush(g);
        p.drawPath(e);
        fillFlat(p, ellipsePath(c + QPointF(-r * 0.22, -r * 0.42), r * 0.3, r * 0.34), Qt::white,
                 Qt::white, 0);
        fillFlat(p, ellipsePath(c + QPointF(r * 0.24, r * 0.45), r * 0.12, r * 0.12),
                 QColor(255, 255, 255, 220), Qt::white, 0);
        break;
    }
    case 2: { // small dot eyes
        fillFlat(p, ellipsePath(c, r * 0.48, r * 0.6), dark, dark, 0);
        fillFlat(p, ellipsePath(c + QPointF(-r * 0.14, -r * 0.22), r * 0.17, r * 0.17), Qt::white,
                 Qt::white, 0);
        break;
    }
    case 3: { // sleepy: a lid over the top half
        const QPainterPath e = ellipsePath(c, r * (farEye ? 0.85 : 1.0), r * 0.9);
        fillFlat(p, e, Qt::white, st.outline, w);
        p.save();
        p.setClipPath(e);
        fillFlat(p, ellipsePath(c + gaze + QPointF(0, r * 0.15), r * 0.58, r * 0.62), dark, dark,
                 0);
        fillFlat(p, ellipsePath(c + gaze + QPointF(-r * 0.18, r * 0.02), r * 0.18, r * 0.18),
                 Qt::white, Qt::white, 0);
        p.setPen(Qt::NoPen);
        p.setBrush(st.main);
        p.drawRect(QRectF(c.x() - r * 1.2, c.y() - r * 1.2, r * 2.4, r * 1.1));
        p.restore();
        p.setPen(roundPen(st.outline, w * 1.2));
        p.drawLine(QPointF(c.x() - r * 0.98, c.y() - r * 0.12),
                   QPointF(c.x() + r * 0.98, c.y() - r * 0.12));
        p.setBrush(Qt::NoBrush);
        p.drawPath(e);
        break;
    }
    default: { // almond with a coloured iris
        QPainterPath a;
        const double rx = r * (farEye ? 0.95 : 1.15), ry = r * 0.78;
        a.moveTo(c + QPointF(-rx, ry * 0.1));
        a.cubicTo(c + QPointF(-rx * 0.5, -ry * 1.25), c + QPointF(rx * 0.7, -ry * 1.15),
                  c + QPointF(rx, -ry * 0.1));
        a.cubicTo(c + QPointF(rx * 0.6, ry * 1.15), c + QPointF(-rx * 0.6, ry * 1.1),
                  c + QPointF(-rx, ry * 0.1));
        a.closeSubpath();
        fillFlat(p, a, Qt::white, st.outline, w);
        p.save();
        p.setClipPath(a);
        fillFlat(p, ellipsePath(c + gaze, r * 0.62, r * 0.62), lighten(st.iris, 0.25), st.iris,
                 w * 0.6);
        fillFlat(p, ellipsePath(c + gaze, r * 0.3, r * 0.34), dark, dark, 0);
        fillFlat(p, ellipsePath(c + gaze + QPointF(-r * 0.2, -r * 0.22), r * 0.17, r * 0.17),
                 Qt::white, Qt::white, 0);
        p.restore();
        p.setBrush(Qt::NoBrush);
        p.setPen(roundPen(st.outline, w * 1.3));
        p.drawPath(a);
        break;
    }
    }
    p.restore();
}

void drawEyes(QPainter &p, const Style &st, const QPointF &nearEye, const QPointF &farEye, double r)
{
    const QPointF mid = (nearEye + farEye) * 0.5;
    if (st.eyeCount == 1) {
        drawEye(p, st, mid + QPointF(0, -r * 0.1), r * 1.3);
        return;
    }
    drawEye(p, st, farEye, r * 0.92, true);
    drawEye(p, st, nearEye, r);
    if (st.eyeCount == 3) {
        const double gap = std::hypot(nearEye.x() - farEye.x(), nearEye.y() - farEye.y());
        drawEye(p, st, mid + QPointF(0, -std::max(r * 1.5, gap * 0.7)), r * 0.7);
    }
}

void drawMouth(QPainter &p, const Style &st, const QPointF &c, double width)
{
    const double w = width;
    const QColor line = isVeryDark(st.main) ? QColor(0x0E, 0x0C, 0x12) : darken(st.outline, 0.25);
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(line, st.pen * 0.85));
    switch (st.mouth) {
    case 0: {
        QPainterPath m;
        m.moveTo(c + QPointF(-w * 0.5, -w * 0.08));
        m.quadTo(c + QPointF(0, w * 0.42), c + QPointF(w * 0.5, -w * 0.08));
        p.drawPath(m);
        break;
    }
    case 1: {
        QPainterPath m;
        m.moveTo(c + QPointF(-w * 0.5, -w * 0.1));
        m.quadTo(c + QPointF(0, -w * 0.02), c + QPointF(w * 0.5, -w * 0.1));
        m.cubicTo(c + QPointF(w * 0.45, w * 0.55), c + QPointF(-w * 0.45, w * 0.55),
                  c + QPointF(-w * 0.5, -w * 0.1));
        m.closeSubpath();
        fillFlat(p, m, QColor(0x7A, 0x22, 0x2E), line, st.pen * 0.8);
        p.save();
        p.setClipPath(m);
        fillFlat(p, ellipsePath(c + QPointF(0, w * 0.36), w * 0.28, w * 0.18),
                 QColor(0xF0, 0x7E, 0x8C), line, 0);
        p.restore();
        break;
    }
    case 2: {
        QPainterPath m;
        m.moveTo(c + QPointF(-w * 0.45, 0));
        m.quadTo(c + QPointF(-w * 0.22, w * 0.3), c + QPointF(0, 0));
        m.quadTo(c + QPointF(w * 0.22, w * 0.3), c + QPointF(w * 0.45, 0));
        p.drawPath(m);
        break;
    }
    case 3: {
        fillFlat(p, ellipsePath(c + QPointF(0, w * 0.05), w * 0.16, w * 0.2),
                 QColor(0x7A, 0x22, 0x2E), line, st.pen * 0.7);
        break;
    }
    default: {
        QPainterPath m;
        m.moveTo(c + QPointF(-w * 0.5, -w * 0.08));
        m.quadTo(c + QPointF(0, w * 0.4), c + QPointF(w * 0.5, -w * 0.08));
        QPainterPath fang;
        fang.moveTo(c + QPointF(w * 0.12, w * 0.14));
        fang.lineTo(c + QPointF(w * 0.3, w * 0.08));
        fang.lineTo(c + QPointF(w * 0.22, w * 0.36));
        fang.closeSubpath();
        fillFlat(p, fang, Qt::white, line, st.pen * 0.6);
        p.setBrush(Qt::NoBrush);
        p.setPen(roundPen(line, st.pen * 0.85));
        p.drawPath(m);
        break;
    }
    }
    p.restore();
}

void drawCheeks(QPainter &p, const Style &st, const QPointF &a, const QPointF &b, double r)
{
    if (!st.cheeks)
        return;
    const QColor blush = st.main.hueF() < 0.05 || st.main.hueF() > 0.9 ? QColor(255, 200, 120, 150)
                                                                       : QColor(255, 120, 140, 120);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(blush);
    p.drawEllipse(a, r, r * 0.62);
    p.drawEllipse(b, r * 0.85, r * 0.55);
    p.restore();
}

// ---------------------------------------------------------------------------------------------
// Head pieces

static QPainterPath placed(const QPainterPath &local, const QPointF &at, double angleDeg)
{
    QTransform t;
    t.translate(at.x(), at.y());
    t.rotate(angleDeg + 90.0); // local pieces point up (-y)
    return t.map(local);
}

void drawEar(QPainter &p, const Style &st, const QPointF &headCentre, double headR, double angleDeg,
             double size)
{
    const QPointF base = polar(headCentre, headR * 0.82, angleDeg);
    const QColor inner =
            isVeryDark(st.main) ? lighten(st.main, 0.25) : mix(st.belly, QColor(0xF6A0B0), 0.35);
    const double s = size;
    QPainterPath outer, in;
    switch (st.ears) {
    case 1: // pointy
        outer.moveTo(-s * 0.55, s * 0.2);
        outer.quadTo(-s * 0.45, -s * 0.7, s * 0.05, -s * 1.25);
        outer.quadTo(s * 0.45, -s * 0.55, s * 0.55, s * 0.2);
        outer.closeSubpath();
        in.moveTo(-s * 0.3, s * 0.05);
        in.quadTo(-s * 0.25, -s * 0.55, s * 0.04, -s * 0.92);
        in.quadTo(s * 0.28, -s * 0.45, s * 0.3, s * 0.05);
        in.closeSubpath();
        break;
    case 2: // round
        outer.addEllipse(QPointF(0, -s * 0.35), s * 0.55, s * 0.52);
        in.addEllipse(QPointF(0, -s * 0.35), s * 0.3, s * 0.28);
        break;
    case 3: // long
        outer.addEllipse(QPointF(0, -s * 0.9), s * 0.34, s * 1.15);
        in.addEllipse(QPointF(0, -s * 0.85), s * 0.16, s * 0.85);
        break;
    case 4: // floppy, hanging to the side
        outer.moveTo(-s * 0.35, 0);
        outer.cubicTo(-s * 0.6, -s * 0.6, s * 0.9, -s * 0.9, s * 0.95, s * 0.05);
        outer.cubicTo(s * 0.9, s * 0.6, s * 0.3, s * 0.5, s * 0.35, 0);
        outer.closeSubpath();
        in.addEllipse(QPointF(s * 0.5, -s * 0.05), s * 0.22, s * 0.32);
        break;
    case 5: { // finned ears with spines
        outer.moveTo(-s * 0.4, s * 0.1);
        outer.lineTo(-s * 0.55, -s * 0.8);
        outer.quadTo(-s * 0.3, -s * 0.55, -s * 0.12, -s * 1.05);
        outer.quadTo(s * 0.05, -s * 0.6, s * 0.3, -s * 0.95);
        outer.quadTo(s * 0.35, -s * 0.4, s * 0.45, s * 0.1);
        outer.closeSubpath();
        break;
    }
    default: return;
    }
    const double a = (st.ears == 4) ? angleDeg + (std::cos(angleDeg * kPi / 180.0) > 0 ? 55 : -55)
                                    : angleDeg;
    QPainterPath o = placed(outer, base, a);
    fillShaded(p, o, st.main, st.outline, st.pen);
    if (!in.isEmpty()) {
        QPainterPath i = placed(in, base, a);
        fillFlat(p, i, inner, inner, 0);
    }
    if (st.ears == 5) {
        p.setPen(roundPen(st.outline, st.pen * 0.6));
        const QTransform t = QTransform().translate(base.x(), base.y()).rotate(a + 90);
        p.drawLine(t.map(QPointF(0, s * 0.05)), t.map(QPointF(-s * 0.12, -s * 0.95)));
        p.drawLine(t.map(QPointF(0.1 * s, s * 0.05)), t.map(QPointF(s * 0.28, -s * 0.85)));
    }
}

void drawHorn(QPainter &p, const Style &st, const QPointF &headCentre, double headR,
              double angleDeg, double size, bool mirrorCurl)
{
    const QPointF base = polar(headCentre, headR * 0.86, angleDeg);
    const double s = size;
    const QColor hornOutline = darken(st.horn, 0.45);
    if (st.horns == 3) { // curled horn as a tube spiral
        QVector<QPointF> pts;
        const double dir = mirrorCurl ? -1.0 : 1.0;
        for (int i = 0; i <= 12; ++i) {
            const double t = i / 12.0;
            const double ang = (angleDeg + dir * 30 + dir * 300 * t) * kPi / 180.0;
            const double rad = s * (0.9 - 0.55 * t);
            pts.append(base
                       + QPointF(std::cos(angleDeg * kPi / 180.0), std::sin(angleDeg * kPi / 180.0))
                               * s * 0.5
                       + QPointF(std::cos(ang) * rad, std::sin(ang) * rad));
        }
        pts.prepend(base);
        QPainterPath c = smoothOpen(pts);
        tube(p, c, st.horn, hornOutline, s * 0.32, st.pen * 0.8);
        return;
    }
    if (st.horns == 4) { // branched antler
        QPainterPath c;
        const QPointF tip = polar(base, s * 1.35, angleDeg);
        c.moveTo(base);
        c.quadTo(polar(base, s * 0.7, angleDeg - 15), tip);
        c.moveTo(polar(base, s * 0.55, angleDeg - 8));
        c.lineTo(polar(base, s * 1.0, angleDeg - 55));
        c.moveTo(polar(base, s * 0.9, angleDeg - 4));
        c.lineTo(polar(base, s * 1.3, angleDeg + 35));
        tube(p, c, st.horn, hornOutline, s * 0.2, st.pen * 0.8);
        return;
    }
    // A cone with a couple of rings.
    const double len = st.horns == 1 ? s * 1.35 : s * 1.0;
    const double wid = st.horns == 1 ? s * 0.5 : s * 0.42;
    QPainterPath cone;
    cone.moveTo(-wid * 0.5, s * 0.15);
    cone.quadTo(-wid * 0.45, -len * 0.5, wid * 0.12, -len);
    cone.quadTo(wid * 0.4, -len * 0.4, wid * 0.5, s * 0.15);
    cone.closeSubpath();
    const QPainterPath placedCone = placed(cone, base, angleDeg);
    fillShaded(p, placedCone, st.horn, hornOutline, st.pen * 0.8);
    p.save();
    p.setClipPath(placedCone);
    p.setPen(roundPen(withAlpha(hornOutline, 160), st.pen * 0.6));
    const QTransform t = QTransform().translate(base.x(), base.y()).rotate(angleDeg + 90);
    for (int i = 1; i <= 2; ++i) {
        const double y = -len * 0.28 * i;
        p.drawLine(t.map(QPointF(-wid, y + wid * 0.1)), t.map(QPointF(wid, y - wid * 0.1)));
    }
    p.restore();
}

void drawCrest(QPainter &p, const Style &st, const QPointF &headCentre, double headR,
               double angleDeg, double size)
{
    const double s = size;
    if (st.crest == 1) { // tuft of three locks
        for (int i = -1; i <= 1; ++i) {
            const QPointF base = polar(headCentre, headR * 0.85, angleDeg + i * 14);
            const QPainterPath lock =
                    flamePath(base, s * 0.55, s * (1.0 - 0.2 * std::abs(i)), 0.25 * i + 0.15);
            fillShaded(p, lock, st.main, st.outline, st.pen);
        }
    } else if (st.crest == 2) { // spikes in the accent colour
        for (int i = -2; i <= 2; ++i) {
            const QPointF base = polar(headCentre, headR * 0.9, angleDeg + i * 16);
            QPainterPath spike;
            spike.moveTo(-s * 0.25, s * 0.1);
            spike.lineTo(0, -s * (0.9 - 0.15 * std::abs(i)));
            spike.lineTo(s * 0.25, s * 0.1);
            spike.closeSubpath();
            fillShaded(p, placed(spike, base, angleDeg + i * 16), st.accent, outlineOf(st.accent),
                       st.pen * 0.8);
        }
    } else if (st.crest == 3) { // one curling plume
        const QPointF base = polar(headCentre, headR * 0.85, angleDeg);
        QVector<QPointF> pts = {base, polar(base, s * 0.6, angleDeg - 10),
                                polar(base, s * 1.1, angleDeg - 35),
                                polar(base, s * 1.25, angleDeg - 75)};
        tube(p, smoothOpen(pts), st.accent, outlineOf(st.accent), s * 0.28, st.pen * 0.8);
        fillShaded(p, ellipsePath(pts.last(), s * 0.22, s * 0.22), st.accent, outlineOf(st.accent),
                   st.pen * 0.8);
    }
}

void drawHeadBack(QPainter &p, const Style &st, const QPointF &c, double r, double facing)
{
    if (st.ears == 0)
        return;
    double size = r * (st.ears == 3 ? 0.62 : st.ears == 2 ? 0.72 : 0.85);
    double spread = st.ears == 4 ? 58 : st.ears == 5 ? 62 : 38;
    if (st.horns > 0 && st.ears != 3) {
        // Horns take the crown: the ears stand out sideways below them, as on cattle and goats.
        spread = 80;
        size *= 0.75;
    }
    const double centreAngle = -90 + facing * 12;
    drawEar(p, st, c, r, centreAngle - spread, size * (facing > 0 ? 0.9 : 1.0));
    drawEar(p, st, c, r, centreAngle + spread, size);
}

void drawHeadFront(QPainter &p, const Style &st, const QPointF &c, double r, double facing)
{
    const double centreAngle = -90 + facing * 10;
    // Horns big enough to read over the ears at the picture's size.
    if (st.horns == 1) {
        drawHorn(p, st, c, r, centreAngle + facing * 12, r * 0.75, false);
    } else if (st.horns >= 2) {
        const double spread = st.horns == 3 ? 40 : 24;
        drawHorn(p, st, c, r, centreAngle - spread, r * 0.8, true);
        drawHorn(p, st, c, r, centreAngle + spread, r * 0.8, false);
    }
    if (st.crest != 0)
        drawCrest(p, st, c, r, centreAngle, r * 0.55);
}

// ---------------------------------------------------------------------------------------------
// Tails

QPointF drawTail(QPainter &p, const Style &st, const QPointF &a, double size)
{
    if (st.tail < 0)
        return a;
    const double s = size / 60.0;
    auto P = [&](double x, double y) { return a + QPointF(x * s, y * s); };
    switch (st.tail) {
    case 0: { // curl
        QVector<QPointF> pts = {a,           P(-22, -4),  P(-40, -22), P(-42, -44),
                                P(-30, -54), P(-20, -46), P(-24, -36)};
        tube(p, smoothOpen(pts), st.main, st.outline, 9 * s + 2, st.pen);
        return P(-34, -54);
    }
    case 1: { // bushy plume
        QVector<QPointF> pts = {P(6, -6),    P(-14, -20), P(-36, -40), P(-52, -66), P(-44, -78),
                                P(-28, -70), P(-12, -48), P(2, -26),   P(8, 6)};
        QPainterPath plume = smoothClosed(pts);
        fillShaded(p, plume, st.main, st.outline, 0);
        p.save();
        p.setClipPath(plume);
        fillFlat(p, ellipsePath(P(-46, -70), 16 * s, 14 * s, 30), st.belly, st.belly, 0);
        p.restore();
        p.setBrush(Qt::NoBrush);
        p.setPen(roundPen(st.outline, st.pen));
        p.drawPath(plume);
        return P(-48, -74);
    }
    case 2: { // whip with a tip
        QVector<QPointF> pts = {a, P(-24, 4), P(-44, -10), P(-52, -34)};
        tube(p, smoothOpen(pts), st.main, st.outline, 6 * s + 1.5, st.pen);
        const QPointF tip = P(-54, -44);
        QPainterPath spade;
        spade.moveTo(P(-52, -32));
        spade.cubicTo(P(-70, -36), P(-62, -56), P(-54, -62));
        spade.cubicTo(P(-46, -56), P(-38, -36), P(-52, -32));
        spade.closeSubpath();
        fillShaded(p, spade, st.accent, outlineOf(st.accent), st.pen);
        return tip;
    }
    case 3: { // pom
        const QPainterPath pom = ellipsePath(P(-10, -6), 13 * s, 12 * s);
        fillShaded(p, pom, st.belly, st.outline, st.pen);
        return P(-14, -16);
    }
    case 4: { // banded taper
        Ribbon rb = makeRibbon({a, P(-26, 2), P(-48, -12), P(-60, -38), P(-56, -58)}, 40,
                               [&](double t) { return (15 - 12 * t) * s + 1.0; });
        QPainterPath body = rb.chunk(0, rb.centre.size() - 1);
        fillShaded(p, body, st.main, st.outline, 0);
        p.save();
        p.setClipPath(body);
        p.setPen(roundPen(st.markColour, 5 * s));
        for (int i = 12; i < rb.centre.size(); i += 9)
            p.drawLine(rb.belly[i], rb.backSide[i]);
        p.restore();
        p.setBrush(Qt::NoBrush);
        p.setPen(roundPen(st.outline, st.pen));
        p.drawPath(body);
        return rb.centre.last();
    }
    default: { // club
        QVector<QPointF> pts = {a, P(-22, 0), P(-38, -14)};
        tube(p, smoothOpen(pts), st.main, st.outline, 8 * s + 1.5, st.pen);
        const QPointF c = P(-44, -22);
        for (int i = 0; i < 5; ++i) {
            QPainterPath spike;
            const double ang = -150 + i * 45;
            spike.moveTo(polar(c, 9 * s, ang - 14));
            spike.lineTo(polar(c, 17 * s, ang));
            spike.lineTo(polar(c, 9 * s, ang + 14));
            spike.closeSubpath();
            fillFlat(p, spike, st.horn, darken(st.horn, 0.45), st.pen * 0.7);
        }
        fillShaded(p, ellipsePath(c, 11 * s, 11 * s), st.main, st.outline, st.pen);
        return c + QPointF(0, -12 * s);
    }
    }
}

// ---------------------------------------------------------------------------------------------
// Markings

void drawMarkings(QPainter &p, const Style &st, const QPainterPath &part, int marking,
                  double angleDeg)
{
    if (marking == 0)
        return;
    Rng r = st.mark.fork(static_cast<std::uint64_t>(part.boundingRect().width() * 10));
    const QRectF b = part.boundingRect();
    p.save();
    p.setClipPath(part, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    p.setBrush(st.markColour);
    switch (marking) {
    case 1: { // stripes down from the back
        const int n = 3 + r.below(3);
        for (int i = 0; i < n; ++i) {
            const double x = b.left() + b.width() * (0.2 + 0.6 * (i + 0.5) / n);
            const double w = b.width() * 0.05;
            QPainterPath s;
            s.moveTo(x - w, b.top() - 2);
            s.quadTo(x - w * 0.4, b.top() + b.height() * 0.3, x + w * 0.3,
                     b.top() + b.height() * 0.55);
            s.quadTo(x + w * 0.9, b.top() + b.height() * 0.3, x + w, b.top() - 2);
            s.closeSubpath();
            p.save();
            p.translate(x, b.center().y());
            p.rotate(angleDeg);
            p.translate(-x, -b.center().y());
            p.drawPath(s);
            p.restore();
        }
        break;
    }
    case 2: { // spots
        const int n = 5 + r.below(5);
        for (int i = 0; i < n; ++i) {
            const QPointF c(b.left() + b.width() * r.range(0.12, 0.88),
                            b.top() + b.height() * r.range(0.1, 0.6));
            const double rad = std::min(b.width(), b.height()) * r.range(0.05, 0.11);
            p.drawEllipse(c, rad, rad * r.range(0.8, 1.1));
        }
        break;
    }
    case 3: { // saddle on the back
        p.drawEllipse(QPointF(b.center().x() + b.width() * r.range(-0.1, 0.1), b.top()),
                      b.width() * 0.38, b.height() * 0.42);
        break;
    }
    default: { // rings around the part
        p.setBrush(Qt::NoBrush);
        p.setPen(roundPen(st.markColour, std::max(3.0, b.width() * 0.05)));
        for (int i = 1; i <= 2; ++i) {
            const double x = b.left() + b.width() * (i / 3.0);
            p.drawEllipse(QPointF(x, b.center().y()), b.width() * 0.05, b.height() * 0.62);
        }
        break;
    }
    }
    p.restore();
}

void drawBellyPatch(QPainter &p, const Style &st, const QPainterPath &part, const QPointF &c,
                    double rx, double ry)
{
    p.save();
    p.setClipPath(part, Qt::IntersectClip);
    fillFlat(p, ellipsePath(c, rx, ry), st.belly, st.belly, 0);
    p.restore();
}

void drawBodyPart(QPainter &p, const Style &st, const QPainterPath &part, const QColor &fill,
                  bool marks)
{
    fillShaded(p, part, fill, st.outline, 0);
    if (marks)
        drawMarkings(p, st, part, st.marking);
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(st.outline, st.pen));
    p.drawPath(part);
}

// ---------------------------------------------------------------------------------------------
// Type effects

namespace {

QPointF clampToFrame(const QPointF &pt, double margin = 10)
{
    return QPointF(std::clamp(pt.x(), margin, kFrameW - margin),
                   std::clamp(pt.y(), margin, kFrameH - margin));
}

// Points around the figure, away from its middle.
QVector<QPointF> around(const Figure &fig, Rng &r, int count, double pad)
{
    QVector<QPointF> pts;
    const QRectF b = fig.bounds.adjusted(-pad, -pad, pad, pad);
    const QPointF c = b.center();
    const double start = r.range(0, 360);
    auto freeAt = [&](const QPointF &pt) {
        if (!fig.occupied)
            return true;
        for (const QPointF &d :
             {QPointF(0, 0), QPointF(7, 0), QPointF(-7, 0), QPointF(0, 7), QPointF(0, -7)})
            if (fig.occupied(pt + d))
                return false;
        return true;
    };
    for (int i = 0; i < count; ++i) {
        const double ang = start + 360.0 * i / count + r.range(-18, 18);
        QPointF best;
        // Walk outwards from the figure until the spot is clear of it.
        for (double reach = 0.45; reach <= 0.9; reach += 0.05) {
            const double a = ang * kPi / 180.0;
            // Upper half is favoured: effects below the feet would sit on the ground.
            double y = std::sin(a);
            if (y > 0.35)
                y = -y * 0.6;
            best = clampToFrame(QPointF(c.x() + std::cos(a) * b.width() * reach,
                                        c.y() + y * b.height() * reach),
                                14);
            if (freeAt(best))
                break;
        }
        pts.append(best);
    }
    return pts;
}

void drawShadow(QPainter &p, const Figure &fig)
{
    double w = std::clamp(fig.bounds.width() * 0.42, 30.0, 95.0);
    double alpha = 40;
    if (fig.floating) {
        w *= 0.6;
        alpha = 26;
    }
    QRadialGradient g(QPointF(0, 0), w);
    g.setColorAt(0.0, QColor(40, 40, 60, int(alpha)));
    g.setColorAt(1.0, QColor(40, 40, 60, 0));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.translate(fig.bounds.center().x(), kGround);
    p.scale(1.0, 0.16);
    p.drawEllipse(QPointF(0, 0), w, w);
    p.restore();
}

void drawDroplet(QPainter &p, const QPointF &c, double r)
{
    const QPainterPath d = dropPath(c, r);
    QLinearGradient g(c + QPointF(0, -r * 2), c + QPointF(0, r));
    g.setColorAt(0.0, QColor(0xBFE6FF));
    g.setColorAt(1.0, QColor(0x3C94E0));
    p.setPen(roundPen(QColor(0x2A6EB0), 1.4));
    p.setBrush(g);
    p.drawPath(d);
    fillFlat(p, ellipsePath(c + QPointF(-r * 0.35, -r * 0.3), r * 0.22, r * 0.32),
             QColor(255, 255, 255, 210), Qt::white, 0);
}

void drawLeaf(QPainter &p, const Style &st, const QPointF &base, double len, double angle)
{
    const QPainterPath l = leafPath(base, len, len * 0.5, angle);
    fillShaded(p, l, st.leaf, st.leafDark, 1.6);
    p.setPen(roundPen(withAlpha(st.leafDark, 170), 1.1));
    p.drawLine(base, polar(base, len * 0.85, angle));
}

void drawSpark(QPainter &p, const QPointF &c, double size, double angle)
{
    fillFlat(p, boltPath(c, size, angle), QColor(0xFFE23A), QColor(0xB88A10), 1.4);
    p.setPen(roundPen(QColor(0xFFF3A0), 1.4));
    for (int i = 0; i < 3; ++i) {
        const double a = angle + 60 + i * 100;
        p.drawLine(polar(c, size * 0.65, a), polar(c, size * 0.9, a));
    }
}

void drawCrystal(QPainter &p, const QPointF &base, double h, double angle)
{
    const double w = h * 0.36;
    QPainterPath c;
    c.moveTo(-w * 0.5, 0);
    c.lineTo(-w * 0.5, -h * 0.7);
    c.lineTo(0, -h);
    c.lineTo(w * 0.5, -h * 0.7);
    c.lineTo(w * 0.5, 0);
    c.closeSubpath();
    QTransform t;
    t.translate(base.x(), base.y());
    t.rotate(angle);
    const QPainterPath placedC = t.map(c);
    QLinearGradient g(t.map(QPointF(-w * 0.5, 0)), t.map(QPointF(w * 0.5, 0)));
    g.setColorAt(0.0, QColor(0xE8FBFF));
    g.setColorAt(0.5, QColor(0xA8E6F6));
    g.setColorAt(1.0, QColor(0x6CC4E4));
    p.setPen(roundPen(QColor(0x3C8CB4), 1.4));
    p.setBrush(g);
    p.drawPath(placedC);
    p.setPen(roundPen(QColor(255, 255, 255, 200), 1.1));
    p.drawLine(t.map(QPointF(0, -h * 0.95)), t.map(QPointF(0, -h * 0.1)));
}

void drawPebble(QPainter &p, const QPointF &c, double r, Rng &rng)
{
    const QColor stone = mix(QColor(0x8E8478), QColor(0xB4AA9A), rng.unit());
    QVector<QPointF> pts;
    for (int i = 0; i < 7; ++i)
        pts.append(polar(c, r * rng.range(0.8, 1.1) * (i % 2 ? 1.0 : 0.95), i * 360.0 / 7) * 1.0
                   + QPointF(0, 0));
    for (QPointF &pt : pts)
        pt.setY(c.y() + (pt.y() - c.y()) * 0.65);
    fillShaded(p, smoothClosed(pts), stone, darken(stone, 0.45), 1.4);
}

void drawBubble(QPainter &p, const QPointF &c, double r, const QColor &colour)
{
    QRadialGradient g(c + QPointF(-r * 0.3, -r * 0.3), r * 1.2);
    g.setColorAt(0.0, lighten(colour, 0.6));
    g.setColorAt(0.7, withAlpha(colour, 200));
    g.setColorAt(1.0, darken(colour, 0.2));
    p.setPen(roundPen(darken(colour, 0.45), 1.3));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    fillFlat(p, ellipsePath(c + QPointF(-r * 0.35, -r * 0.38), r * 0.25, r * 0.2),
             QColor(255, 255, 255, 220), Qt::white, 0);
}

void drawRivet(QPainter &p, const QPointF &c, double r)
{
    QRadialGradient g(c + QPointF(-r * 0.35, -r * 0.35), r * 1.3);
    g.setColorAt(0.0, QColor(0xFFFFFF));
    g.setColorAt(0.4, QColor(0xC4CAD4));
    g.setColorAt(1.0, QColor(0x6A7280));
    p.setPen(roundPen(QColor(0x40464E), 1.2));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

void drawMist(QPainter &p, const QPointF &c, double r, int alpha)
{
    QRadialGradient g(QPointF(0, 0), r);
    g.setColorAt(0.0, QColor(0x3A, 0x2C, 0x5A, alpha));
    g.setColorAt(0.6, QColor(0x4A, 0x3A, 0x6E, alpha * 2 / 3));
    g.setColorAt(1.0, QColor(0x4A, 0x3A, 0x6E, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.save();
    p.translate(c);
    p.scale(1.0, 0.55);
    p.drawEllipse(QPointF(0, 0), r, r);
    p.restore();
}

void drawSmallStar(QPainter &p, const QPointF &c, double r, double rot)
{
    const QPainterPath s = starPath(c, r, r * 0.45, 5, rot);
    QRadialGradient g(c, r);
    g.setColorAt(0.0, QColor(0xFFF6B0));
    g.setColorAt(1.0, QColor(0xFFC22A));
    p.setPen(roundPen(QColor(0xC08A10), 1.3));
    p.setBrush(g);
    p.drawPath(s);
}

void drawTwinkle(QPainter &p, const QPointF &c, double r)
{
    fillFlat(p, sparklePath(c, r, r), QColor(0xFFE070), QColor(0xD09A20), 1.0);
}

void drawReed(QPainter &p, const QPointF &foot, double h, double lean)
{
    QPainterPath stalk;
    stalk.moveTo(foot);
    stalk.quadTo(foot + QPointF(lean * 0.3, -h * 0.5), foot + QPointF(lean, -h));
    tube(p, stalk, QColor(0x7C9A3A), QColor(0x3E5420), 3.0, 1.2);
    const QPointF head = foot + QPointF(lean * 0.9, -h * 0.86);
    fillShaded(p, ellipsePath(head, 4.2, 10, lean * 1.2), QColor(0x7A4E2A), QColor(0x3C2412), 1.3);
    QPainterPath blade;
    blade.moveTo(foot);
    blade.quadTo(foot + QPointF(-lean - 8, -h * 0.4), foot + QPointF(-lean - 14, -h * 0.55));
    blade.quadTo(foot + QPointF(-lean - 4, -h * 0.35), foot + QPointF(3, 0));
    fillFlat(p, blade, QColor(0x8CAE44), QColor(0x3E5420), 1.1);
}

void drawCloud(QPainter &p, const QPointF &c, double w)
{
    const QPainterPath cl = cloudPath(c, w, w * 0.48);
    QLinearGradient g(c + QPointF(0, -w * 0.3), c + QPointF(0, w * 0.25));
    g.setColorAt(0.0, Qt::white);
    g.setColorAt(1.0, QColor(0xD8ECFA));
    p.setPen(roundPen(QColor(0x8AB4D4), 1.6));
    p.setBrush(g);
    p.drawPath(cl);
}

// Points inside the body, a little in from its edge.
QVector<QPointF> insideBody(const Figure &fig, Rng &r, int count)
{
    QVector<QPointF> pts;
    const QRectF b = fig.body.boundingRect();
    for (int tries = 0; tries < 200 && pts.size() < count; ++tries) {
        const QPointF c(b.left() + b.width() * r.range(0.15, 0.85),
                        b.top() + b.height() * r.range(0.15, 0.8));
        if (!fig.body.contains(c))
            continue;
        bool spaced = true;
        for (const QPointF &q : pts)
            spaced = spaced
                    && std::hypot(q.x() - c.x(), q.y() - c.y()) > std::max(14.0, b.width() * 0.16);
        if (spaced)
            pts.append(c);
    }
    return pts;
}

} // namespace

QPainterPath drawFlame(QPainter &p, const QPointF &base, double size, double lean,
                       const FlameShape &shape)
{
    const QPainterPath outer = flamePath(base, size * shape.width, size * shape.height, lean);
    QLinearGradient g(base, base + QPointF(0, -size * shape.height));
    g.setColorAt(0.0, QColor(0xFF5A14));
    g.setColorAt(1.0, QColor(0xFFB02A));
    p.setPen(roundPen(QColor(0xC8320E), shape.pen));
    p.setBrush(g);
    p.drawPath(outer);
    const QPainterPath inner = flamePath(base + QPointF(0, -size * 0.05), size * shape.heartWidth,
                                         size * shape.heartHeight, lean * 0.6);
    fillFlat(p, inner, QColor(0xFFE45A), QColor(0xFFE45A), 0);
    return outer;
}

void drawBackEffects(QPainter &p, const Style &st, const Figure &fig)
{
    Rng r = st.fx.fork(11);
    const QRectF b = fig.bounds;
    switch (st.kind) {
    case Kind::Dusk:
        for (int i = 0; i < 5; ++i)
            drawMist(p,
                     clampToFrame(QPointF(b.left() + b.width() * r.range(0.0, 1.0),
                                          b.top() + b.height() * r.range(0.3, 1.0)),
                                  30),
                     r.range(40, 70), 70);
        break;
    case Kind::Marsh: {
        QRadialGradient g(QPointF(0, 0), 90);
        g.setColorAt(0.0, QColor(0x6B, 0x55, 0x32, 170));
        g.setColorAt(0.75, QColor(0x7E, 0x68, 0x3E, 120));
        g.setColorAt(1.0, QColor(0x7E, 0x68, 0x3E, 0));
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.translate(b.center().x(), kGround + 2);
        p.scale(1.0, 0.14);
        p.drawEllipse(QPointF(0, 0), 90, 90);
        p.restore();
        drawReed(p, QPointF(std::max(16.0, b.left() - 6), kGround + 2), r.range(60, 90),
                 r.range(-8, 2));
        drawReed(p, QPointF(std::min(kFrameW - 16, b.right() + 8), kGround + 3), r.range(50, 80),
                 r.range(0, 8));
        break;
    }
    case Kind::Sand: {
        QPainterPath dune;
        const double cx = b.center().x();
        dune.moveTo(cx - 100, kGround + 8);
        dune.quadTo(cx - 40, kGround - 16, cx + 10, kGround - 6);
        dune.quadTo(cx + 60, kGround + 2, cx + 100, kGround + 8);
        dune.closeSubpath();
        fillFlat(p, dune, QColor(0xF0D9A4), QColor(0xCFAE6E), 1.4);
        break;
    }
    case Kind::Sky:
        drawCloud(p, clampToFrame(QPointF(b.left() + 6, b.bottom() - 24), 40), r.range(58, 74));
        drawCloud(p, clampToFrame(QPointF(b.right() - 4, b.top() + b.height() * 0.45), 36),
                  r.range(44, 60));
        break;
    case Kind::Star: {
        QRadialGradient g(b.center(), std::max(b.width(), b.height()) * 0.7);
        g.setColorAt(0.0, QColor(0xFF, 0xF2, 0xB0, 90));
        g.setColorAt(1.0, QColor(0xFF, 0xF2, 0xB0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(b.center(), b.width() * 0.7, b.height() * 0.7);
        break;
    }
    default: break;
    }
    if (st.kind != Kind::Marsh)
        drawShadow(p, fig);
}

void drawFrontEffects(QPainter &p, const Style &st, const Figure &fig)
{
    Rng r = st.fx.fork(23);
    const QRectF b = fig.bounds;
    switch (st.kind) {
    case Kind::Field: break;
    case Kind::Fire:
        drawFlame(p, fig.tailTip, r.range(15, 20), r.range(-0.2, 0.2));
        if (r.chance(0.6))
            drawFlame(p, fig.top + QPointF(0, 4), r.range(10, 14), 0.1);
        for (const QPointF &pt : around(fig, r, 2, 6))
            drawFlame(p, pt, r.range(6, 9), 0.0);
        break;
    case Kind::Water:
        for (const QPointF &pt : around(fig, r, 3 + r.below(3), 8))
            drawDroplet(p, pt, r.range(4.5, 7.5));
        break;
    case Kind::Forest: {
        const QPointF t = fig.top;
        drawLeaf(p, st, t, r.range(20, 28), -125 + r.range(-10, 10));
        drawLeaf(p, st, t, r.range(16, 24), -55 + r.range(-10, 10));
        if (!fig.back.isEmpty()) {
            const QPointF bk = fig.back[r.below(fig.back.size())];
            drawLeaf(p, st, bk, r.range(16, 22), -100 + r.range(-30, 30));
        }
        break;
    }
    case Kind::Storm:
        for (const QPointF &pt : around(fig, r, 3 + r.below(2), 6))
            drawSpark(p, pt, r.range(14, 20), r.range(-25, 25));
        break;
    case Kind::Ice: {
        QVector<QPointF> spots = fig.back;
        if (spots.isEmpty())
            spots = {fig.top};
        const int n = std::min<int>(spots.size(), 2 + r.below(3));
        for (int i = 0; i < n; ++i) {
            const QPointF at = spots[(i * 2 + r.below(2)) % spots.size()];
            drawCrystal(p, at + QPointF(0, 3), r.range(14, 22), r.range(-30, 30));
        }
        for (const QPointF &pt : around(fig, r, 2, 8))
            drawTwinkle(p, pt, 5);
        break;
    }
    case Kind::Stone: {
        if (!fig.body.isEmpty()) {
            p.save();
            p.setClipPath(fig.body);
            p.setPen(roundPen(withAlpha(QColor(0x2A, 0x22, 0x1A), 150), 1.6));
            const QRectF bb = fig.body.boundingRect();
            for (int i = 0; i < 2; ++i) {
                QPainterPath crack;
                QPointF pt(bb.left() + bb.width() * r.range(0.25, 0.75),
                           bb.top() + bb.height() * r.range(0.1, 0.3));
                crack.moveTo(pt);
                for (int k = 0; k < 4; ++k) {
                    pt += QPointF(r.range(-7, 7), r.range(5, 10));
                    crack.lineTo(pt);
                }
                p.setBrush(Qt::NoBrush);
                p.drawPath(crack);
            }
            p.restore();
        }
        for (int i = 0; i < 4; ++i) {
            const double x = std::clamp(
                    b.center().x() + r.sign() * r.range(b.width() * 0.3, b.width() * 0.6), 22.0,
                    kFrameW - 22);
            drawPebble(p, QPointF(x, kGround + r.range(-2, 5)), r.range(5, 9), r);
        }
        break;
    }
    case Kind::Sky:
        drawCloud(p, clampToFrame(QPointF(b.right() - 10, b.bottom() - 10), 34), r.range(44, 56));
        break;
    case Kind::Poison: {
        const QColor colours[] = {QColor(0xA84AD8), QColor(0x9CE23C)};
        QPointF pt = fig.mouth + QPointF(10, -8);
        for (int i = 0; i < 4; ++i) {
            pt += QPointF(r.range(-6, 14), -r.range(12, 20));
            drawBubble(p, clampToFrame(pt, 12), r.range(4, 8), colours[i % 2]);
        }
        for (const QPointF &q : around(fig, r, 2, 4))
            drawBubble(p, q, r.range(4, 6), colours[r.below(2)]);
        break;
    }
    case Kind::Ore:
        for (const QPointF &pt : insideBody(fig, r, 5))
            drawRivet(p, pt, r.range(3.2, 4.4));
        break;
    case Kind::Dusk:
        for (int i = 0; i < 3; ++i)
            drawMist(p,
                     clampToFrame(QPointF(b.left() + b.width() * (0.2 + 0.3 * i), kGround - 6), 30),
                     r.range(30, 44), 55);
        break;
    case Kind::Star:
        for (const QPointF &pt : around(fig, r, 4 + r.below(2), 6))
            drawSmallStar(p, pt, r.range(6, 10), r.range(-100, -80));
        for (const QPointF &pt : around(fig, r, 2, -4))
            drawTwinkle(p, pt, 4.5);
        break;
    case Kind::Marsh: {
        if (!fig.body.isEmpty()) {
            p.save();
            p.setClipPath(fig.body);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x6E, 0x52, 0x2E, 150));
            const QRectF bb = fig.body.boundingRect();
            for (int i = 0; i < 4; ++i)
                p.drawEllipse(QPointF(bb.left() + bb.width() * r.range(0.15, 0.85),
                                      bb.bottom() - r.range(0, 8)),
                              r.range(5, 10), r.range(4, 7));
            p.restore();
        }
        break;
    }
    case Kind::Sand: {
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 26; ++i) {
            const QPointF pt(b.center().x() + r.range(-95, 95),
                             kGround + r.range(-8, 10) - (i < 8 ? r.range(10, 60) : 0));
            p.setBrush(mix(QColor(0xC89A52), QColor(0xE8CC8A), r.unit()));
            p.drawEllipse(clampToFrame(pt, 6), 1.6, 1.4);
        }
        break;
    }
    }
}

} // namespace art::detail
