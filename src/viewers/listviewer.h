#pragma once
// The mechanism both side viewers share: a fixed list of rows built into the program, a button
// that opens and closes the view in place of the catalogue, and a pick that reads the row's
// files from the data folder at that moment (nothing is cached) and shows them: the row's text
// as the title, pictures drawn centred, text lines in value labels. The current row is kept as
// decimal text in the hidden label lblBadgeNumber, which both viewers use since only one of them
// is open at a time. A viewer states its own controls, texts and files in a ViewerDesign. Its
// panel and list are made when it first opens; the design names them from then on.

#include "ui/layout.h"
#include "ui/sideview.h"

#include <QString>
#include <QStringList>

#include <map>
#include <vector>

class QPushButton;

namespace glim {

class DataDir;
class Lamp;
class Label;
class ListBox;
class PictureBox;
class Platform;

struct ViewerDesign {
    struct PictureFile {
        QString prefix; // the fixed text before the number, e.g. "/data/badge/b"
        PictureBox *target = nullptr;
    };
    struct Field {
        Label *label = nullptr;
        QString openingText; // shown from opening until the first pick
    };

    QPushButton *button = nullptr;
    QString closedCaption; // the button's caption while the view is closed
    layout::Panel panel{}; // the panel made at the first opening: the list and the controls below
    ListBox *list = nullptr;
    QString rowsResource; // the list's rows, UTF-8, one a line
    int rowCount = 0;
    PictureBox *panelBox = nullptr;
    Label *title = nullptr;
    QString readyTitle;
    QString pictureToolTip;                     // of imgGlim while the view is open
    QString prompt;                             // of Label3 while the view is open
    std::vector<PictureFile> pictures;          // drawn in this order
    QString textPrefix;                         // the text file is textPrefix + n + ".glm"
    std::vector<Field> fields;                  // line i of the text file goes to fields[i]
    std::vector<PictureBox *> emptiedOnOpening; // besides imgGlim
    std::map<int, int> redirects;               // a blank row moves the selection on
    bool disablesSound = false;
};

class ListViewer : public SideView
{
public:
    // Button click: opens when the caption is the closed one (exactly), closes otherwise.
    void onButton();
    // Selection handling of the list.
    void onSelection(int row);

    bool isOpen() const override;
    void closeAsUser() override { onButton(); }

    // The panel has just been made: the design names its controls and the list is filled.
    void panelBuilt();

protected:
    // `design` states the viewer with the controls made so far; it is asked again once the
    // panel is made.
    using Design = ViewerDesign (*)(const Controls &);
    ListViewer(Controls &controls, PanelBuilder build, const DataDir &data, Lamp &lamp,
               Platform &platform, Design design);

private:
    void fillList();
    void open();
    void close();
    // The files of number n; every fault is collected, the rest of the row is still shown.
    void show(int row);

    const DataDir &m_data;
    Lamp &m_lamp;
    Platform &m_platform;
    Design m_makeDesign;
    ViewerDesign m_design;
};

// Rows as the data builder writes them: UTF-8, one a line, the last line ended too.
QStringList splitRows(const QByteArray &utf8);

} // namespace glim
