#pragma once
// Qt's own texts (a text box's context menu, the command line's help, the detail of a picture
// that cannot be read) in the language of the window around them.

class QCoreApplication;
class QLocale;

namespace glim {

// Installs Qt's translation for `locale` from Qt's translations folder, or the Russian one where
// Qt has none for it: the window itself is Russian. Returns false when neither is there, and Qt
// speaks English (as it does for English, whose translation is empty).
bool installQtTranslations(QCoreApplication &app, const QLocale &locale);

} // namespace glim
