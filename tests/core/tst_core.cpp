// The GUI-free core: line splitting, Windows-1251, the data folder's paths, settings and lists,
// the catalogue index, search matching, scroller arithmetic and pictures by content.

#include "core/caseblindnames.h"
#include "core/catalogueindex.h"
#include "core/datadir.h"
#include "core/densepicture.h"
#include "core/faulttext.h"
#include "core/metafile.h"
#include "core/picture.h"
#include "core/scrollmath.h"
#include "core/searchmatch.h"
#include "core/settingsfile.h"
#include "core/settingssave.h"
#include "core/textfile.h"
#include "core/wavfile.h"
#include "fixture.h"
#include "metawriter.h"

#include <QBuffer>
#include <QColorSpace>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QProcess>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>
#include <QtEndian>

#include <cmath>
#include <functional>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

using namespace glim;
using metawriter::Emf;
using metawriter::Wmf;

// A pixel check of a drawn picture: every pixel of `area` has `colour`, or (`some`) at least one.
struct Probe {
    QRect area;
    QColor colour;
    bool some = false;
};
Q_DECLARE_METATYPE(Probe)

class TestCore : public QObject
{
    Q_OBJECT
private slots:
    void splitLines_data();
    void splitLines();
    void windows1251_data();
    void windows1251();
    void windows1251AsTheSystemConverter();
    void readTextLines_data();
    void readTextLines();
    void readsOnlyTheLinesAskedFor();
    void wholeTextIsTheLinesEachEnded_data();
    void wholeTextIsTheLinesEachEnded();
    void wholeTextRefusesWhatItCannotRead();
    void resolvesPathsIgnoringCase_data();
    void resolvesPathsIgnoringCase();
    void caseVariantsResolveDeterministically();
    void caseFoldingAsComparison_data();
    void caseFoldingAsComparison();
    void caseBlindLookupsAgreeWithAScan_data();
    void caseBlindLookupsAgreeWithAScan();
    void lookupFollowsAChangingFolder_data();
    void lookupFollowsAChangingFolder();
    void mediaKeys_data();
    void mediaKeys();
    void mediaLinks_data();
    void mediaLinks();
    void settings_data();
    void settings();
    void settingsSaveRemovesItsStaleTemporaries();
    void settingsSaveReplacesTheFile_data();
    void settingsSaveReplacesTheFile();
    void soundReadTakesOnlyWhatTheFileHolds();
    void nameList_data();
    void nameList();
    void index_data();
    void index();
    void indexLastEqualNameWins();
    void listingSortsIgnoringCase();
    void nameMatching_data();
    void nameMatching();
    void findRowByName_data();
    void findRowByName();
    void numberKeys_data();
    void numberKeys();
    void descriptionScroll();
    void descriptionReach_data();
    void descriptionReach();
    void pageScroll_data();
    void pageScroll();
    void pictures_data();
    void pictures();
    void metafiles_data();
    void metafiles();
    void metafileRefusals_data();
    void metafileRefusals();
    void pictureLoadsOnlyItsOwnPlugin_data();
    void pictureLoadsOnlyItsOwnPlugin();
    void plainPng_data();
    void plainPng();
    void cursorHotSpot();
    void densePictures_data();
    void densePictures();
};

void TestCore::splitLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<QByteArray>>("lines");
    QTest::newRow("crlf") << QByteArray("a\r\nb\r\n") << QList<QByteArray>{"a", "b"};
    QTest::newRow("lf") << QByteArray("a\nb\n") << QList<QByteArray>{"a", "b"};
    QTest::newRow("bare cr") << QByteArray("a\rb\r") << QList<QByteArray>{"a", "b"};
    QTest::newRow("last line without end") << QByteArray("a\r\nb") << QList<QByteArray>{"a", "b"};
    QTest::newRow("cr then crlf") << QByteArray("a\r\r\nb") << QList<QByteArray>{"a", "", "b"};
    QTest::newRow("lf cr is two ends") << QByteArray("a\n\rb") << QList<QByteArray>{"a", "", "b"};
    QTest::newRow("blank lines") << QByteArray("\r\n\r\n") << QList<QByteArray>{"", ""};
    QTest::newRow("empty") << QByteArray() << QList<QByteArray>{};
}

void TestCore::splitLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<QByteArray>, lines);
    QCOMPARE(glim::splitLines(bytes), lines);
}

void TestCore::windows1251_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes"); // empty: cannot be encoded
    QTest::newRow("cyrillic") << QStringLiteral("Ёж ёж Яя")
                              << QByteArray("\xA8\xE6 \xB8\xE6 \xDF\xFF");
    QTest::newRow("number sign and dash") << QStringLiteral("№1 — «а»")
                                          << QByteArray("\xB9"
                                                        "1 \x97 \xAB\xE0\xBB");
    QTest::newRow("question mark stays") << QStringLiteral("?") << QByteArray("?");
    QTest::newRow("katakana") << QStringLiteral("ピカ") << QByteArray();
    QTest::newRow("emoji") << QStringLiteral("a\U0001F600") << QByteArray();
    QTest::newRow("arrow") << QStringLiteral("а → б") << QByteArray();
}

void TestCore::windows1251()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QByteArray out;
    QCOMPARE(encode1251(text, &out), !bytes.isEmpty());
    if (!bytes.isEmpty()) {
        QCOMPARE(out, bytes);
        QCOMPARE(decode1251(bytes), text);
    }
}

