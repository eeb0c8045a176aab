#include "platform/qtplatform.h"

#include "core/faulttext.h"
#include "core/wavfile.h"
#include "platform/audio/audiomodule.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLibrary>
#include <QMessageBox>
#include <QPainter>
#include <QRegion>
#include <QUrl>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

namespace glim {

namespace {

// Changes one window flag. A shown window is restyled in place: QWidget::setWindowFlags would
// unmap and map it again, and the window manager, seeing the unmap late, clears the state the
// new mapping asked for (a frameless window put on top at start-up came back not on top).
void changeFlag(QWidget *window, Qt::WindowType flag, bool on)
{
    if (!window || window->windowFlags().testFlag(flag) == on)
        return;
    Qt::WindowFlags flags = window->windowFlags();
    flags.setFlag(flag, on);
    QWindow *handle = window->windowHandle();
    if (!window->isVisible() || !handle) {
        window->setWindowFlags(flags); // a hidden window stays hidden
        return;
    }
    window->overrideWindowFlags(flags);
    handle->setFlags(flags);
}

bool onWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// On Wayland a mask only shapes where the window takes the pointer; everything the window
// draws still shows, square corners included. There the window is made translucent and paints
// its background itself, inside the outline only; its controls draw over it as before.
class PaintedOutline final : public QObject
{
public:
    PaintedOutline(QWidget *window, const QRegion &outline)
        : QObject(window), m_window(window), m_outline(outline),
          m_filled(window->autoFillBackground()),
          m_noSystemBackground(window->testAttribute(Qt::WA_NoSystemBackground))
    {
        setObjectName(QStringLiteral("paintedOutline"));
        window->setAttribute(Qt::WA_TranslucentBackground);
        window->setAutoFillBackground(false);
        window->installEventFilter(this);
        window->update();
    }
    ~PaintedOutline() override
    {
        m_window->removeEventFilter(this);
        m_window->setAutoFillBackground(m_filled);
        // Translucency turned on the other attribute too, and does not turn it off again.
        m_window->setAttribute(Qt::WA_TranslucentBackground, false);
        m_window->setAttribute(Qt::WA_NoSystemBackground, m_noSystemBackground);
        m_window->update();
    }
    void setOutline(const QRegion &outline)
    {
        m_outline = outline;
        m_window->update();
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            QPainter painter(m_window);
            painter.setClipRegion(m_outline);
            painter.fillRect(m_window->rect(), m_window->palette().window());
        }
        return false;
    }

private:
    QWidget *m_window;
    QRegion m_outline;
    bool m_filled;
    bool m_noSystemBackground;
};

} // namespace

// Whether a press has come since the window was last handed to the window system to move.
class QtPlatform::PressWatch final : public QObject
{
public:
    bool pressed = true;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            pressed = true;
        return false;
    }
};

QtPlatform::QtPlatform(QString audioFolder) : m_audioFolder(std::move(audioFolder)) { }
QtPlatform::~QtPlatform() = default;

QString QtPlatform::audioModuleName()
{
    return QStringLiteral(GLIM_AUDIO_MODULE);
}

audio::Output *QtPlatform::audioOutput(QString *error)
{
    if (m_audio || !m_audioError.isEmpty()) {
        *error = m_audioError;
        return m_audio.get();
    }
    // Beside the executable and nowhere else: the module belongs to this build of the program.
    const QString folder =
            m_audioFolder.isEmpty() ? QCoreApplication::applicationDirPath() : m_audioFolder;
    const QString path = folder + QLatin1Char('/') + audioModuleName();
    const bool exists = QFileInfo::exists(path);
    QLibrary module(path);
    const auto create = exists
            ? reinterpret_cast<audio::CreateOutput>(module.resolve(audio::kCreateOutputSymbol))
            : nullptr;
    if (create)
        m_audio.reset(create(audio::kInterfaceVersion));
    if (!exists)
        m_audioError = QStringLiteral("the audio module %1 is missing").arg(path);
    else if (!create)
        m_audioError =
                QStringLiteral("the audio module cannot be loaded: %1").arg(module.errorString());
    else if (!m_audio)
        m_audioError = QStringLiteral("the audio module %1 is of another build").arg(path);
    // The module stays loaded for the rest of the program: QLibrary does not unload on
    // destruction.
    *error = m_audioError;
    return m_audio.get();
}

