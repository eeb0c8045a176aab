// The data-pack builder: what it refuses, and the shipped world checked as a reader would.

#include "blocks.h"
#include "core/picture.h"
#include "core/textfile.h"
#include "core/wavfile.h"
#include "world.h"

#include "art.h"
#include "svg.h"
#include "voice.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>

using namespace pack;

namespace {

using Fields = QList<std::pair<QString, QString>>;

// A numbered block of `fields`, with `change` replacing fields or removing them ("-").
QString block(int number, Fields fields, const Fields &change)
{
    for (const auto &c : change) {
        for (auto &f : fields) {
            if (f.first == c.first)
                f.second = c.second;
        }
    }
    QString text = QStringLiteral("[%1]\n").arg(number, 3, 10, QLatin1Char('0'));
    for (const auto &f : fields) {
        if (f.second != QLatin1String("-"))
            text += f.first + QStringLiteral(": ") + f.second + QLatin1Char('\n');
    }
    return text;
}

// A one-creature block with every field; `change` replaces or removes ("-") fields.
QString creatureBlock(int number, const QString &name, const Fields &change = {})
{
    return block(number,
                 {{"name", name},
                  {"english", "Testling"},
                  {"japanese", "Tesuto"},
                  {"evolutions", "Не эволюционирует"},
                  {"type", "Лесной"},
                  {"height", "40"},
                  {"weight", "6,5"},
                  {"description", "Живёт в тестовом лесу."},
                  {"colour", "green"},
                  {"cry", "yes"},
                  {"voice", "throat"},
                  {"pitch", "300"},
                  {"contour", "fall"},
                  {"length", "0,8"},
                  {"rhythm", "2"},
                  {"rough", "0,2"},
                  {"breath", "0,1"},
                  {"ring", "0"}},
                 change);
}

// A drawing of the house: a 220 x 230 canvas with `body` inside.
QByteArray svgOf(const QString &body,
                 const QString &root =
                         QStringLiteral("width=\"220\" height=\"230\" viewBox=\"0 0 220 230\""))
{
    return QStringLiteral("<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
                          "xmlns:xlink=\"http://www.w3.org/1999/xlink\" %1>\n%2\n</svg>\n")
            .arg(root, body)
            .toUtf8();
}

bool anyContains(const QStringList &errors, const QString &part)
{
    for (const QString &e : errors) {
        if (e.contains(part))
            return true;
    }
    return false;
}

QString shippedContent()
{
    return QStringLiteral(GLIM_CONTENT_DIR);
}

// The shipped world planned into its files once, for the checks that read the whole pack;
// `errors` receives what loading, checking and planning found.
const Pack &shippedPack(QStringList *errors)
{
    static QStringList faults;
    static const Pack pack = [] {
        const World world = loadWorld(shippedContent(), &faults);
        checkWorld(world, &faults);
        return planPack(world, &faults);
    }();
    *errors = faults;
    return pack;
}

// The pictures the viewers show: ppd/, badge/ and ball/ files that hold a PNG.
bool isShownPicture(const PackFile &f)
{
    return (f.path.startsWith("ppd/") || f.path.startsWith("badge/") || f.path.startsWith("ball/"))
            && f.bytes.startsWith("\x89PNG");
}

// The squared colour steps between neighbouring pixels, summed. With `withinBlocks`, only the
// steps inside each 2 x 2 block: between the two device pixels of one logical pixel of a
// picture drawn at twice the density.
double stepEnergy(const QImage &image, bool withinBlocks)
{
    const auto step = [](QRgb a, QRgb b) {
        const int r = qRed(a) - qRed(b), g = qGreen(a) - qGreen(b), l = qBlue(a) - qBlue(b);
        return double(r * r + g * g + l * l);
    };
    const int dx = withinBlocks ? 2 : 1;
    double sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x + 1 < image.width(); x += dx)
            sum += step(row[x], row[x + 1]);
        if (y + 1 >= image.height() || (withinBlocks && y % 2))
            continue;
        const QRgb *next = reinterpret_cast<const QRgb *>(image.constScanLine(y + 1));
        for (int x = 0; x < image.width(); ++x)
            sum += step(row[x], next[x]);
    }
    return sum;
}

// How far apart two pictures of one size are: the mean difference of their pixels, in levels of
// 255 over the three channels.
double levelsApart(const QImage &one, const QImage &two)
{
    double sum = 0;
    for (int y = 0; y < one.height(); ++y) {
        const QRgb *p = reinterpret_cast<const QRgb *>(one.constScanLine(y));
        const QRgb *q = reinterpret_cast<const QRgb *>(two.constScanLine(y));
        for (int x = 0; x < one.width(); ++x)
            sum += std::abs(qRed(p[x]) - qRed(q[x])) + std::abs(qGreen(p[x]) - qGreen(q[x]))
                    + std::abs(qBlue(p[x]) - qBlue(q[x]));
    }
    return sum / (3.0 * one.width() * one.height());
}

