#pragma once
// The window by keyboard: which controls take the focus and in which order, a visible mark
// around the focused control (the style's own focus frame does not show on the black panels),
// and Return or Enter on a focused push button clicking it as Space does. Every key reaches a
// control's own handling; nothing here changes what a control does.

class QWidget;

namespace glim {

struct Controls;

// Gives every control a mouse user can act on a place in the Tab order, in reading order: the
// list under the picture, the controls of the panel shown, the description or page, the buttons
// row by row, the links. Hidden controls drop out of the order by themselves; the name list
// drops out while the caption bar covers it.
void setUpKeyboard(Controls &c);

// The focus mark is drawn only around controls the style does not frame itself.
bool drawsFocusMark(const QWidget *focused);

} // namespace glim
