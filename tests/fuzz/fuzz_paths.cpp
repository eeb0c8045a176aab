// Path resolution: a fixed text or a media key against a small data folder with names that
// differ only in case, a link inside, a link out and a loop of links.

#include "core/datadir.h"
#include "core/textfile.h"
#include "fuzzsupport.h"

#include <QFileInfo>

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
        return d;
    }();
    return root;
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
        return 0;
    }
    const QString media = dir.mediaPath(QStringLiteral("\\data\\ppd\\"), text, ".glm");
    fuzz::require(media.isEmpty() || glim::isSafeMediaKey(text), "only safe keys name files");
    if (!media.isEmpty()) {
        const QString resolved = QFileInfo(media).canonicalFilePath();
        fuzz::require(
                resolved.isEmpty()
                        || resolved.startsWith(QFileInfo(folder()).canonicalFilePath() + "/data/"),
                "a media file lies inside the data folder");
    }
    glim::matchName(folder() + "/data", text);
    return 0;
}
