#pragma once

#include <QString>

namespace glim {

// Maps the window's design fonts to metric-compatible faces where the design fonts are not
// installed, so that every caption keeps its width.
void installFontSubstitutes();

// The factor for a design font's point size: the substitute of the narrow "MS Sans Serif" runs
// about a tenth wider than it, so it is set a tenth smaller to keep captions within their
// labels; 1 for every other font and wherever the design font itself is installed.
double designFontScale(const QString &family);

// The face that shows a design font: the design font itself, or its installed substitute.
QString installedFamily(const QString &design);

} // namespace glim
