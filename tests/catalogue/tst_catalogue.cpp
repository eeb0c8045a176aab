// The catalogue window offscreen: start-up and its failures, the entry view, the jump button,
// the lamp, the scrollers and the search, driven through the controls by name.

#include "app/osnova.h"
#include "catalogue/entryview.h"
#include "catalogue/scroller.h"
#include "core/listrows.h"
#include "fixture.h"
#include "testwindow.h"
#include "ui/layout.h"
#include "ui/widgets.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>

#include <sys/stat.h>

using namespace glim;
using fixture::DataFolder;

namespace {

struct Window : TestWindow {
    QString error;

    explicit Window(const DataFolder &folder) { error = start(folder.programFolder()); }
    ListBox *list() const { return TestWindow::list(); }
    void pick(int row) const { list()->select(row); }
    // The number order, set in the settings panel.
    void useNumberOrder() const
    {
        chooseListOrder("SortNum");
        QCOMPARE(list()->itemText(2), DataFolder::numberRows().at(2));
    }
};

} // namespace

class TestCatalogue : public QObject
{
    Q_OBJECT
private slots:
    void startUp();
    void startUpFailures_data();
    void startUpFailures();
    void pick_data();
    void pick();
    void soundButtonForASoundItWouldRead_data();
    void soundButtonForASoundItWouldRead();
    void sectionAndSeparatorRows_data();
    void sectionAndSeparatorRows();
    void arrowKeysStepOverSeparators_data();
    void arrowKeysStepOverSeparators();
    void noSelectionChangesNothing();
    void jumpButton();
    void pictureCentred_data();
    void pictureCentred();
    void failures_data();
    void failures();
    void unknownName_data();
    void unknownName();
    void lampGoesOutAtTick();
    void descriptionScroller();
    void longDescriptionReadsToItsEnd();
    void pageScrollerPress();
    void searchByName_data();
    void searchByName();
    void searchByNumber_data();
    void searchByNumber();
    void searchViewOpenClose();
    void searchLabelButtonColours();
};

void TestCatalogue::startUp()
{
    DataFolder data;
    data.standard();
    Window w(data);
    QVERIFY2(w.error.isEmpty(), qPrintable(w.error));
    QCOMPARE(w.osnova->size(), QSize(727, 403));
    QCOMPARE(w.list()->count(), 256);
    QCOMPARE(w.list()->currentIndex(), -1);
    QCOMPARE(w.text("lblInfo1(6)"), QStringLiteral("GlimArium готов к работе"));
    QVERIFY(w.text("Opis").startsWith(
            QStringLiteral("В базе глимариума содержится иформация по 251")));
    QVERIFY(w.text("Opis").endsWith(QStringLiteral("нажав кнопку \"Поиск\"")));
    QVERIFY(!w.get("cdSound")->isEnabled());
    QVERIFY(w.get("pct6")->isVisible());
    QVERIFY(!w.shows("off"));
    QVERIFY(w.get("pctKont")->isVisible());
    QCOMPARE(w.osnova->catalogueIndex().CatalogueCount, 256);
    QCOMPARE(w.osnova->catalogueIndex().CatalogueFiles[2], QStringLiteral("s002.glm"));
    QCOMPARE(w.osnova->catalogueIndex().CatalogueNames[2], DataFolder::name(2));
    QVERIFY(!w.osnova->windowFrame().alwaysOnTop());
    QVERIFY(w.osnova->windowFrame().framedAtStart());
    QCOMPARE(w.failures(), 0);
}

