#pragma once
// The settings panel: two picture check boxes (framed window, always on top) and the list order.
// The boxes change the two settings at once (WindowFrame owns them and shows each in its box),
// the window follows them only on Ok, which also refills the name list and saves the settings
// file; Отмена puts back what the panel found. The list order is the window's ListOrder, which
// the option buttons show and change once the panel is made.

#include "core/fault.h"
#include "ui/sideview.h"

#include <QList>
#include <QPoint>

namespace glim {

class DataDir;
class Label;
struct ListOrder;
class Platform;
class WindowFrame;

class OptionsView final : public SideView
{
public:
    OptionsView(Controls &controls, PanelBuilder build, const DataDir &data, Platform &platform,
                WindowFrame &frame, ListOrder &order);

    // The panel has just been made: its option buttons show the list order and change it.
    void panelBuilt();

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

    bool isOpen() const override;
    void closeAsUser() override;

private:
    void closePanel();
    // Ok cannot go on: the faults are reported and the program ends.
    void fail(const QList<Fault> &faults);

    const DataDir &m_data;
    Platform &m_platform;
    WindowFrame &m_frame;
    ListOrder &m_order;
    // What the panel found when it opened, which Отмена puts back.
    bool m_savedFramed = true;
    bool m_savedOnTop = false;
    bool m_savedSortByName = true;
};

} // namespace glim
