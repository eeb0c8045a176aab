#pragma once
// The window's colours and fonts, in one place: every control kind and look of the layout table
// gets its palette and font here, and the views take their colours from here too.

#include "ui/layout.h"

#include <QColor>
#include <QFont>

class QWidget;

namespace glim::look {

inline const QColor kWindowRed(192, 0, 0);
inline const QColor kGreen(0, 255, 0);     // text on the black panels
inline const QColor kDarkGreen(0, 128, 0); // frames and shapes on the black panels
inline const QColor kTeal(0, 192, 192);    // values
inline const QColor kNavy(0, 0, 128);      // link labels
inline const QColor kButtonFace(192, 192, 192);
inline const QColor kDisabledText(128, 128, 128);

// Label-buttons (НАЙТИ, Ok, Отмена) show the mouse by their text colour alone.
inline const QColor kLabelRest = kDarkGreen;
inline const QColor kLabelHover = kGreen;
inline const QColor kLabelPressed(255, 0, 0);

// A design font ("MS Sans Serif", "Courier New", "Times New Roman") at its design size, shown by
// the installed face that stands in for it.
QFont designFont(const char *family, double points, bool bold = false);

// The font of the text boxes and lists.
QFont textBoxFont();

// Text and (when valid) background colour of a control, for the active and inactive window; the
// disabled text keeps the style's grey, so that a disabled button looks it.
void setColours(QWidget *w, const QColor &text, const QColor &background = QColor());

QColor textColour(const QWidget *w);
void setTextColour(QWidget *w, const QColor &colour);

// Palette and font of a freshly created control of the given kind and look. A one-line label's
// font is fitted to its texts when the label is first shown.
void style(QWidget *w, const layout::Place &place, bool onWindow);

// Fits now the one-line labels that show when `window` is shown (none of them or their
// containers hidden), rather than as it is shown; the rest wait for their first showing.
void fitLabelsShownWith(QWidget *window);

} // namespace glim::look
