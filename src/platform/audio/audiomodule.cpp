#include "platform/audio/audiomodule.h"

#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>

#include <cstring>
#include <memory>

namespace glim::audio {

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

class SinkOutput final : public Output
{
public:
    ~SinkOutput() override
    {
        if (m_sink)
            m_sink->stop();
    }

    QString play(const WavInfo &info, const QByteArray &samples) override
    {
        QAudioFormat format;
        format.setSampleRate(info.sampleRate);
        format.setChannelCount(info.channels);
        format.setSampleFormat(sampleFormat(info.sample));
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull())
            return QStringLiteral("no audio output");
        if (!device.isFormatSupported(format))
            return QStringLiteral("format not supported by the output");

        if (m_sink && m_format == format && m_sink->state() == QAudio::ActiveState) {
            m_source.restart(samples); // from the beginning, on the running stream
            return {};
        }
        if (m_sink)
            m_sink->stop();
        if (!m_sink || m_format != format) {
            m_sink = std::make_unique<QAudioSink>(device, format);
            m_format = format;
        }
        m_source.close();
        m_source.restart(samples);
        m_source.open(QIODevice::ReadOnly);
        m_sink->start(&m_source);
        if (m_sink->error() != QAudio::NoError && m_sink->error() != QAudio::UnderrunError)
            return QStringLiteral("the audio output refused it");
        return {};
    }

private:
    // The source is declared first so that the sink, which reads from it, goes first.
    SampleSource m_source;
    QAudioFormat m_format;
    std::unique_ptr<QAudioSink> m_sink;
};

} // namespace

} // namespace glim::audio

extern "C" Q_DECL_EXPORT glim::audio::Output *glimCreateAudioOutput(int interfaceVersion)
{
    if (interfaceVersion != glim::audio::kInterfaceVersion)
        return nullptr;
    return new glim::audio::SinkOutput;
}
