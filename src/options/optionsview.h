#pragma once
// The settings panel: two picture check boxes (framed window, always on top) and the list order.
// The boxes change the window's flags at once, the window follows them only on Ok, which also
// refills the name list and saves the settings file; Отмена puts back what the panel found.

#include <QColor>
#include <QPoint>

namespace glim {

struct Controls;
class DataDir;
class Label;
class Osnova;
class PictureBox;
class Platform;
class WindowFrame;

class OptionsView
{
public:
    OptionsView(Osnova &window, const DataDir &data, Platform &platform, WindowFrame &frame);

    void onCdOptions();
    void onChWindow1();
    void onChUpest1();
    // Mouse down, move and up on the label-buttons cdOk and cdCancel.
    void onLabelDown(Label *label);
    void onLabelMove(Label *label);
    void onLabelUp(Label *label);
    void onPctOptionsMove(QPoint pos); // in the panel's coordinates

    void Ok();
    void Cancel();

    static QColor restColour() { return QColor(0, 128, 0); }
    static QColor hoverColour() { return QColor(0, 255, 0); }
    static QColor pressedColour() { return QColor(255, 0, 0); }

    bool SavedFramed = true;
    bool SavedOnTop = false;
    bool SavedSortByName = true;

private:
    // Toggles a check box by its picture; returns the new state of its flag.
    bool toggle(PictureBox *box);
    void closePanel();
    // Ok cannot go on: the error is reported and the program ends.
    void fail(const QString &error);

    Osnova &m_window;
    const Controls &m_c;
    const DataDir &m_data;
    Platform &m_platform;
    WindowFrame &m_frame;
};

} // namespace glim
