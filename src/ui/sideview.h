#pragma once
// What the side views of the information area (search, badge and ball viewers, settings panel,
// help and about pages) share. Each view opens in place of the entry panel and keeps its own
// order of steps; the steps they have in common are written once here, and every view answers
// whether it is open and closes the way its own closing control does, so the window can close
// whichever is open.

#include <QString>

#include <vector>

class QPushButton;

namespace glim {

struct Controls;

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
    explicit SideView(Controls &controls) : m_c(controls) { }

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
