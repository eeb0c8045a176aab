// glimcheck's findings on a sound fixture folder with one fault put in at a time: each fault a
// user would meet is named once, on the file it is in, and nothing else is reported; a folder
// that cannot be read at all is told apart. The frames it measures pictures against are the
// window's own.

#include "core/faulttext.h"
#include "datacheck.h"
#include "faultwords.h"
#include "fixture.h"
#include "testwindow.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <functional>

#include <sys/stat.h>

using fixture::DataFolder;
using glim::check::Report;

namespace {

// The fixture's data with the viewers and the pages, every picture inside its frame.
void soundFolder(DataFolder &data)
{
    data.standard();
    data.viewers();
    data.picture(QStringLiteral("data/badge/b1.glm"), {100, 100}); // the fixture's is too large
    data.text(QStringLiteral("data/plh.dat"), {QStringLiteral("Помощь"), QStringLiteral("Текст")});
    data.text(QStringLiteral("data/1t.dat"), {QStringLiteral("О программе")});
}

QByteArray utf8Lines(const QStringList &lines)
{
    return lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
}

} // namespace

class TestChecker : public QObject
{
    Q_OBJECT
private slots:
    void findings_data();
    void findings();
    void unreadableFolder_data();
    void unreadableFolder();
    void framesAreTheWindows();
    void everyFaultHasWordsOfItsOwn();
};

void TestChecker::findings_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QStringList>("expected"); // each finding's file and what it says

    QTest::newRow("sound folder") << "" << QStringList();
    QTest::newRow("settings missing")
            << "settings missing" << QStringList{"iniopt.dat: file not found"};
    QTest::newRow("name list short")
            << "name list short" << QStringList{"ininame.dat: 255 rows, the list needs 256"};
    QTest::newRow("name list long")
            << "name list long" << QStringList{"ininame.dat: 257 rows; only the first 256"};
    QTest::newRow("number list names no creature of the name list")
            << "unknown name" << QStringList{"ininumber.dat: row 10: \"Нектоимя\""};
    QTest::newRow("record folder one file short")
            << "record missing"
            << QStringList{"pid: 255 files", "ininame.dat: row 255: \"Глим255\" has no record"};
    QTest::newRow("record sorted out of place")
            << "record renamed"
            << QStringList{"s251.glm: paired with row 250", "s252.glm: paired with row 251",
                           "s253.glm: paired with row 252", "s254.glm: paired with row 253",
                           "s255.glm: paired with row 254", "s999.glm: paired with row 255"};
    QTest::newRow("record of eight lines")
            << "record short" << QStringList{"s020.glm: 8 lines, a record has nine"};
    QTest::newRow("record with a control character")
            << "record control" << QStringList{"s021.glm: line 3: control character 0x01"};
    QTest::newRow("media key leaves its folder")
            << "unsafe key" << QStringList{"s030.glm: media key \"../ppd/k30\""};
    QTest::newRow("picture missing")
            << "picture missing" << QStringList{"ppd/k40.glm: file not found"};
    QTest::newRow("picture that is no picture")
            << "picture broken" << QStringList{"ppd/k41.glm: invalid picture"};
    QTest::newRow("picture larger than its frame")
            << "picture large"
            << QStringList{"ppd/k42.glm: 300 x 100 pixels, larger than its 233 x 244 frame"};
    QTest::newRow("sound the program refuses") << "sound broken" << QStringList{"dns/k45.glm: "};
    QTest::newRow("fixed picture broken")
            << "cursor broken" << QStringList{"cur.dat: invalid picture"};
    QTest::newRow("badge text short")
            << "badge short" << QStringList{"badge/3.glm: input past end of file"};
    QTest::newRow("badge picture larger than its frame")
            << "badge large"
            << QStringList{"badge/a2.glm: 64 x 57 pixels, larger than its 63 x 57"};
    QTest::newRow("ball picture missing")
            << "ball missing" << QStringList{"ball/a7.glm: file not found"};
    QTest::newRow("page with a byte Windows-1251 leaves undefined")
            << "about 0x98" << QStringList{"1t.dat: line 2: byte 0x98"};
    QTest::newRow("help page in UTF-8")
            << "help utf-8" << QStringList{"plh.dat: UTF-8 text, not Windows-1251"};
    QTest::newRow("folder of another name: named as given")
            << "renamed folder" << QStringList{"/Daten/iniopt.dat: file not found"};
    // What the program refuses to open, named as it names it; none of it makes glimcheck wait.
    QTest::newRow("settings a named pipe")
            << "settings pipe" << QStringList{"iniopt.dat: a named pipe, not a regular file"};
    QTest::newRow("help page linked out of the data folder")
            << "help out" << QStringList{"plh.dat: a link that leads out of the data folder"};
    QTest::newRow("picture linked out of the data folder")
            << "picture out"
            << QStringList{"ppd/k43.glm: a link that leads out of the data folder"};
    QTest::newRow("fixed picture linked to a device")
            << "lamp device" << QStringList{"l2.dat: a device, not a regular file"};
    QTest::newRow("sound a named pipe")
            << "sound pipe" << QStringList{"dns/k48.glm: a named pipe, not a regular file"};
    QTest::newRow("bitmap cut short")
            << "bitmap cut" << QStringList{"ppd/k44.glm: invalid picture (cut short: 55 of the"};
    QTest::newRow("temporary file left by a save")
            << "stale save" << QStringList{"iniopt.dat.glimsave-Ab12Cd: a temporary file left"};
}

