#pragma once
// glimcheck's words for a fault of the program's readers, in English, for whoever prepares a
// data folder: "FILE: what is wrong".

#include "core/fault.h"

#include <QString>

namespace glim::check {

// Empty for no fault; without "FILE: " for a fault of no file.
QString describe(const Fault &fault);

} // namespace glim::check