// The program's own table against the system's converter, which it stands in for: every byte
// decodes to the same character, and a character encodes exactly where the converter gives a
// byte that decodes back to it.
void TestCore::windows1251AsTheSystemConverter()
{
    if (!QStringDecoder("windows-1251").isValid())
        QSKIP("this Qt has no Windows-1251 converter to compare with");
    QByteArray bytes(256, Qt::Uninitialized);
    for (int b = 0; b < 256; ++b)
        bytes[b] = char(b);
    QStringDecoder decoder("windows-1251");
    QCOMPARE(decode1251(bytes), decoder.decode(bytes));
    for (char32_t c = 0; c < 0x10000; ++c) {
        if (QChar::isSurrogate(c))
            continue;
        const QString text{QChar(char16_t(c))};
        QStringEncoder encoder("windows-1251");
        const QByteArray expected = encoder.encode(text);
        const bool encodes =
                !encoder.hasError() && QStringDecoder("windows-1251").decode(expected) == text;
        QByteArray out;
        if (encode1251(text, &out) != encodes || (encodes && out != expected))
            QFAIL(qPrintable(QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0'))));
    }
}

void TestCore::readTextLines_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("ok");
    QTest::newRow("exact") << QByteArray("True\r\nFalse\r\n") << 2 << QStringList{"True", "False"}
                           << true;
    QTest::newRow("extra lines ignored")
            << QByteArray("a\r\nb\r\nc\r\n") << 2 << QStringList{"a", "b"} << true;
    QTest::newRow("short") << QByteArray("a\r\n") << 2 << QStringList{"a"} << false;
    QTest::newRow("empty file") << QByteArray() << 1 << QStringList{} << false;
    QTest::newRow("all lines") << QByteArray("a\rb\nc") << -1 << QStringList{"a", "b", "c"} << true;
    QTest::newRow("decoded") << QByteArray("\xCF\xF0\xE8\r\n") << 1 << QStringList{"При"} << true;
    QTest::newRow("decoded, every line end") << QByteArray("\xCF\r\n\xF0\r\xE8\n\r\n\xFF") << -1
                                             << QStringList{"П", "р", "и", "", "я"} << true;
    QTest::newRow("decoded, first lines only")
            << QByteArray("\xCF\r\xF0\r\n\xE8") << 2 << QStringList{"П", "р"} << true;
}

void TestCore::readTextLines()
{
    QFETCH(QByteArray, content);
    QFETCH(int, count);
    QFETCH(QStringList, lines);
    QFETCH(bool, ok);
    fixture::DataFolder data;
    data.bytes("f.dat", content);
    const TextLines read = glim::readTextLines(data.path("f.dat"), count);
    QCOMPARE(read.lines, lines);
    QCOMPARE(read.ok(), ok);
    if (!ok) {
        QCOMPARE(read.fault.kind, FaultKind::PastEnd);
        QCOMPARE(read.fault.file, data.path("f.dat"));
        QCOMPARE(read.fault.figures[0], qint64(lines.size()));
        QCOMPARE(read.fault.figures[1], qint64(count));
    }
    const Fault missing = glim::readTextLines(data.path("missing.dat"), 1).fault;
    QCOMPARE(missing.kind, FaultKind::FileNotFound);
    QCOMPARE(missing.file, data.path("missing.dat"));
}

void TestCore::readsOnlyTheLinesAskedFor()
{
    fixture::DataFolder data;
    // A CR LF split across the reader's 64 KiB chunks is still one line end.
    QByteArray first(64 * 1024 - 1, 'x');
    data.bytes("split.dat", first + "\r\nsecond\r\n");
    const TextLines split = glim::readTextLines(data.path("split.dat"), 3);
    QCOMPARE(split.lines.size(), 2);
    QCOMPARE(split.lines.at(1), QStringLiteral("second"));

    // A huge tail after the wanted lines is never read; a huge wanted line is refused.
    QByteArray huge = "one\r\ntwo\r\n" + QByteArray(kMaxTextFileBytes + 10, 'z');
    data.bytes("huge.dat", huge);
    const TextLines head = glim::readTextLines(data.path("huge.dat"), 2);
    QVERIFY(head.ok());
    QCOMPARE(head.lines, (QStringList{"one", "two"}));
    const TextLines whole = glim::readTextLines(data.path("huge.dat"), 3);
    QVERIFY(!whole.ok());
    QCOMPARE(whole.fault.kind, FaultKind::TextTooLarge);
    QCOMPARE(whole.fault.figures[0], kMaxTextFileBytes);
}

void TestCore::wholeTextIsTheLinesEachEnded_data()
{
    QTest::addColumn<QByteArray>("content");
    QByteArray everyByte(256, Qt::Uninitialized);
    for (int b = 0; b < 256; ++b)
        everyByte[b] = char(b);
    QTest::newRow("CR LF") << QByteArray("one\r\ntwo\r\n");
    QTest::newRow("LF") << QByteArray("one\ntwo\n");
    QTest::newRow("bare CR") << QByteArray("one\rtwo\r");
    QTest::newRow("CR then CR LF") << QByteArray("a\r\r\nb");
    QTest::newRow("LF CR is two ends") << QByteArray("a\n\rb");
    QTest::newRow("blank lines") << QByteArray("\r\n\n\r\r\n");
    QTest::newRow("first byte LF") << QByteArray("\nx");
    QTest::newRow("last byte CR") << QByteArray("x\r");
    QTest::newRow("last line without end") << QByteArray("one\r\ntwo");
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("every byte") << everyByte + everyByte;
    QTest::newRow("at the size limit") << QByteArray(kMaxTextFileBytes - 2, 'z') + "\r\n";
}

// The page's reader gives exactly the lines of the line reader, each with CR LF, whatever the
// pieces it reads them in: a CR LF or a line cut between two pieces is still one.
void TestCore::wholeTextIsTheLinesEachEnded()
{
    QFETCH(QByteArray, content);
    fixture::DataFolder data;
    data.bytes("page.dat", content);
    const TextLines lines = glim::readTextLines(data.path("page.dat"), -1);
    QVERIFY(lines.ok());
    QString expected;
    for (const QString &line : lines.lines)
        expected += line + "\r\n";
    for (const qint64 piece :
         {qint64(1), qint64(2), qint64(3), qint64(64 * 1024), kMaxTextFileBytes}) {
        // Byte by byte, a long line comes again with every piece: only short files so.
        if (content.size() > 1024 * 1024 && piece < 64 * 1024)
            continue;
        PageTextReader reader(data.path("page.dat"));
        QString text;
        while (!reader.atEnd())
            QVERIFY(reader.readMore(piece, &text));
        // Every piece brings whole lines only.
        QVERIFY(text.isEmpty() || text.endsWith("\r\n"));
        QCOMPARE(text, expected);
        QCOMPARE(reader.bytesRead(), qint64(content.size()));
    }
}

void TestCore::wholeTextRefusesWhatItCannotRead()
{
    fixture::DataFolder data;
    PageTextReader missing(data.path("missing.dat"));
    QString text;
    QVERIFY(!missing.readMore(1024, &text));
    QCOMPARE(missing.fault().kind, FaultKind::FileNotFound);
    QVERIFY(text.isEmpty());
}

void TestCore::resolvesPathsIgnoringCase_data()
{
    QTest::addColumn<QString>("onDisk");
    QTest::addColumn<QString>("fixedText");
    QTest::addColumn<bool>("found");
    QTest::newRow("exact") << "data/ininame.dat"
                           << "\\data\\ininame.dat" << true;
    QTest::newRow("file case differs") << "data/ininame.dat"
                                       << "\\data\\iniName.dat" << true;
    QTest::newRow("folder case differs") << "Data/PID/01.glm"
                                         << "\\data\\pid\\01.glm" << true;
    QTest::newRow("forward slashes") << "data/UD.dat"
                                     << "/data/ud.dat" << true;
    QTest::newRow("mixed separators") << "data/dns/k5.glm"
                                      << "\\data/dns\\K5.glm" << true;
    QTest::newRow("missing") << "data/l1.dat"
                             << "/data/l2.dat" << false;
    QTest::newRow("missing folder") << "data/l1.dat"
                                    << "/data/ppd/l1.dat" << false;
}

void TestCore::resolvesPathsIgnoringCase()
{
    QFETCH(QString, onDisk);
    QFETCH(QString, fixedText);
    QFETCH(bool, found);
    fixture::DataFolder data;
    data.bytes(onDisk, "x");
    const QString resolved = DataDir(data.programFolder()).path(fixedText);
    QCOMPARE(QFile::exists(resolved), found);
    if (found)
        QCOMPARE(resolved, data.path(onDisk));
}

void TestCore::caseVariantsResolveDeterministically()
{
    fixture::DataFolder data;
    data.bytes("data/L1.DAT", "upper");
    data.bytes("data/l1.Dat", "mixed");
    const QString resolved = DataDir(data.programFolder()).path("/data/l1.dat");
    QCOMPARE(resolved, data.path("data/L1.DAT")); // the first in byte order among equals
}

namespace {

// Sets a folder's modification time `secondsAgo` into the past, as if it had last changed then:
// the lookup then keeps what it learns of the folder's names instead of listing it each time.
void settle(const QString &folder, int secondsAgo)
{
    timespec times[2];
    clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= secondsAgo;
    times[1] = times[0];
    QVERIFY(utimensat(AT_FDCWD, QFile::encodeName(folder).constData(), times, 0) == 0);
}

} // namespace

void TestCore::caseFoldingAsComparison_data()
{
    QTest::addColumn<QString>("onDisk");
    QTest::addColumn<QString>("lookup");
    QTest::addColumn<bool>("found");
    QTest::newRow("Latin") << "Sound.GLM"
                           << "sound.glm" << true;
    QTest::newRow("Cyrillic") << "Звук.glm"
                              << "ЗВУК.GLM" << true;
    QTest::newRow("Kelvin sign folds to k") << "\u212A7.dat"
                                            << "k7.dat" << true;
    QTest::newRow("long s folds to s") << "\u017F.dat"
                                       << "S.DAT" << true;
    QTest::newRow("final sigma folds to sigma") << "\u03A3\u0391\u03A3.dat"
                                                << "\u03C3\u03B1\u03C2.dat" << true;
    QTest::newRow("sharp s is one letter") << "straße.dat"
                                           << "STRASSE.dat" << false;
    QTest::newRow("dotted capital I is not i") << "\u0130.dat"
                                               << "i.dat" << false;
    QTest::newRow("outside the basic plane") << "\U00010400.dat"
                                             << "\U00010428.DAT" << true;
}

// Every way of looking a name up agrees with the comparison that ignores case: the first look
// at a folder, the second that learns its names, and the later ones that use them.
void TestCore::caseFoldingAsComparison()
{
    QFETCH(QString, onDisk);
    QFETCH(QString, lookup);
    QFETCH(bool, found);
    fixture::DataFolder data;
    data.bytes("names/" + onDisk, "x");
    data.bytes("names/other.dat", "x");
    settle(data.path("names"), 60);
    for (int look = 0; look < 3; ++look)
        QCOMPARE(matchName(data.path("names"), lookup), found ? onDisk : QString());
    // Names learnt ahead of any lookup, as the window does after its start.
    fixture::DataFolder prepared;
    prepared.bytes("names/" + onDisk, "x");
    prepared.bytes("names/other.dat", "x");
    settle(prepared.path("names"), 60);
    prepareLookups(prepared.path("names"));
    QCOMPARE(matchName(prepared.path("names"), lookup), found ? onDisk : QString());
}

namespace {

// One folder's entries, as the file system encodes them, where names compete once folded: case
// variants of one name, a Kelvin sign beside a K, letters outside the basic plane, characters
// next to the ASCII letters.
const QList<QByteArray> &competingEntries()
{
    static const QList<QByteArray> entries{
            QByteArray("Sound.GLM"),
            QByteArray("K5.glm"),
            QByteArray("k5.Glm"),
            QByteArray("K5.GLM"),
            QStringLiteral("звук.GLM").toUtf8(),
            QStringLiteral("Звук.glm").toUtf8(),
            QStringLiteral("\u03A3\u0391\u03A3.dat").toUtf8(),
            QStringLiteral("straße.dat").toUtf8(),
            QStringLiteral("\u212A7.dat").toUtf8(),
            QByteArray("K7.dat"),
            QStringLiteral("\u212A9.dat").toUtf8(),
            QStringLiteral("\u0130.dat").toUtf8(),
            QStringLiteral("\U00010400.dat").toUtf8(),
            QByteArray("@[x].dat"),
            QByteArray("other.dat"),
    };
    return entries;
}

// A folder of empty files named by `entries`, settled so that its names are kept.
QString folderOf(const fixture::DataFolder &data, const QList<QByteArray> &entries)
{
    const QString folder = data.path("names");
    QDir().mkpath(folder);
    for (const QByteArray &name : entries) {
        const int handle = ::open((QFile::encodeName(folder) + '/' + name).constData(),
                                  O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
        if (handle >= 0)
            ::close(handle);
    }
    settle(folder, 60);
    return folder;
}

} // namespace

void TestCore::caseBlindLookupsAgreeWithAScan_data()
{
    QTest::addColumn<QString>("lookup");
    QTest::addColumn<QString>("found"); // what a lookup in the folder answers
    QTest::newRow("exact") << "Sound.GLM"
                           << "Sound.GLM";
    QTest::newRow("other case") << "sOUND.glm"
                                << "Sound.GLM";
    QTest::newRow("three variants: the first in byte order") << "k5.glm"
                                                             << "K5.GLM";
    QTest::newRow("an exact variant is itself") << "k5.Glm"
                                                << "k5.Glm";
    QTest::newRow("Cyrillic variants") << "ЗВУК.GLM"
                                       << "Звук.glm";
    QTest::newRow("final sigma") << "\u03C3\u03B1\u03C2.DAT"
                                 << "\u03A3\u0391\u03A3.dat";
    QTest::newRow("sharp s is not SS") << "STRASSE.DAT" << QString();
    QTest::newRow("capital sharp s") << "STRA\u1E9EE.DAT"
                                     << "straße.dat";
    QTest::newRow("K before the Kelvin sign") << "k7.DAT"
                                              << "K7.dat";
    QTest::newRow("the Kelvin sign looked up") << "\u212A7.DAT"
                                               << "K7.dat";
    QTest::newRow("the Kelvin sign found by K") << "K9.dat"
                                                << "\u212A9.dat";
    QTest::newRow("dotted capital I is not i") << "i.dat" << QString();
    QTest::newRow("dotted capital I") << "\u0130.DAT"
                                      << "\u0130.dat";
    QTest::newRow("outside the basic plane") << "\U00010428.DAT"
                                             << "\U00010400.dat";
    QTest::newRow("next to the letters, not letters") << "`{X}.dat" << QString();
    QTest::newRow("missing") << "nothing.dat" << QString();
    QTest::newRow("shorter") << "sound.gl" << QString();
    QTest::newRow("longer") << "sound.glms" << QString();
}

// A case-blind lookup answers as a plain scan of the listing with the comparison that ignores
// case, keeping the first match in byte order: on the first look at a folder, once its names are
// learnt, when they were learnt ahead, and in the table of names alone, whose hashes are also
// cut to a few bits or none so that names that are not equal share one.
void TestCore::caseBlindLookupsAgreeWithAScan()
{
    QFETCH(QString, lookup);
    QFETCH(QString, found);
    const QList<QByteArray> &entries = competingEntries();
    fixture::DataFolder data;
    const QString folder = folderOf(data, entries);

    QString scanned;
    const QStringList listed = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                      | QDir::NoDotAndDotDot);
    QCOMPARE(listed.size(), entries.size());
    for (const QString &entry : listed) {
        if (QString::compare(entry, lookup, Qt::CaseInsensitive) == 0
            && (scanned.isNull() || entry < scanned))
            scanned = entry;
    }
    const bool exact = QFileInfo::exists(folder + '/' + lookup);
    QCOMPARE(exact ? lookup : scanned, found);

    for (int look = 0; look < 3; ++look)
        QCOMPARE(matchName(folder, lookup), found);
    fixture::DataFolder prepared;
    const QString preparedFolder = folderOf(prepared, entries);
    prepareLookups(preparedFolder);
    QCOMPARE(matchName(preparedFolder, lookup), found);

    for (const int hashBits : {32, 2, 0}) {
        for (const bool reversed : {false, true}) {
            CaseBlindNames names(hashBits);
            for (qsizetype i = 0; i < entries.size(); ++i)
                QVERIFY(names.add(entries.at(reversed ? entries.size() - 1 - i : i).constData()));
            names.finish();
            QCOMPARE(names.find(lookup), scanned);
        }
    }
}

void TestCore::lookupFollowsAChangingFolder_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("change"); // "+name" adds a file, "-name" removes one
    QTest::addColumn<QString>("lookup");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("then");
    QTest::addColumn<bool>("prepared"); // its names learnt before the first lookup
    struct Case {
        const char *name;
        QStringList before, change;
        QString lookup, first, then;
    };
    const Case cases[] = {
            {"a match appears", {"other.glm"}, {"+K5.GLM"}, "k5.glm", "", "K5.GLM"},
            {"the match goes", {"K5.GLM", "other.glm"}, {"-K5.GLM"}, "k5.glm", "K5.GLM", ""},
            {"an earlier variant appears", {"k5.Glm"}, {"+K5.glm"}, "k5.glm", "k5.Glm", "K5.glm"},
            {"the earlier variant goes",
             {"K5.glm", "k5.Glm"},
             {"-K5.glm"},
             "k5.glm",
             "K5.glm",
             "k5.Glm"},
            {"renamed to another case", {"Pid"}, {"-Pid", "+PID"}, "pid", "Pid", "PID"},
    };
    for (const bool prepared : {false, true}) {
        for (const Case &c : cases)
            QTest::newRow(qPrintable(
                    QStringLiteral("%1%2").arg(c.name, prepared ? ", names learnt first" : "")))
                    << c.before << c.change << c.lookup << c.first << c.then << prepared;
    }
}

