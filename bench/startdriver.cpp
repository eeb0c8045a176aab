// glimstart: the start-up of whole programs on a real X server, timed from just before the
// program is started (fork and exec) to the moment its first frame, with the colours its design
// gives it, is on the screen, read back from the X server. It links no Qt, so that it has no
// share in what it measures; it needs the X server in DISPLAY and no window manager.
//
//   glimstart [--repetitions N] [--rounds N] [--settle MS] [--log FILE]
//             --program NAME KIND PATH ... [--ratio NAME NAME ...]
//
// KIND names the pixels that prove the first frame: "empty", "label" or "glimarium". The rounds
// are interleaved: after one warm-up round, round r starts the programs in an order rotated by
// r. After its frame a program is left SETTLE_MS to do what it does after it, then its peak
// resident memory (VmHWM) and proportional memory (Pss) are read and it is killed. A ratio is
// paired: the first program's time over the second's within each round.
//
// The whole run (warm-up and rounds) is repeated REPETITIONS times, one after another, and each
// figure is shown for every repetition (the median of its rounds), with the median of the
// repetitions and their spread (the largest less the smallest): a goal of a few per cent is only
// met when the spread between repetitions is smaller than the margin.

#include "benchtable.h"
#include "xscreen.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using benchx::Pixel;
using benchx::Screen;

// Window coordinates; for the program, points of the red window, the black picture frame and
// information area, and the white picture box, from the top to the bottom edge.
const std::map<std::string, std::vector<Pixel>> kFirstFrames = {
        {"empty", {{20, 200, 0, 0, 160}, {720, 30, 0, 0, 160}, {700, 395, 0, 0, 160}}},
        {"label", {{20, 200, 0, 96, 0}, {700, 395, 0, 96, 0}, {310, 40, 255, 224, 0}}},
        {"glimarium",
         {{20, 200, 192, 0, 0},
          {720, 30, 192, 0, 0},
          {10, 395, 192, 0, 0},
          {49, 63, 0, 0, 0},
          {368, 60, 0, 0, 0},
          {60, 300, 255, 255, 255}}},
};

// One program's figures, each round's, for every repetition.
struct Figures {
    std::vector<double> ms, peakMib, pssMib;
};

struct Program {
    std::string name, kind, path;
    std::vector<Figures> repetitions;
};

using benchx::now;
using benchx::pause;

// One start of `program`; false with a message when it fails to show its frame.
bool startOnce(Screen &screen, Program &program, int settleMs, const std::string &log, bool record)
{
    const std::vector<Pixel> &pixels = kFirstFrames.at(program.kind);
    const double t0 = now();
    const pid_t pid = fork();
    if (pid == 0) {
        const int out =
                open(log.empty() ? "/dev/null" : log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        dup2(out, 1);
        dup2(out, 2);
        char *argv[] = {const_cast<char *>(program.path.c_str()), nullptr};
        execv(argv[0], argv);
        _exit(127);
    }
    if (pid < 0)
        return false;

    xcb_window_t window = 0;
    double t1 = 0;
    int status = 0;
    bool exited = false;
    while (now() - t0 < 20000) {
        if (!window)
            window = screen.windowOf(pid);
        if (window && screen.shows(window, pixels)) {
            t1 = now();
            break;
        }
        if (waitpid(pid, &status, WNOHANG) == pid) {
            exited = true;
            break;
        }
        pause(200);
    }
    if (t1 == 0) {
        std::string seen;
        if (window)
            screen.shows(window, pixels, &seen);
        std::fprintf(stderr, "glimstart: %s: %s%s\n", program.path.c_str(),
                     exited ? "ended before its first frame" : "no first frame in 20 s",
                     window ? (", on screen:" + seen).c_str() : ", no window");
        if (!exited) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
        }
        return false;
    }

    pause(long(settleMs) * 1000);
    const long peak = benchtable::procKb(pid, "status", "VmHWM");
    const long pss = benchtable::procKb(pid, "smaps_rollup", "Pss");
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    if (record) {
        Figures &f = program.repetitions.back();
        f.ms.push_back(t1 - t0);
        f.peakMib.push_back(benchtable::mib(peak));
        f.pssMib.push_back(benchtable::mib(pss));
    }
    return true;
}

