#pragma once
// Creates the window's controls from the layout table, styles them, binds them to their fields of
// `Controls` and gives them the state the window was designed in: the controls of the first frame
// at start, each panel hidden at start (layout::Panel) when it first opens.

#include "ui/layout.h"

#include <bitset>
#include <vector>

class QWidget;

namespace glim {

struct Controls;

class WindowBuilder
{
public:
    WindowBuilder(QWidget *window, Controls &c);

    // The rows made at start, with the keyboard and the assistive tools set up for them.
    void buildAtStart();

    bool isBuilt(layout::Panel panel) const { return m_built.test(std::size_t(panel)); }
    // Makes the panel's rows unless they are made, and returns whether it made them now. Once
    // made, the panel is what the start would have made of it: each control in its place in its
    // container's stack (under the next control of the table that is already made), in the state
    // the window was designed in, in the Tab order and described for assistive tools.
    bool build(layout::Panel panel);

private:
    void makeRows(layout::Panel panel);

    QWidget *m_window;
    Controls &m_c;
    std::vector<layout::Panel> m_panelOf; // per row of the table
    std::vector<QWidget *> m_made;        // per row of the table, null until made
    std::bitset<layout::kPanelCount> m_built;
};

} // namespace glim
