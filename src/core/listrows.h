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
