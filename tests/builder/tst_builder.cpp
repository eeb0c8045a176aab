// The data-pack builder: what it refuses, and the shipped world checked as a reader would.

#include "blocks.h"
#include "core/picture.h"
#include "core/textfile.h"
#include "core/wavfile.h"
#include "world.h"

#include "art.h"
#include "voice.h"

#include <QDir>
#include <QFile>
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

// A drawing block with every field; `change` replaces or removes ("-") fields.
QString drawingBlock(int number, const Fields &change = {})
{
    return block(number,
                 {{"plan", "quadruped"},
                  {"pose", "standing"},
                  {"legs", "4"},
                  {"wings", "0"},
                  {"features", "horns,tail"},
                  {"accent", "brown"},
                  {"note", "зверёк с рожками"}},
                 change);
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

// A picture's fingerprint, taken from the box of its drawn pixels (so that a small figure on
// much white is compared by its own shape): where its lines are (edge strength, 32 x 32, scaled
// to its own strongest edge, so a recolour leaves it nearly unchanged) and its colours (16 x 16
// RGB).
struct Print {
    QVector<float> edges, colours;
};

Print printOf(const QImage &whole)
{
    int left = whole.width(), right = -1, top = whole.height(), bottom = -1;
    for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x) {
            const QRgb c = whole.pixel(x, y);
            if (qRed(c) < 240 || qGreen(c) < 240 || qBlue(c) < 240) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        }
    const QImage picture =
            right < 0 ? whole : whole.copy(QRect(QPoint(left, top), QPoint(right, bottom)));
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    QImage edge(grey.size(), QImage::Format_Grayscale8);
    edge.fill(0);
    for (int y = 1; y + 1 < grey.height(); ++y) {
        for (int x = 1; x + 1 < grey.width(); ++x) {
            const auto g = [&](int dx, int dy) { return int(grey.constScanLine(y + dy)[x + dx]); };
            const int gx = g(1, 0) - g(-1, 0), gy = g(0, 1) - g(0, -1);
            edge.scanLine(y)[x] = uchar(std::min(255, std::abs(gx) + std::abs(gy)));
        }
    }
    const QImage small = edge.scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    Print p;
    float strongest = 1;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            strongest = std::max(strongest, float(small.constScanLine(y)[x]));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            p.edges.append(small.constScanLine(y)[x] / strongest);
    const QImage colour = picture.convertToFormat(QImage::Format_RGB32)
                                  .scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const QRgb c = colour.pixel(x, y);
            p.colours << qRed(c) / 255.0f << qGreen(c) / 255.0f << qBlue(c) / 255.0f;
        }
    return p;
}

