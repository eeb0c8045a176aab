#pragma once
// The window's words for a fault, in Russian: what its start-up report, its message boxes and
// its lines on stderr say. The file keeps its name as the path writes it.

#include "core/fault.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace glim {

// "FILE: what is wrong" (only "what is wrong" for a fault of a list row); empty for no fault.
QString faultText(const Fault &fault);
QStringList faultTexts(const QList<Fault> &faults);

} // namespace glim
