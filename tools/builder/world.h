#pragma once
// The world as the content source describes it, checked for everything the program could not
// show, and planned into the files of the data folder.

#include "art.h"
#include "voice.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <array>

namespace pack {

// A picture's drawing: an SVG file of content/pictures, read and checked. `svg` is empty when
// the file is missing or refused (the fault is reported as it is read).
struct Drawing {
    QByteArray svg;
    QSize canvas;
    QString where; // "pictures/creatures/001.svg"
};

// The canvas of every picture the viewers show in their 233 x 244 frames (creatures, section
// records, leaders, balls), and of a badge.
inline constexpr QSize kPictureCanvas{220, 230};
inline constexpr QSize kEmblemCanvas{63, 57};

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
    Drawing drawing;
};

struct Badge {
    int row = 0;
    QString rowText, english, leader, place, glimlings, shape, colour;
    bool female = false; // the leader's gender and age (young, adult, old) shape the portrait
    QString age;
    Drawing leaderDrawing, emblemDrawing;
};

struct Ball {
    int row = 0;
    QString rowText, english, category, description, pattern, colour;
    Drawing drawing;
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

// Reads content/ (creatures/*.txt, regions.txt, lists.txt, badges.txt, balls.txt,
// help.txt, about.txt, and every drawing of pictures/); each fault goes to `errors` naming its
// file and item.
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

// Two unrelated creatures (not of one chain) whose pictures are closer than a limit, by
// art::likenessDistance of their pictures at 1x; `first` < `second` are their numbers.
struct Lookalike {
    double distance = 0;
    int first = 0, second = 0;
};
// Every such pair closer than `below`, closest first. `pictures` holds the creatures' pictures
// in the order of `creatures`; a null picture (one that failed) is passed over.
QList<Lookalike> lookalikes(const QList<Creature> &creatures, const QList<QImage> &pictures,
                            double below);
// How close two unrelated creatures' pictures may come (see its definition for how it was set).
extern const double kLookalikeDistance;
// Reports every pair of lookalikes closer than kLookalikeDistance.
void checkLikeness(const QList<Creature> &creatures, const QList<QImage> &pictures,
                   QStringList *errors);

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
