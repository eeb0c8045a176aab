#pragma once
// Pictures for dense screens. Beside a picture NAME.EXT the data folder may hold NAME@2x.EXT,
// the same picture drawn at twice the size. On a screen whose device pixel ratio is above 1
// that sibling is loaded instead, marked with a ratio of 2, so that it takes the same logical
// size as the picture it stands for and stays sharp; without a sibling, or on a screen of
// ratio 1, the picture itself is loaded and nothing changes.

#include "core/fault.h"

#include <QImage>
#include <QString>

namespace glim {

// The double-size sibling of `path` that exists (its name matched without regard to letter
// case, as every data name is), or an empty text.
QString doubleSizeSibling(const QString &path);

// The picture to draw for `path` on a screen of `screenRatio`. A sibling that cannot be read
// is reported on stderr and the picture itself is loaded; `fault` is only about `path`.
QImage loadPictureForScreen(const QString &path, qreal screenRatio, Fault *fault);

// What loadPictureForScreen would decode, checked with checkPicture and not decoded: the
// sibling when it is the one to load and passes, else `path`.
Fault checkPictureForScreen(const QString &path, qreal screenRatio);

} // namespace glim
