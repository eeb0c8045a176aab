#pragma once
// The settings file iniopt.dat (two lines: window framed, always on top) and the two name
// lists ininame.dat and ininumber.dat (256 rows each).

#include "core/fault.h"
#include "core/listrows.h"

#include <QString>
#include <QStringList>

namespace glim {

struct SettingsRead {
    bool framed = true;       // line 1 is anything but exactly "False"
    bool alwaysOnTop = false; // line 2 is exactly "True"
    Fault fault;
};

SettingsRead readSettings(const QString &path);

// The two lines as written: the words "True"/"False", each ended by CR LF.
QByteArray settingsBytes(bool framed, bool onTop);

struct NameListRead {
    QStringList rows; // exactly 256 when there is no error
    Fault fault;
};

NameListRead readNameList(const QString &path);

} // namespace glim
