#include "app/qttranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace glim {

bool installQtTranslations(QCoreApplication &app, const QLocale &locale)
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto *qt = new QTranslator(&app);
    // The "C" locale of a bare session names no language; it gets the window's.
    const bool found = (locale.language() != QLocale::C
                        && qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder))
            || qt->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                        QStringLiteral("_"), folder);
    if (!found || qt->isEmpty()) {
        // English has a file with nothing in it: Qt's own words are already English.
        delete qt;
        return found;
    }
    return QCoreApplication::installTranslator(qt);
}

} // namespace glim
