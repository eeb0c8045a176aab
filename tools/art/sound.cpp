// Creature cries and test tones.
//
// A cry is planned from three things: the words the creature's record uses for its voice (a song
// is long and melodic, a trill is a fast run of pulses, a roar is low and rough, clicks are short
// bursts), its build and size (birds sing high, big beasts have low voices and low formants),
// and its type (the timbre of a cry the record says nothing about). Every cry is then brought to
// the same loudness, so that no creature shouts over the others.

#include "art.h"
#include "common.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>

namespace art {

using namespace detail;

namespace {

constexpr int kCryRate = 22050;
constexpr double kLongest = 1.9; // seconds; the sound button plays cries of under two seconds

// Loudness: the RMS of the voiced part of the cry after K-weighting (the broadcast loudness
// filter: a +4 dB shelf above 1.7 kHz, where the ear is keen, and a cut below 40 Hz), over 20 ms
// blocks whose own level lies within 20 dB of the loudest block, so that pauses, fades and the
// tails of a call do not count. Every cry is set to -20 dB by that measure; no sample goes above
// -1 dBFS.
constexpr double kLoudnessBlock = 0.02; // seconds
constexpr double kLoudnessGate = 0.01;  // block energy relative to the loudest: -20 dB
constexpr double kTargetRms = 0.1;      // -20 dBFS
constexpr double kCeiling = 0.891;      // -1 dBFS
constexpr double kLimiterKnee = 0.5;    // -6 dBFS: above it, peaks are rounded off

// What the record says about the voice.
enum class Voice {
    Plain,
    Song,    // песня, поёт: a run of notes, long
    Long,    // протяжный, вой, стон: one or two long drawn calls
    Trill,   // трель, щебет, стрёкот: fast pulses
    Whistle, // свист: pure, gliding
    Squeak,  // писк: short and high
    Croak,   // кваканье: low pulses
    Bleat,   // блеет: a trembling call
    Roar,    // рёв, рык, гул: low and rough
    Bell,    // звон: struck and ringing
    Clicks,  // щелчки, стук, треск, скрип
    Hiss,    // шипение, фырканье, шорох
    Hum,     // гудение, жужжание
    Sigh,    // вздох
};

// Word stems in Russian text: \b and \w must know Cyrillic letters.
bool matches(const QString &text, const char *pattern)
{
    return QRegularExpression(QString::fromUtf8(pattern),
                              QRegularExpression::UseUnicodePropertiesOption)
            .match(text)
            .hasMatch();
}

Voice voiceFor(const QString &description)
{
    struct Cue {
        Voice voice;
        const char *pattern;
    };
    // The first cue found wins: the more telling words come first.
    static const Cue cues[] = {
            {Voice::Song, "песн|поёт|\\bпени[ея]|напева|не умолкает"},
            {Voice::Long,
             "протяжн|долг\\w* (низк|ровн|урчан|крик|стон|гул)|\\bво[ею]т\\b|\\bвой\\b|"
             "стон|гудок|оплакива|трубн"},
            {Voice::Trill, "трел|щебет|стрекоч|стрекот|курлы|перелив"},
            {Voice::Whistle, "свист"},
            {Voice::Squeak, "\\bписк|пищ|попискива"},
            {Voice::Croak, "квак|унк"},
            {Voice::Bleat, "бле[ею]т|блеян"},
            {Voice::Roar, "рык|рыч|рёв|ревёт|ревут|ворч|басовит|мыч|бу-у|гулк(ий|им|ое|ая)"},
            {Voice::Bell, "звон|звенит|звенят|колокол"},
            {Voice::Clicks,
             "щелч|щёлк|щелка|стук|стуч|треск|трещат|трещит|хлоп|скрежет|скрипит|поскрип"},
            {Voice::Hiss, "шип|фырк|пыхт|шурш|шорох|шелест"},
            {Voice::Hum, "гуд|жужж|урч"},
            {Voice::Sigh, "вздох"},
    };
    const QString text = description.toLower();
    for (const Cue &cue : cues) {
        if (matches(text, cue.pattern))
            return cue.voice;
    }
    return Voice::Plain;
}

// The build, as far as the voice cares.
enum class Build { Beast, Bird, Insect, Fish, Serpent, Floater, Plant };

Build buildFor(const QString &body, const QString &description)
{
    const QString b = body.trimmed().toLower();
    if (b == QLatin1String("bird"))
        return Build::Bird;
    if (b == QLatin1String("insect") || b == QLatin1String("beetle")
        || b == QLatin1String("spider"))
        return Build::Insect;
    if (b == QLatin1String("fish") || b == QLatin1String("whale") || b == QLatin1String("jelly"))
        return Build::Fish;
    if (b == QLatin1String("serpent") || b == QLatin1String("worm"))
        return Build::Serpent;
    if (b == QLatin1String("floater") || b == QLatin1String("spirit"))
        return Build::Floater;
    if (b == QLatin1String("plant") || b == QLatin1String("flower") || b == QLatin1String("shrub")
        || b == QLatin1String("stone") || b == QLatin1String("crystal"))
        return Build::Plant;
    if (!b.isEmpty())
        return Build::Beast;
    // No build given: read it from the record.
    struct Cue {
        Build build;
        const char *pattern;
    };
    static const Cue cues[] = {
            {Build::Bird, "птиц|птенц|клюв|оперени|перь[яе]"},
            {Build::Insect, "жук|мотыл|стрекоз|муравей|паук|личинк|\\bос[аы]\\b"},
            {Build::Fish, "рыб[аку]\\b|рыбк|угорь|\\bкит\\b|медуз"},
            {Build::Serpent, "змей|змейк|\\bуж\\b|ящериц"},
            {Build::Floater, "огон[её]к|\\bдух\\b|туман|облак|\\bшар\\b"},
            {Build::Plant, "растени|росток|гриб|стебел|валун|кристалл"},
    };
    const QString text = description.toLower();
    for (const Cue &cue : cues) {
        if (matches(text, cue.pattern))
            return cue.build;
    }
    return Build::Beast;
}

enum class Timbre {
    Soft,    // sine with a little overtone
    Square,  // a driven sine
    Fm,      // frequency modulation
    Reed,    // a sawtooth
    Noisy,   // tone and coloured noise
    Buzz,    // amplitude-modulated
    Bell,    // a struck partial above the tone
    Breath,  // tone with breath
    Formant, // a sawtooth through three vowel resonances, with breath: a voice
    Rasp,    // a formant voice with noise bursts on every pulse: a growl
    Whistle, // a pure tone in a breath of hiss
    Click,   // noise bursts rung through a resonance
    Hiss,    // band noise
};

Timbre timbreForType(Kind kind, Rng &r)
{
    switch (kind) {
    case Kind::Field: return r.chance(0.5) ? Timbre::Formant : Timbre::Reed;
    case Kind::Forest: return r.chance(0.5) ? Timbre::Breath : Timbre::Formant;
    case Kind::Fire: return r.chance(0.5) ? Timbre::Fm : Timbre::Rasp;
    case Kind::Water: return r.chance(0.6) ? Timbre::Soft : Timbre::Fm;
    case Kind::Storm: return r.chance(0.6) ? Timbre::Square : Timbre::Noisy;
    case Kind::Stone: return r.chance(0.5) ? Timbre::Rasp : Timbre::Square;
    case Kind::Sky: return r.chance(0.6) ? Timbre::Breath : Timbre::Soft;
    case Kind::Ice: return r.chance(0.6) ? Timbre::Bell : Timbre::Whistle;
    case Kind::Poison: return r.chance(0.5) ? Timbre::Fm : Timbre::Buzz;
    case Kind::Ore: return r.chance(0.6) ? Timbre::Bell : Timbre::Square;
    case Kind::Dusk: return r.chance(0.5) ? Timbre::Formant : Timbre::Fm;
    case Kind::Star: return r.chance(0.7) ? Timbre::Bell : Timbre::Soft;
    case Kind::Marsh: return r.chance(0.5) ? Timbre::Buzz : Timbre::Formant;
    case Kind::Sand: return r.chance(0.6) ? Timbre::Noisy : Timbre::Rasp;
    }
    return Timbre::Soft;
}

Timbre timbreFor(Voice voice, Build build, Kind kind, Rng &r)
{
    const bool beast = build == Build::Beast || build == Build::Serpent;
    switch (voice) {
    case Voice::Song:
        return build == Build::Bird ? (r.chance(0.5) ? Timbre::Whistle : Timbre::Soft)
                                    : Timbre::Formant;
    case Voice::Long: return beast || build == Build::Fish ? Timbre::Formant : Timbre::Breath;
    case Voice::Trill: return build == Build::Insect ? Timbre::Buzz : Timbre::Soft;
    case Voice::Whistle: return Timbre::Whistle;
    case Voice::Squeak: return r.chance(0.5) ? Timbre::Soft : Timbre::Whistle;
    case Voice::Croak: return Timbre::Rasp;
    case Voice::Bleat: return Timbre::Formant;
    case Voice::Roar: return Timbre::Rasp;
    case Voice::Bell: return Timbre::Bell;
    case Voice::Clicks: return Timbre::Click;
    case Voice::Hiss: return Timbre::Hiss;
    case Voice::Hum: return Timbre::Buzz;
    case Voice::Sigh: return Timbre::Breath;
    case Voice::Plain: break;
    }
    if (build == Build::Insect && r.chance(0.7))
        return Timbre::Buzz;
    if (build == Build::Bird && r.chance(0.6))
        return r.chance(0.5) ? Timbre::Soft : Timbre::Whistle;
    if (build == Build::Serpent && r.chance(0.5))
        return Timbre::Hiss;
    if (build == Build::Floater && r.chance(0.4))
        return Timbre::Bell;
    return timbreForType(kind, r);
}

double buildPitchFactor(Build build)
{
    switch (build) {
    case Build::Bird: return 1.55;
    case Build::Insect: return 1.3;
    case Build::Floater: return 1.12;
    case Build::Plant: return 1.05;
    case Build::Fish: return 0.92;
    case Build::Serpent: return 0.85;
    case Build::Beast: break;
    }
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
    int vowelFrom = 0, vowelTo = 0; // formant sets at the start and the end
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

// A band-pass of constant peak gain (the usual biquad), for the vowel resonances.
struct BandPass {
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double step(double x, double freq, double q, int rate)
    {
        const double w = 2.0 * kPi * std::clamp(freq, 40.0, rate * 0.45) / rate;
        const double alpha = std::sin(w) / (2.0 * q);
        const double a0 = 1.0 + alpha;
        const double y =
                (alpha * x - alpha * x2 + 2.0 * std::cos(w) * y1 - (1.0 - alpha) * y2) / a0;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// Vowel-like resonances (Hz) of a mid-sized voice; scaled by the creature's size.
struct Vowel {
    double f1, f2, f3;
};
constexpr std::array<Vowel, 5> kVowels = {{
        {800, 1200, 2500}, // a
        {500, 900, 2400},  // o
        {350, 700, 2300},  // u
        {550, 1750, 2500}, // e
        {300, 2200, 2900}, // i
}};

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

// A biquad section in direct form I.
struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double step(double x)
    {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

Biquad highShelf(double freq, double gainDb, double q, int rate)
{
    const double a = std::pow(10.0, gainDb / 40.0), w = 2.0 * kPi * freq / rate;
    const double c = std::cos(w), alpha = std::sin(w) / (2.0 * q), s = 2.0 * std::sqrt(a) * alpha;
    const double a0 = (a + 1) - (a - 1) * c + s;
    Biquad f;
    f.b0 = a * ((a + 1) + (a - 1) * c + s) / a0;
    f.b1 = -2 * a * ((a - 1) + (a + 1) * c) / a0;
    f.b2 = a * ((a + 1) + (a - 1) * c - s) / a0;
    f.a1 = 2 * ((a - 1) - (a + 1) * c) / a0;
    f.a2 = ((a + 1) - (a - 1) * c - s) / a0;
    return f;
}

Biquad highPass(double freq, double q, int rate)
{
    const double w = 2.0 * kPi * freq / rate;
    const double c = std::cos(w), alpha = std::sin(w) / (2.0 * q), a0 = 1 + alpha;
    Biquad f;
    f.b0 = (1 + c) / 2 / a0;
    f.b1 = -(1 + c) / a0;
    f.b2 = (1 + c) / 2 / a0;
    f.a1 = -2 * c / a0;
    f.a2 = (1 - alpha) / a0;
    return f;
}

double voicedRms(const QVector<double> &signal)
{
    const int block = int(kLoudnessBlock * kCryRate);
    Biquad shelf = highShelf(1681.97, 4.0, 0.7071, kCryRate);
    Biquad cut = highPass(38.14, 0.5, kCryRate);
    QVector<double> energy;
    double e = 0;
    for (int i = 0; i < signal.size(); ++i) {
        const double k = cut.step(shelf.step(signal[i]));
        e += k * k;
        if ((i + 1) % block == 0) {
            energy.append(e / block);
            e = 0;
        }
    }
    if (energy.isEmpty())
        return 0;
    const double loudest = *std::max_element(energy.begin(), energy.end());
    double sum = 0;
    int count = 0;
    for (double e : energy) {
        if (e >= loudest * kLoudnessGate) {
            sum += e;
            ++count;
        }
    }
    return count ? std::sqrt(sum / count) : 0.0;
}

// Brings the voiced part to the target loudness. Peaks above the knee are rounded off towards
// the ceiling rather than clipped; the few passes make up for the loudness the rounding takes.
QVector<qint16> toPcm(QVector<double> signal)
{
    const double room = kCeiling - kLimiterKnee;
    for (int pass = 0; pass < 4; ++pass) {
        const double rms = voicedRms(signal);
        if (rms <= 1e-9)
            break;
        const double gain = kTargetRms / rms;
        if (std::abs(gain - 1.0) < 1e-4)
            break;
        for (double &v : signal) {
            const double a = std::abs(v * gain);
            const double limited = a <= kLimiterKnee
                    ? a
                    : kLimiterKnee + room * std::tanh((a - kLimiterKnee) / room);
            v = std::copysign(limited, v);
        }
    }
    QVector<qint16> out;
    out.reserve(signal.size());
    for (double v : signal)
        out.append(static_cast<qint16>(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0)));
    return out;
}

// The rhythm of a cry: when each syllable starts, how long it lasts and how it moves.
QVector<Syllable> rhythmFor(Voice voice, Build build, double heightCm, Rng &r)
{
    QVector<Syllable> syl;
    const double lead = 0.012;
    const bool big = heightCm >= 250;
    const auto add = [&](double start, double length, double pitch) {
        Syllable s;
        s.start = start;
        s.length = length;
        s.pitch = pitch;
        s.attack = std::max(0.006, length * r.range(0.08, 0.25));
        s.release = std::max(0.02, length * r.range(0.2, 0.45));
        s.vowelFrom = r.below(int(kVowels.size()));
        s.vowelTo = r.below(int(kVowels.size()));
        syl.append(s);
        return &syl.last();
    };
    double t = lead;
    switch (voice) {
    case Voice::Song: {
        // Notes on a pentatonic ladder; a big singer holds few long, low notes.
        static const int ladder[] = {0, 2, 4, 7, 9, 12, 14};
        const int notes = big ? 2 + r.below(2) : 4 + r.below(5);
        const double total = r.range(1.45, 1.85);
        const double gap = big ? r.range(0.06, 0.12) : r.range(0.02, 0.06);
        const double each = (total - gap * (notes - 1)) / notes;
        int step = r.below(4);
        for (int i = 0; i < notes; ++i) {
            Syllable *s = add(t, each * r.range(0.8, 1.15), std::pow(2.0, ladder[step] / 12.0));
            s->glide = big ? r.range(-0.25, 0.25) : r.range(-0.06, 0.06);
            s->arch = big ? r.range(0.05, 0.2) : 0.0;
            s->attack = std::max(s->attack, big ? 0.08 : 0.015);
            t += s->length + gap;
            step = std::clamp(step + (r.chance(0.5) ? 1 : -1) * (1 + r.below(2)), 0, 6);
        }
        break;
    }
    case Voice::Long: {
        const int calls = 1 + r.below(2);
        const double total = r.range(1.3, 1.85);
        const double gap = 0.1;
        for (int i = 0; i < calls; ++i) {
            Syllable *s = add(t, (total - gap * (calls - 1)) / calls, 1.0 - 0.08 * i);
            s->glide = r.range(-0.35, 0.1);
            s->arch = r.range(0.05, 0.3);
            s->attack = std::max(s->attack, 0.08);
            s->release = std::max(s->release, s->length * 0.4);
            t += s->length + gap;
        }
        break;
    }
    case Voice::Trill: {
        const double rate = r.range(9.0, 18.0);
        const int pulses = int(r.range(0.6, 1.4) * rate);
        for (int i = 0; i < pulses; ++i) {
            Syllable *s = add(t, 0.62 / rate, 1.0 + 0.03 * std::sin(i * 0.9));
            s->glide = r.range(-0.1, 0.15);
            s->attack = 0.006;
            s->release = s->length * 0.5;
            t += 1.0 / rate;
        }
        break;
    }
    case Voice::Whistle: {
        const int calls = 1 + r.below(3);
        for (int i = 0; i < calls; ++i) {
            Syllable *s = add(t, r.range(0.2, 0.45), 1.0 + 0.12 * i);
            s->glide = r.sign() * r.range(0.3, 0.8);
            s->arch = r.range(0.0, 0.3);
            t += s->length + r.range(0.05, 0.12);
        }
        break;
    }
    case Voice::Squeak: {
        const int calls = 2 + r.below(4);
        for (int i = 0; i < calls; ++i) {
            Syllable *s = add(t, r.range(0.05, 0.12), r.range(1.0, 1.3));
            s->glide = r.range(0.1, 0.5);
            s->attack = 0.005;
            t += s->length + r.range(0.04, 0.1);
        }
        break;
    }
    case Voice::Croak: {
        const int calls = 2 + r.below(3);
        for (int i = 0; i < calls; ++i) {
            Syllable *s = add(t, r.range(0.12, 0.25), 1.0);
            s->glide = -r.range(0.05, 0.2);
            s->vowelFrom = 2;
            s->vowelTo = 0;
            t += s->length + r.range(0.12, 0.3);
        }
        break;
    }
    case Voice::Bleat: {
        const int calls = 1 + r.below(2);
        for (int i = 0; i < calls; ++i) {
            Syllable *s = add(t, r.range(0.35, 0.6), 1.0 - 0.05 * i);
            s->glide = -r.range(0.05, 0.2);
            s->vowelFrom = 3;
            s->vowelTo = 0;
            t += s->length + 0.15;
        }
        break;
    }
    case Voice::Roar: {
        const int calls = 1 + r.below(2);
        for (int i = 0; i < calls; ++i) {
            Syllable *s = add(t, r.range(0.6, 1.1) / calls * (calls == 1 ? 1.0 : 1.5), 1.0);
            s->arch = r.range(0.1, 0.3);
            s->glide = -r.range(0.1, 0.4);
            s->attack = std::max(s->attack, 0.06);
            s->vowelFrom = 2;
            s->vowelTo = 0;
            t += s->length + 0.12;
        }
        break;
    }
    case Voice::Bell: {
        const int strikes = 1 + r.below(3);
        for (int i = 0; i < strikes; ++i) {
            Syllable *s = add(t, r.range(0.45, 0.75), std::pow(2.0, r.range(-0.2, 0.4)));
            s->attack = 0.004;
            s->release = s->length * 0.6;
            t += r.range(0.22, 0.4);
        }
        break;
    }
    case Voice::Clicks: {
        const int clicks = 5 + r.below(10);
        const double spacing = r.range(0.045, 0.11);
        for (int i = 0; i < clicks; ++i) {
            Syllable *s = add(t, r.range(0.012, 0.03), r.range(0.9, 1.1));
            s->attack = 0.001;
            s->release = s->length * 0.8;
            t += spacing * r.range(0.8, 1.2);
        }
        break;
    }
    case Voice::Hiss: {
        const int calls = 1 + r.below(2);
        for (int i = 0; i < calls; ++i) {
            Syllable *s = add(t, r.range(0.3, 0.65), 1.0);
            s->attack = 0.02;
            s->release = s->length * 0.5;
            t += s->length + 0.1;
        }
        break;
    }
    case Voice::Hum: {
        Syllable *s = add(t, r.range(0.7, 1.3), 1.0);
        s->glide = r.range(-0.1, 0.1);
        s->attack = 0.08;
        t += s->length;
        break;
    }
    case Voice::Sigh: {
        Syllable *s = add(t, r.range(0.9, 1.4), 1.0);
        s->glide = -r.range(0.2, 0.5);
        s->attack = 0.15;
        s->release = s->length * 0.6;
        s->vowelFrom = 0;
        s->vowelTo = 2;
        t += s->length;
        break;
    }
    case Voice::Plain: {
        // One to four calls of varied shape; a bird glides further.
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
        const double pitchStep = r.range(-0.12, 0.12);
        const int contourKind = r.below(5);
        const double glideSize = r.range(0.08, 0.55) * (build == Build::Bird ? 1.6 : 1.0);
        for (int i = 0; i < count; ++i) {
            Syllable *s = add(t, std::max(0.08, voiced * weights[i] / wsum),
                              std::pow(2.0, pitchStep * i + r.range(-0.04, 0.04)));
            switch ((contourKind + (r.chance(0.25) ? 1 : 0)) % 5) {
            case 0: s->glide = glideSize; break;  // rising
            case 1: s->glide = -glideSize; break; // falling
            case 2:
                s->arch = glideSize;
                s->glide = -glideSize * 0.4;
                break;                                   // arch
            case 3: s->arch = -glideSize * 0.6; break;   // dip
            default: s->glide = glideSize * 0.15; break; // level
            }
            s->level = (i == 0) ? 1.0 : r.range(0.7, 1.0);
            t += s->length + gap;
        }
        t -= gap;
        break;
    }
    }
    // Squeeze the rhythm when it would run past the longest cry, so no call is cut short.
    double end = lead;
    for (const Syllable &s : syl)
        end = std::max(end, s.start + s.length);
    end += lead;
    const double longest = kLongest - 0.02;
    if (end > longest) {
        const double k = (longest - 2 * lead) / (end - 2 * lead);
        for (Syllable &s : syl) {
            s.start = lead + (s.start - lead) * k;
            s.length *= k;
            s.attack *= k;
            s.release *= k;
        }
    }
    return syl;
}

} // namespace

QByteArray creatureCry(const CreatureLook &look, const QString &description)
{
    Rng r(seedOf(look.name, look.number, 0x5EED0C41ULL));
    const Kind kind = kindOf(look.type);
    const Voice voice = voiceFor(description);
    const Build build = buildFor(look.body, description);
    Rng tr = r.fork(1);
    const Timbre timbre = timbreFor(voice, build, kind, tr);

    const double height = std::clamp(look.heightCm > 0 ? double(look.heightCm) : 60.0, 5.0, 3000.0);
    double base = 3000.0 / std::pow(height, 0.43) * buildPitchFactor(build) * r.range(0.9, 1.12);
    if (voice == Voice::Roar || voice == Voice::Croak)
        base *= 0.6;
    else if (voice == Voice::Squeak)
        base *= 2.0;
    else if (voice == Voice::Whistle)
        base = std::max(base * 1.6, 900.0);
    base = std::clamp(base, 60.0, 2600.0);
    // Resonances follow size: a large body has a long throat and low formants.
    const double formantScale = std::clamp(std::pow(60.0 / height, 0.22), 0.55, 1.6);

    Rng rr = r.fork(3);
    const QVector<Syllable> syl = rhythmFor(voice, build, height, rr);
    double end = 0;
    for (const Syllable &s : syl)
        end = std::max(end, s.start + s.length);
    const double total = std::clamp(end + 0.012, 0.3, kLongest);
    const int frames = static_cast<int>(total * kCryRate);

    // Voice.
    const double vibRate = r.range(4.0, 9.5);
    double vibDepth = r.chance(0.75) ? r.range(0.005, 0.035) : 0.0;
    if (voice == Voice::Song || voice == Voice::Long)
        vibDepth = std::max(vibDepth, 0.015);
    const double tremolo = voice == Voice::Bleat ? r.range(6.0, 9.0) : 0.0;
    const double fmRatio = std::array<double, 5>{1.0, 2.0, 0.5, 1.41, 3.0}[r.below(5)];
    const double fmIndex = r.range(0.8, 2.6);
    const double squareDrive = r.range(1.6, 3.5);
    const double buzzRate = r.range(28.0, 110.0);
    const double noiseMix = r.range(0.15, 0.45);
    const double bellRatio = r.range(2.4, 3.6);
    const double breath = r.range(0.06, 0.16); // breath noise under a formant voice
    Rng noise = r.fork(2);
    Resonator reso;
    std::array<BandPass, 3> formants;
    BandPass breathBand;

    QVector<double> signal(frames, 0.0);
    double phase = 0, phase2 = 0, sawT = 0;
    int period = 0;
    const Syllable *cur = nullptr;
    for (int i = 0; i < frames; ++i) {
        const double time = double(i) / kCryRate;
        if (!cur || time < cur->start || time >= cur->start + cur->length) {
            cur = nullptr;
            for (const Syllable &s : syl) {
                if (time >= s.start && time < s.start + s.length) {
                    cur = &s;
                    break;
                }
            }
        }
        const double white = noise.range(-1.0, 1.0);
        if (!cur) {
            reso.step(0.0, base, 4.0, kCryRate);
            for (BandPass &f : formants)
                f.step(0.0, 500.0, 4.0, kCryRate);
            breathBand.step(0.0, 2000.0, 1.0, kCryRate);
            continue;
        }
        const double u = (time - cur->start) / cur->length;
        const double oct = cur->glide * u + cur->arch * std::sin(kPi * u);
        const double vib = 1.0 + vibDepth * std::sin(2.0 * kPi * vibRate * time);
        const double f = std::min(base * cur->pitch * std::pow(2.0, oct) * vib, 4000.0);
        phase += 2.0 * kPi * f / kCryRate;
        if (phase > 2.0 * kPi * 1024)
            phase -= 2.0 * kPi * 1024;
        const double dt = f / kCryRate;
        sawT += dt;
        if (sawT >= 1.0) {
            sawT -= 1.0;
            ++period;
        }
        // The vowel moves from its opening to its closing shape through the syllable.
        const Vowel &va = kVowels[cur->vowelFrom], &vb = kVowels[cur->vowelTo];
        const double vu = ramp(u);
        const double f1 = (va.f1 + (vb.f1 - va.f1) * vu) * formantScale;
        const double f2 = (va.f2 + (vb.f2 - va.f2) * vu) * formantScale;
        const double f3 = (va.f3 + (vb.f3 - va.f3) * vu) * formantScale;
        const auto throat = [&](double source) {
            return formants[0].step(source, f1, 5.0, kCryRate) * 1.0
                    + formants[1].step(source, f2, 7.0, kCryRate) * 0.6
                    + formants[2].step(source, f3, 9.0, kCryRate) * 0.3;
        };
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
        case Timbre::Reed: v = 0.6 * sawAt(sawT, dt); break;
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
        case Timbre::Formant: {
            const double air = breathBand.step(white, f2 * 1.4, 1.2, kCryRate);
            v = throat(sawAt(sawT, dt)) * 1.6 + breath * 2.0 * air;
            break;
        }
        case Timbre::Rasp: {
            // Noise bursts at the start of every pulse, and every other pulse weaker: a growl.
            const double burst = white * std::pow(1.0 - sawT, 6.0);
            const double pulse = sawAt(sawT, dt) * (period % 2 ? 0.65 : 1.0);
            v = throat(pulse * 0.8 + burst * 1.1) * 1.6;
            break;
        }
        case Timbre::Whistle: {
            const double air = breathBand.step(white, f, 6.0, kCryRate);
            v = std::sin(phase) + 0.05 * std::sin(2 * phase) + 0.5 * air;
            break;
        }
        case Timbre::Click: {
            const double ring = reso.step(white, std::min(f * 3.0, 6000.0), 8.0, kCryRate) * 8.0;
            v = ring * std::exp(-(time - cur->start) * 180.0) + 0.3 * white * (u < 0.1 ? 1.0 : 0.0);
            break;
        }
        case Timbre::Hiss: {
            const double band = breathBand.step(white, 3500.0 * formantScale, 0.9, kCryRate);
            v = band * 1.6 + 0.15 * std::sin(phase);
            break;
        }
        }
        if (timbre != Timbre::Noisy && timbre != Timbre::Breath && timbre != Timbre::Click)
            reso.step(white, f, 4.0, kCryRate);
        const double local = time - cur->start;
        double env = ramp(local / cur->attack) * ramp((cur->length - local) / cur->release);
        if (timbre == Timbre::Bell || voice == Voice::Bell)
            env = ramp(local / cur->attack) * std::exp(-local / (cur->length * 0.35))
                    * ramp((cur->length - local) / 0.02);
        else
            env *= 1.0 - 0.25 * u; // a slight decay through the syllable
        if (tremolo > 0)
            env *= 0.7 + 0.3 * std::sin(2.0 * kPi * tremolo * time);
        signal[i] = v * env * cur->level;
    }
    return wavFile(toPcm(signal), kCryRate);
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

const QStringList &bodyPlans()
{
    static const QStringList plans = {
            "quadruped", "grazer", "heavy",  "longneck", "biped",  "serpent", "worm", "bird",
            "fish",      "whale",  "jelly",  "insect",   "beetle", "spider",  "crab", "floater",
            "spirit",    "plant",  "flower", "shrub",    "stone",  "crystal"};
    return plans;
}

QString buildOfPlan(const QString &plan)
{
    static const QHash<QString, QString> builds = {
            {"quadruped", "quadruped"}, {"grazer", "quadruped"}, {"heavy", "quadruped"},
            {"longneck", "quadruped"},  {"biped", "biped"},      {"serpent", "serpent"},
            {"worm", "serpent"},        {"bird", "bird"},        {"fish", "fish"},
            {"whale", "fish"},          {"jelly", "floater"},    {"insect", "insect"},
            {"beetle", "insect"},       {"spider", "insect"},    {"crab", "insect"},
            {"floater", "floater"},     {"spirit", "floater"},   {"plant", "plant"},
            {"flower", "plant"},        {"shrub", "plant"},      {"stone", "biped"},
            {"crystal", "floater"}};
    return builds.value(plan, QStringLiteral("quadruped"));
}

} // namespace art
