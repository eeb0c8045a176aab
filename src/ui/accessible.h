#pragma once
// What the window tells assistive tools (screen readers) where the plain widgets cannot say it:
// the window is a frame titled "Glimarium"; the picture check boxes are check boxes that report
// whether they are ticked and toggle through their own click; the label-buttons are push
// buttons and the link labels links, both pressed through their own mouse handling; the value
// fields are named by their captions; the pictures and panels have names and descriptions.

namespace glim {

struct Controls;

void describeForAssistiveTools(Controls &c);

} // namespace glim
