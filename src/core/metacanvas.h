#pragma once
// What the two metafile players share: the bounds-checked cursor over one record, the GDI
// constants and objects the records use, the device context with its saved states, the canvas
// that draws them with one QPainter, and the checks of a picture's size. The WMF player
// (wmfplayer.cpp) and the EMF player (emfplayer.cpp) read their own records onto it; only
// core/metafile.h is for the rest of the program.

#include "core/textfile.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QtEndian>

#include <cmath>
#include <cstring>
#include <vector>

namespace glim::gdi {

// Fixed bounds of the reader's own tables: far above what any drawing uses, small enough that a
// file cannot make them cost anything.
inline constexpr int kMaxObjects = 4096;
inline constexpr int kMaxSavedStates = 1024;
inline constexpr int kMaxTextChars = 4096;
inline constexpr int kMaxSide = 32767; // the painter's own coordinate range

// Little-endian reads inside one record. A read that would leave the record gives zero and marks
// the cursor, so that a record is read whole and checked once.
class Cursor
{
public:
    Cursor(const uchar *data, qint64 size) : m_data(data), m_size(size) { }

    bool has(qint64 at, qint64 length) const
    {
        return at >= 0 && length >= 0 && at <= m_size && length <= m_size - at;
    }
    quint8 u8(qint64 at) { return has(at, 1) ? m_data[at] : fail<quint8>(); }
    quint16 u16(qint64 at)
    {
        return has(at, 2) ? qFromLittleEndian<quint16>(m_data + at) : fail<quint16>();
    }
    qint16 i16(qint64 at) { return qint16(u16(at)); }
    quint32 u32(qint64 at)
    {
        return has(at, 4) ? qFromLittleEndian<quint32>(m_data + at) : fail<quint32>();
    }
    qint32 i32(qint64 at) { return qint32(u32(at)); }
    float f32(qint64 at)
    {
        const quint32 bits = u32(at);
        float value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    QColor colour(qint64 at) { return QColor(u8(at), u8(at + 1), u8(at + 2)); }
    // `length` bytes from `at`, or nothing (and the mark) when they are not all there.
    const uchar *span(qint64 at, qint64 length)
    {
        if (!has(at, length)) {
            m_ok = false;
            return nullptr;
        }
        return m_data + at;
    }
    qint64 size() const { return m_size; }
    bool ok() const { return m_ok; }

private:
    template <typename T> T fail()
    {
        m_ok = false;
        return T(0);
    }

    const uchar *m_data;
    qint64 m_size;
    bool m_ok = true;
};

inline bool finite(qreal v)
{
    return std::isfinite(v);
}

// GDI constants the records use.
enum MapMode {
    MmText = 1,
    MmLoMetric,
    MmHiMetric,
    MmLoEnglish,
    MmHiEnglish,
    MmTwips,
    MmIsotropic,
    MmAnisotropic
};
enum PenStyle { PsSolid = 0, PsDash, PsDot, PsDashDot, PsDashDotDot, PsNull };
enum BrushStyle { BsSolid = 0, BsNull, BsHatched, BsPattern, BsDibPattern = 5, BsDibPatternPt = 6 };
inline constexpr int kTaUpdateCp = 1, kTaRight = 2, kTaCenter = 6, kTaBottom = 8, kTaBaseline = 24;
inline constexpr int kEtoOpaque = 2, kEtoClipped = 4;

struct Pen {
    int style = PsSolid;
    qreal width = 0; // logical units; 0 is one pixel whatever the mapping
    QColor colour = Qt::black;
};

struct Brush {
    int style = BsSolid;
    QColor colour = Qt::white;
    int hatch = 0;
    QImage pattern;
};

struct Font {
    qreal height = 0;   // logical units; 0 asks for the default size
    int escapement = 0; // tenths of a degree, anticlockwise
    int weight = 400;
    bool italic = false, underline = false, strikeOut = false;
    QString face;
};

struct GdiObject {
    enum class Kind { Empty, Pen, Brush, Font, Other };
    Kind kind = Kind::Empty;
    Pen pen;
    Brush brush;
    Font font;
};

// The device context: what a SaveDC keeps and a RestoreDC brings back.
struct DcState {
    int mapMode = MmText;
    QPointF windowOrg, viewportOrg;
    QSizeF windowExt{1, 1}, viewportExt{1, 1};
    QTransform world;
    Pen pen;
    Brush brush;
    Font font;
    QColor textColour = Qt::black, backColour = Qt::white;
    bool opaqueBack = true;
    Qt::FillRule fillRule = Qt::OddEvenFill;
    int textAlign = 0;
    QPointF position;
    bool clockwise = false;
    bool clipped = false;
    QPainterPath clip; // in picture pixels
};

inline Pen stockPen(int which)
{
    Pen pen;
    if (which == 6)
        pen.colour = Qt::white;
    else if (which == 8)
        pen.style = PsNull;
    return pen;
}

inline Brush stockBrush(int which)
{
    static const int greys[] = {255, 192, 128, 64, 0};
    Brush brush;
    if (which >= 0 && which <= 4)
        brush.colour = QColor(greys[which], greys[which], greys[which]);
    else
        brush.style = BsNull;
    return brush;
}

// A device-independent bitmap: the header and colour table in `info`, the pixels in `bits`.
// It is checked against the pixel limit before Qt's bitmap reader is given it.
inline QImage decodeDib(const uchar *info, qint64 infoSize, const uchar *bits, qint64 bitsSize,
                        qint64 maxPixels)
{
    if (!info || !bits || infoSize < 12)
        return {};
    Cursor c(info, infoSize);
    const quint32 headerSize = c.u32(0);
    qint64 width = 0, height = 0;
    int bitCount = 0;
    if (headerSize == 12) {
        width = c.u16(4);
        height = c.u16(6);
        bitCount = c.u16(10);
    } else if (headerSize >= 40) {
        width = c.i32(4);
        height = c.i32(8);
        bitCount = c.u16(14);
    } else {
        return {};
    }
    if (!c.ok() || width <= 0 || height == 0 || bitCount == 0 || bitCount > 32
        || width * std::abs(height) > maxPixels)
        return {};
    QByteArray file("BM");
    char field[4];
    qToLittleEndian<quint32>(quint32(14 + infoSize + bitsSize), field);
    file.append(field, 4);
    file.append(4, '\0');
    qToLittleEndian<quint32>(quint32(14 + infoSize), field);
    file.append(field, 4);
    file.append(reinterpret_cast<const char *>(info), infoSize);
    file.append(reinterpret_cast<const char *>(bits), bitsSize);
    QBuffer buffer(&file);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setAllocationLimit(int(qMax<qint64>(1, maxPixels * 4 / (1024 * 1024) + 1)));
    return reader.read();
}

// The size of a packed bitmap's header and colour table, where its pixels begin.
inline qint64 dibInfoSize(Cursor &c, qint64 at)
{
    const quint32 headerSize = c.u32(at);
    if (headerSize == 12) {
        const int bitCount = c.u16(at + 10);
        return 12 + (bitCount <= 8 ? 3 * (qint64(1) << bitCount) : 0);
    }
    if (headerSize < 40 || headerSize > 256)
        return -1;
    const int bitCount = c.u16(at + 14);
    const quint32 compression = c.u32(at + 16);
    const qint64 used = c.u32(at + 32);
    qint64 colours =
            used > 0 ? qMin<qint64>(used, 1 << 16) : (bitCount <= 8 ? qint64(1) << bitCount : 0);
    qint64 size = headerSize + 4 * colours;
    if (headerSize == 40 && compression == 3)
        size += 12; // the three colour masks follow a short header
    return c.ok() ? size : -1;
}

// Draws what the records ask for with one QPainter, keeping the device context as GDI does.
class Canvas
{
public:
    Canvas(QImage *image, QTransform base, QSizeF dotsPerInch, qint64 maxPixels)
        : m_painter(image), m_base(base), m_dpi(dotsPerInch), m_maxPixels(maxPixels),
          m_area(QRectF(QPointF(), image->size())),
          m_text(qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr)
    { }

