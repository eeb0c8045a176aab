#include "ui/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QStringList>

namespace glim {

namespace {

bool &sansSubstituted()
{
    static bool substituted = false;
    return substituted;
}

QHash<QString, QString> &chosenFaces()
{
    static QHash<QString, QString> faces;
    return faces;
}

} // namespace

double designFontScale(const QString &family)
{
    return family == QLatin1String("MS Sans Serif") && sansSubstituted() ? 0.9 : 1.0;
}

QString installedFamily(const QString &design)
{
    return chosenFaces().value(design, design);
}

void installFontSubstitutes()
{
    const struct {
        const char *design;
        const char *substitutes[3];
    } table[] = {
            {"MS Sans Serif", {"Liberation Sans", "Arial", "DejaVu Sans"}},
            {"Courier New", {"Liberation Mono", "Cousine", "DejaVu Sans Mono"}},
            {"Times New Roman", {"Liberation Serif", "Tinos", "DejaVu Serif"}},
    };
    const QStringList installed = QFontDatabase::families();
    for (const auto &row : table) {
        const QString design = QString::fromLatin1(row.design);
        if (installed.contains(design))
            continue;
        if (design == QLatin1String("MS Sans Serif"))
            sansSubstituted() = true;
        QStringList substitutes;
        for (const char *s : row.substitutes)
            substitutes.append(QString::fromLatin1(s));
        QFont::insertSubstitutions(design, substitutes);
        for (const QString &face : std::as_const(substitutes)) {
            if (installed.contains(face)) {
                chosenFaces().insert(design, face);
                break;
            }
        }
    }
}

} // namespace glim
