#include "core/wavfile.h"

#include "core/datadir.h"

#include <QFile>
#include <QtEndian>

namespace glim {

namespace {

quint16 u16(const QByteArray &b, qint64 at)
{
    return qFromLittleEndian<quint16>(b.constData() + at);
}
quint32 u32(const QByteArray &b, qint64 at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}

WavInfo refused(const QString &why)
{
    WavInfo info;
    info.error = why;
    return info;
}

constexpr quint16 kFormatPcm = 1;
constexpr quint16 kFormatFloat = 3;
constexpr quint16 kFormatExtensible = 0xFFFE;

} // namespace

WavInfo parseWav(const QByteArray &bytes)
{
    const qint64 size = bytes.size();
    if (size == 0)
        return refused(QStringLiteral("empty file"));
    if (size < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return refused(QStringLiteral("not a RIFF/WAVE file"));

    WavInfo info;
    bool haveFormat = false;
    // The RIFF size field is often wrong in files written by careless tools; the chunks are
    // walked against the real length of the file instead.
    qint64 at = 12;
    while (at + 8 <= size) {
        const QByteArray id = bytes.mid(at, 4);
        const qint64 length = u32(bytes, at + 4);
        const qint64 body = at + 8;
        if (id == "fmt ") {
            if (length < 16 || body + length > size)
                return refused(QStringLiteral("format chunk cut short"));
            quint16 tag = u16(bytes, body);
            const int channels = u16(bytes, body + 2);
            const qint64 rate = u32(bytes, body + 4);
            const int blockAlign = u16(bytes, body + 12);
            const int bits = u16(bytes, body + 14);
            if (tag == kFormatExtensible) {
                if (length < 40)
                    return refused(QStringLiteral("extensible format chunk cut short"));
                tag = u16(bytes, body + 24); // first two bytes of the sub-format GUID
            }
            if (tag != kFormatPcm && tag != kFormatFloat)
                return refused(QStringLiteral("compressed samples (format %1)").arg(tag));
            if (channels < 1 || channels > 8)
                return refused(QStringLiteral("%1 channels").arg(channels));
            if (rate < 1000 || rate > 384000)
                return refused(QStringLiteral("%1 frames a second").arg(rate));
            if (tag == kFormatFloat && bits == 32)
                info.sample = WavInfo::Sample::Float;
            else if (tag == kFormatPcm && bits == 8)
                info.sample = WavInfo::Sample::UInt8;
            else if (tag == kFormatPcm && bits == 16)
                info.sample = WavInfo::Sample::Int16;
            else if (tag == kFormatPcm && bits == 32)
                info.sample = WavInfo::Sample::Int32;
            else
                return refused(QStringLiteral("%1-bit samples").arg(bits));
            if (blockAlign != channels * bits / 8)
                return refused(QStringLiteral("block size %1 does not fit %2 channels of %3 bits")
                                       .arg(blockAlign)
                                       .arg(channels)
                                       .arg(bits));
            info.channels = channels;
            info.sampleRate = int(rate);
            info.bytesPerFrame = blockAlign;
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat)
                return refused(QStringLiteral("samples before the format chunk"));
            if (body + length > size)
                return refused(QStringLiteral("file cut short: %1 of %2 sample bytes")
                                       .arg(size - body)
                                       .arg(length));
            info.dataOffset = body;
            info.dataSize = length - length % info.bytesPerFrame;
            if (info.dataSize == 0)
                return refused(QStringLiteral("no samples"));
            return info;
        }
        at = body + length + (length & 1); // chunks are padded to an even length
    }
    return refused(haveFormat ? QStringLiteral("no sample chunk")
                              : QStringLiteral("no format chunk"));
}

WavSound readWavFile(const QString &path)
{
    WavSound sound;
    QFile file;
    if (sound.fault = openDataFile(file, path); !sound.fault.ok())
        return sound;
    if (file.size() > kMaxWavFileBytes) {
        sound.fault = Fault::of(FaultKind::SoundTooLarge, path, file.size());
        return sound;
    }
    // Only what the file holds: a read of the limit would reserve the limit for every sound.
    const QByteArray bytes = file.read(file.size());
    sound.info = parseWav(bytes);
    if (!sound.info.ok()) {
        sound.fault = Fault::with(FaultKind::BadSound, path, sound.info.error);
        return sound;
    }
    sound.samples = bytes.mid(sound.info.dataOffset, sound.info.dataSize);
    return sound;
}

} // namespace glim
