// The plain PNG decoder against Qt's reader: whatever it decodes, Qt's reader decodes to the same
// image; everything else it leaves to Qt's reader by giving a null image.

#include "core/picture.h"
#include "fuzzsupport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "fuzz_plainpng";
        static char *argv[] = {name, nullptr};
        new QCoreApplication(argc, argv); // lives as long as the process
    }
    QByteArray bytes = fuzz::bytes(data, size);
    const QImage plain = glim::decodePlainPng(bytes);
    if (plain.isNull())
        return 0;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    const QImage qt = reader.read();
    fuzz::require(plain == qt, "the image Qt's reader makes");
    fuzz::require(plain.format() == qt.format(), "Qt's format");
    fuzz::require(plain.dotsPerMeterX() == qt.dotsPerMeterX()
                          && plain.dotsPerMeterY() == qt.dotsPerMeterY(),
                  "Qt's resolution");
    return 0;
}
