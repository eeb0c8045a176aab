// glimicons: writes the desktop icon in every size the icon theme asks for.
//   glimicons OUT_DIR
// OUT_DIR receives hicolor/<N>x<N>/apps/com.example.Glimarium.png for each size.

#include "icon.h"

#include <QDir>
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
    return 0;
}
