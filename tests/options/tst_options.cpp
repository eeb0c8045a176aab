// The settings panel offscreen: opening it, the check boxes, the label-buttons' colours, Ok and
// Отмена in every combination, Ok's failures with the settings file kept whole, and a copy whose
// data folder does not take writes keeping its settings in the user's configuration folder.

#include "app/osnova.h"
#include "fixture.h"
#include "frame/windowframe.h"
#include "options/optionsview.h"
#include "ordinaryuser.h"
#include "testwindow.h"
#include "ui/widgets.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include <csignal>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace glim;
using fixture::DataFolder;

namespace {

const char *const kViewButtons[] = {"cdFind",    "cdAbout", "cdHelp", "cd151",
                                    "cdOptions", "cdBall",  "cdBadge"};

struct Window : TestWindow {
    Window() = default; // filled and started by the test itself
    Window(const QString &framed, const QString &onTop) { startWithSettings(framed, onTop); }
    QColor colour(const char *label) const
    {
        return get<Label>(label)->palette().color(QPalette::WindowText);
    }
    QByteArray settings() const
    {
        QFile file(data.path(QStringLiteral("data/iniopt.dat")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }
    void mouse(const char *name, QEvent::Type type, Qt::MouseButton button,
               QPoint at = {2, 2}) const
    {
        QWidget *target = get(name);
        const Qt::MouseButtons held =
                type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::MouseButtons();
        QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), button, held,
                          Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
    void move(const char *name, QPoint at = {2, 2}) const
    {
        mouse(name, QEvent::MouseMove, Qt::NoButton, at);
    }
    void click(const char *name, Qt::MouseButton button = Qt::LeftButton) const
    {
        mouse(name, QEvent::MouseButtonPress, button);
        mouse(name, QEvent::MouseButtonRelease, button);
    }
    void open() const { QTest::mouseClick(get<QPushButton>("cdOptions"), Qt::LeftButton); }
};

const QColor kRest(0, 128, 0), kHover(0, 255, 0), kPressed(255, 0, 0);

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// While it lives, a file this process writes is cut short after a few bytes with an error and
// the process lives on, as on a full disk.
class FileSizeLimit
{
public:
    FileSizeLimit()
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit small = m_saved;
        small.rlim_cur = 5;
        m_set = setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_saved); }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;
    bool isSet() const { return m_set; }

private:
    rlimit m_saved{};
    bool m_set = false;
};

} // namespace

class TestOptions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void opening();
    void checkBoxes();
    void labelButtonColours();
    void releaseAnywhereRunsTheAction_data();
    void releaseAnywhereRunsTheAction();
    void ok_data();
    void ok();
    void cancel_data();
    void cancel();
    void okFailures_data();
    void okFailures();
    void readOnlyCopy_data();
    void readOnlyCopy();

private:
    // Every test of this file keeps its user files here, never in the real configuration.
    QTemporaryDir m_config;
};

