#include "app/osnova.h"
#include "app/qttranslations.h"
#include "core/background.h"
#include "core/faulttext.h"
#include "frame/windowframe.h"
#include "platform/fontwarmup.h"
#include "platform/qtplatform.h"
#include "ui/fonts.h"

#include <QAccessible>
#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QLocale>
#include <QPixmap>
#include <QResource>
#include <QStyleFactory>

#include <cstdio>

namespace {

// The one name the desktop entry, the metadata, the icon and the window share, so that a
// desktop (Wayland's included) matches the window to its entry.
const char kApplicationId[] = "com.example.Glimarium";

// The window icon in the sizes the build chose for it (GLIM_WINDOW_ICON_SIZES), each handed to the
// window system at start. The build keeps them in the program as raw pixels (red, green, blue,
// alpha), read where they lie: decoding pictures of the icon theme's PNG files would bring the
// PNG decoder and its library into memory at every start for them alone. A size whose pixels are
// not all there is left out.
QList<QImage> applicationIconPictures()
{
    QList<QImage> pictures;
    for (const int size : {GLIM_WINDOW_ICON_SIZES}) {
        const QResource pixels(QStringLiteral(":/icons/%1.rgba").arg(size));
        if (!pixels.isValid() || pixels.compressionAlgorithm() != QResource::NoCompression
            || pixels.size() != qint64(size) * size * 4)
            continue;
        const QImage picture(pixels.data(), size, size, size * 4, QImage::Format_RGBA8888);
        pictures.append(picture.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    return pictures;
}

QIcon iconOf(const QList<QImage> &pictures)
{
    QIcon icon;
    for (const QImage &picture : pictures)
        icon.addPixmap(QPixmap::fromImage(picture));
    return icon;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("Glimarium"));
    QCoreApplication::setApplicationVersion(QStringLiteral(GLIM_VERSION));

    // Only --help and --version mean anything; every other argument is ignored, as it always
    // was. Both answer without a display, so they are handled before the window system starts,
    // in the window's language: the options' own texts are Qt's, translated when they are made.
    {
        QStringList arguments;
        for (int i = 0; i < argc; ++i)
            arguments.append(QString::fromLocal8Bit(argv[i]));
        QCommandLineParser parser;
        parser.addHelpOption();
        parser.addVersionOption();
        parser.parse(arguments);
        if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("version"))) {
            QCoreApplication app(argc, argv);
            glim::installQtTranslations(app, QLocale());
            QCommandLineParser answer;
            answer.setApplicationDescription(QStringLiteral(
                    "Справочник по 251 глимлингу вымышленного мира в одном окне.\n"
                    "Всё, что он показывает, читается из папки data рядом с программой."));
            answer.addHelpOption();
            const QCommandLineOption version = answer.addVersionOption();
            answer.parse(arguments);
            if (answer.isSet(version))
                answer.showVersion();
            answer.showHelp(0);
        }
    }

    glim::FontWarmUp fonts;
    QApplication app(argc, argv);
    glim::installQtTranslations(app, QLocale());
    fonts.wait();
    // The accessibility bridge comes up before any work goes to another thread: without a
    // session bus it starts one, by forking, and a child forked while another thread allocates
    // can inherit a held allocator lock (glibc's allocator guards against that; others, the
    // sanitizers' among them, do not). The first control would bring it up anyway.
    QAccessible::isActive();
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kApplicationId));
    // The icon's pictures are decoded while the window is built; the window takes the icon
    // before it is shown, and a message about a failed start has it too.
    std::future<QList<QImage>> iconPictures = glim::startInBackground(applicationIconPictures);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    glim::installFontSubstitutes();

    glim::QtPlatform platform;
    glim::Osnova window(platform, QCoreApplication::applicationDirPath());
    const glim::Fault fault = window.startUp();
    QApplication::setWindowIcon(iconOf(iconPictures.get()));
    if (!fault.ok()) {
        std::fprintf(stderr, "glimarium: %s\n", qUtf8Printable(glim::faultText(fault)));
        platform.showMessage(nullptr, QStringLiteral("Glimarium"),
                             glim::Osnova::startUpFailureText(fault),
                             glim::Platform::Icon::Critical);
        return 1;
    }
    window.keepWindowPlace(glim::WindowFrame::placeFile());
    window.show();
    const int code = app.exec();
    // The window has closed and its close handling has run; ending here rather than through
    // every global destructor keeps the audio layer's teardown out of the way.
    platform.endProgram(code);
    return code;
}
