// glimsteps: what a user's actions cost in the real window, through the event loop and to the
// screen. The window runs on the X server (xcb) with a data folder; each action is posted as the
// user's input would arrive, and the clock stops once the frame it causes is on the X server.
//
//   glimsteps PROGRAM_FOLDER [--label TEXT] [--picks ROUNDS] [--search N] [--views N]
//             [--page N STEPS]
//
//   --picks   every row of the name list, ROUNDS times, each round in its own shuffled order
//   --search  N searches by name and N by number, each from the opening of the search panel
//   --views   N openings and closings of each viewer, page and of the settings panel; a pick of
//             every row of the badge and ball lists
//   --page    N openings of the help page, each scrolled STEPS steps down, and its closings
//   --label   put in front of every row (the data folder's variant)

#include "app/osnova.h"
#include "benchtable.h"
#include "catalogue/scroller.h"
#include "core/faulttext.h"
#include "platform/qtplatform.h"
#include "ui/fonts.h"
#include "ui/widgets.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QTimer>
#include <QWindow>
#include <xcb/xcb.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <random>

namespace {

// The program's own platform, but a message box would wait for a user: it is counted instead.
class BenchPlatform final : public glim::Platform
{
public:
    int messages = 0;

    void showMessage(QWidget *, const QString &, const QString &text, Icon) override
    {
        ++messages;
        std::fprintf(stderr, "glimsteps: message box: %s\n", qUtf8Printable(text));
    }
    void playSound(const QString &path) override { m_real.playSound(path); }
    void openAddress(const QUrl &url) override { m_real.openAddress(url); }
    void postKeystroke(QWidget *target, QChar key) override { m_real.postKeystroke(target, key); }
    void setFrameless(QWidget *w, bool on) override { m_real.setFrameless(w, on); }
    void setStaysOnTop(QWidget *w, bool on) override { m_real.setStaysOnTop(w, on); }
    void setWindowMask(QWidget *w, const QRegion &r) override { m_real.setWindowMask(w, r); }
    void startSystemMove(QWidget *w) override { m_real.startSystemMove(w); }
    void alert() override { m_real.alert(); }
    void endProgram(int code) override { std::exit(code); }

private:
    glim::QtPlatform m_real;
};

// Runs one user action to the screen. The inputs are posted; a low-priority marker follows them
// round the event queue and is posted again for as long as any other event was delivered since
// it was posted last, so that everything the inputs caused has run, the repaint (itself posted
// at low priority) included. A round trip to the X server then makes sure that the server has
// drawn the flushed frame.
class Stepper : public QObject
{
public:
    Stepper(QWidget *window, xcb_connection_t *connection)
        : m_window(window), m_connection(connection)
    {
        qApp->installEventFilter(this);
    }

    // The time from posting the inputs to the frame on the server, in ms; `frames` gets how many
    // frames the window painted in between.
    double run(const std::function<void()> &post, int *frames = nullptr)
    {
        m_frames = 0;
        m_clock.start();
        post();
        m_delivered = 0;
        QCoreApplication::postEvent(this, new QEvent(kMarker), Qt::LowEventPriority);
        m_loop.exec();
        if (frames)
            *frames = m_frames;
        return m_ms;
    }

    // Lets the event loop run `ms` longer; returns how many frames the window painted meanwhile
    // that none of the window's own timers (the lamp, the scrollers) asked for: frames that an
    // action caused after its clock had stopped.
    int framesWithin(int ms)
    {
        m_frames = 0;
        m_timerFired = false;
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
        return m_timerFired ? 0 : m_frames;
    }