void TestOptions::initTestCase()
{
    QVERIFY(m_config.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
}

void TestOptions::opening()
{
    Window w(QStringLiteral("True"), QStringLiteral("False"));
    w.open();
    QVERIFY(w.get("pct6")->isVisible());
    QVERIFY(w.get("pctOptions")->isVisible());
    QVERIFY(!w.get("pctKont")->isVisible());
    QVERIFY(w.get("off")->isVisible());
    QCOMPARE(w.get<QLineEdit>("off")->text(), QStringLiteral("Настройки глимариума"));
    for (const char *b : kViewButtons)
        QVERIFY2(!w.get(b)->isEnabled(), b);
    QCOMPARE(w.get<QPushButton>("cdOptions")->text(), QStringLiteral("Опции"));
    QVERIFY(w.ticked("chWindow1"));
    QVERIFY(!w.ticked("chUpest1"));
}

void TestOptions::checkBoxes()
{
    Window w(QStringLiteral("True"), QStringLiteral("True"));
    w.open();
    w.platform.clearWindow();
    QVERIFY(w.ticked("chUpest1"));
    w.click("chWindow1");
    QVERIFY(!w.ticked("chWindow1"));
    QVERIFY(!w.osnova->windowFrame().windowFramed());
    w.click("chUpest1");
    QVERIFY(!w.ticked("chUpest1"));
    QVERIFY(!w.osnova->windowFrame().alwaysOnTop());
    w.click("chWindow1");
    QVERIFY(w.ticked("chWindow1"));
    QVERIFY(w.osnova->windowFrame().windowFramed());
    // The right button, a release off the box, and the caption label do nothing.
    w.click("chWindow1", Qt::RightButton);
    w.mouse("chWindow1", QEvent::MouseButtonPress, Qt::LeftButton);
    w.mouse("chWindow1", QEvent::MouseButtonRelease, Qt::LeftButton, {40, 2});
    w.click("Label6");
    QVERIFY(w.ticked("chWindow1"));
    QVERIFY(w.osnova->windowFrame().windowFramed());
    // The window follows only on Ok.
    QCOMPARE(w.platform.window, QStringList());
    QCOMPARE(w.osnova->size(), QSize(727, 403));
}

void TestOptions::labelButtonColours()
{
    Window w(QStringLiteral("True"), QStringLiteral("False"));
    w.open();
    QCOMPARE(w.colour("cdOk"), kRest);
    QCOMPARE(w.colour("cdCancel"), kRest);
    w.move("cdOk");
    QCOMPARE(w.colour("cdOk"), kHover);
    w.move("Label6"); // another control: no change
    QCOMPARE(w.colour("cdOk"), kHover);
    w.move("pctOptions", {20, 240}); // over the frame Shape7 around Ok: background
    QCOMPARE(w.colour("cdOk"), kRest);
    w.move("cdCancel");
    QCOMPARE(w.colour("cdCancel"), kHover);
    w.move("pctOptions", {300, 20});
    QCOMPARE(w.colour("cdCancel"), kRest);
    QCOMPARE(w.colour("cdOk"), kRest);
    w.mouse("cdCancel", QEvent::MouseButtonPress, Qt::LeftButton);
    QCOMPARE(w.colour("cdCancel"), kPressed);
    w.move("cdCancel"); // held: stays red
    QCOMPARE(w.colour("cdCancel"), kPressed);
    w.mouse("cdCancel", QEvent::MouseButtonRelease, Qt::LeftButton);
    QCOMPARE(w.colour("cdCancel"), kRest);
    QVERIFY(!w.get("pctOptions")->isVisible());
}

void TestOptions::releaseAnywhereRunsTheAction_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("Ok, left") << "cdOk" << Qt::LeftButton;
    QTest::newRow("Ok, right") << "cdOk" << Qt::RightButton;
    QTest::newRow("Отмена, right") << "cdCancel" << Qt::RightButton;
}

void TestOptions::releaseAnywhereRunsTheAction()
{
    QFETCH(QString, label);
    QFETCH(Qt::MouseButton, button);
    Window w(QStringLiteral("True"), QStringLiteral("False"));
    w.data.text(QStringLiteral("data/iniopt.dat"),
                {QStringLiteral("True"), QStringLiteral("True")});
    w.open();
    const QByteArray name = label.toLatin1();
    w.mouse(name, QEvent::MouseButtonPress, button);
    QCOMPARE(w.colour(name), kPressed);
    w.mouse(name, QEvent::MouseButtonRelease, button, {-200, 300}); // far off the label
    QCOMPARE(w.colour(name), kRest);
    QVERIFY(!w.get("pctOptions")->isVisible());
    // Only Ok writes the file (back to what the panel holds).
    QCOMPARE(w.settings(),
             label == "cdOk" ? QByteArray("True\r\nFalse\r\n") : QByteArray("True\r\nTrue\r\n"));
}

void TestOptions::ok_data()
{
    QTest::addColumn<QString>("line1");
    QTest::addColumn<QString>("line2");
    QTest::addColumn<bool>("toggleFrame");
    QTest::addColumn<bool>("toggleTop");
    QTest::addColumn<bool>("byNumber");
    QTest::addColumn<QStringList>("restyle");
    QTest::addColumn<int>("height");
    QTest::addColumn<QByteArray>("file");

    const QStringList framedOff{"frameless off", "mask none", "top off"};
    QTest::newRow("nothing changed, framed") << "True"
                                             << "False" << false << false << false << framedOff
                                             << 403 << QByteArray("True\r\nFalse\r\n");
    QTest::newRow("nothing changed, frameless")
            << "False"
            << "False" << false << false << false
            << QStringList({"frameless on", "mask 727x406", "top off"}) << 406
            << QByteArray("False\r\nFalse\r\n");
    QTest::newRow("to frameless") << "True"
                                  << "False" << true << false << false
                                  << QStringList({"frameless on", "mask 727x406", "top off"}) << 406
                                  << QByteArray("False\r\nFalse\r\n");
    QTest::newRow("to framed") << "False"
                               << "False" << true << false << false << framedOff << 403
                               << QByteArray("True\r\nFalse\r\n");
    QTest::newRow("on top") << "True"
                            << "False" << false << true << false
                            << QStringList({"frameless off", "mask none", "top on"}) << 403
                            << QByteArray("True\r\nTrue\r\n");
    QTest::newRow("off top, frameless, by number")
            << "True"
            << "True" << true << true << true
            << QStringList({"frameless on", "mask 727x406", "top off"}) << 406
            << QByteArray("False\r\nFalse\r\n");
    QTest::newRow("by number") << "True"
                               << "False" << false << false << true << framedOff << 403
                               << QByteArray("True\r\nFalse\r\n");
}