void TestCatalogue::startUpFailures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content"); // empty: the file is removed
    QTest::addColumn<FaultKind>("stop");
    QTest::newRow("settings missing")
            << "data/iniopt.dat" << QByteArray() << FaultKind::FileNotFound;
    QTest::newRow("settings short")
            << "data/iniopt.dat" << QByteArray("True\r\n") << FaultKind::PastEnd;
    QTest::newRow("name list missing")
            << "data/ininame.dat" << QByteArray() << FaultKind::FileNotFound;
    QTest::newRow("name list short")
            << "data/ininame.dat" << QByteArray("a\r\nb\r\n") << FaultKind::PastEnd;
    QTest::newRow("picture missing")
            << "data/glmlogo2.dat" << QByteArray() << FaultKind::FileNotFound;
    QTest::newRow("picture broken")
            << "data/UD.dat" << QByteArray("garbage") << FaultKind::UnsupportedFormat;
    QTest::newRow("cursor broken")
            << "data/cur.dat" << QByteArray("garbage") << FaultKind::UnsupportedFormat;
    QTest::newRow("record folder missing") << "data/pid" << QByteArray() << FaultKind::PathNotFound;
    QTest::newRow("257 record files")
            << "data/pid/zzz.glm" << QByteArray("x") << FaultKind::TooManyRecords;
}

void TestCatalogue::startUpFailures()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(FaultKind, stop);
    DataFolder data;
    data.standard();
    if (content.isEmpty())
        data.remove(file);
    else
        data.bytes(file, content);
    Window w(data);
    QVERIFY2(w.startFault.kind == stop, qPrintable(w.error));
    const QString named =
            file.endsWith("zzz.glm") ? QStringLiteral("pid") : QFileInfo(file).fileName();
    QVERIFY2(w.startFault.file.endsWith(named, Qt::CaseInsensitive), qPrintable(w.error));
    QVERIFY2(w.error.startsWith(w.startFault.file + ": "), qPrintable(w.error));
}

void TestCatalogue::pick_data()
{
    QTest::addColumn<bool>("byNumber");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("entryRow"); // the row of the name order whose record shows
    QTest::newRow("name order, first section")
            << false << listrow::kFirstEntry << listrow::kFirstEntry;
    QTest::newRow("name order, second section") << false << 200 << 200;
    QTest::newRow("name order, last row") << false << 255 << 255;
    // Row 2 of the number order is creature 1, which stands at row 152 of the name order.
    QTest::newRow("number order, first section") << true << 2 << 152;
    QTest::newRow("number order, second section") << true << 156 << 255;
}

void TestCatalogue::pick()
{
    QFETCH(bool, byNumber);
    QFETCH(int, row);
    QFETCH(int, entryRow);
    DataFolder data;
    data.standard();
    Window w(data);
    if (byNumber)
        w.useNumberOrder();
    w.pick(row);
    const QStringList record = DataFolder::record(entryRow);
    QCOMPARE(w.text("lblInfo1(6)"), record.at(0));
    QCOMPARE(w.text("lblInfo1(0)"), record.at(1));
    QCOMPARE(w.text("lblInfo1(3)"), record.at(4));
    QCOMPARE(w.text("lblInfo1(4)"), record.at(5) + QStringLiteral(" см."));
    QCOMPARE(w.text("lblInfo1(5)"), record.at(6) + QStringLiteral(" кг."));
    QCOMPARE(w.text("Opis"), record.at(7));
    QVERIFY(!w.get("pct6")->isVisible());
    QCOMPARE(w.get<QPushButton>("cdSound")->isEnabled(), entryRow % 3 == 0);
    QVERIFY(w.osnova->entryView().SoundPath().endsWith(DataFolder::key(entryRow) + ".glm"));
    QVERIFY(w.get<QTimer>("tmr1")->isActive());
    QCOMPARE(w.failures(), 0);

    // Next an entry with a sound file, then one without: the button follows.
    const int withSound = 3, without = 4;
    w.useNumberOrder();
    w.chooseListOrder("SortName");
    QCOMPARE(w.list()->itemText(2), DataFolder::nameRows().at(2));
    w.pick(withSound);
    QVERIFY(w.get("cdSound")->isEnabled());
    w.pick(without);
    QVERIFY(!w.get("cdSound")->isEnabled());
}

