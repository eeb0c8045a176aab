// The GUI-free core: line splitting, Windows-1251, the data folder's paths, settings and lists,
// the catalogue index, search matching, scroller arithmetic and pictures by content.

#include "core/catalogueindex.h"
#include "core/datadir.h"
#include "core/densepicture.h"
#include "core/picture.h"
#include "core/scrollmath.h"
#include "core/searchmatch.h"
#include "core/settingsfile.h"
#include "core/textfile.h"
#include "fixture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QtEndian>

using namespace glim;

class TestCore : public QObject
{
    Q_OBJECT
private slots:
    void splitLines_data();
    void splitLines();
    void windows1251_data();
    void windows1251();
    void readTextLines_data();
    void readTextLines();
    void readsOnlyTheLinesAskedFor();
    void resolvesPathsIgnoringCase_data();
    void resolvesPathsIgnoringCase();
    void caseVariantsResolveDeterministically();
    void mediaKeys_data();
    void mediaKeys();
    void settings_data();
    void settings();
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
    void pageScroll_data();
    void pageScroll();
    void pictures_data();
    void pictures();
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
    if (!ok)
        QVERIFY(read.error.contains(data.path("f.dat")));
    QVERIFY(glim::readTextLines(data.path("missing.dat"), 1).error.contains("not found"));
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
    QVERIFY(whole.error.contains("too large"));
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

void TestCore::settings_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<bool>("onTop");
    QTest::addColumn<bool>("ok");
    QTest::newRow("framed, on top") << QStringList{"True", "True"} << "True" << true << true;
    QTest::newRow("frameless, not on top")
            << QStringList{"False", "False"} << "False" << false << true;
    QTest::newRow("lower case true") << QStringList{"false", "true"} << "false" << false << true;
    QTest::newRow("leading blank") << QStringList{" False", " True"} << " False" << false << true;
    QTest::newRow("empty lines") << QStringList{"", ""} << "" << false << true;
    QTest::newRow("one line") << QStringList{"True"} << "" << false << false;
}

void TestCore::settings()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, frame);
    QFETCH(bool, onTop);
    QFETCH(bool, ok);
    fixture::DataFolder data;
    data.text("iniopt.dat", lines);
    const SettingsRead read = readSettings(data.path("iniopt.dat"));
    QCOMPARE(read.error.isEmpty(), ok);
    if (ok) {
        QCOMPARE(read.frameSetting, frame);
        QCOMPARE(read.alwaysOnTop, onTop);
    }
    QCOMPARE(settingsBytes(false, true), QByteArray("False\r\nTrue\r\n"));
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
    QCOMPARE(read.error.isEmpty(), ok);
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
    QCOMPARE(idx.build(rows, listing).isEmpty(), ok);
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
    QTest::newRow("separator rows 153-155 examined") << "Сеп" << false << 153;
}

void TestCore::findRowByName()
{
    QFETCH(QString, typed);
    QFETCH(bool, byNumber);
    QFETCH(int, row);
    QStringList rows;
    for (int r = 0; r < 256; ++r) {
        const QString name = r == 0      ? QStringLiteral("Заголовок")
                : (r >= 153 && r <= 155) ? QStringLiteral("Сеп")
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
}

void TestCore::pictures()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, ok);
    fixture::DataFolder data;
    data.bytes("p.dat", content);
    QString error;
    const QImage image = loadPicture(data.path("p.dat"), &error);
    QCOMPARE(!image.isNull(), ok);
    QCOMPARE(error.isEmpty(), ok);
    if (ok)
        QCOMPARE(image.size(), QSize(3, 2));
    loadPicture(data.path("none.dat"), &error);
    QVERIFY(error.contains("not found"));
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
    QString error;
    const QImage image =
            loadPictureForScreen(data.path(QStringLiteral("data/pic.glm")), screenRatio, &error);
    QVERIFY2(!image.isNull(), qPrintable(error));
    QCOMPARE(QColor(image.pixel(0, 0)), colour);
    QCOMPARE(image.deviceIndependentSize(), logicalSize);

    // A missing picture is an error even with a sibling present.
    data.remove(QStringLiteral("data/pic.glm"));
    error.clear();
    const QImage missing =
            loadPictureForScreen(data.path(QStringLiteral("data/pic.glm")), 1.0, &error);
    QVERIFY(missing.isNull());
    QVERIFY(error.contains(QLatin1String("not found")));
}

QTEST_GUILESS_MAIN(TestCore)
#include "tst_core.moc"
