#pragma once
// Writing the settings file so that it is never lost: the new content goes to a temporary file
// beside it, which replaces the old file only when every byte reached the disk. A crash or a
// full disk in between leaves the old file as it was.

#include <QString>

namespace glim {

// Returns the error (naming the file and the fault), or an empty text when the new file is in
// place.
QString saveSettings(const QString &path, bool framed, bool onTop);

} // namespace glim
