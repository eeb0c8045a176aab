#pragma once
// The search view: a side view that finds a creature by its name (any letter case, whole name)
// or by its number (as the by-number list writes it, e.g. 007), selects its row in the name list
// and goes back to the catalogue.

#include <QColor>
#include <functional>

namespace glim {

struct Controls;
class DataDir;

class SearchView
{
public:
    SearchView(const Controls &controls, const DataDir &data,
               std::function<void(bool)> setButtonsEnabled);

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

    static QColor restColour() { return QColor(0, 128, 0); }
    static QColor hoverColour() { return QColor(0, 255, 0); }
    static QColor pressedColour() { return QColor(255, 0, 0); }

private:
    void startSearch();
    void backToCatalogue();
    void setLamp(const char *fixedText);
    void setFindColour(const QColor &colour);
    QColor findColour() const;

    const Controls &m_c;
    const DataDir &m_data;
    std::function<void(bool)> m_setButtonsEnabled;
};

} // namespace glim