// A folder that changes between two lookups is seen as it is now, whether it changed a moment
// ago or long before the next lookup; the names are never those of an earlier state.
void TestCore::lookupFollowsAChangingFolder()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, change);
    QFETCH(QString, lookup);
    QFETCH(QString, first);
    QFETCH(QString, then);
    QFETCH(bool, prepared);
    fixture::DataFolder data;
    QDir().mkpath(data.path("dns"));
    for (const QString &name : before)
        data.bytes("dns/" + name, "x");
    settle(data.path("dns"), 60);
    if (prepared)
        prepareLookups(data.path("dns"));
    for (int look = 0; look < 3; ++look)
        QCOMPARE(matchName(data.path("dns"), lookup), first);
    for (const QString &step : change) {
        if (step.startsWith('+'))
            data.bytes("dns/" + step.mid(1), "x");
        else
            data.remove("dns/" + step.mid(1));
    }
    QCOMPARE(matchName(data.path("dns"), lookup), then); // changed just now
    settle(data.path("dns"), 30);
    for (int look = 0; look < 3; ++look)
        QCOMPARE(matchName(data.path("dns"), lookup), then); // changed long ago
    const QString resolved = DataDir(data.programFolder()).path("\\dns\\" + lookup);
    QCOMPARE(resolved, data.path("dns/" + (then.isEmpty() ? lookup : then)));
}

void TestCore::mediaKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("safe");
    QTest::newRow("number") << "007" << true;
    QTest::newRow("cyrillic") << "ключ" << true;
    QTest::newRow("empty") << "" << true;
    QTest::newRow("parent") << ".." << false;
    QTest::newRow("parent inside") << "a..b" << false;
    QTest::newRow("slash") << "../../etc/passwd" << false;
    QTest::newRow("backslash") << "..\\x" << false;
    QTest::newRow("absolute") << "/etc/passwd" << false;
    QTest::newRow("drive") << "C:x" << false;
    QTest::newRow("nul") << QString("a") + QChar(0) + "b" << false;
    QTest::newRow("control") << "a\tb" << false;
}

void TestCore::mediaKeys()
{
    QFETCH(QString, key);
    QFETCH(bool, safe);
    QCOMPARE(isSafeMediaKey(key), safe);
    const QString path = DataDir("/prog").mediaPath("\\data\\ppd\\", key, ".glm");
    QCOMPARE(path.isEmpty(), !safe);
}

void TestCore::mediaLinks_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<FaultKind>("refusal"); // None: the file opens
    QTest::newRow("plain file") << "plain" << FaultKind::None;
    QTest::newRow("link inside the data folder") << "inside" << FaultKind::None;
    QTest::newRow("link out of the data folder") << "outside" << FaultKind::LinkOut;
    QTest::newRow("link to a link out") << "chain" << FaultKind::LinkOut;
    // The folder beside data whose name begins like it is outside too.
    QTest::newRow("link into a sibling folder named data…") << "sibling" << FaultKind::LinkOut;
    QTest::newRow("loop of links") << "loop" << FaultKind::LinkLoop;
    QTest::newRow("link to a device") << "zero" << FaultKind::IsDevice;
    QTest::newRow("named pipe") << "pipe" << FaultKind::IsNamedPipe;
    QTest::newRow("folder") << "folder" << FaultKind::IsFolder;
    QTest::newRow("missing") << "missing" << FaultKind::FileNotFound;
}

void TestCore::mediaLinks()
{
    QFETCH(QString, key);
    QFETCH(FaultKind, refusal);
    fixture::DataFolder data;
    data.bytes("secret.png", "outside the data folder");
    data.bytes("data/l1.dat", "inside");
    data.bytes("data/ppd/plain.glm", "x");
    QFile::link(data.path("data/l1.dat"), data.path("data/ppd/inside.glm"));
    QFile::link(data.path("secret.png"), data.path("data/ppd/outside.glm"));
    QFile::link(data.path("data/ppd/outside.glm"), data.path("data/ppd/chain.glm"));
    data.bytes("data2/secret.png", "in a folder beside the data folder");
    QFile::link(data.path("data2/secret.png"), data.path("data/ppd/sibling.glm"));
    QFile::link(data.path("data/ppd/loop2.glm"), data.path("data/ppd/loop.glm"));
    QFile::link(data.path("data/ppd/loop.glm"), data.path("data/ppd/loop2.glm"));
    QFile::link("/dev/zero", data.path("data/ppd/zero.glm"));
    QCOMPARE(::mkfifo(QFile::encodeName(data.path("data/ppd/pipe.glm")).constData(), 0600), 0);
    QVERIFY(QDir().mkpath(data.path("data/ppd/folder.glm")));

    // The key names its file whatever lies there; the file is judged when it is opened, which
    // never waits and names the file in its refusal.
    const QString path = DataDir(data.programFolder()).mediaPath("\\data\\ppd\\", key, ".glm");
    QCOMPARE(path, data.path("data/ppd/" + key + ".glm"));
    QFile file;
    const Fault fault = openDataFile(file, path);
    QCOMPARE(fault.kind, refusal);
    QCOMPARE(dataFileFault(path).kind, refusal);
    if (refusal == FaultKind::None) {
        QVERIFY(file.isOpen());
        QCOMPARE(file.read(1).size(), 1);
    } else {
        QVERIFY(!file.isOpen());
        QCOMPARE(fault.file, path);
    }
    // A link out names where it leads.
    if (refusal == FaultKind::LinkOut)
        QVERIFY2(fault.detail.endsWith("secret.png"), qPrintable(fault.detail));

    // A file outside every data folder (the user's own settings) is only held to being a file.
    QFile own;
    QVERIFY(openDataFile(own, data.path("secret.png")).ok());
}