void TestOptions::ok()
{
    QFETCH(QString, line1);
    QFETCH(QString, line2);
    QFETCH(bool, toggleFrame);
    QFETCH(bool, toggleTop);
    QFETCH(bool, byNumber);
    QFETCH(QStringList, restyle);
    QFETCH(int, height);
    QFETCH(QByteArray, file);
    Window w(line1, line2);
    auto *list = w.get<ListBox>("GlimName");
    list->select(20);
    w.get<QPushButton>("cd151")->setText(QStringLiteral("#151"));
    w.open();
    w.platform.clearWindow();
    if (toggleFrame)
        w.click("chWindow1");
    if (toggleTop)
        w.click("chUpest1");
    if (byNumber)
        w.get<QRadioButton>("SortNum")->setChecked(true);
    w.click("cdOk");

    QCOMPARE(w.platform.window, restyle);
    QCOMPARE(w.osnova->height(), height);
    QCOMPARE(w.osnova->width(), 727);
    QCOMPARE(w.settings(), file);
    QCOMPARE(list->count(), 256);
    const QStringList rows = byNumber ? DataFolder::numberRows() : DataFolder::nameRows();
    QCOMPARE(list->itemText(2), rows.at(2));
    QCOMPARE(list->itemText(255), rows.at(255));
    QCOMPARE(list->currentIndex(), 0);
    QCOMPARE(w.get<Label>("lblInfo1(6)")->text().isEmpty(), false);
    QCOMPARE(w.get<QPushButton>("cd151")->text(), QStringLiteral("#251"));
    QCOMPARE(w.get<QPushButton>("cdOptions")->text(), QStringLiteral("Опции"));
    QVERIFY(w.get("pctKont")->isVisible());
    for (const char *hidden : {"pctOptions", "off", "pct6"})
        QVERIFY2(!w.get(hidden)->isVisible(), hidden);
    for (const char *b : kViewButtons)
        QVERIFY2(w.get(b)->isEnabled(), b);
    QVERIFY(w.platform.messages.isEmpty());
}

void TestOptions::cancel_data()
{
    QTest::addColumn<QString>("line1");
    QTest::addColumn<QString>("line2");
    QTest::addColumn<int>("frameClicks");
    QTest::addColumn<int>("topClicks");
    QTest::addColumn<bool>("byNumberBefore");
    QTest::newRow("nothing touched") << "True"
                                     << "False" << 0 << 0 << false;
    QTest::newRow("both changed") << "True"
                                  << "False" << 1 << 1 << false;
    QTest::newRow("ticked and unticked") << "False"
                                         << "True" << 2 << 2 << false;
    QTest::newRow("frame changed, number order kept") << "False"
                                                      << "False" << 1 << 0 << true;
    QTest::newRow("three clicks") << "True"
                                  << "True" << 3 << 1 << true;
}

void TestOptions::cancel()
{
    QFETCH(QString, line1);
    QFETCH(QString, line2);
    QFETCH(int, frameClicks);
    QFETCH(int, topClicks);
    QFETCH(bool, byNumberBefore);
    Window w(line1, line2);
    if (byNumberBefore)
        w.chooseListOrder("SortNum");
    auto *list = w.get<ListBox>("GlimName");
    list->select(20);
    const QString row20 = list->itemText(20);
    const bool framed = w.osnova->windowFrame().windowFramed(),
               onTop = w.osnova->windowFrame().alwaysOnTop();
    const QByteArray file = w.settings();
    const QSize size = w.osnova->size();
    w.open();
    w.platform.clearWindow();
    for (int i = 0; i < frameClicks; ++i)
        w.click("chWindow1");
    for (int i = 0; i < topClicks; ++i)
        w.click("chUpest1");
    w.get<QRadioButton>(byNumberBefore ? "SortName" : "SortNum")->setChecked(true);
    w.click("cdCancel");

    QCOMPARE(w.osnova->windowFrame().windowFramed(), framed);
    QCOMPARE(w.osnova->windowFrame().alwaysOnTop(), onTop);
    QCOMPARE(w.ticked("chWindow1"), framed);
    QCOMPARE(w.ticked("chUpest1"), onTop);
    QCOMPARE(w.get<QRadioButton>("SortNum")->isChecked(), byNumberBefore);
    QCOMPARE(w.get<QRadioButton>("SortName")->isChecked(), !byNumberBefore);
    QCOMPARE(w.platform.window, QStringList());
    QCOMPARE(w.osnova->size(), size);
    QCOMPARE(w.settings(), file);
    QCOMPARE(list->currentIndex(), 20);
    QCOMPARE(list->itemText(20), row20);
    QVERIFY(w.get("pctKont")->isVisible());
    QVERIFY(!w.get("pctOptions")->isVisible());
    for (const char *b : kViewButtons)
        QVERIFY2(w.get(b)->isEnabled(), b);
}