// Why `two` is not `one` drawn afresh at twice the density; empty when it is. Without
// `likeness` the check that it shows the same as `one` is left out.
//
// The same picture: `two` shrunk back to the size of `one` differs from it by at most 4 levels
// (of 255, mean over the pixels and channels). The shipped siblings, whose only differences are
// the antialiased edges, differ by at most about 2 (the small badges, where edges are most of
// the picture); the sibling of a neighbouring creature, badge or map by 8 or more.
//
// Drawn afresh: an enlargement has no detail of its own inside a logical pixel, only what it
// spreads there from the steps of `one` (a smooth enlargement about a quarter of their energy,
// a blocky one nothing). A fresh drawing puts there, at full strength, the edges that happen to
// cross a logical pixel. Measured on the shipped pictures, the energy inside the 2 x 2 blocks
// over the energy of all steps of `one` is 0.46 to 1.7 for the drawings at scale 2, 0.22 to 0.29
// for their smooth enlargements and 0 for their blocky ones. A drawing whose long edges lie on
// whole logical pixels (a timber frame of straight beams) has little of that detail, 0.17 for
// the one shipped, but it still stands apart from the smooth enlargement of `one` by more than 2
// levels, where an enlargement stands at none: below 0.1 is an enlargement, and so is anything
// below 0.4 that is within a level of the smooth enlargement.
QString siblingFault(const QImage &one, const QImage &two, bool likeness = true)
{
    if (two.size() != one.size() * 2)
        return QStringLiteral("size %1 x %2 for %3 x %4")
                .arg(two.width())
                .arg(two.height())
                .arg(one.width())
                .arg(one.height());
    const QImage a = one.convertToFormat(QImage::Format_RGB32);
    const QImage b = two.convertToFormat(QImage::Format_RGB32);
    if (likeness) {
        const double apart =
                levelsApart(a, b.scaled(a.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        if (apart > 4.0)
            return QStringLiteral("another picture (%1 levels apart)").arg(apart, 0, 'f', 1);
    }
    const double own = stepEnergy(b, true) / std::max(1.0, stepEnergy(a, false));
    const double off =
            levelsApart(b, a.scaled(b.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    if (own < 0.1 || (own < 0.4 && off < 1.0))
        return QStringLiteral("an enlargement (own detail %1, %2 levels from a smooth "
                              "enlargement)")
                .arg(own, 0, 'f', 2)
                .arg(off, 0, 'f', 2);
    return {};
}

// Contact sheets of all pictures with number and name, for looking at them beside the texts.
void writeSheets(const QList<Creature> &creatures, const QList<QImage> &pictures,
                 const QString &dir)
{
    const int perSheet = 42, columns = 7, cellW = 220, cellH = 250;
    QDir().mkpath(dir);
    for (int first = 0; first < pictures.size(); first += perSheet) {
        const int count = std::min(perSheet, int(pictures.size()) - first);
        QImage sheet(columns * cellW, ((count + columns - 1) / columns) * cellH,
                     QImage::Format_RGB32);
        sheet.fill(QColor(0xD0D0D0));
        QPainter p(&sheet);
        for (int i = 0; i < count; ++i) {
            const QPoint at((i % columns) * cellW, (i / columns) * cellH);
            p.drawImage(at, pictures.at(first + i));
            p.setPen(Qt::black);
            p.drawText(QRect(at.x(), at.y() + 230, cellW, 20), Qt::AlignCenter,
                       QStringLiteral("%1 %2")
                               .arg(creatures.at(first + i).number, 3, 10, QLatin1Char('0'))
                               .arg(creatures.at(first + i).name));
        }
        p.end();
        sheet.save(QStringLiteral("%1/sheet-%2.png").arg(dir).arg(first / perSheet + 1));
    }
}

// The shipped content copied to `dir`, with `file` (relative) rewritten by `edit`.
void copyContent(const QString &dir, const QString &file,
                 const std::function<QString(QString)> &edit)
{
    const QDir from(shippedContent());
    for (const QString &f : from.entryList(QDir::Files))
        QFile::copy(from.filePath(f), dir + '/' + f);
    QDir(dir).mkdir("creatures");
    for (const QString &f : QDir(from.filePath("creatures")).entryList(QDir::Files))
        QFile::copy(from.filePath("creatures/" + f), dir + "/creatures/" + f);
    QFile in(dir + '/' + file);
    QVERIFY(in.open(QIODevice::ReadOnly));
    const QString text = edit(QString::fromUtf8(in.readAll()));
    in.close();
    QFile out(dir + '/' + file);
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(text.toUtf8());
}

// A cry's samples, -1..1, from a 16-bit mono wave file.
QVector<double> samplesOf(const QByteArray &wav)
{
    const glim::WavInfo info = glim::parseWav(wav);
    QVector<double> out;
    for (qint64 i = 0; i < info.frames(); ++i)
        out.append(qFromLittleEndian<qint16>(wav.constData() + info.dataOffset + 2 * i) / 32768.0);
    return out;
}

// A 16-bit wave of `samples` (-1..1) at the cries' rate, with `channels` interleaved.
QByteArray waveOf(const QVector<double> &samples, int channels = 1)
{
    QByteArray data;
    for (double v : samples) {
        const qint16 s = qint16(std::lround(std::clamp(v, -1.0, 1.0) * 32767));
        for (int c = 0; c < channels; ++c)
            data.append(reinterpret_cast<const char *>(&s), 2);
    }
    QByteArray wav("RIFF....WAVEfmt ");
    const auto put32 = [&](quint32 v) { wav.append(reinterpret_cast<const char *>(&v), 4); };
    const auto put16 = [&](quint16 v) { wav.append(reinterpret_cast<const char *>(&v), 2); };
    put32(16);
    put16(1);
    put16(quint16(channels));
    put32(art::kCryRate);
    put32(quint32(art::kCryRate * 2 * channels));
    put16(quint16(2 * channels));
    put16(16);
    wav.append("data");
    put32(quint32(data.size()));
    wav.append(data);
    qToLittleEndian<quint32>(quint32(wav.size() - 8), wav.data() + 4);
    return wav;
}

// The rate of the first peak of the normalised autocorrelation that comes within 10 % of the
// highest one, between `highest` and `lowest` hertz: the strongest repetition, not a multiple
// of its period.
double periodicityHz(const QVector<double> &x, int rate, double lowest, double highest)
{
    const int from = int(rate / highest), to = std::min(int(rate / lowest), int(x.size()) / 2);
    QVector<double> r(to + 1, 0.0);
    double zero = 0;
    for (double v : x)
        zero += v * v;
    for (int lag = 1; lag <= to; ++lag) {
        double sum = 0;
        for (int i = 0; i + lag < x.size(); ++i)
            sum += x[i] * x[i + lag];
        r[lag] = sum / zero;
    }
    // Past the first fall below zero, so that the likeness of neighbouring samples does not
    // count as a period.
    int first = 1;
    while (first < to && r[first] > 0)
        ++first;
    first = std::max(first, from);
    double best = 0;
    for (int lag = first; lag <= to; ++lag)
        best = std::max(best, r[lag]);
    for (int lag = first + 1; lag < to; ++lag) {
        if (r[lag] >= 0.9 * best && r[lag] >= r[lag - 1] && r[lag] >= r[lag + 1])
            return double(rate) / lag;
    }
    return 0;
}

// The pitch of a cry: the periodicity of its loudest tenth of a second.
double fundamentalOf(const QVector<double> &x, int rate)
{
    const int window = rate / 10;
    int at = 0;
    double loudest = -1;
    for (int start = 0; start + window <= x.size(); start += window / 4) {
        double e = 0;
        for (int i = start; i < start + window; ++i)
            e += x[i] * x[i];
        if (e > loudest) {
            loudest = e;
            at = start;
        }
    }
    return periodicityHz(x.mid(at, window), rate, 35, 6000);
}

// How many times a second the cry's level beats: the periodicity of its envelope (the
// rectified signal smoothed over a millisecond), with its mean taken away.
double pulsesOf(const QVector<double> &x, int rate)
{
    QVector<double> env;
    double e = 0, mean = 0;
    for (double v : x) {
        e += (std::abs(v) - e) * (1000.0 / rate);
        env.append(e);
        mean += e;
    }
    mean /= env.size();
    for (double &v : env)
        v -= mean;
    return periodicityHz(env, rate, 4, 250);
}

} // namespace

class TestBuilder : public QObject
{
    Q_OBJECT
private slots:
    void blockFormat_data();
    void blockFormat();
    void refusals_data();
    void refusals();
    void pairingRefusesAListingOutOfOrder();
    void shippedWorld();
    void drawingRules_data();
    void drawingRules();
    void drawingFiles_data();
    void drawingFiles();
    void picturesOfUnrelatedCreaturesDiffer();
    void lookalikeCheck();
    void denseSiblings();
    void shownPicturesArePlainPng();
    void siblingCheck_data();
    void siblingCheck();
    void regionFiguresAreMedians_data();
    void regionFiguresAreMedians();
    void leaderFields_data();
    void leaderFields();
    void cryMeasures_data();
    void cryMeasures();
    void cryFollowsItsVoice_data();
    void cryFollowsItsVoice();
    void shippedVoicesFollowTheirTexts();
};

void TestBuilder::blockFormat_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error"); // empty: parses
    QTest::newRow("good") << "# c\n[a]\nx: 1\n\ny: два: три\n"
                          << "";
    QTest::newRow("field twice") << "[a]\nx: 1\nx: 2\n"
                                 << "given twice";
    QTest::newRow("field before block") << "x: 1\n[a]\n"
                                        << "before the first";
    QTest::newRow("no colon") << "[a]\njust text\n"
                              << "expected";
    QTest::newRow("control character") << "[a]\nx: a\tb\n"
                                       << "line break or control";
    QTest::newRow("bare cr inside") << "[a]\nx: a\rb\n"
                                    << "line break or control";
}

void TestBuilder::blockFormat()
{
    QFETCH(QString, text);
    QFETCH(QString, error);
    QStringList errors;
    const QList<Block> blocks = parseBlocks(text, "f.txt", &errors);
    if (error.isEmpty()) {
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
        QCOMPARE(blocks.size(), 1);
        QCOMPARE(blocks.first().value("y"), QStringLiteral("два: три"));
    } else {
        QVERIFY2(anyContains(errors, error), qPrintable(errors.join('\n')));
        QVERIFY(anyContains(errors, "f.txt:"));
    }
}

void TestBuilder::refusals_data()
{
    QTest::addColumn<QString>("creatures");
    QTest::addColumn<QString>("error");
    QTest::newRow("katakana") << creatureBlock(1, "Тест", {{"japanese", "ピカ"}})
                              << "cannot be written in Windows-1251";
    QTest::newRow("emoji") << creatureBlock(1, "Тест", {{"description", "Милый 🙂"}})
                           << "cannot be written in Windows-1251";
    QTest::newRow("missing field")
            << creatureBlock(1, "Тест", {{"type", "-"}}) << "missing field \"type\"";
    QTest::newRow("unknown type") << creatureBlock(1, "Тест", {{"type", "Космический"}})
                                  << "not a known type";
    QTest::newRow("weight with a point")
            << creatureBlock(1, "Тест", {{"weight", "6.5"}}) << "decimal comma";
    QTest::newRow("duplicate name")
            << creatureBlock(1, "Тест") + creatureBlock(2, "Тест") << "is also used by";
    QTest::newRow("duplicate number")
            << creatureBlock(1, "Один") + creatureBlock(1, "Два") << "given twice";
    QTest::newRow("chain naming no creature")
            << creatureBlock(1, "Тест", {{"evolutions", "Тест > Никто"}}) << "which is no creature";
    QTest::newRow("missing creatures") << creatureBlock(1, "Тест") << "no creature numbered 002";

    // The voice beside the text.
    const Fields silent = {{"cry", "no"},    {"voice", "-"},  {"pitch", "-"},
                           {"contour", "-"}, {"length", "-"}, {"rhythm", "-"},
                           {"rough", "-"},   {"breath", "-"}, {"ring", "-"}};
    Fields silentWithVoice = silent;
    silentWithVoice.removeIf([](const auto &f) { return f.first == QLatin1String("voice"); });
    QTest::newRow("a cry without its voice")
            << creatureBlock(1, "Тест", {{"ring", "-"}}) << "missing field \"ring\"";
    QTest::newRow("a silent creature with a voice")
            << creatureBlock(1, "Тест", silentWithVoice) << "unknown field \"voice\"";
    QTest::newRow("unknown source")
            << creatureBlock(1, "Тест", {{"voice", "horn"}}) << "voice: \"horn\" is not throat";
    QTest::newRow("pitch out of hearing")
            << creatureBlock(1, "Тест", {{"pitch", "20"}}) << "pitch: \"20\"";
    QTest::newRow("unknown contour")
            << creatureBlock(1, "Тест", {{"contour", "wobble"}}) << "contour: \"wobble\"";
    QTest::newRow("cry of two seconds")
            << creatureBlock(1, "Тест", {{"length", "2,0"}}) << "length: \"2,0\"";
    QTest::newRow("length with a point")
            << creatureBlock(1, "Тест", {{"length", "0.8"}}) << "length: \"0.8\"";
    QTest::newRow("pulses before calls")
            << creatureBlock(1, "Тест", {{"rhythm", "30/s, 2"}}) << "rhythm: \"30/s, 2\"";
    QTest::newRow("no calls") << creatureBlock(1, "Тест", {{"rhythm", "0"}}) << "rhythm: \"0\"";
    QTest::newRow("roughness over one")
            << creatureBlock(1, "Тест", {{"rough", "1,5"}}) << "rough: \"1,5\"";
}

void TestBuilder::refusals()
{
    QFETCH(QString, creatures);
    QFETCH(QString, error);
    // The shipped content with the creature files replaced by the case.
    QTemporaryDir dir;
    const QString content = dir.path();
    for (const QString &f : QDir(shippedContent()).entryList(QDir::Files))
        QFile::copy(shippedContent() + '/' + f, content + '/' + f);
    QDir(content).mkdir(QStringLiteral("creatures"));
    QFile file(content + "/creatures/case.txt");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(creatures.toUtf8());
    file.close();
    QStringList errors;
    const World world = loadWorld(content, &errors);
    checkWorld(world, &errors);
    planPack(world, &errors);
    QVERIFY2(anyContains(errors, error), qPrintable(errors.join('\n')));
    for (const QString &e : errors) {
        if (e.contains(error) && !e.startsWith("creatures:"))
            QVERIFY2(e.contains("case.txt") || e.contains("pid/"), qPrintable(e)); // names the item
    }
}

void TestBuilder::pairingRefusesAListingOutOfOrder()
{
    QStringList rows, files;
    for (int r = 0; r < 256; ++r) {
        rows << QStringLiteral("row%1").arg(r);
        files << recordFileName(r);
    }
    QStringList errors;
    checkPairing(rows, files, &errors);
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
    files[40] = "A040.glm"; // sorts before every "s" file: every row from 2 to 40 shifts
    checkPairing(rows, files, &errors);
    QVERIFY(anyContains(errors, "row 40 \"row40\" would show"));
    QVERIFY(anyContains(errors, "row 2 "));
}

void TestBuilder::shippedWorld()
{
    QStringList errors;
    const Pack &pack = shippedPack(&errors);
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));

    QStringList problems;
    const auto lines = [&](const QString &path) {
        QStringList out;
        const PackFile *f = pack.find(path);
        if (!f || !f->bytes.endsWith("\r\n")) {
            problems << path + QStringLiteral(": missing or without a final CR LF");
            return out;
        }
        for (const QByteArray &l : glim::splitLines(f->bytes))
            out << glim::decode1251(l);
        return out;
    };
    const auto picture = [&](const QString &path) {
        const PackFile *f = pack.find(path);
        const QImage image = f ? QImage::fromData(f->bytes) : QImage();
        if (image.isNull())
            problems << path + QStringLiteral(": missing or not a picture");
        return image.size();
    };

    // Both lists: 256 rows, the by-number rows "#nnn " + the name written as in the other list.
    const QStringList byName = lines("iniName.dat"), byNumber = lines("ininumber.dat");
    QCOMPARE(byName.size(), 256);
    QCOMPARE(byNumber.size(), 256);
    QSet<QString> entryNames;
    for (int r = 0; r < 256; ++r) {
        const bool entry = (r >= 2 && r <= 152) || r >= 156;
        if (!entry) {
            QCOMPARE(byNumber.at(r), byName.at(r));
            continue;
        }
        const int number = r <= 152 ? r - 1 : r - 4;
        QCOMPARE(byNumber.at(r).left(5),
                 QStringLiteral("#%1 ").arg(number, 3, 10, QLatin1Char('0')));
        entryNames.insert(byNumber.at(r).mid(5));
        entryNames.insert(byName.at(r));
    }
    QCOMPARE(entryNames.size(), 251); // the same 251 names in both lists

    // Every record: nine lines, its picture loads and fits the frame; most have a cry.
    QSet<QString> descriptions;
    int cries = 0;
    for (int r = 0; r < 256; ++r) {
        const QStringList record = lines("pid/" + recordFileName(r));
        QCOMPARE(record.size(), 9);
        const QSize size = picture("ppd/" + record.at(8) + ".glm");
        QVERIFY2(size.width() <= 233 && size.height() <= 244, qPrintable(record.at(0)));
        const bool entry = (r >= 2 && r <= 152) || r >= 156;
        if (!entry)
            continue;
        QVERIFY2(record.at(0).endsWith(' ' + byName.at(r)), qPrintable(record.at(0)));
        QVERIFY2(!descriptions.contains(record.at(7)), qPrintable(record.at(0)));
        descriptions.insert(record.at(7));
        if (const PackFile *cry = pack.find("dns/" + record.at(8) + ".glm")) {
            ++cries;
            // Read as the sound button reads it: a header it accepts, under two seconds.
            const glim::WavInfo wav = glim::parseWav(cry->bytes);
            QVERIFY2(wav.ok(), qPrintable(record.at(0) + ": " + wav.error));
            const double seconds = double(wav.frames()) / wav.sampleRate;
            QVERIFY2(seconds > 0.2 && seconds < 2.0, qPrintable(record.at(0)));
        }
    }
    QVERIFY2(cries >= 200, qPrintable(QString::number(cries)));

    // Badges: 23 numbers with four lines and two pictures; balls: 20 with three lines and one.
    QCOMPARE(pack.badgeRows.size(), 25);
    QVERIFY(pack.badgeRows.at(9).isEmpty() && pack.badgeRows.at(15).isEmpty());
    for (int n = 0; n <= 24; ++n) {
        if (n == 9 || n == 15)
            continue;
        QCOMPARE(lines(QStringLiteral("badge/%1.glm").arg(n)).size(), 4);
        const QSize badge = picture(QStringLiteral("badge/a%1.glm").arg(n));
        QVERIFY(badge.width() <= 63 && badge.height() <= 57);
        picture(QStringLiteral("badge/b%1.glm").arg(n));
    }
    QCOMPARE(pack.ballRows.size(), 20);
    for (int n = 0; n < 20; ++n) {
        QCOMPARE(lines(QStringLiteral("ball/%1.glm").arg(n)).size(), 3);
        picture(QStringLiteral("ball/a%1.glm").arg(n));
        QVERIFY(pack.ballRows.at(n).startsWith(QList<int>{0, 5, 13, 16}.contains(n) ? "Категория "
                                                                                    : "  "));
    }

    // The fixed pictures, the cursor with its hot spot inside it, the pages.
    for (const char *f : {"l1.dat", "l2.dat", "l3.dat", "glmlogo.dat", "glmlogo2.dat", "gball.dat",
                          "ppka.dat", "UD.dat", "logqvx.dat"})
        picture(f);
    // The scroll buttons' face sits on the black panels; no red shows at its rounded corners.
    const QImage arrow = QImage::fromData(pack.find("UD.dat")->bytes);
    for (const QPoint corner : {QPoint(0, 0), QPoint(9, 0), QPoint(0, 10), QPoint(9, 10)})
        QVERIFY2(qRed(arrow.pixel(corner)) < 48, qPrintable(QColor(arrow.pixel(corner)).name()));
    // Each has a sibling for dense screens, drawn at twice its size.
    for (const char *f : {"l1", "l2", "l3", "glmlogo", "glmlogo2", "gball", "ppka", "UD", "logqvx"})
        QCOMPARE(picture(QLatin1String(f) + QStringLiteral("@2x.dat")),
                 picture(QLatin1String(f) + QStringLiteral(".dat")) * 2);
    const QByteArray cur = pack.find("cur.dat")->bytes;
    QCOMPARE(qFromLittleEndian<quint16>(cur.constData() + 2), quint16(2));
    QVERIFY(!QImage::fromData(cur, "CUR").isNull());
    QVERIFY(!lines("plh.dat").isEmpty());
    QVERIFY(!lines("1t.dat").isEmpty());
    QCOMPARE(pack.find("iniopt.dat")->bytes, QByteArray("True\r\nFalse\r\n"));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

void TestBuilder::drawingRules_data()
{
    QTest::addColumn<QByteArray>("svg");
    QTest::addColumn<QString>("fault"); // empty: a drawing of the house
    const QString shape = QStringLiteral("<g id=\"body\"><circle cx=\"110\" cy=\"115\" r=\"60\" "
                                         "fill=\"#5fb548\" stroke=\"#26591c\"/></g>");
    QTest::newRow("good") << svgOf(shape) << QString();
    QTest::newRow("px units, no viewBox")
            << svgOf(shape, "width=\"220px\" height=\"230px\"") << QString();
    QTest::newRow("gradient by url(#id)")
            << svgOf("<defs><radialGradient id=\"g\"><stop offset=\"0\" stop-color=\"#fff\"/>"
                     "</radialGradient></defs><circle cx=\"9\" cy=\"9\" r=\"5\" fill=\"url(#g)\"/>")
            << QString();
    QTest::newRow("use of its own part")
            << svgOf(shape + "<use xlink:href=\"#body\" x=\"5\"/>") << QString();
    QTest::newRow("empty file") << QByteArray() << "empty";
    QTest::newRow("not XML") << QByteArray("GIF89a\x01\x00") << "line 1";
    QTest::newRow("cut short") << svgOf(shape).left(120) << "line";
    QTest::newRow("HTML root") << QByteArray("<html><body/></html>") << "not an SVG";
    QTest::newRow("svg without namespace")
            << QByteArray("<svg width=\"220\" height=\"230\"/>") << "not an SVG";
    QTest::newRow("other canvas") << svgOf(shape, "width=\"200\" height=\"230\"")
                                  << "not 220 x 230";
    QTest::newRow("canvas in mm") << svgOf(shape, "width=\"220mm\" height=\"230mm\"")
                                  << "not 220 x 230";
    QTest::newRow("viewBox shifted")
            << svgOf(shape, "width=\"220\" height=\"230\" viewBox=\"10 0 220 230\"") << "viewBox";
    QTest::newRow("embedded bitmap")
            << svgOf("<image width=\"9\" height=\"9\" href=\"data:image/png;base64,AAAA\"/>")
            << "<image> is not allowed";
    QTest::newRow("text") << svgOf("<text x=\"9\" y=\"9\">Глим</text>") << "<text> is not allowed";
    QTest::newRow("style sheet") << svgOf("<style>circle{fill:red}</style>" + shape)
                                 << "<style> is not allowed";
    QTest::newRow("script") << svgOf("<script>alert(1)</script>") << "<script> is not allowed";
    QTest::newRow("use of another file")
            << svgOf("<use href=\"other.svg#body\"/>") << "a link out of the file";
    QTest::newRow("xlink to a file")
            << svgOf("<use xlink:href=\"/etc/passwd\"/>") << "a link out of the file";
    QTest::newRow("fill from another file")
            << svgOf("<rect width=\"9\" height=\"9\" fill=\"url(paint.svg#g)\"/>")
            << "a link out of the file";
    QTest::newRow("second paint from another file")
            << svgOf("<rect width=\"9\" height=\"9\" style=\"fill:url(#g);stroke:url(p.svg#g)\"/>")
            << "a link out of the file";
    QTest::newRow("entities") << QByteArray(
            "<?xml version=\"1.0\"?><!DOCTYPE svg [<!ENTITY a \"aaaa\">]>"
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"220\" "
            "height=\"230\">&a;</svg>")
                              << "document type";
}

void TestBuilder::drawingRules()
{
    QFETCH(QByteArray, svg);
    QFETCH(QString, fault);
    const QString found = art::drawingFault(svg, QSize(220, 230));
    if (!fault.isEmpty()) {
        QVERIFY2(found.contains(fault), qPrintable(QStringLiteral("found: \"%1\"").arg(found)));
        return;
    }
    QVERIFY2(found.isEmpty(), qPrintable(found));
    // A drawing of the house renders, on white, at both densities.
    for (const qreal scale : {1.0, 2.0}) {
        QString error;
        const QImage image = art::renderDrawing(svg, QSize(220, 230), scale, &error);
        QVERIFY2(!image.isNull(), qPrintable(error));
        QCOMPARE(image.size(), QSize(220, 230) * scale);
        QVERIFY(!image.hasAlphaChannel());
        QCOMPARE(image.pixel(0, 0), qRgb(255, 255, 255));
    }
}

void TestBuilder::drawingFiles_data()
{
    // A file of content/pictures changed by the case: written ("" removes it).
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");
    QTest::newRow("creature's drawing missing")
            << "creatures/007.svg" << QByteArray() << "pictures/creatures/007.svg: missing";
    QTest::newRow("leader's portrait missing")
            << "leaders/3.svg" << QByteArray() << "pictures/leaders/3.svg: missing";
    QTest::newRow("emblem on the creatures' canvas")
            << "emblems/4.svg" << svgOf("<circle cx=\"9\" cy=\"9\" r=\"5\"/>")
            << "pictures/emblems/4.svg: the canvas is not 63 x 57";
    QTest::newRow("ball with a bitmap")
            << "balls/2.svg" << svgOf("<image width=\"9\" height=\"9\" href=\"b.png\"/>")
            << "pictures/balls/2.svg: line 3: <image> is not allowed";
    QTest::newRow("section record cut short")
            << "sections/second.svg" << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\"")
            << "pictures/sections/second.svg: line";
    QTest::newRow("stray creature")
            << "creatures/252.svg" << svgOf("") << "pictures/creatures/252.svg: not the drawing";
    QTest::newRow("misnamed creature")
            << "creatures/7.svg" << svgOf("") << "pictures/creatures/7.svg: not the drawing";
    QTest::newRow("huge file")
            << "creatures/010.svg"
            << svgOf(QStringLiteral("<!-- %1 -->").arg(QString(5 << 20, QLatin1Char('x'))))
            << "pictures/creatures/010.svg: over 4 MiB";
}