    DcState dc;
    std::vector<GdiObject> objects;

    QTransform transform() const { return dc.world * windowToViewport() * m_base; }
    QTransform base() const { return m_base; }
    qint64 maxPixels() const { return m_maxPixels; }

    // Makes a pen, brush or font of the object table the current one; an empty or missing slot
    // changes nothing.
    void selectObject(size_t index)
    {
        if (index >= objects.size())
            return;
        const GdiObject &o = objects[index];
        if (o.kind == GdiObject::Kind::Pen)
            dc.pen = o.pen;
        else if (o.kind == GdiObject::Kind::Brush)
            dc.brush = o.brush;
        else if (o.kind == GdiObject::Kind::Font)
            dc.font = o.font;
    }

    void setWindowExt(qreal x, qreal y)
    {
        if (x != 0 && y != 0 && finite(x) && finite(y))
            dc.windowExt = QSizeF(x, y);
    }
    void setViewportExt(qreal x, qreal y)
    {
        if (x != 0 && y != 0 && finite(x) && finite(y))
            dc.viewportExt = QSizeF(x, y);
    }
    void scaleExt(QSizeF &ext, qreal xNum, qreal xDen, qreal yNum, qreal yDen)
    {
        if (xDen == 0 || yDen == 0)
            return;
        const QSizeF scaled(ext.width() * xNum / xDen, ext.height() * yNum / yDen);
        if (scaled.width() != 0 && scaled.height() != 0 && finite(scaled.width())
            && finite(scaled.height()))
            ext = scaled;
    }

