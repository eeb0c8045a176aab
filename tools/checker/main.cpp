// glimcheck: checks a data folder as the program reads it.
//   glimcheck [DATA_FOLDER]
// Without an argument it checks the data folder beside itself, which is the installed one when
// it is installed beside the program. One line per finding on standard output, "FILE: what is
// wrong"; exit status 0 when the folder is sound, 1 with findings, 2 when it cannot be read.

#include "datacheck.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    // The picture decoders are the program's own, which need a GUI application (never shown).
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() > 2 || (args.size() == 2 && args.at(1).startsWith(QLatin1Char('-')))) {
        std::fprintf(stderr, "usage: glimcheck [DATA_FOLDER]\n");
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
