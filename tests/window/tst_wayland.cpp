// The program on a real Wayland compositor: a headless Weston started by the test, Qt's Wayland
// plugin and the real platform. It starts, shows and picks; the frameless state paints its
// rounded outline on a translucent window (a mask does not clip drawing there) and the framed
// state takes it back; always-on-top is ignored. Skips itself without weston or the plugin.

#include "app/osnova.h"
#include "fixture.h"
#include "platform/qtplatform.h"
#include "ui/widgets.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <memory>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

// Why the compositor could not be had, or empty when it runs.
QString g_unavailable;

class Compositor
{
public:
    // Starts Weston on a socket of its own in a private runtime folder.
    QString start()
    {
        const QString weston = QStandardPaths::findExecutable(QStringLiteral("weston"));
        if (weston.isEmpty())
            return QStringLiteral("weston is not installed");
        const QString plugin = QLibraryInfo::path(QLibraryInfo::PluginsPath)
                + QStringLiteral("/platforms/libqwayland-generic.so");
        if (!QFileInfo::exists(plugin))
            return QStringLiteral("Qt's Wayland plugin is not installed (qt6-wayland)");
        if (!m_runtime.isValid())
            return QStringLiteral("no temporary folder");
        QFile::setPermissions(m_runtime.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
        const QByteArray program = QFile::encodeName(weston);
        const char *argv[] = {program.constData(), "--backend=headless-backend.so",
                              "--use-pixman",      "--socket=glim-test",
                              "--idle-time=0",     "--width=1024",
                              "--height=768",      nullptr};
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
        const int spawned =
                posix_spawn(&m_pid, argv[0], &quiet, nullptr, const_cast<char **>(argv), environ);
        posix_spawn_file_actions_destroy(&quiet);
        if (spawned != 0) {
            m_pid = 0;
            return QStringLiteral("weston could not be started");
        }
        const QString socket = m_runtime.filePath(QStringLiteral("glim-test"));
        for (int i = 0; i < 100 && !QFileInfo::exists(socket); ++i)
            usleep(50000);
        if (!QFileInfo::exists(socket))
            return QStringLiteral("weston did not open its socket");
        qputenv("WAYLAND_DISPLAY", "glim-test");
        qputenv("QT_QPA_PLATFORM", "wayland");
        // The window draws in software into shared-memory buffers; without a hardware buffer
        // integration the GPU driver stack is never loaded (it does not free what it allocated
        // when it is unloaded, which the leak checker of the sanitizer run would report).
        qputenv("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION", "none");
        return {};
    }
    ~Compositor()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }

private:
    QTemporaryDir m_runtime;
    pid_t m_pid = 0;
};

struct WaylandWindow {
    fixture::DataFolder data;
    glim::QtPlatform platform;
    std::unique_ptr<glim::Osnova> osnova;

    explicit WaylandWindow(const QString &frameSetting)
    {
        data.standard();
        data.text(QStringLiteral("data/iniopt.dat"), {frameSetting, QStringLiteral("False")});
        osnova = std::make_unique<glim::Osnova>(platform, data.programFolder());
    }
    template <typename T = QWidget> T *get(const char *name) const
    {
        return osnova->findChild<T *>(QString::fromLatin1(name));
    }
    // The compositor has no seat to give the window the focus, so the first activation, which
    // applies the frame setting, is delivered as the window system would deliver it.
    void activate() const
    {
        QEvent activation(QEvent::WindowActivate);
        QApplication::sendEvent(osnova.get(), &activation);
    }
};

} // namespace

class TestWayland : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void startsShowsAndPicks();
    void framelessOutline_data();
    void framelessOutline();
    void alwaysOnTopIgnored();
};

void TestWayland::initTestCase()
{
    if (!g_unavailable.isEmpty())
        QSKIP(qPrintable(g_unavailable));
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
}

void TestWayland::startsShowsAndPicks()
{
    WaylandWindow w(QStringLiteral("True"));
    QVERIFY(w.osnova->startUp().ok());
    w.osnova->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.osnova.get()));
    QCOMPARE(w.osnova->size(), QSize(727, 403));
    w.get<glim::ListBox>("GlimName")->select(5);
    QCOMPARE(w.get<QLabel>("lblInfo1(6)")->text(), fixture::DataFolder::record(5).at(0));
    QVERIFY(!w.get<glim::PictureBox>("imgGlim")->picture().isNull());
    // The drag hands the window to the compositor; without a pointer it may refuse, quietly.
    w.platform.startSystemMove(w.osnova.get());
    QVERIFY(w.osnova->isVisible());
}

void TestWayland::framelessOutline_data()
{
    QTest::addColumn<QString>("frameSetting");
    QTest::addColumn<bool>("rounded");
    QTest::newRow("frameless") << "False" << true;
    QTest::newRow("framed") << "True" << false;
}

void TestWayland::framelessOutline()
{
    QFETCH(QString, frameSetting);
    QFETCH(bool, rounded);
    WaylandWindow w(frameSetting);
    QVERIFY(w.osnova->startUp().ok());
    w.osnova->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.osnova.get()));
    w.activate();
    QCOMPARE(w.osnova->windowFlags().testFlag(Qt::FramelessWindowHint), rounded);
    QCOMPARE(w.osnova->testAttribute(Qt::WA_TranslucentBackground), rounded);
    QVERIFY(w.osnova->isVisible());
    QCOMPARE(w.osnova->height(), rounded ? 406 : 403);

    // What the window draws: nothing outside the rounded outline, the red inside.
    const QImage drawn = w.osnova->grab().toImage();
    const QColor red(192, 0, 0);
    QCOMPARE(QColor(drawn.pixel(20, 200)), red);
    for (const QPoint corner : {QPoint(0, 0), QPoint(726, 0), QPoint(0, 405), QPoint(726, 405)}) {
        if (corner.y() >= drawn.height())
            continue;
        const QColor at = QColor::fromRgba(drawn.pixel(corner));
        QVERIFY2(rounded ? at.alpha() == 0 : at == red,
                 qPrintable(QStringLiteral("(%1, %2) is %3")
                                    .arg(corner.x())
                                    .arg(corner.y())
                                    .arg(at.name(QColor::HexArgb))));
    }
    // The first straight row of the left edge is inside: the outline is the region's.
    QCOMPARE(QColor(drawn.pixel(0, 203)), red);

    // Back to the framed state through the settings panel: the window fills itself again.
    if (rounded) {
        QTest::mouseClick(w.get<QWidget>("cdOptions"), Qt::LeftButton);
        QTest::mouseClick(w.get<QWidget>("chWindow1"), Qt::LeftButton);
        w.get<glim::Label>("cdOk")->activate();
        QVERIFY(!w.osnova->windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(!w.osnova->testAttribute(Qt::WA_TranslucentBackground));
        QCOMPARE(QColor(w.osnova->grab().toImage().pixel(0, 0)), red);
    }
}

void TestWayland::alwaysOnTopIgnored()
{
    WaylandWindow w(QStringLiteral("True"));
    QVERIFY(w.osnova->startUp().ok());
    w.osnova->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.osnova.get()));
    const WId before = w.osnova->winId();
    w.platform.setStaysOnTop(w.osnova.get(), true);
    QVERIFY(!w.osnova->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(w.osnova->winId(), before); // not recreated either
    QVERIFY(w.osnova->isVisible());
}

int main(int argc, char *argv[])
{
    Compositor compositor;
    g_unavailable = compositor.start();
    if (!g_unavailable.isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen"); // started all the same, to report the skip
    QApplication app(argc, argv);
    TestWayland test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_wayland.moc"
