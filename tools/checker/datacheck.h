#pragma once
// Checks a data folder the way the program reads it, with the program's own readers, and names
// every file in which a user would meet a fault: one finding a line, "FILE: what is wrong".

#include <QSize>
#include <QString>
#include <QStringList>

namespace glim::check {

// The frames pictures are drawn centred into, in pixels; a larger picture is cut off.
inline constexpr QSize kPictureFrame(233, 244); // imgGlim: creatures, leaders, balls
inline constexpr QSize kBadgeFrame(63, 57);     // imgBadge

// The file numbers the badge and ball viewers read: the badge list's rows 0..24 except the two
// that show the next row's files, and every row 0..19 of the ball list.
QList<int> badgeNumbers();
QList<int> ballNumbers();

struct Report {
    enum Status { Sound = 0, Findings = 1, Unreadable = 2 };
    Status status = Sound;
    QStringList findings;
};

// `dataFolder` is the folder the program would find as "data" beside itself.
Report checkDataFolder(const QString &dataFolder);

} // namespace glim::check
