// Creature cries and test tones.

#include "art.h"
#include "common.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace art {

using namespace detail;

namespace {

constexpr int kCryRate = 22050;
constexpr double kPeak = 0.7079; // -3 dBFS

enum class Timbre { Soft, Square, Fm, Reed, Noisy, Buzz, Bell, Breath };

Timbre timbreFor(Kind kind, const QString &body, Rng &r)
{
    Timbre t = Timbre::Soft;
    switch (kind) {
    case Kind::Field: t = r.chance(0.5) ? Timbre::Soft : Timbre::Reed; break;
    case Kind::Forest: t = r.chance(0.6) ? Timbre::Breath : Timbre::Soft; break;
    case Kind::Fire: t = r.chance(0.6) ? Timbre::Fm : Timbre::Reed; break;
    case Kind::Water: t = r.chance(0.6) ? Timbre::Soft : Timbre::Fm; break;
    case Kind::Storm: t = r.chance(0.6) ? Timbre::Square : Timbre::Noisy; break;
    case Kind::Stone: t = r.chance(0.6) ? Timbre::Square : Timbre::Reed; break;
    case Kind::Sky: t = r.chance(0.6) ? Timbre::Breath : Timbre::Soft; break;
    case Kind::Ice: t = r.chance(0.6) ? Timbre::Bell : Timbre::Soft; break;
    case Kind::Poison: t = r.chance(0.6) ? Timbre::Fm : Timbre::Buzz; break;
    case Kind::Ore: t = r.chance(0.6) ? Timbre::Bell : Timbre::Square; break;
    case Kind::Dusk: t = r.chance(0.6) ? Timbre::Reed : Timbre::Fm; break;
    case Kind::Star: t = r.chance(0.7) ? Timbre::Bell : Timbre::Soft; break;
    case Kind::Marsh: t = r.chance(0.6) ? Timbre::Buzz : Timbre::Reed; break;
    case Kind::Sand: t = r.chance(0.6) ? Timbre::Noisy : Timbre::Reed; break;
    }
    const QString b = body.trimmed().toLower();
    if (b == QLatin1String("insect") && r.chance(0.7))
        t = Timbre::Buzz;
    else if (b == QLatin1String("serpent") && r.chance(0.5))
        t = Timbre::Noisy;
    else if (b == QLatin1String("bird") && r.chance(0.5))
        t = Timbre::Soft;
    else if (b == QLatin1String("floater") && r.chance(0.4))
        t = Timbre::Bell;
    return t;
}

double bodyPitchFactor(const QString &body)
{
    const QString b = body.trimmed().toLower();
    if (b == QLatin1String("bird"))
        return 1.55;
    if (b == QLatin1String("insect"))
        return 1.3;
    if (b == QLatin1String("floater"))
        return 1.12;
    if (b == QLatin1String("plant"))
        return 1.05;
    if (b == QLatin1String("fish"))
        return 0.92;
    if (b == QLatin1String("serpent"))
        return 0.85;
    return 1.0;
}

struct Syllable {
    double start = 0;     // seconds
    double length = 0;    // seconds
    double pitch = 1;     // factor on the base pitch
    double glide = 0;     // octaves from start to end
    double arch = 0;      // octaves added at the middle
    double attack = 0.02; // seconds
    double release = 0.05;
    double level = 1;
};

// Raised-cosine ramp from 0 to 1 over [0, 1].
double ramp(double x)
{
    x = std::clamp(x, 0.0, 1.0);
    return 0.5 - 0.5 * std::cos(kPi * x);
}

// A two-pole resonator for coloured noise.
struct Resonator {
    double y1 = 0, y2 = 0;
    double step(double x, double freq, double q, int rate)
    {
        const double w = 2.0 * kPi * std::min(freq, rate * 0.45) / rate;
        const double rr = std::exp(-w / (2.0 * q));
        const double a1 = 2.0 * rr * std::cos(w);
        const double a2 = -rr * rr;
        const double y = (1.0 - rr) * x + a1 * y1 + a2 * y2;
        y2 = y1;
        y1 = y;
        return y;
    }
};

QVector<qint16> toPcm(const QVector<double> &signal, double peakLevel)
{
    double peak = 0;
    for (double v : signal)
        peak = std::max(peak, std::abs(v));
    const double gain = peak > 1e-9 ? peakLevel / peak : 0.0;
    QVector<qint16> out;
    out.reserve(signal.size());
    for (double v : signal) {
        const double s = std::clamp(v * gain, -1.0, 1.0) * 32767.0;
        out.append(static_cast<qint16>(std::lround(s)));
    }
    return out;
}

} // namespace