    // The shape drawn with the pen and filled with the brush, or added to the path being built.
    void draw(QPainterPath shape, bool fill, bool stroke)
    {
        shape.setFillRule(dc.fillRule);
        const QTransform t = transform();
        if (!usable(t))
            return;
        if (m_inPath) {
            m_path.addPath(t.map(shape));
            return;
        }
        m_painter.setTransform(t);
        paint(shape, fill, stroke, dc.pen.width);
    }

    void moveTo(QPointF p)
    {
        dc.position = p;
        if (m_inPath && usable(transform()))
            m_path.moveTo(transform().map(p));
    }
    void lineTo(QPointF p)
    {
        if (m_inPath) {
            if (usable(transform()))
                m_path.lineTo(transform().map(p));
        } else {
            QPainterPath line(dc.position);
            line.lineTo(p);
            draw(line, false, true);
        }
        dc.position = p;
    }
    void bezierTo(QPointF c1, QPointF c2, QPointF p)
    {
        const QTransform t = transform();
        if (m_inPath) {
            if (usable(t))
                m_path.cubicTo(t.map(c1), t.map(c2), t.map(p));
        } else {
            QPainterPath curve(dc.position);
            curve.cubicTo(c1, c2, p);
            draw(curve, false, true);
        }
        dc.position = p;
    }

    // Arc, chord and pie inside `box`, from the radial through `start` to that through `end`,
    // in the arc direction as seen in the picture.
    enum class ArcKind { Arc, Chord, Pie, ArcTo };
    void arc(QRectF box, QPointF start, QPointF end, ArcKind kind)
    {
        box = box.normalized();
        if (box.width() <= 0 || box.height() <= 0)
            return;
        const QPointF c = box.center();
        const qreal rx = box.width() / 2, ry = box.height() / 2;
        const auto angle = [&](QPointF p) {
            return std::atan2(-(p.y() - c.y()) / ry, (p.x() - c.x()) / rx) * 180 / M_PI;
        };
        const qreal a1 = angle(start), a2 = angle(end);
        qreal sweep = std::fmod(a2 - a1 + 720, 360);
        if (sweep == 0)
            sweep = 360;
        // Qt's angles run anticlockwise on a y-down surface; a mapping that flips one axis
        // turns the picture's direction round.
        const bool flipped = transform().determinant() < 0;
        if (dc.clockwise != flipped)
            sweep -= 360;
        QPainterPath path;
        if (kind == ArcKind::Pie)
            path.moveTo(c);
        else if (kind == ArcKind::ArcTo)
            path.moveTo(dc.position);
        path.arcTo(box, a1, sweep);
        if (kind == ArcKind::ArcTo)
            dc.position = path.currentPosition();
        if (kind == ArcKind::Chord || kind == ArcKind::Pie)
            path.closeSubpath();
        const bool closed = kind == ArcKind::Chord || kind == ArcKind::Pie;
        draw(path, closed, true);
    }

