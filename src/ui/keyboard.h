#pragma once
// The window by keyboard: which controls take the focus and in which order, a visible mark
// around the focused control (the style's own focus frame does not show on the black panels),
// and Return or Enter on a focused push button clicking it as Space does. Every key reaches a
// control's own handling; nothing here changes what a control does.

#include <functional>
#include <vector>

class QWidget;

namespace glim {

namespace layout {
enum class Panel;
}
struct Controls;
class ListBox;

// The keys of the controls of one panel (layout::Panel), once they are made: which take the
// focus, Return on buttons, the settings panel's Return, the name list covered by the caption
// bar; with the controls made at start, the focus mark.
void setUpKeyboard(Controls &c, layout::Panel panel);

// Puts the made controls (`made`: the layout table's rows, null where not made) in the window's
// focus chain, whichever panels are made and in whichever order they were: every control that
// takes the focus in the Tab order, in reading order (the list under the picture, the controls
// of the panel shown, the description or page, the buttons row by row, the links), at the name
// list's place in the table; every other control in the table's order. Hidden controls drop out
// of the Tab order by themselves; the name list drops out while the caption bar covers it.
void arrangeFocusChain(const Controls &c, const std::vector<QWidget *> &made);

// Up, Down, Page Up and Page Down on the closed list step over the rows `passOver` names (rows
// that only send the selection elsewhere) in the direction of travel, so that a key never lands
// on one and is sent back. Picks by the mouse or from the drop-down are left as they are.
void stepOverRows(ListBox *list, std::function<bool(int row)> passOver);

// The focus mark is drawn only around controls the style does not frame itself.
bool drawsFocusMark(const QWidget *focused);

} // namespace glim
