#pragma once
// Writing the settings file so that it is never lost: the new content goes to a temporary file
// beside it, which replaces the old file only when every byte reached the disk. A crash or a
// full disk in between leaves the old file as it was.
//
// What is promised: after a save that reports success, the file holds the new settings and has
// been synced to the disk with its folder; after a save that fails or is killed, the file holds
// the old settings. A save killed part-way may leave its temporary file ("iniopt.dat.glimsave-"
// and six characters); the next save removes such files once they are a minute old, so that a
// save running at the same moment in another copy of the program is not disturbed.

#include <QString>

namespace glim {

// Returns the error (naming the file and the fault), or an empty text when the new file is in
// place.
QString saveSettings(const QString &path, bool framed, bool onTop);

// The marker in the name of our temporary files: the settings file's name, then this.
inline constexpr char kSaveTemporaryMarker[] = ".glimsave-";

} // namespace glim
