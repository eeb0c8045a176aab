#pragma once
// Typed access to the window's controls, by the names the window's design gives them (they are
// the controls' object names too). Prefixes: cd buttons (and the label-buttons cdOk, cdCancel),
// lbl labels, pct picture boxes and images, ch check pictures and search options, sh scroll
// thumbs, txt the text box, tmr timers; an index in brackets is a control array. The layout
// table fills every field once; all controls live for the whole run. The fields of a panel made
// at its first opening (see layout::Panel: search, viewers, settings, text page, caption bar)
// are null until then.

#include <array>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class QWidget;

namespace glim {

class Label;
class ListBox;
class PictureBox;
class Shape;

struct Controls {
    QWidget *Osnova = nullptr; // the window itself, red

    // Command buttons, bottom right, two rows of five.
    QPushButton *cd151 = nullptr;     // "#251"/"#151": jumps to the other region's section row
    QPushButton *cdSound = nullptr;   // "Звук": plays the shown creature's cry
    QPushButton *cdBadge = nullptr;   // "Значки": opens and closes the badge viewer
    QPushButton *cdBall = nullptr;    // "Глимболы": opens and closes the ball viewer
    QPushButton *cdFind = nullptr;    // "Поиск": opens and closes the search
    QPushButton *cdOptions = nullptr; // "Опции": opens the settings panel
    QPushButton *cdWWW = nullptr;     // "WWW": opens the product's web page
    QPushButton *cdAbout = nullptr;   // "About": opens and closes the about page
    QPushButton *cdHelp = nullptr;    // "Помощь": opens and closes the help page
    QPushButton *cdExit = nullptr;    // "Выход": ends the program

    // Bottom bar, left.
    Label *Label3 = nullptr; // the prompt above the list ("Выберите имя глимлинга...")
    Label *Label2 = nullptr;         // the credit line under the list
    ListBox *GlimName = nullptr;     // the drop-down name list, 256 rows
    QLineEdit *off = nullptr;        // caption bar over the list while a side view is open
    ListBox *Badges = nullptr;       // the badge viewer's list, in GlimName's place
    ListBox *Balls = nullptr;        // the ball viewer's list, in GlimName's place
    PictureBox *pct8 = nullptr;      // ball icon left of the list
    PictureBox *pct9 = nullptr;      // ball icon right of the list
    std::array<Label *, 3> lblURL{}; // the three web-link labels under the list

    // Picture frame (left) and window decorations.
    PictureBox *pct1 = nullptr;          // black frame around the picture
    PictureBox *imgGlim = nullptr;       // white picture box: creature, leader or ball
    PictureBox *pctlogo = nullptr;       // the about page's logo, over imgGlim
    PictureBox *pct6 = nullptr;          // the large logo, over imgGlim while a view is open
    PictureBox *pct2 = nullptr;          // the indicator lamp, top left
    PictureBox *pct3 = nullptr;          // small decoration beside the lamp
    PictureBox *pct4 = nullptr;          // the title lettering, top right
    PictureBox *Picture2 = nullptr;      // hidden scratch box that measures a picture
    std::array<PictureBox *, 2> pct11{}; // ornaments on the dividing line, top and bottom
    Label *lblBadgeNumber = nullptr;     // hidden: the current viewer row as decimal text

    // Information area (right) and the entry panel.
    PictureBox *Picture1 = nullptr;    // black area that holds every panel below
    PictureBox *pctKont = nullptr;     // the entry panel: the shown creature's record
    PictureBox *pct7 = nullptr;        // the description box inside the entry panel
    std::array<Label *, 7> lblInfo1{}; // values 0..5 (names, chain, type, height, weight), 6 title
    std::array<Label *, 16>
            lblInfo{};     // field captions: 0..6 entry, 7..9, 12, 15 badges, 11, 13, 14 balls
    Label *Opis = nullptr; // the description text, moved by its scroller
    std::array<PictureBox *, 2> pctUD{}; // the description's up and down arrows
    Shape *shSlider = nullptr;           // the description's scroll thumb

    // Search panel.
    PictureBox *pctFind = nullptr;     // the panel
    QRadioButton *chFindNam = nullptr; // "Имени": search by name
    QRadioButton *chFindNum = nullptr; // "Номеру": search by number
    Label *Label1 = nullptr;           // "Поиск по:"
    Label *Label8 = nullptr;           // the prompt over the text box
    Label *lblFind = nullptr;          // "НАЙТИ": label-button that starts the search
    QLineEdit *txtFind = nullptr;      // what to find

    // Ball viewer panel.
    PictureBox *pctBall = nullptr; // the panel
    Label *lblBaName = nullptr;    // title: the ball's row
    Label *lblBaNameE = nullptr;   // English name
    Label *lblBaCateg = nullptr;   // category
    Label *lblBaOpis = nullptr;    // description

    // Badge viewer panel.
    PictureBox *pctBadges = nullptr; // the panel
    PictureBox *imgBadge = nullptr;  // the badge's picture
    Label *lblBName = nullptr;       // title: the badge's row
    Label *lblBNameE = nullptr;      // English name
    Label *lblBLider = nullptr;      // the stadium's leader
    Label *lblBPlace = nullptr;      // where the stadium is
    Label *lblBGlim = nullptr;       // the leader's glimlings

    // Settings panel.
    PictureBox *pctOptions = nullptr; // the panel
    PictureBox *chWindow1 = nullptr;  // check picture: show the window framed
    PictureBox *chUpest1 = nullptr;   // check picture: always on top
    PictureBox *ch0 = nullptr;        // hidden: the empty check picture
    PictureBox *ch1 = nullptr;        // hidden: the ticked check picture
    Label *Label4 = nullptr;          // "Опции", the panel's title
    Label *Label5 = nullptr;   // "Сортировать имена глимлингов по:"
    Label *Label6 = nullptr;   // caption of chWindow1
    Label *Label7 = nullptr;   // caption of chUpest1
    Label *cdOk = nullptr;     // "Ok": label-button that applies and saves
    Label *cdCancel = nullptr; // "Отмена": label-button that puts everything back
    QRadioButton *SortName = nullptr; // "Алфавиту": list in name order
    QRadioButton *SortNum = nullptr;  // "Номеру": list in number order

    // Text page (help and about).
    Label *lblInfod = nullptr;            // the page's text, one tall label
    PictureBox *pct10 = nullptr;          // the page's scroll strip
    std::array<PictureBox *, 2> pctUD2{}; // the page's up and down arrows
    Shape *shSlider2 = nullptr;           // the page's scroll thumb

    // Timers.
    QTimer *tmrUD = nullptr;  // moves the description while an arrow is held, 100 ms
    QTimer *tmrUD2 = nullptr; // moves the page while an arrow is held, 10 ms
    QTimer *tmr1 = nullptr;   // puts the lamp out 100 ms after a pick
};

} // namespace glim
