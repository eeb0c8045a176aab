// The sound button on a real audio stack: a private PulseAudio server with a null sink, whose
// monitor is recorded while the program plays; the cases that play are skipped when pulseaudio
// or parec is missing. The program itself runs as a child process of this test (the same
// executable with --child), so that its exit, after a storm of clicks, is observed as it
// happens, and so that what it has loaded can be seen in its own memory map.

#include "app/osnova.h"
#include "core/faulttext.h"
#include "fixture.h"
#include "platform/qtplatform.h"
#include "ui/widgets.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtEndian>

#include <cmath>

#include <csignal>
#include <sys/prctl.h>

namespace {

// Every process the test starts ends with it, however the test ends: by its own cleanup, by
// QtTest's watchdog (which aborts, skipping cleanupTestCase) or by a kill from outside.
void tieToTest(QProcess &process)
{
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

constexpr int kRate = 44100;

// A tone at the rate the monitor is recorded at, loud enough to stand clear of silence.
QByteArray tone(double hertz, int milliseconds)
{
    return fixture::wav(milliseconds, hertz, kRate, 12000);
}

// Whether Qt Multimedia is mapped into this process.
bool multimediaLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Multimedia");
}

// The real platform, which also says on stderr when it gives the alert sound.
struct ReportingPlatform final : glim::QtPlatform {
    using QtPlatform::QtPlatform;
    void alert() override
    {
        std::fprintf(stderr, "alert\n");
        QtPlatform::alert();
    }
};

// The child: the window with the real platform, its audio module looked for in `moduleFolder`;
// picks `row`, clicks cdSound `clicks` times `gapMs` apart, waits `tailMs` and ends through the
// exit button. It says on stderr whether Qt Multimedia was loaded before the first click and
// after the last.
int child(const QStringList &args)
{
    const QString folder = args.at(0);
    const int row = args.at(1).toInt(), clicks = args.at(2).toInt(), gapMs = args.at(3).toInt(),
              tailMs = args.at(4).toInt();
    ReportingPlatform platform(args.at(5));
    glim::Osnova window(platform, folder);
    if (const glim::Fault fault = window.startUp(); !fault.ok()) {
        std::fprintf(stderr, "start-up: %s\n", qPrintable(glim::faultText(fault)));
        return 3;
    }
    window.show();
    window.findChild<glim::ListBox *>(QStringLiteral("GlimName"))->select(row);
    QPushButton *sound = window.findChild<QPushButton *>(QStringLiteral("cdSound"));
    std::fprintf(stderr, "multimedia before: %s\n", multimediaLoaded() ? "yes" : "no");
    for (int i = 0; i < clicks; ++i) {
        sound->click();
        if (gapMs > 0)
            QTest::qWait(gapMs);
    }
    std::fprintf(stderr, "multimedia after: %s\n", multimediaLoaded() ? "yes" : "no");
    QTimer::singleShot(tailMs, window.findChild<QPushButton *>(QStringLiteral("cdExit")),
                       &QPushButton::click);
    return QApplication::exec();
}

} // namespace

class TestRealSound : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void audioLayerLoadsOnFirstSound_data();
    void audioLayerLoadsOnFirstSound();
    void playsTheTone();
    void aSecondClickStartsAgain();
    void brokenFileGivesNoHang_data();
    void brokenFileGivesNoHang();
    void clickStormExitsCleanly();

private:
    struct Run {
        int code = -1;
        bool crashed = true;
        QByteArray err;
    };
    Run runChild(int clicks, int gapMs, int tailMs, int timeoutMs = 20000,
                 const QString &moduleFolder = QStringLiteral(GLIM_RUNTIME_DIR));
    QByteArray record(int clicks, int gapMs, int tailMs);
    QByteArray recordOnce(int clicks, int gapMs, int tailMs);
    static QVector<double> samples(const QByteArray &raw);

    QTemporaryDir m_pulseDir;
    QProcess m_pulse;
    QString m_server;
    bool m_pulseUp = false;
    fixture::DataFolder m_data;
    static constexpr int kRow = 6; // a row with a sound in the standard data
};

