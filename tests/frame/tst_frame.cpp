// The window's frame states, the first activation, dragging, the sound and exit buttons and the
// close handling, offscreen through the recording platform; and the wave header reader that
// stands between the sound button and the audio layer.

#include "app/osnova.h"
#include "catalogue/entryview.h"
#include "core/wavfile.h"
#include "fixture.h"
#include "frame/windowframe.h"
#include "testwindow.h"
#include "ui/widgets.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <memory>

using namespace glim;
using fixture::DataFolder;

Q_DECLARE_METATYPE(QList<Qt::MouseButton>)

namespace {

// A wave file put together field by field, so that each case breaks exactly one of them.
struct Wav {
    quint16 format = 1, channels = 1, bits = 16;
    quint32 rate = 8000;
    int blockAlign = -1; // -1: channels * bits / 8
    qint64 dataBytes = 400;
    qint64 declaredData = -1; // -1: dataBytes
    QByteArray before;        // chunks before "fmt "
    QByteArray between;       // chunks between "fmt " and "data"
    int fmtLength = 16;
    bool dataFirst = false;

    QByteArray bytes() const
    {
        auto u16 = [](quint16 v) {
            char b[2];
            qToLittleEndian(v, b);
            return QByteArray(b, 2);
        };
        auto u32 = [](quint32 v) {
            char b[4];
            qToLittleEndian(v, b);
            return QByteArray(b, 4);
        };
        QByteArray fmt = "fmt " + u32(quint32(fmtLength)) + u16(format) + u16(channels) + u32(rate)
                + u32(rate * quint32(channels * bits / 8))
                + u16(quint16(blockAlign < 0 ? channels * bits / 8 : blockAlign)) + u16(bits);
        if (fmtLength > 16)
            fmt += QByteArray(fmtLength - 16, '\0');
        if (format == 0xFFFE && fmtLength >= 40)
            fmt.replace(8 + 24, 2, u16(1)); // sub-format: PCM
        const QByteArray data = "data" + u32(quint32(declaredData < 0 ? dataBytes : declaredData))
                + QByteArray(dataBytes, '\x11');
        const QByteArray body = "WAVE" + before + (dataFirst ? data + fmt : fmt + between + data);
        return "RIFF" + u32(quint32(body.size())) + body;
    }
};

QByteArray chunk(const char *id, int length)
{
    QByteArray c(id, 4);
    char b[4];
    qToLittleEndian(quint32(length), b);
    c.append(b, 4);
    c.append(QByteArray(length + (length & 1), 'x'));
    return c;
}

struct Window : TestWindow {
    explicit Window(const QString &frameSetting, const QString &onTop = QStringLiteral("False"))
    {
        startWithSettings(frameSetting, onTop);
    }
};

// The pointer as the window system drives it: each event goes to the window, and Qt delivers
// it as it would a real one. A press goes to the control under the point, which then holds the
// pointer: the moves and the release go to that control until every button is up, and reach
// the window only when the control passes them on.
struct Pointer {
    QWindow *window = nullptr;
    QPoint at;
    Qt::MouseButtons held;

    ~Pointer()
    {
        // A failed check must not leave a button held for the next case.
        for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
            if (held.testFlag(b))
                release(b);
    }
    void press(Qt::MouseButton b)
    {
        held |= b;
        QTest::mousePress(window, b, Qt::NoModifier, at);
    }
    void release(Qt::MouseButton b)
    {
        held &= ~Qt::MouseButtons(b);
        QTest::mouseRelease(window, b, Qt::NoModifier, at);
    }
    // To `to` in small steps, as a hand moves it.
    void slideTo(QPoint to, int steps = 8)
    {
        const QPoint from = at;
        for (int i = 1; i <= steps; ++i) {
            at = from + (to - from) * i / steps;
            QTest::mouseMove(window, at);
        }
    }
};

} // namespace

class TestFrame : public QObject
{
    Q_OBJECT
private slots:
    void wavHeader_data();
    void wavHeader();
    void wavGarbage();
    void roundedOutline();
    void firstActivation_data();
    void firstActivation();
    void onTopAtStartUp_data();
    void onTopAtStartUp();
    void drag_data();
    void drag();
    void dragNeedsItsOwnPress();
    void soundButton();
    void exitButton();
    void closeRestoresDesignedFrame_data();
    void closeRestoresDesignedFrame();
    void placeKeptBetweenRuns_data();
    void placeKeptBetweenRuns();
    void noMaximiseButton();
};

