#include "world.h"

#include "art.h"
#include "blocks.h"
#include "svg.h"

#include "core/catalogueindex.h"
#include "core/datadir.h"
#include "core/textfile.h"

#include <QBuffer>
#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <functional>

namespace pack {

namespace {

const QStringList kTypes = {
        QStringLiteral("Полевой"),  QStringLiteral("Лесной"),    QStringLiteral("Огненный"),
        QStringLiteral("Водный"),   QStringLiteral("Грозовой"),  QStringLiteral("Каменный"),
        QStringLiteral("Небесный"), QStringLiteral("Ледяной"),   QStringLiteral("Ядовитый"),
        QStringLiteral("Рудный"),   QStringLiteral("Сумрачный"), QStringLiteral("Звёздный"),
        QStringLiteral("Болотный"), QStringLiteral("Песчаный"),
};
const QStringList kAges = {"young", "adult", "old"};
const QStringList kColours = {"red",    "orange", "yellow", "green", "teal",  "blue",
                              "purple", "pink",   "brown",  "grey",  "white", "black"};

QString readUtf8(const QString &path, QStringList *errors)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        errors->append(QStringLiteral("%1: cannot be read").arg(path));
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

QList<Block> readBlocks(const QString &dir, const QString &name, QStringList *errors)
{
    return parseBlocks(readUtf8(dir + QLatin1Char('/') + name, errors), name, errors);
}

// Every listed field must be there; returns false (and says which) when one is missing. A field
// in `optional` may be left out; any other field is unknown.
bool require(const Block &b, const QStringList &fields, QStringList *errors,
             const QStringList &optional = {})
{
    bool ok = true;
    for (const QString &f : fields) {
        if (!b.has(f) || b.value(f).isEmpty()) {
            errors->append(QStringLiteral("%1: missing field \"%2\"").arg(b.where(), f));
            ok = false;
        }
    }
    for (const auto &f : b.fields) {
        if (!fields.contains(f.first) && !optional.contains(f.first))
            errors->append(QStringLiteral("%1: unknown field \"%2\"").arg(b.where(), f.first));
    }
    return ok;
}

void oneOf(const Block &b, const QString &field, const QStringList &allowed, QStringList *errors)
{
    if (b.has(field) && !allowed.contains(b.value(field)))
        errors->append(QStringLiteral("%1: \"%2\" is not a known %3")
                               .arg(b.where(), b.value(field), field));
}

// Plain lines of a page, as UTF-8 source.
QStringList readPage(const QString &path, QStringList *errors)
{
    QString text = readUtf8(path, errors);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

// Larger than any drawing a person would write by hand: a file past it is not one.
constexpr qint64 kLargestDrawing = 4 * 1024 * 1024;

// One drawing of content/pictures, checked against the house rules for drawings.
Drawing readDrawing(const QString &contentDir, const QString &name, const QSize &canvas,
                    QStringList *errors)
{
    Drawing d;
    d.where = QStringLiteral("pictures/") + name;
    d.canvas = canvas;
    QFile file(contentDir + QLatin1Char('/') + d.where);
    if (!QFileInfo(file.fileName()).isFile() || !file.open(QIODevice::ReadOnly)) {
        errors->append(QStringLiteral("%1: missing (every picture is drawn in a file of its own)")
                               .arg(d.where));
        return d;
    }
    if (file.size() > kLargestDrawing) {
        errors->append(QStringLiteral("%1: over %2 MiB, not a drawing")
                               .arg(d.where)
                               .arg(kLargestDrawing >> 20));
        return d;
    }
    d.svg = file.readAll();
    if (const QString fault = art::drawingFault(d.svg, canvas); !fault.isEmpty()) {
        errors->append(d.where + QStringLiteral(": ") + fault);
        d.svg.clear();
    }
    return d;
}

// Every file of a pictures folder must be one of `expected`: a stray drawing is a mistake
// (a misnumbered file, or one left over from a creature that changed number).
void refuseStrays(const QString &contentDir, const QString &folder, const QStringList &expected,
                  QStringList *errors)
{
    const QDir dir(contentDir + QStringLiteral("/pictures/") + folder);
    for (const QString &f : dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
        if (!expected.contains(f))
            errors->append(QStringLiteral("pictures/%1/%2: not the drawing of any %3")
                                   .arg(folder, f, folder));
    }
}

} // namespace

World loadWorld(const QString &contentDir, QStringList *errors)
{
    World world;

    // Creatures.
    QHash<int, Creature> byNumber;
    const QStringList files =
            QDir(contentDir + QStringLiteral("/creatures"))
                    .entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    static const QRegularExpression number(QStringLiteral("^\\d{3}$"));
    static const QRegularExpression whole(QStringLiteral("^\\d+$"));
    static const QRegularExpression decimal(QStringLiteral("^\\d+(,\\d+)?$"));
    const QStringList creatureFields = {"name",   "english", "japanese",    "evolutions", "type",
                                        "height", "weight",  "description", "colour",     "cry"};
    for (const QString &file : files) {
        for (const Block &b : readBlocks(contentDir, QStringLiteral("creatures/") + file, errors)) {
            const int n = b.header.toInt();
            if (!number.match(b.header).hasMatch() || n < 1 || n > kCreatures) {
                errors->append(QStringLiteral("%1: a creature's header is its number, 001 to 251")
                                       .arg(b.where()));
                continue;
            }
            if (byNumber.contains(n)) {
                errors->append(QStringLiteral("%1: number %2 is given twice (also %3)")
                                       .arg(b.where(), b.header, byNumber.value(n).where));
                continue;
            }
            // The old picture build gave way to the drawings; it is passed over if present.
            Block fields = b;
            fields.fields.removeIf([](const auto &f) { return f.first == QLatin1String("body"); });
            // A creature with a cry describes its voice beside its text; a silent one has none.
            const bool cries = b.value("cry") == QLatin1String("yes");
            require(fields, cries ? creatureFields + art::voiceFields() : creatureFields, errors);
            oneOf(b, "colour", kColours, errors);
            oneOf(b, "cry", {"yes", "no"}, errors);
            for (const QString &t : b.value("type").split(QStringLiteral(" / "))) {
                if (!kTypes.contains(t))
                    errors->append(
                            QStringLiteral("%1: \"%2\" is not a known type").arg(b.where(), t));
            }
            if (!whole.match(b.value("height")).hasMatch())
                errors->append(QStringLiteral("%1: height is a whole number of centimetres")
                                       .arg(b.where()));
            if (!decimal.match(b.value("weight")).hasMatch())
                errors->append(QStringLiteral("%1: weight is a number with a decimal comma")
                                       .arg(b.where()));
            Creature c;
            c.number = n;
            c.where = b.where();
            c.name = b.value("name");
            c.english = b.value("english");
            c.japanese = b.value("japanese");
            c.evolutions = b.value("evolutions");
            c.type = b.value("type");
            c.height = b.value("height");
            c.weight = b.value("weight");
            c.description = b.value("description");
            c.colour = b.value("colour");
            c.cry = cries;
            if (cries
                && std::all_of(art::voiceFields().cbegin(), art::voiceFields().cend(),
                               [&](const QString &f) { return b.has(f); })) {
                QHash<QString, QString> voice;
                for (const QString &f : art::voiceFields())
                    voice.insert(f, b.value(f));
                QStringList problems;
                c.voice = art::voiceFromFields(voice, &problems);
                for (const QString &p : problems)
                    errors->append(QStringLiteral("%1: %2").arg(b.where(), p));
            }
            byNumber.insert(n, c);
        }
    }
    QStringList creatureFiles;
    for (int n = 1; n <= kCreatures; ++n) {
        const QString file = QStringLiteral("%1.svg").arg(n, 3, 10, QLatin1Char('0'));
        creatureFiles.append(file);
        if (byNumber.contains(n)) {
            Creature &c = byNumber[n];
            c.drawing = readDrawing(contentDir, QStringLiteral("creatures/") + file, kPictureCanvas,
                                    errors);
            world.creatures.append(c);
        } else {
            errors->append(QStringLiteral("creatures: no creature numbered %1")
                                   .arg(n, 3, 10, QLatin1Char('0')));
        }
    }
    refuseStrays(contentDir, QStringLiteral("creatures"), creatureFiles, errors);

    // Section records and fixed rows.
    const QStringList regionFields = {"title", "english", "japanese", "evolutions",
                                      "type",  "height",  "weight",   "description"};
    int regionsSeen = 0;
    for (const Block &b : readBlocks(contentDir, QStringLiteral("regions.txt"), errors)) {
        const int i = b.header == QLatin1String("first") ? 0
                : b.header == QLatin1String("second")    ? 1
                                                         : -1;
        if (i < 0) {
            errors->append(QStringLiteral("%1: expected [first] or [second]").arg(b.where()));
            continue;
        }
        require(b, regionFields, errors);
        world.regions[i] = {b.value("title"),
                            b.value("english"),
                            b.value("japanese"),
                            b.value("evolutions"),
                            b.value("type"),
                            b.value("height"),
                            b.value("weight"),
                            b.value("description"),
                            readDrawing(contentDir, QStringLiteral("sections/%1.svg").arg(b.header),
                                        kPictureCanvas, errors)};
        regionsSeen |= 1 << i;
    }
    refuseStrays(contentDir, QStringLiteral("sections"),
                 {QStringLiteral("first.svg"), QStringLiteral("second.svg")}, errors);
    if (regionsSeen != 3)
        errors->append(QStringLiteral("regions.txt: both [first] and [second] are needed"));
    const QList<Block> lists = readBlocks(contentDir, QStringLiteral("lists.txt"), errors);
    if (lists.size() != 1 || lists.first().header != QLatin1String("rows")) {
        errors->append(QStringLiteral("lists.txt: expected one block [rows]"));
    } else if (require(lists.first(), {"first", "second", "separator"}, errors)) {
        world.firstRow = lists.first().value("first");
        world.secondRow = lists.first().value("second");
        world.separator = lists.first().value("separator");
    }

    // Badges: 23 numbered rows, the blank rows 9 and 15 have no block.
    QHash<int, Badge> badges;
    for (const Block &b : readBlocks(contentDir, QStringLiteral("badges.txt"), errors)) {
        bool ok = false;
        const int row = b.header.toInt(&ok);
        if (!ok || row < 0 || row > 24 || row == 9 || row == 15 || badges.contains(row)) {
            errors->append(
                    QStringLiteral("%1: a badge block is a row 0-24 other than 9 and 15, once")
                            .arg(b.where()));
            continue;
        }
        require(b,
                {"row", "english", "leader", "gender", "age", "place", "glimlings", "shape",
                 "colour"},
                errors);
        oneOf(b, "gender", {"f", "m"}, errors);
        oneOf(b, "age", kAges, errors);
        const bool header = row == 0 || row == 10 || row == 16;
        const QString text = b.value("row");
        if (header != (text.startsWith(QLatin1String("--")) && text.endsWith(QLatin1String("--"))))
            errors->append(
                    QStringLiteral(
                            "%1: league headers, and only they, stand between \"--\" and \"--\"")
                            .arg(b.where()));
        if (text.size() > 25)
            errors->append(
                    QStringLiteral("%1: a list row holds at most 25 characters").arg(b.where()));
        Badge badge;
        badge.row = row;
        badge.rowText = text;
        badge.english = b.value("english");
        badge.leader = b.value("leader");
        badge.female = b.value("gender") == QLatin1String("f");
        badge.age = b.value("age");
        badge.place = b.value("place");
        badge.glimlings = b.value("glimlings");
        badge.shape = b.value("shape");
        badge.colour = b.value("colour");
        badge.leaderDrawing = readDrawing(contentDir, QStringLiteral("leaders/%1.svg").arg(row),
                                          kPictureCanvas, errors);
        badge.emblemDrawing = readDrawing(contentDir, QStringLiteral("emblems/%1.svg").arg(row),
                                          kEmblemCanvas, errors);
        badges.insert(row, badge);
    }
    for (int row = 0; row <= 24; ++row) {
        if (row == 9 || row == 15)
            continue;
        if (badges.contains(row))
            world.badges.append(badges.value(row));
        else
            errors->append(QStringLiteral("badges.txt: no block for row %1").arg(row));
    }
    QStringList badgeFiles;
    for (const Badge &b : std::as_const(world.badges))
        badgeFiles.append(QStringLiteral("%1.svg").arg(b.row));
    refuseStrays(contentDir, QStringLiteral("leaders"), badgeFiles, errors);
    refuseStrays(contentDir, QStringLiteral("emblems"), badgeFiles, errors);

    // Balls: 20 rows; the category headers have fixed texts.
    QHash<int, Ball> balls;
    for (const Block &b : readBlocks(contentDir, QStringLiteral("balls.txt"), errors)) {
        bool ok = false;
        const int row = b.header.toInt(&ok);
        if (!ok || row < 0 || row > 19 || balls.contains(row)) {
            errors->append(QStringLiteral("%1: a ball block is a row 0-19, once").arg(b.where()));
            continue;
        }
        const int header = QList<int>{0, 5, 13, 16}.indexOf(row);
        QStringList fields = {"english", "category", "description", "pattern", "colour"};
        if (header < 0)
            fields.prepend(QStringLiteral("name"));
        require(b, fields, errors);
        const QString text = header >= 0 ? QStringLiteral("Категория %1:").arg(QChar(u'A' + header))
                                         : QStringLiteral("  ") + b.value("name");
        if (text.size() > 12)
            errors->append(
                    QStringLiteral("%1: a ball name holds at most 10 characters").arg(b.where()));
        balls.insert(row,
                     {row, text, b.value("english"), b.value("category"), b.value("description"),
                      b.value("pattern"), b.value("colour"),
                      readDrawing(contentDir, QStringLiteral("balls/%1.svg").arg(row),
                                  kPictureCanvas, errors)});
    }
    for (int row = 0; row <= 19; ++row) {
        if (balls.contains(row))
            world.balls.append(balls.value(row));
        else
            errors->append(QStringLiteral("balls.txt: no block for row %1").arg(row));
    }
    QStringList ballFiles;
    for (const Ball &b : std::as_const(world.balls))
        ballFiles.append(QStringLiteral("%1.svg").arg(b.row));
    refuseStrays(contentDir, QStringLiteral("balls"), ballFiles, errors);

    world.help = readPage(contentDir + QStringLiteral("/help.txt"), errors);
    world.about = readPage(contentDir + QStringLiteral("/about.txt"), errors);
    return world;
}

namespace {

// The median of whole numbers, rounded half up (the mean of the middle two for an even count).
qint64 medianRoundedUp(QList<qint64> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    if (n == 0)
        return 0;
    return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2) + 1) / 2;
}

// "6,5" as 65 tenths; "6" as 60.
qint64 tenths(const QString &decimal)
{
    const QStringList parts = decimal.split(QLatin1Char(','));
    const QString fraction = (parts.value(1) + QStringLiteral("0")).left(1);
    return parts.value(0).toLongLong() * 10 + fraction.toLongLong();
}

} // namespace

