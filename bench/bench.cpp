// glimbench: start-up and pick figures of the real window on the shipped data, as ratios.
//   glimbench startup [N]   start to first painted frame and peak memory, against an empty window
//   glimbench pick [N]      N picks over all 256 rows: median, worst, spread across rows, growth
// (internal) glimbench --child empty|glimarium: one start, prints "ms rss_kb" after the first paint

#include "app/osnova.h"
#include "platform/platform.h"
#include "recorder.h"
#include "ui/fonts.h"
#include "ui/widgets.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

namespace {

// Nothing blocks a benchmark: no dialog, no sound, no browser; the recorder only counts.
using QuietPlatform = RecordingPlatform;

long peakRssKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Reports the time from process start to the end of the first paint of `window`.
class FirstPaint : public QObject
{
public:
    FirstPaint(QWidget *window, const QElapsedTimer &clock) : m_clock(clock)
    {
        window->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            QTimer::singleShot(0, [this] {
                std::printf("%.3f %ld\n", m_clock.nsecsElapsed() / 1e6, peakRssKb());
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    const QElapsedTimer &m_clock;
    bool m_done = false;
};

enum class Kind { Empty, Label, Glimarium };

int child(int argc, char *argv[], Kind kind, const QElapsedTimer &clock)
{
    QApplication app(argc, argv);
    QuietPlatform platform;
    std::unique_ptr<QWidget> window;
    if (kind == Kind::Glimarium) {
        glim::installFontSubstitutes();
        auto osnova = std::make_unique<glim::Osnova>(platform, QStringLiteral(GLIM_PROGRAM_DIR));
        if (const QString error = osnova->startUp(); !error.isEmpty()) {
            std::fprintf(stderr, "%s\n", qUtf8Printable(error));
            return 1;
        }
        window = std::move(osnova);
    } else {
        window = std::make_unique<QWidget>();
        window->setFixedSize(727, 403);
        window->setWindowTitle(QStringLiteral("Glimarium"));
        if (kind == Kind::Label) {
            // The least a window with text costs: the font system comes up for one line.
            auto *label = new QLabel(QStringLiteral("Глимариум"), window.get());
            label->move(10, 10);
        }
    }
    FirstPaint first(window.get(), clock);
    window->show();
    return app.exec();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

int startup(const QString &self, int runs)
{
    const QStringList kinds = {QStringLiteral("empty"), QStringLiteral("label"),
                               QStringLiteral("glimarium")};
    std::vector<double> ms[3], rss[3];
    for (int i = 0; i < runs; ++i) {
        for (int which = 0; which < 3; ++which) { // side by side, in turn
            QProcess p;
            p.start(self, {QStringLiteral("--child"), kinds[which]});
            p.waitForFinished(30000);
            const QList<QByteArray> out = p.readAllStandardOutput().trimmed().split(' ');
            if (p.exitCode() != 0 || out.size() != 2) {
                std::fprintf(stderr, "child failed: %s\n", p.readAllStandardError().constData());
                return 1;
            }
            ms[which].push_back(out[0].toDouble());
            rss[which].push_back(out[1].toDouble());
        }
    }
    const double e = median(ms[0]), l = median(ms[1]), g = median(ms[2]);
    const double er = median(rss[0]), lr = median(rss[1]), gr = median(rss[2]);
    std::printf(
            "start to first paint (median of %d): empty window %.1f ms, window with one label %.1f ms, "
            "Glimarium %.1f ms\n",
            runs, e, l, g);
    std::printf("  ratio to the empty window %.2f (goal <= 1.15), to the one-label window %.2f\n",
                g / e, g / l);
    std::printf(
            "peak resident memory (median): empty %.0f KiB, one label %.0f KiB, Glimarium %.0f KiB\n",
            er, lr, gr);
    std::printf("  ratio to the empty window %.2f (goal <= 1.30), to the one-label window %.2f\n",
                gr / er, gr / lr);
    return 0;
}

int pick(int argc, char *argv[], int picks)
{
    QApplication app(argc, argv);
    glim::installFontSubstitutes();
    QuietPlatform platform;
    glim::Osnova window(platform, QStringLiteral(GLIM_PROGRAM_DIR));
    if (const QString error = window.startUp(); !error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(error));
        return 1;
    }
    window.show();
    QCoreApplication::processEvents();
    glim::ListBox *list = window.findChild<glim::ListBox *>(QStringLiteral("GlimName"));
    std::vector<double> all;
    std::vector<std::vector<double>> byRow(256);
    long rssAfterFirstRound = 0;
    for (int i = 0; i < picks; ++i) {
        const int row = i % 256;
        QElapsedTimer t;
        t.start();
        list->select(row);
        window.repaint(); // the record and the picture on screen
        const double ms = t.nsecsElapsed() / 1e6;
        all.push_back(ms);
        byRow[row].push_back(ms);
        if (i == 511)
            rssAfterFirstRound = peakRssKb();
        QCoreApplication::processEvents();
    }
    std::vector<double> rowMedians;
    for (const auto &r : byRow)
        rowMedians.push_back(median(r));
    const double med = median(all);
    const double worst = *std::max_element(all.begin(), all.end());
    const auto [lo, hi] = std::minmax_element(rowMedians.begin(), rowMedians.end());
    std::printf(
            "pick, %d picks over 256 rows: median %.3f ms (ratio to the 2 ms goal %.2f), worst %.3f ms\n",
            picks, med, med / 2.0, worst);
    std::printf("row medians from %.3f to %.3f ms (slowest/fastest %.2f; slowest row %d)\n", *lo,
                *hi, *hi / *lo, int(hi - rowMedians.begin()));
    std::vector<double> entryMedians;
    for (int r = 0; r < 256; ++r) {
        if ((r >= 2 && r <= 152) || r >= 156)
            entryMedians.push_back(rowMedians[r]);
    }
    const auto [elo, ehi] = std::minmax_element(entryMedians.begin(), entryMedians.end());
    std::printf("creature rows only: from %.3f to %.3f ms (slowest/fastest %.2f)\n", *elo, *ehi,
                *ehi / *elo);
    std::printf(
            "peak memory after 512 picks %ld KiB, after %d picks %ld KiB (growth ratio %.3f); failures %d\n",
            rssAfterFirstRound, picks, peakRssKb(), double(peakRssKb()) / rssAfterFirstRound,
            int(platform.messages.size()));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QElapsedTimer clock;
    clock.start();
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == QLatin1String("--child") && argc > 2)
        return child(argc, argv,
                     QByteArray(argv[2]) == "glimarium"       ? Kind::Glimarium
                             : QByteArray(argv[2]) == "label" ? Kind::Label
                                                              : Kind::Empty,
                     clock);
    const int n = argc > 2 ? std::atoi(argv[2]) : 0;
    if (mode == QLatin1String("startup"))
        return startup(QString::fromLocal8Bit(argv[0]), n > 0 ? n : 20);
    if (mode == QLatin1String("pick"))
        return pick(argc, argv, n > 0 ? n : 10000);
    std::fprintf(stderr, "usage: glimbench startup [runs] | pick [picks]\n");
    return 2;
}