void TestCore::settings_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("framed");
    QTest::addColumn<bool>("onTop");
    QTest::addColumn<bool>("ok");
    QTest::newRow("framed, on top") << QStringList{"True", "True"} << true << true << true;
    QTest::newRow("frameless, not on top")
            << QStringList{"False", "False"} << false << false << true;
    QTest::newRow("lower case true") << QStringList{"false", "true"} << true << false << true;
    QTest::newRow("leading blank") << QStringList{" False", " True"} << true << false << true;
    QTest::newRow("trailing blank") << QStringList{"False ", "True "} << true << false << true;
    QTest::newRow("empty lines") << QStringList{"", ""} << true << false << true;
    QTest::newRow("one line") << QStringList{"True"} << true << false << false;
}

void TestCore::settings()
{
    QFETCH(QStringList, lines);
    QFETCH(bool, framed);
    QFETCH(bool, onTop);
    QFETCH(bool, ok);
    fixture::DataFolder data;
    data.text("iniopt.dat", lines);
    const SettingsRead read = readSettings(data.path("iniopt.dat"));
    QCOMPARE(read.fault.ok(), ok);
    if (ok) {
        QCOMPARE(read.framed, framed);
        QCOMPARE(read.alwaysOnTop, onTop);
    }
    QCOMPARE(settingsBytes(false, true), QByteArray("False\r\nTrue\r\n"));
}

void TestCore::settingsSaveRemovesItsStaleTemporaries()
{
    fixture::DataFolder data;
    data.text("data/iniopt.dat", {"True", "True"});
    const QString settings = data.path("data/iniopt.dat");
    const QString stale = settings + kSaveTemporaryMarker + "Ab12Cd";
    const QString running = settings + kSaveTemporaryMarker + "Ef34Gh"; // another save, now
    const QString foreign = settings + ".backup";
    for (const QString &file : {stale, running, foreign}) {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("x");
        f.flush(); // before the time is set, which a later write would move on
        if (file == stale)
            f.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                          QFileDevice::FileModificationTime);
    }
    // Old things that are not a temporary file of ours: another length of the random part, a
    // folder and a link of our naming.
    const QString older = settings + kSaveTemporaryMarker + "Ab12Cde";
    const QString shorter = settings + kSaveTemporaryMarker + "Ab12C";
    const QString folder = settings + kSaveTemporaryMarker + "Dir123";
    const QString link = settings + kSaveTemporaryMarker + "Lnk456";
    for (const QString &file : {older, shorter}) {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QVERIFY(f.open(QIODevice::Append));
        f.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                      QFileDevice::FileModificationTime);
    }
    QVERIFY(QDir().mkdir(folder));
    QVERIFY(QFile::link(stale, link));
    // What the checker names and the start removes: ours, and old enough.
    QCOMPARE(staleSaveTemporaries(settings), QStringList{stale});
    for (const QString &file : {older, shorter, link})
        QVERIFY(QFile::remove(file));
    QVERIFY(QDir().rmdir(folder));
    QCOMPARE(saveSettings(settings, false, true).kind, FaultKind::None);
    QFile saved(settings);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), QByteArray("False\r\nTrue\r\n"));
    QVERIFY(!QFile::exists(stale));
    QVERIFY(QFile::exists(running));
    QVERIFY(QFile::exists(foreign));
    const QStringList ours = QDir(data.path("data")).entryList({"iniopt.dat.glimsave-*"});
    QCOMPARE(ours, QStringList{QFileInfo(running).fileName()}); // the save left none behind

    const Fault fault = saveSettings(data.path("missing/iniopt.dat"), true, true);
    QCOMPARE(fault.kind, FaultKind::CannotWrite);
    QCOMPARE(fault.file, data.path("missing/iniopt.dat"));
}

void TestCore::settingsSaveReplacesTheFile_data()
{
    QTest::addColumn<QFile::Permissions>("before"); // empty: there is no file yet
    QTest::addColumn<QFile::Permissions>("after");
    const QFile::Permissions owner =
            QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
    const QFile::Permissions everyone = owner | QFile::ReadGroup | QFile::ReadOther;
    QTest::newRow("new file") << QFile::Permissions() << everyone;
    QTest::newRow("readable by everyone") << everyone << everyone;
    QTest::newRow("the owner's only") << owner << owner;
    QTest::newRow("group may write") << (owner | QFile::ReadGroup | QFile::WriteGroup)
                                     << (owner | QFile::ReadGroup | QFile::WriteGroup);
}

void TestCore::settingsSaveReplacesTheFile()
{
    // A reader that has the old file open, here a second name of it, keeps the old content
    // whole: the save writes a new file and renames it over the old one, never into the old
    // one, so a save cut off half-way leaves the old file as it was. The new file takes the
    // old one's permissions.
    QFETCH(QFile::Permissions, before);
    QFETCH(QFile::Permissions, after);
    fixture::DataFolder data;
    const QString settings = data.path("data/iniopt.dat");
    const QString reader = data.path("reader");
    QVERIFY(QDir().mkpath(data.path("data")));
    struct stat old {
    };
    if (before) {
        data.text("data/iniopt.dat", {"True", "True"});
        QVERIFY(QFile::setPermissions(settings, before));
        QCOMPARE(::link(QFile::encodeName(settings).constData(),
                        QFile::encodeName(reader).constData()),
                 0);
        QCOMPARE(::stat(QFile::encodeName(settings).constData(), &old), 0);
    }
    // As Ok saves: by the place, which for a folder the user may write is the file itself.
    const SettingsPlace place = settingsPlace(settings);
    QVERIFY(place.replaceable);
    QVERIFY(saveSettings(place, false, false).isEmpty());
    QFile saved(settings);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), QByteArray("False\r\nFalse\r\n"));
    QCOMPARE(QFileInfo(settings).permissions(), after);
    if (before) {
        struct stat now {
        };
        QCOMPARE(::stat(QFile::encodeName(settings).constData(), &now), 0);
        QVERIFY(now.st_ino != old.st_ino);
        QFile kept(reader);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("True\r\nTrue\r\n"));
    }
}

void TestCore::soundReadTakesOnlyWhatTheFileHolds()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("an address-space limit cannot be set under AddressSanitizer");
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    QSKIP("an address-space limit cannot be set under AddressSanitizer");
#endif
#endif
    fixture::DataFolder data;
    data.bytes("cry.glm", fixture::wav(100));
    const QString path = data.path("cry.glm");
    // A child with 32 MiB of address space to spare reads a small sound; reading by the size
    // limit instead would ask for 64 MiB at once.
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        long pages = 0;
        if (FILE *statm = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(statm, "%ld", &pages) != 1)
                pages = 0;
            std::fclose(statm);
        }
        rlimit limit{};
        limit.rlim_cur = limit.rlim_max =
                rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + (32 << 20);
        if (pages == 0 || setrlimit(RLIMIT_AS, &limit) != 0)
            _exit(4);
        try {
            _exit(readWavFile(path).ok() ? 0 : 2);
        } catch (const std::bad_alloc &) {
            _exit(3);
        }
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
}

void TestCore::nameList_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("ok");
    QTest::newRow("256") << 256 << true;
    QTest::newRow("300 fills 256") << 300 << true;
    QTest::newRow("255") << 255 << false;
}

void TestCore::nameList()
{
    QFETCH(int, lines);
    QFETCH(bool, ok);
    QStringList rows;
    for (int i = 0; i < lines; ++i)
        rows << QString::number(i);
    fixture::DataFolder data;
    data.text("ininame.dat", rows);
    const NameListRead read = readNameList(data.path("ininame.dat"));
    QCOMPARE(read.fault.ok(), ok);
    QCOMPARE(read.rows.size(), ok ? 256 : 0);
    if (ok)
        QCOMPARE(read.rows.last(), QStringLiteral("255"));
}

void TestCore::index_data()
{
    QTest::addColumn<int>("files");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("count");
    QTest::newRow("256 files") << 256 << true << 256;
    QTest::newRow("fewer files than rows") << 100 << true << 100;
    QTest::newRow("257 files") << 257 << false << 257;
}

void TestCore::index()
{
    QFETCH(int, files);
    QFETCH(bool, ok);
    QFETCH(int, count);
    QStringList rows, listing;
    for (int i = 0; i < 256; ++i)
        rows << QStringLiteral("row%1").arg(i);
    for (int i = 0; i < files; ++i)
        listing << QStringLiteral("f%1.glm").arg(i, 3, 10, QLatin1Char('0'));
    CatalogueIndex idx;
    const Fault fault = idx.build(rows, listing);
    QCOMPARE(fault.ok(), ok);
    if (!ok) {
        QCOMPARE(fault.kind, FaultKind::TooManyRecords);
        QCOMPARE(fault.figures[0], qint64(files));
        QCOMPARE(fault.figures[1], qint64(256));
    }
    QCOMPARE(idx.CatalogueCount, count);
    QVERIFY(idx.CatalogueNames[0].isEmpty());
    QVERIFY(idx.CatalogueFiles[0].isEmpty());
    if (!ok)
        return;
    bool found = false;
    QCOMPARE(idx.fileFor("row7", &found), QStringLiteral("f007.glm"));
    QVERIFY(found);
    // Position CatalogueCount lies past the listing; the rows above it are not indexed.
    QVERIFY(idx.CatalogueFiles[count].isEmpty());
    QCOMPARE(idx.CatalogueNames[count].isEmpty(), count == 256);
    idx.fileFor(QStringLiteral("row%1").arg(count + 1), &found);
    QVERIFY(!found);
}

void TestCore::indexLastEqualNameWins()
{
    CatalogueIndex idx;
    idx.build({"h", "same", "other", "same"}, {"a", "b", "c", "d"});
    bool found = false;
    QCOMPARE(idx.fileFor("same", &found), QStringLiteral("d"));
    QVERIFY(found);
}