    void roundTrip() const
    {
        free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    }

protected:
    bool event(QEvent *e) override
    {
        if (e->type() != kMarker)
            return QObject::event(e);
        if (m_delivered > 0 && m_clock.elapsed() < 600000) {
            m_delivered = 0;
            QCoreApplication::postEvent(this, new QEvent(kMarker), Qt::LowEventPriority);
            return true;
        }
        roundTrip();
        m_ms = m_clock.nsecsElapsed() / 1e6;
        m_loop.quit();
        return true;
    }
    bool eventFilter(QObject *receiver, QEvent *e) override
    {
        if (receiver != this)
            ++m_delivered;
        if (e->type() == QEvent::Timer && qobject_cast<QTimer *>(receiver)
            && receiver->parent() == m_window)
            m_timerFired = true;
        if (e->type() == QEvent::UpdateRequest
            && (receiver == m_window || receiver == m_window->windowHandle()))
            ++m_frames;
        return false;
    }

private:
    static constexpr QEvent::Type kMarker = QEvent::Type(QEvent::User + 1);
    QWidget *m_window;
    xcb_connection_t *m_connection;
    QEventLoop m_loop;
    QElapsedTimer m_clock;
    int m_delivered = 0;
    int m_frames = 0;
    bool m_timerFired = false;
    double m_ms = 0;
};

void postMouse(QWidget *w, QEvent::Type type, Qt::MouseButtons buttons)
{
    const QPointF at = QRectF(w->rect()).center();
    QCoreApplication::postEvent(
            w,
            new QMouseEvent(type, at, w->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier));
}

void postClick(QWidget *w)
{
    postMouse(w, QEvent::MouseButtonPress, Qt::LeftButton);
    postMouse(w, QEvent::MouseButtonRelease, Qt::NoButton);
}

void postReturn(QWidget *w)
{
    for (auto type : {QEvent::KeyPress, QEvent::KeyRelease})
        QCoreApplication::postEvent(
                w, new QKeyEvent(type, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")));
}

// What the list's drop-down does when the user clicks a row: it selects the row, then reports
// the activation.
void postPick(glim::ListBox *list, int row)
{
    QMetaObject::invokeMethod(
            list,
            [list, row] {
                list->setCurrentIndex(row);
                emit list->activated(row);
            },
            Qt::QueuedConnection);
}

struct Bench {
    glim::Osnova &window;
    Stepper &stepper;
    QString label;
    int checks = 0, lateFrames = 0, steps = 0, unpainted = 0;

    // A control by the name the window's design gives it.
    template <typename T = QWidget> T *get(const char *name) const
    {
        T *w = window.findChild<T *>(QString::fromLatin1(name));
        if (!w)
            qFatal("glimsteps: the window has no control %s", name);
        return w;
    }
    glim::ListBox *list(const char *name) const { return get<glim::ListBox>(name); }

    // A labelled run prints its label once, and its rows under it.
    std::string name(const char *what) const
    {
        return (label.isEmpty() ? std::string() : std::string("  ")) + what;
    }

    // One timed action; every tenth is followed by a look for frames that came after its clock.
    double step(const std::function<void()> &post)
    {
        int frames = 0;
        const double ms = stepper.run(post, &frames);
        unpainted += frames == 0;
        if (++steps % 10 == 0) {
            ++checks;
            lateFrames += stepper.framesWithin(20);
        }
        return ms;
    }
    void untimed(const std::function<void()> &post) { stepper.run(post); }
};

void picks(Bench &b, int rounds)
{
    glim::ListBox *list = b.list("GlimName");
    const int rows = list->count();
    std::vector<double> all;
    std::vector<std::vector<double>> byRow(static_cast<std::size_t>(rows));
    for (int round = 0; round < rounds; ++round) {
        std::vector<int> order(static_cast<std::size_t>(rows));
        for (int r = 0; r < rows; ++r)
            order[std::size_t(r)] = r;
        std::shuffle(order.begin(), order.end(), std::mt19937(unsigned(round + 1)));
        for (int row : order) {
            const double ms = b.step([&] { postPick(list, row); });
            all.push_back(ms);
            byRow[std::size_t(row)].push_back(ms);
        }
    }
    char what[96];
    std::snprintf(what, sizeof what, "pick a name, %d rows x %d", rows, rounds);
    benchtable::row(b.name(what), all);

    // Creature rows only: the section rows ("===") and the dashed rows that move the selection
    // on do other work.
    std::vector<int> creatures;
    for (int r = 0; r < rows; ++r) {
        const QString text = list->itemText(r);
        if (!text.startsWith(QLatin1String("===")) && !text.startsWith(QLatin1String("---")))
            creatures.push_back(r);
    }
    if (creatures.empty())
        return;
    const auto picksOf = [&](int row, int from, int to) {
        const std::vector<double> &all = byRow[std::size_t(row)];
        return std::vector<double>(all.begin() + from, all.begin() + to);
    };
    const auto medianOf = [&](int row, int from, int to) {
        return benchtable::summarise(picksOf(row, from, to)).median;
    };
    // The creature rows of the slowest and the fastest median over rounds [from, to).
    const auto extremes = [&](int from, int to) {
        int slowest = creatures.front(), fastest = creatures.front();
        for (int r : creatures) {
            if (medianOf(r, from, to) > medianOf(slowest, from, to))
                slowest = r;
            if (medianOf(r, from, to) < medianOf(fastest, from, to))
                fastest = r;
        }
        return std::pair(slowest, fastest);
    };
    const auto report = [&](const char *indent, std::pair<int, int> rowsShown, int from, int to) {
        const auto [slowest, fastest] = rowsShown;
        std::snprintf(what, sizeof what, "%sslowest creature row (%d), its median", indent,
                      slowest);
        benchtable::row(b.name(what), picksOf(slowest, from, to));
        std::snprintf(what, sizeof what, "%sfastest creature row (%d), its median", indent,
                      fastest);
        benchtable::row(b.name(what), picksOf(fastest, from, to));
        std::snprintf(what, sizeof what, "%sslowest / fastest creature row", indent);
        benchtable::note(b.name(what), medianOf(slowest, from, to) / medianOf(fastest, from, to),
                         "ratio");
    };
    report("  ", extremes(0, rounds), 0, rounds);

    // The slowest of some 250 medians is also the one that drew the most noise, and the
    // fastest the least, so the ratio above overstates the spread between rows. Rows chosen on
    // the first half of the rounds and timed on the other half carry no such bias; noise in
    // the choice may miss the true extremes, so this ratio may understate the spread: the two
    // bracket it.
    if (rounds >= 4) {
        const int half = rounds / 2;
        std::snprintf(what, sizeof what, "  rows chosen on rounds 1-%d, timed on %d-%d:", half,
                      half + 1, rounds);
        std::printf("  %s\n", b.name(what).c_str());
        report("    ", extremes(0, half), half, rounds);
    }
}

void search(Bench &b, int n)
{
    glim::ListBox *list = b.list("GlimName");
    auto *cdFind = b.get("cdFind");
    // The panel's controls are made as it first opens.
    QLineEdit *txtFind = nullptr;
    QWidget *pctFind = nullptr;
    std::vector<double> open, byName, byNumber;
    int missed = 0;
    std::mt19937 random(7);
    std::vector<int> creatures;
    for (int r = 0; r < list->count(); ++r) {
        const QString text = list->itemText(r);
        if (!text.startsWith(QLatin1String("===")) && !text.startsWith(QLatin1String("---")))
            creatures.push_back(r);
    }
    for (int i = 0; i < n; ++i) {
        // By name, typed in lower case: the search ignores letter case.
        const int row = creatures[random() % creatures.size()];
        open.push_back(b.step([&] { postClick(cdFind); }));
        if (!txtFind) {
            txtFind = b.get<QLineEdit>("txtFind");
            pctFind = b.get("pctFind");
        }
        b.untimed([&] { txtFind->setText(list->itemText(row).toLower()); });
        byName.push_back(b.step([&] { postReturn(txtFind); }));
        missed += list->currentIndex() != row;

        // By number, as the by-number list writes it.
        open.push_back(b.step([&] { postClick(cdFind); }));
        b.untimed([&] { postClick(b.get("chFindNum")); });
        const QString number =
                QStringLiteral("%1").arg(1 + int(random() % 251), 3, 10, QLatin1Char('0'));
        b.untimed([&] { txtFind->setText(number); });
        byNumber.push_back(b.step([&] { postReturn(txtFind); }));
        missed += pctFind->isVisible();
        b.untimed([&] { postClick(b.get("chFindNam")); });
        if (pctFind->isVisible()) // not found: the panel is still open
            b.untimed([&] { postClick(cdFind); });
    }
    benchtable::row(b.name("open the search panel"), open);
    benchtable::row(b.name("search by name (Enter) back to the record"), byName);
    benchtable::row(b.name("search by number (Enter) back to the record"), byNumber);
    if (missed)
        benchtable::note(b.name("searches that did not find their creature"), missed);
}

void views(Bench &b, int n)
{
    std::map<std::string, std::vector<double>> times;
    std::vector<double> badgePicks, ballPicks;
    const auto pickAll = [&](glim::ListBox *list, std::vector<double> &into) {
        for (int r = 0; r < list->count(); ++r)
            into.push_back(b.step([&] { postPick(list, r); }));
    };
    for (int i = 0; i < n; ++i) {
        times["badge viewer: open"].push_back(b.step([&] { postClick(b.get("cdBadge")); }));
        if (i == 0)
            pickAll(b.list("Badges"), badgePicks);
        times["badge viewer: close"].push_back(b.step([&] { postClick(b.get("cdBadge")); }));
        times["ball viewer: open"].push_back(b.step([&] { postClick(b.get("cdBall")); }));
        if (i == 0)
            pickAll(b.list("Balls"), ballPicks);
        times["ball viewer: close"].push_back(b.step([&] { postClick(b.get("cdBall")); }));
        times["help page: open"].push_back(b.step([&] { postClick(b.get("cdHelp")); }));
        times["help page: close"].push_back(b.step([&] { postClick(b.get("cdHelp")); }));
        times["about page: open"].push_back(b.step([&] { postClick(b.get("cdAbout")); }));
        times["about page: close"].push_back(b.step([&] { postClick(b.get("cdAbout")); }));
        times["settings panel: open"].push_back(b.step([&] { postClick(b.get("cdOptions")); }));
        times["settings panel: close (cancel)"].push_back(
                b.step([&] { postClick(b.get("cdCancel")); }));
    }
    for (const char *what :
         {"badge viewer: open", "badge viewer: close", "ball viewer: open", "ball viewer: close",
          "help page: open", "help page: close", "about page: open", "about page: close",
          "settings panel: open", "settings panel: close (cancel)"})
        benchtable::row(b.name(what), times[what]);
    benchtable::row(b.name("pick a badge, every row"), badgePicks);
    benchtable::row(b.name("pick a ball, every row"), ballPicks);
}

void page(Bench &b, int n, int steps)
{
    std::vector<double> open, scroll, close;
    for (int i = 0; i < n; ++i) {
        open.push_back(b.step([&] { postClick(b.get("cdHelp")); }));
        if (i == 0) {
            // A press and release of the down arrow makes "down" the direction of the ticks; the
            // arrow is made with the page, as it first opens.
            QWidget *down = b.get("pctUD2(1)");
            b.untimed([&] {
                postMouse(down, QEvent::MouseButtonPress, Qt::LeftButton);
                postMouse(down, QEvent::MouseButtonRelease, Qt::NoButton);
            });
        }
        // A step is one tick of the scroller's timer, as holding the arrow gives every 10 ms.
        glim::Scroller &scroller = b.window.pageScroller();
        for (int s = 0; s < steps; ++s)
            scroll.push_back(b.step([&] {
                QMetaObject::invokeMethod(
                        &scroller, [&scroller] { scroller.tick(); }, Qt::QueuedConnection);
            }));
        close.push_back(b.step([&] { postClick(b.get("cdHelp")); }));
    }
    benchtable::row(b.name("open"), open);
    benchtable::row(b.name("one scroll step down"), scroll);
    benchtable::row(b.name("close"), close);
}

int usage()
{
    std::fprintf(stderr,
                 "usage: glimsteps PROGRAM_FOLDER [--label TEXT] [--picks ROUNDS] "
                 "[--search N] [--views N] [--page N STEPS]\n");
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty())
        return usage();
    auto *x11 = app.nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) {
        std::fprintf(stderr, "glimsteps: needs the xcb platform and an X server in DISPLAY\n");
        return 1;
    }
    glim::installFontSubstitutes();
    BenchPlatform platform;
    glim::Osnova window(platform, args.first());
    if (const glim::Fault fault = window.startUp(); !fault.ok()) {
        std::fprintf(stderr, "glimsteps: %s\n", qUtf8Printable(glim::faultText(fault)));
        return 1;
    }
    Stepper stepper(&window, x11->connection());
    window.show();
    while (!window.windowHandle() || !window.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    stepper.framesWithin(200);

    Bench b{window, stepper, {}};
    for (int i = 1; i < args.size(); ++i) {
        const QString a = args.at(i);
        const auto number = [&](int at) { return at < args.size() ? args.at(at).toInt() : 0; };
        if (a == QLatin1String("--label") && i + 1 < args.size()) {
            b.label = args.at(++i);
            std::printf("  %s\n", qUtf8Printable(b.label));
        } else if (a == QLatin1String("--picks") && number(i + 1) > 0) {
            picks(b, number(++i));
        } else if (a == QLatin1String("--search") && number(i + 1) > 0) {
            search(b, number(++i));
        } else if (a == QLatin1String("--views") && number(i + 1) > 0) {
            views(b, number(++i));
        } else if (a == QLatin1String("--page") && number(i + 1) > 0 && number(i + 2) > 0) {
            page(b, number(i + 1), number(i + 2));
            i += 2;
        } else {
            return usage();
        }
    }
    benchtable::note(b.name("peak resident memory (VmHWM), MiB"),
                     benchtable::mib(benchtable::procKb(0, "status", "VmHWM")));
    std::printf("  %s%d steps, %d of them with no frame; %d frames after the clock stopped in %d "
                "steps checked; %d message boxes\n",
                b.label.isEmpty() ? "" : "  ", b.steps, b.unpainted, b.lateFrames, b.checks,
                platform.messages);
    return 0;
}
