#include "app/osnova.h"
#include "platform/qtplatform.h"
#include "ui/fonts.h"

#include <QApplication>
#include <QStyleFactory>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    glim::installFontSubstitutes();

    glim::QtPlatform platform;
    glim::Osnova window(platform, QCoreApplication::applicationDirPath());
    if (const QString error = window.startUp(); !error.isEmpty()) {
        std::fprintf(stderr, "glimarium: %s\n", qUtf8Printable(error));
        platform.showMessage(nullptr, QStringLiteral("Glimarium"),
                             QStringLiteral("Glimarium не может запуститься:\n%1").arg(error),
                             glim::Platform::Icon::Critical);
        return 1;
    }
    window.show();
    const int code = app.exec();
    // The window has closed and its close handling has run; ending here rather than through
    // every global destructor keeps the audio layer's teardown out of the way.
    platform.endProgram(code);
    return code;
}
