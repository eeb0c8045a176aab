// The settings file and the name lists read from the same bytes.

#include "core/listrows.h"
#include "core/settingsfile.h"
#include "core/textfile.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray content = fuzz::bytes(data, size);
    const QString path = fuzz::write("data/iniopt.dat", content);
    const QList<QByteArray> raw = glim::splitLines(content);

    const glim::SettingsRead settings = glim::readSettings(path);
    fuzz::require(settings.fault.ok() == (raw.size() >= 2), "two lines or an error");
    if (settings.fault.ok()) {
        fuzz::require(settings.framed == (raw.at(0) != "False"), "frameless only for False");
        fuzz::require(settings.alwaysOnTop == (raw.at(1) == "True"), "on top only for True");
    }

    const glim::NameListRead list = glim::readNameList(path);
    fuzz::require(list.fault.ok() == (raw.size() >= glim::listrow::kCount), "256 rows or an error");
    fuzz::require(list.rows.size() == (list.fault.ok() ? glim::listrow::kCount : 0),
                  "exactly 256 rows when read");
    return 0;
}
