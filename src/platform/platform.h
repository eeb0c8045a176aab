#pragma once
// The narrow interface between the program and the world outside its window: everything that
// shows a modal dialog, makes a sound, starts another program or changes the window's frame goes
// through here. The program gets QtPlatform; tests get a recorder and look at what it recorded.

#include <QString>

class QRegion;
class QWidget;
class QUrl;

namespace glim {

class Platform
{
public:
    enum class Icon { Critical };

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

    // The window's frame and z-order. Each leaves a shown window shown, at the same place and
    // with its contents; a hidden window stays hidden.
    virtual void setFrameless(QWidget *window, bool frameless) = 0;
    virtual void setStaysOnTop(QWidget *window, bool on) = 0;
    // Cuts the window's outline to `region` (window coordinates); an empty region removes it.
    virtual void setWindowMask(QWidget *window, const QRegion &region) = 0;
    // Hands the window to the window system, which moves it with the mouse until the button
    // is released (the only way on window systems where a window may not move itself).
    virtual void startSystemMove(QWidget *window) = 0;

    // The system's alert sound, for a sound that cannot be played.
    virtual void alert() = 0;

    // Ends the program at once with `code`: no further handler and no close handling runs.
    virtual void endProgram(int code) = 0;
};

} // namespace glim