    void beginPath()
    {
        m_inPath = true;
        m_path = QPainterPath();
    }
    void endPath() { m_inPath = false; }
    void abortPath()
    {
        m_inPath = false;
        m_path = QPainterPath();
    }
    void closeFigure()
    {
        if (m_inPath)
            m_path.closeSubpath();
    }
    void finishPath(bool fill, bool stroke)
    {
        if (m_inPath)
            return;
        QPainterPath path = m_path;
        path.setFillRule(dc.fillRule);
        m_path = QPainterPath();
        const QTransform t = transform();
        m_painter.setTransform(QTransform());
        // The path is kept in picture pixels; the pen keeps its logical width.
        paint(path, fill, stroke, dc.pen.width * std::sqrt(std::abs(t.determinant())));
    }
    void clipToPath(int mode)
    {
        if (m_inPath)
            return;
        combineClip(m_path, mode);
        m_path = QPainterPath();
    }

    void text(QPointF at, QString text, int options, const QRectF *box)
    {
        const QTransform t = transform();
        if (!usable(t))
            return;
        if (box && (options & kEtoOpaque)) {
            m_painter.setTransform(t);
            m_painter.fillRect(box->normalized(), dc.backColour);
        }
        if (!m_text || text.isEmpty())
            return;
        text.truncate(kMaxTextChars);
        const bool updateCp = dc.textAlign & kTaUpdateCp;
        const QPointF origin = t.map(updateCp ? dc.position : at);
        const qreal scale = std::hypot(t.m21(), t.m22());
        qreal pixels = dc.font.height == 0 ? 16 : std::abs(dc.font.height) * scale;
        if (!finite(pixels) || pixels < 1)
            return;
        pixels = qMin<qreal>(pixels, 4 * qMax(m_area.width(), m_area.height()) + 16);
        QFont font;
        if (!dc.font.face.isEmpty())
            font.setFamily(dc.font.face);
        font.setPixelSize(qMax(1, qRound(pixels)));
        font.setWeight(QFont::Weight(dc.font.weight <= 0 ? 400 : qMin(dc.font.weight, 1000)));
        font.setItalic(dc.font.italic);
        font.setUnderline(dc.font.underline);
        font.setStrikeOut(dc.font.strikeOut);
        const QFontMetricsF metrics(font);
        const qreal width = metrics.horizontalAdvance(text);
        qreal x = 0;
        if ((dc.textAlign & kTaCenter) == kTaCenter)
            x = -width / 2;
        else if (dc.textAlign & kTaRight)
            x = -width;
        qreal baseline = metrics.ascent();
        if ((dc.textAlign & kTaBaseline) == kTaBaseline)
            baseline = 0;
        else if (dc.textAlign & kTaBottom)
            baseline = -metrics.descent();
        QTransform place;
        place.translate(origin.x(), origin.y());
        place.rotate(-qreal(dc.font.escapement) / 10.0);
        m_painter.save();
        if (box && (options & kEtoClipped)) {
            m_painter.setTransform(t);
            m_painter.setClipRect(box->normalized(), Qt::IntersectClip);
        }
        m_painter.setTransform(place);
        if (dc.opaqueBack)
            m_painter.fillRect(QRectF(x, baseline - metrics.ascent(), width, metrics.height()),
                               dc.backColour);
        m_painter.setFont(font);
        m_painter.setPen(dc.textColour);
        m_painter.drawText(QPointF(x, baseline), text);
        m_painter.restore();
        if (updateCp)
            dc.position = t.inverted().map(place.map(QPointF(x + width, 0)));
    }

    void image(QRectF dest, const QImage &picture, QRectF source)
    {
        const QTransform t = transform();
        if (picture.isNull() || !usable(t))
            return;
        QImage shown = picture;
        if (dest.width() < 0 || dest.height() < 0) {
            shown = shown.mirrored(dest.width() < 0, dest.height() < 0);
            if (dest.width() < 0)
                source.moveLeft(picture.width() - source.right());
            if (dest.height() < 0)
                source.moveTop(picture.height() - source.bottom());
        }
        m_painter.setTransform(t);
        m_painter.drawImage(dest.normalized(), shown, source.normalized());
    }

    void fillRect(QRectF rect, const QColor &colour)
    {
        const QTransform t = transform();
        if (!usable(t))
            return;
        m_painter.setTransform(t);
        m_painter.fillRect(rect.normalized(), colour);
    }
    void patternRect(QRectF rect, quint32 rasterOp)
    {
        if (rasterOp == 0x00000042)
            fillRect(rect, Qt::black);
        else if (rasterOp == 0x00FF0062)
            fillRect(rect, Qt::white);
        else if (dc.brush.style != BsNull) {
            QPainterPath box;
            box.addRect(rect.normalized());
            const Pen pen = dc.pen;
            dc.pen.style = PsNull;
            draw(box, true, false);
            dc.pen = pen;
        }
    }

