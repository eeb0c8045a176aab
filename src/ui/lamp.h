#pragma once
// The indicator lamp pct2: a pick lights it and starts tmr1, whose next tick puts it out. The
// search shows it lit or at rest without the timer.

#include "core/fault.h"

#include <QString>

namespace glim {

struct Controls;
class DataDir;

class Lamp
{
public:
    Lamp(Controls &controls, const DataDir &data) : m_c(controls), m_data(data) { }

    // Lit until the next tick of tmr1. Returns the fault when the lit picture cannot be read.
    Fault light();
    // tmr1's tick: the lamp at rest, the timer stopped.
    void onTmr1();
    // The lit or resting picture alone, from `fixedText`; a missing one is reported on stderr.
    void showPicture(const char *fixedText);

private:
    Controls &m_c;
    const DataDir &m_data;
};

} // namespace glim
