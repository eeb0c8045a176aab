// Creature pictures: the figure of its build on a layer, with the type's effects behind and in
// front of it, on white.

#include "art.h"
#include "creature_kit.h"

#include <QTransform>

#include <algorithm>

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

QImage creaturePicture(const CreatureLook &look)
{
    const Style base(look);
    const int w = int(kFrameW), h = int(kFrameH);

    // Fit: shrink a figure that would leave the frame and centre it sideways.
    const QRectF b = trialBounds(base);
    const double margin = 5.0;
    double k = 1.0;
    k = std::min(k, (kFrameW - 2 * margin) / std::max(1.0, b.width()));
    if (b.top() < margin)
        k = std::min(k, (kGround - margin) / std::max(1.0, kGround - b.top()));
    const double shift = -k * (b.center().x() - kFrameW / 2);
    const double scale = base.scale * k;

    Style st = base;
    QImage layer(w, h, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    Figure fig;
    QTransform toDevice;
    {
        QPainter lp(&layer);
        lp.setRenderHint(QPainter::Antialiasing, true);
        placeFigure(lp, st, scale, shift);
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
        placeFigure(p, st, scale, shift);
        drawBackEffects(p, st, fig);
        p.restore();
        p.drawImage(0, 0, layer);
        placeFigure(p, st, scale, shift);
        drawFrontEffects(p, st, fig);
    }
    return out.convertToFormat(QImage::Format_RGB32);
}

} // namespace art
