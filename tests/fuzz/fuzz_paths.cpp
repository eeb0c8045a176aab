// Path resolution and opening: a fixed text or a media key against a small data folder with names
// that differ only in case, a link inside, a link out, a loop of links, a named pipe and a link
// to a device. Whatever the text, opening never waits, and what opens lies inside the data
// folder.

#include "core/datadir.h"
#include "core/textfile.h"
#include "fuzzsupport.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

const QString &folder()
{
    static const QString root = [] {
        fuzz::write("outside.dat", "x");
        fuzz::write("data/ininame.dat", "x");
        fuzz::write("data/L1.DAT", "x");
        fuzz::write("data/l1.Dat", "x");
        fuzz::write("data/Pid/01.glm", "x");
        fuzz::write("data/ppd/k5.glm", "x");
        const QString d = fuzz::scratch();
        QFile::link(d + "/data/ininame.dat", d + "/data/ppd/in.glm");
        QFile::link(d + "/outside.dat", d + "/data/ppd/out.glm");
        QFile::link(d + "/data/ppd/loop2.glm", d + "/data/ppd/loop.glm");
        QFile::link(d + "/data/ppd/loop.glm", d + "/data/ppd/loop2.glm");
        QFile::link("/dev/zero", d + "/data/ppd/zero.glm");
        ::mkfifo(QFile::encodeName(d + "/data/ppd/pipe.glm").constData(), 0600);
        ::mkfifo(QFile::encodeName(d + "/data/iniopt.dat").constData(), 0600);
        return d;
    }();
    return root;
}

// Opens `path` as every reader does; what opens must be a file inside the data folder.
void openInside(const QString &path)
{
    QFile file;
    if (!glim::openDataFile(file, path).ok())
        return;
    const QString resolved = QFileInfo(path).canonicalFilePath();
    fuzz::require(resolved.startsWith(QFileInfo(folder()).canonicalFilePath() + "/data/"),
                  "a file that opens lies inside the data folder");
    fuzz::require(QFileInfo(resolved).isFile(), "only a regular file opens");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const glim::DataDir dir(folder());
    const QString text = glim::decode1251(fuzz::bytes(data + 1, size - 1));
    if (data[0] & 1) {
        const QString path = dir.path(text);
        fuzz::require(path.startsWith(folder()), "every path starts at the program folder");
        if (path.startsWith(folder() + "/data/"))
            openInside(path);
        return 0;
    }
    const QString media = dir.mediaPath(QStringLiteral("\\data\\ppd\\"), text, ".glm");
    fuzz::require(media.isEmpty() || glim::isSafeMediaKey(text), "only safe keys name files");
    if (!media.isEmpty())
        openInside(media);
    glim::matchName(folder() + "/data", text);
    return 0;
}
