#pragma once
// The program's icon for the desktop: a glimling's face on the window's red, drawn afresh for
// every size so that the small ones keep only what still reads at that size.

#include <QImage>

namespace art {

// A square icon of `size` pixels (16 to 512) on a transparent background.
QImage appIcon(int size);

} // namespace art
