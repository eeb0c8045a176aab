#pragma once
// The data folder beside the program. Every path is the program folder followed by a fixed text
// such as "\data\pid\01.glm"; both separators split folders, and each name is matched without
// regard to letter case, so the data behaves the same on case-sensitive file systems.

#include "core/fault.h"

#include <QString>
#include <QStringList>

class QFile;

namespace glim {

class DataDir
{
public:
    // The folder is remembered for the whole process, so that a reader given a path below it
    // keeps the file inside that folder's data folder (openDataFile).
    explicit DataDir(QString programFolder);

    // The file a fixed text names. A component with no match, exact or case-blind, is kept as
    // written, so the result then names a file that does not exist.
    QString path(const QString &fixedText) const;

    // The path of a media file built from a key read from a record; empty when the key could
    // leave its folder or is not a plain file name. The file is kept inside the data folder
    // when it is opened (openDataFile), as every file is.
    QString mediaPath(const QString &folderText, const QString &key,
                      const QString &extension) const;

private:
    QString m_folder;
};

// Opens a file of the data folder for reading, never waiting on it. Only a regular file is
// opened: a folder, a named pipe, a device or a socket is refused before it is opened. A path
// below the program folder of a DataDir made in this process must lead, every link followed, to
// a place inside the data folder it names ("data" beside the program): links within it are
// followed, a link out of it is refused. No fault when `file` is open; else the fault, which
// names the file.
Fault openDataFile(QFile &file, const QString &path);

// Why openDataFile would refuse `path`, without opening it; no fault when it would open it (or
// try to: a file that exists but cannot be read is only found out by opening it).
Fault dataFileFault(const QString &path);

// A key is a plain name inside one folder: no separators, no drive, no "..", no control
// characters (NUL included, which would cut the path short when opened).
bool isSafeMediaKey(const QString &key);

// The order of a folder listing: ascending with letter case ignored, ties in byte order.
bool lessIgnoringCase(const QString &a, const QString &b);

// Finds `name` inside `folder`: the exact name if it exists, else the first entry that equals it
// ignoring case, in a fixed order; empty when there is none.
QString matchName(const QString &folder, const QString &name);

// Learns the names of a folder that has not changed for a while before its first case-blind
// lookup, so that the first lookup that misses costs no listing; safe from any thread. What is
// learnt is dropped as soon as the folder changes, as for every lookup.
void prepareLookups(const QString &folder);

// The files of a folder (no sub-folders, no hidden files) sorted ascending with letter case
// ignored; names that differ only in case keep a fixed order. Missing folder: `ok` false.
QStringList listFolder(const QString &folder, bool *ok);

} // namespace glim
