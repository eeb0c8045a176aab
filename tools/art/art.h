#pragma once
// The window's fixed pictures and a test tone for the shipped data pack (the world's pictures
// are SVG drawings, rendered by svg.h; the cries are voiced by voice.h). Everything here is
// deterministic: the same input always gives the same pixels and the same samples, so a rebuild
// of the data folder is reproducible byte for byte.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

namespace art {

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

// Creature cries are made from their voice descriptions: see voice.h.

// A plain sine tone as a WAV file (used by tests of real playback).
QByteArray toneWav(double frequencyHz, int milliseconds, int sampleRate = 22050);

} // namespace art
