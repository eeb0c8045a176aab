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
    QString plan, pose;
    int legs = 4, wings = 0;
    QStringList features;
    bool has(const char *feature) const { return features.contains(QLatin1String(feature)); }
    bool isPose(const char *name) const { return pose == QLatin1String(name); }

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
    int tail = 0;  // -1 none, 0 curl, 1 bushy, 2 whip with tip, 3 pom, 4 banded taper, 5 club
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
    QPointF head; // head centre and radius, for the head features
    double headR = 0;
    QPainterPath headPath;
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

// A flame, orange outside and yellow at the heart; its measures are fractions of `size`. The
// default is the effects' flame. Returns the outer shape.
struct FlameShape {
    double width = 0.75, height = 1.3, pen = 1.6, heartWidth = 0.38, heartHeight = 0.72;
};
QPainterPath drawFlame(QPainter &p, const QPointF &base, double size, double lean,
                       const FlameShape &shape = {});

// Shapes and heads shared by the builds.
QPainterPath bodyBlob(const QPointF &c, double rx, double ry, double expo, double hump,
                      double humpAt, double sag, double widenBottom = 0.0);
QPainterPath headShape(const QPointF &c, double r, int shape);
// A head seen three-quarters from the right (snout 0 none, 1 short, 2 long) or from the front;
// both draw the head features of the drawing block and record the head in `fig`.
void drawSideHead(QPainter &p, Style &st, Figure &fig, const QPointF &hc, double R, int shape,
                  int snout);
void drawFrontHead(QPainter &p, Style &st, Figure &fig, const QPointF &hc, double R, int shape);

// Features of the drawing block that sit on any figure. Behind the head: hood, mane. In front:
// whiskers, tusks, trunk, beard, antennae, veil (facing 0 front view, 1 turned right).
void drawHeadExtrasBehind(QPainter &p, const Style &st, const QPointF &hc, double R, double facing);
void drawHeadExtrasFront(QPainter &p, const Style &st, Figure &fig, const QPointF &hc, double R,
                         double facing, int snout);
// Coat textures clipped to a body part: scales, plates, feathers, shaggy strands.
void drawCoat(QPainter &p, const Style &st, const QPainterPath &part);
// A shaggy outline: the path with tufts standing out of it.
QPainterPath shaggyOutline(const QPainterPath &path, double tuft, int count);
// Along the back (points from tail end to head end, `up` the outward direction): spikes,
// plates, a fin, a shell, leaves, flowers.
void drawBackFeatures(QPainter &p, const Style &st, Figure &fig, const QVector<QPointF> &back,
                      const QPointF &up, double size);
// A pair (or two pairs) of wings from a root, drawn on the far side (behind) or near side.
void drawWings(QPainter &p, const Style &st, Figure &fig, const QPointF &root, double span,
               bool farSide, bool raised);
// A pincer claw pointing at angleDeg.
void drawPincer(QPainter &p, const Style &st, const QPointF &base, double size, double angleDeg);
// A stinger at the tail tip, pointing at angleDeg.
void drawStinger(QPainter &p, const Style &st, const QPointF &tip, double size, double angleDeg);

// The builds; each draws facing right and reports its anchors.
Figure drawBeast(QPainter &p, Style &st); // quadruped, grazer, heavy, longneck
Figure drawBiped(QPainter &p, Style &st);
Figure drawSerpent(QPainter &p, Style &st);
Figure drawWorm(QPainter &p, Style &st);
Figure drawBird(QPainter &p, Style &st);
Figure drawFish(QPainter &p, Style &st);
Figure drawWhale(QPainter &p, Style &st);
Figure drawJelly(QPainter &p, Style &st);
Figure drawBug(QPainter &p, Style &st); // insect, beetle
Figure drawSpider(QPainter &p, Style &st);
Figure drawCrab(QPainter &p, Style &st);
Figure drawFloater(QPainter &p, Style &st);
Figure drawSpirit(QPainter &p, Style &st);
Figure drawPlant(QPainter &p, Style &st);
Figure drawFlower(QPainter &p, Style &st);
Figure drawShrub(QPainter &p, Style &st);
Figure drawStone(QPainter &p, Style &st);
Figure drawCrystal(QPainter &p, Style &st);

// A whole figure that features of the drawing block ask for in place of the plan's own build
// (a hedgehog for "quills", a wisp for "cobweb", a giant for "giant", a moose for "palmate" on a
// grazer), or null where the plan's build draws it.
using FigureBuild = Figure (*)(QPainter &, Style &);
FigureBuild figureFormOf(const Style &st);
// The dim inside of a cave filling the frame within its margin, behind a figure of the grotto;
// the painter (in device pixels, `pixels` a logical one) is left clipped to the cave, so that the
// type's effects stay inside it.
void drawGrotto(QPainter &p, const Style &st, double pixels);

} // namespace art::detail