void TestCatalogue::soundButtonForASoundItWouldRead_data()
{
    QTest::addColumn<QString>("sound");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("a file") << "file" << true;
    QTest::newRow("a link inside the data folder") << "link inside" << true;
    // Sounds it would refuse to open leave the button off, as a missing one does.
    QTest::newRow("a link out of the data folder") << "link out" << false;
    QTest::newRow("a named pipe") << "pipe" << false;
    QTest::newRow("none") << "missing" << false;
}

void TestCatalogue::soundButtonForASoundItWouldRead()
{
    QFETCH(QString, sound);
    QFETCH(bool, enabled);
    DataFolder data;
    data.standard();
    const QString file = "data/dns/" + DataFolder::key(6) + ".glm";
    const QString path = data.path(file);
    if (sound == "link inside") {
        QVERIFY(QFile::rename(path, data.path("data/dns/moved.glm")));
        QVERIFY(QFile::link(data.path("data/dns/moved.glm"), path));
    } else if (sound == "link out") {
        QVERIFY(QFile::rename(path, data.path("cry.wav")));
        QVERIFY(QFile::link(data.path("cry.wav"), path));
    } else if (sound == "pipe") {
        data.remove(file);
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (sound == "missing") {
        data.remove(file);
    }
    Window w(data);
    w.pick(6);
    QCOMPARE(w.failures(), 0);
    QCOMPARE(w.get("cdSound")->isEnabled(), enabled);
}

void TestCatalogue::sectionAndSeparatorRows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("endsOn");
    QTest::addColumn<QString>("title");
    using namespace listrow;
    QTest::newRow("row 0") << kFirstSection << kFirstSection << "Регион 1";
    QTest::newRow("row 1 goes to 0") << kFirstSeparator << kFirstSection << "Регион 1";
    QTest::newRow("row 153 goes to 154") << kSecondSeparatorAbove << kSecondSection << "Регион 2";
    QTest::newRow("row 154") << kSecondSection << kSecondSection << "Регион 2";
    QTest::newRow("row 155 goes to 154") << kSecondSeparatorBelow << kSecondSection << "Регион 2";
}

void TestCatalogue::sectionAndSeparatorRows()
{
    QFETCH(int, row);
    QFETCH(int, endsOn);
    QFETCH(QString, title);
    DataFolder data;
    data.standard();
    // The section records are fixed files, whatever the index pairs with rows 0 and 154.
    data.text("data/pid/01.glm", DataFolder::record(0));
    Window w(data);
    for (bool byNumber : {false, true}) {
        if (byNumber)
            w.useNumberOrder();
        w.pick(row);
        QCOMPARE(w.list()->currentIndex(), endsOn);
        QCOMPARE(w.text("lblInfo1(6)"), title);
        // After a separator the section row's own text is looked up as well: in name order the
        // index pairs it with the file at its position, in number order its name part is in no
        // slot and the section record stays.
        const bool pairedFile = endsOn == 154 && row != 154 && !byNumber;
        QVERIFY(w.osnova->entryView().EntryRecordPath().endsWith(endsOn == 0          ? "01.glm"
                                                                         : pairedFile ? "s154.glm"
                                                                                      : "r8.glm"));
    }
    QCOMPARE(w.failures(), 0);
}

void TestCatalogue::arrowKeysStepOverSeparators_data()
{
    // A key on the closed list goes on past a separator in its direction; a section row is a
    // record of its own and a stop on the way.
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("endsOn");
    using namespace listrow;
    const int lastOfFirst = kSecondSeparatorAbove - 1, firstOfSecond = kSecondSeparatorBelow + 1;
    QTest::newRow("Down from the first section")
            << kFirstSection << int(Qt::Key_Down) << kFirstEntry;
    QTest::newRow("Page Down from the first section")
            << kFirstSection << int(Qt::Key_PageDown) << kFirstEntry;
    QTest::newRow("Up to the first section") << kFirstEntry << int(Qt::Key_Up) << kFirstSection;
    QTest::newRow("Up at the top") << kFirstSection << int(Qt::Key_Up) << kFirstSection;
    QTest::newRow("Down onto the second section")
            << lastOfFirst << int(Qt::Key_Down) << kSecondSection;
    QTest::newRow("Down from the second section")
            << kSecondSection << int(Qt::Key_Down) << firstOfSecond;
    QTest::newRow("Up from the second section") << kSecondSection << int(Qt::Key_Up) << lastOfFirst;
    QTest::newRow("Page Up from the second section")
            << kSecondSection << int(Qt::Key_PageUp) << lastOfFirst;
    QTest::newRow("Up onto the second section")
            << firstOfSecond << int(Qt::Key_Up) << kSecondSection;
    QTest::newRow("Down between creatures") << 10 << int(Qt::Key_Down) << 11;
    QTest::newRow("Down at the bottom") << kCount - 1 << int(Qt::Key_Down) << kCount - 1;
}

