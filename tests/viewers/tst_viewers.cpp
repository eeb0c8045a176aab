// The badge and ball viewers offscreen: their built-in rows, opening, picking, the blank rows of
// the badge list, reopening after a visit, closing, and rows whose files are missing or broken.

#include "app/osnova.h"
#include "catalogue/entryview.h"
#include "fixture.h"
#include "testwindow.h"
#include "ui/drawing.h"
#include "ui/widgets.h"

#include <QFileInfo>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace glim;
using fixture::DataFolder;

namespace {

// What the two viewers show, by the names and texts of the window's design.
struct Viewer {
    const char *button, *closedCaption, *list, *panel, *title, *readyTitle, *toolTip, *prompt;
    QList<const char *> fields;
    QStringList openingFields;
    bool hasBadgePicture;
    bool disablesSound;
};

const QString kBallOpening = QStringLiteral(
        "Существует много различных глимболов и каждый имеет своё собственное назначение и "
        "специальные способности. Их можно разбить на несколько категорий (A, B, C, D). Нажмите "
        "на конкретную категорию для получения информации о ней. В BallArium содержится "
        "иформация по 16 глимболам.");

const Viewer &viewer(const QString &which)
{
    static const Viewer badge{"cdBadge",
                              "Значки",
                              "Badges",
                              "pctBadges",
                              "lblBName",
                              "BadgeArium готов к работе",
                              "Фото лидера",
                              "Выберите название значка...",
                              {"lblBNameE", "lblBLider", "lblBPlace", "lblBGlim"},
                              {QString(), QString(), QString(), QString()},
                              true,
                              true};
    static const Viewer ball{"cdBall",
                             "Глимболы",
                             "Balls",
                             "pctBall",
                             "lblBaName",
                             "BallArium готов к работе",
                             "Изображение глимбола",
                             "Выберите название глимбола...",
                             {"lblBaNameE", "lblBaCateg", "lblBaOpis"},
                             {QString(), QString(), kBallOpening},
                             false,
                             false};
    return which == QLatin1String("badge") ? badge : ball;
}

const char *const kViewButtons[] = {"cdFind",    "cdAbout", "cdHelp", "cd151",
                                    "cdOptions", "cdBall",  "cdBadge"};

// The picture frames, in pixels.
const QSize kFrame(233, 244);
const QSize kBadgeFrame(63, 57);

struct Window : TestWindow {
    Window()
    {
        data.standard();
        data.viewers();
    }
    bool start() { return TestWindow::start().isEmpty(); }
};

QPointF centred(QSize frame, QSize picture)
{
    return {(frame.width() - picture.width()) / 2.0, (frame.height() - picture.height()) / 2.0};
}

} // namespace

class TestViewers : public QObject
{
    Q_OBJECT
private slots:
    void rowsBuiltIn();
    void openAndReopen_data();
    void openAndReopen();
    void close_data();
    void close();
    void pick_data();
    void pick();
    void arrowKeysSkipBlankRows();
    void brokenFiles_data();
    void brokenFiles();
};

void TestViewers::rowsBuiltIn()
{
    Window w;
    QVERIFY(w.start());
    // Each list as its viewer shows it, the first time it opens.
    w.click("cdBadge");
    const ListBox *badges = w.list("Badges");
    QCOMPARE(badges->count(), 25);
    QCOMPARE(badges->currentIndex(), -1);
    for (int r = 0; r < 25; ++r) {
        const QString row = badges->itemText(r);
        if (r == 9 || r == 15) {
            QVERIFY2(row.isEmpty(), qPrintable(row));
            continue;
        }
        const bool header = r == 0 || r == 10 || r == 16;
        QVERIFY2(!row.isEmpty() && row.size() <= 25, qPrintable(row));
        QCOMPARE(row.startsWith(QLatin1String("--")) && row.endsWith(QLatin1String("--")), header);
    }
    w.click("cdBadge");
    w.click("cdBall");
    const ListBox *balls = w.list("Balls");
    QCOMPARE(balls->count(), 20);
    QCOMPARE(balls->currentIndex(), -1);
    const QHash<int, QString> headers{{0, QStringLiteral("Категория A:")},
                                      {5, QStringLiteral("Категория B:")},
                                      {13, QStringLiteral("Категория C:")},
                                      {16, QStringLiteral("Категория D:")}};
    for (int r = 0; r < 20; ++r) {
        const QString row = balls->itemText(r);
        if (headers.contains(r))
            QCOMPARE(row, headers.value(r));
        else
            QVERIFY2(row.size() > 2 && row.size() <= 12 && row.startsWith(QLatin1String("  "))
                             && row.at(2) != QLatin1Char(' '),
                     qPrintable(row));
    }
}

