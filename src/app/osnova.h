#pragma once
// Osnova is the program's one window; it composes and wires, and holds no behaviour of its own.
// It builds every control from the layout table (ui/), runs start-up, and hands each view only
// what it uses: the controls, the data folder, the platform seam and the few pieces of shared
// state, each with one owner:
//
//   WindowFrame (frame/)    FrameSetting, AlwaysOnTop, WindowFramed and the boxes showing the
//                           last two; frame states, drag, exit
//   EntryView (catalogue/)  EntryRecordPath, SoundPath; the record, picture and cry of a pick
//   OptionsView (options/)  ListOrder, which the entry and search views read
//   Osnova                  ScrollDirection (both scrollers), the lamp, the catalogue index
//
// Views: the entry view, the two scrollers and the search (catalogue/), the badge and ball
// viewers (viewers/), the settings panel (options/), the help and about pages and the web links
// (pages/). The side views share one mechanism (ui/sideview.h).
//
// The controls of the first frame are made at start; each panel hidden at start is made by the
// view that opens it, in its opening step (ui/buildcontrols.h), and wired here as it is made.
//
//   user event -> Osnova wiring -> view -> core (data folder, text, pictures) + controls
//                                       -> Platform (dialog, sound, frame, browser)
//
// Names: the window (Osnova, "base"), its controls (see ui/controls.h), its window-level state
// and its procedures (ShowIntro, SetTopmost, MakeWindowFrameless, FindByName, Ok, Cancel …) keep
// the names of the window's design, PascalCase included, so that the code reads line by line
// beside the design and the tests find controls by the names it uses. Everything the design
// does not name follows Qt style.

#include "catalogue/scroller.h"
#include "core/catalogueindex.h"
#include "core/datadir.h"
#include "ui/controls.h"
#include "ui/listorder.h"
#include "ui/sideview.h"

#include <QImage>
#include <QPoint>
#include <QWidget>

#include <future>
#include <memory>

namespace glim {

class Platform;
class EntryView;
class Lamp;
class OptionsView;
class WindowFrame;
class SearchView;
class ListViewer;
class PageView;
class WebLinks;
class WindowBuilder;

class Osnova : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Osnova)
public:
    Osnova(Platform &platform, const QString &programFolder, QWidget *parent = nullptr);
    ~Osnova() override;

    // The load step: settings, list, fixed pictures, intro, index. Returns the fault that stops
    // start-up (it names the file), or none.
    Fault startUp();
    // The message a start-up stopped by `fault` shows before the program ends.
    static QString startUpFailureText(const Fault &fault);
    // Where the window's place on the screen is kept between runs (see WindowFrame).
    void keepWindowPlace(const QString &file);

    const CatalogueIndex &catalogueIndex() const { return m_index; }
    const EntryView &entryView() const { return *m_entry; }
    const WindowFrame &windowFrame() const { return *m_frame; }
    DescriptionScroller &descriptionScroller() { return *m_description; }
    // Made with the text page, when help or about first opens.
    PageScroller &pageScroller();
    // Makes every panel that is made at its first opening now, as a start that made them all
    // at once would: the window as it is once every panel has been opened.
    void buildAllPanels();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void wire();
    void wireKeys();
    // Makes a panel made at its first opening, and wires it, unless it is made.
    void buildPanel(layout::Panel panel);
    void wirePanel(layout::Panel panel);
    // What the start reads from the data folder while the controls are built.
    struct StartFiles {
        QImage lamp, decoration, titleLogo, largeLogo, ball, ornament, arrow;
        QImage cursor;
        QPoint cursorHotSpot;
        Fault fault; // the first picture that failed, in the order they are read
        // The records folder's files, listed once the pictures have been read.
        QString recordsFolder;
        QStringList records;
        bool recordsFound = false;
    };
    static StartFiles readStartFiles(const DataDir &data, qreal screenRatio);
    Fault loadFixedPictures(const StartFiles &files);
    // The work that waits for the first frame: the folders every pick looks in learn their
    // names, and what a killed save left beside the settings goes.
    void afterFirstFrame();
    // The about page's logo, read when the page first shows it.
    void showAboutLogo();
    void BuildCatalogueIndex(const StartFiles &files, Fault *fault);

    Platform &m_platform;
    DataDir m_data;
    std::future<StartFiles> m_startFiles;
    Controls m_c;
    std::unique_ptr<WindowBuilder> m_builder;
    QImage m_arrow; // the scroller arrows' picture, which the page's arrows get when made
    CatalogueIndex m_index;
    ListOrder m_listOrder;
    ScrollDirection m_scrollDirection;
    SideViews m_sideViews;
    std::unique_ptr<Lamp> m_lamp;
    std::unique_ptr<WindowFrame> m_frame;
    std::unique_ptr<DescriptionScroller> m_description;
    std::unique_ptr<PageScroller> m_page;
    std::unique_ptr<EntryView> m_entry;
    std::unique_ptr<SearchView> m_search;
    std::unique_ptr<OptionsView> m_options;
    std::unique_ptr<ListViewer> m_badges;
    std::unique_ptr<ListViewer> m_balls;
    std::unique_ptr<PageView> m_help;
    std::unique_ptr<PageView> m_about;
    std::unique_ptr<WebLinks> m_links;
    QStringList m_settingsFiles;         // the settings file and the user's copy, when there is one
    bool m_afterFirstFrameAsked = false; // asked for once, after the first frame
};

} // namespace glim
