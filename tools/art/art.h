#pragma once
// The window's fixed pictures and the creatures' cries for the shipped data pack (the world's
// pictures are SVG drawings, rendered by svg.h). Everything here is deterministic: the same
// input always gives the same pixels and the same samples, so a rebuild of the data folder is
// reproducible byte for byte.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

namespace art {

// What the cry of a creature is made from: its record and the rough build of its body.
struct CreatureLook {
    int number = 0; // 1..251
    QString name;   // Russian name, seeds the small variations
    QString type;   // first type of the record, e.g. "Огненный"
    QString colour; // red, orange, yellow, green, teal, blue, purple, pink, brown, grey, white, black
    int heightCm = 0; // sets how deep the voice is

    // The rough build the cry is voiced for: quadruped, biped, serpent, bird, fish, insect,
    // floater or plant (see buildOfPlan).
    QString body;
};

// The words a build block of content/builds may use for a creature's plan, and the rough
// build of each (see CreatureLook::body).
const QStringList &bodyPlans();
QString buildOfPlan(const QString &plan);

// Fixed pictures of the window (sizes in pixels are the controls' sizes). With a scale of 2 the
// same picture is drawn with twice the pixels each way, for dense screens; its device pixel
// ratio then says so.
QImage lampIdle(int scale = 1);     // 43 x 43
QImage lampLit(int scale = 1);      // 43 x 43
QImage decoration(int scale = 1);   // 62 x 17   (l3)
QImage titleLogo(int scale = 1);    // 188 x 66  ("Glimarium" lettering)
QImage largeLogo(int scale = 1);    // 340 x 240 ("Glimarium" lettering, big)
QImage ballIcon(int scale = 1);     // 23 x 23
QImage sideOrnament(int scale = 1); // 20 x 38   (ppka)
QImage arrowFace(int scale = 1);    // 10 x 11   (face of the scroll buttons)
QImage aboutLogo(int scale = 1);    // 235 x 246
QByteArray cursorFile();            // a Windows .cur file, 32 x 32, hot spot at the pointer's tip

// A creature's cry as a complete RIFF/WAVE file: PCM, 16-bit, mono, 22050 Hz, under 2 seconds,
// all cries equally loud. What the description says of the voice (a song, a trill, a roar...)
// sets the cry's length and character.
QByteArray creatureCry(const CreatureLook &look, const QString &description);

// A plain sine tone as a WAV file (used by tests of real playback).
QByteArray toneWav(double frequencyHz, int milliseconds, int sampleRate = 22050);

} // namespace art