// 0 for the same picture; lines count twice as much as colours.
double distance(const Print &a, const Print &b)
{
    double e = 0, c = 0;
    for (int i = 0; i < a.edges.size(); ++i)
        e += std::abs(a.edges[i] - b.edges[i]);
    for (int i = 0; i < a.colours.size(); ++i)
        c += std::abs(a.colours[i] - b.colours[i]);
    return (2.0 * e / a.edges.size() + c / a.colours.size()) / 3.0;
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
// over the energy of all steps of `one` is 0.48 to 1.7 for the drawings at scale 2 (least for
// the portraits, whose long straight edges lie on whole logical pixels), 0.16 to 0.30 for
// their smooth enlargements and 0 for their blocky ones: the limit is 0.4.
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
        const QImage shrunk = b.scaled(a.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        double sum = 0;
        for (int y = 0; y < a.height(); ++y) {
            const QRgb *p = reinterpret_cast<const QRgb *>(a.constScanLine(y));
            const QRgb *q = reinterpret_cast<const QRgb *>(shrunk.constScanLine(y));
            for (int x = 0; x < a.width(); ++x)
                sum += std::abs(qRed(p[x]) - qRed(q[x])) + std::abs(qGreen(p[x]) - qGreen(q[x]))
                        + std::abs(qBlue(p[x]) - qBlue(q[x]));
        }
        const double apart = sum / (3.0 * a.width() * a.height());
        if (apart > 4.0)
            return QStringLiteral("another picture (%1 levels apart)").arg(apart, 0, 'f', 1);
    }
    const double own = stepEnergy(b, true) / std::max(1.0, stepEnergy(a, false));
    if (own < 0.4)
        return QStringLiteral("an enlargement (own detail %1)").arg(own, 0, 'f', 2);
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
    void picturesOfUnrelatedCreaturesDiffer();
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
    QTest::addColumn<QString>("drawing");
    QTest::addColumn<QString>("error");
    const QString drawn = drawingBlock(1) + drawingBlock(2);
    QTest::newRow("katakana") << creatureBlock(1, "Тест", {{"japanese", "ピカ"}}) << drawn
                              << "cannot be written in Windows-1251";
    QTest::newRow("emoji") << creatureBlock(1, "Тест", {{"description", "Милый 🙂"}})
                           << drawn << "cannot be written in Windows-1251";
    QTest::newRow("missing field")
            << creatureBlock(1, "Тест", {{"type", "-"}}) << drawn << "missing field \"type\"";
    QTest::newRow("unknown type") << creatureBlock(1, "Тест", {{"type", "Космический"}}) << drawn
                                  << "not a known type";
    QTest::newRow("weight with a point")
            << creatureBlock(1, "Тест", {{"weight", "6.5"}}) << drawn << "decimal comma";
    QTest::newRow("duplicate name")
            << creatureBlock(1, "Тест") + creatureBlock(2, "Тест") << drawn << "is also used by";
    QTest::newRow("duplicate number")
            << creatureBlock(1, "Один") + creatureBlock(1, "Два") << drawn << "given twice";
    QTest::newRow("chain naming no creature")
            << creatureBlock(1, "Тест", {{"evolutions", "Тест > Никто"}}) << drawn
            << "which is no creature";
    QTest::newRow("missing creatures")
            << creatureBlock(1, "Тест") << drawn << "no creature numbered 002";

    // The voice beside the text.
    const Fields silent = {{"cry", "no"},    {"voice", "-"},  {"pitch", "-"},
                           {"contour", "-"}, {"length", "-"}, {"rhythm", "-"},
                           {"rough", "-"},   {"breath", "-"}, {"ring", "-"}};
    Fields silentWithVoice = silent;
    silentWithVoice.removeIf([](const auto &f) { return f.first == QLatin1String("voice"); });
    QTest::newRow("a cry without its voice")
            << creatureBlock(1, "Тест", {{"ring", "-"}}) << drawn << "missing field \"ring\"";
    QTest::newRow("a silent creature with a voice")
            << creatureBlock(1, "Тест", silentWithVoice) << drawn << "unknown field \"voice\"";
    QTest::newRow("unknown source") << creatureBlock(1, "Тест", {{"voice", "horn"}}) << drawn
                                    << "voice: \"horn\" is not throat";
    QTest::newRow("pitch out of hearing")
            << creatureBlock(1, "Тест", {{"pitch", "20"}}) << drawn << "pitch: \"20\"";
    QTest::newRow("unknown contour")
            << creatureBlock(1, "Тест", {{"contour", "wobble"}}) << drawn << "contour: \"wobble\"";
    QTest::newRow("cry of two seconds")
            << creatureBlock(1, "Тест", {{"length", "2,0"}}) << drawn << "length: \"2,0\"";
    QTest::newRow("length with a point")
            << creatureBlock(1, "Тест", {{"length", "0.8"}}) << drawn << "length: \"0.8\"";
    QTest::newRow("pulses before calls")
            << creatureBlock(1, "Тест", {{"rhythm", "30/s, 2"}}) << drawn << "rhythm: \"30/s, 2\"";
    QTest::newRow("no calls") << creatureBlock(1, "Тест", {{"rhythm", "0"}}) << drawn
                              << "rhythm: \"0\"";
    QTest::newRow("roughness over one")
            << creatureBlock(1, "Тест", {{"rough", "1,5"}}) << drawn << "rough: \"1,5\"";

    // The drawing blocks.
    const QString one = creatureBlock(1, "Тест");
    QTest::newRow("no drawing block")
            << one << drawingBlock(2) << "no drawing block for creature 001";
    QTest::newRow("drawing field missing")
            << one << drawingBlock(1, {{"pose", "-"}}) << "missing field \"pose\"";
    QTest::newRow("unknown plan") << one << drawingBlock(1, {{"plan", "dragon"}})
                                  << "\"dragon\" is not a known plan";
    QTest::newRow("unknown pose") << one << drawingBlock(1, {{"pose", "dancing"}})
                                  << "\"dancing\" is not a known pose";
    QTest::newRow("unknown feature") << one << drawingBlock(1, {{"features", "horns, wings"}})
                                     << "\"wings\" is not a known feature";
    QTest::newRow("too many legs") << one << drawingBlock(1, {{"legs", "10"}})
                                   << "field \"legs\" is a whole number 0 to 8";
    QTest::newRow("legs in words") << one << drawingBlock(1, {{"legs", "four"}})
                                   << "field \"legs\" is a whole number 0 to 8";
    QTest::newRow("three wings") << one << drawingBlock(1, {{"wings", "3"}})
                                 << "field \"wings\" is 0, 2 or 4";
    QTest::newRow("unknown accent")
            << one << drawingBlock(1, {{"accent", "gold"}}) << "\"gold\" is not a known accent";
    QTest::newRow("note with emoji")
            << one << drawingBlock(1, {{"note", "зверёк 🙂"}}) << "field \"note\"";
    QTest::newRow("drawing block twice")
            << one << drawingBlock(1) + drawingBlock(1) << "number 001 is given twice";
}

