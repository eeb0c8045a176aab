#pragma once
// Drawing a picture file into a picture box, and the one message every failed pick shows.

#include "core/fault.h"

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace glim {

class PictureBox;
class Platform;

// Draws a picture file unscaled and centred on `target` through the scratch box `scratch`
// (Picture2), which takes the picture's size. On failure the target keeps what it showed and
// the fault, naming the file, is returned.
Fault DrawPictureCentred(const QString &file, PictureBox *target, PictureBox *scratch);

// The text of the one message box a failed pick shows.
QString failureText();

// Writes each fault to stderr in the window's words and, when there is any, shows the failure
// message once.
void reportFailure(Platform &platform, QWidget *window, const QList<Fault> &faults);

} // namespace glim
