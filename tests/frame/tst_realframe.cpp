// The window frame on a real X server under a real window manager (openbox, started here): the
// frameless window has no decorations and rounded corners, a press-and-move on its background
// moves it while one that starts on a button does not, the always-on-top setting reaches the window manager, and Ok in the settings panel
// leaves the window shown where it was. The window is driven with the real platform; the pointer
// is moved with xdotool and the window is looked at with xprop and xwininfo, so what is checked
// is what the window manager and the X server see, not what Qt believes.
// Skipped without an X display or without openbox, xprop, xwininfo and xdotool.

#include "app/osnova.h"
#include "core/faulttext.h"
#include "fixture.h"
#include "frame/windowframe.h"
#include "platform/qtplatform.h"
#include "ui/fonts.h"
#include "ui/widgets.h"

#include <QApplication>
#include <QCursor>
#include <QDeadlineTimer>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>

#include <functional>
#include <memory>

using namespace glim;

namespace {

constexpr int kDeadlineMs = 5000;
const QColor kWindowRed(192, 0, 0);

// Polls `done` while the event loop runs, until it holds or the deadline passes.
bool waitUntil(const std::function<bool()> &done, int deadlineMs = kDeadlineMs)
{
    QDeadlineTimer deadline(deadlineMs);
    while (!done()) {
        if (deadline.hasExpired())
            return done();
        QTest::qWait(20);
    }
    return true;
}

// Runs an X tool to its end while the event loop goes on, so that the window keeps answering
// the X server meanwhile. Returns its standard output; `ok` tells whether it ran and exited 0.
QString tool(const QString &program, const QStringList &args, bool *ok = nullptr)
{
    QProcess p;
    p.start(program, args);
    const bool started = p.waitForStarted(kDeadlineMs);
    if (started)
        waitUntil([&] { return p.state() == QProcess::NotRunning; });
    if (p.state() != QProcess::NotRunning) {
        p.kill();
        p.waitForFinished(1000);
    }
    if (ok)
        *ok = started && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

// The real pointer, driven through the X server as a user's mouse would be.
bool xdo(const QStringList &args)
{
    bool ok = false;
    tool(QStringLiteral("xdotool"), args, &ok);
    return ok;
}

// Moves the pointer to `p` and waits until the program sees it there.
bool moveTo(QPoint p)
{
    return xdo({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())})
            && waitUntil([&] { return QCursor::pos() == p; });
}

QString winId(const QWidget &w)
{
    return QString::number(w.winId());
}

// What the X server and the window manager say about the window.
struct XState {
    bool viewable = false;
    QPoint client; // absolute position of the client window
    QSize size;
    QMargins frame;   // _NET_FRAME_EXTENTS; none reported counts as no frame
    QString netState; // _NET_WM_STATE as printed by xprop
    QPoint outer() const { return client - QPoint(frame.left(), frame.top()); }
};

XState xstate(const QWidget &w)
{
    XState s;
    const QString id = winId(w);
    const QString info = tool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
    s.viewable = info.contains(QLatin1String("Map State: IsViewable"));
    auto field = [&](const char *name) {
        const QRegularExpression re(QStringLiteral("%1:\\s*(-?\\d+)").arg(QLatin1String(name)));
        return re.match(info).captured(1).toInt();
    };
    s.client = {field("Absolute upper-left X"), field("Absolute upper-left Y")};
    s.size = {field("Width"), field("Height")};
    const QString extents = tool(QStringLiteral("xprop"),
                                 {QStringLiteral("-id"), id, QStringLiteral("_NET_FRAME_EXTENTS")});
    const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)")).match(extents);
    if (m.hasMatch()) // left, right, top, bottom
        s.frame = QMargins(m.captured(1).toInt(), m.captured(3).toInt(), m.captured(2).toInt(),
                           m.captured(4).toInt());
    s.netState = tool(QStringLiteral("xprop"),
                      {QStringLiteral("-id"), id, QStringLiteral("_NET_WM_STATE")})
                         .trimmed();
    return s;
}

