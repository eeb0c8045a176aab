#pragma once
// The narrow interface between the program and the world outside its window: everything that
// shows a modal dialog, makes a sound, starts another program or changes the window's frame goes
// through here. The program gets QtPlatform; tests get a recorder and look at what it recorded.

#include <QString>

class QWidget;
class QUrl;

namespace glim {

class Platform
{
public:
    enum class Icon { Critical, Information };

    virtual ~Platform() = default;

    // Modal message box with one OK button; returns when the user closed it.
    virtual void showMessage(QWidget *parent, const QString &title, const QString &text,
                             Icon icon) = 0;

    // Starts playing a wave file and returns at once; a new call stops the previous sound.
    virtual void playSound(const QString &path) = 0;

    // Hands an address to the system's default handler and returns at once.
    virtual void openAddress(const QUrl &url) = 0;

    // Posts one keystroke to `target` without waiting for it to be handled.
    virtual void postKeystroke(QWidget *target, QChar key) = 0;
};

} // namespace glim