void TestFrame::wavHeader_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error"); // empty: accepted
    QTest::addColumn<int>("channels");
    QTest::addColumn<qint64>("frames");

    const auto make = [](auto change) {
        Wav w;
        change(w);
        return w.bytes();
    };
    QTest::newRow("16-bit mono") << Wav().bytes() << QString() << 1 << qint64(200);
    QTest::newRow("8-bit stereo") << make([](Wav &w) {
        w.bits = 8;
        w.channels = 2;
    }) << QString() << 2 << qint64(200);
    QTest::newRow("32-bit float") << make([](Wav &w) {
        w.format = 3;
        w.bits = 32;
    }) << QString() << 1 << qint64(100);
    QTest::newRow("extensible PCM") << make([](Wav &w) {
        w.format = 0xFFFE;
        w.fmtLength = 40;
    }) << QString() << 1 << qint64(200);
    QTest::newRow("odd chunk before the samples, padded")
            << make([](Wav &w) { w.between = chunk("LIST", 5); }) << QString() << 1 << qint64(200);
    QTest::newRow("chunk before the format")
            << make([](Wav &w) { w.before = chunk("junk", 12); }) << QString() << 1 << qint64(200);
    QTest::newRow("half a frame at the end is left out")
            << make([](Wav &w) { w.dataBytes = 401; }) << QString() << 1 << qint64(200);
    QTest::newRow("longer format chunk")
            << make([](Wav &w) { w.fmtLength = 18; }) << QString() << 1 << qint64(200);

    QTest::newRow("empty") << QByteArray() << "empty file" << 0 << qint64(0);
    QTest::newRow("header only") << QByteArray("RIFF") << "not a RIFF/WAVE file" << 0 << qint64(0);
    QTest::newRow("another kind of RIFF")
            << Wav().bytes().replace(8, 4, "AVI ") << "not a RIFF/WAVE file" << 0 << qint64(0);
    QTest::newRow("text") << QByteArray("just some text, long enough to have a header")
                          << "not a RIFF/WAVE file" << 0 << qint64(0);
    QTest::newRow("no chunks") << Wav().bytes().left(12) << "no format chunk" << 0 << qint64(0);
    QTest::newRow("format chunk cut short")
            << Wav().bytes().left(30) << "format chunk cut short" << 0 << qint64(0);
    QTest::newRow("format chunk too small")
            << make([](Wav &w) { w.fmtLength = 14; }) << "format chunk cut short" << 0 << qint64(0);
    QTest::newRow("no sample chunk")
            << Wav().bytes().left(36) << "no sample chunk" << 0 << qint64(0);
    QTest::newRow("samples cut short")
            << Wav().bytes().left(200) << "file cut short: 156 of 400 sample bytes" << 0
            << qint64(0);
    QTest::newRow("declared size past the end")
            << make([](Wav &w) { w.declaredData = 0x7FFFFFF0; })
            << "file cut short: 400 of 2147483632 sample bytes" << 0 << qint64(0);
    QTest::newRow("no samples") << make([](Wav &w) { w.dataBytes = 0; }) << "no samples" << 0
                                << qint64(0);
    QTest::newRow("less than a frame")
            << make([](Wav &w) { w.dataBytes = 1; }) << "no samples" << 0 << qint64(0);
    QTest::newRow("samples before the format")
            << make([](Wav &w) { w.dataFirst = true; }) << "samples before the format chunk" << 0
            << qint64(0);
    QTest::newRow("compressed") << make([](Wav &w) {
        w.format = 2;
        w.bits = 4;
    }) << "compressed samples (format 2)"
                                << 0 << qint64(0);
    QTest::newRow("24-bit") << make([](Wav &w) { w.bits = 24; }) << "24-bit samples" << 0
                            << qint64(0);
    QTest::newRow("16-bit float") << make([](Wav &w) { w.format = 3; }) << "16-bit samples" << 0
                                  << qint64(0);
    QTest::newRow("no channels") << make([](Wav &w) {
        w.channels = 0;
        w.blockAlign = 2;
    }) << "0 channels" << 0 << qint64(0);
    QTest::newRow("rate zero") << make([](Wav &w) { w.rate = 0; }) << "0 frames a second" << 0
                               << qint64(0);
    QTest::newRow("lowest rate") << make([](Wav &w) { w.rate = 1000; }) << QString() << 1
                                 << qint64(200);
    QTest::newRow("rate below the lowest")
            << make([](Wav &w) { w.rate = 999; }) << "999 frames a second" << 0 << qint64(0);
    QTest::newRow("highest rate") << make([](Wav &w) { w.rate = 384000; }) << QString() << 1
                                  << qint64(200);
    QTest::newRow("rate above the highest")
            << make([](Wav &w) { w.rate = 384001; }) << "384001 frames a second" << 0 << qint64(0);
    QTest::newRow("block size wrong")
            << make([](Wav &w) { w.blockAlign = 4; })
            << "block size 4 does not fit 1 channels of 16 bits" << 0 << qint64(0);
    QTest::newRow("extensible cut short") << make([](Wav &w) {
        w.format = 0xFFFE;
        w.fmtLength = 24;
    }) << "extensible format chunk cut short"
                                          << 0 << qint64(0);
}

