#pragma once
// What the side views of the information area (search, badge and ball viewers, settings panel,
// help and about pages) share. Each view opens in place of the entry panel and keeps its own
// order of steps; the steps they have in common are written once here, and every view answers
// whether it is open and closes the way its own closing control does, so the window can close
// whichever is open.

#include <QString>

#include <functional>
#include <vector>

class QPushButton;

namespace glim {

namespace layout {
enum class Panel;
}
struct Controls;

// Makes a panel that is made at its first opening (layout::Panel), unless it is made already.
using PanelBuilder = std::function<void(layout::Panel)>;

// The entry panel's resting text: no record, the ready title and the welcome description.
void ShowIntro(Controls &c);

// The buttons a side view locks while it is open: cdFind, cdAbout, cdHelp, cd151, cdOptions,
// cdBall and cdBadge.
void SetButtonsEnabled(Controls &c, bool enabled);

class SideView
{
public:
    virtual ~SideView() = default;

    virtual bool isOpen() const = 0;
    // Does what the view's own closing control does ("Назад", or Отмена of the settings panel).
    virtual void closeAsUser() = 0;

protected:
    SideView(Controls &controls, PanelBuilder build) : m_c(controls), m_build(std::move(build)) { }

    // The view's panel and the caption bar, made before the view first opens, in the same step
    // as the opening so that the first opening shows in the same frame as every other.
    void buildPanel(layout::Panel panel);

    // The caption a toggling button shows while its view is open.
    static QString backCaption() { return QStringLiteral("Назад"); }
    // The bar over the name list, with the view's caption.
    void showCaptionBar(const QString &text);
    void hideCaptionBar();
    // Every view button locked but the view's own (none for the settings panel).
    void lockButtons(QPushButton *own);
    void unlockButtons();
    // A closed view gives the keyboard focus back to the button that opened it, or to the name
    // list where that button cannot take it, so that the keys go on from where the user was.
    void giveFocusBack(QPushButton *opener);

    Controls &m_c;

private:
    PanelBuilder m_build;
};

// The side views of the window, in the order they were added.
class SideViews
{
public:
    void add(SideView *view) { m_views.push_back(view); }
    // The open view, or null.
    SideView *open() const;

private:
    std::vector<SideView *> m_views;
};

} // namespace glim
