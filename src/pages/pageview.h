#pragma once
// A text page of the information area (help or about): its button opens it and closes it
// again. The text is read from its file at every opening, each line followed by CR LF (a long
// file only as far as its lines fill the page's label), and is scrolled by the page scroller;
// the page's logo is on show while it is open. The page and its scroll strip, which both pages
// share, are made when either first opens, and the page scroller with them.

#include "ui/sideview.h"

#include <QString>

#include <functional>

class QPushButton;

namespace glim {

class DataDir;
class PageScroller;
class PictureBox;

struct PageDesign {
    QPushButton *button = nullptr;
    QString closedCaption;
    QString file; // fixed text of the page file, e.g. "\data\plh.dat"
    PictureBox *logo = nullptr;
    int thumbHeight = 0; // twips; fixed per page, it sets how far the page scrolls
};

class PageView final : public SideView
{
public:
    // `scroller` gives the page scroller, which exists once the page is made.
    PageView(Controls &controls, PanelBuilder build, const DataDir &data,
             std::function<PageScroller &()> scroller, PageDesign design);

    // Button click: opens when the caption is the closed one, closes otherwise.
    void onButton();

    bool isOpen() const override;
    void closeAsUser() override { onButton(); }

    static PageDesign help(const Controls &controls);
    static PageDesign about(const Controls &controls);

private:
    void open();
    void close();

    const DataDir &m_data;
    std::function<PageScroller &()> m_scroller;
    PageDesign m_design;
};

} // namespace glim