void TestCore::listingSortsIgnoringCase()
{
    fixture::DataFolder data;
    for (const char *f : {"s003.glm", "R8.glm", "01.glm", "S002.glm", ".hidden"})
        data.bytes(QStringLiteral("pid/") + f, "x");
    QDir().mkpath(data.path("pid/sub"));
    bool ok = false;
    QCOMPARE(listFolder(data.path("pid"), &ok),
             (QStringList{"01.glm", "R8.glm", "S002.glm", "s003.glm"}));
    QVERIFY(ok);
    listFolder(data.path("nothing"), &ok);
    QVERIFY(!ok);
}

void TestCore::nameMatching_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("candidate");
    QTest::addColumn<bool>("match");
    QTest::newRow("same") << "Ракушник"
                          << "Ракушник" << true;
    QTest::newRow("capitals") << "РАКУШНИК"
                              << "Ракушник" << true;
    QTest::newRow("yo") << "ЁЖИК"
                        << "ёжик" << true;
    QTest::newRow("trailing space") << "Ракушник "
                                    << "Ракушник" << false;
    QTest::newRow("shorter") << "Раку"
                             << "Ракушник" << false;
    QTest::newRow("e is not yo") << "ежик"
                                 << "ёжик" << false;
}

void TestCore::nameMatching()
{
    QFETCH(QString, typed);
    QFETCH(QString, candidate);
    QFETCH(bool, match);
    QCOMPARE(namesMatch(typed, candidate), match);
}

void TestCore::findRowByName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byNumber");
    QTest::addColumn<int>("row");
    QTest::newRow("name order") << "глим005" << false << 5;
    QTest::newRow("number order name part") << "ГЛИМ005" << true << 5;
    QTest::newRow("number order whole row") << "#005 Глим005" << true << -1;
    QTest::newRow("header row 0 never") << "Заголовок" << false << -1;
    QTest::newRow("separator row 1 never") << "глим001" << false << -1;
    QTest::newRow("first creature row") << "глим002" << false << listrow::kFirstEntry;
    QTest::newRow("first creature row, number order") << "глим002" << true << listrow::kFirstEntry;
    QTest::newRow("last row") << "глим255" << false << listrow::kCount - 1;
    QTest::newRow("separator rows 153-155 examined")
            << "Сеп" << false << listrow::kSecondSeparatorAbove;
}

void TestCore::findRowByName()
{
    QFETCH(QString, typed);
    QFETCH(bool, byNumber);
    QFETCH(int, row);
    QStringList rows;
    for (int r = 0; r < listrow::kCount; ++r) {
        const QString name = r == listrow::kFirstSection ? QStringLiteral("Заголовок")
                : (r >= listrow::kSecondSeparatorAbove && r <= listrow::kSecondSeparatorBelow)
                ? QStringLiteral("Сеп")
                : QStringLiteral("Глим%1").arg(r, 3, 10, QLatin1Char('0'));
        rows << (byNumber && r != 0 ? QStringLiteral("#%1 ").arg(r, 3, 10, QLatin1Char('0')) + name
                                    : name);
    }
    rows[100] = byNumber ? "#1" : rows[100]; // a short row in number order never matches
    QCOMPARE(glim::findRowByName(rows, typed, byNumber), row);
}

void TestCore::numberKeys_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("key");
    QTest::newRow("prefix") << "#007 Ракушник"
                            << "007";
    QTest::newRow("four characters") << "#123"
                                     << "123";
    QTest::newRow("short is its own key") << "ab"
                                          << "ab";
    QTest::newRow("empty") << ""
                           << "";
}

void TestCore::numberKeys()
{
    QFETCH(QString, line);
    QFETCH(QString, key);
    QCOMPARE(numberKey(line), key);
    QStringList lines{"== 1 ==", "----", "#001 A", "#007 B", "", "#007 C"};
    QCOMPARE(findLineByNumber(lines, "007"), 3);
    QCOMPARE(findLineByNumber(lines, "7"), -1);
    QCOMPARE(findLineByNumber(lines, ""), 4);
}

void TestCore::descriptionScroll()
{
    DescriptionScroll s;
    for (int i = 0; i < 30; ++i)
        s.tick(1);
    QCOMPARE(s.textTop, -3000);
    QCOMPARE(s.thumbTop, 1515);
    s.tick(1);
    QCOMPARE(s.textTop, -3000);
    for (int i = 0; i < 30; ++i)
        s.tick(0);
    QCOMPARE(s.textTop, 0);
    QCOMPARE(s.thumbTop, 255);
    s.tick(0);
    QCOMPARE(s.textTop, 0);
}

void TestCore::descriptionReach_data()
{
    QTest::addColumn<int>("textHeight");
    QTest::addColumn<int>("lowest");
    // Every text that fits above the design's reach keeps it, and its steps and thumb.
    QTest::newRow("short") << 900 << -3000;
    QTest::newRow("as tall as the label") << 4965 << -3000;
    QTest::newRow("reach and box exactly") << 5055 << -3000;
    // A taller one reaches its last line, in whole steps.
    QTest::newRow("a step beyond") << 5056 << -3100;
    QTest::newRow("three times as tall") << 15000 << -13000;
}

void TestCore::descriptionReach()
{
    QFETCH(int, textHeight);
    QFETCH(int, lowest);
    QCOMPARE(DescriptionScroll::reachFor(textHeight, 2055), lowest);
    DescriptionScroll s;
    s.setLowest(lowest);
    const int steps = -lowest / 100;
    int thumb = s.thumbTop;
    for (int i = 0; i < steps + 5; ++i) {
        s.tick(1);
        QVERIFY(s.thumbTop >= thumb); // the thumb never goes back while the text goes down
        thumb = s.thumbTop;
        QVERIFY(s.thumbTop + 300 <= 1830); // never over the track's lower line
    }
    QCOMPARE(s.textTop, lowest);
    QCOMPARE(s.thumbTop, 1515); // the thumb's whole way, whatever the reach
    for (int i = 0; i < steps; ++i)
        s.tick(0);
    QCOMPARE(s.textTop, 0);
    QCOMPARE(s.thumbTop, 255);
}

void TestCore::pageScroll_data()
{
    QTest::addColumn<int>("thumbHeight");
    QTest::addColumn<int>("ticks");
    QTest::newRow("about") << 1000 << 56;
    QTest::newRow("help") << 500 << 66;
}

void TestCore::pageScroll()
{
    QFETCH(int, thumbHeight);
    QFETCH(int, ticks);
    PageScroll s;
    s.reset(thumbHeight);
    int moved = 0;
    for (int i = 0; i < 200; ++i) {
        const int before = s.textTop;
        s.tick(1);
        if (s.textTop != before)
            ++moved;
        QVERIFY(s.thumbTop + s.thumbHeight <= PageScroll::kTrackEnd);
    }
    QCOMPARE(moved, ticks);
    QCOMPARE(s.textTop, -100 * ticks);
    QCOMPARE(s.thumbTop, 4010 - thumbHeight);
    for (int i = 0; i < ticks; ++i)
        s.tick(0);
    QCOMPARE(s.textTop, 0);
    QCOMPARE(s.thumbTop, 240);
    s.tick(0);
    QCOMPARE(s.thumbTop, 240);
}

void TestCore::pictures_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("ok");
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png, bmp;
    {
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        image.save(&b, "PNG");
        QBuffer c(&bmp);
        c.open(QIODevice::WriteOnly);
        image.save(&c, "BMP");
    }
    // A bitmap header that declares 60000 x 60000 pixels: far past the allocation limit.
    QByteArray giant = bmp;
    qToLittleEndian<qint32>(60000, giant.data() + 18);
    qToLittleEndian<qint32>(60000, giant.data() + 22);
    QTest::newRow("png named .dat") << png << true;
    QTest::newRow("bmp named .dat") << bmp << true;
    QTest::newRow("garbage") << QByteArray("not a picture at all") << false;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("truncated png") << png.left(20) << false;
    QTest::newRow("giant bitmap") << giant << false;
    // Cut short, each format its own way: some readers would show the missing part as whatever
    // memory held or as grey, without an error.
    const auto saved = [](const char *format) {
        QImage picture(60, 40, QImage::Format_RGB32);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 60; ++x)
                picture.setPixel(x, y, qRgb(x * 4, y * 6, (x * y) & 255));
        QByteArray bytes;
        QBuffer b(&bytes);
        b.open(QIODevice::WriteOnly);
        picture.save(&b, format);
        return bytes;
    };
    QTest::newRow("bitmap header and one byte") << bmp.left(55) << false;
    QTest::newRow("bitmap one byte short") << bmp.chopped(1) << false;
    QTest::newRow("bitmap cut to half") << saved("BMP").left(3627) << false;
    QTest::newRow("jpeg cut at nine tenths") << saved("JPEG").left(1100) << false;
    QTest::newRow("jpeg without its end marker") << saved("JPEG").chopped(2) << false;
    QTest::newRow("png cut to half") << saved("PNG").left(347) << false;
    QTest::newRow("icon cut to half") << saved("ICO").left(4991) << false;
    QTest::newRow("cursor cut to half") << saved("CUR").left(4991) << false;
    QTest::newRow("gif without its trailer")
            << QByteArray::fromHex("474946383961010001008000000000000000ffffff2c0000000001000100"
                                   "0002024401")
            << false;
    // 32 million pixels in a few kilobytes: refused from its header, never decoded.
    QByteArray huge;
    {
        QImage wide(8000, 4000, QImage::Format_Mono);
        wide.fill(0);
        QBuffer b(&huge);
        b.open(QIODevice::WriteOnly);
        wide.save(&b, "PNG");
    }
    QTest::newRow("huge picture in a small file") << huge << false;
    Wmf wmf(QRect(0, 0, 45, 30), 1440);
    wmf.solidBrush(Qt::red).select(0).rectangle(QRect(0, 0, 45, 30));
    QTest::newRow("windows metafile named .dat") << wmf.bytes() << true;
    Emf emf(QSize(3, 2));
    emf.solidBrush(1, Qt::red).select(1).rectangle(QRect(0, 0, 3, 2));
    QTest::newRow("enhanced metafile named .dat") << emf.bytes() << true;
}