void TestFrame::wavHeader()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    const WavInfo info = parseWav(bytes);
    QCOMPARE(info.error, error);
    if (error.isEmpty()) {
        QFETCH(int, channels);
        QFETCH(qint64, frames);
        QCOMPARE(info.channels, channels);
        QCOMPARE(info.frames(), frames);
        QVERIFY(info.dataOffset + info.dataSize <= bytes.size());
    }
}

// Every prefix of a valid file and thousands of damaged copies: the reader answers each one,
// and whatever it accepts lies inside the file in whole frames.
void TestFrame::wavGarbage()
{
    Wav extensible;
    extensible.format = 0xFFFE;
    extensible.fmtLength = 40;
    extensible.between = chunk("LIST", 7);
    const QByteArray seeds[] = {Wav().bytes(), extensible.bytes(), fixture::wav(20)};
    QRandomGenerator random(4242);
    int accepted = 0, refused = 0;
    const auto check = [&](const QByteArray &bytes) {
        const WavInfo info = parseWav(bytes);
        if (info.ok()) {
            ++accepted;
            QVERIFY(info.bytesPerFrame > 0);
            QVERIFY(info.dataOffset >= 12);
            QVERIFY(info.dataSize > 0 && info.dataSize % info.bytesPerFrame == 0);
            QVERIFY(info.dataOffset + info.dataSize <= bytes.size());
        } else {
            ++refused;
            QVERIFY(!info.error.isEmpty());
        }
    };
    for (const QByteArray &seed : seeds) {
        for (int n = 0; n <= seed.size(); ++n)
            check(seed.left(n));
        for (int round = 0; round < 3000; ++round) {
            QByteArray damaged = seed;
            const int hits = 1 + int(random.bounded(6));
            for (int h = 0; h < hits; ++h)
                damaged[int(random.bounded(qMin(int(damaged.size()), 80)))] =
                        char(random.bounded(256));
            if (random.bounded(4) == 0)
                damaged.truncate(int(random.bounded(damaged.size() + 1)));
            check(damaged);
        }
    }
    for (int round = 0; round < 2000; ++round) {
        QByteArray noise(int(random.bounded(100)), Qt::Uninitialized);
        for (char &c : noise)
            c = char(random.bounded(256));
        if (random.bounded(2))
            noise.replace(0, qMin(12, int(noise.size())),
                          QByteArray("RIFF\0\0\0\0WAVE", 12).left(noise.size()));
        check(noise);
    }
    QVERIFY(accepted > 0);
    QVERIFY(refused > 0);
}

void TestFrame::roundedOutline()
{
    const QRegion region = roundedRegion(727, 406, 50, 50);
    QCOMPARE(region.boundingRect(), QRect(0, 0, 727, 406));
    const QPoint outside[] = {{0, 0}, {1, 1}, {725, 1}, {1, 404}, {725, 404}, {7, 3}, {3, 7}};
    for (const QPoint &p : outside)
        QVERIFY2(!region.contains(p), qPrintable(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y())));
    const QPoint inside[] = {{363, 0}, {0, 203}, {726, 203}, {363, 405},
                             {25, 0},  {0, 25},  {8, 8},     {718, 397}};
    for (const QPoint &p : inside)
        QVERIFY2(region.contains(p), qPrintable(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y())));
    // The four corners are the same shape.
    QTransform mirror;
    mirror.translate(727, 0).scale(-1, 1);
    QCOMPARE(mirror.map(region), region);
    QTransform flip;
    flip.translate(0, 406).scale(1, -1);
    QCOMPARE(flip.map(region), region);
    QVERIFY(roundedRegion(0, 406, 50, 50).isEmpty());
    QCOMPARE(roundedRegion(30, 20, 50, 50).boundingRect(), QRect(0, 0, 30, 20));
}