void TestBuilder::drawingFiles()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    QTemporaryDir dir;
    const QString content = dir.path() + QStringLiteral("/content");
    QVERIFY(QDir().mkpath(content));
    QDirIterator it(shippedContent(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString to = content + from.mid(shippedContent().size());
        QVERIFY(QDir().mkpath(QFileInfo(to).path()));
        QVERIFY(QFile::copy(from, to));
    }
    const QString path = content + QStringLiteral("/pictures/") + file;
    QFile::remove(path);
    if (!bytes.isEmpty()) {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    QStringList errors;
    loadWorld(content, &errors);
    QVERIFY2(anyContains(errors, error), qPrintable(errors.join('\n')));
    QCOMPARE(errors.size(), 1); // nothing else is blamed
}

void TestBuilder::picturesOfUnrelatedCreaturesDiffer()
{
    QStringList errors;
    const Pack &pack = shippedPack(&errors);
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
    const World world = loadWorld(shippedContent(), &errors);
    QList<QImage> pictures;
    for (const Creature &c : world.creatures) {
        const PackFile *f =
                pack.find(QStringLiteral("ppd/%1.glm").arg(c.number, 3, 10, QLatin1Char('0')));
        QVERIFY(f);
        pictures.append(QImage::fromData(f->bytes));
        QCOMPARE(pictures.last().size(), QSize(220, 230));
    }
    if (const QString dir = qEnvironmentVariable("GLIM_SHEETS_DIR"); !dir.isEmpty()) {
        writeSheets(world.creatures, pictures, dir);
        for (const Lookalike &l : lookalikes(world.creatures, pictures, 0.12))
            qInfo("%.4f %03d %03d", l.distance, l.first, l.second);
    }

    // The figure keeps a margin: nothing visible on the frame's outer 3 pixels (the faint end
    // of a glow may reach there).
    const auto white = [](QRgb c) { return qRed(c) >= 248 && qGreen(c) >= 248 && qBlue(c) >= 248; };
    QStringList touching;
    for (int i = 0; i < pictures.size(); ++i) {
        const QImage &pic = pictures.at(i);
        bool clear = true;
        for (int x = 0; x < pic.width() && clear; ++x)
            for (int y : {0, 1, 2, pic.height() - 3, pic.height() - 2, pic.height() - 1})
                clear = clear && white(pic.pixel(x, y));
        for (int y = 0; y < pic.height() && clear; ++y)
            for (int x : {0, 1, 2, pic.width() - 3, pic.width() - 2, pic.width() - 1})
                clear = clear && white(pic.pixel(x, y));
        if (!clear)
            touching << world.creatures.at(i).drawing.where;
    }
    QVERIFY2(touching.isEmpty(),
             qPrintable(QStringLiteral("touch the frame: ") + touching.join(QStringLiteral(", "))));
}

// The check that unrelated creatures do not share a figure: a shipped drawing repainted in other
// colours and given to an unrelated creature is caught; the same within a chain passes, and so
// do the shipped drawings of two unrelated creatures.
void TestBuilder::lookalikeCheck()
{
    QStringList errors;
    const World world = loadWorld(shippedContent(), &errors);
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
    const Creature &fox = world.creatures.at(3); // 004, of a chain of three
    QByteArray repainted = fox.drawing.svg;
    // Every colour of the drawing turned round the colour wheel.
    static const QRegularExpression hex(QStringLiteral("#([0-9a-fA-F]{6})\\b"));
    QString text = QString::fromUtf8(repainted);
    for (auto m = hex.globalMatch(QString::fromUtf8(fox.drawing.svg)); m.hasNext();) {
        const auto match = m.next();
        const QColor c(QLatin1Char('#') + match.captured(1));
        text.replace(
                match.captured(0),
                QColor::fromHsv((c.hsvHue() + 120) % 360, c.hsvSaturation(), c.value()).name());
    }
    repainted = text.toUtf8();
    QString fault;
    const QImage original = art::renderDrawing(fox.drawing.svg, kPictureCanvas, 1, &fault);
    const QImage copy = art::renderDrawing(repainted, kPictureCanvas, 1, &fault);
    QVERIFY2(!original.isNull() && !copy.isNull(), qPrintable(fault));
    QVERIFY(original != copy);

    Creature stranger = world.creatures.at(100); // 101, of another chain
    QList<Creature> pair{fox, stranger};
    QStringList found;
    checkLikeness(pair, {original, copy}, &found);
    QCOMPARE(found.size(), 1);
    QVERIFY2(found.first().contains("004 and 101"), qPrintable(found.first()));

    stranger.evolutions = fox.evolutions; // the same two as one chain
    pair = {fox, stranger};
    found.clear();
    checkLikeness(pair, {original, copy}, &found);
    QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));

    const QImage other =
            art::renderDrawing(world.creatures.at(100).drawing.svg, kPictureCanvas, 1, &fault);
    pair = {fox, world.creatures.at(100)};
    checkLikeness(pair, {original, other}, &found);
    QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
}