void TestViewers::openAndReopen_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<bool>("visitFirst"); // opened, a row picked and closed before
    QTest::newRow("badge, first opening") << "badge" << false;
    QTest::newRow("badge, after a visit") << "badge" << true;
    QTest::newRow("ball, first opening") << "ball" << false;
    QTest::newRow("ball, after a visit") << "ball" << true;
}

void TestViewers::openAndReopen()
{
    QFETCH(QString, which);
    QFETCH(bool, visitFirst);
    const Viewer &v = viewer(which);
    Window w;
    QVERIFY(w.start());
    w.list("GlimName")->select(3); // an entry with a sound
    QVERIFY(w.get("cdSound")->isEnabled());
    if (visitFirst) {
        w.click(v.button);
        w.list(v.list)->select(2);
        QVERIFY(!w.text(v.fields.at(0)).isEmpty());
        w.click(v.button);
        if (!v.disablesSound)
            QVERIFY(w.get("cdSound")->isEnabled());
    }
    w.get<QTimer>("tmr1")->stop();

    w.click(v.button);
    QCOMPARE(w.get<QPushButton>(v.button)->text(), QStringLiteral("Назад"));
    QCOMPARE(w.text(v.title), QString::fromUtf8(v.readyTitle));
    for (int i = 0; i < v.fields.size(); ++i)
        QCOMPARE(w.text(v.fields.at(i)), v.openingFields.at(i));
    if (v.hasBadgePicture)
        QVERIFY(w.box("imgBadge")->picture().isNull());
    QVERIFY(w.get("pct6")->isVisible());
    QVERIFY(w.box("imgGlim")->picture().isNull());
    QCOMPARE(w.list(v.list)->currentIndex(), -1);
    QCOMPARE(w.text("lblBadgeNumber"), visitFirst ? QStringLiteral("-1") : QStringLiteral("!!!"));
    QVERIFY2(!w.get<QTimer>("tmr1")->isActive(), "resetting the selection lights no lamp");
    QCOMPARE(w.get("imgGlim")->toolTip(), QString::fromUtf8(v.toolTip));
    QVERIFY(!w.get("GlimName")->isVisible());
    QVERIFY(w.get(v.list)->isVisible());
    QCOMPARE(w.text("Label3"), QString::fromUtf8(v.prompt));
    QVERIFY(!w.get("pctKont")->isVisible());
    QVERIFY(w.get(v.panel)->isVisible());
    for (const char *b : kViewButtons)
        QCOMPARE(w.get(b)->isEnabled(), qstrcmp(b, v.button) == 0);
    QCOMPARE(w.get("cdSound")->isEnabled(), !v.disablesSound);
    QVERIFY(w.get("cdWWW")->isEnabled());
    QVERIFY(w.get("cdExit")->isEnabled());
    QCOMPARE(w.failures(), 0);
}

void TestViewers::close_data()
{
    QTest::addColumn<QString>("which");
    QTest::newRow("badge") << "badge";
    QTest::newRow("ball") << "ball";
}

