#pragma once
// Creature voices: what a creature's cry is made of, as its record in content/ describes it, the
// synthesis of the cry from that description, and the measures every shipped cry must meet.
//
// A cry is a source (glottal pulses, a syrinx whistle, wingbeats, clicks, bubbles, air, grinding
// stone) shaped by the resonances of the body, with its own pitch contour, rhythm, roughness,
// breath and ring. The finished cry is brought to one loudness by EBU R128 integrated loudness
// (libebur128) with its true peak held under the ceiling.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

namespace art {

// What makes the sound.
enum class VoiceSource {
    Throat, // a larynx: glottal pulses through the vocal tract (mammals, frogs, reptiles)
    Beak,   // a syrinx: whistled, nearly pure notes (birds)
    Wings,  // wingbeats: a buzz at the wingbeat rate (insects, hummers)
    Shell,  // hard parts struck or rubbed: clicks and chirrs, rung at the pitch
    Water,  // bubbles and gurgles
    Wind,   // air through a narrow place: hiss, whoosh, whistle
    Stone,  // grinding and rumbling; with ring, a struck stone or crystal
};

// How the pitch moves through each call.
enum class VoiceContour { Level, Rise, Fall, Arch, Dip, Song };

struct Voice {
    VoiceSource source = VoiceSource::Throat;
    double pitchHz = 200; // the fundamental (for clicks, hiss and bubbles: their resonance)
    VoiceContour contour = VoiceContour::Level;
    double seconds = 1.0; // the whole cry, ends included
    int calls = 1;        // separate calls, evenly spaced
    double pulseRate = 0; // pulses per second within a call (a churr, a trill); 0: smooth
    double rough = 0;     // 0..1: jitter, subharmonics, noise in the pulses
    double breath = 0;    // 0..1: air beside the tone
    double ring = 0;      // 0..1: how long each strike rings on, as a bell
};

// The part of a creature's record the voice needs beyond its fields: the name and number seed
// the small variations, the height sizes the body's resonances.
struct VoiceOwner {
    int number = 0;
    QString name;
    int heightCm = 60;
};

// The content fields of a voice, in the order a block lists them.
const QStringList &voiceFields();

// Reads the voice fields (`voice`, `pitch`, `contour`, `length`, `rhythm`, `rough`, `breath`,
// `ring`); each fault goes to `problems` as "field: what is wrong".
Voice voiceFromFields(const QHash<QString, QString> &fields, QStringList *problems);

// The cry as a complete RIFF/WAVE file: PCM, 16-bit, mono, 22050 Hz.
QByteArray voiceCry(const Voice &voice, const VoiceOwner &owner);

// What every cry must meet.
inline constexpr int kCryRate = 22050;
inline constexpr double kCryLoudness = -20.0;      // LUFS, EBU R128 integrated
inline constexpr double kCryLoudnessBand = 1.0;    // LU either side of the target
inline constexpr double kCryTruePeak = -1.0;       // dBTP, never reached
inline constexpr double kCryShortest = 0.45;       // seconds: one loudness block and a little
inline constexpr double kCryLongest = 2.0;         // seconds, never reached
inline constexpr double kCryEndStep = 4.0 / 32768; // first and last sample: at most this
inline constexpr double kCryDcOffset = 0.002;      // mean sample, relative to full scale

struct CryMeasure {
    QString error; // empty when the file could be read as a 16-bit mono wave
    double seconds = 0;
    double loudness = 0;                                  // LUFS
    double truePeak = 0;                                  // dBTP
    double firstSample = 0, lastSample = 0, dcOffset = 0; // relative to full scale
};

CryMeasure measureCry(const QByteArray &wav);

// What is wrong with a cry, one phrase each; empty when it meets every measure above.
QStringList cryFaults(const CryMeasure &measure);

} // namespace art