void checkRegions(const World &world, QStringList *errors)
{
    // A section record shows the median height and weight of its creatures and their count, as
    // its description says.
    static const char *const names[] = {"[first]", "[second]"};
    for (int i = 0; i < 2; ++i) {
        const int first = i == 0 ? 1 : kFirstRegion + 1;
        const int last = i == 0 ? kFirstRegion : kCreatures;
        QList<qint64> heights, weights;
        for (const Creature &c : world.creatures) {
            if (c.number >= first && c.number <= last) {
                heights.append(c.height.toLongLong());
                weights.append(tenths(c.weight));
            }
        }
        const Region &r = world.regions[i];
        const qint64 h = medianRoundedUp(heights), w = medianRoundedUp(weights);
        const QString height = QString::number(h);
        const QString weight = QStringLiteral("%1,%2").arg(w / 10).arg(w % 10);
        if (r.height != height || r.weight != weight)
            errors->append(
                    QStringLiteral("regions.txt %1: height and weight are %2 and %3, the "
                                   "median of its creatures is %4 and %5")
                            .arg(QLatin1String(names[i]), r.height, r.weight, height, weight));
        const QString count = QString::number(heights.size());
        if (r.evolutions.section(QLatin1Char(' '), 0, 0) != count)
            errors->append(QStringLiteral("regions.txt %1: \"%2\" should count %3 creatures")
                                   .arg(QLatin1String(names[i]), r.evolutions, count));
    }
}