void TestRealSound::initTestCase()
{
    m_data.standard();
    if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty()) {
        qInfo("the cases that play need pulseaudio, parec and pactl (packages pulseaudio, "
              "pulseaudio-utils)");
        return;
    }
    const QString socket = m_pulseDir.filePath(QStringLiteral("native"));
    m_server = QStringLiteral("unix:") + socket;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), m_pulseDir.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_pulseDir.path());
    env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), m_pulseDir.filePath(QStringLiteral("run")));
    m_pulse.setProcessEnvironment(env);
    tieToTest(m_pulse);
    m_pulse.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // A shared machine may be slow to bring the server up: a few attempts, each waiting for
    // the server to answer rather than for a fixed time.
    bool up = false;
    for (int attempt = 0; attempt < 3 && !up; ++attempt) {
        m_pulse.start(QStringLiteral("pulseaudio"),
                      {"-n", "--daemonize=no", "--exit-idle-time=-1", "--disable-shm=yes",
                       "--log-level=error", "-L", "module-null-sink sink_name=glimtest", "-L",
                       "module-native-protocol-unix auth-anonymous=1 socket=" + socket});
        if (!m_pulse.waitForStarted(5000))
            continue;
        for (int i = 0; i < 100 && !up && m_pulse.state() == QProcess::Running; ++i) {
            QProcess info;
            info.start(QStringLiteral("pactl"), {"-s", m_server, "set-default-sink", "glimtest"});
            up = info.waitForFinished(5000) && info.exitCode() == 0;
            if (!up)
                QTest::qWait(100);
        }
        if (!up) {
            m_pulse.kill();
            m_pulse.waitForFinished(3000);
        }
    }
    if (!up) {
        qInfo("the private PulseAudio server did not start");
        return;
    }
    m_pulseUp = true;
    qputenv("PULSE_SERVER", m_server.toLocal8Bit());
}

void TestRealSound::init()
{
    if (!m_pulseUp && qstrcmp(QTest::currentTestFunction(), "audioLayerLoadsOnFirstSound") != 0)
        QSKIP("no private PulseAudio server");
}

void TestRealSound::cleanupTestCase()
{
    if (m_pulse.state() != QProcess::NotRunning) {
        m_pulse.terminate();
        if (!m_pulse.waitForFinished(5000))
            m_pulse.kill();
    }
}

TestRealSound::Run TestRealSound::runChild(int clicks, int gapMs, int tailMs, int timeoutMs,
                                           const QString &moduleFolder)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("PULSE_SERVER"), m_server);
    p.setProcessEnvironment(env);
    tieToTest(p);
    p.start(QCoreApplication::applicationFilePath(),
            {"--child", m_data.programFolder(), QString::number(kRow), QString::number(clicks),
             QString::number(gapMs), QString::number(tailMs), moduleFolder});
    Run run;
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished(3000);
        run.err = "timed out";
        return run;
    }
    run.code = p.exitCode();
    run.crashed = p.exitStatus() != QProcess::NormalExit;
    run.err = p.readAllStandardError();
    return run;
}

// Records the null sink's monitor (mono, 16 bits) while the child plays. A fresh server may
// deliver nothing to its first recording stream while the sink wakes up; such a recording,
// shorter than half the run, is made again.
QByteArray TestRealSound::record(int clicks, int gapMs, int tailMs)
{
    QByteArray raw;
    for (int attempt = 0; attempt < 3; ++attempt) {
        raw = recordOnce(clicks, gapMs, tailMs);
        if (raw.size() / 2 >= qint64(kRate) * (clicks * gapMs + tailMs) / 2000)
            break;
        qInfo("recording attempt %d gave %.2f s; again", attempt + 1, raw.size() / 2.0 / kRate);
    }
    return raw;
}

