// glimdrive: what a user's actions cost in the real program, driven the way a user drives it. The
// program is started as a user starts it, and every action reaches it as input from the X server
// (XTest: the pointer moves, buttons and keys go down and up); the clock starts as the input is
// sent and stops at the first change read back from the screen in the window's information area,
// title row or picture frame. Plain C++ and xcb, so that the driver has no share in what it
// measures; it needs the X server in DISPLAY and no window manager.
//
//   glimdrive PROGRAM [--label TEXT] [--picks ROUNDS] [--search N] [--views N] [--page N]
//
//   --picks   every row of the name list, ROUNDS times: the drop-down opened with a click, the
//             next row chosen with a key, picked with Return (rounds go down and up the list)
//   --search  N searches by name and N by number, each from a click on the search button, the
//             name or number typed into the box, Enter timed
//   --views   N openings and closings of each viewer, page and of the settings panel
//   --page    N openings and closings of the help page
//   --label   put in front of every row (the data folder's variant)
//
// The window's controls are found where the window's layout puts them (src/ui/layout.h, in
// pixels of the window): a change there moves them here too.

#include "benchtable.h"
#include "xscreen.h"

#include <xcb/xtest.h>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

pid_t g_program = 0; // ended with the driver, however the driver ends

using benchx::now;
using benchx::pause;
using benchx::Rect;

// The centres of the controls clicked, in window pixels.
struct Point {
    int x, y;
};
const Point kNameList{172, 361};
const Point kFind{663, 362};
const Point kFindBox{515, 147};
const Point kFindByName{400, 82};
const Point kFindByNumber{401, 97};
const Point kHelp{602, 387};
const Point kAbout{541, 387};
const Point kBadges{541, 362};
const Point kBalls{602, 362};
const Point kOptions{419, 387};
const Point kCancel{575, 313};

// Where a change is looked for: the title row of the information area (the record's title, and
// the top of every panel that covers it), a row through the middle of that area, and a row
// through the picture frame.
const std::vector<Rect> kProbe = {{366, 58, 330, 20}, {366, 200, 330, 3}, {55, 190, 233, 3}};

// The height of a row of the drop-down, for the first pick, when no row is highlighted yet.
constexpr int kRowPixels = 13;

// A change is awaited this long before the action counts as one that showed nothing.
constexpr double kNoChangeMs = 1000;
// After an action, the screen must stay the same this long before the next one.
constexpr double kQuietMs = 40;

struct Results {
    std::map<std::string, std::vector<double>> times;
    std::vector<std::string> order;
    int unchanged = 0, actions = 0;

    void add(const std::string &what, double ms)
    {
        if (!times.count(what))
            order.push_back(what);
        times[what].push_back(ms);
    }
};

constexpr xcb_keysym_t kReturn = 0xff0d, kDown = 0xff54, kUp = 0xff52, kControl = 0xffe3;

class Driver
{
public:
    explicit Driver(benchx::Screen &screen) : m_screen(screen), m_c(screen.connection())
    {
        readKeyboard();
    }

    // The window that input goes to and changes are looked for in.
    void attach(xcb_window_t window)
    {
        m_window = window;
        m_screen.origin(window, &m_x, &m_y);
    }

