// The window on a screen of device pixel ratio 2 (run with QT_SCALE_FACTOR=2): the layout keeps
// its logical size, pictures with a double-size sibling are drawn from it at the same logical
// size and place, pictures without one are drawn as before.

#include "app/osnova.h"
#include "fixture.h"
#include "testwindow.h"
#include "ui/widgets.h"

#include <QApplication>
#include <QTest>

using fixture::DataFolder;

class TestHiDpi : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void picks_data();
    void picks();
    void fixedPictures();
};

void TestHiDpi::initTestCase()
{
    if (qApp->devicePixelRatio() != 2.0)
        QSKIP("needs a screen of ratio 2 (QT_SCALE_FACTOR=2)");
}

void TestHiDpi::picks_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("sibling");
    QTest::newRow("with a sibling") << 9 << true;
    QTest::newRow("without") << 10 << false;
}

void TestHiDpi::picks()
{
    QFETCH(int, row);
    QFETCH(bool, sibling);
    TestWindow w;
    w.data.standard();
    // The standard picture is (20 + row % 7) x (10 + row % 5) pixels.
    const QSize logical(20 + row % 7, 10 + row % 5);
    if (sibling)
        w.data.picture(QStringLiteral("data/ppd/") + DataFolder::key(row)
                               + QStringLiteral("@2x.glm"),
                       logical * 2, Qt::red);
    QVERIFY(w.start().isEmpty());
    QCOMPARE(w.osnova->size(), QSize(727, 403));
    w.list()->select(row);
    QCOMPARE(w.failures(), 0);
    glim::PictureBox *frame = w.box("imgGlim");
    const QImage &shown = frame->picture();
    QCOMPARE(shown.devicePixelRatio(), sibling ? 2.0 : 1.0);
    QCOMPARE(QColor(shown.pixel(0, 0)), sibling ? QColor(Qt::red) : QColor(Qt::blue));
    QCOMPARE(shown.deviceIndependentSize(), QSizeF(logical));
    // Centred by its logical size, so it lies where the plain picture would.
    QCOMPARE(frame->pictureOffset(),
             QPointF((frame->width() - logical.width()) / 2.0,
                     (frame->height() - logical.height()) / 2.0));
    QCOMPARE(w.box("Picture2")->size(), logical);
    // Drawn at twice the pixels: the middle of the grabbed frame is the picture's.
    const QImage grabbed = frame->grab().toImage();
    QCOMPARE(grabbed.size(), frame->size() * 2);
    QCOMPARE(QColor(grabbed.pixel(grabbed.width() / 2, grabbed.height() / 2)),
             sibling ? QColor(Qt::red) : QColor(Qt::blue));
}

void TestHiDpi::fixedPictures()
{
    TestWindow w;
    w.data.standard();
    w.data.picture(QStringLiteral("data/glmlogo@2x.dat"), {16, 16}, Qt::red);
    w.data.picture(QStringLiteral("data/L2@2X.DAT"), {16, 16}, Qt::magenta);
    QVERIFY(w.start().isEmpty());
    QCOMPARE(w.box("pct4")->picture().devicePixelRatio(), 2.0);
    QCOMPARE(QColor(w.box("pct4")->picture().pixel(0, 0)), QColor(Qt::red));
    QCOMPARE(w.box("pct3")->picture().devicePixelRatio(), 1.0); // no sibling
    // The lit lamp of a pick comes from its sibling too; the idle one has none.
    w.list()->select(5);
    QCOMPARE(QColor(w.box("pct2")->picture().pixel(0, 0)), QColor(Qt::magenta));
    QTRY_COMPARE(QColor(w.box("pct2")->picture().pixel(0, 0)), QColor(Qt::darkGray));
    // The check pictures, made with the settings panel, are drawn at the screen's pixels.
    w.open(QStringLiteral("options"));
    QCOMPARE(w.box("ch1")->picture().size(), QSize(28, 28));
    QCOMPARE(w.box("ch1")->picture().deviceIndependentSize(), QSizeF(14, 14));
    // The tick runs through its three corner points in the screen's pixels, clear of the box's
    // corners; the empty box has nothing inside its frame.
    const QImage ticked = w.box("ch1")->picture();
    const QImage empty = w.box("ch0")->picture();
    for (const QPoint design : {QPoint(3, 7), QPoint(6, 10), QPoint(11, 3), QPoint(8, 7)}) {
        const QColor ink = ticked.pixelColor(design * 2);
        QVERIFY2(ink.red() < 60 && ink.green() > 100 && ink.blue() < 60,
                 qPrintable(QStringLiteral("%1,%2: %3")
                                    .arg(design.x())
                                    .arg(design.y())
                                    .arg(ink.name())));
    }
    for (const QPoint design : {QPoint(2, 2), QPoint(11, 11), QPoint(3, 11)})
        QCOMPARE(ticked.pixelColor(design * 2), QColor(Qt::white));
    QCOMPARE(ticked.pixelColor(0, 0), QColor(0, 96, 0));
    // The frame is two device pixels wide on every side.
    for (int y = 0; y < 28; ++y) {
        for (int x = 0; x < 28; ++x) {
            const bool frame = x < 2 || y < 2 || x >= 26 || y >= 26;
            QCOMPARE(empty.pixelColor(x, y), frame ? QColor(0, 96, 0) : QColor(Qt::white));
        }
    }
}

QTEST_MAIN(TestHiDpi)
#include "tst_hidpi.moc"
