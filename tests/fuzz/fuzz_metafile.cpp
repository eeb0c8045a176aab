// The metafile reader: any bytes give a picture within the pixel limit or an error, never both.
// Fonts need a GUI application, made once on the offscreen platform.

#include "core/metafile.h"
#include "fuzzsupport.h"

#include <QGuiApplication>

namespace {

// Small pictures keep each input quick; the reader's checks are the same at any limit.
constexpr qint64 kFuzzPixels = 256 * 256;

void ensureApplication()
{
    static int argc = 1;
    static char name[] = "fuzz_metafile";
    static char *argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv); // lives as long as the process
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ensureApplication();
    glim::Fault fault;
    const QImage image = glim::renderMetafile(fuzz::bytes(data, size), kFuzzPixels, &fault);
    fuzz::require(image.isNull() != fault.ok(), "a picture or a fault");
    if (!image.isNull())
        fuzz::require(qint64(image.width()) * image.height() <= kFuzzPixels, "within the limit");
    return 0;
}