bool hasFrame(const XState &s)
{
    return !s.frame.isNull();
}

QString describe(const XState &s)
{
    return QStringLiteral("viewable %1, client %2,%3 %4x%5, frame l%6 t%7 r%8 b%9, %10")
            .arg(s.viewable)
            .arg(s.client.x())
            .arg(s.client.y())
            .arg(s.size.width())
            .arg(s.size.height())
            .arg(s.frame.left())
            .arg(s.frame.top())
            .arg(s.frame.right())
            .arg(s.frame.bottom())
            .arg(s.netState);
}

bool near(QPoint a, QPoint b, int slack)
{
    return (a - b).manhattanLength() <= slack;
}

// Counts what reaches the window itself from the real pointer.
class PointerWatch : public QObject
{
public:
    int presses = 0, leftMoves = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            ++presses;
        else if (event->type() == QEvent::MouseMove
                 && static_cast<QMouseEvent *>(event)->buttons() == Qt::LeftButton)
            ++leftMoves;
        return false;
    }
};

} // namespace

class TestRealFrame : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void framelessHasNoDecorationsAndRoundCorners();
    void dragMovesTheWindowFromItsBackgroundOnly_data();
    void dragMovesTheWindowFromItsBackgroundOnly();
    void topmostSettingReachesTheWindowManager_data();
    void topmostSettingReachesTheWindowManager();
    void okKeepsTheWindowShownWhereItWas_data();
    void okKeepsTheWindowShownWhereItWas();

private:
    // A press on the control, slid off it onto the window's red and along it, then released.
    void pressOnAControlLeavesTheWindowWhereItIs(const QString &control);
    // Starts the program's window with the settings file's two lines and waits until its first
    // activation has been applied and the window manager shows it in the state that asks for.
    bool open(const QString &line1, const QString &line2);
    bool settled(bool framed, bool onTop);

    QProcess m_wm;
    std::unique_ptr<fixture::DataFolder> m_data;
    std::unique_ptr<QtPlatform> m_platform;
    std::unique_ptr<Osnova> m_window;
};