void TestCore::pictures()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, ok);
    fixture::DataFolder data;
    data.bytes("p.dat", content);
    Fault fault;
    const QImage image = loadPicture(data.path("p.dat"), &fault);
    QCOMPARE(!image.isNull(), ok);
    QCOMPARE(fault.ok(), ok);
    if (ok) {
        QCOMPARE(image.size(), QSize(3, 2));
    } else {
        QVERIFY2(isInvalidPicture(fault.kind), qPrintable(faultText(fault)));
        QCOMPARE(fault.file, data.path("p.dat"));
    }
    loadPicture(data.path("none.dat"), &fault);
    QCOMPARE(fault.kind, FaultKind::FileNotFound);
}

namespace {

QPolygon star(QPoint centre, int radius)
{
    // A five-pointed star drawn in one stroke: its middle is inside twice.
    QPolygon points;
    for (int i = 0; i < 5; ++i) {
        const double a = -M_PI / 2 + i * 4 * M_PI / 5;
        points << centre + QPoint(qRound(radius * std::cos(a)), qRound(radius * std::sin(a)));
    }
    return points;
}

QList<int> wmfPoints(const QPolygon &polygon)
{
    QList<int> words{int(polygon.size())};
    for (const QPoint &p : polygon)
        words << p.x() << p.y();
    return words;
}

QList<qint64> emfPoints(const QPolygon &polygon)
{
    const QRect b = polygon.boundingRect();
    QList<qint64> fields{b.left(), b.top(), b.right(), b.bottom(), polygon.size()};
    for (const QPoint &p : polygon)
        fields << p.x() << p.y();
    return fields;
}

QImage quarters()
{
    // Top row red and green, bottom row blue and white.
    QImage image(2, 2, QImage::Format_RGB32);
    image.setPixelColor(0, 0, Qt::red);
    image.setPixelColor(1, 0, Qt::green);
    image.setPixelColor(0, 1, Qt::blue);
    image.setPixelColor(1, 1, Qt::white);
    return image;
}

QByteArray utf16(const QString &text)
{
    QByteArray out;
    for (const QChar c : text)
        metawriter::put16(out, c.unicode());
    return out;
}

} // namespace

void TestCore::metafiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QList<Probe>>("probes");
    const QColor none = Qt::transparent;

    // 1440 units per inch: 15 units a pixel at 96 dots per inch.
    Wmf rect(QRect(0, 0, 1500, 750), 1440);
    rect.window(0, 0, 1500, 750)
            .solidBrush(Qt::red)
            .select(0)
            .nullPen()
            .select(1)
            .rectangle(QRect(300, 150, 900, 450));
    QTest::newRow("wmf rectangle") << rect.bytes() << QSize(100, 50)
                                   << QList<Probe>{{QRect(21, 11, 58, 28), Qt::red},
                                                   {QRect(0, 0, 100, 9), none},
                                                   {QRect(81, 0, 19, 50), none}};

    Wmf ellipse(QRect(0, 0, 100, 60), 96);
    ellipse.solidBrush(Qt::green).select(0).add(0x0418, {60, 100, 0, 0});
    QTest::newRow("wmf ellipse") << ellipse.bytes() << QSize(100, 60)
                                 << QList<Probe>{{QRect(45, 25, 10, 10), Qt::green},
                                                 {QRect(0, 0, 8, 8), none},
                                                 {QRect(92, 52, 8, 8), none}};

    for (const int mode : {1, 2}) {
        Wmf fill(QRect(0, 0, 100, 100), 96);
        fill.solidBrush(Qt::blue)
                .select(0)
                .nullPen()
                .select(1)
                .add(0x0106, {mode})
                .add(0x0324, wmfPoints(star(QPoint(50, 50), 45)));
        QTest::newRow(mode == 1 ? "wmf star, alternate fill" : "wmf star, winding fill")
                << fill.bytes() << QSize(100, 100)
                << QList<Probe>{{QRect(48, 48, 5, 5), mode == 1 ? none : QColor(Qt::blue)},
                                {QRect(49, 10, 3, 3), Qt::blue}};
    }

    // Windows-1251 text on an opaque white background.
    Wmf text(QRect(0, 0, 200, 40), 96);
    QByteArray font;
    metawriter::put16(font, -24);
    for (int i = 0; i < 4; ++i)
        metawriter::put16(font, 0);
    font.append(8, '\0');
    text.raw(0x02FB, font.append(QByteArray(32, '\0'))).select(0);
    text.colourWords(0x0209, Qt::black).colourWords(0x0201, Qt::white).add(0x0102, {2});
    const QByteArray line("\xC3\xEB\xE8\xEC"); // "Глим"
    QByteArray out;
    metawriter::put16(out, line.size());
    out += line;
    metawriter::put16(out, 8);
    metawriter::put16(out, 10);
    text.raw(0x0521, out);
    QTest::newRow("wmf text line") << text.bytes() << QSize(200, 40)
                                   << QList<Probe>{{QRect(10, 8, 60, 24), Qt::black, true},
                                                   {QRect(10, 8, 60, 24), Qt::white, true},
                                                   {QRect(150, 0, 50, 40), none}};

    Wmf bitmap(QRect(0, 0, 60, 60), 96);
    QByteArray stretch;
    metawriter::put32(stretch, 0x00CC0020);
    for (int v : {0, 2, 2, 0, 0, 40, 40, 10, 10})
        metawriter::put16(stretch, v);
    bitmap.raw(0x0F43, stretch + metawriter::dib(quarters()));
    QTest::newRow("wmf stretched bitmap") << bitmap.bytes() << QSize(60, 60)
                                          << QList<Probe>{{QRect(12, 12, 16, 16), Qt::red},
                                                          {QRect(32, 12, 16, 16), Qt::green},
                                                          {QRect(12, 32, 16, 16), Qt::blue},
                                                          {QRect(32, 32, 16, 16), Qt::white},
                                                          {QRect(0, 0, 60, 9), none}};

    // No placeable header: the size is the window's; a negative extent turns y upwards.
    Wmf flipped;
    flipped.window(0, 50, 100, -50)
            .solidBrush(Qt::red)
            .select(0)
            .nullPen()
            .select(1)
            .rectangle(QRect(0, 0, 100, 10));
    QTest::newRow("wmf without placeable header, y up")
            << flipped.bytes() << QSize(100, 50)
            << QList<Probe>{{QRect(0, 41, 100, 9), Qt::red}, {QRect(0, 0, 100, 39), none}};

    Emf erect(QSize(96, 48));
    erect.solidBrush(1, Qt::blue).select(1).nullPen().rectangle(QRect(10, 10, 40, 20));
    QTest::newRow("emf rectangle") << erect.bytes() << QSize(96, 48)
                                   << QList<Probe>{{QRect(11, 11, 38, 18), Qt::blue},
                                                   {QRect(0, 0, 96, 9), none},
                                                   {QRect(51, 0, 45, 48), none}};

    Emf eellipse(QSize(96, 48));
    eellipse.solidBrush(1, Qt::green).select(1).add(42, {0, 0, 96, 48});
    QTest::newRow("emf ellipse") << eellipse.bytes() << QSize(96, 48)
                                 << QList<Probe>{{QRect(40, 20, 16, 8), Qt::green},
                                                 {QRect(0, 0, 6, 6), none}};

    for (const int mode : {1, 2}) {
        Emf fill(QSize(100, 100));
        fill.solidBrush(1, Qt::blue)
                .select(1)
                .nullPen()
                .add(19, {mode})
                .add(3, emfPoints(star(QPoint(50, 50), 45)));
        QTest::newRow(mode == 1 ? "emf star, alternate fill" : "emf star, winding fill")
                << fill.bytes() << QSize(100, 100)
                << QList<Probe>{{QRect(48, 48, 5, 5), mode == 1 ? none : QColor(Qt::blue)},
                                {QRect(49, 10, 3, 3), Qt::blue}};
    }

    Emf etext(QSize(200, 40));
    QByteArray logfont;
    metawriter::put32(logfont, 1);
    metawriter::put32(logfont, -24);
    logfont.append(24, '\0');
    logfont.append(64, '\0');
    etext.raw(82, logfont).select(1).add(24, {metawriter::colourRef(Qt::black)}).add(18, {1});
    const QString word = QStringLiteral("Глим");
    QByteArray ext;
    for (qint64 v : {0, 0, 200, 40, 1})
        metawriter::put32(ext, v);
    ext.append(8, '\0'); // scales
    for (qint64 v : std::initializer_list<qint64>{8, 10, word.size(), 76, 0, 0, 0, 0, 0, 0})
        metawriter::put32(ext, v);
    etext.raw(84, ext + utf16(word));
    QTest::newRow("emf text line")
            << etext.bytes() << QSize(200, 40)
            << QList<Probe>{{QRect(10, 8, 60, 24), Qt::black, true}, {QRect(150, 0, 50, 40), none}};

    Emf ebitmap(QSize(60, 60));
    const QByteArray packed = metawriter::dib(quarters());
    QByteArray dibits;
    for (qint64 v : std::initializer_list<qint64>{0, 0, 60, 60, 10, 10, 0, 0, 2, 2, 80, 40, 120,
                                                  packed.size() - 40, 0, 0x00CC0020, 40, 40})
        metawriter::put32(dibits, v);
    ebitmap.raw(81, dibits + packed);
    QTest::newRow("emf stretched bitmap") << ebitmap.bytes() << QSize(60, 60)
                                          << QList<Probe>{{QRect(12, 12, 16, 16), Qt::red},
                                                          {QRect(32, 12, 16, 16), Qt::green},
                                                          {QRect(12, 32, 16, 16), Qt::blue},
                                                          {QRect(32, 32, 16, 16), Qt::white},
                                                          {QRect(0, 0, 60, 9), none}};

    Emf eflipped(QSize(100, 50));
    eflipped.add(17, {8}).add(10, {0, 50}).add(9, {100, -50}).add(11, {100, 50});
    eflipped.solidBrush(1, Qt::red).select(1).nullPen().rectangle(QRect(0, 0, 100, 10));
    QTest::newRow("emf y up") << eflipped.bytes() << QSize(100, 50)
                              << QList<Probe>{{QRect(0, 41, 100, 9), Qt::red},
                                              {QRect(0, 0, 100, 39), none}};
}

