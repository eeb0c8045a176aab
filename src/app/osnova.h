#pragma once
// Osnova is the program's one window. It creates every control from the layout table (all of
// them live for the whole run), runs start-up, and composes the views, each a class of its own
// folder: the entry view, the two scrollers and the search (catalogue/), the window frame with
// sound and exit (windowframe), the settings panel (options/), the badge and ball viewers
// (viewers/), the help and about pages and the web links (pages/). The views talk to the
// controls through `Controls` and to the outside through the Platform seam; Osnova holds the
// state that belongs to the whole window and wires each event to its view's handler.
//
//   user event -> Osnova wiring -> view -> core (data folder, text, pictures) + controls
//                                       -> Platform (dialog, sound, frame, browser)

#include "controls.h"
#include "core/catalogueindex.h"
#include "core/datadir.h"

#include <QWidget>

#include <memory>

namespace glim {

class Platform;
class EntryView;
class OptionsView;
class WindowFrame;
class Scroller;
class SearchView;
class ListViewer;
class PageView;
class WebLinks;

class Osnova : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Osnova)
public:
    Osnova(Platform &platform, const QString &programFolder, QWidget *parent = nullptr);
    ~Osnova() override;

    // The load step: settings, list, fixed pictures, intro, index. Returns the error that stops
    // start-up (it names the file and the fault), or an empty text.
    QString startUp();

    void ShowIntro();
    void SetButtonsEnabled(bool enabled);
    void SetTopmost(bool on);

    const Controls &controls() const { return m_c; }
    const CatalogueIndex &catalogueIndex() const { return m_index; }
    EntryView &entryView() { return *m_entry; }
    Scroller &descriptionScroller() { return *m_description; }
    Scroller &pageScroller() { return *m_page; }
    WindowFrame &windowFrame() { return *m_frame; }
    OptionsView &optionsView() { return *m_options; }

    // Window-level state.
    QString FrameSetting;
    bool AlwaysOnTop = false;
    bool WindowFramed = true;
    int m_scrollDirection = 0; // ScrollDirection: the arrow pressed last, 0 up, 1 down

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createControls();
    void BuildCatalogueIndex(QString *error);

    Platform &m_platform;
    DataDir m_data;
    Controls m_c;
    CatalogueIndex m_index;
    std::unique_ptr<EntryView> m_entry;
    std::unique_ptr<Scroller> m_description;
    std::unique_ptr<Scroller> m_page;
    std::unique_ptr<SearchView> m_search;
    std::unique_ptr<WindowFrame> m_frame;
    std::unique_ptr<OptionsView> m_options;
    std::unique_ptr<ListViewer> m_badges;
    std::unique_ptr<ListViewer> m_balls;
    std::unique_ptr<PageView> m_help;
    std::unique_ptr<PageView> m_about;
    std::unique_ptr<WebLinks> m_links;
};

} // namespace glim