void QtPlatform::showMessage(QWidget *parent, const QString &title, const QString &text, Icon icon)
{
    QMessageBox box(icon == Icon::Critical ? QMessageBox::Critical : QMessageBox::Information,
                    title, text, QMessageBox::Ok, parent);
    box.exec();
}

void QtPlatform::playSound(const QString &path)
{
    // The header is read here, not by the audio layer: a file it cannot play must give the
    // alert at once, never a player that waits for data that will not come.
    const WavSound wav = readWavFile(path);
    if (!wav.ok()) {
        std::fprintf(stderr, "glimarium: звук не воспроизведён: %s\n",
                     qUtf8Printable(faultText(wav.fault)));
        alert();
        return;
    }
    QString error;
    audio::Output *output = audioOutput(&error);
    if (output)
        error = output->play(wav.info, wav.samples);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "glimarium: sound not played: %s: %s\n", qUtf8Printable(path),
                     qUtf8Printable(error));
        alert();
    }
}

void QtPlatform::openAddress(const QUrl &url)
{
    // The program goes on either way; a browser that cannot be started is only reported. An
    // address that does not parse has no text of its own left: its error names what it was.
    if (!url.isValid()) {
        std::fprintf(stderr, "glimarium: address not opened: it does not parse (%s)\n",
                     qUtf8Printable(url.errorString()));
        return;
    }
    if (!QDesktopServices::openUrl(url))
        std::fprintf(stderr, "glimarium: cannot open %s: no browser could be started\n",
                     qUtf8Printable(url.toString()));
}

void QtPlatform::postKeystroke(QWidget *target, QChar key)
{
    if (!target)
        return;
    const int code = Qt::Key_A + (key.toLower().unicode() - 'a');
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, code, Qt::NoModifier, key));
    QCoreApplication::postEvent(target,
                                new QKeyEvent(QEvent::KeyRelease, code, Qt::NoModifier, key));
}

void QtPlatform::setFrameless(QWidget *window, bool frameless)
{
    changeFlag(window, Qt::FramelessWindowHint, frameless);
}

void QtPlatform::setStaysOnTop(QWidget *window, bool on)
{
    // Wayland leaves the stacking to the compositor and offers a client no way to ask for it.
    if (onWayland())
        return;
    changeFlag(window, Qt::WindowStaysOnTopHint, on);
}

void QtPlatform::setWindowMask(QWidget *window, const QRegion &region)
{
    if (region.isEmpty())
        window->clearMask();
    else
        window->setMask(region);
    if (!onWayland())
        return;
    auto *painted = window->findChild<PaintedOutline *>(QStringLiteral("paintedOutline"),
                                                        Qt::FindDirectChildrenOnly);
    if (region.isEmpty())
        delete painted;
    else if (painted)
        painted->setOutline(region);
    else
        new PaintedOutline(window, region);
}

void QtPlatform::startSystemMove(QWidget *window)
{
    // The window system takes the pointer and the release with it: on X with XInput2, Qt goes on
    // believing the left button held, and the next move over the window would hand it over again
    // with no button down, leaving it stuck to the pointer. One hand-over per press.
    if (!m_pressWatch) {
        m_pressWatch = std::make_unique<PressWatch>();
        QCoreApplication::instance()->installEventFilter(m_pressWatch.get());
    }
    if (!m_pressWatch->pressed)
        return;
    m_pressWatch->pressed = false;
    QWindow *handle = window->windowHandle();
    if (!handle || !handle->startSystemMove())
        std::fprintf(stderr, "glimarium: the window system did not take the window to move it\n");
}

void QtPlatform::alert()
{
    QApplication::beep();
}

void QtPlatform::endProgram(int code)
{
    // At once: no further handler, no teardown of the audio layer, whose sound server client
    // can trip over its own callbacks while it is being taken down after a burst of plays.
    // Nothing is pending here: the settings file is only ever written whole, synchronously.
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(code);
}

} // namespace glim