void TestBuilder::denseSiblings()
{
    QStringList errors;
    const Pack &pack = shippedPack(&errors);
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
    const QString dense = kDenseSuffix + QStringLiteral(".glm");
    QStringList problems;
    int pairs = 0;
    for (const PackFile &f : pack.files) {
        if (!isShownPicture(f))
            continue;
        const bool isSibling = f.path.endsWith(dense);
        const QString key = f.path.chopped(isSibling ? dense.size() : 4);
        const PackFile *one = pack.find(key + QStringLiteral(".glm"));
        const PackFile *two = pack.find(key + dense);
        if (!one || !two) {
            problems << f.path
                            + (isSibling ? QStringLiteral(": a sibling of no picture")
                                         : QStringLiteral(": no sibling"));
            continue;
        }
        if (isSibling)
            continue;
        ++pairs;
        const QString fault =
                siblingFault(QImage::fromData(one->bytes), QImage::fromData(two->bytes), true);
        if (!fault.isEmpty())
            problems << two->path + QStringLiteral(": ") + fault;
    }
    // Every creature and section record, badge, leader and ball.
    QCOMPARE(pairs, 253 + 23 + 23 + 20);
    QVERIFY2(problems.isEmpty(),
             qPrintable(QStringLiteral("%1 faults, the first:\n").arg(problems.size())
                        + problems.mid(0, 8).join('\n')));
}