void TestBuilder::refusals()
{
    QFETCH(QString, creatures);
    QFETCH(QString, drawing);
    QFETCH(QString, error);
    // The shipped content with the creature and drawing files replaced by the case.
    QTemporaryDir dir;
    const QString content = dir.path();
    for (const QString &f : QDir(shippedContent()).entryList(QDir::Files))
        QFile::copy(shippedContent() + '/' + f, content + '/' + f);
    for (const auto &[folder, text] : {std::pair{QStringLiteral("creatures"), creatures},
                                       std::pair{QStringLiteral("drawing"), drawing}}) {
        QDir(content).mkdir(folder);
        QFile file(content + '/' + folder + "/case.txt");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }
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

void TestBuilder::picturesOfUnrelatedCreaturesDiffer()
{
    QStringList errors;
    const World world = loadWorld(shippedContent(), &errors);
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
    QList<QImage> pictures;
    QList<Print> prints;
    for (const Creature &c : world.creatures) {
        const QImage picture = art::creaturePicture(lookOf(c));
        QCOMPARE(picture.size(), QSize(220, 230));
        pictures.append(picture);
        prints.append(printOf(picture));
    }
    // The same drawing at twice the pixels, for a sharper picture.
    QCOMPARE(art::creaturePicture(lookOf(world.creatures.first()), 2.0).size(), QSize(440, 460));
    if (const QString dir = qEnvironmentVariable("GLIM_SHEETS_DIR"); !dir.isEmpty())
        writeSheets(world.creatures, pictures, dir);

    // The figure keeps a margin: nothing visible on the frame's outer 3 pixels (the faint end
    // of a glow may reach there).
    const auto white = [](QRgb c) { return qRed(c) >= 248 && qGreen(c) >= 248 && qBlue(c) >= 248; };
    for (int i = 0; i < pictures.size(); ++i) {
        const QImage &pic = pictures.at(i);
        bool clear = true;
        for (int x = 0; x < pic.width() && clear; ++x)
            for (int y : {0, 1, 2, pic.height() - 3, pic.height() - 2, pic.height() - 1})
                clear = clear && white(pic.pixel(x, y));
        for (int y = 0; y < pic.height() && clear; ++y)
            for (int x : {0, 1, 2, pic.width() - 3, pic.width() - 2, pic.width() - 1})
                clear = clear && white(pic.pixel(x, y));
        QVERIFY2(clear,
                 qPrintable(world.creatures.at(i).where + ": the picture touches the frame"));
    }

    // Members of one chain may look alike; unrelated creatures may not.
    const auto related = [](const Creature &a, const Creature &b) {
        return a.evolutions == b.evolutions && a.evolutions != QStringLiteral("Не эволюционирует");
    };
    QList<std::tuple<double, int, int>> pairs;
    for (int i = 0; i < prints.size(); ++i)
        for (int j = i + 1; j < prints.size(); ++j)
            if (!related(world.creatures.at(i), world.creatures.at(j)))
                pairs.append({distance(prints.at(i), prints.at(j)), i, j});
    std::sort(pairs.begin(), pairs.end());
    if (qEnvironmentVariableIsSet("GLIM_SHEETS_DIR"))
        for (int k = 0; k < std::min<int>(40, pairs.size()); ++k)
            qInfo("%.4f %03d %03d", std::get<0>(pairs[k]),
                  world.creatures.at(std::get<1>(pairs[k])).number,
                  world.creatures.at(std::get<2>(pairs[k])).number);
    // How the limit was set: over all pairs of unrelated creatures the distance runs from about
    // 0.08 up to 0.5; two fish or two birds of one frame in other colours sit near 0.08-0.10,
    // while the look-alikes the pictures had before their drawing blocks were honoured (a shaggy
    // bull twice, one moth in three colours) measured 0.04-0.07, and a pure recolour of a
    // picture measures about a third of its colour change, well under 0.07.
    const double threshold = 0.07;
    QStringList close;
    for (const auto &[d, i, j] : pairs) {
        if (d >= threshold)
            break;
        close << QStringLiteral("%1 and %2: %3")
                         .arg(world.creatures.at(i).number)
                         .arg(world.creatures.at(j).number)
                         .arg(d, 0, 'f', 4);
    }
    QVERIFY2(close.isEmpty(), qPrintable(close.join('\n')));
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
