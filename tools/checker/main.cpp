// glimcheck: checks a data folder as the program reads it.
//   glimcheck [DATA_FOLDER]
// Without an argument it checks the data folder beside itself, which is the installed one when
// it is installed beside the program. One line per finding on standard output, "FILE: what is
// wrong"; exit status 0 when the folder is sound, 1 with findings, 2 when it cannot be read.

#include "datacheck.h"

#include <QGuiApplication>

#include <cstdio>

namespace {

constexpr char kUsage[] =
        "usage: glimcheck [DATA_FOLDER]\n"
        "Checks a Glimarium data folder the way the program reads it: the settings, both name\n"
        "lists, every record with its picture and sound, the fixed pictures, the badge and ball\n"
        "viewers and the two pages. Without DATA_FOLDER, the data folder beside glimcheck.\n"
        "Prints one line per problem, FILE: what is wrong.\n"
        "Exit status: 0 the folder is sound, 1 problems were found, 2 it cannot be read.\n";

// The decoders' own complaints (a picture library's error text) are not findings: each fault
// is reported once, in glimcheck's words, on the file it is in.
void quietDecoders(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg)
        std::fprintf(stderr, "glimcheck: %s\n", qUtf8Printable(message));
}

} // namespace

int main(int argc, char *argv[])
{
    // Usage needs no display, nor a GUI application.
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
    }
    // The picture decoders are the program's own, which need a GUI application (never shown).
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietDecoders);
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() > 2 || (args.size() == 2 && args.at(1).startsWith(QLatin1Char('-')))) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const QString folder = args.size() == 2
            ? args.at(1)
            : QCoreApplication::applicationDirPath() + QStringLiteral("/data");
    const glim::check::Report report = glim::check::checkDataFolder(folder);
    for (const QString &finding : report.findings)
        std::printf("%s\n", qUtf8Printable(finding));
    return report.status;
}