void TestViewers::close()
{
    QFETCH(QString, which);
    const Viewer &v = viewer(which);
    Window w;
    QVERIFY(w.start());
    w.list("GlimName")->select(3);
    w.click(v.button);
    w.list(v.list)->select(4);
    const QString shownTitle = w.text(v.title);
    w.click(v.button);

    QCOMPARE(w.get<QPushButton>(v.button)->text(), QString::fromUtf8(v.closedCaption));
    QCOMPARE(w.text("lblInfo1(6)"), QStringLiteral("GlimArium готов к работе"));
    QVERIFY(w.text("Opis").startsWith(QStringLiteral("В базе глимариума")));
    QVERIFY(w.get("pct6")->isVisible());
    QVERIFY(w.box("imgGlim")->picture().isNull());
    QCOMPARE(w.list("GlimName")->currentIndex(), -1);
    QCOMPARE(w.get("imgGlim")->toolTip(), QStringLiteral("Изображение глимлинга"));
    QVERIFY(w.get("GlimName")->isVisible());
    QVERIFY(!w.get(v.list)->isVisible());
    QCOMPARE(w.text("Label3"), QStringLiteral("Выберите имя глимлинга..."));
    QVERIFY(w.get("pctKont")->isVisible());
    QVERIFY(!w.get(v.panel)->isVisible());
    for (const char *b : kViewButtons)
        QVERIFY2(w.get(b)->isEnabled(), b);
    // The badge viewer leaves the sound button off until the entry view shows a creature.
    QCOMPARE(w.get("cdSound")->isEnabled(), !v.disablesSound);
    // The viewer's own fields stay as they were, out of sight.
    QCOMPARE(w.text(v.title), shownTitle);
    QCOMPARE(w.list(v.list)->currentIndex(), 4);
    if (v.disablesSound) {
        w.list("GlimName")->select(6);
        QVERIFY(w.get("cdSound")->isEnabled());
    }
    QCOMPARE(w.failures(), 0);
}

void TestViewers::pick_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("number"); // the row that ends selected, and the files read
    QTest::newRow("badge 3") << "badge" << 3 << 3;
    QTest::newRow("badge 17") << "badge" << 17 << 17;
    QTest::newRow("badge 24, the last") << "badge" << 24 << 24;
    QTest::newRow("badge 1, photo larger than the frame") << "badge" << 1 << 1;
    QTest::newRow("league header 0") << "badge" << 0 << 0;
    QTest::newRow("league header 10") << "badge" << 10 << 10;
    QTest::newRow("league header 16") << "badge" << 16 << 16;
    QTest::newRow("blank row 9") << "badge" << 9 << 10;
    QTest::newRow("blank row 15") << "badge" << 15 << 16;
    QTest::newRow("category header 0") << "ball" << 0 << 0;
    QTest::newRow("first ball of category B") << "ball" << 6 << 6;
    QTest::newRow("category header 13") << "ball" << 13 << 13;
    QTest::newRow("ball 19, the last") << "ball" << 19 << 19;
}

