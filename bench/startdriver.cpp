// glimstart: the start-up of whole programs on a real X server, timed from just before the
// program is started (fork and exec) to the moment its first frame, with the colours its design
// gives it, is on the screen, read back from the X server. It links no Qt, so that it has no
// share in what it measures; it needs the X server in DISPLAY and no window manager.
//
//   glimstart [--rounds N] [--settle MS] [--log FILE]
//             --program NAME KIND PATH ... [--ratio NAME NAME ...]
//
// KIND names the pixels that prove the first frame: "empty", "label" or "glimarium". The rounds
// are interleaved: after one warm-up round, round r starts the programs in an order rotated by
// r. After its frame a program is left SETTLE_MS to do what it does after it, then its peak
// resident memory (VmHWM) and proportional memory (Pss) are read and it is killed. A ratio is
// paired: the first program's time over the second's within each round.

#include "benchtable.h"

#include <xcb/xcb.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <map>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Pixel {
    int x, y;
    std::uint8_t r, g, b;
};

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

struct Program {
    std::string name, kind, path;
    std::vector<double> ms, peakMib, pssMib;
};

double now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

void pause(long microseconds)
{
    timespec t{0, microseconds * 1000};
    nanosleep(&t, nullptr);
}

class Screen
{
public:
    bool open()
    {
        int number = 0;
        m_c = xcb_connect(nullptr, &number);
        if (xcb_connection_has_error(m_c))
            return false;
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(m_c));
        for (; number > 0; --number)
            xcb_screen_next(&it);
        m_root = it.data->root;
        const char name[] = "_NET_WM_PID";
        xcb_intern_atom_reply_t *atom =
                xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, sizeof name - 1, name), nullptr);
        if (!atom)
            return false;
        m_pidAtom = atom->atom;
        free(atom);
        return true;
    }
    ~Screen()
    {
        if (m_c)
            xcb_disconnect(m_c);
    }

    // The viewable top-level window of process `pid` (Qt names its process on each window), or 0.
    xcb_window_t windowOf(int pid)
    {
        xcb_query_tree_reply_t *tree =
                xcb_query_tree_reply(m_c, xcb_query_tree(m_c, m_root), nullptr);
        if (!tree)
            return 0;
        const xcb_window_t *children = xcb_query_tree_children(tree);
        const int count = xcb_query_tree_children_length(tree);
        std::vector<xcb_get_property_cookie_t> pids;
        std::vector<xcb_get_window_attributes_cookie_t> states;
        for (int i = 0; i < count; ++i) {
            pids.push_back(
                    xcb_get_property(m_c, 0, children[i], m_pidAtom, XCB_ATOM_CARDINAL, 0, 1));
            states.push_back(xcb_get_window_attributes(m_c, children[i]));
        }
        xcb_window_t found = 0;
        for (int i = 0; i < count; ++i) {
            xcb_get_property_reply_t *p = xcb_get_property_reply(m_c, pids[i], nullptr);
            xcb_get_window_attributes_reply_t *s =
                    xcb_get_window_attributes_reply(m_c, states[i], nullptr);
            if (p && s && xcb_get_property_value_length(p) == 4
                && *static_cast<const std::uint32_t *>(xcb_get_property_value(p))
                        == std::uint32_t(pid)
                && s->map_state == XCB_MAP_STATE_VIEWABLE)
                found = children[i];
            free(p);
            free(s);
        }
        free(tree);
        return found;
    }

    // Whether every pixel is on the screen in its colour; `seen` gets what is there instead.
    bool shows(xcb_window_t window, const std::vector<Pixel> &pixels, std::string *seen = nullptr)
    {
        std::vector<xcb_get_image_cookie_t> cookies;
        for (const Pixel &p : pixels)
            cookies.push_back(xcb_get_image(m_c, XCB_IMAGE_FORMAT_Z_PIXMAP, window,
                                            std::int16_t(p.x), std::int16_t(p.y), 1, 1, ~0u));
        bool all = true;
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            xcb_get_image_reply_t *image = xcb_get_image_reply(m_c, cookies[i], nullptr);
            std::uint32_t v = 0;
            if (image && xcb_get_image_data_length(image) >= 4)
                std::memcpy(&v, xcb_get_image_data(image), 4);
            const bool ok = image && ((v >> 16) & 255) == pixels[i].r
                    && ((v >> 8) & 255) == pixels[i].g && (v & 255) == pixels[i].b;
            if (seen) {
                char text[64];
                std::snprintf(text, sizeof text, " (%d,%d)=%06x", pixels[i].x, pixels[i].y,
                              unsigned(v & 0xffffff));
                *seen += text;
            }
            all = all && ok;
            free(image);
        }
        return all;
    }

