#pragma once
// Pieces shared by several pictures.

#include <QColor>
#include <QPainter>
#include <QPointF>

namespace art::detail {

// Ball patterns on the upper half.
enum BallPattern { Plain = 0, Stripes, Dots, Stars, Rings, Checks, Half };

// A ball split in two halves by a band with a button; variant picks band and button details.
void drawBall(QPainter &p, const QPointF &centre, double radius, const QColor &top, int pattern,
              int variant);

} // namespace art::detail