void TestOptions::okFailures_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("named"); // what the message names
    QTest::newRow("number list missing") << "missing"
                                         << "ininumber.dat";
    QTest::newRow("number list short") << "short"
                                       << "ininumber.dat: файл кончается раньше времени";
    QTest::newRow("disk full while writing") << "size limit"
                                             << "iniopt.dat";
}

void TestOptions::okFailures()
{
    QFETCH(QString, fault);
    QFETCH(QString, named);
    Window w(QStringLiteral("True"), QStringLiteral("False"));
    const QByteArray before = "True\r\nFalse\r\nkept byte for byte\r\n";
    w.data.bytes(QStringLiteral("data/iniopt.dat"), before);
    if (fault == "missing")
        w.data.remove(QStringLiteral("data/ininumber.dat"));
    if (fault == "short")
        w.data.text(QStringLiteral("data/ininumber.dat"), DataFolder::numberRows().mid(0, 255));
    const QString dataFolder = w.data.path(QStringLiteral("data"));
    w.open();
    w.click("chWindow1");
    w.get<QRadioButton>("SortNum")->setChecked(true);
    w.platform.clearWindow();

    {
        std::optional<FileSizeLimit> limit;
        if (fault == "size limit") {
            limit.emplace();
            QVERIFY(limit->isSet());
        }
        w.click("cdOk");
    }

    QCOMPARE(w.settings(), before);
    QCOMPARE(w.platform.messages.size(), 1);
    QVERIFY2(w.platform.messages.at(0).text.contains(named),
             qPrintable(w.platform.messages.at(0).text));
    QCOMPARE(w.platform.messages.at(0).icon, Platform::Icon::Critical);
    // Restyled first, then the report and the end; nothing after it.
    QCOMPARE(w.platform.window, QStringList({"frameless on", "mask 727x406", "top off", "end 1"}));
    QCOMPARE(w.get<ListBox>("GlimName")->currentIndex(), -1);
    // No temporary file is left beside the settings.
    QCOMPARE(QDir(dataFolder).entryList({QStringLiteral("iniopt.dat*")}, QDir::Files),
             QStringList({QStringLiteral("iniopt.dat")}));
}

void TestOptions::readOnlyCopy_data()
{
    QTest::addColumn<bool>("folderWritable");   // the data folder, by the ordinary user
    QTest::addColumn<bool>("fileWritable");     // iniopt.dat itself, by the ordinary user
    QTest::addColumn<QByteArray>("userBefore"); // the user's iniopt.dat; empty: none
    QTest::addColumn<bool>("userFolderWritable");
    QTest::addColumn<bool>("diskFull");
    QTest::addColumn<bool>("onTopAtStart"); // tells which file start-up read
    QTest::addColumn<QByteArray>("dataAfter");
    QTest::addColumn<QByteArray>("userAfter");
    QTest::addColumn<bool>("ends");

    // The data file says framed, not on top, and a user file says on top; Ok turns the frame
    // off, so a written file starts with "False".
    const QByteArray data = "True\r\nFalse\r\nkept byte for byte\r\n";
    const QByteArray user = "True\r\nTrue\r\n";
    const QByteArray none = "(missing)";
    QTest::newRow("writable folder: the user file is never read")
            << true << true << user << true << false << false << QByteArray("False\r\nFalse\r\n")
            << user << false;
    QTest::newRow("read-only folder: saved in the user folder")
            << false << false << QByteArray() << true << false << false << data
            << QByteArray("False\r\nFalse\r\n") << false;
    QTest::newRow("read-only folder with a user file: read from it, saved to it")
            << false << false << user << true << false << true << data
            << QByteArray("False\r\nTrue\r\n") << false;
    QTest::newRow("read-only folder, a user file of one line: the data file read, the user's "
                  "written anew")
            << false << false << QByteArray("True\r\n") << true << false << false << data
            << QByteArray("False\r\nFalse\r\n") << false;
    QTest::newRow("read-only folder, writable file: the user folder still comes first")
            << false << true << QByteArray() << true << false << false << data
            << QByteArray("False\r\nFalse\r\n") << false;
    QTest::newRow("read-only folder, user folder not writable: failure, nothing changed")
            << false << false << QByteArray() << false << false << false << data << none << true;
    QTest::newRow("writable file alone: rewritten in place")
            << false << true << QByteArray() << false << false << false
            << QByteArray("False\r\nFalse\r\n") << none << false;
    QTest::newRow("writable file alone, the write fails: kept whole")
            << false << true << QByteArray() << false << true << false << data << none << true;
}