void TestCore::metafiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, size);
    QFETCH(QList<Probe>, probes);
    Fault fault;
    const QImage image = renderMetafile(bytes, kPicturePixelLimit, &fault);
    QVERIFY2(!image.isNull(), qPrintable(faultText(fault)));
    QCOMPARE(image.size(), size);
    for (const Probe &probe : probes) {
        int matching = 0;
        QColor other;
        for (int y = probe.area.top(); y <= probe.area.bottom(); ++y) {
            for (int x = probe.area.left(); x <= probe.area.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c == probe.colour || (c.alpha() == 0 && probe.colour.alpha() == 0))
                    ++matching;
                else
                    other = c;
            }
        }
        const int all = probe.area.width() * probe.area.height();
        QVERIFY2(probe.some ? matching > 0 : matching == all,
                 qPrintable(QStringLiteral("%1 x %2 at (%3, %4): %5 of %6 pixels are %7, one is %8")
                                    .arg(probe.area.width())
                                    .arg(probe.area.height())
                                    .arg(probe.area.x())
                                    .arg(probe.area.y())
                                    .arg(matching)
                                    .arg(all)
                                    .arg(probe.colour.name(QColor::HexArgb),
                                         other.name(QColor::HexArgb))));
    }
}

void TestCore::metafileRefusals_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<FaultKind>("reason");
    Wmf wmf(QRect(0, 0, 100, 100), 96);
    wmf.solidBrush(Qt::red).select(0).rectangle(QRect(0, 0, 50, 50));
    const QByteArray good = wmf.bytes();
    QTest::newRow("wmf cut in a record")
            << good.left(good.size() - 10) << FaultKind::MetaCutShortOf;
    QByteArray noEnd = good.left(good.size() - 6);
    qToLittleEndian<quint32>(quint32((noEnd.size() - 22) / 2), noEnd.data() + 22 + 6);
    QTest::newRow("wmf without its end record") << noEnd << FaultKind::MetaNoEndRecord;
    QByteArray longRecord = good;
    qToLittleEndian<quint32>(5000, longRecord.data() + 22 + 18); // the first record's size
    QTest::newRow("wmf record longer than the file") << longRecord << FaultKind::MetaRecordOverrun;
    QByteArray noInch = good;
    qToLittleEndian<quint16>(0, noInch.data() + 14);
    QTest::newRow("wmf placeable header without units") << noInch << FaultKind::MetaNoUnitsPerInch;
    Wmf polygon(QRect(0, 0, 100, 100), 96);
    polygon.add(0x0324, {5000, 1, 1, 2, 2});
    QTest::newRow("wmf polygon counting more points than it holds")
            << polygon.bytes() << FaultKind::MetaRecordOverrun;
    Wmf giant(QRect(0, 0, 30000, 30000), 96);
    QTest::newRow("wmf larger than the pixel limit") << giant.bytes() << FaultKind::MetaTooLarge;
    QTest::newRow("wmf without a size") << Wmf().bytes() << FaultKind::MetaNoSize;

    Emf emf(QSize(50, 50));
    emf.solidBrush(1, Qt::red).select(1).rectangle(QRect(0, 0, 50, 50));
    const QByteArray egood = emf.bytes();
    QTest::newRow("emf cut short") << egood.left(egood.size() - 12) << FaultKind::MetaCutShortOf;
    QTest::newRow("emf header only") << egood.left(60) << FaultKind::EmfHeaderCut;
    QByteArray odd = egood;
    qToLittleEndian<quint32>(18, odd.data() + 88 + 4);
    QTest::newRow("emf record size not a whole number of fields")
            << odd << FaultKind::MetaRecordOverrun;
    Emf epolygon(QSize(50, 50));
    epolygon.add(3, {0, 0, 1, 1, 100000, 1, 1});
    QTest::newRow("emf polygon counting more points than it holds")
            << epolygon.bytes() << FaultKind::MetaRecordOverrun;
    Emf epoly(QSize(50, 50));
    epoly.add(8, {0, 0, 1, 1, 2, 3, 2, 5, 1, 1, 2, 2, 3, 3});
    QTest::newRow("emf polygons whose counts exceed the points")
            << epoly.bytes() << FaultKind::MetaRecordOverrun;
    QTest::newRow("emf larger than the pixel limit")
            << Emf(QSize(30000, 30000)).bytes() << FaultKind::MetaTooLarge;
    QByteArray noDevice = Emf(QSize(50, 50)).bytes();
    qToLittleEndian<quint32>(0, noDevice.data() + 80);
    QTest::newRow("emf without a reference device") << noDevice << FaultKind::EmfNoDevice;
}

void TestCore::metafileRefusals()
{
    QFETCH(QByteArray, bytes);
    QFETCH(FaultKind, reason);
    Fault fault;
    QVERIFY(renderMetafile(bytes, kPicturePixelLimit, &fault).isNull());
    QVERIFY2(fault.kind == reason, qPrintable(faultText(fault)));
    QVERIFY(fault.file.isEmpty());
    QVERIFY(isInvalidPicture(fault.kind));
}

namespace {

// The image-format plugins mapped into this process, by file name.
QStringList loadedImagePlugins()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("(no /proc/self/maps)")};
    QStringList plugins;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const int at = line.indexOf("/imageformats/");
        if (at < 0)
            continue;
        const QString name = QString::fromLocal8Bit(line.mid(at + 14));
        if (!plugins.contains(name))
            plugins.append(name);
    }
    plugins.sort();
    return plugins;
}

// A 1 x 1 GIF; Qt reads GIF but does not write it.
const char kGif[] = "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\x00\x00\x00\x00\x00,\x00\x00"
                    "\x00\x00\x01\x00\x01\x00\x00\x02\x02D\x01\x00;";

} // namespace

void TestCore::pictureLoadsOnlyItsOwnPlugin_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("plugin"); // empty: decoded without any plugin
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    const auto encoded = [&](const char *format) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, format);
        return bytes;
    };
    QTest::newRow("bmp") << encoded("BMP") << "";
    QTest::newRow("png") << encoded("PNG") << "";
    const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    if (formats.contains("gif"))
        QTest::newRow("gif") << QByteArray(kGif, sizeof kGif - 1) << "libqgif.so";
    if (formats.contains("jpeg"))
        QTest::newRow("jpeg") << encoded("JPEG") << "libqjpeg.so";
    if (formats.contains("ico"))
        QTest::newRow("ico") << encoded("ICO") << "libqico.so";
}

// A picture whose first bytes name its format is read by that format's reader alone: no other
// image plugin is loaded from disk for it. Each load runs in a fresh process (this test's own
// executable with --load-picture), where no earlier picture has loaded any plugin.
void TestCore::pictureLoadsOnlyItsOwnPlugin()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, plugin);
    QVERIFY(!content.isEmpty());
    fixture::DataFolder data;
    data.bytes("p.dat", content);
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {"--load-picture", data.path("p.dat")});
    QVERIFY(child.waitForFinished(20000));
    QCOMPARE(child.exitCode(), 0);
    const QString loaded = QString::fromLocal8Bit(child.readAllStandardOutput()).trimmed();
    QCOMPARE(loaded, plugin);
}

namespace {

// A PNG put together chunk by chunk, so that each case can get one thing wrong.
struct PngParts {
    quint32 width = 3, height = 2;
    QByteArray header = QByteArray("\x08\x02\x00\x00\x00", 5); // after the size
    QList<QByteArray> rowFilters{QByteArray(1, '\0'), QByteArray(1, '\0')};
    QByteArray resolution; // the pHYs body, none when empty
    bool resolutionAfterData = false;
    QByteArray extraChunk; // type and body, before the image data
    int dataChunks = 1;
    int rowBytesChange = 0; // more or fewer image bytes than the rows need
    bool badAdler = false, badCrc = false;
    QByteArray afterEnd;

    static QByteArray be32(quint32 v)
    {
        QByteArray b(4, '\0');
        qToBigEndian(v, b.data());
        return b;
    }
    static QByteArray chunk(const QByteArray &typeAndBody, bool corrupt = false)
    {
        const quint32 crc =
                quint32(crc32(0, reinterpret_cast<const Bytef *>(typeAndBody.constData()),
                              uInt(typeAndBody.size())));
        return be32(quint32(typeAndBody.size() - 4)) + typeAndBody + be32(corrupt ? ~crc : crc);
    }
    // The pixels: red, green and blue steps, so that a channel swap shows.
    QByteArray rows() const
    {
        QByteArray raw;
        for (quint32 y = 0; y < height; ++y) {
            raw += rowFilters.value(int(y), QByteArray(1, '\0'));
            for (quint32 x = 0; x < width; ++x) {
                const char rgb[3] = {char(40 * x), char(100 + 50 * y), char(200 - 30 * x)};
                raw.append(rgb, 3);
            }
        }
        if (rowBytesChange > 0)
            raw += QByteArray(rowBytesChange, 'x');
        else
            raw.chop(-rowBytesChange);
        return raw;
    }
    QByteArray bytes() const
    {
        QByteArray z = qCompress(rows(), 9).mid(4);
        if (badAdler)
            z[z.size() - 1] = char(z.at(z.size() - 1) ^ 1);
        QByteArray out("\x89PNG\r\n\x1a\n", 8);
        out += chunk("IHDR" + be32(width) + be32(height) + header);
        const QByteArray phys = resolution.isEmpty() ? QByteArray() : chunk("pHYs" + resolution);
        if (!resolutionAfterData)
            out += phys;
        if (!extraChunk.isEmpty())
            out += chunk(extraChunk);
        const qsizetype piece = z.size() / dataChunks + 1;
        for (int i = 0; i < dataChunks; ++i)
            out += chunk("IDAT" + z.mid(i * piece, piece), badCrc && i == 0);
        if (resolutionAfterData)
            out += phys;
        return out + chunk("IEND") + afterEnd;
    }
};

QByteArray resolution(quint32 x, quint32 y, char unit)
{
    return PngParts::be32(x) + PngParts::be32(y) + QByteArray(1, unit);
}

} // namespace

