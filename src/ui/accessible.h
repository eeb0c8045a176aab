#pragma once
// What the window tells assistive tools (screen readers) where the plain widgets cannot say it:
// the window is a frame titled "Glimarium"; the picture check boxes are check boxes that report
// whether they are ticked and toggle through their own click; the label-buttons are push
// buttons and the link labels links, both pressed through their own mouse handling; the value
// fields and titles offer what they show as their name and as text, each value labelled by its
// caption; the description and the page offer their text line by line; the status line is a
// status bar; the pictures and panels have names and descriptions.

namespace glim {

namespace layout {
enum class Panel;
}
struct Controls;

// Describes the controls of one panel (layout::Panel), once they are made.
void describeForAssistiveTools(Controls &c, layout::Panel panel);

} // namespace glim
