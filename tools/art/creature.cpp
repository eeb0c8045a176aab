// Creature pictures: the figure of its build on a layer, with the type's effects behind and in
// front of it, on white.

#include "art.h"
#include "creature_kit.h"

#include <QHash>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>

namespace art {

using namespace detail;

namespace {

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
    const Draw draw = builds.value(st.plan, drawBeast);
    Figure fig = draw(p, st);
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
    // kept off the frame's edge do not shrink with the figure, hence the repeats.
    QImage out;
    for (int attempt = 0; attempt < 10; ++attempt) {
        out = render(base, fit, pixels);
        const QRectF ink = inkBounds(out, pixels);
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
    return out;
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
            "horns",  "antlers",  "trunk",    "shell",    "claws",     "bigclaw", "mane",
            "shaggy", "longears", "whiskers", "fins",     "veil",      "petals",  "spikes",
            "crest",  "beak",     "tusks",    "antennae", "stinger",   "leaves",  "flowers",
            "oneeye", "glow",     "tail",     "longtail", "bushytail", "scales",  "feathers",
            "plates", "hood",     "beard",    "mask",     "stripes",   "spots",   "smooth"};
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