void TestRealFrame::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (run under xvfb-run)");
    for (const char *program : {"openbox", "xprop", "xwininfo", "xdotool"})
        if (QStandardPaths::findExecutable(QLatin1String(program)).isEmpty())
            QSKIP(qPrintable(QStringLiteral("%1 is not installed").arg(QLatin1String(program))));
    glim::installFontSubstitutes();

    auto wmUp = [] {
        return tool(QStringLiteral("xprop"),
                    {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                .contains(QLatin1String("window id"));
    };
    QVERIFY2(!wmUp(), "another window manager already runs on this display");
    m_wm.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_wm.setStandardOutputFile(QProcess::nullDevice());
    m_wm.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    QVERIFY2(m_wm.waitForStarted(kDeadlineMs), "openbox did not start");
    QVERIFY2(waitUntil(wmUp), "openbox did not take the display");
}

void TestRealFrame::cleanupTestCase()
{
    if (m_wm.state() == QProcess::NotRunning)
        return;
    m_wm.terminate();
    if (!m_wm.waitForFinished(kDeadlineMs)) {
        m_wm.kill();
        m_wm.waitForFinished(kDeadlineMs);
    }
}

void TestRealFrame::cleanup()
{
    // A failed drag must not leave the button held for the next case.
    tool(QStringLiteral("xdotool"), {QStringLiteral("mouseup"), QStringLiteral("1")});
    m_window.reset();
    m_platform.reset();
    m_data.reset();
}

bool TestRealFrame::open(const QString &line1, const QString &line2)
{
    m_data = std::make_unique<fixture::DataFolder>();
    m_data->standard();
    m_data->text(QStringLiteral("data/iniopt.dat"), {line1, line2});
    m_platform = std::make_unique<QtPlatform>();
    m_window = std::make_unique<Osnova>(*m_platform, m_data->programFolder());
    if (const glim::Fault fault = m_window->startUp(); !fault.ok()) {
        qWarning("start-up: %s", qPrintable(glim::faultText(fault)));
        return false;
    }
    m_window->show();
    if (!QTest::qWaitForWindowActive(m_window.get(), kDeadlineMs))
        return false;
    return settled(line1 != QLatin1String("False"), line2 == QLatin1String("True"));
}

bool TestRealFrame::settled(bool framed, bool onTop)
{
    XState s;
    const bool ok = waitUntil([&] {
        if (!m_window->isVisible() || m_window->windowFrame().windowFramed() != framed)
            return false;
        s = xstate(*m_window);
        return s.viewable && hasFrame(s) == framed
                && s.netState.contains(QLatin1String("_NET_WM_STATE_ABOVE")) == onTop
                && s.size == m_window->size();
    });
    if (!ok)
        qWarning("the window did not settle: %s", qPrintable(describe(s)));
    return ok;
}

void TestRealFrame::framelessHasNoDecorationsAndRoundCorners()
{
    QVERIFY(open(QStringLiteral("False"), QStringLiteral("False")));
    QCOMPARE(m_window->size(), QSize(727, 406));
    const XState s = xstate(*m_window);
    QVERIFY2(!hasFrame(s), qPrintable(describe(s)));
    QVERIFY(waitUntil([&] { return m_window->frameGeometry() == m_window->geometry(); }));

    // A corner pixel shows what is behind the window, a pixel further in the window's red.
    const int w = s.size.width(), h = s.size.height();
    const struct {
        const char *corner;
        QPoint outside, inside;
    } corners[] = {
            {"top left", {2, 2}, {30, 30}},
            {"top right", {w - 3, 2}, {w - 31, 30}},
            {"bottom left", {2, h - 3}, {30, h - 31}},
            {"bottom right", {w - 3, h - 3}, {w - 31, h - 31}},
    };
    QImage shot;
    auto colour = [&](QPoint p) { return QColor(shot.pixel(p)); };
    auto cornersCut = [&] {
        shot = m_window->screen()->grabWindow(0, s.client.x(), s.client.y(), w, h).toImage();
        if (shot.size() != s.size)
            return false;
        for (const auto &c : corners)
            if (colour(c.outside) == kWindowRed || colour(c.inside) != kWindowRed)
                return false;
        return true;
    };
    if (!waitUntil(cornersCut)) {
        for (const auto &c : corners)
            qWarning("%s: (%d, %d) is %s, (%d, %d) is %s", c.corner, c.outside.x(), c.outside.y(),
                     qPrintable(colour(c.outside).name()), c.inside.x(), c.inside.y(),
                     qPrintable(colour(c.inside).name()));
        QFAIL("the corners are not cut");
    }
}

void TestRealFrame::dragMovesTheWindowFromItsBackgroundOnly_data()
{
    QTest::addColumn<QString>("line1");
    QTest::addColumn<QString>("pressed"); // a control, or none: the background at (20, 200)
    QTest::newRow("frameless") << QStringLiteral("False") << QString();
    QTest::newRow("framed") << QStringLiteral("True") << QString();
    QTest::newRow("framed, pressed on a button") << QStringLiteral("True") << "cdHelp";
}

void TestRealFrame::dragMovesTheWindowFromItsBackgroundOnly()
{
    QFETCH(QString, line1);
    QFETCH(QString, pressed);
    QVERIFY(open(line1, QStringLiteral("False")));
    if (!pressed.isEmpty()) {
        pressOnAControlLeavesTheWindowWhereItIs(pressed);
        return;
    }
    const QPoint grip(20, 200);
    QVERIFY(!m_window->childAt(grip)); // the window's own red
    PointerWatch watch;
    m_window->installEventFilter(&watch);

    const XState before = xstate(*m_window);
    const QPoint start = before.client + grip;
    QVERIFY(moveTo(start));
    QVERIFY(xdo({QStringLiteral("mousedown"), QStringLiteral("1")}));
    QVERIFY2(waitUntil([&] { return watch.presses > 0; }), "the press did not reach the window");
    // The first move with the button held hands the window to the window manager, which from
    // then on moves it by the pointer's travel from this point.
    const QPoint handOver = start + QPoint(2, 1);
    QVERIFY(moveTo(handOver));
    QVERIFY2(waitUntil([&] { return watch.leftMoves > 0; }), "the move did not reach the window");
    const QPoint travel(60, 40);
    const int steps = 10;
    for (int i = 1; i <= steps; ++i)
        QVERIFY(moveTo(start + travel * i / steps));
    const QPoint expected = before.outer() + (start + travel - handOver);
    XState s;
    const bool followed = waitUntil([&] {
        s = xstate(*m_window);
        return near(s.outer(), expected, 6);
    });
    QVERIFY(xdo({QStringLiteral("mouseup"), QStringLiteral("1")}));
    QVERIFY2(followed,
             qPrintable(QStringLiteral("moved from %1,%2 to %3,%4 (%5), expected about %6,%7")
                                .arg(before.outer().x())
                                .arg(before.outer().y())
                                .arg(s.outer().x())
                                .arg(s.outer().y())
                                .arg(describe(s))
                                .arg(expected.x())
                                .arg(expected.y())));

    // After the release the window stays put, and the program knows where it is.
    QVERIFY(waitUntil([&] { return near(m_window->frameGeometry().topLeft(), s.outer(), 2); }));
    QVERIFY(moveTo(start + travel + QPoint(30, 30)));
    XState later;
    QVERIFY2(waitUntil([&] {
                 later = xstate(*m_window);
                 return near(later.outer(), s.outer(), 2);
             }),
             qPrintable(QStringLiteral("released at %1,%2, now %3")
                                .arg(s.outer().x())
                                .arg(s.outer().y())
                                .arg(describe(later))));
    QVERIFY(later.viewable);
}

void TestRealFrame::pressOnAControlLeavesTheWindowWhereItIs(const QString &control)
{
    auto *button = m_window->findChild<QPushButton *>(control);
    QVERIFY(button);
    const QString caption = button->text();
    const XState before = xstate(*m_window);
    const QPoint start = before.client + button->geometry().center();
    // The red strip right of the information area, then down it.
    const QPoint onRed = before.client + QPoint(m_window->width() - 6, 300);
    QVERIFY(!m_window->childAt(onRed - before.client));
    QVERIFY(moveTo(start));
    QVERIFY(xdo({QStringLiteral("mousedown"), QStringLiteral("1")}));
    QVERIFY2(waitUntil([&] { return button->isDown(); }), "the press did not reach the button");
    const int steps = 10;
    for (int i = 1; i <= steps; ++i)
        QVERIFY(moveTo(start + (onRed - start) * i / steps));
    for (int i = 1; i <= steps; ++i)
        QVERIFY(moveTo(onRed + QPoint(0, -10 * i)));
    QTest::qWait(300);
    const XState during = xstate(*m_window);
    QVERIFY(xdo({QStringLiteral("mouseup"), QStringLiteral("1")}));
    QVERIFY2(near(during.outer(), before.outer(), 2),
             qPrintable(QStringLiteral("was at %1,%2, now %3")
                                .arg(before.outer().x())
                                .arg(before.outer().y())
                                .arg(describe(during))));
    // Released off the button: no click either.
    QTest::qWait(100);
    QCOMPARE(button->text(), caption);
    QVERIFY(near(xstate(*m_window).outer(), before.outer(), 2));
}

void TestRealFrame::topmostSettingReachesTheWindowManager_data()
{
    QTest::addColumn<QString>("line1");
    QTest::addColumn<QString>("line2");
    QTest::addColumn<bool>("above");
    QTest::newRow("framed, on top") << QStringLiteral("True") << QStringLiteral("True") << true;
    QTest::newRow("framed, not on top")
            << QStringLiteral("True") << QStringLiteral("False") << false;
    QTest::newRow("lower case is not on top")
            << QStringLiteral("True") << QStringLiteral("true") << false;
    // The first activation restyles the window that start-up has already put on top.
    QTest::newRow("frameless, on top") << QStringLiteral("False") << QStringLiteral("True") << true;
    QTest::newRow("frameless, not on top")
            << QStringLiteral("False") << QStringLiteral("False") << false;
}

void TestRealFrame::topmostSettingReachesTheWindowManager()
{
    QFETCH(QString, line1);
    QFETCH(QString, line2);
    QFETCH(bool, above);
    // open() waits for the window manager's view of the state; the check below says what it saw.
    QVERIFY(open(line1, line2));
    const QString state = xstate(*m_window).netState;
    QVERIFY2(state.contains(QLatin1String("_NET_WM_STATE_ABOVE")) == above, qPrintable(state));
}

void TestRealFrame::okKeepsTheWindowShownWhereItWas_data()
{
    QTest::addColumn<QString>("line1");
    QTest::addColumn<QString>("line2");
    QTest::newRow("framed to frameless, and on top")
            << QStringLiteral("True") << QStringLiteral("False");
    QTest::newRow("frameless to framed, and not on top")
            << QStringLiteral("False") << QStringLiteral("True");
}

void TestRealFrame::okKeepsTheWindowShownWhereItWas()
{
    QFETCH(QString, line1);
    QFETCH(QString, line2);
    const bool framed = line1 != QLatin1String("False");
    const bool onTop = line2 == QLatin1String("True");
    QVERIFY(open(line1, line2));
    const XState before = xstate(*m_window);
    // The settings panel's controls are made as the panel first opens.
    QTest::mouseClick(m_window->findChild<QPushButton *>(QStringLiteral("cdOptions")),
                      Qt::LeftButton);
    const struct {
        QWidget *pctOptions, *chWindow1, *chUpest1, *cdOk;
    } c{m_window->findChild<QWidget *>(QStringLiteral("pctOptions")),
        m_window->findChild<QWidget *>(QStringLiteral("chWindow1")),
        m_window->findChild<QWidget *>(QStringLiteral("chUpest1")),
        m_window->findChild<QWidget *>(QStringLiteral("cdOk"))};
    QVERIFY(c.pctOptions && c.chWindow1 && c.chUpest1 && c.cdOk);
    QVERIFY(c.pctOptions->isVisible());
    QTest::mouseClick(c.chWindow1, Qt::LeftButton);
    QTest::mouseClick(c.chUpest1, Qt::LeftButton);
    QCOMPARE(m_window->windowFrame().windowFramed(), !framed);
    QCOMPARE(m_window->windowFrame().alwaysOnTop(), !onTop);
    QTest::mousePress(c.cdOk, Qt::LeftButton);
    QTest::mouseRelease(c.cdOk, Qt::LeftButton);
    QVERIFY(!c.pctOptions->isVisible());

    QVERIFY(settled(!framed, !onTop));
    // The window's contents stay where they were; the window manager adds or takes away its
    // frame around them.
    const XState after = xstate(*m_window);
    QVERIFY2(near(after.client, before.client, 4),
             qPrintable(QStringLiteral("before: %1\nafter: %2")
                                .arg(describe(before), describe(after))));
    QCOMPARE(after.size, QSize(727, framed ? 406 : 403));
    // It stays so: nothing hides or moves it a moment later.
    QTest::qWait(300);
    const XState later = xstate(*m_window);
    QVERIFY2(later.viewable && m_window->isVisible() && later.client == after.client,
             qPrintable(describe(later)));
}

int main(int argc, char *argv[])
{
    // Without a display the test must still start, to report its skip.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestRealFrame test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_realframe.moc"