void TestCatalogue::arrowKeysStepOverSeparators()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, endsOn);
    DataFolder data;
    data.standard();
    Window w(data);
    w.pick(from);
    w.list()->setFocus();
    QSignalSpy handled(w.list(), &ListBox::selectionHandling);
    QTest::keyClick(w.list(), Qt::Key(key));
    QCOMPARE(w.list()->currentIndex(), endsOn);
    // Straight there: the separator's handling never ran.
    QCOMPARE(handled.size(), endsOn == from ? 0 : 1);
    QCOMPARE(w.text("lblInfo1(6)"), DataFolder::record(endsOn)[0]);
    QCOMPARE(w.failures(), 0);
}

void TestCatalogue::noSelectionChangesNothing()
{
    DataFolder data;
    data.standard();
    Window w(data);
    w.pick(6);
    w.get<QTimer>("tmr1")->stop();
    const QString title = w.text("lblInfo1(6)");
    w.pick(-1);
    QCOMPARE(w.text("lblInfo1(6)"), title);
    QVERIFY(!w.get<QTimer>("tmr1")->isActive());
    QVERIFY(w.get("cdSound")->isEnabled());
}

void TestCatalogue::jumpButton()
{
    DataFolder data;
    data.standard();
    Window w(data);
    auto *jump = w.get<QPushButton>("cd151");
    QTest::mouseClick(jump, Qt::LeftButton);
    QCOMPARE(w.list()->currentIndex(), 154);
    QCOMPARE(jump->text(), QStringLiteral("#151"));
    QCOMPARE(w.text("lblInfo1(6)"), QStringLiteral("Регион 2"));
    w.pick(20);
    QCOMPARE(jump->text(), QStringLiteral("#151")); // picking leaves the caption alone
    QTest::mouseClick(jump, Qt::LeftButton);
    QCOMPARE(w.list()->currentIndex(), 0);
    QCOMPARE(jump->text(), QStringLiteral("#251"));
}

void TestCatalogue::pictureCentred_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("smaller") << QSize(21, 40);
    QTest::newRow("larger") << QSize(400, 300);
    QTest::newRow("exact") << QSize(233, 244);
}

void TestCatalogue::pictureCentred()
{
    QFETCH(QSize, size);
    DataFolder data;
    data.standard();
    data.picture("data/ppd/k7.glm", size, Qt::red);
    Window w(data);
    w.pick(7);
    auto *frame = w.get<PictureBox>("imgGlim");
    QCOMPARE(frame->size(), QSize(233, 244));
    QCOMPARE(frame->picture().size(), size);
    QCOMPARE(frame->pictureOffset(),
             QPointF((233 - size.width()) / 2.0, (244 - size.height()) / 2.0));
    // Cut equally on both sides when larger: the grabbed frame is the picture's middle.
    const QImage shown = frame->grab().toImage();
    const QPoint centre(116, 122);
    QCOMPARE(QColor(shown.pixel(centre)), QColor(Qt::red));
    if (size.width() < 233)
        QCOMPARE(QColor(shown.pixel(2, 122)), QColor(Qt::white));
}

