#pragma once
// Typed access to the window's controls, by the names the window's design gives them. The
// window fills this once after creating the controls from the layout table.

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
    QWidget *Osnova = nullptr;

    // Command buttons.
    QPushButton *cd151 = nullptr, *cdSound = nullptr, *cdBadge = nullptr, *cdBall = nullptr,
                *cdFind = nullptr, *cdOptions = nullptr, *cdWWW = nullptr, *cdAbout = nullptr,
                *cdHelp = nullptr, *cdExit = nullptr;

    // Bottom bar.
    Label *Label3 = nullptr, *Label2 = nullptr;
    ListBox *GlimName = nullptr, *Badges = nullptr, *Balls = nullptr;
    QLineEdit *off = nullptr;
    PictureBox *pct8 = nullptr, *pct9 = nullptr;
    std::array<Label *, 3> lblURL{};

    // Picture frame and decorations.
    PictureBox *pct1 = nullptr, *imgGlim = nullptr, *pctlogo = nullptr, *pct6 = nullptr,
               *pct2 = nullptr, *pct3 = nullptr, *pct4 = nullptr, *Picture2 = nullptr;
    std::array<PictureBox *, 2> pct11{};
    Label *lblBadgeNumber = nullptr;

    // Information area.
    PictureBox *Picture1 = nullptr;

    PictureBox *pctKont = nullptr, *pct7 = nullptr;
    std::array<Label *, 7> lblInfo1{};
    std::array<Label *, 16> lblInfo{}; // 0..6 entry, 7..9, 12, 15 badges, 11, 13, 14 balls
    Label *Opis = nullptr;
    std::array<PictureBox *, 2> pctUD{};
    Shape *shSlider = nullptr;

    PictureBox *pctFind = nullptr;
    QRadioButton *chFindNam = nullptr, *chFindNum = nullptr;
    Label *Label1 = nullptr, *Label8 = nullptr, *lblFind = nullptr;
    QLineEdit *txtFind = nullptr;

    PictureBox *pctBall = nullptr;
    Label *lblBaName = nullptr, *lblBaNameE = nullptr, *lblBaCateg = nullptr, *lblBaOpis = nullptr;

    PictureBox *pctBadges = nullptr, *imgBadge = nullptr;
    Label *lblBName = nullptr, *lblBNameE = nullptr, *lblBLider = nullptr, *lblBPlace = nullptr,
          *lblBGlim = nullptr;

    PictureBox *pctOptions = nullptr, *chWindow1 = nullptr, *chUpest1 = nullptr, *ch0 = nullptr,
               *ch1 = nullptr;
    Label *Label4 = nullptr, *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr,
          *cdOk = nullptr, *cdCancel = nullptr;
    QRadioButton *SortName = nullptr, *SortNum = nullptr;

    Label *lblInfod = nullptr;
    PictureBox *pct10 = nullptr;
    std::array<PictureBox *, 2> pctUD2{};
    Shape *shSlider2 = nullptr;

    // Timers.
    QTimer *tmrUD = nullptr, *tmrUD2 = nullptr, *tmr1 = nullptr;
};

} // namespace glim