// Every shown picture is of the one kind the program decodes without Qt's reader, and decodes
// to what Qt's reader makes of it.
void TestBuilder::shownPicturesArePlainPng()
{
    QStringList errors;
    const Pack &pack = shippedPack(&errors);
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
    QStringList problems;
    for (const PackFile &f : pack.files) {
        if (!isShownPicture(f))
            continue;
        const QImage plain = glim::decodePlainPng(f.bytes);
        if (plain.isNull())
            problems << f.path + QStringLiteral(": not a plain PNG");
        else if (plain != QImage::fromData(f.bytes, "PNG"))
            problems << f.path + QStringLiteral(": other pixels than Qt's reader gives");
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.mid(0, 8).join('\n')));
}

void TestBuilder::siblingCheck_data()
{
    QTest::addColumn<QImage>("one");
    QTest::addColumn<QImage>("two");
    QTest::addColumn<bool>("likeness"); // false: own detail and size only
    QTest::addColumn<QString>("fault"); // empty: accepted as drawn afresh

    QStringList errors;
    const Pack &pack = shippedPack(&errors);
    const auto load = [&](const QString &path) {
        const PackFile *f = pack.find(path);
        return f ? QImage::fromData(f->bytes) : QImage();
    };
    const QImage portrait = load("badge/b3.glm"), badge = load("badge/a3.glm");
    const QImage creature = load("ppd/025.glm"), map = load("ppd/r1.glm");
    const QImage ball = load("ball/a7.glm");
    const auto smooth = [](const QImage &i) {
        return i.scaled(i.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    const auto blocky = [](const QImage &i) { return i.scaled(i.size() * 2); };
    QTest::newRow("portrait drawn afresh")
            << portrait << load("badge/b3@2x.glm") << true << QString();
    QTest::newRow("badge drawn afresh") << badge << load("badge/a3@2x.glm") << true << QString();
    QTest::newRow("portrait enlarged smoothly")
            << portrait << smooth(portrait) << false << "enlargement";
    QTest::newRow("portrait enlarged blockily")
            << portrait << blocky(portrait) << true << "enlargement";
    QTest::newRow("creature enlarged smoothly")
            << creature << smooth(creature) << false << "enlargement";
    QTest::newRow("badge enlarged smoothly") << badge << smooth(badge) << false << "enlargement";
    QTest::newRow("ball enlarged smoothly") << ball << smooth(ball) << false << "enlargement";
    QTest::newRow("map enlarged smoothly") << map << smooth(map) << false << "enlargement";
    QTest::newRow("another leader")
            << portrait << load("badge/b4@2x.glm") << true << "another picture";
    QTest::newRow("another creature")
            << creature << load("ppd/026@2x.glm") << true << "another picture";
    QTest::newRow("the other map") << map << load("ppd/r2@2x.glm") << true << "another picture";
    QTest::newRow("another badge") << badge << load("badge/a4@2x.glm") << true << "another picture";
    QTest::newRow("another ball") << ball << load("ball/a8@2x.glm") << true << "another picture";
    QTest::newRow("a pixel short")
            << badge << load("badge/a3@2x.glm").copy(0, 0, 125, 114) << true << "size";
    QTest::newRow("the 1x again") << badge << badge << true << "size";
}

void TestBuilder::siblingCheck()
{
    QFETCH(QImage, one);
    QFETCH(QImage, two);
    QFETCH(bool, likeness);
    QFETCH(QString, fault);
    QVERIFY(!one.isNull() && !two.isNull());
    const QString found = siblingFault(one, two, likeness);
    if (fault.isEmpty())
        QVERIFY2(found.isEmpty(), qPrintable(found));
    else
        QVERIFY2(found.contains(fault), qPrintable(QStringLiteral("found: \"%1\"").arg(found)));
}

void TestBuilder::regionFiguresAreMedians_data()
{
    // The second section holds two creatures: 79 and 80 cm, 13,0 and 13,5 kg. The median of an
    // even count is the mean of the middle two, rounded half up: 80 cm and 13,3 kg.
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("error"); // empty: accepted
    QTest::newRow("medians") << "80"
                             << "13,3"
                             << "2 глимлинга"
                             << "";
    QTest::newRow("rounded down") << "80"
                                  << "13,2"
                                  << "2 глимлинга"
                                  << "median";
    QTest::newRow("height truncated") << "79"
                                      << "13,3"
                                      << "2 глимлинга"
                                      << "median";
    QTest::newRow("mean, not median") << "80"
                                      << "20,0"
                                      << "2 глимлинга"
                                      << "median";
    QTest::newRow("wrong count") << "80"
                                 << "13,3"
                                 << "3 глимлинга"
                                 << "should count 2";
}

void TestBuilder::regionFiguresAreMedians()
{
    QFETCH(QString, height);
    QFETCH(QString, weight);
    QFETCH(QString, count);
    QFETCH(QString, error);
    World world;
    const auto creature = [](int number, const QString &h, const QString &w) {
        Creature c;
        c.number = number;
        c.height = h;
        c.weight = w;
        return c;
    };
    world.creatures = {creature(1, "30", "2,5"), creature(kFirstRegion + 1, "80", "13,5"),
                       creature(kFirstRegion + 2, "79", "13")};
    world.regions[0].height = "30";
    world.regions[0].weight = "2,5";
    world.regions[0].evolutions = "1 глимлинг";
    world.regions[1].height = height;
    world.regions[1].weight = weight;
    world.regions[1].evolutions = count;
    QStringList errors;
    checkRegions(world, &errors);
    if (error.isEmpty())
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
    else
        QVERIFY2(anyContains(errors, error) && anyContains(errors, "[second]"),
                 qPrintable(errors.join('\n')));
    QVERIFY2(!anyContains(errors, "[first]"), qPrintable(errors.join('\n')));
}

void TestBuilder::leaderFields_data()
{
    // Each case rewrites the shipped badge list.
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("error");
    QTest::newRow("no gender") << "gender: f\nage: old\n"
                               << "age: old\n"
                               << "[0]: missing field \"gender\"";
    QTest::newRow("no age") << "gender: f\nage: old\n"
                            << "gender: f\n"
                            << "[0]: missing field \"age\"";
    QTest::newRow("unknown gender") << "gender: f\nage: old\n"
                                    << "gender: w\nage: old\n"
                                    << "\"w\" is not a known gender";
    QTest::newRow("unknown age") << "gender: f\nage: old\n"
                                 << "gender: f\nage: elderly\n"
                                 << "\"elderly\" is not a known age";
}

void TestBuilder::leaderFields()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, error);
    QTemporaryDir dir;
    copyContent(dir.path(), "badges.txt", [&](QString text) {
        const qsizetype at = text.indexOf(from);
        return at < 0 ? text : text.replace(at, from.size(), to);
    });
    QStringList errors;
    loadWorld(dir.path(), &errors);
    QVERIFY2(anyContains(errors, error) && anyContains(errors, "badges.txt"),
             qPrintable(errors.join('\n')));
}

