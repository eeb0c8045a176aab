#pragma once
// Readies the system's font configuration on the thread pool while the window system is brought
// up. On a desktop with fontconfig, reading its configuration and its caches is the
// largest single cost before the first text can be drawn, and nothing in it waits for the
// window system; started first in main, it runs beside the connection to the display, and
// the program's first font use finds it done. Elsewhere this does nothing.

#include <future>

namespace glim {

class FontWarmUp
{
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp &) = delete;
    FontWarmUp &operator=(const FontWarmUp &) = delete;

    // Returns once the configuration is read (at once if it was, or if there is nothing to do).
    // Called before the first font is asked for, so that the font system does not read the
    // configuration a second time while this thread still reads it.
    void wait();

private:
    std::future<void> m_done;
};

} // namespace glim
