// glimicons: writes the desktop icon in every size the icon theme asks for, and the window's
// own sizes of it as the program takes them.
//   glimicons OUT_DIR THEME_SIZES WINDOW_SIZES
// Each list of sizes is comma-separated. OUT_DIR receives
// hicolor/<N>x<N>/apps/com.example.Glimarium.png for each theme size, and window/<N>.rgba for
// each window size: the pixels as they are, row after row, each
// red, green, blue and alpha (not premultiplied), nothing else. The program builds those into
// itself and shows them as they are, so that no picture decoder runs for its icon at start.

#include "icon.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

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
    const QList<int> themeSizes = args.size() == 4 ? sizes(args.at(2)) : QList<int>();
    const QList<int> windowSizes = args.size() == 4 ? sizes(args.at(3)) : QList<int>();
    if (themeSizes.isEmpty() || windowSizes.isEmpty()) {
        std::fprintf(stderr, "usage: glimicons OUT_DIR THEME_SIZES WINDOW_SIZES (each N,N,...)\n");
        return 2;
    }
    for (const int size : themeSizes) {
        const QString folder = QStringLiteral("%1/hicolor/%2x%2/apps").arg(args.at(1)).arg(size);
        const QString file = folder + QStringLiteral("/com.example.Glimarium.png");
        if (!QDir().mkpath(folder) || !art::appIcon(size).save(file, "PNG")) {
            std::fprintf(stderr, "glimicons: %s: cannot be written\n", qUtf8Printable(file));
            return 1;
        }
    }
    const QString windowFolder = args.at(1) + QStringLiteral("/window");
    for (const int size : windowSizes) {
        const QImage pixels = art::appIcon(size).convertToFormat(QImage::Format_RGBA8888);
        QFile file(QStringLiteral("%1/%2.rgba").arg(windowFolder).arg(size));
        const auto bytes = reinterpret_cast<const char *>(pixels.constBits());
        if (!QDir().mkpath(windowFolder) || !file.open(QIODevice::WriteOnly)
            || file.write(bytes, pixels.sizeInBytes()) != pixels.sizeInBytes()) {
            std::fprintf(stderr, "glimicons: %s: cannot be written\n",
                         qUtf8Printable(file.fileName()));
            return 1;
        }
    }
    return 0;
}