    // Clipping, kept in picture pixels as GDI keeps it in device units.
    void intersectClip(QRectF rect)
    {
        QPainterPath box;
        box.addRect(rect.normalized());
        combineClip(transform().map(box), 1);
    }
    void excludeClip(QRectF rect)
    {
        QPainterPath box;
        box.addRect(rect.normalized());
        combineClip(transform().map(box), 4);
    }
    void resetClip()
    {
        dc.clipped = false;
        dc.clip = QPainterPath();
        applyClip();
    }
    // Region modes: 1 and, 2 or, 3 xor, 4 difference, 5 copy.
    void combineClip(const QPainterPath &area, int mode)
    {
        QPainterPath current;
        if (dc.clipped)
            current = dc.clip;
        else
            current.addRect(m_area);
        switch (mode) {
        case 1: dc.clip = current.intersected(area); break;
        case 2: dc.clip = current.united(area); break;
        case 3: dc.clip = current.united(area).subtracted(current.intersected(area)); break;
        case 4: dc.clip = current.subtracted(area); break;
        case 5: dc.clip = area; break;
        default: return;
        }
        dc.clipped = true;
        applyClip();
    }

    void save()
    {
        if (m_saved.size() < size_t(kMaxSavedStates))
            m_saved.push_back(dc);
    }
    // A negative level counts back from the last save; a positive one is an absolute level.
    void restore(int level)
    {
        const qint64 depth = qint64(m_saved.size());
        const qint64 target = level < 0 ? depth + level : qint64(level) - 1;
        if (target < 0 || target >= depth)
            return;
        dc = m_saved[size_t(target)];
        m_saved.resize(size_t(target));
        applyClip();
    }

    void setPixel(QPointF p, const QColor &colour)
    {
        const QTransform t = transform();
        if (!usable(t))
            return;
        const QPointF d = t.map(p);
        m_painter.setTransform(QTransform());
        m_painter.fillRect(QRectF(std::floor(d.x()), std::floor(d.y()), 1, 1), colour);
    }

private:
    QTransform windowToViewport() const
    {
        qreal sx = 1, sy = 1;
        // The fixed modes count logical units to the inch, with y growing upwards.
        const auto perInch = [&](qreal units) {
            sx = m_dpi.width() / units;
            sy = -m_dpi.height() / units;
        };
        switch (dc.mapMode) {
        case MmLoMetric: perInch(254); break;
        case MmHiMetric: perInch(2540); break;
        case MmLoEnglish: perInch(100); break;
        case MmHiEnglish: perInch(1000); break;
        case MmTwips: perInch(1440); break;
        case MmIsotropic:
        case MmAnisotropic:
            sx = dc.viewportExt.width() / dc.windowExt.width();
            sy = dc.viewportExt.height() / dc.windowExt.height();
            if (dc.mapMode == MmIsotropic) {
                const qreal s = qMin(std::abs(sx), std::abs(sy));
                sx = std::copysign(s, sx);
                sy = std::copysign(s, sy);
            }
            break;
        default: break;
        }
        return QTransform(sx, 0, 0, sy, dc.viewportOrg.x() - dc.windowOrg.x() * sx,
                          dc.viewportOrg.y() - dc.windowOrg.y() * sy);
    }

    // A mapping that makes nothing visible, or numbers the painter cannot use, draws nothing.
    static bool usable(const QTransform &t)
    {
        const qreal m[] = {t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy()};
        for (qreal v : m) {
            if (!finite(v) || std::abs(v) > 1e9)
                return false;
        }
        return std::abs(t.determinant()) > 1e-12;
    }

    QPen pen(qreal width) const
    {
        const int style = dc.pen.style & 0x0F;
        if (style == PsNull)
            return Qt::NoPen;
        QPen pen(dc.pen.colour);
        pen.setWidthF(finite(width) ? qMax<qreal>(0, width) : 0);
        switch (style) {
        case PsDash: pen.setStyle(Qt::DashLine); break;
        case PsDot: pen.setStyle(Qt::DotLine); break;
        case PsDashDot: pen.setStyle(Qt::DashDotLine); break;
        case PsDashDotDot: pen.setStyle(Qt::DashDotDotLine); break;
        default: break;
        }
        const int cap = dc.pen.style & 0x0F00, join = dc.pen.style & 0xF000;
        pen.setCapStyle(cap == 0x100 ? Qt::SquareCap : cap == 0x200 ? Qt::FlatCap : Qt::RoundCap);
        pen.setJoinStyle(join == 0x1000           ? Qt::BevelJoin
                                 : join == 0x2000 ? Qt::MiterJoin
                                                  : Qt::RoundJoin);
        return pen;
    }

