#pragma once
// The window's two frame states (framed as designed, or frameless with a rounded outline), the
// frame setting applied when the window is first activated, dragging the window by its own
// background, the sound button, and the two ways the program ends. Every effect on the real
// window goes through the platform, so the decisions here are tested offscreen.

#include <QPoint>
#include <QRegion>

namespace glim {

class Osnova;
class Platform;

inline constexpr int kFramelessHeight = 6090; // twips, outer height of the frameless window
inline constexpr int kCornerEllipse = 50;     // pixels, the ellipse that rounds each corner

// A size in twips as whole pixels: the quotient in floating point, rounded to the nearest
// integer with halves to the even neighbour (406.5 gives 406).
int regionPixels(double twips, double twipsPerPixel);

// The rectangle 0, 0, width, height with each corner rounded by a quarter of an
// ellipseWidth x ellipseHeight ellipse.
QRegion roundedRegion(int width, int height, int ellipseWidth, int ellipseHeight);

class WindowFrame
{
    Q_DISABLE_COPY_MOVE(WindowFrame)
public:
    WindowFrame(Osnova &window, Platform &platform);

    void MakeWindowFrameless();
    void MakeWindowFramed();

    // Start-up: remembers the frame and z-order the window has now, which closing puts back.
    void captureDesignedFrame();

    // Every activation of the window; only the first applies the frame setting.
    void onActivation();
    // A mouse move reaching the window itself, at `pos` in window coordinates.
    void onWindowMouseMove(Qt::MouseButtons buttons, QPoint pos);
    void onCdSound();
    void onCdExit();
    // The window is closing by the system's close command (never refused).
    void onClose();

    // True where the pointer is over the window's own background or a line drawn on it.
    bool isBackground(QPoint pos) const;
    const QRegion &WindowRegion() const { return m_windowRegion; }

private:
    Osnova &m_window;
    Platform &m_platform;
    bool m_activated = false;
    // What the designed frame needs to come back on this platform: the window's flags at
    // start-up (never frameless; on top when the settings asked for it).
    bool m_savedFrameless = false;
    bool m_savedOnTop = false;
    QRegion m_windowRegion;
};

} // namespace glim
