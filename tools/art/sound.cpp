// Test tones for the checks of real playback.

#include "art.h"
#include "common.h"

#include <algorithm>
#include <cmath>

namespace art {

using namespace detail;

namespace {

// Raised-cosine ramp from 0 to 1 over [0, 1].
double ramp(double x)
{
    x = std::clamp(x, 0.0, 1.0);
    return 0.5 - 0.5 * std::cos(kPi * x);
}

} // namespace

QByteArray toneWav(double frequencyHz, int milliseconds, int sampleRate)
{
    const int rate = std::clamp(sampleRate, 8000, 192000);
    const int ms = std::clamp(milliseconds, 0, 600000);
    const int frames = static_cast<int>(static_cast<qint64>(ms) * rate / 1000);
    const int fade = std::min(rate / 100, frames / 2);
    const double f = std::isfinite(frequencyHz) ? std::clamp(frequencyHz, 0.0, rate * 0.5) : 0.0;
    QVector<qint16> out;
    out.reserve(frames);
    for (int i = 0; i < frames; ++i) {
        double env = 1.0;
        if (fade > 0) {
            env = std::min(env, ramp(double(i) / fade));
            env = std::min(env, ramp(double(frames - 1 - i) / fade));
        }
        const double v = 0.5 * env * std::sin(2.0 * kPi * f * i / rate);
        out.append(static_cast<qint16>(std::lround(v * 32767.0)));
    }
    return wavFile(out, rate);
}

} // namespace art