void TestFrame::firstActivation_data()
{
    QTest::addColumn<QString>("line1");
    QTest::addColumn<bool>("framed");
    QTest::newRow("False") << "False" << false;
    QTest::newRow("false") << "false" << true;
    QTest::newRow("True") << "True" << true;
    QTest::newRow("empty") << "" << true;
    QTest::newRow("blank before False") << " False" << true;
    QTest::newRow("False and a blank") << "False " << true;
}

void TestFrame::firstActivation()
{
    QFETCH(QString, line1);
    QFETCH(bool, framed);
    Window w(line1);
    QCOMPARE(w.osnova->windowFrame().windowFramed(), framed);
    if (framed) {
        QCOMPARE(w.platform.window, QStringList());
        QCOMPARE(w.osnova->size(), QSize(727, 403));
    } else {
        QCOMPARE(w.platform.window, QStringList({"frameless on", "mask 727x406"}));
        QCOMPARE(w.osnova->size(), QSize(727, 406));
        QCOMPARE(w.platform.mask, roundedRegion(727, 406, 50, 50));
    }
    // The settings panel, opened after the activation, shows the setting it applied.
    w.open(QStringLiteral("options"));
    QCOMPARE(w.ticked("chWindow1"), framed);
    // Activated again (after another program had the focus): nothing more happens.
    w.platform.clearWindow();
    w.osnova->setFixedSize(727, 403);
    QEvent again(QEvent::WindowActivate);
    QApplication::sendEvent(w.osnova.get(), &again);
    QCOMPARE(w.platform.window, QStringList());
    QCOMPARE(w.osnova->size(), QSize(727, 403));
}

void TestFrame::onTopAtStartUp_data()
{
    QTest::addColumn<bool>("framed");
    QTest::addColumn<QString>("line2");
    QTest::addColumn<bool>("onTop");
    QTest::newRow("True") << true << "True" << true;
    QTest::newRow("frameless and True") << false << "True" << true;
    QTest::newRow("False") << true << "False" << false;
    QTest::newRow("true") << true << "true" << false;
    QTest::newRow("blank before True") << true << " True" << false;
    QTest::newRow("True and a blank") << true << "True " << false;
    QTest::newRow("empty") << true << "" << false;
}

// Start-up itself, before the window is shown, puts the window on top for the exact word True
// and otherwise leaves the z-order alone; the first activation then adds only the frame.
void TestFrame::onTopAtStartUp()
{
    QFETCH(bool, framed);
    QFETCH(QString, line2);
    QFETCH(bool, onTop);
    TestWindow w;
    w.data.standard();
    w.data.text(QStringLiteral("data/iniopt.dat"),
                {framed ? QStringLiteral("True") : QStringLiteral("False"), line2});
    w.osnova = std::make_unique<Osnova>(w.platform, w.data.programFolder());
    QVERIFY(w.osnova->startUp().ok());
    const QStringList atStart = onTop ? QStringList{"top on"} : QStringList();
    QCOMPARE(w.platform.window, atStart);
    QCOMPARE(w.osnova->windowFrame().alwaysOnTop(), onTop);

    w.osnova->show();
    w.osnova->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.osnova.get()));
    const QStringList frame = framed ? QStringList() : QStringList{"frameless on", "mask 727x406"};
    QCOMPARE(w.platform.window, atStart + frame);
    QCOMPARE(w.osnova->windowFrame().alwaysOnTop(), onTop);
    // The settings panel, first opened now, shows the setting read at start.
    w.open(QStringLiteral("options"));
    QCOMPARE(w.ticked("chUpest1"), onTop);
}