    // The characters typed by `type`, each given a key of its own before the program reads the
    // keyboard: the keys at the top of the keyboard map are taken over (the X server's map has
    // no empty key), passing over the modifiers and the keys the driver presses itself.
    void prepareCharacters(const std::set<char32_t> &characters, const std::set<xcb_keysym_t> &kept)
    {
        std::vector<xcb_keycode_t> spare;
        for (int code = m_minCode; code <= m_maxCode; ++code) {
            bool free = true;
            for (int k = 0; k < m_perCode; ++k) {
                const xcb_keysym_t sym = m_map[std::size_t((code - m_minCode) * m_perCode + k)];
                const bool modifier = (sym >= 0xffe1 && sym <= 0xffee)
                        || (sym >= 0xfe01 && sym <= 0xfe13) || sym == 0xff7e || sym == 0xff7f;
                free = free && !modifier && !kept.count(sym);
            }
            if (free)
                spare.push_back(xcb_keycode_t(code));
        }
        for (char32_t ch : characters) {
            const xcb_keysym_t sym = keysymOf(ch);
            if (kept.count(sym) || spare.empty())
                continue;
            const xcb_keycode_t code = spare.back();
            spare.pop_back();
            std::vector<xcb_keysym_t> syms(std::size_t(m_perCode), sym);
            xcb_change_keyboard_mapping(m_c, 1, code, std::uint8_t(m_perCode), syms.data());
            m_keyOf[sym] = code;
        }
        xcb_flush(m_c);
        free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr));
    }

    static xcb_keysym_t keysymOf(char32_t ch)
    {
        return ch >= 0x20 && ch < 0x7f ? ch : 0x01000000 + ch;
    }

    void move(Point p)
    {
        xcb_test_fake_input(m_c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_screen.root(),
                            std::int16_t(m_x + p.x), std::int16_t(m_y + p.y), 0);
    }
    void click(Point p)
    {
        move(p);
        xcb_test_fake_input(m_c, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(m_c, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(m_c);
    }
    // A click at a point of the screen.
    void clickAt(int x, int y)
    {
        xcb_test_fake_input(m_c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_screen.root(),
                            std::int16_t(x), std::int16_t(y), 0);
        xcb_test_fake_input(m_c, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(m_c, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(m_c);
    }
    // One notch of the wheel, wherever the pointer is.
    void wheel(bool down)
    {
        const std::uint8_t button = down ? 5 : 4;
        xcb_test_fake_input(m_c, XCB_BUTTON_PRESS, button, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(m_c, XCB_BUTTON_RELEASE, button, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(m_c);
    }
    void key(xcb_keysym_t sym, xcb_keysym_t modifier = 0)
    {
        const auto code = [&](xcb_keysym_t s) {
            auto it = m_keyOf.find(s);
            if (it == m_keyOf.end()) {
                std::fprintf(stderr, "glimdrive: no key gives keysym %#x\n", unsigned(s));
                std::exit(1);
            }
            return it->second;
        };
        if (modifier)
            xcb_test_fake_input(m_c, XCB_KEY_PRESS, code(modifier), XCB_CURRENT_TIME, XCB_NONE, 0,
                                0, 0);
        xcb_test_fake_input(m_c, XCB_KEY_PRESS, code(sym), XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(m_c, XCB_KEY_RELEASE, code(sym), XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        if (modifier)
            xcb_test_fake_input(m_c, XCB_KEY_RELEASE, code(modifier), XCB_CURRENT_TIME, XCB_NONE, 0,
                                0, 0);
        xcb_flush(m_c);
    }
    void type(const std::u32string &text)
    {
        for (char32_t ch : text) {
            key(keysymOf(ch));
            pause(2000); // a key at a time, as a quick typist gives them
        }
    }

    std::vector<std::uint8_t> probe() { return m_screen.grab(m_window, kProbe); }

    // Sends the input and returns the time to the first change on the screen, or -1 if nothing
    // changed; waits until the screen is quiet again either way.
    double timed(const std::function<void()> &input)
    {
        const std::vector<std::uint8_t> before = probe();
        const double t0 = now();
        input();
        double changed = -1;
        while (now() - t0 < kNoChangeMs) {
            if (probe() != before) {
                changed = now() - t0;
                break;
            }
        }
        quiet();
        return changed;
    }
    // Sends the input and waits until the screen is quiet again.
    void untimed(const std::function<void()> &input)
    {
        input();
        pause(5000);
        quiet();
    }
    // Waits until the probed rows and the program's other windows stay the same for kQuietMs.
    void quiet()
    {
        std::vector<std::uint8_t> last = probe();
        double since = now();
        const double start = since;
        while (now() - since < kQuietMs && now() - start < 2000) {
            pause(2000);
            std::vector<std::uint8_t> next = probe();
            if (next != last) {
                last.swap(next);
                since = now();
            }
        }
    }

    // Waits for a top-level window of `pid` other than the main window to be mapped, or gone.
    bool waitPopup(int pid, bool shown)
    {
        const double start = now();
        while (now() - start < 2000) {
            const std::size_t count = m_screen.windowsOf(pid).size();
            if ((count > 1) == shown)
                return true;
            pause(500);
        }
        return false;
    }

private:
    void readKeyboard()
    {
        const xcb_setup_t *setup = xcb_get_setup(m_c);
        m_minCode = setup->min_keycode;
        m_maxCode = setup->max_keycode;
        xcb_get_keyboard_mapping_reply_t *r = xcb_get_keyboard_mapping_reply(
                m_c,
                xcb_get_keyboard_mapping(m_c, xcb_keycode_t(m_minCode),
                                         std::uint8_t(m_maxCode - m_minCode + 1)),
                nullptr);
        if (!r)
            return;
        m_perCode = r->keysyms_per_keycode;
        const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(r);
        m_map.assign(syms, syms + xcb_get_keyboard_mapping_keysyms_length(r));
        free(r);
        for (int code = m_maxCode; code >= m_minCode; --code) {
            const xcb_keysym_t sym = m_map[std::size_t((code - m_minCode) * m_perCode)];
            if (sym)
                m_keyOf[sym] = xcb_keycode_t(code);
        }
    }

    benchx::Screen &m_screen;
    xcb_connection_t *m_c;
    xcb_window_t m_window = 0;
    int m_x = 0, m_y = 0;
    int m_minCode = 8, m_maxCode = 255, m_perCode = 1;
    std::vector<xcb_keysym_t> m_map;
    std::map<xcb_keysym_t, xcb_keycode_t> m_keyOf;
};

// The rows of the name list as the program reads them (Windows-1251), in Unicode.
std::vector<std::u32string> readRows(const std::string &file)
{
    std::ifstream in(file, std::ios::binary);
    std::vector<std::u32string> rows;
    std::string line;
    while (std::getline(in, line) && rows.size() < 256) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::u32string row;
        for (unsigned char ch : line) {
            if (ch < 0x80)
                row += char32_t(ch);
            else if (ch >= 0xc0)
                row += char32_t(0x410 + ch - 0xc0);
            else if (ch == 0xa8)
                row += char32_t(0x401);
            else if (ch == 0xb8)
                row += char32_t(0x451);
            else
                row += char32_t(ch);
        }
        rows.push_back(row);
    }
    return rows;
}

bool isCreature(const std::u32string &row)
{
    return row.compare(0, 3, U"===") != 0 && row.compare(0, 3, U"---") != 0;
}

std::u32string lower(std::u32string s)
{
    for (char32_t &ch : s) {
        if (ch >= 0x410 && ch <= 0x42f)
            ch += 0x20;
        else if (ch == 0x401)
            ch = 0x451;
        else if (ch >= 'A' && ch <= 'Z')
            ch += 0x20;
    }
    return s;
}

struct Bench {
    Driver &d;
    benchx::Screen &screen;
    int pid;
    std::string label;
    Results r;

    std::string name(const std::string &what) const
    {
        return (label.empty() ? std::string() : std::string("  ")) + what;
    }
    void record(const std::string &what, double ms)
    {
        ++r.actions;
        if (ms < 0)
            ++r.unchanged;
        else
            r.add(what, ms);
    }
};

// The highlighted row of the open drop-down, as the rows of its left edge that have the
// highlight's colour (the window's bright green), or false.
bool highlight(benchx::Screen &screen, xcb_window_t popup, int height, int *top, int *bottom)
{
    const std::vector<std::uint8_t> column = screen.grab(popup, {{3, 0, 1, height}});
    *top = -1;
    for (int y = 1; 4 * y + 3 < int(column.size()) - 4; ++y) { // inside the frame
        const std::uint8_t *p = &column[std::size_t(4 * y)];   // blue, green, red, unused
        if (p[1] > 200 && p[0] < 100 && p[2] < 100) {
            if (*top < 0)
                *top = y;
            *bottom = y;
        }
    }
    return *top >= 0;
}

void picks(Bench &b, int rounds, const std::vector<std::u32string> &rows)
{
    // The walk goes from row to row of the list, passing over the dashed rows (a pick of one
    // moves the selection on, to where it was).
    const int count = int(rows.size());
    const auto dashed = [&](int r) { return rows[std::size_t(r)].compare(0, 3, U"---") == 0; };
    int current = -1;
    for (int round = 0; round < rounds; ++round) {
        const bool down = round % 2 == 0;
        for (;;) {
            int next = current + (down ? 1 : -1);
            while (next >= 0 && next < count && dashed(next))
                next += down ? 1 : -1;
            if (next < 0 || next >= count)
                break;
            b.d.untimed([&] { b.d.click(kNameList); });
            if (!b.d.waitPopup(b.pid, true)) {
                std::fprintf(stderr, "glimdrive: the name list's drop-down did not open\n");
                std::exit(1);
            }
            const xcb_window_t popup = b.screen.windowsOf(b.pid).back();
            int x = 0, y = 0, w = 0, h = 0;
            b.screen.origin(popup, &x, &y);
            b.screen.size(popup, &w, &h);
            // Mapped is not yet drawn: its frame, the same green, comes with its rows.
            const double opened = now();
            while (!b.screen.shows(popup, {{0, h / 2, 0, 255, 0}}) && now() - opened < 2000)
                pause(500);
            // The row `next` counted from the highlighted one; when it is out of sight, an arrow
            // key moves the highlight on and brings it in.
            int target = -1, lit = current;
            for (int attempt = 0; attempt < 8 && target < 0; ++attempt) {
                int top = 0, bottom = 0, at = 0;
                if (lit < 0 || !highlight(b.screen, popup, h, &top, &bottom)) {
                    at = 1 + kRowPixels / 2 + next * kRowPixels; // nothing selected: from the top
                } else {
                    at = (top + bottom) / 2 + (next - lit) * (bottom - top + 1);
                }
                if (at > 2 && at < h - 3) {
                    target = at;
                } else {
                    b.d.untimed([&] { b.d.key(down ? kDown : kUp); });
                    const double moved = now();
                    int t2 = 0, b2 = 0;
                    while (now() - moved < 500
                           && (!highlight(b.screen, popup, h, &t2, &b2) || t2 == top))
                        pause(500);
                    lit += down ? 1 : -1;
                }
            }
            if (target < 0) {
                std::fprintf(stderr, "glimdrive: row %d is not in the drop-down\n", next);
                std::exit(1);
            }
            b.record("pick a name in the drop-down (click), to the record",
                     b.d.timed([&] { b.d.clickAt(x + w / 3, y + target); }));
            b.d.waitPopup(b.pid, false);
            current = next;
        }
    }
}

void search(Bench &b, int n, const std::vector<std::u32string> &rows)
{
    std::vector<int> creatures;
    for (int r = 0; r < int(rows.size()); ++r)
        if (isCreature(rows[std::size_t(r)]) && r > 0)
            creatures.push_back(r);
    std::mt19937 random(7);
    for (int i = 0; i < n; ++i) {
        const std::u32string &row = rows[std::size_t(creatures[random() % creatures.size()])];
        b.record("open the search panel (click)", b.d.timed([&] { b.d.click(kFind); }));
        b.d.untimed([&] {
            b.d.click(kFindBox);
            b.d.key('a', kControl);
            b.d.type(lower(row));
        });
        const double byName = b.d.timed([&] { b.d.key(kReturn); });
        b.record("search by name (Enter) back to the record", byName);
        if (byName < 0)
            b.d.untimed([&] { b.d.click(kFind); });

        b.record("open the search panel (click)", b.d.timed([&] { b.d.click(kFind); }));
        char number[8];
        std::snprintf(number, sizeof number, "%03d", 1 + int(random() % 251));
        b.d.untimed([&] {
            b.d.click(kFindByNumber);
            b.d.click(kFindBox);
            b.d.key('a', kControl);
            b.d.type(std::u32string(number, number + 3));
        });
        const double byNumber = b.d.timed([&] { b.d.key(kReturn); });
        b.record("search by number (Enter) back to the record", byNumber);
        if (byNumber < 0)
            b.d.untimed([&] { b.d.click(kFind); });
        // Back to searching by name, from the panel opened again and closed.
        b.d.untimed([&] { b.d.click(kFind); });
        b.d.untimed([&] { b.d.click(kFindByName); });
        b.d.untimed([&] { b.d.click(kFind); });
    }
}

void views(Bench &b, int n)
{
    const struct {
        const char *what;
        Point open, close;
    } views[] = {
            {"badge viewer", kBadges, kBadges},    {"ball viewer", kBalls, kBalls},
            {"help page", kHelp, kHelp},           {"about page", kAbout, kAbout},
            {"settings panel", kOptions, kCancel},
    };
    for (int i = 0; i < n; ++i) {
        for (const auto &v : views) {
            b.record(std::string(v.what) + ": open (click)", b.d.timed([&] { b.d.click(v.open); }));
            b.record(std::string(v.what)
                             + (v.open.x == v.close.x ? ": close (click)" : ": close (Отмена)"),
                     b.d.timed([&] { b.d.click(v.close); }));
        }
    }
}

void page(Bench &b, int n)
{
    for (int i = 0; i < n; ++i) {
        b.record("open (click)", b.d.timed([&] { b.d.click(kHelp); }));
        b.record("close (click)", b.d.timed([&] { b.d.click(kHelp); }));
    }
}

// The glimarium first frame, as glimstart knows it.
const std::vector<benchx::Pixel> kFirstFrame = {{20, 200, 192, 0, 0}, {720, 30, 192, 0, 0},
                                                {10, 395, 192, 0, 0}, {49, 63, 0, 0, 0},
                                                {368, 60, 0, 0, 0},   {60, 300, 255, 255, 255}};

int usage()
{
    std::fprintf(stderr,
                 "usage: glimdrive PROGRAM [--label TEXT] [--picks ROUNDS] [--search N] "
                 "[--views N] [--page N]\n");
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2)
        return usage();
    const std::string program = argv[1];
    const std::string folder = program.substr(0, program.rfind('/') + 1);
    const std::vector<std::u32string> rows = readRows(folder + "data/iniName.dat");
    if (rows.size() < 2) {
        std::fprintf(stderr, "glimdrive: no name list beside %s\n", program.c_str());
        return 1;
    }

    benchx::Screen screen;
    if (!screen.open()) {
        std::fprintf(stderr, "glimdrive: no X server in DISPLAY\n");
        return 1;
    }
    // Every character of every name gets a key before the program reads the keyboard.
    std::set<char32_t> characters;
    for (const std::u32string &row : rows)
        for (char32_t ch : lower(row))
            characters.insert(ch);
    // The keys pressed by name keep their places: Return, the arrows, Control and A, the digits.
    std::set<xcb_keysym_t> kept = {kReturn, kDown, kUp, kControl, 'a'};
    for (char ch = '0'; ch <= '9'; ++ch)
        kept.insert(xcb_keysym_t(ch));
    Driver driver(screen);
    driver.prepareCharacters(characters, kept);

    const pid_t pid = fork();
    if (pid == 0) {
        const int out = open("/dev/null", O_WRONLY);
        dup2(out, 1);
        dup2(out, 2);
        execl(program.c_str(), program.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
    if (pid < 0)
        return 1;
    g_program = pid;
    std::atexit([] { kill(g_program, SIGKILL); });
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        std::signal(sig, [](int) {
            kill(g_program, SIGKILL);
            _exit(1);
        });
    xcb_window_t window = 0;
    const double t0 = now();
    while (now() - t0 < 20000) {
        if (!window)
            window = screen.windowOf(pid);
        if (window && screen.shows(window, kFirstFrame))
            break;
        pause(1000);
    }
    if (!window || !screen.shows(window, kFirstFrame)) {
        std::fprintf(stderr, "glimdrive: %s showed no first frame\n", program.c_str());
        kill(pid, SIGKILL);
        return 1;
    }
    pause(300000); // the work after the first frame

    driver.attach(window);
    Bench b{driver, screen, pid, {}, {}};
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        const int number = i + 1 < argc ? std::atoi(argv[i + 1]) : 0;
        if (a == "--label" && i + 1 < argc) {
            b.label = argv[++i];
            std::printf("  %s\n", b.label.c_str());
        } else if (a == "--picks" && number > 0) {
            picks(b, number, rows);
            ++i;
        } else if (a == "--search" && number > 0) {
            search(b, number, rows);
            ++i;
        } else if (a == "--views" && number > 0) {
            views(b, number);
            ++i;
        } else if (a == "--page" && number > 0) {
            page(b, number);
            ++i;
        } else {
            kill(pid, SIGKILL);
            return usage();
        }
    }
    // Each row: median, 99th percentile (the nearest rank), slowest, count.
    long over = 0;
    double slowest = 0;
    for (const std::string &what : b.r.order) {
        std::vector<double> t = b.r.times[what];
        std::sort(t.begin(), t.end());
        const std::size_t rank = (t.size() * 99 + 99) / 100; // ceil(0.99 n), from 1
        const benchtable::Summary s = benchtable::summarise(t);
        std::printf("  %-56s %9.2f %9.2f %9.2f %6d\n", b.name(what).c_str(), s.median,
                    t[std::min(t.size(), std::max<std::size_t>(rank, 1)) - 1], s.max, s.count);
        over += std::count_if(t.begin(), t.end(), [](double v) { return v > 1000.0 / 60; });
        slowest = std::max(slowest, s.max);
    }
    std::printf("  %s%d actions, %d with no change on the screen in %.0f ms; %ld over one frame "
                "at 60 Hz (16.7 ms), the slowest %.2f ms\n",
                b.label.empty() ? "" : "  ", b.r.actions, b.r.unchanged, kNoChangeMs, over,
                slowest);
    std::fflush(stdout);
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    return 0;
}
