// glimbuild: turns the content source into the data folder.
//   glimbuild CONTENT_DIR DATA_DIR [ROWS_DIR]
// ROWS_DIR receives the badge and ball list rows (UTF-8), which the program carries built in.

#include "world.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

static bool writeRows(const QString &path, const QStringList &rows)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    return file.write(rows.join(QLatin1Char('\n')).toUtf8() + '\n') > 0;
}

int main(int argc, char *argv[])
{
    // Text drawing in the pictures needs the font machinery of a GUI application.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: glimbuild CONTENT_DIR DATA_DIR [ROWS_DIR]\n");
        return 2;
    }
    QStringList errors;
    const pack::World world = pack::loadWorld(args.at(1), &errors);
    pack::checkWorld(world, &errors);
    const pack::Pack planned = errors.isEmpty() ? pack::planPack(world, &errors) : pack::Pack();
    if (errors.isEmpty())
        pack::writePack(planned, args.at(2), &errors);
    if (errors.isEmpty() && args.size() > 3) {
        QDir().mkpath(args.at(3));
        if (!writeRows(args.at(3) + QStringLiteral("/badges.rows"), planned.badgeRows)
            || !writeRows(args.at(3) + QStringLiteral("/balls.rows"), planned.ballRows))
            errors.append(QStringLiteral("%1: cannot write the list rows").arg(args.at(3)));
    }
    for (const QString &e : std::as_const(errors))
        std::fprintf(stderr, "glimbuild: %s\n", qUtf8Printable(e));
    if (!errors.isEmpty())
        return 1;
    std::printf("glimbuild: %lld files written to %s\n", qlonglong(planned.files.size()),
                qUtf8Printable(args.at(2)));
    return 0;
}