void TestFrame::drag_data()
{
    QTest::addColumn<QString>("line1");
    QTest::addColumn<QString>("view");   // a button clicked first to open a view, or none
    QTest::addColumn<QString>("target"); // the control pressed; none: at `at`
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QList<Qt::MouseButton>>("buttons"); // pressed in this order
    QTest::addColumn<bool>("moves");
    using Buttons = QList<Qt::MouseButton>;
    const Buttons left{Qt::LeftButton};
    const QPoint background(20, 200), line(338, 200);
    for (const char *frame : {"True", "False"}) {
        const auto row = [&](const char *what) -> QTestData & {
            return QTest::addRow("%s, %s", frame[0] == 'T' ? "framed" : "frameless", what)
                    << QString::fromLatin1(frame);
        };
        row("left on the background") << ""
                                      << "" << background << left << true;
        row("left on a line") << ""
                              << "" << line << left << true;
        row("right on the background") << ""
                                       << "" << background << Buttons{Qt::RightButton} << false;
        row("middle on the background") << ""
                                        << "" << background << Buttons{Qt::MiddleButton} << false;
        row("left and right on the background")
                << ""
                << "" << background << Buttons{Qt::LeftButton, Qt::RightButton} << false;
        row("no button") << ""
                         << "" << background << Buttons{} << false;
        row("picture: the lamp") << ""
                                 << "pct2" << QPoint() << left << false;
        row("image: the title logo") << ""
                                     << "pct4" << QPoint() << left << false;
        row("picture frame") << ""
                             << "imgGlim" << QPoint() << left << false;
        row("command button") << ""
                              << "cdHelp" << QPoint() << left << false;
        row("disabled command button") << ""
                                       << "cdSound" << QPoint() << left << false;
        row("label on the window") << ""
                                   << "Label3" << QPoint() << left << false;
        row("label-button") << "cdFind"
                            << "lblFind" << QPoint() << left << false;
        row("text box") << "cdFind"
                        << "txtFind" << QPoint() << left << false;
        row("status box on the window") << "cdFind"
                                        << "off" << QPoint() << left << false;
    }
}

// A press on the background or a line and a slide of the pointer hand the window over to the
// window system once; a press anywhere else, slid off onto the red, never does.
void TestFrame::drag()
{
    QFETCH(QString, line1);
    QFETCH(QString, view);
    QFETCH(QString, target);
    QFETCH(QPoint, at);
    QFETCH(QList<Qt::MouseButton>, buttons);
    QFETCH(bool, moves);
    Window w(line1);
    if (!view.isEmpty())
        w.click(qPrintable(view));
    Pointer pointer{w.osnova->windowHandle(), QPoint(), Qt::NoButton};
    if (target.isEmpty()) {
        QWidget *under = w.osnova->childAt(at);
        QVERIFY2(!under || under->objectName().startsWith(QLatin1String("Line")),
                 qPrintable(under ? under->objectName() : QString()));
    } else {
        QWidget *control = w.get(qPrintable(target));
        QVERIFY(control->isVisible());
        at = control->mapTo(w.osnova.get(), control->rect().center());
        QWidget *under = w.osnova->childAt(at);
        QVERIFY2(under == control || control->isAncestorOf(under), qPrintable(target));
    }
    w.platform.clearWindow();
    pointer.at = at;
    for (Qt::MouseButton b : buttons)
        pointer.press(b);
    // Off the control and onto the window's red, then along it.
    pointer.slideTo(QPoint(20, 380));
    QVERIFY(!w.osnova->childAt(pointer.at));
    pointer.slideTo(QPoint(20, 250));
    QCOMPARE(w.platform.window, moves ? QStringList({"move"}) : QStringList());
}

// A press on the background that has been released leaves nothing behind: a press on a button
// slid off onto the red does not move the window.
void TestFrame::dragNeedsItsOwnPress()
{
    Window w(QStringLiteral("True"));
    Pointer pointer{w.osnova->windowHandle(), QPoint(20, 200), Qt::NoButton};
    w.platform.clearWindow();
    pointer.press(Qt::LeftButton);
    pointer.release(Qt::LeftButton);
    QWidget *help = w.get("cdHelp");
    pointer.at = help->geometry().center();
    pointer.press(Qt::LeftButton);
    pointer.slideTo(QPoint(20, 380));
    pointer.release(Qt::LeftButton);
    QCOMPARE(w.platform.window, QStringList());
    QCOMPARE(w.get<QPushButton>("cdHelp")->text(), QStringLiteral("Помощь")); // not clicked
}

