// A picture file of the data folder through loadPicture, as every view loads one: whatever the
// bytes, it either gives a picture within the pixel limit, the same one each time it is read, or
// a null image with a reason that names the file. A file cut short is never shown.

#include "core/datadir.h"
#include "core/picture.h"
#include "fuzzsupport.h"

#include <QGuiApplication>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "fuzz_picture";
        static char *argv[] = {name, nullptr};
        new QGuiApplication(argc, argv); // lives as long as the process
    }
    const glim::DataDir dir(fuzz::scratch());
    const QByteArray bytes = fuzz::bytes(data, size);
    const QString path = fuzz::write(QStringLiteral("data/ppd/fuzz.glm"), bytes);
    glim::Fault fault;
    const QImage image = glim::loadPicture(path, &fault);
    if (image.isNull()) {
        fuzz::require(fault.file == path, "a fault naming the file");
        fuzz::require(!fault.ok(), "a fault that says something");
        return 0;
    }
    fuzz::require(qint64(image.width()) * image.height() <= glim::kPicturePixelLimit,
                  "within the pixel limit");
    // A decoder that leaves part of the picture to whatever memory held gives another picture
    // the next time.
    glim::Fault again;
    fuzz::require(glim::loadPicture(path, &again) == image, "the same picture every time");
    return 0;
}