void TestBuilder::cryMeasures_data()
{
    // Waves made by hand, levelled to the target, then spoilt one way each.
    QTest::addColumn<QByteArray>("wav");
    QTest::addColumn<QString>("fault"); // empty: meets every measure
    const auto tone = [](double seconds, double hz) {
        QVector<double> x;
        const int n = int(seconds * art::kCryRate);
        for (int i = 0; i < n; ++i) {
            const double fade = std::min({1.0, i / 200.0, (n - 1 - i) / 200.0});
            x.append(0.3 * fade * std::sin(2 * M_PI * hz * i / art::kCryRate));
        }
        return x;
    };
    const auto levelled = [](QVector<double> x) {
        const double loudness = art::measureCry(waveOf(x)).loudness;
        for (double &v : x)
            v *= std::pow(10.0, (art::kCryLoudness - loudness) / 20);
        return x;
    };
    const QVector<double> good = levelled(tone(1.0, 440));
    QTest::newRow("levelled tone") << waveOf(good) << "";
    QVector<double> quiet = good;
    for (double &v : quiet)
        v *= 0.5;
    QTest::newRow("6 dB too quiet") << waveOf(quiet) << "loudness -26.0 LUFS";
    QVector<double> spike = good;
    spike[11025] = 0.99;
    QTest::newRow("one sample near full scale") << waveOf(spike) << "true peak";
    QVector<double> step = good;
    step.last() = 0.2;
    QTest::newRow("cut off at the end") << waveOf(step) << "ends with a step";
    QVector<double> offset = good;
    for (int i = 200; i < offset.size() - 200; ++i)
        offset[i] += 0.01;
    QTest::newRow("offset") << waveOf(offset) << "offset";
    QTest::newRow("two seconds") << waveOf(levelled(tone(2.0, 440))) << "lasts 2.00 s";
    QTest::newRow("shorter than a loudness block") << waveOf(tone(0.3, 440)) << "lasts 0.30 s";
    QTest::newRow("stereo") << waveOf(good, 2) << "not 16-bit mono";
}