void checkWorld(const World &world, QStringList *errors)
{
    checkRegions(world, errors);
    QHash<QString, const Creature *> byName;
    const QStringList fixedRows = {world.firstRow, world.secondRow, world.separator};
    for (const Creature &c : world.creatures) {
        if (byName.contains(c.name))
            errors->append(QStringLiteral("%1: the name \"%2\" is also used by %3")
                                   .arg(c.where, c.name, byName.value(c.name)->where));
        else
            byName.insert(c.name, &c);
        if (fixedRows.contains(c.name))
            errors->append(QStringLiteral("%1: a name may not equal a section or separator row")
                                   .arg(c.where));
    }
    // A chain names its members in order; each member carries the same chain.
    for (const Creature &c : world.creatures) {
        if (c.evolutions == QStringLiteral("Не эволюционирует"))
            continue;
        const QStringList chain = c.evolutions.split(QStringLiteral(" > "));
        if (!chain.contains(c.name))
            errors->append(QStringLiteral("%1: its chain \"%2\" does not name it")
                                   .arg(c.where, c.evolutions));
        for (const QString &member : chain) {
            const Creature *other = byName.value(member);
            if (!other)
                errors->append(QStringLiteral("%1: its chain names \"%2\", which is no creature")
                                       .arg(c.where, member));
            else if (other->evolutions != c.evolutions)
                errors->append(QStringLiteral("%1: its chain differs from that of %2")
                                       .arg(c.where, other->where));
        }
    }
}

