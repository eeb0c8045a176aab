#pragma once
// The lines of an entry record by position. A record is nine lines of Windows-1251 text, read
// as they are: nothing is trimmed or parsed, height and weight included. The entry view shows
// the first eight and finds the picture and the sound by the ninth; glimcheck reads them the
// same way.

namespace glim::recordline {

inline constexpr int kTitle = 0;        // the panel title, lblInfo1(6)
inline constexpr int kEnglishName = 1;  // lblInfo1(0); the five value lines that follow it
inline constexpr int kJapaneseName = 2; // fill lblInfo1(1) to lblInfo1(5) in order
inline constexpr int kEvolutions = 3;
inline constexpr int kType = 4;
inline constexpr int kHeight = 5;      // centimetres, shown followed by " см."
inline constexpr int kWeight = 6;      // kilograms, shown followed by " кг."
inline constexpr int kDescription = 7; // Opis, one line of any length
inline constexpr int kMediaKey = 8;    // not shown: names the picture and sound files
inline constexpr int kCount = 9;       // lines read; any after them are ignored

// The lblInfo1 index of a value line, kEnglishName to kWeight.
constexpr int valueLabel(int line)
{
    return line - kEnglishName;
}

} // namespace glim::recordline