void TestChecker::findings()
{
    QFETCH(QString, fault);
    QFETCH(QStringList, expected);
    DataFolder data;
    soundFolder(data);
    QString folder = data.path(QStringLiteral("data"));

    QStringList names = DataFolder::nameRows();
    if (fault == "settings missing")
        data.remove(QStringLiteral("data/iniopt.dat"));
    if (fault == "name list short")
        data.text(QStringLiteral("data/ininame.dat"), names.mid(0, 255));
    if (fault == "name list long")
        data.text(QStringLiteral("data/ininame.dat"), names << QStringLiteral("лишняя"));
    if (fault == "unknown name") {
        QStringList rows = DataFolder::numberRows();
        rows[10] = QStringLiteral("#009 Нектоимя");
        data.text(QStringLiteral("data/ininumber.dat"), rows);
    }
    if (fault == "record missing")
        data.remove(QStringLiteral("data/pid/s255.glm"));
    if (fault == "record renamed") {
        data.remove(QStringLiteral("data/pid/s250.glm"));
        data.text(QStringLiteral("data/pid/s999.glm"), DataFolder::record(250));
    }
    if (fault == "record short")
        data.text(QStringLiteral("data/pid/s020.glm"), DataFolder::record(20).mid(0, 8));
    if (fault == "record control") {
        QStringList lines = DataFolder::record(21);
        lines[2] += QChar(1);
        data.text(QStringLiteral("data/pid/s021.glm"), lines);
    }
    if (fault == "unsafe key") {
        QStringList lines = DataFolder::record(30);
        lines[8] = QStringLiteral("../ppd/k30");
        data.text(QStringLiteral("data/pid/s030.glm"), lines);
    }
    if (fault == "picture missing")
        data.remove(QStringLiteral("data/ppd/k40.glm"));
    if (fault == "picture broken")
        data.bytes(QStringLiteral("data/ppd/k41.glm"), "no picture at all");
    if (fault == "picture large")
        data.picture(QStringLiteral("data/ppd/k42.glm"), {300, 100});
    if (fault == "sound broken")
        data.bytes(QStringLiteral("data/dns/k45.glm"), fixture::wav().left(30));
    if (fault == "cursor broken")
        data.bytes(QStringLiteral("data/cur.dat"), QByteArray("\0\0\2\0garbage", 11));
    if (fault == "badge short")
        data.text(QStringLiteral("data/badge/3.glm"), DataFolder::badgeText(3).mid(0, 3));
    if (fault == "badge large")
        data.picture(QStringLiteral("data/badge/a2.glm"), {64, 57});
    if (fault == "ball missing")
        data.remove(QStringLiteral("data/ball/a7.glm"));
    if (fault == "help utf-8")
        data.bytes(QStringLiteral("data/plh.dat"),
                   utf8Lines({QStringLiteral("Помощь"), QStringLiteral("Имена")}));
    if (fault == "about 0x98")
        data.bytes(QStringLiteral("data/1t.dat"), "About\r\nbad \x98 byte\r\n");
    const auto replace = [&](const QString &file, const std::function<void(const QString &)> &by) {
        data.remove(file);
        by(data.path(file));
    };
    const auto pipe = [](const QString &path) {
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    };
    if (fault == "settings pipe")
        replace(QStringLiteral("data/iniopt.dat"), pipe);
    if (fault == "sound pipe")
        replace(QStringLiteral("data/dns/k48.glm"), pipe);
    if (fault == "help out") {
        data.text(QStringLiteral("elsewhere.txt"), {QStringLiteral("Чужой текст")});
        replace(QStringLiteral("data/plh.dat"),
                [&](const QString &path) { QFile::link(data.path("elsewhere.txt"), path); });
    }
    if (fault == "picture out") {
        data.picture(QStringLiteral("elsewhere.png"), {20, 20});
        replace(QStringLiteral("data/ppd/k43.glm"),
                [&](const QString &path) { QFile::link(data.path("elsewhere.png"), path); });
    }
    if (fault == "lamp device")
        replace(QStringLiteral("data/l2.dat"),
                [](const QString &path) { QFile::link(QStringLiteral("/dev/zero"), path); });
    if (fault == "bitmap cut") {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::green);
        QByteArray bmp;
        QBuffer buffer(&bmp);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "BMP");
        data.bytes(QStringLiteral("data/ppd/k44.glm"), bmp.left(55));
    }
    if (fault == "stale save") {
        QFile f(data.path(QStringLiteral("data/iniopt.dat.glimsave-Ab12Cd")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("True\r\n");
        f.flush();
        f.setFileTime(QDateTime::currentDateTime().addSecs(-120),
                      QFileDevice::FileModificationTime);
    }
    if (fault == "renamed folder") {
        data.remove(QStringLiteral("data/iniopt.dat"));
        const QString renamed = data.path(QStringLiteral("Daten"));
        QVERIFY(QDir().rename(folder, renamed));
        folder = renamed;
    }

    const Report report = glim::check::checkDataFolder(folder);
    QCOMPARE(report.status, expected.isEmpty() ? Report::Sound : Report::Findings);
    QVERIFY2(report.findings.size() == expected.size(),
             qPrintable(report.findings.join(QLatin1Char('\n'))));
    for (int i = 0; i < expected.size(); ++i)
        QVERIFY2(report.findings.at(i).contains(expected.at(i)), qPrintable(report.findings.at(i)));
}

void TestChecker::unreadableFolder_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("no such folder") << "missing";
    QTest::newRow("a file in its place") << "file";
}

