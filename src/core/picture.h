#pragma once
// Pictures of the data folder are recognised by their content, never by the extension.

#include "core/fault.h"

#include <QImage>
#include <QPoint>
#include <QString>

namespace glim {

// Largest decoded picture accepted, in megabytes: a huge picture fails to load instead of
// exhausting the machine.
inline constexpr int kPictureAllocationLimitMb = 128;

// Largest picture decoded, in pixels: a few times the window in each direction, far larger
// than any frame it is drawn in. A small file can describe a huge picture, and the lamp's is
// decoded again at every pick; beyond this the picture is refused before it is decoded.
inline constexpr qint64 kPicturePixelLimit = 4 * 1024 * 1024;

// Bitmaps, icons, cursors, GIF, JPEG and PNG through Qt's readers; Windows metafiles and
// enhanced metafiles through our own (core/metafile.h). A null image sets `fault`, which names
// the file.
QImage loadPicture(const QString &path, Fault *fault);

// What loadPicture checks before it decodes, without decoding: that the file opens, its header
// (for a metafile every record's size too), that its length is what the header promises, and
// the picture's size within the pixel limit. Empty when loadPicture would go on to decode the
// picture; a fault in the pixels themselves shows only when it is loaded.
Fault checkPicture(const QString &path);

// The one kind of PNG the builder writes, decoded with libdeflate alone: 8 bits a sample, RGB, not
// interlaced, every row unfiltered, no chunks but IHDR, pHYs, IDAT and IEND, within the pixel
// limit. The image is the one Qt's reader makes of the file, without libpng's row transforms
// (a third of the decoding). Any other file, and any fault, gives a null image: loadPicture
// then hands the file to Qt's reader, which decodes it or says why not, as for any picture.
QImage decodePlainPng(const QByteArray &bytes);

// The hot spot stored in a Windows cursor file's header (type 2); (0, 0) for anything else.
QPoint cursorHotSpot(const QByteArray &fileStart);

} // namespace glim
