#pragma once
// The world's drawings: each picture is an SVG file of content/pictures, rendered here with
// librsvg (the renderer of the Linux desktop, which covers SVG 1.1 with its filters; Qt's own SVG
// module reads only SVG Tiny and no filters).

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace art {

// Why `svg` is not a drawing of the house, or empty when it is one: it must be well-formed XML
// with an <svg> root whose width and height are `canvas` (in pixels, as numbers) and whose
// viewBox, if any, is "0 0 W H"; it must not embed or link anything (no <image>, <script>,
// <foreignObject>, <style> sheet, <text>, nor an href that is not "#id" within the file), so
// that it draws the same on every machine and a person can follow it.
QString drawingFault(const QByteArray &svg, const QSize &canvas);

// The drawing at `scale` device pixels per canvas pixel, canvas * scale pixels: on white as an
// opaque image, or with `onWhite` false on a transparent ground (the desktop icon). A null
// image, with `error` set, when librsvg cannot render it.
QImage renderDrawing(const QByteArray &svg, const QSize &canvas, qreal scale, QString *error,
                     bool onWhite = true);

// What two pictures share, to tell a figure drawn twice from two figures of their own: the
// picture cropped to its ink, as a 32 x 32 map of its edges (the drawing's lines, whatever their
// colours) and a 16 x 16 map of its colours.
struct Likeness {
    QVector<float> edges, colours;
};
Likeness likenessOf(const QImage &picture);
// 0 for the same picture and up to about 0.5 for pictures with nothing in common; the lines
// count twice as much as the colours, so that a figure repainted in other colours stays close.
double likenessDistance(const Likeness &a, const Likeness &b);

} // namespace art
