#pragma once
// The sound side of the platform, in a module of its own: the program loads it when it first
// plays a sound, so that Qt Multimedia and the sound server's client libraries are linked then,
// not when the program starts. The module is a plain shared library with one entry point.

#include "core/wavfile.h"

#include <QByteArray>
#include <QString>

namespace glim::audio {

// Raised whenever Output changes, so that a module left over from another build is refused
// instead of being called through the wrong table.
inline constexpr int kInterfaceVersion = 1;

class Output
{
public:
    virtual ~Output() = default;

    // Plays `samples`, in the format `info` describes, from their first byte and returns at
    // once; a sound still playing stops. Returns why the sound cannot be played, or an empty
    // text.
    virtual QString play(const WavInfo &info, const QByteArray &samples) = 0;
};

// The entry point, looked up by this name: a new output, or null when the module was built for
// another interface version.
using CreateOutput = Output *(*)(int interfaceVersion);
inline constexpr char kCreateOutputSymbol[] = "glimCreateAudioOutput";

} // namespace glim::audio
