#pragma once
// What the benchmark drivers read from the X server: a program's top-level windows (found by the
// process id Qt writes on each), single pixels and strips of a window's contents as they are on
// the screen. Plain C++ and xcb, so that a driver has no share in what it measures.

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace benchx {

struct Pixel {
    int x, y;
    std::uint8_t r, g, b;
};

struct Rect {
    int x, y, w, h;
};

inline double now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

inline void pause(long microseconds)
{
    timespec t{microseconds / 1000000, (microseconds % 1000000) * 1000};
    nanosleep(&t, nullptr);
}

class Screen
{
public:
    Screen() = default;
    Screen(const Screen &) = delete;
    Screen &operator=(const Screen &) = delete;
    ~Screen()
    {
        if (m_c)
            xcb_disconnect(m_c);
    }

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

    xcb_connection_t *connection() const { return m_c; }
    xcb_window_t root() const { return m_root; }

    // The viewable top-level windows of process `pid`, in stacking order, bottom first.
    std::vector<xcb_window_t> windowsOf(int pid)
    {
        std::vector<xcb_window_t> found;
        xcb_query_tree_reply_t *tree =
                xcb_query_tree_reply(m_c, xcb_query_tree(m_c, m_root), nullptr);
        if (!tree)
            return found;
        const xcb_window_t *children = xcb_query_tree_children(tree);
        const int count = xcb_query_tree_children_length(tree);
        std::vector<xcb_get_property_cookie_t> pids;
        std::vector<xcb_get_window_attributes_cookie_t> states;
        for (int i = 0; i < count; ++i) {
            pids.push_back(
                    xcb_get_property(m_c, 0, children[i], m_pidAtom, XCB_ATOM_CARDINAL, 0, 1));
            states.push_back(xcb_get_window_attributes(m_c, children[i]));
        }
        for (int i = 0; i < count; ++i) {
            xcb_get_property_reply_t *p = xcb_get_property_reply(m_c, pids[i], nullptr);
            xcb_get_window_attributes_reply_t *s =
                    xcb_get_window_attributes_reply(m_c, states[i], nullptr);
            if (p && s && xcb_get_property_value_length(p) == 4
                && *static_cast<const std::uint32_t *>(xcb_get_property_value(p))
                        == std::uint32_t(pid)
                && s->map_state == XCB_MAP_STATE_VIEWABLE)
                found.push_back(children[i]);
            free(p);
            free(s);
        }
        free(tree);
        return found;
    }

    // The viewable top-level window of process `pid` that was mapped last, or 0.
    xcb_window_t windowOf(int pid)
    {
        const std::vector<xcb_window_t> all = windowsOf(pid);
        return all.empty() ? 0 : all.back();
    }

    // Where a window's top left corner is on the root window.
    bool origin(xcb_window_t window, int *x, int *y)
    {
        xcb_translate_coordinates_reply_t *r = xcb_translate_coordinates_reply(
                m_c, xcb_translate_coordinates(m_c, window, m_root, 0, 0), nullptr);
        if (!r)
            return false;
        *x = r->dst_x;
        *y = r->dst_y;
        free(r);
        return true;
    }

    bool size(xcb_window_t window, int *w, int *h)
    {
        xcb_get_geometry_reply_t *g =
                xcb_get_geometry_reply(m_c, xcb_get_geometry(m_c, window), nullptr);
        if (!g)
            return false;
        *w = g->width;
        *h = g->height;
        free(g);
        return true;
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

    // The contents of some rectangles of a window as they are on the screen, one after another;
    // every request is sent before the first answer is read.
    std::vector<std::uint8_t> grab(xcb_window_t window, const std::vector<Rect> &rects)
    {
        std::vector<xcb_get_image_cookie_t> cookies;
        for (const Rect &r : rects)
            cookies.push_back(xcb_get_image(m_c, XCB_IMAGE_FORMAT_Z_PIXMAP, window,
                                            std::int16_t(r.x), std::int16_t(r.y),
                                            std::uint16_t(r.w), std::uint16_t(r.h), ~0u));
        std::vector<std::uint8_t> pixels;
        for (xcb_get_image_cookie_t cookie : cookies) {
            xcb_get_image_reply_t *image = xcb_get_image_reply(m_c, cookie, nullptr);
            if (image) {
                const std::uint8_t *data = xcb_get_image_data(image);
                pixels.insert(pixels.end(), data, data + xcb_get_image_data_length(image));
            }
            free(image);
        }
        return pixels;
    }

private:
    xcb_connection_t *m_c = nullptr;
    xcb_window_t m_root = 0;
    xcb_atom_t m_pidAtom = 0;
};

} // namespace benchx
