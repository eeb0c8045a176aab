#pragma once
// Creates every control of the window from the layout table, styles it, binds it to its field of
// `Controls` and gives it the state the window was designed in.

class QWidget;

namespace glim {

struct Controls;

void buildControls(QWidget *window, Controls &c);

} // namespace glim
