#pragma once
// Procedural art and sound for the shipped data pack. Everything here is deterministic: the same
// input always gives the same pixels and the same samples, so a rebuild of the data folder is
// reproducible byte for byte.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace art {

// What the creature generator knows of a creature (from its content block).
struct CreatureLook {
    int number = 0; // 1..251
    QString name;   // Russian name, seeds the variation
    QString type;   // first type of the record, e.g. "Огненный"
    QString body;   // quadruped, biped, serpent, bird, fish, insect, floater, plant
    QString colour; // red, orange, yellow, green, teal, blue, purple, pink, brown, grey, white, black
    int heightCm = 0; // scales the figure within the frame
};

// A creature picture, at most 220 x 230 pixels, white background.
QImage creaturePicture(const CreatureLook &look);

// The picture of a section record: 1 = first region, 2 = second region.
QImage regionPicture(int region);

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
QImage arrowFace();                 // 10 x 11   (face of the scroll buttons)
QImage aboutLogo(int scale = 1);    // 235 x 246
QByteArray cursorFile();            // a Windows .cur file, 32 x 32, hot spot at the pointer's tip

// Badge viewer: a leader portrait (fits 233 x 244) and a badge (fits 63 x 57).
QImage leaderPortrait(int number, const QString &leaderName);
QImage badgePicture(int number, const QString &shape, const QString &colour);

// Ball viewer: a ball or category picture (fits 233 x 244).
QImage ballPicture(int number, const QString &pattern, const QString &colour);

// A creature's cry as a complete RIFF/WAVE file: PCM, 16-bit, mono, 22050 Hz, under 2 seconds.
QByteArray creatureCry(const CreatureLook &look);

// A plain sine tone as a WAV file (used by tests of real playback).
QByteArray toneWav(double frequencyHz, int milliseconds, int sampleRate = 22050);

} // namespace art
