#pragma once
// Every file and folder the program reads or writes, as the fixed text that follows the program
// folder. The texts are the window's own: both separators split folders and names match
// case-blind after an exact match, so "\data\l2.dat" and "/data/l2.dat" name the same file. The
// two spellings of the name-order list are kept apart because on a case-sensitive file system a
// folder may hold both, and each reader takes the exact one first.

namespace glim::datafile {

// Settings and name lists.
inline constexpr char kSettings[] = "\\data\\iniopt.dat";            // the two settings lines
inline constexpr char kNameListAtStart[] = "\\data\\iniName.dat";    // name order, at start-up
inline constexpr char kNameListByName[] = "\\data\\ininame.dat";     // name order, after Ok
inline constexpr char kNameListByNumber[] = "\\data\\ininumber.dat"; // number order, "#007 Name"

// Entry records, pictures and sounds.
inline constexpr char kRecords[] = "\\data\\pid";                     // the folder the index lists
inline constexpr char kRecordPrefix[] = "\\data\\pid\\";              // + a listed file name
inline constexpr char kFirstSectionRecord[] = "\\data\\pid\\01.glm";  // shown for list row 0
inline constexpr char kSecondSectionRecord[] = "\\data\\pid\\r8.glm"; // shown for list row 154
inline constexpr char kPictureFolder[] = "\\data\\ppd\\";             // + media key + ".glm"
inline constexpr char kSoundFolder[] = "\\data\\dns\\";               // + media key + ".glm"
inline constexpr char kMediaExtension[] = ".glm";

// Fixed pictures of the window.
inline constexpr char kLampIdle[] = "/data/l1.dat";        // pct2 at rest
inline constexpr char kLampLit[] = "\\data\\l2.dat";       // pct2 while a pick reads
inline constexpr char kDecoration[] = "/data/l3.dat";      // pct3
inline constexpr char kTitleLogo[] = "/data/glmlogo.dat";  // pct4
inline constexpr char kLargeLogo[] = "/data/glmlogo2.dat"; // pct6, over the frame
inline constexpr char kBallIcon[] = "/data/gball.dat";     // pct8 and pct9
inline constexpr char kOrnament[] = "/data/ppka.dat";      // pct11(0) and pct11(1)
inline constexpr char kArrowFace[] = "/data/UD.dat";       // the four scroll arrows
inline constexpr char kAboutLogo[] = "\\data\\logqvx.dat"; // pctlogo
inline constexpr char kLinkCursor[] = "\\data\\cur.dat";   // over the three links

// Side viewers: prefix + row number + ".glm".
inline constexpr char kBadgePhotoPrefix[] = "/data/badge/b";   // the leader, in imgGlim
inline constexpr char kBadgePicturePrefix[] = "/data/badge/a"; // the badge, in imgBadge
inline constexpr char kBadgeTextPrefix[] = "/data/badge/";     // four lines
inline constexpr char kBallPicturePrefix[] = "/data/ball/a";   // the ball, in imgGlim
inline constexpr char kBallTextPrefix[] = "/data/ball/";       // three lines

// Pages.
inline constexpr char kHelpPage[] = "\\data\\plh.dat";
inline constexpr char kAboutPage[] = "\\data\\1t.dat";

} // namespace glim::datafile