void TestCatalogue::failures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("lines"); // empty: removed
    QTest::addColumn<bool>("fieldsChange");
    QTest::addColumn<bool>("pictureChanges");
    const QStringList nine = DataFolder::record(8);
    QTest::newRow("record missing") << "data/pid/s008.glm" << QStringList() << false << false;
    QTest::newRow("eight lines") << "data/pid/s008.glm" << nine.mid(0, 8) << true << false;
    QTest::newRow("ten lines") << "data/pid/s008.glm" << (nine + QStringList{"extra"}) << true
                               << true;
    QTest::newRow("picture missing") << "data/ppd/k8.glm" << QStringList() << true << false;
    QTest::newRow("picture broken")
            << "data/ppd/k8.glm" << QStringList{"not a picture"} << true << false;
    QStringList escaping = nine;
    escaping[8] = "../../iniopt";
    QTest::newRow("key leaving the folder") << "data/pid/s008.glm" << escaping << true << false;
}

void TestCatalogue::failures()
{
    QFETCH(QString, file);
    QFETCH(QStringList, lines);
    QFETCH(bool, fieldsChange);
    QFETCH(bool, pictureChanges);
    DataFolder data;
    data.standard();
    data.bytes("iniopt.glm", "x"); // what the escaping key would reach
    Window w(data);
    // Nothing is cached: files changed after start-up count at the next pick.
    if (lines.isEmpty())
        data.remove(file);
    else
        data.text(file, lines);
    w.pick(6); // an entry with a sound: the failure must leave its state
    const QImage before = w.get<PictureBox>("imgGlim")->picture();
    QVERIFY(w.get("cdSound")->isEnabled());
    w.pick(8);
    QCOMPARE(w.failures(), pictureChanges ? 0 : 1);
    if (!pictureChanges) {
        QCOMPARE(w.platform.messages.first().text,
                 QStringLiteral("Не найдены необходимые файлы. Перезапустите Glimarium"));
        QCOMPARE(w.platform.messages.first().title, QStringLiteral("Glimarium"));
        QCOMPARE(w.platform.messages.first().icon, Platform::Icon::Critical);
        QCOMPARE(w.get<PictureBox>("imgGlim")->picture(), before);
        QVERIFY(w.get("cdSound")->isEnabled());
        QVERIFY(w.osnova->entryView().SoundPath().endsWith("k6.glm"));
    }
    QCOMPARE(w.text("Opis") == DataFolder::record(8).at(7), fieldsChange);
    QCOMPARE(w.text("lblInfo1(6)") == DataFolder::record(8).at(0), fieldsChange);
}

void TestCatalogue::unknownName_data()
{
    QTest::addColumn<bool>("numberOrder");
    // In name order the row's name is the index's own: one it lacks shows the previous record
    // again, scrolled to its top.
    QTest::newRow("name order: the previous record") << false;
    // In number order the name comes from the other list: the previous creature's record would
    // stand under this row, so the pick fails instead.
    QTest::newRow("number order: the failure message") << true;
}

void TestCatalogue::unknownName()
{
    QFETCH(bool, numberOrder);
    DataFolder data;
    data.standard();
    Window w(data);
    if (numberOrder)
        w.useNumberOrder();
    const QString prefix = w.list()->itemText(30).left(numberOrder ? 5 : 0);
    w.list()->setItemText(30, prefix + QStringLiteral("Никто"));
    w.pick(30); // nothing shown yet: the failure message
    QCOMPARE(w.failures(), 1);
    w.pick(12);
    QCOMPARE(w.failures(), 1);
    const QString shown = w.text("lblInfo1(6)");
    w.osnova->descriptionScroller().press(1);
    w.osnova->descriptionScroller().tick();
    w.osnova->descriptionScroller().release(1);
    w.pick(30);
    QCOMPARE(w.failures(), numberOrder ? 2 : 1);
    QCOMPARE(w.text("lblInfo1(6)"), shown);
    QCOMPARE(w.get("Opis")->y(), 0);
}