void TestCore::plainPng_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("plain"); // decoded by the plain path, not handed to Qt's reader
    PngParts p;
    p.resolution = resolution(3780, 3780, 1);
    QTest::newRow("as the builder writes") << p.bytes() << true;
    QImage drawn(7, 5, QImage::Format_RGB32);
    drawn.fill(QColor(10, 200, 30));
    QTest::newRow("from Qt's writer: adaptive filters") << [&] {
        QByteArray b;
        QBuffer buffer(&b);
        buffer.open(QIODevice::WriteOnly);
        drawn.save(&buffer, "PNG");
        return b;
    }() << false;
    const auto with = [&](const std::function<void(PngParts &)> &change) {
        PngParts q = p;
        change(q);
        return q.bytes();
    };
    QTest::newRow("no resolution") << with([](PngParts &q) { q.resolution.clear(); }) << true;
    QTest::newRow("resolution of no unit")
            << with([](PngParts &q) { q.resolution = resolution(500, 700, 0); }) << true;
    QTest::newRow("resolution of one axis")
            << with([](PngParts &q) { q.resolution = resolution(0, 3000, 1); }) << true;
    QTest::newRow("unequal resolution")
            << with([](PngParts &q) { q.resolution = resolution(2000, 5000, 1); }) << true;
    QTest::newRow("image data in four chunks")
            << with([](PngParts &q) { q.dataChunks = 4; }) << true;
    QTest::newRow("one row filtered")
            << with([](PngParts &q) { q.rowFilters[1] = QByteArray(1, '\1'); }) << false;
    QTest::newRow("gamma") << with([](PngParts &q) { q.extraChunk = "gAMA" + q.be32(45455); })
                           << false;
    QTest::newRow("text") << with([](PngParts &q) { q.extraChunk = "tEXtTitle\0glim"; }) << false;
    QTest::newRow("interlaced") << with([](PngParts &q) {
        q.header = QByteArray("\x08\x02\x00\x00\x01", 5);
    }) << false;
    QTest::newRow("16 bits a sample")
            << with([](PngParts &q) { q.header = QByteArray("\x10\x02\x00\x00\x00", 5); }) << false;
    QTest::newRow("resolution after the image data")
            << with([](PngParts &q) { q.resolutionAfterData = true; }) << false;
    QTest::newRow("a row short") << with([](PngParts &q) { q.rowBytesChange = -4; }) << false;
    QTest::newRow("bytes past the rows")
            << with([](PngParts &q) { q.rowBytesChange = 5; }) << false;
    QTest::newRow("wrong adler") << with([](PngParts &q) { q.badAdler = true; }) << false;
    QTest::newRow("wrong crc") << with([](PngParts &q) { q.badCrc = true; }) << false;
    QTest::newRow("bytes after the end")
            << with([](PngParts &q) { q.afterEnd = "trailing"; }) << false;
    QTest::newRow("no end") << with([](PngParts &) {}).chopped(12) << false;
    // Wider than libpng reads, though within the pixel limit.
    QTest::newRow("a million and one pixels wide") << with([](PngParts &q) {
        q.width = 1000001;
        q.height = 1;
        q.rowFilters.clear();
    }) << false;
    // Past the pixel limit: Qt's reader path refuses it from its header.
    QTest::newRow("too many pixels") << with([](PngParts &q) {
        q.width = 2100;
        q.height = 2000;
        q.rowFilters.clear();
    }) << false;
}

// A PNG of the one kind the builder writes is decoded without Qt's reader, to what that reader
// makes of it; any other PNG, and any fault, is Qt's reader's to decode or refuse as before.
void TestCore::plainPng()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, plain);
    QCOMPARE(!decodePlainPng(content).isNull(), plain);

    QBuffer buffer(&content);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    const QSize size = reader.size();
    const QImage expected =
            qint64(size.width()) * size.height() > kPicturePixelLimit ? QImage() : reader.read();
    fixture::DataFolder data;
    data.bytes("p.glm", content);
    Fault fault;
    const QImage image = loadPicture(data.path("p.glm"), &fault);
    QCOMPARE(image.isNull(), expected.isNull());
    QCOMPARE(fault.ok(), !image.isNull());
    QCOMPARE(image, expected);
    QCOMPARE(image.format(), expected.format());
    QCOMPARE(image.dotsPerMeterX(), expected.dotsPerMeterX());
    QCOMPARE(image.dotsPerMeterY(), expected.dotsPerMeterY());
    QCOMPARE(image.colorSpace(), expected.colorSpace());
    QCOMPARE(image.textKeys(), expected.textKeys());
}

void TestCore::cursorHotSpot()
{
    QByteArray cur(6 + 16, '\0');
    qToLittleEndian<quint16>(2, cur.data() + 2);
    qToLittleEndian<quint16>(1, cur.data() + 4);
    qToLittleEndian<quint16>(5, cur.data() + 10);
    qToLittleEndian<quint16>(9, cur.data() + 12);
    QCOMPARE(glim::cursorHotSpot(cur), QPoint(5, 9));
    QByteArray ico = cur;
    qToLittleEndian<quint16>(1, ico.data() + 2);
    QCOMPARE(glim::cursorHotSpot(ico), QPoint());
    QCOMPARE(glim::cursorHotSpot(cur.left(10)), QPoint());
}

void TestCore::densePictures_data()
{
    QTest::addColumn<QString>("sibling");           // written beside pic.glm, "" none
    QTest::addColumn<QByteArray>("siblingContent"); // empty: a real 40 x 20 picture
    QTest::addColumn<qreal>("screenRatio");
    QTest::addColumn<QColor>("colour"); // which file was loaded: blue the picture, red its sibling
    QTest::addColumn<QSizeF>("logicalSize");
    const QSizeF size(20, 10);
    QTest::newRow("ratio 1, sibling ignored")
            << "pic@2x.glm" << QByteArray() << 1.0 << QColor(Qt::blue) << size;
    QTest::newRow("ratio 2, sibling")
            << "pic@2x.glm" << QByteArray() << 2.0 << QColor(Qt::red) << size;
    QTest::newRow("ratio 1.5, sibling")
            << "pic@2x.glm" << QByteArray() << 1.5 << QColor(Qt::red) << size;
    QTest::newRow("ratio 2, no sibling") << "" << QByteArray() << 2.0 << QColor(Qt::blue) << size;
    QTest::newRow("ratio 2, sibling in other case")
            << "PIC@2X.GLM" << QByteArray() << 2.0 << QColor(Qt::red) << size;
    QTest::newRow("ratio 2, broken sibling")
            << "pic@2x.glm" << QByteArray("not a picture") << 2.0 << QColor(Qt::blue) << size;
    QTest::newRow("ratio 2, sibling of another extension")
            << "pic@2x.dat" << QByteArray() << 2.0 << QColor(Qt::blue) << size;
}

void TestCore::densePictures()
{
    QFETCH(QString, sibling);
    QFETCH(QByteArray, siblingContent);
    QFETCH(qreal, screenRatio);
    QFETCH(QColor, colour);
    QFETCH(QSizeF, logicalSize);
    fixture::DataFolder data;
    data.picture(QStringLiteral("data/pic.glm"), QSize(20, 10), Qt::blue);
    if (!sibling.isEmpty()) {
        if (siblingContent.isEmpty())
            data.picture(QStringLiteral("data/") + sibling, QSize(40, 20), Qt::red);
        else
            data.bytes(QStringLiteral("data/") + sibling, siblingContent);
    }
    Fault fault;
    const QImage image =
            loadPictureForScreen(data.path(QStringLiteral("data/pic.glm")), screenRatio, &fault);
    QVERIFY2(!image.isNull(), qPrintable(faultText(fault)));
    QCOMPARE(QColor(image.pixel(0, 0)), colour);
    QCOMPARE(image.deviceIndependentSize(), logicalSize);

    // A missing picture is an error even with a sibling present.
    data.remove(QStringLiteral("data/pic.glm"));
    fault = {};
    const QImage missing =
            loadPictureForScreen(data.path(QStringLiteral("data/pic.glm")), 1.0, &fault);
    QVERIFY(missing.isNull());
    QCOMPARE(fault.kind, FaultKind::FileNotFound);
}

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], "--load-picture") == 0) {
        QCoreApplication app(argc, argv);
        Fault fault;
        if (loadPicture(QString::fromLocal8Bit(argv[2]), &fault).isNull()) {
            std::fprintf(stderr, "%s\n", qPrintable(faultText(fault)));
            return 1;
        }
        std::printf("%s\n", qPrintable(loadedImagePlugins().join(QLatin1Char(' '))));
        return 0;
    }
    // A GUI application: the metafile reader draws text, which needs the font database.
    QGuiApplication app(argc, argv);
    TestCore test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_core.moc"