void TestChecker::unreadableFolder()
{
    QFETCH(QString, what);
    DataFolder data;
    if (what == "file")
        data.bytes(QStringLiteral("data"), "not a folder");
    const Report report = glim::check::checkDataFolder(data.path(QStringLiteral("data")));
    QCOMPARE(report.status, Report::Unreadable);
    QCOMPARE(report.findings.size(), 1);
    QVERIFY(report.findings.at(0).startsWith(data.path(QStringLiteral("data")) + ": "));
}

// The readers' faults are shared by the window and glimcheck: each kind has its own sentence on
// both sides, the window's Russian through and through (its file and what the fault carries
// aside), glimcheck's English. A kind either side forgot would fall to another kind's words.
void TestChecker::everyFaultHasWordsOfItsOwn()
{
    const QString file = QStringLiteral("/data/ppd/k1.glm");
    const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    QSet<QString> russian, english;
    int kinds = 0;
    for (int k = int(glim::FaultKind::FileNotFound); k <= int(glim::kLastFaultKind); ++k) {
        ++kinds;
        glim::Fault fault = glim::Fault::of(glim::FaultKind(k), file, 41, 42, 43);
        fault.detail = QStringLiteral("подробность");
        const QString window = glim::faultText(fault);
        const QString checker = glim::check::describe(fault);
        QVERIFY2(window.startsWith(file + ": "), qPrintable(window));
        QVERIFY2(!window.mid(file.size()).contains(latin), qPrintable(window));
        QVERIFY2(checker.startsWith(file + ": "), qPrintable(checker));
        russian.insert(window);
        english.insert(checker);
    }
    QCOMPARE(int(russian.size()), kinds);
    QCOMPARE(int(english.size()), kinds);
    QVERIFY(glim::faultText({}).isEmpty());
    QVERIFY(glim::check::describe({}).isEmpty());
}

void TestChecker::framesAreTheWindows()
{
    TestWindow w;
    w.data.standard();
    QCOMPARE(w.start(), QString());
    QCOMPARE(w.box("imgGlim")->size(), glim::check::kPictureFrame);
    w.open(QStringLiteral("badges"));
    QCOMPARE(w.box("imgBadge")->size(), glim::check::kBadgeFrame);
}

QTEST_MAIN(TestChecker)
#include "tst_checker.moc"
