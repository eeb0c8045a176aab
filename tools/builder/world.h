#pragma once
// The world as the content source describes it, checked for everything the program could not
// show, and planned into the files of the data folder.

#include "art.h"
#include "voice.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace pack {

// How a creature's picture is drawn: its block in drawing/*.txt.
struct Drawing {
    QString plan, pose;
    int legs = 0, wings = 0;
    QStringList features; // empty for "none"
    QString accent;       // a colour word or empty
    QString note;         // what the picture must show, in words
    QString where;
};

struct Creature {
    int number = 0;
    QString name, english, japanese, evolutions, type, height, weight, description, colour;
    bool cry = false;
    art::Voice voice; // what the cry is made of, when there is one
    QString where;
    Drawing drawing;
};

struct Region {
    QString title, english, japanese, evolutions, type, height, weight, description;
};

struct Badge {
    int row = 0;
    QString rowText, english, leader, place, glimlings, shape, colour;
    bool female = false; // the leader's gender and age (young, adult, old) shape the portrait
    QString age;
};

struct Ball {
    int row = 0;
    QString rowText, english, category, description, pattern, colour;
};

struct World {
    QList<Creature> creatures; // ordered by number
    std::array<Region, 2> regions;
    QString firstRow, secondRow, separator;
    QList<Badge> badges; // rows 0..24 without the blank rows 9 and 15
    QList<Ball> balls;   // rows 0..19
    QStringList help, about;
};

inline constexpr int kCreatures = 251;
inline constexpr int kFirstRegion = 151;

// Reads content/ (creatures/*.txt, drawing/*.txt, regions.txt, lists.txt, badges.txt, balls.txt, help.txt,
// about.txt); each fault goes to `errors` naming its file and item.
World loadWorld(const QString &contentDir, QStringList *errors);

// Checks that need the whole world: unique names, chains that agree both ways, and the section
// records (checkRegions).
void checkWorld(const World &world, QStringList *errors);

// The section records' height and weight are the medians of their creatures, and their count line
// starts with the number of creatures.
void checkRegions(const World &world, QStringList *errors);

struct PackFile {
    QString path; // relative to the data folder, "/" separated
    QByteArray bytes;
};

struct Pack {
    QList<PackFile> files;
    QStringList badgeRows; // the 25 rows of the badge list
    QStringList ballRows;  // the 20 rows of the ball list
    const PackFile *find(const QString &path) const;
};

// The name part that marks a picture's sibling drawn at twice the density: ppd/001.glm has
// ppd/001@2x.glm beside it, twice as wide and twice as high.
inline const QString kDenseSuffix = QStringLiteral("@2x");

// What the picture generator is given for a creature.
art::CreatureLook lookOf(const Creature &c);

// Every file of the data folder, in memory. Text is Windows-1251 with CR LF.
Pack planPack(const World &world, QStringList *errors);

// The name-list rows and record file names, and the check that the sorted listing of the
// record folder pairs each entry row with its own record (what the program's index relies on).
QStringList nameOrderRows(const World &world);
QStringList numberOrderRows(const World &world);
QString recordFileName(int position);
void checkPairing(const QStringList &nameRows, const QStringList &fileNames, QStringList *errors);

// Replaces the data folder with the planned files; a settings file already there is kept.
bool writePack(const Pack &pack, const QString &dataDir, QStringList *errors);

} // namespace pack