    QBrush brush() const
    {
        static const Qt::BrushStyle hatches[] = {Qt::HorPattern,   Qt::VerPattern,
                                                 Qt::FDiagPattern, Qt::BDiagPattern,
                                                 Qt::CrossPattern, Qt::DiagCrossPattern};
        switch (dc.brush.style) {
        case BsNull: return Qt::NoBrush;
        case BsHatched:
            return QBrush(dc.brush.colour,
                          dc.brush.hatch >= 0 && dc.brush.hatch < 6 ? hatches[dc.brush.hatch]
                                                                    : Qt::SolidPattern);
        case BsPattern:
        case BsDibPattern:
        case BsDibPatternPt:
            if (!dc.brush.pattern.isNull())
                return QBrush(dc.brush.pattern);
            return QBrush(dc.brush.colour);
        default: return QBrush(dc.brush.colour);
        }
    }

    void paint(const QPainterPath &shape, bool fill, bool stroke, qreal penWidth)
    {
        if (fill && dc.brush.style != BsNull) {
            if (dc.brush.style == BsHatched && dc.opaqueBack)
                m_painter.fillPath(shape, dc.backColour);
            m_painter.fillPath(shape, brush());
        }
        if (stroke && (dc.pen.style & 0x0F) != PsNull)
            m_painter.strokePath(shape, pen(penWidth));
    }

    void applyClip()
    {
        m_painter.setTransform(QTransform());
        if (dc.clipped)
            m_painter.setClipPath(dc.clip);
        else
            m_painter.setClipping(false);
    }

    QPainter m_painter;
    QTransform m_base;
    QSizeF m_dpi;
    qint64 m_maxPixels;
    QRectF m_area;
    bool m_text;
    std::vector<DcState> m_saved;
    bool m_inPath = false;
    QPainterPath m_path;
};

// A fault of the metafile being read; the caller names the file.
inline Fault metaFault(FaultKind kind, qint64 a = 0, qint64 b = 0, qint64 c = 0)
{
    return Fault::of(kind, QString(), a, b, c);
}

inline Fault cutShort(qint64 offset, quint32 type)
{
    return metaFault(FaultKind::MetaRecordOverrun, offset, type);
}

inline Fault checkSize(qint64 width, qint64 height, qint64 maxPixels)
{
    if (width < 1 || height < 1)
        return metaFault(FaultKind::MetaEmpty, width, height);
    if (width > kMaxSide || height > kMaxSide || width * height > maxPixels)
        return metaFault(FaultKind::MetaTooLarge, width, height, maxPixels);
    return {};
}

inline QImage newPicture(qint64 width, qint64 height)
{
    QImage image(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
    if (!image.isNull())
        image.fill(Qt::transparent);
    return image;
}

inline constexpr quint32 kPlaceableKey = 0x9AC6CDD7;

inline bool plainWmfHeader(const QByteArray &head, qint64 at)
{
    if (head.size() < at + 18)
        return false;
    const auto *p = reinterpret_cast<const uchar *>(head.constData()) + at;
    const quint16 type = qFromLittleEndian<quint16>(p);
    const quint16 headerWords = qFromLittleEndian<quint16>(p + 2);
    const quint16 version = qFromLittleEndian<quint16>(p + 4);
    return (type == 1 || type == 2) && headerWords == 9 && (version == 0x0100 || version == 0x0300);
}

// Each player draws a whole file of its kind; a null image and the fault in `fault` otherwise.
// With `checkOnly` it stops before the drawing, once the header, every record's size and the
// picture's size have been checked: a null image then, and `fault` set only when one failed.
QImage renderWmf(const QByteArray &bytes, qint64 maxPixels, Fault *fault, bool checkOnly = false);
QImage renderEmf(const QByteArray &bytes, qint64 maxPixels, Fault *fault, bool checkOnly = false);

} // namespace glim::gdi