void TestBuilder::cryMeasures()
{
    QFETCH(QByteArray, wav);
    QFETCH(QString, fault);
    const QStringList faults = art::cryFaults(art::measureCry(wav));
    if (fault.isEmpty())
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    else
        QVERIFY2(anyContains(faults, fault), qPrintable(faults.join('\n')));
}

void TestBuilder::cryFollowsItsVoice_data()
{
    // Voices as a record gives them; what the cry must then sound like.
    QTest::addColumn<QStringList>("fields"); // voice, pitch, contour, length, rhythm, rough,
                                             // breath, ring
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("lowest"); // Hz, of the fundamental; 0: not measured
    QTest::addColumn<double>("highest");
    QTest::addColumn<double>("pulses"); // a second; 0: not measured
    const auto voice = [](const char *line) { return QString::fromUtf8(line).split('|'); };
    QTest::newRow("a long low moo")
            << voice("throat|85|fall|1,8|1|0,15|0,2|0") << 160 << 60.0 << 110.0 << 0.0;
    QTest::newRow("a boom from a great fish")
            << voice("throat|58|arch|1,9|1|0,2|0,3|0") << 420 << 45.0 << 80.0 << 0.0;
    QTest::newRow("a larva's thin squeak")
            << voice("throat|2400|arch|0,5|2|0|0,1|0") << 9 << 2000.0 << 3400.0 << 0.0;
    QTest::newRow("a lark's whistle")
            << voice("beak|3300|level|0,9|1|0|0|0") << 19 << 2900.0 << 3700.0 << 0.0;
    QTest::newRow("a wasp's bass hum")
            << voice("wings|110|level|1,5|1|0,2|0,2|0") << 40 << 95.0 << 125.0 << 0.0;
    QTest::newRow("a churr like a spinning wheel")
            << voice("beak|600|level|1,9|1, 35/s|0,2|0,2|0") << 32 << 0.0 << 0.0 << 35.0;
    QTest::newRow("a cricket's trill")
            << voice("shell|1600|level|1,6|1, 60/s|0,05|0|0,3") << 22 << 0.0 << 0.0 << 60.0;
    QTest::newRow("glass bells") << voice("beak|1600|song|1,6|6|0|0|0,9") << 140 << 0.0 << 0.0
                                 << 0.0;
    QTest::newRow("grinding stone")
            << voice("stone|70|level|1,6|1|0,8|0,3|0") << 180 << 0.0 << 0.0 << 0.0;
}

