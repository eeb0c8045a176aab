#include "platform/fontwarmup.h"

#include "core/background.h"

#ifdef GLIM_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace glim {

FontWarmUp::FontWarmUp()
{
#ifdef GLIM_HAVE_FONTCONFIG
    // FcInit loads the configuration once per process and publishes it atomically: a second
    // caller gets the same one, and a failure here leaves the font system to try again itself.
    m_done = startInBackground([] { FcInit(); });
#endif
}

FontWarmUp::~FontWarmUp()
{
    wait();
}

void FontWarmUp::wait()
{
    if (m_done.valid())
        m_done.get();
}

} // namespace glim