void TestCatalogue::lampGoesOutAtTick()
{
    DataFolder data;
    data.standard();
    Window w(data);
    auto *lamp = w.get<PictureBox>("pct2");
    auto *timer = w.get<QTimer>("tmr1");
    QCOMPARE(QColor(lamp->picture().pixel(0, 0)), QColor(Qt::darkGray));
    w.pick(5);
    QCOMPARE(QColor(lamp->picture().pixel(0, 0)), QColor(Qt::yellow));
    QCOMPARE(timer->interval(), 100);
    QVERIFY(timer->isActive());
    QTRY_VERIFY(!timer->isActive());
    QCOMPARE(QColor(lamp->picture().pixel(0, 0)), QColor(Qt::darkGray));
}

void TestCatalogue::descriptionScroller()
{
    DataFolder data;
    data.standard();
    Window w(data);
    w.pick(5);
    auto *opis = w.get("Opis");
    auto *thumb = w.get("shSlider");
    auto *down = w.get<PictureBox>("pctUD(1)");
    auto *timer = w.get<QTimer>("tmrUD");
    const int arrowY = down->y();
    QTest::mousePress(down, Qt::RightButton); // any button presses an arrow
    QCOMPARE(down->y(), arrowY + 1);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 100);
    QCOMPARE(opis->y(), 0); // nothing moves before the first tick
    QCOMPARE(w.platform.keystrokes, 1);
    for (int i = 0; i < 35; ++i)
        w.osnova->descriptionScroller().tick();
    QTest::mouseRelease(down, Qt::RightButton);
    QCOMPARE(down->y(), arrowY);
    QVERIFY(!timer->isActive());
    QCOMPARE(opis->y(), layout::px(-3000));
    QCOMPARE(thumb->y(), layout::px(1515));
    // A new pick puts the text back at its top.
    w.pick(6);
    QCOMPARE(opis->y(), 0);
    QCOMPARE(thumb->y(), layout::px(255));
    // So does the intro text a closing viewer brings back, which would be out of sight below.
    for (int i = 0; i < 35; ++i)
        w.osnova->descriptionScroller().tick();
    QCOMPARE(opis->y(), layout::px(-3000));
    for (const char *viewer : {"cdBadge", "cdBall"}) {
        QTest::mouseClick(w.get<QPushButton>(viewer), Qt::LeftButton);
        QTest::mouseClick(w.get<QPushButton>(viewer), Qt::LeftButton);
        QCOMPARE(w.text("lblInfo1(6)"), QStringLiteral("GlimArium готов к работе"));
        QCOMPARE(opis->y(), 0);
        QCOMPARE(thumb->y(), layout::px(255));
    }
}

void TestCatalogue::longDescriptionReadsToItsEnd()
{
    DataFolder data;
    data.standard();
    QStringList lines = DataFolder::record(8);
    QStringList words;
    for (int i = 0; i < 600; ++i)
        words << QStringLiteral("слово%1").arg(i);
    lines[7] = words.join(QLatin1Char(' ')) + QStringLiteral(" конец");
    data.text("data/pid/" + DataFolder::recordFile(8), lines);
    Window w(data);
    w.pick(8);
    auto *opis = w.get<QLabel>("Opis");
    auto *box = w.get("pct7");
    auto *thumb = w.get("shSlider");
    QCOMPARE(opis->text(), lines[7]);
    while (w.osnova->descriptionScroller().stepTowards(1)) { }
    // The label holds the whole text, and its end has come into the box.
    const int textHeight = opis->fontMetrics()
                                   .boundingRect(QRect(0, 0, opis->contentsRect().width(), 1 << 20),
                                                 Qt::TextWordWrap, opis->text())
                                   .height();
    QVERIFY2(opis->height() >= textHeight, qPrintable(QString::number(opis->height())));
    QVERIFY2(opis->y() + textHeight <= box->height(),
             qPrintable(QStringLiteral("%1 + %2").arg(opis->y()).arg(textHeight)));
    QVERIFY(opis->y() < layout::px(-3000));
    QCOMPARE(thumb->y(), layout::px(1515)); // the thumb at the end of its track, as for any text
    // The next creature's short text has the design's reach again, and the label its height.
    w.pick(9);
    while (w.osnova->descriptionScroller().stepTowards(1)) { }
    QCOMPARE(opis->y(), layout::px(-3000));
    QCOMPARE(opis->height(), layout::px(4965));
}

