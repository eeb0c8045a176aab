#pragma once
// Procedural art and sound for the shipped data pack. Everything here is deterministic: the same
// input always gives the same pixels and the same samples, so a rebuild of the data folder is
// reproducible byte for byte.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

namespace art {

// What the creature generator knows of a creature: its record and its drawing block.
struct CreatureLook {
    int number = 0; // 1..251
    QString name;   // Russian name, seeds the small variations
    QString type;   // first type of the record, e.g. "Огненный"
    QString colour; // red, orange, yellow, green, teal, blue, purple, pink, brown, grey, white, black
    int heightCm = 0; // scales the figure within the frame

    // From the drawing block: what the figure is and how it holds itself.
    QString plan;         // one of bodyPlans()
    QString pose;         // one of bodyPoses()
    int legs = 0;         // 0..8
    int wings = 0;        // 0, 2 or 4
    QStringList features; // any of bodyFeatures()
    QString accent;       // a colour word or empty: the second colour

    // The rough build the cry is voiced for, derived from the plan: quadruped, biped, serpent,
    // bird, fish, insect, floater or plant.
    QString body;
};

// The words a drawing block may use.
const QStringList &bodyPlans();
const QStringList &bodyPoses();
const QStringList &bodyFeatures();
// The rough build of a plan (see CreatureLook::body).
QString buildOfPlan(const QString &plan);

// A creature picture of 220 x 230 logical pixels on white, drawn at `scale` device pixels per
// logical pixel (2 gives a crisp 440 x 460 picture of the same drawing).
QImage creaturePicture(const CreatureLook &look, qreal scale = 1.0);

// The picture of a section record: 1 = first region, 2 = second region. 220 x 230 logical
// pixels, drawn at `scale` device pixels per logical pixel like the creature pictures.
QImage regionPicture(int region, qreal scale = 1.0);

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

// Badge viewer: a leader portrait (220 x 230 logical pixels, fits 233 x 244) and a badge
// (63 x 57). The portrait follows the leader's gender and age ("young", "adult" or "old").
// As with the creature pictures, `scale` device pixels per logical pixel give the same drawing
// at a higher density.
QImage leaderPortrait(int number, const QString &leaderName, bool female, const QString &age,
                      qreal scale = 1.0);
QImage badgePicture(int number, const QString &shape, const QString &colour, qreal scale = 1.0);

// Ball viewer: a ball or category picture (220 x 230 logical pixels, fits 233 x 244), at
// `scale` device pixels per logical pixel.
QImage ballPicture(int number, const QString &pattern, const QString &colour, qreal scale = 1.0);

// Creature cries are made from their voice descriptions: see voice.h.

// A plain sine tone as a WAV file (used by tests of real playback).
QByteArray toneWav(double frequencyHz, int milliseconds, int sampleRate = 22050);

} // namespace art