void TestFrame::soundButton()
{
    Window w(QStringLiteral("True"));
    w.get<ListBox>("GlimName")->select(6); // rows r % 3 == 0 have a sound
    auto *sound = w.get<QPushButton>("cdSound");
    QVERIFY(sound->isEnabled());
    QTest::mouseClick(sound, Qt::LeftButton);
    QTest::mouseClick(sound, Qt::LeftButton);
    const QString path = w.data.path(QStringLiteral("data/dns/") + DataFolder::key(6) + ".glm");
    QCOMPARE(w.platform.sounds, QStringList({path, path}));
}

void TestFrame::exitButton()
{
    Window w(QStringLiteral("False"));
    w.platform.clearWindow();
    QTest::mouseClick(w.get<QPushButton>("cdExit"), Qt::LeftButton);
    // The program ends at once: no close handling, the window keeps its frameless state.
    QCOMPARE(w.platform.window, QStringList({"end 0"}));
    QVERIFY(w.osnova->isVisible());
}

void TestFrame::closeRestoresDesignedFrame_data()
{
    QTest::addColumn<QString>("line1");
    QTest::addColumn<QString>("line2");
    QTest::addColumn<QStringList>("restored");
    QTest::newRow("frameless") << "False"
                               << "False" << QStringList({"mask none", "frameless off", "top off"});
    QTest::newRow("frameless, on top since start-up")
            << "False"
            << "True" << QStringList({"mask none", "frameless off", "top on"});
    QTest::newRow("framed") << "True"
                            << "False" << QStringList({"mask none", "frameless off", "top off"});
}

void TestFrame::closeRestoresDesignedFrame()
{
    QFETCH(QString, line1);
    QFETCH(QString, line2);
    QFETCH(QStringList, restored);
    Window w(line1, line2);
    w.platform.clearWindow();
    QVERIFY(w.osnova->close());
    QVERIFY(!w.osnova->isVisible());
    QCOMPARE(w.platform.window, restored);
}

void TestFrame::placeKeptBetweenRuns_data()
{
    QTest::addColumn<QString>("how");   // how the first run ends
    QTest::addColumn<QPoint>("moveTo"); // where the first run's window is moved
    QTest::addColumn<bool>("restored"); // the second run's window is there
    QTest::newRow("closed") << "close" << QPoint(120, 90) << true;
    QTest::newRow("ended by Выход") << "exit" << QPoint(60, 40) << true;
    // The screen is gone, or the file was edited: the window's middle on no screen.
    QTest::newRow("off every screen") << "close" << QPoint(-5000, -4000) << false;
}

void TestFrame::placeKeptBetweenRuns()
{
    QFETCH(QString, how);
    QFETCH(QPoint, moveTo);
    QFETCH(bool, restored);
    QTemporaryDir config;
    const QString file = config.filePath(QStringLiteral("glimarium/window.ini"));
    QPoint defaultPlace;
    {
        TestWindow first;
        first.data.standard();
        first.osnova = std::make_unique<Osnova>(first.platform, first.data.programFolder());
        QVERIFY(first.osnova->startUp().ok());
        first.osnova->keepWindowPlace(file); // nothing kept yet: the default place
        first.osnova->show();
        QVERIFY(QTest::qWaitForWindowExposed(first.osnova.get()));
        defaultPlace = first.osnova->pos();
        first.osnova->move(moveTo);
        if (how == QLatin1String("exit"))
            first.click("cdExit");
        else
            first.osnova->close();
    }
    QCOMPARE(QSettings(file, QSettings::IniFormat).value(QStringLiteral("window/place")).toPoint(),
             moveTo);
    TestWindow second;
    second.data.standard();
    second.osnova = std::make_unique<Osnova>(second.platform, second.data.programFolder());
    QVERIFY(second.osnova->startUp().ok());
    second.osnova->keepWindowPlace(file);
    second.osnova->show();
    QVERIFY(QTest::qWaitForWindowExposed(second.osnova.get()));
    QCOMPARE(second.osnova->pos(), restored ? moveTo : defaultPlace);
}

void TestFrame::noMaximiseButton()
{
    TestWindow w;
    w.data.standard();
    QVERIFY(w.start().isEmpty());
    const Qt::WindowFlags flags = w.osnova->windowFlags();
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    for (Qt::WindowType kept : {Qt::WindowTitleHint, Qt::WindowSystemMenuHint,
                                Qt::WindowMinimizeButtonHint, Qt::WindowCloseButtonHint})
        QVERIFY(flags.testFlag(kept));
}

QTEST_MAIN(TestFrame)
#include "tst_frame.moc"
