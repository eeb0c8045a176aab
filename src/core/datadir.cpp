#include "core/datadir.h"

#include "core/caseblindnames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>
#endif

namespace glim {

bool lessIgnoringCase(const QString &a, const QString &b)
{
    const int c = QString::compare(a, b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
}

namespace {

#ifdef Q_OS_UNIX

bool isAscii(const char *s)
{
    for (; *s; ++s) {
        if (uchar(*s) >= 0x80)
            return false;
    }
    return true;
}

bool equalAsciiIgnoringCase(const char *a, const QByteArray &b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    qsizetype i = 0;
    for (; a[i] && i < b.size(); ++i) {
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return !a[i] && i == b.size();
}

// What tells one state of a folder's names from another: the folder itself and the time its
// entries last changed.
struct FolderStamp {
    dev_t device = 0;
    ino_t inode = 0;
    timespec modified{};

    bool operator==(const FolderStamp &o) const
    {
        return device == o.device && inode == o.inode && modified.tv_sec == o.modified.tv_sec
                && modified.tv_nsec == o.modified.tv_nsec;
    }
};

bool stampOf(const QByteArray &folder, FolderStamp *stamp)
{
    struct stat st;
    if (::stat(folder.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    *stamp = {st.st_dev, st.st_ino, st.st_mtim};
    return true;
}

// A folder changed this little before it was listed may change again within the same tick of
// its file system's clock (two seconds on the coarsest) and keep its time: such a listing is
// not kept.
bool settledBefore(const FolderStamp &stamp, const timespec &listed)
{
    constexpr time_t kCoarsestTickSeconds = 2;
    return listed.tv_sec - stamp.modified.tv_sec > kCoarsestTickSeconds;
}

// Calls `visit` with the name of every entry of `folder` (no "." or ".."), in the order the
// file system keeps them; false when the folder cannot be read.
template <typename Visit> bool forEachEntry(const QByteArray &folder, Visit visit)
{
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return false;
    while (const dirent *e = ::readdir(dir)) {
        const char *n = e->d_name;
        if (n[0] == '.' && (n[1] == '\0' || (n[1] == '.' && n[2] == '\0')))
            continue;
        visit(n);
    }
    ::closedir(dir);
    return true;
}

// The names of one folder, found by their folded form (CaseBlindNames), kept while the folder
// keeps its stamp. A folder is listed in one pass for its first case-blind lookup; a second
// lookup in the same unchanged folder learns its names, and later ones only look at the folder's
// stamp. Only names are kept: the files themselves are read again at every use.
class FolderNames
{
public:
    QString match(const QString &folder, const QString &name)
    {
        const QByteArray encoded = QFile::encodeName(folder);
        FolderStamp stamp;
        if (!stampOf(encoded, &stamp))
            return {};
        QMutexLocker lock(&m_mutex);
        Folder &known = folderEntry(folder);
        if (!(known.stamp == stamp)) {
            known = Folder{stamp, 0, {}, false};
        } else if (known.mapped) {
            return known.names.find(name);
        }
        const bool keep = settledNow(stamp);
        if (keep && ++known.lookups >= 2) {
            if (!mapFolder(encoded, &known.names))
                return searchFolder(encoded, name);
            known.mapped = true;
            return known.names.find(name);
        }
        if (!keep)
            known.lookups = 0;
        return searchFolder(encoded, name);
    }

    // Learns the names of a settled folder ahead of its first lookup. The folder is listed
    // without the lock, so that a lookup elsewhere meanwhile does not wait for it; the names are
    // kept under the stamp taken before the listing, so a change during it is seen next time.
    void prepare(const QString &folder)
    {
        const QByteArray encoded = QFile::encodeName(folder);
        FolderStamp stamp;
        if (!stampOf(encoded, &stamp))
            return;
        if (!settledNow(stamp))
            return;
        {
            QMutexLocker lock(&m_mutex);
            const auto known = m_folders.constFind(folder);
            if (known != m_folders.cend() && known->stamp == stamp && known->mapped)
                return;
        }
        CaseBlindNames names;
        if (!mapFolder(encoded, &names))
            return;
        QMutexLocker lock(&m_mutex);
        Folder &known = folderEntry(folder);
        if (known.stamp == stamp && known.mapped)
            return;
        known = Folder{stamp, 0, std::move(names), true};
    }

private:
    static constexpr qsizetype kMaxFolders = 256;

    static bool settledNow(const FolderStamp &stamp)
    {
        timespec now{};
        ::clock_gettime(CLOCK_REALTIME, &now);
        return settledBefore(stamp, now);
    }

    struct Folder {
        FolderStamp stamp;
        int lookups = 0;
        CaseBlindNames names;
        bool mapped = false;
    };

    // What is known of a folder, under the lock; the map is emptied at a bound, for a program
    // that wanders far.
    Folder &folderEntry(const QString &folder)
    {
        if (m_folders.size() >= kMaxFolders && !m_folders.contains(folder))
            m_folders.clear();
        return m_folders[folder];
    }

    // False, and nothing learnt, when the folder cannot be read or its names do not fit.
    static bool mapFolder(const QByteArray &folder, CaseBlindNames *names)
    {
        *names = {};
        bool fits = true;
        const bool read =
                forEachEntry(folder, [&](const char *n) { fits = fits && names->add(n); });
        if (!read || !fits) {
            *names = {};
            return false;
        }
        names->finish();
        return true;
    }

    // One pass, no order: names that are plain ASCII on both sides are compared as bytes, the
    // rest as text.
    static QString searchFolder(const QByteArray &folder, const QString &name)
    {
        const QByteArray ascii = QFile::encodeName(name);
        const bool asciiName = isAscii(ascii.constData());
        QString best;
        forEachEntry(folder, [&](const char *n) {
            if (asciiName && isAscii(n)) {
                if (equalAsciiIgnoringCase(n, ascii))
                    keepFirst(best, QFile::decodeName(n));
                return;
            }
            const QString entry = QFile::decodeName(n);
            if (QString::compare(entry, name, Qt::CaseInsensitive) == 0)
                keepFirst(best, entry);
        });
        return best;
    }

    QMutex m_mutex;
    QHash<QString, Folder> m_folders;
};

// One for the process: every lookup of a folder shares what was learnt of it.
FolderNames &folderNames()
{
    static FolderNames names;
    return names;
}

#endif

} // namespace

QString matchName(const QString &folder, const QString &name)
{
    if (name.isEmpty())
        return {};
    if (QFileInfo::exists(folder + QLatin1Char('/') + name))
        return name;
#ifdef Q_OS_UNIX
    return folderNames().match(folder, name);
#else
    QString best;
    const QStringList entries = QDir(folder).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QString &entry : entries) {
        if (QString::compare(entry, name, Qt::CaseInsensitive) == 0)
            keepFirst(best, entry);
    }
    return best;
#endif
}

void prepareLookups(const QString &folder)
{
#ifdef Q_OS_UNIX
    folderNames().prepare(folder);
#else
    Q_UNUSED(folder);
#endif
}

namespace {

// The program folders of every DataDir made in this process: a path below one of them is a data
// file, kept inside its data folder. One entry a folder, so the list stays as short as the
// number of folders a process looks at.
class ProgramFolders
{
public:
    void remember(const QString &folder)
    {
        QMutexLocker lock(&m_mutex);
        if (!folder.isEmpty() && !m_folders.contains(folder))
            m_folders.append(folder);
    }

    // The data folder `path` lies in, as the path writes it: the longest remembered program
    // folder it lies below, followed by the path's next component. Empty when there is none.
    QString dataFolderOf(const QString &path)
    {
        QMutexLocker lock(&m_mutex);
        QString best;
        for (const QString &folder : std::as_const(m_folders)) {
            const QString below = folder.endsWith(QLatin1Char('/')) ? folder : folder + '/';
            if (path.startsWith(below) && below.size() > best.size())
                best = below;
        }
        if (best.isEmpty())
            return {};
        const qsizetype end = path.indexOf(QLatin1Char('/'), best.size());
        return end < 0 ? QString() : path.left(end);
    }

private:
    QMutex m_mutex;
    QStringList m_folders;
};

ProgramFolders &programFolders()
{
    static ProgramFolders folders;
    return folders;
}

#ifdef Q_OS_UNIX
// Why a file of another kind than a regular file is not read.
Fault kindFault(const QString &path, mode_t mode)
{
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return Fault::of(FaultKind::IsFolder, path);
    if (S_ISFIFO(mode))
        return Fault::of(FaultKind::IsNamedPipe, path);
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return Fault::of(FaultKind::IsDevice, path);
    if (S_ISSOCK(mode))
        return Fault::of(FaultKind::IsSocket, path);
    return Fault::of(FaultKind::IsSpecialFile, path);
}

Fault systemFault(const QString &path, int error)
{
    return Fault::with(FaultKind::CannotRead, path, QString::fromLocal8Bit(std::strerror(error)));
}
#endif

// No fault when `path`, every link followed, stays inside the data folder it is written under
// (or is written under none); else the fault.
Fault placeFault(const QString &path)
{
    const QString dataFolder = programFolders().dataFolderOf(path);
    if (dataFolder.isEmpty())
        return {};
    const QString resolved = QFileInfo(path).canonicalFilePath();
    const QString inside = QFileInfo(dataFolder).canonicalFilePath();
    if (resolved.isEmpty() || inside.isEmpty() || resolved.startsWith(inside + QLatin1Char('/')))
        return {};
    return Fault::with(FaultKind::LinkOut, path, resolved);
}

} // namespace

DataDir::DataDir(QString programFolder) : m_folder(std::move(programFolder))
{
    programFolders().remember(m_folder);
}

Fault dataFileFault(const QString &path)
{
#ifdef Q_OS_UNIX
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR)
            return Fault::of(FaultKind::FileNotFound, path);
        if (error == ELOOP)
            return Fault::of(FaultKind::LinkLoop, path);
        return systemFault(path, error);
    }
    if (Fault fault = kindFault(path, st.st_mode); !fault.ok())
        return fault;
#else
    const QFileInfo info(path);
    if (!info.exists())
        return Fault::of(FaultKind::FileNotFound, path);
    if (!info.isFile())
        return Fault::of(FaultKind::IsFolder, path);
#endif
    return placeFault(path);
}

Fault openDataFile(QFile &file, const QString &path)
{
    if (Fault fault = dataFileFault(path); !fault.ok())
        return fault;
#ifdef Q_OS_UNIX
    // Opened without waiting, in case the file was swapped for a named pipe since it was looked
    // at, and looked at again through the open handle: only a regular file is read.
    const int handle = ::open(QFile::encodeName(path).constData(),
                              O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (handle < 0)
        return systemFault(path, errno);
    struct stat st;
    Fault fault;
    if (::fstat(handle, &st) != 0)
        fault = systemFault(path, errno);
    else
        fault = kindFault(path, st.st_mode);
    const int flags = fault.ok() ? ::fcntl(handle, F_GETFL) : -1;
    if (fault.ok() && (flags < 0 || ::fcntl(handle, F_SETFL, flags & ~O_NONBLOCK) != 0))
        fault = systemFault(path, errno);
    if (fault.ok() && !file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        fault = Fault::with(FaultKind::CannotRead, path, file.errorString());
    if (!fault.ok())
        ::close(handle);
    return fault;
#else
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        return Fault::with(FaultKind::CannotRead, path, file.errorString());
    return {};
#endif
}

QString DataDir::path(const QString &fixedText) const
{
    QString current = m_folder;
    const QStringList parts = QString(fixedText)
                                      .replace(QLatin1Char('\\'), QLatin1Char('/'))
                                      .split(QLatin1Char('/'), Qt::SkipEmptyParts);
    bool found = true;
    for (const QString &part : parts) {
        const QString match = found ? matchName(current, part) : QString();
        found = !match.isEmpty();
        current += QLatin1Char('/') + (found ? match : part);
    }
    return current;
}

bool isSafeMediaKey(const QString &key)
{
    if (key.contains(QLatin1String("..")))
        return false;
    for (const QChar c : key) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == 0x7F || u == '/' || u == '\\' || u == ':')
            return false;
    }
    return true;
}

QString DataDir::mediaPath(const QString &folderText, const QString &key,
                           const QString &extension) const
{
    // Only the key is judged here; where its file leads is judged when it is opened.
    return isSafeMediaKey(key) ? path(folderText + key + extension) : QString();
}

QStringList listFolder(const QString &folder, bool *ok)
{
    const QDir dir(folder);
    const bool exists = dir.exists();
    if (ok)
        *ok = exists;
    if (!exists)
        return {};
    // One sort: the order below is total, so the listing's own would change nothing.
    QStringList files = dir.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::NoSort);
    std::sort(files.begin(), files.end(), lessIgnoringCase);
    return files;
}

} // namespace glim
