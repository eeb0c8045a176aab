#include "platform/qtplatform.h"

#include "core/wavfile.h"

#include <QApplication>
#include <QAudioSink>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMediaDevices>
#include <QMessageBox>
#include <QPainter>
#include <QRegion>
#include <QUrl>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace glim {

namespace {

// Serves the samples of the sound playing; a restart only moves back to the first byte, so a
// burst of clicks never tears down and rebuilds the audio stream.
class SampleSource final : public QIODevice
{
public:
    void restart(const QByteArray &samples)
    {
        m_samples = samples;
        m_at = 0;
    }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override
    {
        return m_samples.size() - m_at + QIODevice::bytesAvailable();
    }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 n = qMin(maxSize, qint64(m_samples.size()) - m_at);
        if (n <= 0)
            return 0;
        memcpy(data, m_samples.constData() + m_at, size_t(n));
        m_at += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_samples;
    qint64 m_at = 0;
};

QAudioFormat::SampleFormat sampleFormat(WavInfo::Sample sample)
{
    switch (sample) {
    case WavInfo::Sample::UInt8: return QAudioFormat::UInt8;
    case WavInfo::Sample::Int16: return QAudioFormat::Int16;
    case WavInfo::Sample::Int32: return QAudioFormat::Int32;
    case WavInfo::Sample::Float: return QAudioFormat::Float;
    }
    return QAudioFormat::Unknown;
}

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

// The source is declared first so that the sink, which reads from it, goes first.
struct QtPlatform::Sound {
    SampleSource source;
    QAudioFormat format;
    std::unique_ptr<QAudioSink> sink;

    ~Sound()
    {
        if (sink)
            sink->stop();
    }
};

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

QtPlatform::QtPlatform() = default;
QtPlatform::~QtPlatform() = default;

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
        std::fprintf(stderr, "glimarium: sound not played: %s\n", qUtf8Printable(wav.error));
        alert();
        return;
    }
    QAudioFormat format;
    format.setSampleRate(wav.info.sampleRate);
    format.setChannelCount(wav.info.channels);
    format.setSampleFormat(sampleFormat(wav.info.sample));
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !device.isFormatSupported(format)) {
        std::fprintf(stderr, "glimarium: sound not played: %s: %s\n", qUtf8Printable(path),
                     device.isNull() ? "no audio output" : "format not supported by the output");
        alert();
        return;
    }

    if (!m_sound)
        m_sound = std::make_unique<Sound>();
    Sound &s = *m_sound;
    if (s.sink && s.format == format && s.sink->state() == QAudio::ActiveState) {
        s.source.restart(wav.samples); // from the beginning, on the running stream
        return;
    }
    if (s.sink)
        s.sink->stop();
    if (!s.sink || s.format != format) {
        s.sink = std::make_unique<QAudioSink>(device, format);
        s.format = format;
    }
    s.source.close();
    s.source.restart(wav.samples);
    s.source.open(QIODevice::ReadOnly);
    s.sink->start(&s.source);
    if (s.sink->error() != QAudio::NoError && s.sink->error() != QAudio::UnderrunError) {
        std::fprintf(stderr, "glimarium: sound not played: %s: the audio output refused it\n",
                     qUtf8Printable(path));
        alert();
    }
}

void QtPlatform::openAddress(const QUrl &url)
{
    // The program goes on either way; a browser that cannot be started is only reported.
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
