// An entry record as the entry view reads it: nine lines, the ninth the media key, which names
// the picture and the sound only when it is a plain name inside the data folder.

#include "core/datadir.h"
#include "core/datafiles.h"
#include "core/recordlines.h"
#include "core/textfile.h"
#include "fuzzsupport.h"

#include <QFileInfo>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString record = fuzz::write("data/pid/x.glm", fuzz::bytes(data, size));
    const glim::DataDir dir(fuzz::scratch());
    const glim::TextLines lines = glim::readTextLines(record, glim::recordline::kCount);
    if (!lines.ok())
        return 0;
    fuzz::require(lines.lines.size() == glim::recordline::kCount, "nine lines when read");
    const QString key = lines.lines.at(glim::recordline::kMediaKey);
    const QString ext = QString::fromLatin1(glim::datafile::kMediaExtension);
    for (const char *folder : {glim::datafile::kPictureFolder, glim::datafile::kSoundFolder}) {
        const QString media = dir.mediaPath(QString::fromLatin1(folder), key, ext);
        if (!glim::isSafeMediaKey(key))
            fuzz::require(media.isEmpty(), "an unsafe key names no file");
        if (media.isEmpty())
            continue;
        fuzz::require(media.startsWith(fuzz::scratch() + "/data/"), "inside the data folder");
        const QString resolved = QFileInfo(media).canonicalFilePath();
        fuzz::require(resolved.isEmpty()
                              || resolved.startsWith(QFileInfo(fuzz::scratch()).canonicalFilePath()
                                                     + "/data/"),
                      "a shown file lies inside the data folder");
    }
    return 0;
}