QByteArray creatureCry(const CreatureLook &look)
{
    Rng r(seedOf(look.name, look.number, 0x5EED0C41ULL));
    const Kind kind = kindOf(look.type);
    Rng tr = r.fork(1);
    const Timbre timbre = timbreFor(kind, look.body, tr);

    const double height = std::clamp(look.heightCm > 0 ? double(look.heightCm) : 60.0, 5.0, 3000.0);
    double base = 3000.0 / std::pow(height, 0.43) * bodyPitchFactor(look.body) * r.range(0.9, 1.12);
    base = std::clamp(base, 85.0, 1700.0);

    // Rhythm.
    const int count = 1 + r.below(4);
    const double voiced = r.range(0.38, 1.25) + 0.1 * (count - 1);
    const double gap = r.range(0.035, 0.09);
    QVector<double> weights;
    double wsum = 0;
    for (int i = 0; i < count; ++i) {
        double w = r.range(0.6, 1.4);
        if (i == count - 1 && r.chance(0.5))
            w *= 1.7; // a drawn-out last call
        weights.append(w);
        wsum += w;
    }
    const double lead = 0.012;
    QVector<Syllable> syl;
    double t = lead;
    const double pitchStep = r.range(-0.12, 0.12); // each syllable a little higher or lower
    const int contourKind = r.below(5);
    const double glideSize = r.range(0.08, 0.55)
            * (look.body.trimmed().toLower() == QLatin1String("bird") ? 1.6 : 1.0);
    for (int i = 0; i < count; ++i) {
        Syllable s;
        s.start = t;
        s.length = std::max(0.08, voiced * weights[i] / wsum);
        s.pitch = std::pow(2.0, pitchStep * i + r.range(-0.04, 0.04));
        switch ((contourKind + (r.chance(0.25) ? 1 : 0)) % 5) {
        case 0: s.glide = glideSize; break;  // rising
        case 1: s.glide = -glideSize; break; // falling
        case 2:
            s.arch = glideSize;
            s.glide = -glideSize * 0.4;
            break;                                  // arch
        case 3: s.arch = -glideSize * 0.6; break;   // dip
        default: s.glide = glideSize * 0.15; break; // level
        }
        s.attack = std::max(0.008, s.length * r.range(0.05, 0.3));
        s.release = std::max(0.025, s.length * r.range(0.2, 0.5));
        s.level = (i == 0) ? 1.0 : r.range(0.7, 1.0);
        syl.append(s);
        t += s.length + gap;
    }
    // Squeeze the rhythm when it would run past the longest cry, so no call is cut short.
    const double end = t - gap + lead;
    const double longest = 1.78;
    if (end > longest) {
        const double k = (longest - 2 * lead) / (end - 2 * lead);
        for (Syllable &s : syl) {
            s.start = lead + (s.start - lead) * k;
            s.length *= k;
            s.attack *= k;
            s.release *= k;
        }
    }
    const double total = std::clamp(std::min(end, longest), 0.4, 1.8);
    const int frames = static_cast<int>(total * kCryRate);

    // Voice.
    const double vibRate = r.range(4.0, 9.5);
    const double vibDepth = r.chance(0.75) ? r.range(0.005, 0.035) : 0.0;
    const double fmRatio = std::array<double, 5>{1.0, 2.0, 0.5, 1.41, 3.0}[r.below(5)];
    const double fmIndex = r.range(0.8, 2.6);
    const double squareDrive = r.range(1.6, 3.5);
    const double buzzRate = r.range(28.0, 110.0);
    const double noiseMix = r.range(0.15, 0.45);
    const double bellRatio = r.range(2.4, 3.6);
    Rng noise = r.fork(2);
    Resonator reso;

    QVector<double> signal(frames, 0.0);
    double phase = 0, phase2 = 0;
    for (int i = 0; i < frames; ++i) {
        const double time = double(i) / kCryRate;
        const Syllable *cur = nullptr;
        for (const Syllable &s : syl) {
            if (time >= s.start && time < s.start + s.length) {
                cur = &s;
                break;
            }
        }
        const double white = noise.range(-1.0, 1.0);
        if (!cur) {
            reso.step(0.0, base, 4.0, kCryRate);
            continue;
        }
        const double u = (time - cur->start) / cur->length;
        const double oct = cur->glide * u + cur->arch * std::sin(kPi * u);
        const double vib = 1.0 + vibDepth * std::sin(2.0 * kPi * vibRate * time);
        const double f = std::min(base * cur->pitch * std::pow(2.0, oct) * vib, 4000.0);
        phase += 2.0 * kPi * f / kCryRate;
        if (phase > 2.0 * kPi * 1024)
            phase -= 2.0 * kPi * 1024;
        double v = 0;
        switch (timbre) {
        case Timbre::Soft:
            v = std::sin(phase) + 0.22 * std::sin(2 * phase) + 0.08 * std::sin(3 * phase);
            break;
        case Timbre::Square: {
            // Softer at high pitch, so the upper harmonics stay below the Nyquist limit.
            const double drive = squareDrive * std::clamp(1100.0 / f, 0.3, 1.0);
            v = std::tanh(drive * std::sin(phase)) / std::tanh(drive);
            break;
        }
        case Timbre::Fm: {
            // Sidebands that matter reach about f + (index + 3) * ratio * f: keep them under 9 kHz.
            const double room = std::max(0.0, (9000.0 - f) / (fmRatio * f) - 3.0);
            const double idx = std::min(fmIndex, room) * (1.0 - 0.6 * u);
            v = std::sin(phase + idx * std::sin(fmRatio * phase));
            break;
        }
        case Timbre::Reed: {
            // Band-limited saw: harmonics fade out between 7 and 8 kHz, so a glide adds or
            // drops them smoothly.
            for (int h = 1; h <= 18; ++h) {
                const double weight = std::clamp((8000.0 - h * f) / 1000.0, 0.0, 1.0);
                if (weight <= 0.0)
                    break;
                v += weight * std::sin(h * phase) / h;
            }
            v *= 0.6;
            break;
        }
        case Timbre::Noisy: {
            const double band = reso.step(white, f * 2.0, 6.0, kCryRate) * 6.0;
            v = (1.0 - noiseMix) * 0.6 * std::sin(phase) + noiseMix * 2.0 * band;
            break;
        }
        case Timbre::Buzz: {
            const double am = 0.55 + 0.45 * std::sin(2.0 * kPi * buzzRate * time);
            v = am
                    * (std::sin(phase) + 0.4 * std::sin(2 * phase + 0.3)
                       + 0.2 * std::sin(3 * phase));
            break;
        }
        case Timbre::Bell: {
            phase2 += 2.0 * kPi * f * bellRatio / kCryRate;
            if (phase2 > 2.0 * kPi * 1024)
                phase2 -= 2.0 * kPi * 1024;
            v = std::sin(phase) + 0.45 * std::exp(-6.0 * u) * std::sin(phase2);
            break;
        }
        case Timbre::Breath: {
            const double band = reso.step(white, f, 10.0, kCryRate) * 5.0;
            v = 0.8 * std::sin(phase) + 0.1 * std::sin(2 * phase) + 0.35 * band;
            break;
        }
        }
        if (timbre != Timbre::Noisy && timbre != Timbre::Breath)
            reso.step(white, f, 4.0, kCryRate);
        const double local = time - cur->start;
        double env = ramp(local / cur->attack) * ramp((cur->length - local) / cur->release);
        env *= 1.0 - 0.25 * u; // a slight decay through the syllable
        signal[i] = v * env * cur->level;
    }
    return wavFile(toPcm(signal, kPeak), kCryRate);
}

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