QByteArray TestRealSound::recordOnce(int clicks, int gapMs, int tailMs)
{
    QProcess parec;
    QByteArray raw;
    QObject::connect(&parec, &QProcess::readyReadStandardOutput, &parec,
                     [&] { raw += parec.readAllStandardOutput(); });
    parec.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    tieToTest(parec);
    parec.start(QStringLiteral("parec"),
                {"-s", m_server, "-d", "glimtest.monitor", "--raw", "--format=s16le",
                 "--rate=44100", "--channels=1", "--latency-msec=20"});
    if (!parec.waitForStarted(5000))
        return {};
    // Recording has begun once parec's stream exists on the server.
    for (int i = 0; i < 100; ++i) {
        QProcess list;
        list.start(QStringLiteral("pactl"), {"-s", m_server, "list", "short", "source-outputs"});
        list.waitForFinished(5000);
        if (!list.readAllStandardOutput().trimmed().isEmpty())
            break;
        QTest::qWait(50);
    }
    const Run run = runChild(clicks, gapMs, tailMs);
    QTest::qWait(100); // the monitor's own latency, 20 ms asked for
    parec.terminate();
    parec.waitForFinished(5000);
    raw += parec.readAllStandardOutput();
    if (run.crashed || run.code != 0)
        qWarning("child: code %d, %s", run.code, run.err.constData());
    return raw;
}

QVector<double> TestRealSound::samples(const QByteArray &raw)
{
    QVector<double> out(raw.size() / 2);
    for (int i = 0; i < out.size(); ++i)
        out[i] = qFromLittleEndian<qint16>(raw.constData() + 2 * i) / 32768.0;
    return out;
}

namespace {

// 10 ms windows louder than a quiet floor.
int loudWindows(const QVector<double> &s, int *first = nullptr, int *last = nullptr)
{
    const int w = kRate / 100;
    int loud = 0;
    for (int start = 0; start + w <= s.size(); start += w) {
        double sum = 0;
        for (int i = start; i < start + w; ++i)
            sum += s[i] * s[i];
        if (std::sqrt(sum / w) > 0.05) {
            if (first && loud == 0)
                *first = start;
            if (last)
                *last = start + w;
            ++loud;
        }
    }
    return loud;
}

double dominantFrequency(const QVector<double> &s, int from, int to)
{
    double best = 0, bestPower = -1;
    for (double f = 100; f <= 4000; f += 2) {
        // Goertzel: the power of one frequency.
        const double k = 2 * std::cos(2 * M_PI * f / kRate);
        double a = 0, b = 0;
        for (int i = from; i < to; ++i) {
            const double c = s[i] + k * a - b;
            b = a;
            a = c;
        }
        const double power = a * a + b * b - k * a * b;
        if (power > bestPower) {
            bestPower = power;
            best = f;
        }
    }
    return best;
}

} // namespace

void TestRealSound::audioLayerLoadsOnFirstSound_data()
{
    QTest::addColumn<QString>("module"); // what lies where the module is looked for
    QTest::addColumn<bool>("loads");
    QTest::newRow("the module beside the program") << "built" << true;
    QTest::newRow("no module") << "" << false;
    QTest::newRow("a file that is no library") << "text" << false;
    QTest::newRow("a library without the entry point") << "foreign" << false;
}