private:
    xcb_connection_t *m_c = nullptr;
    xcb_window_t m_root = 0;
    xcb_atom_t m_pidAtom = 0;
};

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
        program.ms.push_back(t1 - t0);
        program.peakMib.push_back(benchtable::mib(peak));
        program.pssMib.push_back(benchtable::mib(pss));
    }
    return true;
}

int usage()
{
    std::fprintf(stderr,
                 "usage: glimstart [--rounds N] [--settle MS] [--log FILE] --program NAME "
                 "KIND PATH ... [--ratio NAME NAME ...]\n");
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    int rounds = 21, settleMs = 250;
    std::string log;
    std::vector<Program> programs;
    std::vector<std::pair<std::string, std::string>> ratios;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const int left = argc - i - 1;
        if (a == "--rounds" && left >= 1)
            rounds = std::atoi(argv[++i]);
        else if (a == "--settle" && left >= 1)
            settleMs = std::atoi(argv[++i]);
        else if (a == "--log" && left >= 1)
            log = argv[++i];
        else if (a == "--program" && left >= 3 && kFirstFrames.count(argv[i + 2])) {
            programs.push_back({argv[i + 1], argv[i + 2], argv[i + 3], {}, {}, {}});
            i += 3;
        } else if (a == "--ratio" && left >= 2) {
            ratios.emplace_back(argv[i + 1], argv[i + 2]);
            i += 2;
        } else {
            return usage();
        }
    }
    if (programs.empty() || rounds < 1)
        return usage();
    Screen screen;
    if (!screen.open()) {
        std::fprintf(stderr, "glimstart: no X server in DISPLAY\n");
        return 1;
    }

    const int n = int(programs.size());
    for (int r = -1; r < rounds; ++r) { // round -1 warms the file cache and is not counted
        for (int k = 0; k < n; ++k) {
            if (!startOnce(screen, programs[std::size_t((k + std::max(r, 0)) % n)], settleMs, log,
                           r >= 0))
                return 1;
        }
    }

    char title[128];
    std::snprintf(title, sizeof title, "Start to first frame on screen, ms (%d rounds + warm-up)",
                  rounds);
    benchtable::heading(title, "median");
    for (const Program &p : programs)
        benchtable::row(p.name, p.ms);
    for (const auto &[a, b] : ratios) {
        const Program *pa = nullptr, *pb = nullptr;
        for (const Program &p : programs) {
            pa = p.name == a ? &p : pa;
            pb = p.name == b ? &p : pb;
        }
        if (!pa || !pb)
            continue;
        std::vector<double> paired;
        for (std::size_t r = 0; r < pa->ms.size(); ++r)
            paired.push_back(pa->ms[r] / pb->ms[r]);
        benchtable::row("ratio " + a + " / " + b, paired);
    }
    std::snprintf(title, sizeof title, "Memory %d ms after the first frame, MiB", settleMs);
    benchtable::heading(title, "median");
    std::printf(
            "  (Pss divides each shared page among the processes that map it, so it is lower\n"
            "  while other programs of the same libraries run; VmHWM does not depend on them)\n");
    for (const Program &p : programs) {
        benchtable::row("peak resident (VmHWM), " + p.name, p.peakMib);
        benchtable::row("proportional (Pss), " + p.name, p.pssMib);
    }
    return 0;
}
