#include "frame/windowframe.h"

#include "platform/platform.h"
#include "ui/controls.h"
#include "ui/layout.h"
#include "ui/widgets.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QWidget>
#include <QtMath>

#include <cmath>
#include <cstdio>

namespace glim {

QRegion roundedRegion(int width, int height, int ellipseWidth, int ellipseHeight)
{
    if (width <= 0 || height <= 0)
        return {};
    const double rx = qMin(ellipseWidth, width) / 2.0;
    const double ry = qMin(ellipseHeight, height) / 2.0;
    const int cornerRows = int(std::ceil(ry));
    QRegion region(0, cornerRows, width, qMax(0, height - 2 * cornerRows));
    for (int y = 0; y < cornerRows && y < height; ++y) {
        // The row's centre against the ellipse centred ry below the top edge.
        const double dy = ry - (y + 0.5);
        const double dx = rx * std::sqrt(qMax(0.0, 1.0 - (dy * dy) / (ry * ry)));
        const int inset = qBound(0, int(std::lround(rx - dx)), width / 2);
        const int span = width - 2 * inset;
        if (span <= 0)
            continue;
        region += QRect(inset, y, span, 1);
        if (height - 1 - y != y)
            region += QRect(inset, height - 1 - y, span, 1);
    }
    return region;
}

WindowFrame::WindowFrame(QWidget &window, Controls &controls, Platform &platform)
    : m_window(window), m_c(controls), m_platform(platform)
{
    // The window's size is fixed: its frame offers no maximise button that could do nothing.
    m_window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                            | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                            | Qt::WindowCloseButtonHint);
}

namespace {

const QString kPlaceKey = QStringLiteral("window/place");

bool keepsPlaces()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

QString WindowFrame::placeFile()
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return config.isEmpty() ? QString() : config + QStringLiteral("/glimarium/window.ini");
}

void WindowFrame::keepPlaceIn(const QString &file)
{
    m_placeFile = file;
    if (file.isEmpty() || !keepsPlaces())
        return;
    const QVariant kept = QSettings(file, QSettings::IniFormat).value(kPlaceKey);
    if (!kept.canConvert<QPoint>())
        return;
    const QPoint place = kept.toPoint();
    // A place on a screen that has gone since, or a file edited by hand: the default place.
    if (!QGuiApplication::screenAt(QRect(place, m_window.size()).center()))
        return;
    m_window.move(place);
}

void WindowFrame::keepPlace()
{
    const QString &file = m_placeFile;
    if (file.isEmpty() || !keepsPlaces() || !m_window.isVisible())
        return;
    QSettings settings(file, QSettings::IniFormat);
    settings.setValue(kPlaceKey, m_window.pos());
    settings.sync();
    if (settings.status() != QSettings::NoError)
        std::fprintf(stderr, "glimarium: %s: the window's place cannot be kept\n",
                     qUtf8Printable(file));
}

void WindowFrame::startUp(bool framed, bool alwaysOnTop)
{
    m_framedAtStart = framed;
    if (alwaysOnTop)
        SetTopmost(true);
    setAlwaysOnTop(alwaysOnTop);
    setWindowFramed(true);

    m_savedFrameless = m_window.windowFlags().testFlag(Qt::FramelessWindowHint);
    m_savedOnTop = m_alwaysOnTop;
}

void WindowFrame::showTicked(PictureBox *box, bool ticked)
{
    if (box) // null while the settings panel is not made
        box->setPicture(ticked ? m_c.ch1->picture() : m_c.ch0->picture());
}

void WindowFrame::showSettings()
{
    showTicked(m_c.chWindow1, m_windowFramed);
    showTicked(m_c.chUpest1, m_alwaysOnTop);
}

void WindowFrame::setWindowFramed(bool framed)
{
    m_windowFramed = framed;
    showTicked(m_c.chWindow1, framed);
}

void WindowFrame::setAlwaysOnTop(bool on)
{
    m_alwaysOnTop = on;
    showTicked(m_c.chUpest1, on);
}

void WindowFrame::MakeWindowFrameless()
{
    m_platform.setFrameless(&m_window, true);
    m_window.setFixedSize(m_window.width(), layout::px(kFramelessHeight));
    // The outline is computed after the height is set, from the window's size as it is now. The
    // size in twips is whole pixels at 15 twips a pixel, so it needs no rounding.
    m_windowRegion =
            roundedRegion(m_window.width(), m_window.height(), kCornerEllipse, kCornerEllipse);
    m_platform.setWindowMask(&m_window, m_windowRegion);
}

void WindowFrame::MakeWindowFramed()
{
    m_platform.setFrameless(&m_window, false);
    // The window manager draws the frame around the client area, so the designed height is the
    // client's; the caption and border it adds are what made the framed window taller.
    m_window.setFixedSize(m_window.width(), layout::px(layout::kClientHeight));
    m_platform.setWindowMask(&m_window, QRegion());
}

void WindowFrame::SetTopmost(bool on)
{
    m_platform.setStaysOnTop(&m_window, on);
}

void WindowFrame::onActivation()
{
    if (m_activated)
        return;
    m_activated = true;
    if (!m_framedAtStart)
        MakeWindowFrameless();
    setWindowFramed(m_framedAtStart);
}

void WindowFrame::onWindowMousePress(Qt::MouseButton button)
{
    if (button == Qt::LeftButton)
        m_dragArmed = true;
}

void WindowFrame::onWindowMouseRelease(Qt::MouseButtons buttons)
{
    if (!buttons.testFlag(Qt::LeftButton))
        m_dragArmed = false;
}

void WindowFrame::onWindowMouseMove(Qt::MouseButtons buttons)
{
    // Once handed over, the window system has the pointer and its release; the next drag needs
    // a press of its own.
    if (m_dragArmed && buttons == Qt::LeftButton) {
        m_dragArmed = false;
        m_platform.startSystemMove(&m_window);
    }
}

void WindowFrame::onCdExit()
{
    keepPlace();
    m_platform.endProgram(0);
}

void WindowFrame::onClose()
{
    // The designed frame comes back on the hidden window, as the designed style with its
    // visible bit cleared did; the close then goes on.
    keepPlace();
    m_window.hide();
    m_platform.setWindowMask(&m_window, QRegion());
    m_platform.setFrameless(&m_window, m_savedFrameless);
    m_platform.setStaysOnTop(&m_window, m_savedOnTop);
}

} // namespace glim