void TestBuilder::cryFollowsItsVoice()
{
    QFETCH(QStringList, fields);
    QFETCH(int, height);
    QFETCH(double, lowest);
    QFETCH(double, highest);
    QFETCH(double, pulses);
    QHash<QString, QString> given;
    for (int i = 0; i < art::voiceFields().size(); ++i)
        given.insert(art::voiceFields().at(i), fields.at(i));
    QStringList problems;
    const art::Voice voice = art::voiceFromFields(given, &problems);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    // Several owners, so that one lucky draw of the small variations does not pass for the rule.
    for (int n = 1; n <= 3; ++n) {
        const QByteArray wav = art::voiceCry(voice, {n, QStringLiteral("Тестёныш"), height});
        const art::CryMeasure m = art::measureCry(wav);
        QVERIFY2(art::cryFaults(m).isEmpty(), qPrintable(art::cryFaults(m).join('\n')));
        QCOMPARE(std::lround(m.seconds * 100), std::lround(voice.seconds * 100));
        const QVector<double> x = samplesOf(wav);
        if (lowest > 0) {
            const double f = fundamentalOf(x, art::kCryRate);
            QVERIFY2(f >= lowest && f <= highest, qPrintable(QString::number(f)));
        }
        if (pulses > 0) {
            const double rate = pulsesOf(x, art::kCryRate);
            QVERIFY2(std::abs(rate - pulses) <= pulses * 0.1, qPrintable(QString::number(rate)));
        }
    }
}

void TestBuilder::shippedVoicesFollowTheirTexts()
{
    // A record that calls the voice low, booming, bass or mooing has a fundamental under
    // 200 Hz; one that calls it a squeak, one above 1 kHz.
    QStringList errors;
    const World world = loadWorld(shippedContent(), &errors);
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
    static const QRegularExpression low(
            QStringLiteral("низк\\w*\\s+(рёв|стон|скрежет|звук|песн|гул|«бу)|гудит низко|"
                           "гулк\\w*\\s+рёв|басовит|мыч"),
            QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression squeak(QStringLiteral("пищ|писк"),
                                           QRegularExpression::UseUnicodePropertiesOption);
    QStringList faults;
    int lowCount = 0;
    for (const Creature &c : world.creatures) {
        if (!c.cry)
            continue;
        const QString text = c.description.toLower();
        if (text.contains(low)) {
            ++lowCount;
            if (c.voice.pitchHz >= 200)
                faults << QStringLiteral("%1: low in words, %2 Hz")
                                  .arg(c.name)
                                  .arg(c.voice.pitchHz);
        }
        if (text.contains(squeak) && c.voice.pitchHz < 1000)
            faults << QStringLiteral("%1: a squeak at %2 Hz").arg(c.name).arg(c.voice.pitchHz);
    }
    QVERIFY(lowCount >= 5);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

QTEST_MAIN(TestBuilder)
#include "tst_builder.moc"
