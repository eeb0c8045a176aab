// glimicons: writes the desktop icon in every size the icon theme asks for, and the window's
// own sizes of it as the program takes them.
//   glimicons OUT_DIR
// OUT_DIR receives hicolor/<N>x<N>/apps/com.example.Glimarium.png for each size, and
// window/<N>.rgba for the sizes of the window icon: the pixels as they are, row after row, each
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
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: glimicons OUT_DIR\n");
        return 2;
    }
    for (const int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
        const QString folder = QStringLiteral("%1/hicolor/%2x%2/apps").arg(args.at(1)).arg(size);
        const QString file = folder + QStringLiteral("/com.example.Glimarium.png");
        if (!QDir().mkpath(folder) || !art::appIcon(size).save(file, "PNG")) {
            std::fprintf(stderr, "glimicons: %s: cannot be written\n", qUtf8Printable(file));
            return 1;
        }
    }
    const QString windowFolder = args.at(1) + QStringLiteral("/window");
    for (const int size : {16, 24, 32, 48, 64}) {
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