void TestOptions::readOnlyCopy()
{
    QFETCH(bool, folderWritable);
    QFETCH(bool, fileWritable);
    QFETCH(QByteArray, userBefore);
    QFETCH(bool, userFolderWritable);
    QFETCH(bool, diskFull);
    QFETCH(bool, onTopAtStart);
    QFETCH(QByteArray, dataAfter);
    QFETCH(QByteArray, userAfter);
    QFETCH(bool, ends);

    Window w;
    w.data.standard();
    w.data.bytes(QStringLiteral("data/iniopt.dat"), "True\r\nFalse\r\nkept byte for byte\r\n");

    const QString dataFolder = w.data.path(QStringLiteral("data"));
    const QString dataFile = w.data.path(QStringLiteral("data/iniopt.dat"));

    // The user's configuration folder, or a plain file where it should be, which no one (root
    // included) can make a folder in.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString config = home.path() + QStringLiteral("/config");
    const QString userFile = config + QStringLiteral("/glimarium/iniopt.dat");
    if (userFolderWritable) {
        QVERIFY(QDir().mkpath(config + QStringLiteral("/glimarium")));
        if (!userBefore.isEmpty()) {
            QFile file(userFile);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(userBefore);
        }
        OrdinaryUser::owns(config);
    } else {
        QFile file(config);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    OrdinaryUser::readable(home.path());
    OrdinaryUser::readable(w.data.programFolder());
    if (!folderWritable) {
        OrdinaryUser::unwritable(dataFolder);
        if (fileWritable)
            OrdinaryUser::owns(dataFile);
        else
            chmod(QFile::encodeName(dataFile).constData(), 0444);
    }

    {
        // A writable folder needs no other user: root and the developer both write it.
        std::unique_ptr<OrdinaryUser> user;
        if (!folderWritable)
            user = std::make_unique<OrdinaryUser>();
        QVERIFY2(!user || user->ok(), "cannot take the identity of an ordinary user");
        const QString error = w.start({}, true);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(w.osnova->windowFrame().alwaysOnTop(), onTopAtStart);

        w.open();
        QCOMPARE(w.ticked("chUpest1"), onTopAtStart);
        w.click("chWindow1");
        w.platform.clearWindow();
        std::optional<FileSizeLimit> limit;
        if (diskFull) {
            limit.emplace();
            QVERIFY(limit->isSet());
        }
        w.click("cdOk");
    }
    OrdinaryUser::writable(dataFolder);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));

    QCOMPARE(contentOf(dataFile), dataAfter);
    QCOMPARE(contentOf(userFile), userAfter);
    QCOMPARE(w.platform.window.contains(QStringLiteral("end 1")), ends);
    QCOMPARE(w.platform.messages.size(), ends ? 1 : 0);
    if (ends) {
        QVERIFY2(w.platform.messages.at(0).text.contains(QStringLiteral("iniopt.dat")),
                 qPrintable(w.platform.messages.at(0).text));
    } else {
        // Goes on as after any Ok: row 0 shown, the entry panel back.
        QCOMPARE(w.list()->currentIndex(), 0);
        QVERIFY(w.get("pctKont")->isVisible());
    }
    // No temporary file is left in either folder.
    QCOMPARE(QDir(dataFolder).entryList({QStringLiteral("iniopt.dat*")}, QDir::Files),
             QStringList({QStringLiteral("iniopt.dat")}));
    if (userFolderWritable)
        QCOMPARE(QDir(config + QStringLiteral("/glimarium")).entryList(QDir::Files),
                 userAfter == "(missing)" ? QStringList()
                                          : QStringList({QStringLiteral("iniopt.dat")}));
}

QTEST_MAIN(TestOptions)
#include "tst_options.moc"
