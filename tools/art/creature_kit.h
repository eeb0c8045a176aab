#pragma once
// The parts every creature build shares: the resolved look (colours and chosen features), eyes,
// mouths, ears, horns, tails, body markings and the type effects around the figure.

#include "art.h"
#include "common.h"

#include <functional>

namespace art::detail {

constexpr double kGround = 206.0; // the ground line in the 220 x 230 drawing space
constexpr double kFrameW = 220.0;
constexpr double kFrameH = 230.0;

struct Style {
    explicit Style(const CreatureLook &look);

    Rng shape;  // silhouette and proportions
    Rng detail; // head features, tail, face
    Rng mark;   // markings
    Rng fx;     // type effects
    Kind kind = Kind::Field;
    QString body;

    QColor main, far, outline, belly, markColour, accent, accent2, iris, horn, beak, leaf, leafDark;
    double pen = 2.6;

    int eyeStyle = 0; // 0 round, 1 glossy, 2 dot, 3 sleepy, 4 almond
    int eyeCount = 2;
    int mouth = 0; // 0 smile, 1 open, 2 cat, 3 small o, 4 fang
    bool cheeks = false;
    int marking = 0; // 0 none, 1 stripes, 2 spots, 3 saddle, 4 rings/bands
    bool bellyPatch = false;
    int ears = 0;  // 0 none, 1 pointy, 2 round, 3 long, 4 floppy, 5 fins
    int horns = 0; // 0 none, 1 single, 2 pair, 3 curled, 4 antlers
    int crest = 0; // 0 none, 1 tuft, 2 spikes, 3 plume
    int tail = 0;  // 0 curl, 1 bushy, 2 whip with tip, 3 pom, 4 banded taper, 5 club
    double scale = 1.0;
    bool mirror = false;
};

// Where the effects of a type go.
struct Figure {
    QRectF bounds;
    QPainterPath body; // the main body, for markings like cracks and rivets
    QPointF top;       // top of the head
    QPointF tailTip;
    QPointF mouth;
    QVector<QPointF> feet;
    QVector<QPointF> back; // points along the back, for crystals and leaves
    bool floating = false;
    std::function<bool(const QPointF &)> occupied; // true where the figure is drawn
    void add(const QPainterPath &p)
    {
        bounds = bounds.isNull() ? p.boundingRect() : bounds.united(p.boundingRect());
    }
};

// A tapered band along a curve.
struct Ribbon {
    QVector<QPointF> centre, belly, backSide; // belly = +normal side, backSide = -normal side
    QVector<double> width;
    QPainterPath chunk(int from, int to) const;
    QPainterPath offsetLine(int from, int to,
                            double fraction) const; // fraction of half width, + = belly
};
Ribbon makeRibbon(const QVector<QPointF> &controls, int samples,
                  const std::function<double(double)> &widthAt);

// Face and head parts.
void drawEye(QPainter &p, const Style &st, const QPointF &c, double r, bool farEye = false);
void drawEyes(QPainter &p, const Style &st, const QPointF &nearEye, const QPointF &farEye,
              double r);
void drawMouth(QPainter &p, const Style &st, const QPointF &c, double width);
void drawCheeks(QPainter &p, const Style &st, const QPointF &a, const QPointF &b, double r);
// An ear, horn or crest piece standing on the head outline at angleDeg (screen degrees, -90 up).
void drawEar(QPainter &p, const Style &st, const QPointF &headCentre, double headR, double angleDeg,
             double size);
void drawHorn(QPainter &p, const Style &st, const QPointF &headCentre, double headR,
              double angleDeg, double size, bool mirrorCurl);
void drawCrest(QPainter &p, const Style &st, const QPointF &headCentre, double headR,
               double angleDeg, double size);
// Ears go behind the head, horns and crests after it. facing: 0 front view, 1 turned right.
void drawHeadBack(QPainter &p, const Style &st, const QPointF &c, double r, double facing);
void drawHeadFront(QPainter &p, const Style &st, const QPointF &c, double r, double facing);
// A tail from anchor, growing to the left (the figure faces right). Returns the tip.
QPointF drawTail(QPainter &p, const Style &st, const QPointF &anchor, double size);

// Markings clipped to a body part; call after the fill and before the outline.
void drawMarkings(QPainter &p, const Style &st, const QPainterPath &part, int marking,
                  double angleDeg = 0.0);
void drawBellyPatch(QPainter &p, const Style &st, const QPainterPath &part, const QPointF &c,
                    double rx, double ry);
// Fill, mark and outline a part in one go.
void drawBodyPart(QPainter &p, const Style &st, const QPainterPath &part, const QColor &fill,
                  bool marks);

// Type effects.
void drawBackEffects(QPainter &p, const Style &st, const Figure &fig);
void drawFrontEffects(QPainter &p, const Style &st, const Figure &fig);

// The builds; each draws facing right and reports its anchors.
Figure drawQuadruped(QPainter &p, Style &st);
Figure drawBiped(QPainter &p, Style &st);
Figure drawSerpent(QPainter &p, Style &st);
Figure drawBird(QPainter &p, Style &st);
Figure drawFish(QPainter &p, Style &st);
Figure drawInsect(QPainter &p, Style &st);
Figure drawFloater(QPainter &p, Style &st);
Figure drawPlant(QPainter &p, Style &st);

} // namespace art::detail