void TestCatalogue::pageScrollerPress()
{
    DataFolder data;
    data.standard();
    Window w(data);
    w.open(QStringLiteral("help"));
    auto *up = w.get<PictureBox>("pctUD2(0)");
    const int arrowY = up->y();
    QTest::mousePress(up, Qt::LeftButton);
    QCOMPARE(up->y(), arrowY - 1);
    QCOMPARE(w.get<QTimer>("tmrUD2")->interval(), 10);
    QVERIFY(w.get<QTimer>("tmrUD2")->isActive());
    QTest::mouseRelease(up, Qt::LeftButton);
    QCOMPARE(up->y(), arrowY);
    QVERIFY(!w.get<QTimer>("tmrUD2")->isActive());
}

void TestCatalogue::searchByName_data()
{
    QTest::addColumn<bool>("byNumber");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("row"); // -1: not found
    QTest::addColumn<QString>("status");
    QTest::newRow("design text") << false << "Глимариум" << -1 << "Глимлинг не найден!";
    QTest::newRow("other case") << false << "ГЛИМ040" << 40 << "";
    QTest::newRow("trailing space") << false << "Глим040 " << -1 << "Глимлинг не найден!";
    QTest::newRow("empty") << false << "" << -1 << "Введите имя глимлинга";
    QTest::newRow("number order, name part") << true << "глим040" << 114 << "";
    QTest::newRow("number order, whole row")
            << true << "#113 Глим040" << -1 << "Глимлинг не найден!";
}

void TestCatalogue::searchByName()
{
    QFETCH(bool, byNumber);
    QFETCH(QString, typed);
    QFETCH(int, row);
    QFETCH(QString, status);
    DataFolder data;
    data.standard();
    Window w(data);
    if (byNumber)
        w.useNumberOrder();
    QTest::mouseClick(w.get<QPushButton>("cdFind"), Qt::LeftButton);
    auto *edit = w.get<QLineEdit>("txtFind");
    QCOMPARE(edit->text(), QStringLiteral("Глимариум"));
    edit->setText(typed);
    QTest::keyClick(edit, Qt::Key_Return);
    auto *lamp = w.get<PictureBox>("pct2");
    if (row < 0) {
        QVERIFY(w.get("pctFind")->isVisible());
        QCOMPARE(w.get<QLineEdit>("off")->text(), status);
        // Not found puts the lamp back; the empty-text prompt leaves it lit.
        QCOMPARE(QColor(lamp->picture().pixel(0, 0)) == QColor(Qt::yellow), typed.isEmpty());
        return;
    }
    QCOMPARE(w.list()->currentIndex(), row);
    QCOMPARE(w.text("lblInfo1(6)"), DataFolder::record(40).at(0));
    QVERIFY(!w.shows("pctFind"));
    QVERIFY(w.get("pctKont")->isVisible());
    QVERIFY(!w.shows("off"));
    QCOMPARE(w.get<QPushButton>("cdFind")->text(), QStringLiteral("Поиск"));
    QVERIFY(w.get("cdBadge")->isEnabled());
}

void TestCatalogue::searchByNumber_data()
{
    QTest::addColumn<bool>("byNumber");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("row");
    QTest::newRow("name order") << false << "007" << 146; // creature 7 is Глим146
    QTest::newRow("number order") << true << "007" << 8;
    QTest::newRow("second section") << false << "251" << 156;
    QTest::newRow("without zeros") << false << "7" << -1;
    QTest::newRow("empty matches no line") << false << "" << -1;
}

