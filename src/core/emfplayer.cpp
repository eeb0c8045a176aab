#include "core/metacanvas.h"

namespace glim::gdi {

namespace {

// Enhanced metafiles: 32-bit records.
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

} // namespace

QImage renderEmf(const QByteArray &bytes, qint64 maxPixels, Fault *fault, bool checkOnly)
{
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    Cursor file(data, bytes.size());
    const qint64 headerSize = file.u32(4);
    if (headerSize < 88 || headerSize > bytes.size()) {
        *fault = metaFault(FaultKind::EmfHeaderCut);
        return {};
    }
    const QRectF frame(QPointF(file.i32(24), file.i32(28)), QPointF(file.i32(32), file.i32(36)));
    const qint64 declared = file.u32(48);
    const int handles = file.u16(56);
    const QSizeF device(file.i32(72), file.i32(76));
    const QSizeF millimetres(file.i32(80), file.i32(84));
    if (declared > bytes.size()) {
        *fault = metaFault(FaultKind::MetaCutShortOf, bytes.size(), declared);
        return {};
    }
    if (device.width() <= 0 || device.height() <= 0 || millimetres.width() <= 0
        || millimetres.height() <= 0) {
        *fault = metaFault(FaultKind::EmfNoDevice);
        return {};
    }
    const qint64 width = qRound64(frame.width() * 96 / 2540);
    const qint64 height = qRound64(frame.height() * 96 / 2540);
    if (Fault why = checkSize(width, height, maxPixels); !why.ok()) {
        *fault = why;
        return {};
    }
    const qint64 end = declared >= headerSize ? declared : bytes.size();
    bool sawEnd = false;
    for (qint64 at = 0; at < end;) {
        if (end - at < 8) {
            *fault = metaFault(FaultKind::MetaCutInRecord, at);
            return {};
        }
        const quint32 type = file.u32(at);
        const qint64 size = file.u32(at + 4);
        if (size < 8 || size % 4 != 0 || size > end - at) {
            *fault = cutShort(at, type);
            return {};
        }
        if (type == 14) {
            sawEnd = true;
            break;
        }
        at += size;
    }
    if (!sawEnd) {
        *fault = metaFault(FaultKind::MetaNoEndRecord);
        return {};
    }
    if (checkOnly)
        return {};

    QImage image = newPicture(width, height);
    if (image.isNull()) {
        *fault = metaFault(FaultKind::MetaNoMemory);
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
                *fault = cutShort(at, type);
                return {};
            }
            at += size;
        }
    }
    return image;
}

} // namespace glim::gdi
