#pragma once
// The rows of the name list by position: both list files hold 256 rows whose kinds are fixed by
// where they stand, two sections of 151 and 100 creatures each led by a section row.

namespace glim::listrow {

inline constexpr int kCount = 256;                // rows of each name-list file
inline constexpr int kFirstSection = 0;           // section row of the first region
inline constexpr int kFirstSeparator = 1;         // moves the selection to kFirstSection
inline constexpr int kFirstEntry = 2;             // first creature row
inline constexpr int kSecondSeparatorAbove = 153; // moves the selection to kSecondSection
inline constexpr int kSecondSection = 154;        // section row of the second region
inline constexpr int kSecondSeparatorBelow = 155; // moves the selection to kSecondSection
inline constexpr int kNumberPrefix = 5;           // "#007 " before the name in number order

} // namespace glim::listrow

// The rows of the two viewers' lists, fixed as the name list's are. The badge list has three
// leagues, each led by a header row; a blank row before the second and the third header moves
// the selection on to that header, so the files of the two blank rows are never read.
namespace glim::badgerow {

inline constexpr int kCount = 25;
inline constexpr int kFirstBlank = 9;    // moves the selection to kSecondLeague
inline constexpr int kSecondLeague = 10; // header of the second league
inline constexpr int kSecondBlank = 15;  // moves the selection to kThirdLeague
inline constexpr int kThirdLeague = 16;  // header of the third league

} // namespace glim::badgerow

namespace glim::ballrow {

inline constexpr int kCount = 20;

} // namespace glim::ballrow
