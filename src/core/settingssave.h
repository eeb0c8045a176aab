#pragma once
// Writing the settings file so that it is never lost: the new content goes to a temporary file
// beside it, which replaces the old file only when every byte reached the disk. A crash or a
// full disk in between leaves the old file as it was.
//
// What is promised: after a save that reports success, the file holds the new settings and has
// been synced to the disk with its folder; after a save that fails or is killed, the file holds
// the old settings. A save killed part-way may leave its temporary file ("iniopt.dat.glimsave-"
// and six characters); the next save and the next start remove such files once they are a minute
// old, so that a save running at the same moment in another copy of the program is not disturbed.
//
// A copy installed read-only (as packages install programs) cannot replace the file in its data
// folder; it keeps the same file, the same two lines, in the user's own configuration folder
// instead, and reads that one once it exists. A copy whose data folder takes the file never
// looks at the user's folder.

#include "core/fault.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace glim {

// Returns the fault (naming the file), or none when the new file is in place.
Fault saveSettings(const QString &path, bool framed, bool onTop);

// The marker in the name of our temporary files: the settings file's name, then this.
inline constexpr char kSaveTemporaryMarker[] = ".glimsave-";

// How old a temporary file of ours must be before it counts as left behind, in seconds.
inline constexpr int kStaleSaveSeconds = 60;

// The temporary files beside the settings file `path` that a killed save left behind (ours, at
// least kStaleSaveSeconds old), and their removal; the start removes them too.
QStringList staleSaveTemporaries(const QString &path);
void removeStaleSaveTemporaries(const QString &path);

// Where the settings are read from and written to, decided afresh each time from what the
// current user may write.
struct SettingsPlace {
    QString dataFile;         // iniopt.dat in the data folder
    bool replaceable = true;  // its folder takes a new file and the file (if any) may be replaced
    bool fileWritable = true; // the file itself takes writes, whatever its folder allows
    QString userFile;         // the user's own copy; set only when not replaceable, empty when the
                              // system names no configuration folder

    // The user's file when the data file cannot be replaced and the user's file exists; the
    // data file otherwise.
    QString readPath() const;
};

// The place for `dataFile`; the user's copy is glimarium/iniopt.dat in the generic
// configuration folder ($XDG_CONFIG_HOME, by default ~/.config).
SettingsPlace settingsPlace(const QString &dataFile);

// Saves into the data folder when it is replaceable, exactly as above. Otherwise into the
// user's folder (made when missing), atomically; failing that, when the data file alone takes
// writes, by rewriting it in place. Returns every fault in the order met, or none when one of
// the ways succeeded.
QList<Fault> saveSettings(const SettingsPlace &place, bool framed, bool onTop);

// Rewrites a file in place, for a file whose folder takes no new file. When a step fails the
// old content is written back, so a failed write leaves the file as it was.
Fault overwriteSettings(const QString &path, bool framed, bool onTop);

} // namespace glim
