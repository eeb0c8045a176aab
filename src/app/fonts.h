#pragma once

namespace glim {

// Maps the window's design fonts to metric-compatible faces where the design fonts are not
// installed, so that every caption keeps its width.
void installFontSubstitutes();

} // namespace glim
