// Creature pictures: the figure of its build on a layer, with the type's effects behind and in
// front of it, on white.

#include "art.h"
#include "creature_kit.h"

namespace art {

using namespace detail;

namespace {

Figure drawBuild(QPainter &p, Style &st)
{
    const QString &b = st.body;
    if (b == QLatin1String("biped"))
        return drawBiped(p, st);
    if (b == QLatin1String("serpent"))
        return drawSerpent(p, st);
    if (b == QLatin1String("bird"))
        return drawBird(p, st);
    if (b == QLatin1String("fish"))
        return drawFish(p, st);
    if (b == QLatin1String("insect"))
        return drawInsect(p, st);
    if (b == QLatin1String("floater"))
        return drawFloater(p, st);
    if (b == QLatin1String("plant"))
        return drawPlant(p, st);
    return drawQuadruped(p, st);
}

// Scales the figure about the middle of the ground line and turns it to face left when asked.
void placeFigure(QPainter &p, const Style &st)
{
    p.translate(kFrameW / 2, kGround);
    p.scale(st.scale, st.scale);
    p.translate(-kFrameW / 2, -kGround);
    if (st.mirror) {
        p.translate(kFrameW, 0);
        p.scale(-1, 1);
    }
}

} // namespace

QImage creaturePicture(const CreatureLook &look)
{
    Style st(look);
    const int w = int(kFrameW), h = int(kFrameH);

    QImage layer(w, h, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    Figure fig;
    {
        QPainter lp(&layer);
        lp.setRenderHint(QPainter::Antialiasing, true);
        placeFigure(lp, st);
        fig = drawBuild(lp, st);
    }

    QImage out = blankImage(w, h, Qt::white);
    {
        QPainter p(&out);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.save();
        placeFigure(p, st);
        drawBackEffects(p, st, fig);
        p.restore();
        p.drawImage(0, 0, layer);
        placeFigure(p, st);
        drawFrontEffects(p, st, fig);
    }
    return out.convertToFormat(QImage::Format_RGB32);
}

} // namespace art
