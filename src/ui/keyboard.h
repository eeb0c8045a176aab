#pragma once
// The window by keyboard: which controls take the focus and in which order, a visible mark
// around the focused control (the style's own focus frame does not show on the black panels),
// and Return or Enter on a focused push button clicking it as Space does. Every key reaches a
// control's own handling; nothing here changes what a control does.

#include <functional>

class QWidget;

namespace glim {

struct Controls;
class ListBox;

// Gives every control a mouse user can act on a place in the Tab order, in reading order: the
// list under the picture, the controls of the panel shown, the description or page, the buttons
// row by row, the links. Hidden controls drop out of the order by themselves; the name list
// drops out while the caption bar covers it.
void setUpKeyboard(Controls &c);

// Up, Down, Page Up and Page Down on the closed list step over the rows `passOver` names (rows
// that only send the selection elsewhere) in the direction of travel, so that a key never lands
// on one and is sent back. Picks by the mouse or from the drop-down are left as they are.
void stepOverRows(ListBox *list, std::function<bool(int row)> passOver);

// The focus mark is drawn only around controls the style does not frame itself.
bool drawsFocusMark(const QWidget *focused);

} // namespace glim
