// Creature cries from their voice descriptions.
//
// Each cry is built in three stages. First its timeline: the calls, evenly spaced through the
// cry's length, each with its own pitch (a song wanders between notes), a contour inside the
// call, a little vibrato and a slow wander, and pulses when the voice is a churr or a trill.
// Then the source of the chosen kind, sample by sample, shaped by the body's resonances (a
// larger body has lower ones), with roughness, breath and, for a ringing voice, the partials of
// a struck bell or bar. Last the finish: a high-pass that takes out any offset, fades to an
// exact zero at both ends, and the level: EBU R128 integrated loudness brought to the target,
// with a gentle peak limiter whenever the true peak would reach the ceiling.

#include "voice.h"
#include "common.h"

#include <ebur128.h>

#include <QRegularExpression>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace art {

using detail::kPi;
using detail::Rng;

const QStringList &voiceFields()
{
    static const QStringList fields = {"voice",  "pitch", "contour", "length",
                                       "rhythm", "rough", "breath",  "ring"};
    return fields;
}

namespace {

constexpr double kNyquistRoom = 10000.0; // Hz: partials above it are left out

double decimalOf(const QString &text, bool *ok)
{
    static const QRegularExpression number(QStringLiteral("^\\d+(,\\d+)?$"));
    *ok = number.match(text).hasMatch();
    return *ok ? QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble() : 0.0;
}

} // namespace

Voice voiceFromFields(const QHash<QString, QString> &fields, QStringList *problems)
{
    Voice v;
    const auto problem = [&](const char *field, const QString &what) {
        problems->append(QStringLiteral("%1: %2").arg(QLatin1String(field), what));
    };
    static const QHash<QString, VoiceSource> sources = {
            {"throat", VoiceSource::Throat}, {"beak", VoiceSource::Beak},
            {"wings", VoiceSource::Wings},   {"shell", VoiceSource::Shell},
            {"water", VoiceSource::Water},   {"wind", VoiceSource::Wind},
            {"stone", VoiceSource::Stone}};
    const QString source = fields.value("voice");
    if (sources.contains(source))
        v.source = sources.value(source);
    else
        problem("voice",
                QStringLiteral("\"%1\" is not throat, beak, wings, shell, water, wind "
                               "or stone")
                        .arg(source));

    static const QRegularExpression whole(QStringLiteral("^\\d+$"));
    const QString pitch = fields.value("pitch");
    if (whole.match(pitch).hasMatch() && pitch.toInt() >= 40 && pitch.toInt() <= 6000)
        v.pitchHz = pitch.toInt();
    else
        problem("pitch",
                QStringLiteral("\"%1\" is not a whole number of hertz, 40 to 6000").arg(pitch));

    static const QHash<QString, VoiceContour> contours = {
            {"level", VoiceContour::Level}, {"rise", VoiceContour::Rise},
            {"fall", VoiceContour::Fall},   {"arch", VoiceContour::Arch},
            {"dip", VoiceContour::Dip},     {"song", VoiceContour::Song}};
    const QString contour = fields.value("contour");
    if (contours.contains(contour))
        v.contour = contours.value(contour);
    else
        problem("contour",
                QStringLiteral("\"%1\" is not level, rise, fall, arch, dip or song").arg(contour));

    bool ok = false;
    const QString length = fields.value("length");
    v.seconds = decimalOf(length, &ok);
    if (!ok || v.seconds < kCryShortest || v.seconds > kCryLongest - 0.05)
        problem("length",
                QStringLiteral("\"%1\" is not a length in seconds with a decimal "
                               "comma, %2 to %3")
                        .arg(length)
                        .arg(kCryShortest)
                        .arg(kCryLongest - 0.05));

    // "3" (three calls), "30/s" (one call pulsed thirty times a second), "3, 30/s" (both).
    static const QRegularExpression rhythm(QStringLiteral("^(?:(\\d+)(?:, (\\d+)/s)?|(\\d+)/s)$"));
    const QString r = fields.value("rhythm");
    const auto m = rhythm.match(r);
    const QString pulses = m.captured(2) + m.captured(3);
    if (m.hasMatch()) {
        v.calls = m.captured(1).isEmpty() ? 1 : m.captured(1).toInt();
        v.pulseRate = pulses.isEmpty() ? 0.0 : pulses.toDouble();
    }
    if (!m.hasMatch() || v.calls < 1 || v.calls > 12
        || (!pulses.isEmpty() && (v.pulseRate < 3 || v.pulseRate > 400)))
        problem("rhythm",
                QStringLiteral("\"%1\" is not a number of calls (1 to 12), pulses a "
                               "second (3/s to 400/s), or both (\"3, 30/s\")")
                        .arg(r));

    const auto share = [&](const char *field, double *out) {
        const QString text = fields.value(QLatin1String(field));
        *out = decimalOf(text, &ok);
        if (!ok || *out > 1.0)
            problem(field,
                    QStringLiteral("\"%1\" is not a share from 0 to 1 with a decimal comma")
                            .arg(text));
    };
    share("rough", &v.rough);
    share("breath", &v.breath);
    share("ring", &v.ring);
    return v;
}

