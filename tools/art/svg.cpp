// librsvg's header brings GLib's, which use "signals" as a field name: it comes before Qt's.
#include <librsvg/rsvg.h>

#include "svg.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

namespace art {

namespace {

// A length of the root element in pixels: a plain number or one ending in "px".
bool pixels(QStringView text, int want)
{
    QString t = text.trimmed().toString();
    if (t.endsWith(QLatin1String("px")))
        t.chop(2);
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok && std::abs(v - want) < 1e-9;
}

} // namespace

QString drawingFault(const QByteArray &svg, const QSize &canvas)
{
    if (svg.isEmpty())
        return QStringLiteral("the file is empty");
    // Elements that would make a drawing depend on the machine, on other files or on a program.
    static const QStringList refused = {QStringLiteral("image"),         QStringLiteral("script"),
                                        QStringLiteral("foreignObject"), QStringLiteral("style"),
                                        QStringLiteral("text"),          QStringLiteral("iframe"),
                                        QStringLiteral("video"),         QStringLiteral("audio")};
    QXmlStreamReader xml(svg);
    bool root = true;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::DTD)
            return QStringLiteral("a document type declaration (entities) is not allowed");
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = xml.name();
        const QXmlStreamAttributes attributes = xml.attributes();
        if (root) {
            root = false;
            if (name != QLatin1String("svg")
                || xml.namespaceUri() != QLatin1String("http://www.w3.org/2000/svg"))
                return QStringLiteral("the root element is not an SVG <svg>");
            if (!pixels(attributes.value(QLatin1String("width")), canvas.width())
                || !pixels(attributes.value(QLatin1String("height")), canvas.height()))
                return QStringLiteral("the canvas is not %1 x %2 pixels (width and height)")
                        .arg(canvas.width())
                        .arg(canvas.height());
            if (attributes.hasAttribute(QLatin1String("viewBox"))) {
                static const QRegularExpression space(QStringLiteral("[\\s,]+"));
                const QStringList box = attributes.value(QLatin1String("viewBox"))
                                                .toString()
                                                .trimmed()
                                                .split(space);
                if (box.size() != 4 || box.at(0).toDouble() != 0 || box.at(1).toDouble() != 0
                    || box.at(2).toDouble() != canvas.width()
                    || box.at(3).toDouble() != canvas.height())
                    return QStringLiteral("the viewBox is not \"0 0 %1 %2\"")
                            .arg(canvas.width())
                            .arg(canvas.height());
            }
        }
        if (refused.contains(name.toString()))
            return QStringLiteral("line %1: <%2> is not allowed in a drawing")
                    .arg(xml.lineNumber())
                    .arg(name);
        for (const QXmlStreamAttribute &a : attributes) {
            if (a.name() != QLatin1String("href"))
                continue;
            if (!a.value().startsWith(QLatin1Char('#')))
                return QStringLiteral("line %1: a link out of the file (href=\"%2\")")
                        .arg(xml.lineNumber())
                        .arg(a.value());
        }
        // url(...) in a presentation attribute may only name something of this file too.
        for (const QXmlStreamAttribute &a : attributes) {
            const QStringView v = a.value();
            for (qsizetype at = v.indexOf(QLatin1String("url(")); at >= 0;
                 at = v.indexOf(QLatin1String("url("), at + 4)) {
                if (!v.mid(at + 4).trimmed().startsWith(QLatin1Char('#')))
                    return QStringLiteral("line %1: a link out of the file (%2=\"%3\")")
                            .arg(xml.lineNumber())
                            .arg(a.name(), v);
            }
        }
    }
    if (xml.hasError())
        return QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
    if (root)
        return QStringLiteral("no <svg> element");
    return {};
}

QImage renderDrawing(const QByteArray &svg, const QSize &canvas, qreal scale, QString *error,
                     bool onWhite)
{
    const int w = int(std::lround(canvas.width() * scale));
    const int h = int(std::lround(canvas.height() * scale));
    GError *failure = nullptr;
    // librsvg's own words for what failed, or `otherwise` when it gave none.
    const auto failed = [&](const char *otherwise) {
        if (error)
            *error = failure ? QString::fromUtf8(failure->message) : QString::fromUtf8(otherwise);
        if (failure)
            g_error_free(failure);
        return QImage();
    };
    RsvgHandle *handle = rsvg_handle_new_from_data(
            reinterpret_cast<const guint8 *>(svg.constData()), gsize(svg.size()), &failure);
    if (!handle)
        return failed("librsvg cannot read it");
    // Cairo's ARGB32 is Qt's premultiplied ARGB32: the image is drawn straight into the QImage.
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(onWhite ? Qt::white : Qt::transparent);
    cairo_surface_t *surface = cairo_image_surface_create_for_data(
            image.bits(), CAIRO_FORMAT_ARGB32, w, h, int(image.bytesPerLine()));
    cairo_t *cr = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, double(w), double(h)};
    const bool drawn = rsvg_handle_render_document(handle, cr, &viewport, &failure);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
    g_object_unref(handle);
    if (!drawn)
        return failed("librsvg cannot render it");
    QImage out = image.convertToFormat(onWhite ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    if (scale != 1.0)
        out.setDevicePixelRatio(scale);
    return out;
}

Likeness likenessOf(const QImage &whole)
{
    int left = whole.width(), right = -1, top = whole.height(), bottom = -1;
    for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x) {
            const QRgb c = whole.pixel(x, y);
            if (qRed(c) < 240 || qGreen(c) < 240 || qBlue(c) < 240) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        }
    const QImage picture =
            right < 0 ? whole : whole.copy(QRect(QPoint(left, top), QPoint(right, bottom)));
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    QImage edge(grey.size(), QImage::Format_Grayscale8);
    edge.fill(0);
    for (int y = 1; y + 1 < grey.height(); ++y) {
        for (int x = 1; x + 1 < grey.width(); ++x) {
            const auto g = [&](int dx, int dy) { return int(grey.constScanLine(y + dy)[x + dx]); };
            const int gx = g(1, 0) - g(-1, 0), gy = g(0, 1) - g(0, -1);
            edge.scanLine(y)[x] = uchar(std::min(255, std::abs(gx) + std::abs(gy)));
        }
    }
    const QImage small = edge.scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    Likeness l;
    float strongest = 1;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            strongest = std::max(strongest, float(small.constScanLine(y)[x]));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            l.edges.append(small.constScanLine(y)[x] / strongest);
    const QImage colour = picture.convertToFormat(QImage::Format_RGB32)
                                  .scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const QRgb c = colour.pixel(x, y);
            l.colours << qRed(c) / 255.0f << qGreen(c) / 255.0f << qBlue(c) / 255.0f;
        }
    return l;
}

double likenessDistance(const Likeness &a, const Likeness &b)
{
    double e = 0, c = 0;
    for (int i = 0; i < a.edges.size(); ++i)
        e += std::abs(a.edges[i] - b.edges[i]);
    for (int i = 0; i < a.colours.size(); ++i)
        c += std::abs(a.colours[i] - b.colours[i]);
    return (2.0 * e / std::max<qsizetype>(1, a.edges.size())
            + c / std::max<qsizetype>(1, a.colours.size()))
            / 3.0;
}

} // namespace art
