#pragma once
// Pictures of the data folder are recognised by their content, never by the extension.

#include <QImage>
#include <QPoint>
#include <QString>

namespace glim {

// Largest decoded picture accepted, in megabytes: a huge picture fails to load instead of
// exhausting the machine.
inline constexpr int kPictureAllocationLimitMb = 128;

QImage loadPicture(const QString &path, QString *error);

// The hot spot stored in a Windows cursor file's header (type 2); (0, 0) for anything else.
QPoint cursorHotSpot(const QByteArray &fileStart);

} // namespace glim