namespace {

// Raised-cosine ramp from 0 to 1 over [0, 1].
double ramp(double x)
{
    x = std::clamp(x, 0.0, 1.0);
    return 0.5 - 0.5 * std::cos(kPi * x);
}

// A two-pole resonance of unity gain at 0 Hz, as in cascade formant synthesis: frequency and
// bandwidth in hertz, both free to move from sample to sample.
struct Resonance {
    double y1 = 0, y2 = 0;
    double step(double x, double freq, double bandwidth)
    {
        freq = std::min(freq, kCryRate * 0.45);
        const double t = 1.0 / kCryRate;
        const double c = -std::exp(-2.0 * kPi * bandwidth * t);
        const double b = 2.0 * std::exp(-kPi * bandwidth * t) * std::cos(2.0 * kPi * freq * t);
        const double a = 1.0 - b - c;
        const double y = a * x + b * y1 + c * y2;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// A band-pass of unity peak gain, for noise bands and rung clicks.
struct BandPass {
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double step(double x, double freq, double q)
    {
        const double w = 2.0 * kPi * std::clamp(freq, 30.0, kCryRate * 0.45) / kCryRate;
        const double alpha = std::sin(w) / (2.0 * q);
        const double y = (alpha * x - alpha * x2 + 2.0 * std::cos(w) * y1 - (1.0 - alpha) * y2)
                / (1.0 + alpha);
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// The vocal tract's resonances for a few vowel shapes, for a body of about a metre.
struct Vowel {
    std::array<double, 4> f;
};
constexpr std::array<Vowel, 6> kVowels = {{
        {{{700, 1150, 2450, 3400}}}, // a
        {{{480, 820, 2450, 3300}}},  // o
        {{{330, 680, 2250, 3200}}},  // u
        {{{520, 1750, 2500, 3400}}}, // e
        {{{300, 2100, 2850, 3600}}}, // i
        {{{520, 1350, 2450, 3400}}}, // a neutral mouth
}};
constexpr std::array<double, 4> kBandwidths = {80, 110, 160, 240};

// A sawtooth with its step smoothed over one sample (poly-BLEP), so it does not alias.
double sawAt(double t, double dt)
{
    double v = 2.0 * t - 1.0;
    if (t < dt) {
        const double x = t / dt;
        v -= x + x - x * x - 1.0;
    } else if (t > 1.0 - dt) {
        const double x = (t - 1.0) / dt;
        v -= x * x + x + x + 1.0;
    }
    return v;
}

// Glottal flow over one period (a Rosenberg pulse): opening, a quicker closing, then shut.
double glottalFlow(double phase, double open)
{
    const double rising = open * 0.62, falling = open - rising;
    if (phase < rising)
        return 0.5 - 0.5 * std::cos(kPi * phase / rising);
    if (phase < open)
        return std::cos(0.5 * kPi * (phase - rising) / falling);
    return 0.0;
}

// A decaying partial of a struck body.
struct Partial {
    double start, freq, amp, decay; // seconds, Hz, level, seconds to fall by e
};

// Where the calls lie and what they do.
struct Call {
    double start = 0, length = 0, pitch = 1;
    std::vector<double> notes; // a song inside one call: pitch factors, equally long
};

std::vector<Call> callsOf(const Voice &v, Rng &r)
{
    std::vector<Call> calls;
    const double lead = 0.012, tail = v.ring > 0.3 ? 0.05 : 0.02;
    const double active = v.seconds - lead - tail;
    const int n = v.calls;
    const double gapShare = v.ring > 0.3 ? 0.0 : 0.45; // a bell's strikes ring into each other
    const double length = active / (n + gapShare * (n - 1));
    // Notes of a song: steps of a pentatonic scale around the given pitch.
    static const std::array<int, 9> scale = {-5, -3, 0, 2, 4, 7, 9, 12, 0};
    for (int i = 0; i < n; ++i) {
        Call c;
        c.start = lead + i * length * (1.0 + gapShare);
        c.length = v.ring > 0.3 && i < n - 1 ? length : length;
        if (v.contour == VoiceContour::Song) {
            c.pitch = std::pow(2.0, scale[r.below(int(scale.size()))] / 12.0);
            if (n == 1) {
                const int notes = std::max(3, int(std::lround(length / 0.16)));
                for (int k = 0; k < notes; ++k)
                    c.notes.push_back(std::pow(2.0, scale[r.below(int(scale.size()))] / 12.0));
            }
        } else {
            // A series settles slightly as it goes, each call a touch apart from the last.
            c.pitch = std::pow(2.0, -0.03 * i + r.range(-0.025, 0.025));
        }
        calls.push_back(c);
    }
    return calls;
}

// The pitch factor at the share u of a call.
double contourAt(const Voice &v, const Call &c, double u)
{
    switch (v.contour) {
    case VoiceContour::Level: return std::pow(2.0, 0.03 * std::sin(kPi * u) - 0.03 * u);
    case VoiceContour::Rise: return std::pow(2.0, 0.5 * std::pow(u, 1.3) - 0.05);
    case VoiceContour::Fall: return std::pow(2.0, 0.05 - 0.6 * std::pow(u, 1.4));
    case VoiceContour::Arch: return std::pow(2.0, 0.35 * std::sin(kPi * u) - 0.1 * u);
    case VoiceContour::Dip: return std::pow(2.0, -0.3 * std::sin(kPi * u));
    case VoiceContour::Song: {
        if (c.notes.empty())
            return std::pow(2.0, 0.06 * std::sin(kPi * u));
        // Legato: each note held, with a quick slur into the next.
        const double x = u * c.notes.size();
        const int k = std::min(int(x), int(c.notes.size()) - 1);
        const double into = x - k;
        const double from = k > 0 ? c.notes[k - 1] : c.notes[k];
        const double slur = ramp(into / 0.25);
        return from + (c.notes[k] - from) * slur;
    }
    }
    return 1.0;
}

// The level through a call: its onset, a slight sag, its release. A struck voice only has an
// onset: the ring carries the rest.
double callEnvelope(const Voice &v, double local, double length)
{
    const bool quick = v.source == VoiceSource::Shell || v.source == VoiceSource::Water;
    const double attack = std::clamp(length * 0.12, quick ? 0.003 : 0.012, 0.09);
    const double release = std::clamp(length * 0.35, 0.02, 0.3);
    return ramp(local / attack) * ramp((length - local) / release)
            * (1.0 - 0.2 * local / std::max(length, 1e-3));
}

// A pulse train's gate at time t since the call began: rounded pulses with a short gap.
double pulseGate(double t, double rate, double duty)
{
    const double x = std::fmod(t * rate, 1.0);
    if (x >= duty)
        return 0.0;
    return std::pow(std::sin(kPi * x / duty), 2.0);
}

struct Synth {
    const Voice &v;
    Rng r;
    double bodyScale; // resonances relative to a body of about a metre
    int vowelFrom, vowelTo;
    double openQuotient;
    std::vector<Call> calls;

    Synth(const Voice &voice, const VoiceOwner &owner)
        : v(voice), r(detail::seedOf(owner.name, owner.number, 0x70CE5EEDULL))
    {
        const double height =
                std::clamp(owner.heightCm > 0 ? double(owner.heightCm) : 60.0, 5.0, 3000.0);
        bodyScale = std::clamp(std::pow(100.0 / height, 0.3), 0.5, 2.0);
        // A low voice is an "o" or "u" opening out; the others take one of a few shapes.
        if (v.pitchHz < 220) {
            vowelFrom = r.chance(0.6) ? 2 : 1;
            vowelTo = r.chance(0.5) ? 1 : 5;
        } else {
            static const std::array<std::pair<int, int>, 6> shapes = {
                    {{0, 1}, {3, 0}, {5, 2}, {0, 5}, {4, 0}, {1, 0}}};
            const auto shape = shapes[r.below(int(shapes.size()))];
            vowelFrom = shape.first;
            vowelTo = shape.second;
        }
        openQuotient = 0.5 + 0.3 * v.breath;
        Rng cr = r.fork(7);
        calls = callsOf(v, cr);
    }

    std::vector<double> render()
    {
        const int frames = int(v.seconds * kCryRate);
        std::vector<double> out(frames, 0.0);
        Rng noise = r.fork(2);
        Rng events = r.fork(3);
        const double vibRate = r.range(4.5, 7.0) * (v.source == VoiceSource::Beak ? 2.0 : 1.0);
        const double vibDepth = v.source == VoiceSource::Throat ? r.range(0.004, 0.012)
                : v.source == VoiceSource::Beak                 ? r.range(0.008, 0.025)
                : v.source == VoiceSource::Wings                ? 0.02
                                                                : 0.0;
        // Pulse duty: a churr is short bursts, a trill near-continuous.
        const double duty = v.pulseRate > 60 ? 0.7 : 0.5;

        std::array<Resonance, 4> tract;
        BandPass air, band1, band2, band3;
        Resonance body1, body2;
        std::vector<Partial> partials;
        std::vector<Partial> bubbles;
        double phase = 0, period = 0, periodJitter = 1, periodLevel = 1, prevFlow = 0;
        int periodCount = 0;
        double wander = 0, wanderTarget = 0, gust = 1, gustTarget = 1;
        double nextEvent = 0;
        double brown = 0;
        int callIndex = -1;
        double lastPulse = -1;

        for (int i = 0; i < frames; ++i) {
            const double t = double(i) / kCryRate;
            const double white = noise.range(-1.0, 1.0);
            // The slow wander of pitch and, for air and stone, of strength.
            if (i % 256 == 0) {
                wanderTarget = noise.range(-1.0, 1.0) * (0.004 + 0.02 * v.rough);
                gustTarget = 0.7 + 0.6 * noise.unit();
            }
            wander += (wanderTarget - wander) * 0.002;
            gust += (gustTarget - gust) * 0.0015;

            int ci = -1;
            for (int k = 0; k < int(calls.size()); ++k) {
                if (t >= calls[k].start && t < calls[k].start + calls[k].length) {
                    ci = k;
                    break;
                }
            }
            double sample = 0;
            // Ringing partials and bubbles sound on between and after calls.
            for (const Partial &p : partials) {
                const double local = t - p.start;
                if (local < 0)
                    continue;
                sample += v.ring * p.amp * std::exp(-local / p.decay) * ramp(local / 0.0015)
                        * std::sin(2.0 * kPi * p.freq * local);
            }
            for (const Partial &b : bubbles) {
                const double local = t - b.start;
                if (local < 0 || local > b.decay * 6)
                    continue;
                // A bubble's note rises as it closes.
                const double f = b.freq * (1.0 + 0.8 * local / (b.decay * 6));
                sample += b.amp * std::exp(-local / b.decay) * ramp(local / 0.001)
                        * std::sin(2.0 * kPi * f * local);
            }
            if (ci < 0) {
                callIndex = -1;
                for (auto &f : tract)
                    f.step(0.0, 500, 200);
                out[i] = sample;
                continue;
            }
            const Call &c = calls[ci];
            const double local = t - c.start;
            const double u = local / c.length;
            if (ci != callIndex) {
                callIndex = ci;
                lastPulse = -1;
                nextEvent = t;
                if (v.ring > 0)
                    strike(&partials, t, v.pitchHz * c.pitch * contourAt(v, c, 0), v.seconds - t);
            }
            const double scoop =
                    v.source == VoiceSource::Throat ? 1.0 - 0.05 * (1.0 - ramp(local / 0.06)) : 1.0;
            const double f = std::min(v.pitchHz * c.pitch * contourAt(v, c, u) * scoop
                                              * (1.0 + vibDepth * std::sin(2.0 * kPi * vibRate * t))
                                              * (1.0 + wander),
                                      8000.0);
            double env = callEnvelope(v, local, c.length);
            const bool pulsed = v.pulseRate > 0;
            const bool eventsDriven =
                    v.source == VoiceSource::Shell || v.source == VoiceSource::Water;
            if (pulsed && !eventsDriven) {
                env *= pulseGate(local, v.pulseRate, duty);
                const double pulseIndex = std::floor(local * v.pulseRate);
                if (v.ring > 0 && pulseIndex != lastPulse && pulseIndex > 0)
                    strike(&partials, t, f, v.seconds - t);
                lastPulse = pulseIndex;
            }

            double s = 0;
            switch (v.source) {
            case VoiceSource::Throat: {
                // Glottal pulses, a little uneven from one period to the next when rough.
                period += f / kCryRate * periodJitter;
                if (period >= 1.0) {
                    period -= 1.0;
                    ++periodCount;
                    periodJitter = 1.0 + v.rough * 0.05 * noise.range(-1.0, 1.0);
                    periodLevel = (1.0 - v.rough * 0.35 * noise.unit())
                            * (periodCount % 2 ? 1.0 - 0.5 * v.rough : 1.0);
                }
                const double flow = glottalFlow(period, openQuotient) * periodLevel;
                const double pulse = (flow - prevFlow) * kCryRate / std::max(f, 40.0) * 0.15;
                prevFlow = flow;
                const double aspiration =
                        white * (0.25 + flow) * v.breath * 0.6 + white * flow * v.rough * 0.5;
                s = throatFilter(tract, pulse + aspiration, u) * 2.5;
                break;
            }
            case VoiceSource::Beak: {
                phase += 2.0 * kPi * f / kCryRate;
                if (phase > 2.0 * kPi * 4096)
                    phase -= 2.0 * kPi * 4096;
                // A whistled note: a few harmonics, more of them the harsher the voice.
                const double h2 = 0.12 + 0.5 * v.rough, h3 = 0.05 + 0.35 * v.rough;
                double tone = std::sin(phase);
                if (2 * f < kNyquistRoom)
                    tone += h2 * std::sin(2 * phase + 0.4);
                if (3 * f < kNyquistRoom)
                    tone += h3 * std::sin(3 * phase + 1.1);
                // A harsh call is a rasping pulse train through a small, high tract.
                if (v.rough > 0.4) {
                    period += f / kCryRate;
                    if (period >= 1.0)
                        period -= 1.0;
                    const double rasp = throatFilter(
                            tract, sawAt(period, f / kCryRate) * 0.4 + white * 0.3 * v.rough, u);
                    tone = tone * (1.2 - v.rough) + rasp * 3.0 * v.rough;
                }
                const double hiss = air.step(white, f, 6.0) * 3.0;
                s = tone * (1.0 - 0.6 * v.breath) + hiss * v.breath;
                break;
            }
            case VoiceSource::Wings: {
                // Wingbeats: a buzz at the beat rate, rung by the body, and the air they move.
                period += f / kCryRate;
                if (period >= 1.0)
                    period -= 1.0;
                const double beat = sawAt(period, f / kCryRate);
                const double buzz = body1.step(beat, 1200 * bodyScale, 900)
                        + 0.6 * body2.step(beat, 3000 * bodyScale, 1400) + 0.25 * beat;
                const double whoosh = band1.step(white, 700, 0.8) * (0.4 + 0.6 * (1.0 - period));
                s = buzz * (1.0 - 0.5 * v.breath) * (1.0 - 0.4 * v.rough + 0.4 * v.rough * gust)
                        + whoosh * v.breath * 2.0;
                break;
            }
            case VoiceSource::Shell: {
                // Clicks at the pulse rate (a chirr, a rasp), or one knock for each call, each
                // rung at the pitch.
                const double rate = pulsed ? v.pulseRate : 1.0 / c.length;
                double impulse = 0;
                if (t >= nextEvent && (pulsed || local < 1.0 / kCryRate * 1.5)) {
                    impulse = (1.0 - 0.6 * v.rough * events.unit()) * (events.chance(0.5) ? 1 : -1);
                    nextEvent = t + (1.0 + v.rough * events.range(-0.35, 0.35)) / rate;
                    if (v.ring > 0 && local > 0.001)
                        strike(&partials, t, f, v.seconds - t);
                }
                const double q = 4.0 + 30.0 * v.ring;
                const double grit = white * v.rough * 0.04;
                s = band1.step(impulse * 40.0 + grit, f, q) * 1.2
                        + band2.step(impulse * 25.0, f * 1.62, q * 0.8) * 0.6
                        + band3.step(white * v.breath, f * 0.8, 1.5) * 1.5;
                break;
            }
            case VoiceSource::Water: {
                // Bubbles, each a note that rises as it closes, in a gurgle of water noise.
                const double rate = pulsed ? v.pulseRate : 12.0;
                if (t >= nextEvent) {
                    const double fb = f * std::pow(2.0, events.range(-0.5, 0.5));
                    bubbles.push_back(
                            {t, fb, events.range(0.5, 1.0), std::clamp(6.0 / fb, 0.004, 0.05)});
                    nextEvent = t + events.range(0.5, 1.5) / rate;
                }
                brown = brown * 0.995 + white * 0.05;
                const double gurgle = band1.step(brown, f * 0.7, 2.0) * (0.5 + 0.5 * gust);
                s = gurgle * (0.3 + 2.0 * v.breath) + body1.step(white, f, 60) * v.rough * 0.8;
                break;
            }
            case VoiceSource::Wind: {
                // Air through a narrow place: the less breath, the more it whistles.
                const double q = 1.0 + 30.0 * (1.0 - v.breath);
                phase += 2.0 * kPi * f / kCryRate;
                if (phase > 2.0 * kPi * 4096)
                    phase -= 2.0 * kPi * 4096;
                const double hiss = band1.step(white, f, q) * std::sqrt(q) * 1.5;
                const double upper = band2.step(white, f * 2.3, q * 0.6) * 0.4;
                s = (hiss + upper) * gust + std::sin(phase) * (1.0 - v.breath) * 0.5;
                break;
            }
            case VoiceSource::Stone: {
                // Grinding: a deep rumble rung by the rock, and grit cracking in it.
                brown = brown * 0.995 + white * 0.05;
                double crack = 0;
                if (events.chance((20.0 + 300.0 * v.rough) / kCryRate))
                    crack = events.range(-1.0, 1.0) * 30.0;
                s = body1.step(brown, f, f * 0.15) * 4.0
                        + body2.step(brown, f * 2.1, f * 0.25) * 2.0
                        + band1.step(crack, f * 4.0, 5.0) * 0.5
                        + band2.step(white, f * 3.0, 1.0) * v.breath * 0.6;
                s *= 0.6 + 0.4 * gust;
                break;
            }
            }
            const double dry = v.ring > 0 ? 1.0 - 0.85 * v.ring : 1.0;
            out[i] = sample + s * env * dry;
        }
        return out;
    }

    // Cascade formants of the moving vowel, sized to the body.
    double throatFilter(std::array<Resonance, 4> &tract, double source, double u)
    {
        const Vowel &a = kVowels[vowelFrom], &b = kVowels[vowelTo];
        const double w = ramp(u);
        const double scale = v.source == VoiceSource::Beak ? bodyScale * 1.4 : bodyScale;
        double x = source;
        for (int k = 0; k < 4; ++k) {
            const double freq = (a.f[k] + (b.f[k] - a.f[k]) * w) * scale;
            x = tract[k].step(x, freq, kBandwidths[k] * (1.0 + v.rough) * std::sqrt(scale));
        }
        return x;
    }

    // A strike sets the partials of a bell (or, for stone and shell, of a bar) ringing.
    void strike(std::vector<Partial> *partials, double t, double f, double left)
    {
        static const std::array<double, 5> bell = {1.0, 2.0, 2.41, 3.0, 4.19};
        static const std::array<double, 5> bar = {1.0, 2.76, 5.40, 8.93, 0};
        const bool hard = v.source == VoiceSource::Stone || v.source == VoiceSource::Shell;
        const auto &ratios = hard ? bar : bell;
        // Pulses each ring out before the next, so that a trill stays a trill.
        double decay = std::min(0.08 + 0.9 * v.ring, std::max(0.05, left / 4.0));
        if (v.pulseRate > 0)
            decay = std::min(decay, 0.5 / v.pulseRate);
        static const std::array<double, 5> amps = {1.0, 0.55, 0.4, 0.28, 0.18};
        for (int k = 0; k < 5; ++k) {
            const double freq = f * ratios[k];
            if (ratios[k] <= 0 || freq >= kNyquistRoom)
                continue;
            partials->push_back({t, freq * (1.0 + 0.002 * k), amps[k], decay / (1.0 + 0.6 * k)});
        }
        // Keep the list short: partials long faded are dropped.
        partials->erase(std::remove_if(partials->begin(), partials->end(),
                                       [&](const Partial &p) { return t - p.start > 8 * p.decay; }),
                        partials->end());
    }
};

// A second-order Butterworth high-pass, run forward: takes out any offset and rumble the ear
// would not hear as part of the voice.
void highPass(std::vector<double> *x, double freq)
{
    const double w = 2.0 * kPi * freq / kCryRate;
    const double c = std::cos(w), alpha = std::sin(w) / (2.0 * std::sqrt(0.5)), a0 = 1 + alpha;
    const double b0 = (1 + c) / 2 / a0, b1 = -(1 + c) / a0, b2 = b0;
    const double a1 = -2 * c / a0, a2 = (1 - alpha) / a0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (double &s : *x) {
        const double y = b0 * s + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = s;
        y2 = y1;
        y1 = y;
        s = y;
    }
}

struct Levels {
    double loudness = -HUGE_VAL; // LUFS
    double truePeak = 0;         // linear
    double samplePeak = 0;       // linear
};

Levels levelsOf(const std::vector<double> &x)
{
    Levels l;
    std::unique_ptr<ebur128_state, void (*)(ebur128_state *)> st(
            ebur128_init(1, kCryRate, EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK),
            [](ebur128_state *s) { ebur128_destroy(&s); });
    if (!st || x.empty())
        return l;
    ebur128_add_frames_double(st.get(), x.data(), x.size());
    ebur128_loudness_global(st.get(), &l.loudness);
    ebur128_true_peak(st.get(), 0, &l.truePeak);
    for (double s : x)
        l.samplePeak = std::max(l.samplePeak, std::abs(s));
    return l;
}

// Holds every sample under `limit` with a gain that falls ahead of each peak and recovers after
// it over tens of milliseconds, so the limiting is heard as a slightly softer peak, not a
// distortion.
void limit(std::vector<double> *x, double limit)
{
    const int n = int(x->size());
    std::vector<double> g(n, 1.0);
    for (int i = 0; i < n; ++i) {
        const double a = std::abs((*x)[i]);
        if (a > limit)
            g[i] = limit / a;
    }
    const double recover = 1.0 / (0.04 * kCryRate);
    for (int i = 1; i < n; ++i)
        g[i] = std::min(g[i], g[i - 1] + recover);
    for (int i = n - 2; i >= 0; --i)
        g[i] = std::min(g[i], g[i + 1] + recover);
    for (int i = 0; i < n; ++i)
        (*x)[i] *= g[i];
}

QVector<qint16> finish(std::vector<double> x, double lowest)
{
    highPass(&x, std::clamp(lowest * 0.5, 30.0, 60.0));
    const int n = int(x.size());
    const int in = int(0.004 * kCryRate), out = int(0.015 * kCryRate);
    for (int i = 0; i < n; ++i) {
        x[i] *= ramp(double(i) / in) * ramp(double(n - 1 - i) / out);
    }
    // Loudness to the target, the true peak held under the ceiling with a little room.
    const double ceiling = std::pow(10.0, (kCryTruePeak - 0.4) / 20.0);
    for (int pass = 0; pass < 12; ++pass) {
        const Levels l = levelsOf(x);
        if (!std::isfinite(l.loudness))
            break;
        const double gain = std::pow(10.0, (kCryLoudness - l.loudness) / 20.0);
        if (std::abs(kCryLoudness - l.loudness) < 0.05 && l.truePeak < ceiling)
            break;
        for (double &s : x)
            s *= gain;
        const double peak = l.truePeak * gain;
        if (peak >= ceiling) {
            // The sample peak that keeps the true peak under the ceiling.
            const double over = l.truePeak / std::max(l.samplePeak, 1e-9);
            limit(&x, ceiling / over * 0.97);
        }
    }
    QVector<qint16> pcm;
    pcm.reserve(n);
    for (double s : x)
        pcm.append(static_cast<qint16>(std::lround(std::clamp(s, -1.0, 1.0) * 32767.0)));
    return pcm;
}

} // namespace

QByteArray voiceCry(const Voice &voice, const VoiceOwner &owner)
{
    Synth synth(voice, owner);
    std::vector<double> samples = synth.render();
    double lowest = voice.pitchHz;
    for (const Call &c : synth.calls)
        lowest = std::min(lowest, voice.pitchHz * c.pitch * 0.66);
    return detail::wavFile(finish(std::move(samples), lowest), kCryRate);
}

CryMeasure measureCry(const QByteArray &wav)
{
    CryMeasure m;
    // RIFF/WAVE: the format chunk, then the data chunk; other chunks are stepped over.
    if (wav.size() < 12 || !wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE") {
        m.error = QStringLiteral("not a RIFF/WAVE file");
        return m;
    }
    int rate = 0, channels = 0, bits = 0, format = 0;
    qsizetype pos = 12, dataAt = -1, dataSize = 0;
    while (pos + 8 <= wav.size()) {
        const QByteArray id = wav.mid(pos, 4);
        const quint32 size = qFromLittleEndian<quint32>(wav.constData() + pos + 4);
        if (id == "fmt " && size >= 16 && pos + 8 + 16 <= wav.size()) {
            const char *f = wav.constData() + pos + 8;
            format = qFromLittleEndian<quint16>(f);
            channels = qFromLittleEndian<quint16>(f + 2);
            rate = int(qFromLittleEndian<quint32>(f + 4));
            bits = qFromLittleEndian<quint16>(f + 14);
        } else if (id == "data") {
            dataAt = pos + 8;
            dataSize = std::min<qsizetype>(size, wav.size() - dataAt);
            break;
        }
        pos += 8 + size + (size & 1);
    }
    if (format != 1 || channels != 1 || bits != 16 || rate <= 0 || dataAt < 0) {
        m.error = QStringLiteral("not 16-bit mono PCM with a data chunk");
        return m;
    }
    const qsizetype frames = dataSize / 2;
    std::vector<double> x(frames);
    double sum = 0;
    for (qsizetype i = 0; i < frames; ++i) {
        x[i] = qFromLittleEndian<qint16>(wav.constData() + dataAt + 2 * i) / 32768.0;
        sum += x[i];
    }
    m.seconds = double(frames) / rate;
    if (frames == 0)
        return m;
    m.firstSample = x.front();
    m.lastSample = x.back();
    m.dcOffset = sum / frames;
    std::unique_ptr<ebur128_state, void (*)(ebur128_state *)> st(
            ebur128_init(1, unsigned(rate), EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK),
            [](ebur128_state *s) { ebur128_destroy(&s); });
    if (!st) {
        m.error = QStringLiteral("the loudness meter does not take this rate");
        return m;
    }
    ebur128_add_frames_double(st.get(), x.data(), size_t(frames));
    double loudness = -HUGE_VAL, peak = 0;
    ebur128_loudness_global(st.get(), &loudness);
    ebur128_true_peak(st.get(), 0, &peak);
    m.loudness = loudness;
    m.truePeak = peak > 0 ? 20.0 * std::log10(peak) : -HUGE_VAL;
    return m;
}

QStringList cryFaults(const CryMeasure &m)
{
    if (!m.error.isEmpty())
        return {m.error};
    QStringList faults;
    if (m.seconds < kCryShortest || m.seconds >= kCryLongest)
        faults << QStringLiteral("lasts %1 s, not %2 s to under %3 s")
                          .arg(m.seconds, 0, 'f', 2)
                          .arg(kCryShortest)
                          .arg(kCryLongest);
    if (!std::isfinite(m.loudness) || std::abs(m.loudness - kCryLoudness) > kCryLoudnessBand)
        faults << QStringLiteral("loudness %1 LUFS, not %2 ± %3")
                          .arg(m.loudness, 0, 'f', 1)
                          .arg(kCryLoudness)
                          .arg(kCryLoudnessBand);
    if (m.truePeak >= kCryTruePeak)
        faults << QStringLiteral("true peak %1 dBTP, not under %2")
                          .arg(m.truePeak, 0, 'f', 2)
                          .arg(kCryTruePeak);
    if (std::abs(m.firstSample) > kCryEndStep || std::abs(m.lastSample) > kCryEndStep)
        faults << QStringLiteral("starts or ends with a step (%1, %2 of full scale)")
                          .arg(m.firstSample, 0, 'g', 3)
                          .arg(m.lastSample, 0, 'g', 3);
    if (std::abs(m.dcOffset) > kCryDcOffset)
        faults << QStringLiteral("offset %1 of full scale").arg(m.dcOffset, 0, 'g', 3);
    return faults;
}

} // namespace art