void TestCatalogue::searchByNumber()
{
    QFETCH(bool, byNumber);
    QFETCH(QString, typed);
    QFETCH(int, row);
    DataFolder data;
    data.standard();
    Window w(data);
    if (byNumber)
        w.useNumberOrder();
    QTest::mouseClick(w.get<QPushButton>("cdFind"), Qt::LeftButton);
    QTest::mouseClick(w.get<QRadioButton>("chFindNum"), Qt::LeftButton);
    QCOMPARE(w.text("Label8"), QStringLiteral("Введите номер глимлинга для поиска:"));
    w.get<QLineEdit>("txtFind")->setText(typed);
    QTest::keyClick(w.get<QLineEdit>("txtFind"), Qt::Key_Return);
    if (row < 0) {
        QCOMPARE(w.get<QLineEdit>("off")->text(), QStringLiteral("Глимлинг не найден!"));
        QVERIFY(w.get("pctFind")->isVisible());
        return;
    }
    QCOMPARE(w.list()->currentIndex(), row);
    QVERIFY(w.text("lblInfo1(6)").startsWith(QStringLiteral("№%1 ").arg(typed.toInt())));
    QVERIFY(w.get("pctKont")->isVisible());
    QCOMPARE(w.failures(), 0);
}

void TestCatalogue::searchViewOpenClose()
{
    DataFolder data;
    data.standard();
    Window w(data);
    auto *find = w.get<QPushButton>("cdFind");
    QTest::mouseClick(find, Qt::LeftButton);
    QCOMPARE(find->text(), QStringLiteral("Назад"));
    QVERIFY(find->isEnabled());
    QCOMPARE(w.get<QLineEdit>("off")->text(), QStringLiteral("Поиск глимлинга"));
    QVERIFY(w.get("off")->isVisible());
    QVERIFY(w.list()->isVisible()); // covered, not hidden
    QVERIFY(!w.get("pctKont")->isVisible());
    for (const char *b : {"cdAbout", "cdHelp", "cd151", "cdOptions", "cdBall", "cdBadge"})
        QVERIFY2(!w.get(b)->isEnabled(), b);
    QVERIFY(w.get("cdWWW")->isEnabled());
    QVERIFY(w.get("cdExit")->isEnabled());
    QTest::mouseClick(w.get<QRadioButton>("chFindNum"), Qt::LeftButton);
    w.get<QLineEdit>("txtFind")->setText("123");
    QTest::mouseClick(find, Qt::LeftButton);
    QVERIFY(w.get("pctKont")->isVisible());
    QVERIFY(!w.get("pct6")->isVisible());
    QVERIFY(w.get("cdBadge")->isEnabled());
    QTest::mouseClick(find, Qt::LeftButton); // text and kind are kept
    QCOMPARE(w.get<QLineEdit>("txtFind")->text(), QStringLiteral("123"));
    QVERIFY(w.get<QRadioButton>("chFindNum")->isChecked());
}

void TestCatalogue::searchLabelButtonColours()
{
    DataFolder data;
    data.standard();
    Window w(data);
    QTest::mouseClick(w.get<QPushButton>("cdFind"), Qt::LeftButton);
    auto *label = w.get<QLabel>("lblFind");
    auto *panel = w.get<QWidget>("pctFind");
    const auto colour = [&] { return label->palette().color(QPalette::WindowText); };
    QCOMPARE(colour(), QColor(0, 128, 0));
    QTest::mouseMove(label);
    QTRY_COMPARE(colour(), QColor(0, 255, 0));
    QTest::mouseMove(panel, QPoint(150, 40));
    QTRY_COMPARE(colour(), QColor(0, 128, 0));
    QTest::mousePress(label, Qt::LeftButton);
    QCOMPARE(colour(), QColor(255, 0, 0));
    QTest::mouseMove(panel, QPoint(150, 40));
    QCOMPARE(colour(), QColor(255, 0, 0));                            // red is kept off the label
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(-50, -50)); // released outside
    QCOMPARE(colour(), QColor(0, 255, 0));
    QCOMPARE(w.get<QLineEdit>("off")->text(), QStringLiteral("Глимлинг не найден!"));
}

QTEST_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
