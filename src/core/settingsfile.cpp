#include "core/settingsfile.h"

#include "core/textfile.h"

namespace glim {

SettingsRead readSettings(const QString &path)
{
    SettingsRead result;
    const TextLines text = readTextLines(path, 2);
    result.fault = text.fault;
    if (!text.ok())
        return result;
    result.framed = text.lines.at(0) != QLatin1String("False");
    result.alwaysOnTop = text.lines.at(1) == QLatin1String("True");
    return result;
}

QByteArray settingsBytes(bool framed, bool onTop)
{
    QByteArray bytes;
    bytes += framed ? "True\r\n" : "False\r\n";
    bytes += onTop ? "True\r\n" : "False\r\n";
    return bytes;
}

NameListRead readNameList(const QString &path)
{
    NameListRead result;
    TextLines text = readTextLines(path, listrow::kCount);
    result.fault = text.fault;
    if (text.ok())
        result.rows = std::move(text.lines);
    return result;
}

} // namespace glim
