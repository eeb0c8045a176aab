#pragma once
// The header of a wave file, read before anything is handed to the audio layer: a file that is
// empty, cut short, compressed or otherwise not plain samples is refused here with a reason, so
// the sound button can fall back to the alert sound instead of waiting on a player that never
// becomes ready.

#include "core/fault.h"

#include <QByteArray>
#include <QString>

namespace glim {

struct WavInfo {
    enum class Sample { UInt8, Int16, Int32, Float };

    Sample sample = Sample::Int16;
    int channels = 0;
    int sampleRate = 0;
    int bytesPerFrame = 0;
    qint64 dataOffset = 0; // first byte of the samples in the file
    qint64 dataSize = 0;   // a whole number of frames, never past the end of the file
    QString error;         // empty when the file can be played

    bool ok() const { return error.isEmpty(); }
    qint64 frames() const { return bytesPerFrame > 0 ? dataSize / bytesPerFrame : 0; }
};

// Largest sound file the program reads at all.
inline constexpr qint64 kMaxWavFileBytes = 64 * 1024 * 1024;

// Reads the RIFF/WAVE header of `bytes` (the whole file). Accepts PCM of 8, 16 or 32 bits and
// 32-bit float, plain or in the extensible format, 1 to 8 channels, 1000 to 384000 frames a
// second. Chunks other than "fmt " and "data" are skipped.
WavInfo parseWav(const QByteArray &bytes);

struct WavSound {
    WavInfo info;
    QByteArray samples; // the data chunk, exactly info.dataSize bytes
    Fault fault;        // names the file; BadSound carries the header's fault as info.error
    bool ok() const { return fault.ok(); }
};

WavSound readWavFile(const QString &path);

} // namespace glim