QString recordFileName(int position)
{
    if (position == 0)
        return QStringLiteral("01.glm");
    if (position == 1)
        return QStringLiteral("r8.glm");
    return QStringLiteral("s%1.glm").arg(position, 3, 10, QLatin1Char('0'));
}

namespace {

QStringList sortedNames(const World &world, int first, int last)
{
    QStringList names;
    for (const Creature &c : world.creatures) {
        if (c.number >= first && c.number <= last)
            names.append(c.name);
    }
    QCollator collator{QLocale(QLocale::Russian, QLocale::Russia)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(names.begin(), names.end(), [&](const QString &a, const QString &b) {
        return collator.compare(a, b) < 0;
    });
    return names;
}

QStringList withFixedRows(const World &world, const QStringList &first, const QStringList &second)
{
    QStringList rows;
    rows << world.firstRow << world.separator << first << world.separator << world.secondRow
         << world.separator << second;
    return rows;
}

} // namespace

QStringList nameOrderRows(const World &world)
{
    return withFixedRows(world, sortedNames(world, 1, kFirstRegion),
                         sortedNames(world, kFirstRegion + 1, kCreatures));
}

QStringList numberOrderRows(const World &world)
{
    QStringList first, second;
    for (const Creature &c : world.creatures)
        (c.number <= kFirstRegion ? first : second)
                .append(QStringLiteral("#%1 %2")
                                .arg(c.number, 3, 10, QLatin1Char('0'))
                                .arg(c.name));
    return withFixedRows(world, first, second);
}

void checkPairing(const QStringList &nameRows, const QStringList &fileNames, QStringList *errors)
{
    QStringList listing = fileNames;
    std::sort(listing.begin(), listing.end(), glim::lessIgnoringCase);
    if (listing.size() != 256)
        errors->append(QStringLiteral("pid: %1 record files, the index pairs exactly 256")
                               .arg(listing.size()));
    glim::CatalogueIndex index;
    if (const glim::Fault fault = index.build(nameRows, listing); !fault.ok()) {
        errors->append(QStringLiteral("pid: %1 record files, the index holds at most %2")
                               .arg(fault.figures[0])
                               .arg(fault.figures[1]));
        return;
    }
    for (int row = 0; row < nameRows.size(); ++row) {
        const bool entry = (row >= 2 && row <= 152) || row >= 156;
        if (!entry)
            continue;
        bool found = false;
        const QString file = index.fileFor(nameRows.at(row), &found);
        if (!found || file != fileNames.value(row))
            errors->append(
                    QStringLiteral("pid: row %1 \"%2\" would show %3 instead of its own record %4")
                            .arg(row)
                            .arg(nameRows.at(row), found ? file : QStringLiteral("nothing"),
                                 fileNames.value(row)));
    }
}

const PackFile *Pack::find(const QString &path) const
{
    for (const PackFile &f : files) {
        if (f.path == path)
            return &f;
    }
    return nullptr;
}

namespace {

QByteArray textFile(const QStringList &lines, const QString &item, QStringList *errors)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        QByteArray encoded;
        if (!glim::encode1251(line, &encoded)) {
            errors->append(
                    QStringLiteral("%1: \"%2\" cannot be written in Windows-1251").arg(item, line));
            continue;
        }
        if (encoded.contains('\r') || encoded.contains('\n'))
            errors->append(QStringLiteral("%1: a value holds a line break").arg(item));
        bytes += encoded + "\r\n";
    }
    return bytes;
}

