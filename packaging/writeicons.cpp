// glimicons: writes the desktop icon, drawn once as an SVG, in every size the icon theme asks
// for, the drawing itself as the theme's scalable icon, and the window's own sizes of it as the
// program takes them.
//   glimicons ICON_SVG OUT_DIR THEME_SIZES WINDOW_SIZES
// Each list of sizes is comma-separated. OUT_DIR receives
// hicolor/<N>x<N>/apps/com.example.Glimarium.png for each theme size,
// hicolor/scalable/apps/com.example.Glimarium.svg, and window/<N>.rgba for each window size:
// the pixels as they are, row after row, each red, green, blue and alpha (not premultiplied),
// nothing else. The program builds those into itself and shows them as they are, so that no
// picture decoder runs for its icon at start.

#include "svg.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

namespace {

constexpr QSize kIconCanvas{256, 256};

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly)
        && file.write(bytes) == bytes.size())
        return true;
    std::fprintf(stderr, "glimicons: %s: cannot be written\n", qUtf8Printable(path));
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const auto sizes = [](const QString &list) {
        QList<int> out;
        for (const QString &item : list.split(QLatin1Char(','))) {
            bool ok = false;
            const int size = item.toInt(&ok);
            if (!ok || size <= 0)
                return QList<int>();
            out.append(size);
        }
        return out;
    };
    const QList<int> themeSizes = args.size() == 5 ? sizes(args.at(3)) : QList<int>();
    const QList<int> windowSizes = args.size() == 5 ? sizes(args.at(4)) : QList<int>();
    if (themeSizes.isEmpty() || windowSizes.isEmpty()) {
        std::fprintf(stderr,
                     "usage: glimicons ICON_SVG OUT_DIR THEME_SIZES WINDOW_SIZES "
                     "(each N,N,...)\n");
        return 2;
    }
    QFile source(args.at(1));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "glimicons: %s: cannot be read\n", qUtf8Printable(args.at(1)));
        return 1;
    }
    const QByteArray svg = source.readAll();
    if (const QString fault = art::drawingFault(svg, kIconCanvas); !fault.isEmpty()) {
        std::fprintf(stderr, "glimicons: %s: %s\n", qUtf8Printable(args.at(1)),
                     qUtf8Printable(fault));
        return 1;
    }
    const QString out = args.at(2);
    const auto draw = [&](int size) {
        QString fault;
        QImage icon = art::renderDrawing(svg, kIconCanvas, size / 256.0, &fault, false);
        if (icon.isNull())
            std::fprintf(stderr, "glimicons: %s: %s\n", qUtf8Printable(args.at(1)),
                         qUtf8Printable(fault));
        icon.setDevicePixelRatio(1);
        return icon;
    };
    if (!writeFile(out + QStringLiteral("/hicolor/scalable/apps/com.example.Glimarium.svg"), svg))
        return 1;
    for (const int size : themeSizes) {
        const QImage icon = draw(size);
        const QString file = QStringLiteral("%1/hicolor/%2x%2/apps/com.example.Glimarium.png")
                                     .arg(out)
                                     .arg(size);
        if (icon.isNull() || !QDir().mkpath(QFileInfo(file).path()) || !icon.save(file, "PNG")) {
            std::fprintf(stderr, "glimicons: %s: cannot be written\n", qUtf8Printable(file));
            return 1;
        }
    }
    for (const int size : windowSizes) {
        const QImage icon = draw(size);
        if (icon.isNull())
            return 1;
        const QImage pixels = icon.convertToFormat(QImage::Format_RGBA8888);
        const auto bytes = reinterpret_cast<const char *>(pixels.constBits());
        if (!writeFile(QStringLiteral("%1/window/%2.rgba").arg(out).arg(size),
                       QByteArray(bytes, pixels.sizeInBytes())))
            return 1;
    }
    return 0;
}