// The program starts without the audio layer and loads it with the first sound. Without its
// module every click gives the alert and a line on stderr, and the program goes on and ends as
// usual.
void TestRealSound::audioLayerLoadsOnFirstSound()
{
    QFETCH(QString, module);
    QFETCH(bool, loads);
    if (loads && !m_pulseUp)
        QSKIP("playing needs the private PulseAudio server");
    m_data.bytes(QStringLiteral("data/dns/") + fixture::DataFolder::key(kRow) + ".glm",
                 tone(440, 100));
    QTemporaryDir folder;
    const QString modulePath = folder.filePath(glim::QtPlatform::audioModuleName());
    if (module == QLatin1String("text")) {
        QFile file(modulePath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a library\n");
    } else if (module == QLatin1String("foreign")) {
        const QDir plugins(QLibraryInfo::path(QLibraryInfo::PluginsPath)
                           + QStringLiteral("/platforms"));
        const QStringList any = plugins.entryList({QStringLiteral("*.so")}, QDir::Files);
        if (any.isEmpty())
            QSKIP("no Qt plugin to stand in for a foreign library");
        QVERIFY(QFile::copy(plugins.filePath(any.first()), modulePath));
    }
    const Run run = runChild(2, 50, 100, 20000,
                             module == QLatin1String("built") ? QStringLiteral(GLIM_RUNTIME_DIR)
                                                              : folder.path());
    QVERIFY2(!run.crashed && run.code == 0, run.err.constData());
    QVERIFY2(run.err.contains("multimedia before: no"), run.err.constData());
    if (loads) {
        QVERIFY2(run.err.contains("multimedia after: yes"), run.err.constData());
        QVERIFY2(!run.err.contains("alert"), run.err.constData());
        return;
    }
    QVERIFY2(run.err.contains("multimedia after: no"), run.err.constData());
    QCOMPARE(run.err.count("alert\n"), 2);
    QCOMPARE(run.err.count("sound not played"), 2);
    QVERIFY2(run.err.contains(module.isEmpty() ? "the audio module /" : "cannot be loaded"),
             run.err.constData());
}

void TestRealSound::playsTheTone()
{
    m_data.bytes(QStringLiteral("data/dns/") + fixture::DataFolder::key(kRow) + ".glm",
                 tone(880, 1000));
    const QVector<double> s = samples(record(1, 0, 1600));
    int first = 0, last = 0;
    const int loud = loudWindows(s, &first, &last);
    qInfo("recorded %.2f s, tone audible in %d of 100 windows of 10 ms", s.size() / double(kRate),
          loud);
    QVERIFY2(loud >= 80, qPrintable(QString::number(loud)));
    QVERIFY(loud <= 105);
    const double f = dominantFrequency(s, first, qMin(last, first + kRate / 2));
    qInfo("dominant frequency %.0f Hz", f);
    QVERIFY2(std::abs(f - 880) < 880 * 0.03, qPrintable(QString::number(f)));
}

void TestRealSound::aSecondClickStartsAgain()
{
    // Two clicks 600 ms apart: the sound restarts, so it lasts well over its 1.0 s (how much
    // depends on how late the stream starts); two sounds mixed would be twice as loud.
    m_data.bytes(QStringLiteral("data/dns/") + fixture::DataFolder::key(kRow) + ".glm",
                 tone(660, 1000));
    const QVector<double> s = samples(record(2, 600, 1800));
    int first = 0, last = 0;
    const int loud = loudWindows(s, &first, &last);
    qInfo("audible in %d windows of 10 ms, from %.2f s to %.2f s", loud, first / double(kRate),
          last / double(kRate));
    QVERIFY2(loud >= 115 && loud <= 190, qPrintable(QString::number(loud)));
    double peak = 0;
    for (double v : s)
        peak = qMax(peak, std::abs(v));
    QVERIFY2(peak < 12000 / 32768.0 * 1.2, qPrintable(QString::number(peak)));
}

void TestRealSound::brokenFileGivesNoHang_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("cut in the header") << tone(440, 100).left(30);
    QTest::newRow("cut in the samples") << tone(440, 100).left(2000);
    QTest::newRow("not a wave") << QByteArray(5000, 'z');
}

void TestRealSound::brokenFileGivesNoHang()
{
    QFETCH(QByteArray, bytes);
    m_data.bytes(QStringLiteral("data/dns/") + fixture::DataFolder::key(kRow) + ".glm", bytes);
    QElapsedTimer clock;
    clock.start();
    const Run run = runChild(3, 10, 100, 10000);
    QVERIFY2(!run.crashed && run.code == 0, run.err.constData());
    QVERIFY2(run.err.contains("звук не воспроизведён"), run.err.constData());
    QVERIFY2(clock.elapsed() < 8000, qPrintable(QString::number(clock.elapsed())));
}

void TestRealSound::clickStormExitsCleanly()
{
    m_data.bytes(QStringLiteral("data/dns/") + fixture::DataFolder::key(kRow) + ".glm",
                 tone(440, 300));
    int clean = 0;
    for (int run = 0; run < 20; ++run) {
        const Run r = runChild(2000, 0, 50, 60000);
        if (!r.crashed && r.code == 0)
            ++clean;
        else
            qWarning("run %d: code %d, crashed %d: %s", run, r.code, int(r.crashed),
                     r.err.constData());
    }
    qInfo("%d of 20 runs of 2000 clicks ended cleanly", clean);
    QCOMPARE(clean, 20);
}

int main(int argc, char *argv[])
{
    if (argc >= 8 && qstrcmp(argv[1], "--child") == 0) {
        QApplication app(argc, argv);
        QStringList args;
        for (int i = 2; i < 8; ++i)
            args.append(QString::fromLocal8Bit(argv[i]));
        return child(args);
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestRealSound test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_realsound.moc"
