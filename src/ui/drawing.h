#pragma once
// Drawing a picture file into a picture box, and the one message every failed pick shows.

#include <QString>
#include <QStringList>

class QWidget;

namespace glim {

class PictureBox;
class Platform;

// Draws a picture file unscaled and centred on `target` through the scratch box `scratch`
// (Picture2), which takes the picture's size. On failure the target keeps what it showed and
// the error, naming the file, is returned.
QString DrawPictureCentred(const QString &file, PictureBox *target, PictureBox *scratch);

// The text of the one message box a failed pick shows.
QString failureText();

// Writes each fault to stderr and, when there is any, shows the failure message once.
void reportFailure(Platform &platform, QWidget *window, const QStringList &faults);

} // namespace glim
