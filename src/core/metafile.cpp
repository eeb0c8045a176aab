#include "core/metafile.h"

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

namespace glim {

namespace {

// Fixed bounds of the reader's own tables: far above what any drawing uses, small enough that a
// file cannot make them cost anything.
constexpr int kMaxObjects = 4096;
constexpr int kMaxSavedStates = 1024;
constexpr int kMaxTextChars = 4096;
constexpr int kMaxSide = 32767; // the painter's own coordinate range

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

bool finite(qreal v)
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
constexpr int kTaUpdateCp = 1, kTaRight = 2, kTaCenter = 6, kTaBottom = 8, kTaBaseline = 24;
constexpr int kEtoOpaque = 2, kEtoClipped = 4;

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

Pen stockPen(int which)
{
    Pen pen;
    if (which == 6)
        pen.colour = Qt::white;
    else if (which == 8)
        pen.style = PsNull;
    return pen;
}

Brush stockBrush(int which)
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
QImage decodeDib(const uchar *info, qint64 infoSize, const uchar *bits, qint64 bitsSize,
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
qint64 dibInfoSize(Cursor &c, qint64 at)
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

QString cutShort(qint64 offset, quint32 type)
{
    return QStringLiteral("record of type 0x%1 at byte %2 does not fit its own size")
            .arg(type, 0, 16)
            .arg(offset);
}

QString checkSize(qint64 width, qint64 height, qint64 maxPixels)
{
    if (width < 1 || height < 1)
        return QStringLiteral("empty picture (%1 x %2)").arg(width).arg(height);
    if (width > kMaxSide || height > kMaxSide || width * height > maxPixels)
        return QStringLiteral("picture of %1 x %2 pixels is larger than the %3 pixels allowed")
                .arg(width)
                .arg(height)
                .arg(maxPixels);
    return {};
}

QImage newPicture(qint64 width, qint64 height)
{
    QImage image(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
    if (!image.isNull())
        image.fill(Qt::transparent);
    return image;
}

// ---- Windows metafiles ----

constexpr quint32 kPlaceableKey = 0x9AC6CDD7;

bool plainWmfHeader(const QByteArray &head, qint64 at)
{
    if (head.size() < at + 18)
        return false;
    const auto *p = reinterpret_cast<const uchar *>(head.constData()) + at;
    const quint16 type = qFromLittleEndian<quint16>(p);
    const quint16 headerWords = qFromLittleEndian<quint16>(p + 2);
    const quint16 version = qFromLittleEndian<quint16>(p + 4);
    return (type == 1 || type == 2) && headerWords == 9 && (version == 0x0100 || version == 0x0300);
}

class WmfPlayer
{
public:
    WmfPlayer(Canvas &canvas, int objectCount) : m_c(canvas)
    {
        m_c.objects.resize(size_t(qBound(0, objectCount, kMaxObjects)));
    }

    // Plays one record (`r` spans it whole); false when it contradicts its own size.
    bool play(quint16 function, Cursor &r)
    {
        const auto p = [&](int i) { return qreal(r.i16(6 + 2 * i)); };
        const auto point = [&](int i) { return QPointF(p(i + 1), p(i)); }; // y before x
        const auto box = [&](int i) { // bottom, right, top, left
            return QRectF(QPointF(p(i + 3), p(i + 2)), QPointF(p(i + 1), p(i)));
        };
        DcState &dc = m_c.dc;
        switch (function) {
        case 0x0201: dc.backColour = r.colour(6); break;
        case 0x0102: dc.opaqueBack = r.u16(6) == 2; break;
        case 0x0103: dc.mapMode = r.u16(6); break;
        case 0x0106: dc.fillRule = r.u16(6) == 2 ? Qt::WindingFill : Qt::OddEvenFill; break;
        case 0x0209: dc.textColour = r.colour(6); break;
        case 0x012E: dc.textAlign = r.u16(6); break;
        case 0x020B: dc.windowOrg = point(0); break;
        case 0x020C: m_c.setWindowExt(p(1), p(0)); break;
        case 0x020D: dc.viewportOrg = point(0); break;
        case 0x020E: m_c.setViewportExt(p(1), p(0)); break;
        case 0x020F: dc.windowOrg += point(0); break;
        case 0x0211: dc.viewportOrg += point(0); break;
        case 0x0410: m_c.scaleExt(dc.windowExt, p(3), p(2), p(1), p(0)); break;
        case 0x0412: m_c.scaleExt(dc.viewportExt, p(3), p(2), p(1), p(0)); break;
        case 0x0213: m_c.lineTo(point(0)); break;
        case 0x0214: m_c.moveTo(point(0)); break;
        case 0x0415: m_c.excludeClip(box(0)); break;
        case 0x0416: m_c.intersectClip(box(0)); break;
        case 0x0817: m_c.arc(box(4), point(2), point(0), Canvas::ArcKind::Arc); break;
        case 0x081A: m_c.arc(box(4), point(2), point(0), Canvas::ArcKind::Pie); break;
        case 0x0830: m_c.arc(box(4), point(2), point(0), Canvas::ArcKind::Chord); break;
        case 0x0418: {
            QPainterPath path;
            path.addEllipse(box(0).normalized());
            m_c.draw(path, true, true);
            break;
        }
        case 0x041B: {
            QPainterPath path;
            path.addRect(box(0).normalized());
            m_c.draw(path, true, true);
            break;
        }
        case 0x061C: {
            QPainterPath path;
            path.addRoundedRect(box(2).normalized(), std::abs(p(1)) / 2, std::abs(p(0)) / 2);
            m_c.draw(path, true, true);
            break;
        }
        case 0x061D: // PatBlt: raster operation, height, width, y, x
            m_c.patternRect(QRectF(p(5), p(4), p(3), p(2)), r.u32(6));
            break;
        case 0x001E: m_c.save(); break;
        case 0x0127: m_c.restore(int(p(0))); break;
        case 0x041F: m_c.setPixel(QPointF(p(3), p(2)), r.colour(6)); break;
        case 0x0521: { // TextOut: length, bytes (padded to a word), y, x
            const int length = r.u16(6);
            const uchar *bytes = r.span(8, length);
            const qint64 after = 8 + ((length + 1) & ~1);
            const QPointF at(r.i16(after + 2), r.i16(after));
            if (!r.ok())
                return false;
            m_c.text(at, decode1251(QByteArray(reinterpret_cast<const char *>(bytes), length)), 0,
                     nullptr);
            break;
        }
        case 0x0A32: { // ExtTextOut: y, x, length, options, [rectangle], bytes
            const QPointF at = point(0);
            const int length = r.u16(10);
            const int options = r.u16(12);
            qint64 textAt = 14;
            QRectF rect;
            const bool hasRect = options & (kEtoOpaque | kEtoClipped);
            if (hasRect) {
                rect = QRectF(QPointF(r.i16(14), r.i16(16)), QPointF(r.i16(18), r.i16(20)));
                textAt = 22;
            }
            const uchar *bytes = r.span(textAt, length);
            if (!r.ok())
                return false;
            m_c.text(at, decode1251(QByteArray(reinterpret_cast<const char *>(bytes), length)),
                     options, hasRect ? &rect : nullptr);
            break;
        }
        case 0x0324:
        case 0x0325: {
            const int count = r.u16(6);
            if (!r.has(8, qint64(count) * 4))
                return false;
            QPolygonF polygon;
            polygon.reserve(count);
            for (int i = 0; i < count; ++i)
                polygon << QPointF(r.i16(8 + 4 * i), r.i16(10 + 4 * i));
            QPainterPath path;
            path.addPolygon(polygon);
            if (function == 0x0324)
                path.closeSubpath();
            m_c.draw(path, function == 0x0324, true);
            break;
        }
        case 0x0538: { // PolyPolygon: polygon count, point counts, points
            const int polygons = r.u16(6);
            if (!r.has(8, qint64(polygons) * 2))
                return false;
            qint64 at = 8 + qint64(polygons) * 2;
            QPainterPath path;
            for (int k = 0; k < polygons; ++k) {
                const int count = r.u16(8 + 2 * k);
                if (!r.has(at, qint64(count) * 4))
                    return false;
                QPolygonF polygon;
                polygon.reserve(count);
                for (int i = 0; i < count; ++i)
                    polygon << QPointF(r.i16(at + 4 * i), r.i16(at + 4 * i + 2));
                at += qint64(count) * 4;
                path.addPolygon(polygon);
                path.closeSubpath();
            }
            m_c.draw(path, true, true);
            break;
        }
        case 0x012D: select(r.u16(6)); break;
        case 0x01F0: remove(r.u16(6)); break;
        case 0x02FA: { // CreatePenIndirect: style, width (x, y), colour
            GdiObject o;
            o.kind = GdiObject::Kind::Pen;
            o.pen.style = r.u16(6);
            o.pen.width = r.i16(8);
            o.pen.colour = r.colour(12);
            if (!r.ok())
                return false;
            create(o);
            break;
        }
        case 0x02FC: { // CreateBrushIndirect: style, colour, hatch
            GdiObject o;
            o.kind = GdiObject::Kind::Brush;
            o.brush.style = r.u16(6);
            o.brush.colour = r.colour(8);
            o.brush.hatch = r.u16(12);
            if (!r.ok())
                return false;
            create(o);
            break;
        }
        case 0x02FB: { // CreateFontIndirect: height, width, escapement, ..., face
            GdiObject o;
            o.kind = GdiObject::Kind::Font;
            o.font.height = r.i16(6);
            o.font.escapement = r.i16(10);
            o.font.weight = r.i16(14);
            o.font.italic = r.u8(16);
            o.font.underline = r.u8(17);
            o.font.strikeOut = r.u8(18);
            if (!r.ok())
                return false;
            if (r.has(24, 1)) {
                const qint64 length = qMin<qint64>(32, r.size() - 24);
                QByteArray face(reinterpret_cast<const char *>(r.span(24, length)), length);
                face.truncate(face.indexOf('\0') < 0 ? face.size() : face.indexOf('\0'));
                o.font.face = decode1251(face);
            }
            create(o);
            break;
        }
        case 0x0142: { // DIBCreatePatternBrush: style, colour usage, bitmap
            GdiObject o;
            o.kind = GdiObject::Kind::Brush;
            o.brush.style = BsDibPattern;
            o.brush.pattern = dib(r, 10);
            create(o);
            break;
        }
        case 0x00F7:
        case 0x01F9:
        case 0x06FF: {
            GdiObject o;
            o.kind = GdiObject::Kind::Other;
            create(o);
            break;
        }
        case 0x0F43: { // StretchDIB: op, usage, source h, w, y, x, destination h, w, y, x, bitmap
            const QImage picture = dib(r, 28);
            m_c.image(QRectF(p(10), p(9), p(8), p(7)), picture,
                      source(picture, p(6), p(5), p(4), p(3)));
            break;
        }
        case 0x0B41:   // DIBStretchBlt: op, source h, w, y, x, destination h, w, y, x, bitmap
        case 0x0940: { // DIBBitBlt: op, source y, x, height, width, destination y, x, bitmap
            const bool stretch = function == 0x0B41;
            const qint64 words = r.size() / 2;
            if (words == (function >> 8) + 3) { // no bitmap: a pattern fill
                m_c.patternRect(stretch ? QRectF(p(10), p(9), p(8), p(7))
                                        : QRectF(p(8), p(7), p(6), p(5)),
                                r.u32(6));
                break;
            }
            const QImage picture = dib(r, stretch ? 26 : 22);
            if (stretch)
                m_c.image(QRectF(p(9), p(8), p(7), p(6)), picture,
                          source(picture, p(5), p(4), p(3), p(2)));
            else
                m_c.image(QRectF(p(7), p(6), p(5), p(4)), picture,
                          source(picture, p(3), p(2), p(5), p(4)));
            break;
        }
        default: break; // a record that draws nothing we show, or one we do not know
        }
        return r.ok();
    }

private:
    // A packed bitmap from `at` to the end of the record.
    QImage dib(Cursor &r, qint64 at)
    {
        const qint64 infoSize = dibInfoSize(r, at);
        if (!r.ok() || infoSize < 0 || !r.has(at, infoSize))
            return {};
        const qint64 bitsSize = r.size() - at - infoSize;
        return decodeDib(r.span(at, infoSize), infoSize, r.span(at + infoSize, bitsSize), bitsSize,
                         m_c.maxPixels());
    }

    // GDI counts a bottom-up bitmap's rows from its bottom.
    static QRectF source(const QImage &picture, qreal x, qreal y, qreal width, qreal height)
    {
        return QRectF(x, picture.height() - y - height, width, height);
    }

    void create(const GdiObject &object)
    {
        for (size_t i = m_firstFree; i < m_c.objects.size(); ++i) {
            if (m_c.objects[i].kind == GdiObject::Kind::Empty) {
                m_c.objects[i] = object;
                m_firstFree = i + 1;
                return;
            }
        }
        m_firstFree = m_c.objects.size(); // a full table: GDI fails the creation
    }
    void remove(size_t index)
    {
        if (index >= m_c.objects.size())
            return;
        m_c.objects[index] = GdiObject();
        m_firstFree = qMin(m_firstFree, index);
    }
    void select(size_t index) { m_c.selectObject(index); }

    Canvas &m_c;
    size_t m_firstFree = 0;
};

QImage renderWmf(const QByteArray &bytes, qint64 maxPixels, QString *error)
{
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    Cursor file(data, bytes.size());
    qint64 header = 0;
    QRectF bounds;
    qreal inch = 0;
    const bool placeable = file.u32(0) == kPlaceableKey;
    if (placeable) {
        header = 22;
        bounds = QRectF(QPointF(file.i16(6), file.i16(8)), QPointF(file.i16(10), file.i16(12)));
        inch = file.u16(14);
        if (inch == 0) {
            *error = QStringLiteral("placeable header gives no units per inch");
            return {};
        }
    }
    if (!plainWmfHeader(bytes, header)) {
        *error = QStringLiteral("no metafile header");
        return {};
    }
    const qint64 declared = qint64(file.u32(header + 6)) * 2;
    const int objectCount = file.u16(header + 10);
    if (declared > bytes.size() - header) {
        *error = QStringLiteral("file cut short: %1 of %2 bytes")
                         .arg(bytes.size() - header)
                         .arg(declared);
        return {};
    }
    const qint64 end = declared >= 18 ? header + declared : bytes.size();
    const qint64 first = header + 18;

    // Every record's size is checked once, before anything is drawn; a plain metafile's extent
    // comes from its own window records.
    bool haveOrigin = false, haveExtent = false, sawEnd = false;
    QPointF origin;
    QSizeF extent;
    for (qint64 at = first; at < end;) {
        if (end - at < 6) {
            *error = QStringLiteral("file cut short inside the record at byte %1").arg(at);
            return {};
        }
        const qint64 size = qint64(file.u32(at)) * 2;
        const quint16 function = file.u16(at + 4);
        if (size < 6 || size > end - at) {
            *error = cutShort(at, function);
            return {};
        }
        if (function == 0x0000) {
            sawEnd = true;
            break;
        }
        if (function == 0x020B && !haveOrigin && size >= 10) {
            origin = QPointF(file.i16(at + 8), file.i16(at + 6));
            haveOrigin = true;
        } else if (function == 0x020C && !haveExtent && size >= 10) {
            extent = QSizeF(file.i16(at + 8), file.i16(at + 6));
            haveExtent = true;
        }
        at += size;
    }
    if (!sawEnd) {
        *error = QStringLiteral("no end-of-file record: the file is cut short");
        return {};
    }

    qint64 width = 0, height = 0;
    if (placeable) {
        width = qRound64(std::abs(bounds.width()) * 96 / inch);
        height = qRound64(std::abs(bounds.height()) * 96 / inch);
    } else {
        if (!haveExtent) {
            *error = QStringLiteral("no placeable header and no window extent: no size");
            return {};
        }
        width = qRound64(std::abs(extent.width()));
        height = qRound64(std::abs(extent.height()));
        bounds = QRectF(origin, extent);
    }
    if (const QString why = checkSize(width, height, maxPixels); !why.isEmpty()) {
        *error = why;
        return {};
    }
    QImage image = newPicture(width, height);
    if (image.isNull()) {
        *error = QStringLiteral("no memory for the picture");
        return {};
    }
    {
        // The drawing is fitted to its frame: the window starts as the bounding box and the
        // viewport as the whole picture, as for a metafile played into a rectangle.
        Canvas canvas(&image, QTransform(), QSizeF(96, 96), maxPixels);
        canvas.dc.mapMode = MmAnisotropic;
        canvas.dc.windowOrg = bounds.topLeft();
        canvas.setWindowExt(bounds.width(), bounds.height());
        canvas.setViewportExt(width, height);
        WmfPlayer player(canvas, objectCount);
        for (qint64 at = first; at < end;) {
            const qint64 size = qint64(file.u32(at)) * 2;
            const quint16 function = file.u16(at + 4);
            if (function == 0x0000)
                break;
            Cursor record(data + at, size);
            if (!player.play(function, record)) {
                *error = cutShort(at, function);
                return {};
            }
            at += size;
        }
    }
    return image;
}

// ---- Enhanced metafiles ----

class EmfPlayer
{
public:
    EmfPlayer(Canvas &canvas, int handles) : m_c(canvas)
    {
        m_c.objects.resize(size_t(qBound(0, handles, kMaxObjects)));
    }

    bool play(quint32 type, Cursor &r)
    {
        const auto xy = [&](qint64 at) { return QPointF(r.i32(at), r.i32(at + 4)); };
        const auto rect = [&](qint64 at) { return QRectF(xy(at), xy(at + 8)); };
        DcState &dc = m_c.dc;
        switch (type) {
        case 2:
        case 3:
        case 4:
        case 5:
        case 6: // 32-bit points
            return polyline(type, r, 4);
        case 85:
        case 86:
        case 87:
        case 88:
        case 89: // 16-bit points
            return polyline(type - 83, r, 2);
        case 7:
        case 8: return polypolygon(type == 8, r, 4);
        case 90:
        case 91: return polypolygon(type == 91, r, 2);
        case 9: m_c.setWindowExt(r.i32(8), r.i32(12)); break;
        case 10: dc.windowOrg = xy(8); break;
        case 11: m_c.setViewportExt(r.i32(8), r.i32(12)); break;
        case 12: dc.viewportOrg = xy(8); break;
        case 15: m_c.setPixel(xy(8), r.colour(16)); break;
        case 17: dc.mapMode = int(r.u32(8)); break;
        case 18: dc.opaqueBack = r.u32(8) == 2; break;
        case 19: dc.fillRule = r.u32(8) == 2 ? Qt::WindingFill : Qt::OddEvenFill; break;
        case 22: dc.textAlign = int(r.u32(8)); break;
        case 24: dc.textColour = r.colour(8); break;
        case 25: dc.backColour = r.colour(8); break;
        case 27: m_c.moveTo(xy(8)); break;
        case 29: m_c.excludeClip(rect(8)); break;
        case 30: m_c.intersectClip(rect(8)); break;
        case 31:
        case 32:
            m_c.scaleExt(type == 31 ? dc.viewportExt : dc.windowExt, r.i32(8), r.i32(12), r.i32(16),
                         r.i32(20));
            break;
        case 33: m_c.save(); break;
        case 34: m_c.restore(r.i32(8)); break;
        case 35:
        case 36: {
            const QTransform x(r.f32(8), r.f32(12), r.f32(16), r.f32(20), r.f32(24), r.f32(28));
            const quint32 mode = type == 35 ? 4 : r.u32(32);
            if (!r.ok())
                return false;
            if (!finite(x.m11()) || !finite(x.m12()) || !finite(x.m21()) || !finite(x.m22())
                || !finite(x.dx()) || !finite(x.dy()))
                break;
            if (mode == 1)
                dc.world = QTransform();
            else if (mode == 2)
                dc.world = x * dc.world;
            else if (mode == 3)
                dc.world = dc.world * x;
            else if (mode == 4)
                dc.world = x;
            break;
        }
        case 37: select(r.u32(8)); break;
        case 40: remove(r.u32(8)); break;
        case 38: { // CreatePen: index, style, width (x, y), colour
            GdiObject o;
            o.kind = GdiObject::Kind::Pen;
            o.pen.style = int(r.u32(12));
            o.pen.width = r.i32(16);
            o.pen.colour = r.colour(24);
            if (!r.ok())
                return false;
            store(r.u32(8), o);
            break;
        }
        case 95: { // ExtCreatePen: index, bitmap offsets, style, width, brush style, colour
            GdiObject o;
            o.kind = GdiObject::Kind::Pen;
            o.pen.style = int(r.u32(28));
            o.pen.width = (o.pen.style & 0x10000) ? r.u32(32) : 0; // cosmetic pens are 1 pixel
            o.pen.colour = r.colour(40);
            if (r.u32(36) == BsNull)
                o.pen.style = PsNull;
            if (!r.ok())
                return false;
            store(r.u32(8), o);
            break;
        }
        case 39: { // CreateBrushIndirect: index, style, colour, hatch
            GdiObject o;
            o.kind = GdiObject::Kind::Brush;
            o.brush.style = int(r.u32(12));
            o.brush.colour = r.colour(16);
            o.brush.hatch = int(r.u32(20));
            if (!r.ok())
                return false;
            store(r.u32(8), o);
            break;
        }
        case 94: { // CreateDibPatternBrushPt: index, usage, bitmap offsets
            GdiObject o;
            o.kind = GdiObject::Kind::Brush;
            o.brush.style = BsDibPatternPt;
            o.brush.pattern = dib(r, 16);
            if (!r.ok())
                return false;
            store(r.u32(8), o);
            break;
        }
        case 49:
        case 93: {
            GdiObject o;
            o.kind = GdiObject::Kind::Other;
            store(r.u32(8), o);
            break;
        }
        case 82: { // ExtCreateFontIndirectW: index, LOGFONTW
            GdiObject o;
            o.kind = GdiObject::Kind::Font;
            o.font.height = r.i32(12);
            o.font.escapement = r.i32(20);
            o.font.weight = r.i32(28);
            o.font.italic = r.u8(32);
            o.font.underline = r.u8(33);
            o.font.strikeOut = r.u8(34);
            const uchar *face = r.span(40, 64);
            if (!r.ok())
                return false;
            QString name;
            for (int i = 0; i < 32; ++i) {
                const char16_t c = qFromLittleEndian<quint16>(face + 2 * i);
                if (c == 0)
                    break;
                name += QChar(c);
            }
            o.font.face = name;
            store(r.u32(8), o);
            break;
        }
        case 42:
        case 43: {
            QPainterPath path;
            if (type == 42)
                path.addEllipse(rect(8).normalized());
            else
                path.addRect(rect(8).normalized());
            if (!r.ok())
                return false;
            m_c.draw(path, true, true);
            break;
        }
        case 44: {
            QPainterPath path;
            path.addRoundedRect(rect(8).normalized(), std::abs(qreal(r.i32(24))) / 2,
                                std::abs(qreal(r.i32(28))) / 2);
            if (!r.ok())
                return false;
            m_c.draw(path, true, true);
            break;
        }
        case 45:
        case 46:
        case 47:
        case 55: {
            const Canvas::ArcKind kind = type == 45 ? Canvas::ArcKind::Arc
                    : type == 46                    ? Canvas::ArcKind::Chord
                    : type == 47                    ? Canvas::ArcKind::Pie
                                                    : Canvas::ArcKind::ArcTo;
            const QRectF box = rect(8);
            const QPointF start = xy(24), end = xy(32);
            if (!r.ok())
                return false;
            m_c.arc(box, start, end, kind);
            break;
        }
        case 54: m_c.lineTo(xy(8)); break;
        case 57: dc.clockwise = r.u32(8) == 2; break;
        case 59: m_c.beginPath(); break;
        case 60: m_c.endPath(); break;
        case 61: m_c.closeFigure(); break;
        case 62: m_c.finishPath(true, false); break;
        case 63: m_c.finishPath(true, true); break;
        case 64: m_c.finishPath(false, true); break;
        case 67: m_c.clipToPath(int(r.u32(8))); break;
        case 68: m_c.abortPath(); break;
        case 75: return selectClipRegion(r);
        case 76:   // BitBlt: a bitmap, or none for a pattern fill
        case 77: { // StretchBlt
            const QRectF dest(r.i32(24), r.i32(28), r.i32(32), r.i32(36));
            const quint32 op = r.u32(40);
            const qint64 infoSize = r.u32(88);
            if (!r.ok())
                return false;
            if (infoSize == 0) {
                m_c.patternRect(dest, op);
                break;
            }
            const QImage picture = dib(r, 84);
            const QSizeF from = type == 77 ? QSizeF(r.i32(100), r.i32(104)) : dest.size();
            if (!r.ok())
                return false;
            m_c.image(dest, picture, source(picture, r.i32(44), r.i32(48), from));
            break;
        }
        case 81: { // StretchDIBits
            const QRectF dest(r.i32(24), r.i32(28), r.i32(72), r.i32(76));
            const QSizeF from(r.i32(40), r.i32(44));
            const QImage picture = dib(r, 48);
            if (!r.ok())
                return false;
            m_c.image(dest, picture, source(picture, r.i32(32), r.i32(36), from));
            break;
        }
        case 83:
        case 84: return text(type == 84, r);
        default: break; // comments (EMF+ among them), palettes and what we do not draw
        }
        return r.ok();
    }

private:
    bool polyline(quint32 type, Cursor &r, int coordinate)
    {
        const qint64 count = r.u32(24);
        if (!r.ok() || !r.has(28, count * 2 * coordinate))
            return false;
        QPolygonF points;
        points.reserve(count);
        for (qint64 i = 0; i < count; ++i)
            points << point(r, 28 + i * 2 * coordinate, coordinate);
        switch (type) {
        case 2:   // PolyBezier: a start point, then three points a curve
        case 5: { // PolyBezierTo: from the current position
            qint64 i = 0;
            if (type == 2) {
                if (count == 0)
                    break;
                m_c.moveTo(points[0]);
                i = 1;
            }
            for (; i + 3 <= count; i += 3)
                m_c.bezierTo(points[i], points[i + 1], points[i + 2]);
            break;
        }
        case 3:   // Polygon
        case 4: { // Polyline
            QPainterPath path;
            path.addPolygon(points);
            if (type == 3)
                path.closeSubpath();
            m_c.draw(path, type == 3, true);
            break;
        }
        case 6: // PolylineTo
            for (const QPointF &p : std::as_const(points))
                m_c.lineTo(p);
            break;
        default: break;
        }
        return true;
    }

    bool polypolygon(bool closed, Cursor &r, int coordinate)
    {
        const qint64 polygons = r.u32(24), total = r.u32(28);
        const qint64 pointsAt = 32 + polygons * 4;
        if (!r.ok() || !r.has(32, polygons * 4) || !r.has(pointsAt, total * 2 * coordinate))
            return false;
        QPainterPath path;
        qint64 used = 0;
        for (qint64 k = 0; k < polygons; ++k) {
            const qint64 count = r.u32(32 + 4 * k);
            if (count > total - used)
                return false; // the counts add up to more points than the record holds
            QPolygonF polygon;
            polygon.reserve(count);
            for (qint64 i = 0; i < count; ++i)
                polygon << point(r, pointsAt + (used + i) * 2 * coordinate, coordinate);
            used += count;
            path.addPolygon(polygon);
            if (closed)
                path.closeSubpath();
        }
        m_c.draw(path, closed, true);
        return true;
    }

    static QPointF point(Cursor &r, qint64 at, int coordinate)
    {
        return coordinate == 2 ? QPointF(r.i16(at), r.i16(at + 2))
                               : QPointF(r.i32(at), r.i32(at + 4));
    }

    bool text(bool wide, Cursor &r)
    {
        const QPointF at(r.i32(36), r.i32(40));
        const qint64 chars = r.u32(44);
        const qint64 offset = r.u32(48);
        const int options = int(r.u32(52));
        const QRectF box(QPointF(r.i32(56), r.i32(60)), QPointF(r.i32(64), r.i32(68)));
        const uchar *bytes = r.span(offset, chars * (wide ? 2 : 1));
        if (!r.ok())
            return false;
        QString text;
        const qint64 shown = qMin<qint64>(chars, kMaxTextChars);
        if (wide) {
            text.resize(shown);
            for (qint64 i = 0; i < shown; ++i)
                text[i] = QChar(qFromLittleEndian<quint16>(bytes + 2 * i));
        } else {
            text = decode1251(QByteArray(reinterpret_cast<const char *>(bytes), shown));
        }
        const bool hasBox = (options & (kEtoOpaque | kEtoClipped)) && !box.isNull();
        m_c.text(at, text, options, hasBox ? &box : nullptr);
        return true;
    }

    // ExtSelectClipRgn: the region's rectangles are in device units.
    bool selectClipRegion(Cursor &r)
    {
        const qint64 size = r.u32(8);
        const int mode = int(r.u32(12));
        if (!r.ok() || !r.has(16, size))
            return false;
        if (size == 0) {
            if (mode == 5)
                m_c.resetClip();
            return true;
        }
        const qint64 count = r.u32(16 + 8);
        if (!r.ok() || size < 32 || !r.has(16 + 32, count * 16) || 32 + count * 16 > size)
            return false;
        QPainterPath area;
        for (qint64 i = 0; i < count; ++i) {
            const qint64 at = 16 + 32 + i * 16;
            area.addRect(QRectF(QPointF(r.i32(at), r.i32(at + 4)),
                                QPointF(r.i32(at + 8), r.i32(at + 12)))
                                 .normalized());
        }
        m_c.combineClip(m_c.base().map(area), mode);
        return true;
    }

    // A bitmap given by four fields from `at`: header offset and size, pixels offset and size.
    QImage dib(Cursor &r, qint64 at)
    {
        const qint64 infoAt = r.u32(at), infoSize = r.u32(at + 4);
        const qint64 bitsAt = r.u32(at + 8), bitsSize = r.u32(at + 12);
        if (!r.ok())
            return {};
        const uchar *info = r.span(infoAt, infoSize);
        const uchar *bits = r.span(bitsAt, bitsSize);
        if (!r.ok())
            return {};
        return decodeDib(info, infoSize, bits, bitsSize, m_c.maxPixels());
    }

    static QRectF source(const QImage &picture, qreal x, qreal y, QSizeF size)
    {
        return QRectF(x, picture.height() - y - size.height(), size.width(), size.height());
    }

    void store(quint32 index, const GdiObject &o)
    {
        if (index >= 1 && index < m_c.objects.size())
            m_c.objects[index] = o;
    }
    void remove(quint32 index)
    {
        if (index >= 1 && index < m_c.objects.size())
            m_c.objects[index] = GdiObject();
    }
    void select(quint32 index)
    {
        if (index & 0x80000000) { // a stock object
            const int which = int(index & 0x7FFFFFFF);
            if (which <= 5)
                m_c.dc.brush = stockBrush(which);
            else if (which <= 8)
                m_c.dc.pen = stockPen(which);
            else if (which >= 10 && which <= 17 && which != 15)
                m_c.dc.font = Font();
            return;
        }
        m_c.selectObject(index);
    }

    Canvas &m_c;
};

QImage renderEmf(const QByteArray &bytes, qint64 maxPixels, QString *error)
{
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    Cursor file(data, bytes.size());
    const qint64 headerSize = file.u32(4);
    if (headerSize < 88 || headerSize > bytes.size()) {
        *error = QStringLiteral("enhanced metafile header cut short");
        return {};
    }
    const QRectF frame(QPointF(file.i32(24), file.i32(28)), QPointF(file.i32(32), file.i32(36)));
    const qint64 declared = file.u32(48);
    const int handles = file.u16(56);
    const QSizeF device(file.i32(72), file.i32(76));
    const QSizeF millimetres(file.i32(80), file.i32(84));
    if (declared > bytes.size()) {
        *error = QStringLiteral("file cut short: %1 of %2 bytes").arg(bytes.size()).arg(declared);
        return {};
    }
    if (device.width() <= 0 || device.height() <= 0 || millimetres.width() <= 0
        || millimetres.height() <= 0) {
        *error = QStringLiteral("the reference device has no size");
        return {};
    }
    const qint64 width = qRound64(frame.width() * 96 / 2540);
    const qint64 height = qRound64(frame.height() * 96 / 2540);
    if (const QString why = checkSize(width, height, maxPixels); !why.isEmpty()) {
        *error = why;
        return {};
    }
    const qint64 end = declared >= headerSize ? declared : bytes.size();
    bool sawEnd = false;
    for (qint64 at = 0; at < end;) {
        if (end - at < 8) {
            *error = QStringLiteral("file cut short inside the record at byte %1").arg(at);
            return {};
        }
        const quint32 type = file.u32(at);
        const qint64 size = file.u32(at + 4);
        if (size < 8 || size % 4 != 0 || size > end - at) {
            *error = cutShort(at, type);
            return {};
        }
        if (type == 14) {
            sawEnd = true;
            break;
        }
        at += size;
    }
    if (!sawEnd) {
        *error = QStringLiteral("no end-of-file record: the file is cut short");
        return {};
    }

    QImage image = newPicture(width, height);
    if (image.isNull()) {
        *error = QStringLiteral("no memory for the picture");
        return {};
    }
    {
        // Logical units become the reference device's pixels, whose frame is then fitted to
        // the picture.
        const qreal perHmmX = device.width() / (millimetres.width() * 100);
        const qreal perHmmY = device.height() / (millimetres.height() * 100);
        const QRectF frameOnDevice(frame.left() * perHmmX, frame.top() * perHmmY,
                                   frame.width() * perHmmX, frame.height() * perHmmY);
        QTransform base;
        base.scale(width / frameOnDevice.width(), height / frameOnDevice.height());
        base.translate(-frameOnDevice.left(), -frameOnDevice.top());
        Canvas canvas(&image, base, QSizeF(perHmmX * 2540, perHmmY * 2540), maxPixels);
        EmfPlayer player(canvas, handles);
        for (qint64 at = headerSize; at < end;) {
            const quint32 type = file.u32(at);
            const qint64 size = file.u32(at + 4);
            if (type == 14)
                break;
            Cursor record(data + at, size);
            if (type != 1 && !player.play(type, record)) {
                *error = cutShort(at, type);
                return {};
            }
            at += size;
        }
    }
    return image;
}

} // namespace

MetafileKind metafileKind(const QByteArray &head)
{
    if (head.size() >= 4
        && qFromLittleEndian<quint32>(reinterpret_cast<const uchar *>(head.constData()))
                == kPlaceableKey)
        return MetafileKind::Wmf;
    if (plainWmfHeader(head, 0))
        return MetafileKind::Wmf;
    if (head.size() >= 44 && head.startsWith(QByteArray("\1\0\0\0", 4))
        && head.mid(40, 4) == " EMF")
        return MetafileKind::Emf;
    return MetafileKind::None;
}

QImage renderMetafile(const QByteArray &bytes, qint64 maxPixels, QString *error)
{
    QString why;
    QImage image;
    switch (metafileKind(bytes)) {
    case MetafileKind::Wmf: image = renderWmf(bytes, maxPixels, &why); break;
    case MetafileKind::Emf: image = renderEmf(bytes, maxPixels, &why); break;
    case MetafileKind::None: why = QStringLiteral("not a metafile"); break;
    }
    if (error)
        *error = image.isNull() ? why : QString();
    return image;
}

} // namespace glim
