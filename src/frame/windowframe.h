#pragma once
// The window's two frame states (framed as designed, or frameless with a rounded outline), the
// frame setting applied when the window is first activated, dragging the window by its own
// background, and the two ways the program ends. Every effect on the real
// window goes through the platform, so the decisions here are tested offscreen.

#include <QPoint>
#include <QRegion>
#include <QString>

class QWidget;

namespace glim {

struct Controls;
class PictureBox;
class Platform;

inline constexpr int kFramelessHeight = 6090; // twips, outer height of the frameless window
inline constexpr int kCornerEllipse = 50;     // pixels, the ellipse that rounds each corner

// The rectangle 0, 0, width, height with each corner rounded by a quarter of an
// ellipseWidth x ellipseHeight ellipse.
QRegion roundedRegion(int width, int height, int ellipseWidth, int ellipseHeight);

class WindowFrame
{
    Q_DISABLE_COPY_MOVE(WindowFrame)
public:
    WindowFrame(QWidget &window, Controls &controls, Platform &platform);

    // The frame's share of start-up: the settings read from the settings file put the window on
    // top or not; the frame setting waits for the first activation. Then the frame and z-order
    // the window has now are remembered, which closing puts back.
    void startUp(bool framed, bool alwaysOnTop);

    // The two settings, owned here: the settings panel changes them, Ok makes the window follow
    // them and saves them. Each box of the panel shows its setting: setting one gives its box
    // the ticked or the empty picture, and nothing else gives a box a picture. The panel is made
    // when it first opens; until then the settings are kept here alone.
    bool windowFramed() const { return m_windowFramed; }
    bool alwaysOnTop() const { return m_alwaysOnTop; }
    void setWindowFramed(bool framed);
    void setAlwaysOnTop(bool on);
    // The settings panel has just been made: each box shows its setting.
    void showSettings();
    // The settings file's frame setting (FrameSetting), which the first activation applies.
    bool framedAtStart() const { return m_framedAtStart; }

    void MakeWindowFrameless();
    void MakeWindowFramed();
    void SetTopmost(bool on);

    // Every activation of the window; only the first applies the frame setting.
    void onActivation();
    // A press or release reaching the window itself. A drag may start only from a left press on
    // the background or a line, and only those reach the window: every control takes its own
    // presses (a disabled one's are dropped) and holds the pointer until the release, so the
    // moves it passes on to the window never move it.
    void onWindowMousePress(Qt::MouseButton button);
    void onWindowMouseRelease(Qt::MouseButtons buttons);
    // A mouse move reaching the window itself. With the left button alone held since a press on
    // the background, the window is handed to the window system to move, once for that press.
    void onWindowMouseMove(Qt::MouseButtons buttons);
    void onCdExit();
    // The window is closing by the system's close command (never refused).
    void onClose();

    // The window's place on the screen is the user's: kept in `file` when the window closes or
    // the program ends, and taken from it now, before the window is first shown, unless the
    // window's middle would then lie on no screen. Wayland gives a program no place of its own,
    // so there nothing is kept. Without a file nothing is kept at all.
    void keepPlaceIn(const QString &file);
    // glimarium/window.ini in the user's configuration folder, or empty.
    static QString placeFile();

private:
    QWidget &m_window;
    Controls &m_c;
    Platform &m_platform;
    bool m_framedAtStart = true;
    bool m_alwaysOnTop = false;
    bool m_windowFramed = true;
    bool m_activated = false;
    bool m_dragArmed = false; // the left button went down on the background and is still held
    // What the designed frame needs to come back on this platform: the window's flags at
    // start-up (never frameless; on top when the settings asked for it).
    bool m_savedFrameless = false;
    bool m_savedOnTop = false;
    QRegion m_windowRegion; // WindowRegion: the rounded outline of the frameless window
    QString m_placeFile;

    void keepPlace();
    void showTicked(PictureBox *box, bool ticked);
};

} // namespace glim