int usage()
{
    std::fprintf(stderr,
                 "usage: glimstart [--repetitions N] [--rounds N] [--settle MS] [--log FILE] "
                 "--program NAME "
                 "KIND PATH ... [--ratio NAME NAME ...]\n");
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    int repetitions = 1, rounds = 21, settleMs = 250;
    std::string log;
    std::vector<Program> programs;
    std::vector<std::pair<std::string, std::string>> ratios;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const int left = argc - i - 1;
        if (a == "--repetitions" && left >= 1)
            repetitions = std::atoi(argv[++i]);
        else if (a == "--rounds" && left >= 1)
            rounds = std::atoi(argv[++i]);
        else if (a == "--settle" && left >= 1)
            settleMs = std::atoi(argv[++i]);
        else if (a == "--log" && left >= 1)
            log = argv[++i];
        else if (a == "--program" && left >= 3 && kFirstFrames.count(argv[i + 2])) {
            programs.push_back({argv[i + 1], argv[i + 2], argv[i + 3], {}});
            i += 3;
        } else if (a == "--ratio" && left >= 2) {
            ratios.emplace_back(argv[i + 1], argv[i + 2]);
            i += 2;
        } else {
            return usage();
        }
    }
    if (programs.empty() || rounds < 1 || repetitions < 1)
        return usage();
    Screen screen;
    if (!screen.open()) {
        std::fprintf(stderr, "glimstart: no X server in DISPLAY\n");
        return 1;
    }

    const int n = int(programs.size());
    for (int rep = 0; rep < repetitions; ++rep) {
        for (Program &p : programs)
            p.repetitions.emplace_back();
        for (int r = -1; r < rounds; ++r) { // round -1 warms the file cache and is not counted
            for (int k = 0; k < n; ++k) {
                if (!startOnce(screen, programs[std::size_t((k + std::max(r, 0)) % n)], settleMs,
                               log, r >= 0))
                    return 1;
            }
        }
    }

    // The median of each repetition's rounds of one figure.
    const auto medians = [](const Program &p, auto figure) {
        std::vector<double> perRepetition;
        for (const Figures &f : p.repetitions)
            perRepetition.push_back(benchtable::summarise(f.*figure).median);
        return perRepetition;
    };
    char title[160];
    std::snprintf(title, sizeof title,
                  "Start to first frame on screen, ms (%d rounds + warm-up, each repetition)",
                  rounds);
    benchtable::repetitionHeading(title, repetitions);
    for (const Program &p : programs)
        benchtable::repetitionRow(p.name, medians(p, &Figures::ms));
    for (const auto &[a, b] : ratios) {
        const Program *pa = nullptr, *pb = nullptr;
        for (const Program &p : programs) {
            pa = p.name == a ? &p : pa;
            pb = p.name == b ? &p : pb;
        }
        if (!pa || !pb)
            continue;
        std::vector<double> perRepetition, all;
        for (int rep = 0; rep < repetitions; ++rep) {
            std::vector<double> paired;
            const Figures &fa = pa->repetitions[std::size_t(rep)];
            const Figures &fb = pb->repetitions[std::size_t(rep)];
            for (std::size_t r = 0; r < fa.ms.size(); ++r)
                paired.push_back(fa.ms[r] / fb.ms[r]);
            perRepetition.push_back(benchtable::summarise(paired).median);
            all.insert(all.end(), paired.begin(), paired.end());
        }
        benchtable::repetitionRow("ratio " + a + " / " + b, perRepetition);
        const benchtable::Summary rounds = benchtable::summarise(all);
        std::printf("  %-56s single rounds %.2f to %.2f\n", "", rounds.min, rounds.max);
    }
    std::snprintf(title, sizeof title, "Memory %d ms after the first frame, MiB (each repetition)",
                  settleMs);
    benchtable::repetitionHeading(title, repetitions);
    std::printf(
            "  (Pss divides each shared page among the processes that map it, so it is lower\n"
            "  while other programs of the same libraries run; VmHWM does not depend on them)\n");
    for (const Program &p : programs) {
        benchtable::repetitionRow("peak resident (VmHWM), " + p.name,
                                  medians(p, &Figures::peakMib));
        benchtable::repetitionRow("proportional (Pss), " + p.name, medians(p, &Figures::pssMib));
    }
    // Memory ratios of the repetitions' medians: VmHWM hardly moves between rounds.
    for (const auto &[a, b] : ratios) {
        const Program *pa = nullptr, *pb = nullptr;
        for (const Program &p : programs) {
            pa = p.name == a ? &p : pa;
            pb = p.name == b ? &p : pb;
        }
        if (!pa || !pb)
            continue;
        const std::vector<double> ma = medians(*pa, &Figures::peakMib);
        const std::vector<double> mb = medians(*pb, &Figures::peakMib);
        std::vector<double> ratio;
        for (std::size_t rep = 0; rep < ma.size(); ++rep)
            ratio.push_back(ma[rep] / mb[rep]);
        benchtable::repetitionRow("VmHWM ratio " + a + " / " + b, ratio);
    }
    return 0;
}