// The window's fixed pictures are read at every start: uncompressed bitmaps load without
// inflating anything. The many entry pictures stay compressed.
QByteArray bmp(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_RGB32).save(&buffer, "BMP");
    return bytes;
}

// The CRC of PNG chunks (ISO 3309, reflected, as zlib computes it).
quint32 chunkCrc(const QByteArray &bytes)
{
    static const auto table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    quint32 c = 0xFFFFFFFFu;
    for (const char b : bytes)
        c = table[(c ^ quint8(b)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void appendBigEndian(QByteArray &to, quint32 value)
{
    char bytes[4];
    qToBigEndian(value, bytes);
    to.append(bytes, 4);
}

void appendChunk(QByteArray &to, const char *type, const QByteArray &data)
{
    appendBigEndian(to, quint32(data.size()));
    const QByteArray typed = QByteArray(type, 4) + data;
    to.append(typed);
    appendBigEndian(to, chunkCrc(typed));
}

// An opaque picture as an 8-bit RGB PNG whose rows are all stored unfiltered. The pictures are
// drawn with flat areas and hard edges, which deflate compresses better without the adaptive
// row filters than with them (the creatures' pictures come out 7 % smaller), and a row stored
// as it is needs no reconstruction on reading: a creature's picture decodes in about a third
// fewer instructions, most of them saved in the Paeth filter. It is also the one kind of PNG the
// program decodes without Qt's reader (glim::decodePlainPng). A picture with transparency
// keeps Qt's writer.
QByteArray png(const QImage &image)
{
    if (image.hasAlphaChannel()) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const qsizetype rowBytes = qsizetype(rgb.width()) * 3;
    QByteArray rows;
    rows.reserve((rowBytes + 1) * rgb.height());
    for (int y = 0; y < rgb.height(); ++y) {
        rows.append('\0'); // filter type 0, none
        rows.append(reinterpret_cast<const char *>(rgb.constScanLine(y)), rowBytes);
    }

    QByteArray header;
    appendBigEndian(header, quint32(rgb.width()));
    appendBigEndian(header, quint32(rgb.height()));
    header.append("\x08\x02\x00\x00\x00", 5); // 8 bits, RGB, deflate, adaptive, no interlace
    // The resolution, as Qt's writer records it, so that a reader gets the same image back.
    QByteArray resolution;
    appendBigEndian(resolution, quint32(qMax(0, image.dotsPerMeterX())));
    appendBigEndian(resolution, quint32(qMax(0, image.dotsPerMeterY())));
    resolution.append('\1'); // per metre

    QByteArray bytes("\x89PNG\r\n\x1a\n", 8);
    appendChunk(bytes, "IHDR", header);
    if (image.dotsPerMeterX() > 0 || image.dotsPerMeterY() > 0)
        appendChunk(bytes, "pHYs", resolution);
    // qCompress puts the data's length in front of the zlib stream.
    appendChunk(bytes, "IDAT", qCompress(rows, 9).mid(4));
    appendChunk(bytes, "IEND", {});
    return bytes;
}

} // namespace

// How the limit was set, by looking at the pairs beside each other: the closest unrelated
// pictures of the drawn set start at 0.095 (138, a white sky serpent, and 230, a pale fish under
// ice: both mostly pale lines on white), and the dozen closest pairs are all plainly different
// figures (two fish of other builds, 083 and 230, at 0.096). A drawing repainted a third of the
// way round the colour wheel, the same figure in other colours, measures 0.058 from its
// original; the recoloured look-alikes of the pictures the drawings replaced measured 0.04 to
// 0.07.
const double kLookalikeDistance = 0.08;

QList<Lookalike> lookalikes(const QList<Creature> &creatures, const QList<QImage> &pictures,
                            double below)
{
    QList<art::Likeness> prints;
    for (const QImage &picture : pictures)
        prints.append(picture.isNull() ? art::Likeness() : art::likenessOf(picture));
    // Members of one chain grow from one another and may look alike; no one else may.
    const auto related = [](const Creature &a, const Creature &b) {
        return a.evolutions == b.evolutions && a.evolutions != QStringLiteral("Не эволюционирует");
    };
    QList<Lookalike> out;
    for (int i = 0; i < prints.size(); ++i) {
        for (int j = i + 1; j < prints.size(); ++j) {
            if (prints.at(i).edges.isEmpty() || prints.at(j).edges.isEmpty()
                || related(creatures.at(i), creatures.at(j)))
                continue;
            const double d = art::likenessDistance(prints.at(i), prints.at(j));
            if (d < below)
                out.append({d, creatures.at(i).number, creatures.at(j).number});
        }
    }
    std::sort(out.begin(), out.end(),
              [](const Lookalike &a, const Lookalike &b) { return a.distance < b.distance; });
    return out;
}

void checkLikeness(const QList<Creature> &creatures, const QList<QImage> &pictures,
                   QStringList *errors)
{
    for (const Lookalike &l : lookalikes(creatures, pictures, kLookalikeDistance))
        errors->append(QStringLiteral("pictures/creatures: %1 and %2 are unrelated creatures "
                                      "whose pictures look alike (likeness distance %3, the "
                                      "least allowed is %4)")
                               .arg(l.first, 3, 10, QLatin1Char('0'))
                               .arg(l.second, 3, 10, QLatin1Char('0'))
                               .arg(l.distance, 0, 'f', 3)
                               .arg(kLookalikeDistance));
}

namespace {

// The large logo covers the picture frame while a side view is open: on the frame's white,
// so that the creature shown before does not show through it. Its box is wider than the frame
// and starts 24 pixels left of it (and 12 below its top): the lettering goes where the frame
// shows it. Composed in device pixels, `scale` to each of the box's.
QImage largeLogoOnWhite(int scale)
{
    QImage lettering = art::largeLogo(scale);
    lettering.setDevicePixelRatio(1);
    QImage largeLogo(lettering.size(), QImage::Format_RGB32);
    largeLogo.fill(Qt::white);
    const QRect visible(24 * scale, 0, 233 * scale, 232 * scale);
    const QImage fitted =
            lettering.scaled(visible.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter(&largeLogo)
            .drawImage(visible.x() + (visible.width() - fitted.width()) / 2,
                       visible.y() + (visible.height() - fitted.height()) / 2, fitted);
    return largeLogo;
}

} // namespace

Pack planPack(const World &world, QStringList *errors)
{
    Pack pack;
    auto add = [&](const QString &path, QByteArray bytes) {
        pack.files.append({path, std::move(bytes)});
    };
    auto text = [&](const QString &path, const QStringList &lines) {
        add(path, textFile(lines, path, errors));
    };
    // A picture the viewers show, under KEY.glm, and beside it the same drawing at twice the
    // density under KEY@2x.glm for screens of a device pixel ratio above 1. The program at ratio
    // 1 never reads the sibling; it is drawn afresh, never enlarged from the first.
    // Returns the picture at 1x, or a null image when the drawing could not be rendered.
    const auto picture = [&](const QString &key, const Drawing &drawing) {
        if (drawing.svg.isEmpty())
            return QImage(); // its fault was reported when it was read
        QImage first;
        for (const qreal scale : {1.0, 2.0}) {
            QString fault;
            const QImage image = art::renderDrawing(drawing.svg, drawing.canvas, scale, &fault);
            if (image.isNull()) {
                errors->append(QStringLiteral("%1: %2").arg(drawing.where, fault));
                return QImage();
            }
            if (scale == 1.0)
                first = image;
            add(key + (scale == 1.0 ? QString() : kDenseSuffix) + QStringLiteral(".glm"),
                png(image));
        }
        return first;
    };

    add(QStringLiteral("iniopt.dat"), "True\r\nFalse\r\n");
    const QStringList nameRows = nameOrderRows(world);
    // The name-order list is one file that the start asks for as iniName.dat and a press of Ok
    // as ininame.dat; it is written in the start's spelling, so that the start finds it without
    // a case-blind search of the folder (which a crowded folder makes slow).
    text(QStringLiteral("iniName.dat"), nameRows);
    text(QStringLiteral("ininumber.dat"), numberOrderRows(world));

    // Records: position i of the sorted listing is row i of the by-name list.
    QHash<QString, const Creature *> byName;
    for (const Creature &c : world.creatures)
        byName.insert(c.name, &c);
    const auto regionRecord = [&](int i) {
        const Region &r = world.regions[i];
        return QStringList{r.title,      r.english,     r.japanese,
                           r.evolutions, r.type,        r.height,
                           r.weight,     r.description, QStringLiteral("r%1").arg(i + 1)};
    };
    QStringList fileNames;
    for (int row = 0; row < nameRows.size(); ++row) {
        const QString file = recordFileName(row);
        fileNames.append(file);
        QStringList record;
        if (row == 0)
            record = regionRecord(0);
        else if (row == 1 || (row >= 153 && row <= 155))
            record = regionRecord(1); // r8.glm, and what the index pairs with the rows around it
        else if (const Creature *c = byName.value(nameRows.at(row))) {
            const QString key = QStringLiteral("%1").arg(c->number, 3, 10, QLatin1Char('0'));
            record = {QStringLiteral("№%1 %2").arg(key, c->name),
                      c->english,
                      c->japanese,
                      c->evolutions,
                      c->type,
                      c->height,
                      c->weight,
                      c->description,
                      key};
        }
        text(QStringLiteral("pid/") + file, record);
    }
    checkPairing(nameRows, fileNames, errors);

    // Media under their keys.
    QList<QImage> creaturePictures;
    for (const Creature &c : world.creatures) {
        const QString key = QStringLiteral("%1").arg(c.number, 3, 10, QLatin1Char('0'));
        creaturePictures.append(picture(QStringLiteral("ppd/") + key, c.drawing));
        if (c.cry) {
            const QByteArray cry = art::voiceCry(c.voice, {c.number, c.name, c.height.toInt()});
            for (const QString &fault : art::cryFaults(art::measureCry(cry)))
                errors->append(QStringLiteral("dns/%1.glm (%2): %3").arg(key, c.name, fault));
            add(QStringLiteral("dns/%1.glm").arg(key), cry);
        }
    }
    checkLikeness(world.creatures, creaturePictures, errors);
    for (int region = 1; region <= 2; ++region)
        picture(QStringLiteral("ppd/r%1").arg(region), world.regions[region - 1].drawing);

    // The window's fixed pictures, each also drawn at twice the size under NAME@2x, which a
    // dense screen shows in its place. The pointer has none.
    for (const int scale : {1, 2}) {
        const QString dense = scale == 1 ? QString() : QStringLiteral("@2x");
        const auto fixedPicture = [&](const char *name, const QImage &image) {
            add(QLatin1String(name) + dense + QStringLiteral(".dat"), bmp(image));
        };
        fixedPicture("l1", art::lampIdle(scale));
        fixedPicture("l2", art::lampLit(scale));
        fixedPicture("l3", art::decoration(scale));
        fixedPicture("glmlogo", art::titleLogo(scale));
        fixedPicture("glmlogo2", largeLogoOnWhite(scale));
        fixedPicture("gball", art::ballIcon(scale));
        fixedPicture("ppka", art::sideOrnament(scale));
        fixedPicture("UD", art::arrowFace(scale));
        fixedPicture("logqvx", art::aboutLogo(scale));
    }
    add(QStringLiteral("cur.dat"), art::cursorFile());

    // Badges and balls: files numbered by list row.
    for (int row = 0; row <= 24; ++row)
        pack.badgeRows.append(QString());
    for (const Badge &b : world.badges) {
        pack.badgeRows[b.row] = b.rowText;
        text(QStringLiteral("badge/%1.glm").arg(b.row),
             {b.english, b.leader, b.place, b.glimlings});
        picture(QStringLiteral("badge/a%1").arg(b.row), b.emblemDrawing);
        picture(QStringLiteral("badge/b%1").arg(b.row), b.leaderDrawing);
    }
    for (const Ball &b : world.balls) {
        pack.ballRows.append(b.rowText);
        text(QStringLiteral("ball/%1.glm").arg(b.row), {b.english, b.category, b.description});
        picture(QStringLiteral("ball/a%1").arg(b.row), b.drawing);
    }
    textFile(pack.badgeRows, QStringLiteral("badge list"), errors);
    textFile(pack.ballRows, QStringLiteral("ball list"), errors);

    text(QStringLiteral("plh.dat"), world.help);
    text(QStringLiteral("1t.dat"), world.about);
    return pack;
}

bool writePack(const Pack &pack, const QString &dataDir, QStringList *errors)
{
    // Written beside the old folder and swapped in whole, so that no stale file stays behind
    // (a stray record file would shift the index) and the user's settings survive a rebuild.
    const QString fresh = dataDir + QStringLiteral(".new");
    QDir(fresh).removeRecursively();
    const QString settings = QStringLiteral("iniopt.dat");
    for (const PackFile &f : pack.files) {
        const QString path = fresh + QLatin1Char('/') + f.path;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QByteArray bytes = f.bytes;
        if (f.path == settings) {
            QFile old(dataDir + QLatin1Char('/') + settings);
            if (old.open(QIODevice::ReadOnly))
                bytes = old.readAll();
        }
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.flush()) {
            errors->append(
                    QStringLiteral("%1: cannot be written (%2)").arg(path, out.errorString()));
            return false;
        }
    }
    QDir(dataDir).removeRecursively();
    if (!QDir().rename(fresh, dataDir)) {
        errors->append(QStringLiteral("%1: cannot be put in place").arg(dataDir));
        return false;
    }
    return true;
}

} // namespace pack