void TestViewers::pick()
{
    QFETCH(QString, which);
    QFETCH(int, row);
    QFETCH(int, number);
    const Viewer &v = viewer(which);
    const bool badge = which == QLatin1String("badge");
    Window w;
    QVERIFY(w.start());
    w.click(v.button);
    ListBox *list = w.list(v.list);
    if (row != 2)
        list->select(2); // something else shown first, so that every field must change
    w.get<QTimer>("tmr1")->stop();
    list->select(row);

    QCOMPARE(list->currentIndex(), number);
    QCOMPARE(w.text("lblBadgeNumber"), QString::number(number));
    QCOMPARE(w.text(v.title), list->itemText(number));
    const QStringList lines = badge ? DataFolder::badgeText(number) : DataFolder::ballText(number);
    for (int i = 0; i < v.fields.size(); ++i)
        QCOMPARE(w.text(v.fields.at(i)), lines.at(i));
    const QSize photo =
            badge ? DataFolder::badgePhotoSize(number) : DataFolder::ballPictureSize(number);
    QCOMPARE(w.box("imgGlim")->picture().size(), photo);
    QCOMPARE(w.box("imgGlim")->pictureOffset(), centred(kFrame, photo));
    if (badge) {
        const QSize picture = DataFolder::badgePictureSize(number);
        QCOMPARE(w.box("imgBadge")->picture().size(), picture);
        QCOMPARE(w.box("imgBadge")->pictureOffset(), centred(kBadgeFrame, picture));
    }
    QVERIFY(!w.get("pct6")->isVisible());
    QVERIFY(w.get<QTimer>("tmr1")->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(!w.get<QTimer>("tmr1")->isActive(), 1000);
    QCOMPARE(w.failures(), 0);
}

void TestViewers::arrowKeysSkipBlankRows()
{
    Window w;
    QVERIFY(w.start());
    w.click("cdBadge");
    ListBox *list = w.list("Badges");
    const struct {
        int from;
        Qt::Key key;
        int endsOn;
    } steps[] = {
            {8, Qt::Key_Down, 10}, {10, Qt::Key_Up, 8},  {14, Qt::Key_Down, 16},
            {16, Qt::Key_Up, 14},  {11, Qt::Key_Up, 10},
    };
    for (const auto &s : steps) {
        list->select(s.from);
        list->setFocus();
        QTest::keyClick(list, s.key);
        QCOMPARE(list->currentIndex(), s.endsOn);
        QCOMPARE(w.text("lblBadgeNumber"), QString::number(s.endsOn));
        QCOMPARE(w.text("lblBName"), list->itemText(s.endsOn));
        QCOMPARE(w.text("lblBNameE"), DataFolder::badgeText(s.endsOn).at(0));
    }
    QCOMPARE(w.failures(), 0);
}

void TestViewers::brokenFiles_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content"); // null: the file is removed
    QTest::addColumn<int>("fieldsRead");
    QTest::addColumn<bool>("photoShown");
    QTest::addColumn<bool>("badgePictureShown");
    QTest::newRow("badge text missing") << "badge"
                                        << "data/badge/3.glm" << QByteArray() << 0 << true << true;
    QTest::newRow("badge text short")
            << "badge"
            << "data/badge/3.glm" << QByteArray("One\r\nTwo") << 2 << true << true;
    QTest::newRow("leader photo missing")
            << "badge"
            << "data/badge/b3.glm" << QByteArray() << 4 << false << true;
    QTest::newRow("badge picture garbage")
            << "badge"
            << "data/badge/a3.glm" << QByteArray("not a picture") << 4 << true << false;
    QTest::newRow("badge folder missing") << "badge"
                                          << "data/badge" << QByteArray() << 0 << false << false;
    QTest::newRow("ball text empty") << "ball"
                                     << "data/ball/3.glm" << QByteArray("") << 0 << true << false;
    QTest::newRow("ball text short")
            << "ball"
            << "data/ball/3.glm" << QByteArray("One\r\n") << 1 << true << false;
    QTest::newRow("ball picture missing")
            << "ball"
            << "data/ball/a3.glm" << QByteArray() << 3 << false << false;
}

void TestViewers::brokenFiles()
{
    QFETCH(QString, which);
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(int, fieldsRead);
    QFETCH(bool, photoShown);
    QFETCH(bool, badgePictureShown);
    const Viewer &v = viewer(which);
    const bool badge = which == QLatin1String("badge");
    Window w;
    if (content.isNull())
        w.data.remove(file);
    else
        w.data.bytes(file, content);
    QVERIFY(w.start());
    w.click(v.button);
    ListBox *list = w.list(v.list);
    list->select(2);
    w.platform.messages.clear();
    list->select(3);

    QCOMPARE(w.failures(), 1);
    QCOMPARE(w.platform.messages.first().text, glim::failureText());
    QCOMPARE(list->currentIndex(), 3);
    QCOMPARE(w.text(v.title), list->itemText(3));
    const QStringList lines = badge ? DataFolder::badgeText(3) : DataFolder::ballText(3);
    const QStringList shortLines = {QStringLiteral("One"), QStringLiteral("Two")};
    for (int i = 0; i < v.fields.size(); ++i) {
        const bool textBroken =
                !content.isNull() && !QFileInfo(file).fileName().startsWith(QLatin1Char('a'));
        const QString expected = i >= fieldsRead ? QString()
                : textBroken                     ? shortLines.at(i)
                                                 : lines.at(i);
        QCOMPARE(w.text(v.fields.at(i)), expected);
    }
    QCOMPARE(!w.box("imgGlim")->picture().isNull(), photoShown);
    if (badge)
        QCOMPARE(!w.box("imgBadge")->picture().isNull(), badgePictureShown);

    // The next row shows in full again.
    if (!file.endsWith(QLatin1String("badge"))) {
        list->select(4);
        QCOMPARE(w.failures(), 1);
        QCOMPARE(w.text(v.fields.at(0)),
                 (badge ? DataFolder::badgeText(4) : DataFolder::ballText(4)).at(0));
    }
}

QTEST_MAIN(TestViewers)
#include "tst_viewers.moc"
