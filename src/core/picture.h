#pragma once
// Pictures of the data folder are recognised by their content, never by the extension.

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
// enhanced metafiles through our own (core/metafile.h).
QImage loadPicture(const QString &path, QString *error);

// The hot spot stored in a Windows cursor file's header (type 2); (0, 0) for anything else.
QPoint cursorHotSpot(const QByteArray &fileStart);

} // namespace glim
