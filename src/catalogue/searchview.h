#pragma once
// The search view: a side view that finds a creature by its name (any letter case, whole name)
// or by its number (as the by-number list writes it, e.g. 007), selects its row in the name list
// and goes back to the catalogue.

#include "ui/sideview.h"

class QColor;

namespace glim {

class DataDir;
class Lamp;
struct ListOrder;

class SearchView final : public SideView
{
public:
    SearchView(Controls &controls, PanelBuilder build, const DataDir &data, Lamp &lamp,
               const ListOrder &order);

    void onCdFind();
    void onChFindNam();
    void onChFindNum();
    void onTxtFindEnter();
    void onLblFindDown();
    void onLblFindMove();
    void onLblFindUp();
    void onPctFindMove();

    void FindByName();
    void FindByNumber();

    bool isOpen() const override;
    void closeAsUser() override { onCdFind(); }

private:
    void startSearch();
    void backToCatalogue();
    void setFindColour(const QColor &colour);

    const DataDir &m_data;
    Lamp &m_lamp;
    const ListOrder &m_order;
};

} // namespace glim
