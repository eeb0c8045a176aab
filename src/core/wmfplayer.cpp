#include "core/metacanvas.h"

namespace glim::gdi {

namespace {

// Windows metafiles: 16-bit records, with or without the placeable header.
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

} // namespace

QImage renderWmf(const QByteArray &bytes, qint64 maxPixels, Fault *fault, bool checkOnly)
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
            *fault = metaFault(FaultKind::MetaNoUnitsPerInch);
            return {};
        }
    }
    if (!plainWmfHeader(bytes, header)) {
        *fault = metaFault(FaultKind::MetaNoHeader);
        return {};
    }
    const qint64 declared = qint64(file.u32(header + 6)) * 2;
    const int objectCount = file.u16(header + 10);
    if (declared > bytes.size() - header) {
        *fault = metaFault(FaultKind::MetaCutShortOf, bytes.size() - header, declared);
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
            *fault = metaFault(FaultKind::MetaCutInRecord, at);
            return {};
        }
        const qint64 size = qint64(file.u32(at)) * 2;
        const quint16 function = file.u16(at + 4);
        if (size < 6 || size > end - at) {
            *fault = cutShort(at, function);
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
        *fault = metaFault(FaultKind::MetaNoEndRecord);
        return {};
    }

    qint64 width = 0, height = 0;
    if (placeable) {
        width = qRound64(std::abs(bounds.width()) * 96 / inch);
        height = qRound64(std::abs(bounds.height()) * 96 / inch);
    } else {
        if (!haveExtent) {
            *fault = metaFault(FaultKind::MetaNoSize);
            return {};
        }
        width = qRound64(std::abs(extent.width()));
        height = qRound64(std::abs(extent.height()));
        bounds = QRectF(origin, extent);
    }
    if (Fault why = checkSize(width, height, maxPixels); !why.ok()) {
        *fault = why;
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
                *fault = cutShort(at, function);
                return {};
            }
            at += size;
        }
    }
    return image;
}

} // namespace glim::gdi
