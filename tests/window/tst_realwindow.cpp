// The window on a real X server: its client area and its colours where the layout puts them.
// Skipped when no display is available (the offscreen suites cover the behaviour).

#include "app/osnova.h"
#include "fixture.h"
#include "recorder.h"
#include "ui/fonts.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

class TestRealWindow : public QObject
{
    Q_OBJECT
private slots:
    void appearsWithItsColours();
};

void TestRealWindow::appearsWithItsColours()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (run under xvfb-run)");
    glim::installFontSubstitutes();
    fixture::DataFolder data;
    data.standard();
    RecordingPlatform platform;
    glim::Osnova window(platform, data.programFolder());
    QVERIFY(window.startUp().isEmpty());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(200);
    QCOMPARE(window.size(), QSize(727, 403));

    const QPoint origin = window.mapToGlobal(QPoint(0, 0));
    const QImage shot = window.screen()->grabWindow(0, origin.x(), origin.y(), 727, 403).toImage();
    QCOMPARE(shot.size(), QSize(727, 403));
    const struct {
        const char *what;
        QPoint at;
        QColor colour;
    } points[] = {
            {"window background", {20, 200}, QColor(192, 0, 0)},
            {"window background, right", {720, 30}, QColor(192, 0, 0)},
            {"picture frame pct1", {49, 63}, QColor(0, 0, 0)},
            {"picture box imgGlim", {200, 200}, QColor(255, 255, 255)},
            {"information area", {368, 60}, QColor(0, 0, 0)},
            {"description box", {380, 250}, QColor(0, 0, 0)},
    };
    for (const auto &p : points)
        QVERIFY2(QColor(shot.pixel(p.at)) == p.colour,
                 qPrintable(QStringLiteral("%1 at (%2, %3) is %4")
                                    .arg(p.what)
                                    .arg(p.at.x())
                                    .arg(p.at.y())
                                    .arg(QColor(shot.pixel(p.at)).name())));
}

int main(int argc, char *argv[])
{
    // Without a display the test must still start, to report its skip.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestRealWindow test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_realwindow.moc"
