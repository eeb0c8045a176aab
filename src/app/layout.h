#pragma once
// The window's content: every control with its kind, look, container, place and caption. Places
// are in twips (15 to a pixel), exactly as the window was designed, so each row can be checked
// against the design line by line. Rows are created in order, so a later row lies above an
// earlier one in the same container.

#include <QRect>

namespace glim::layout {

enum class Kind { Label, Picture, Image, Button, List, TextBox, Option, Rect, Bar, Line };

enum class Look {
    Plain,        // per kind
    FieldTitle,   // green "MS Sans Serif" 8.25 bold
    Value,        // teal "Courier New" 8.25
    PanelTitle,   // "Courier New" 12 bold
    OptionsTitle, // "Courier New" 14.25 bold
    OptionText,   // green on black
    LabelButton,  // dark green text on black
    Link,         // navy "Times New Roman", Western
    OnWindow,     // black text on the window's red
    Black,        // black panel
    White,        // white picture box
};

struct Place {
    const char *name;
    const char *container; // "" is the window itself
    Kind kind;
    Look look;
    int left, top, width, height;
    const char *caption;
};

inline constexpr int kTwipsPerPixel = 15;

// One conversion for the whole window: twips to pixels, rounding to the nearest pixel.
constexpr int px(int twips)
{
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}
inline QRect pixels(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), qMax(1, px(width)), qMax(1, px(height)));
}

inline constexpr int kClientWidth = 10905; // 727 px
inline constexpr int kClientHeight = 6045; // 403 px

using K = Kind;
using L = Look;

inline constexpr Place kPlaces[] = {
        // The picture frame, left.
        {"pct1", "", K::Picture, L::Black, 705, 915, 3810, 4005, ""},
        {"Shape3", "pct1", K::Rect, L::Plain, 75, 90, 3585, 3750, ""},
        {"imgGlim", "pct1", K::Picture, L::White, 120, 135, 3495, 3660, ""},
        {"pctlogo", "imgGlim", K::Image, L::Plain, -15, 0, 3525, 3690, ""},
        {"pct6", "imgGlim", K::Image, L::Plain, -360, 180, 5100, 3600, ""},

        // Decorations on the window.
        {"pct2", "", K::Picture, L::Plain, 210, 75, 645, 645, ""},
        {"pct3", "", K::Image, L::Plain, 915, 420, 930, 255, ""},
        {"pct4", "", K::Image, L::Plain, 6720, -90, 2820, 990, ""},
        {"pct11(0)", "", K::Image, L::Plain, 4920, 705, 300, 570, ""},
        {"pct11(1)", "", K::Image, L::Plain, 4920, 4635, 300, 570, ""},
        {"Line1", "", K::Line, L::Plain, 5070, -15, 15, 6090, ""},
        {"Line5", "", K::Line, L::Plain, 0, 6075, 11100, 15, ""},
        {"Line6", "", K::Line, L::Plain, 11100, 15, 15, 6060, ""},
        {"Picture2", "", K::Picture, L::White, 105, 1020, 525, 510, ""},
        {"lblBadgeNumber", "", K::Label, L::OnWindow, 2310, 150, 2070, 240, "!!!"},

        // The information area and its six panels.
        {"Picture1", "", K::Picture, L::Black, 5490, 870, 5235, 4335, ""},

        {"pctKont", "Picture1", K::Picture, L::Black, 0, 0, 5175, 4305, ""},
        {"lblInfo1(6)", "pctKont", K::Label, L::PanelTitle, 915, 15, 3450, 270, "GlimArium"},
        {"lblInfo(0)", "pctKont", K::Label, L::FieldTitle, 75, 420, 1530, 195, "Английское имя:"},
        {"lblInfo(1)", "pctKont", K::Label, L::FieldTitle, 75, 660, 1530, 195, "Японское имя:"},
        {"lblInfo(2)", "pctKont", K::Label, L::FieldTitle, 75, 900, 1530, 195, "Эволюции:"},
        {"lblInfo(3)", "pctKont", K::Label, L::FieldTitle, 75, 1140, 1530, 195, "Тип:"},
        {"lblInfo(4)", "pctKont", K::Label, L::FieldTitle, 75, 1380, 495, 195, "Рост:"},
        {"lblInfo(5)", "pctKont", K::Label, L::FieldTitle, 75, 1620, 1530, 195, "Вес:"},
        {"lblInfo(6)", "pctKont", K::Label, L::FieldTitle, 75, 1860, 1980, 195,
         "Краткая информация:"},
        {"lblInfo1(0)", "pctKont", K::Label, L::Value, 1620, 420, 3765, 210, ""},
        {"lblInfo1(1)", "pctKont", K::Label, L::Value, 1620, 660, 3765, 210, ""},
        {"lblInfo1(2)", "pctKont", K::Label, L::Value, 1620, 900, 3765, 210, ""},
        {"lblInfo1(3)", "pctKont", K::Label, L::Value, 1620, 1140, 3765, 210, ""},
        {"lblInfo1(4)", "pctKont", K::Label, L::Value, 1620, 1380, 3765, 210, ""},
        {"lblInfo1(5)", "pctKont", K::Label, L::Value, 1620, 1620, 3765, 210, ""},
        {"Shape1", "pctKont", K::Rect, L::Plain, 75, 2085, 5085, 2160, ""},
        {"Shape2", "pctKont", K::Rect, L::Plain, 105, 2115, 5025, 2100, ""},
        {"pct7", "pctKont", K::Picture, L::Black, 120, 2130, 4980, 2055, ""},
        {"Opis", "pct7", K::Label, L::Value, 45, 0, 4680, 4965, ""},
        {"Shape4", "pct7", K::Rect, L::Plain, 4770, 15, 195, 2025, ""},
        {"shSlider", "pct7", K::Bar, L::Plain, 4800, 255, 150, 300, ""},
        {"LineUD(0)", "pct7", K::Line, L::Plain, 4785, 225, 165, 15, ""},
        {"LineUD(1)", "pct7", K::Line, L::Plain, 4785, 1830, 165, 15, ""},
        {"pctUD(0)", "pct7", K::Picture, L::Plain, 4785, 45, 150, 165, ""},
        {"pctUD(1)", "pct7", K::Picture, L::Plain, 4785, 1845, 150, 165, ""},

        {"pctFind", "Picture1", K::Picture, L::Black, 0, 0, 4470, 1800, ""},
        {"Label1", "pctFind", K::Label, L::FieldTitle, 60, 30, 975, 210, "Поиск по:"},
        {"chFindNam", "pctFind", K::Option, L::OptionText, 75, 255, 885, 210, "Имени"},
        {"chFindNum", "pctFind", K::Option, L::OptionText, 75, 480, 915, 210, "Номеру"},
        {"Label8", "pctFind", K::Label, L::FieldTitle, 105, 900, 4215, 225,
         "Введите имя глимлинга для поиска:"},
        {"Shape6(1)", "pctFind", K::Rect, L::Plain, 45, 1170, 4380, 330, ""},
        {"Shape6(0)", "pctFind", K::Rect, L::Plain, 75, 1200, 4320, 270, ""},
        {"txtFind", "pctFind", K::TextBox, L::Value, 90, 1215, 4290, 240, "Глимариум"},
        {"lblFind", "pctFind", K::Label, L::LabelButton, 3915, 1530, 525, 210, "НАЙТИ"},

        {"pctBall", "Picture1", K::Picture, L::Black, 0, 0, 5145, 4290, ""},
        {"lblBaName", "pctBall", K::Label, L::PanelTitle, 930, 15, 3450, 270, "BallArium"},
        {"lblInfo(14)", "pctBall", K::Label, L::FieldTitle, 60, 360, 2000, 195,
         "Английское название:"},
        {"lblInfo(13)", "pctBall", K::Label, L::FieldTitle, 45, 585, 2000, 195, "Категория:"},
        {"lblInfo(11)", "pctBall", K::Label, L::FieldTitle, 45, 810, 2000, 195, "Описание:"},
        {"lblBaNameE", "pctBall", K::Label, L::Value, 2100, 360, 2970, 210, ""},
        {"lblBaCateg", "pctBall", K::Label, L::Value, 2115, 585, 2970, 210, ""},
        {"ShapeBa(1)", "pctBall", K::Rect, L::Plain, 75, 975, 5025, 2310, ""},
        {"ShapeBa(0)", "pctBall", K::Rect, L::Plain, 105, 1005, 4965, 2250, ""},
        {"lblBaOpis", "pctBall", K::Label, L::Value, 150, 1050, 4875, 2160, ""},

        {"pctBadges", "Picture1", K::Picture, L::Black, 0, 0, 5145, 4290, ""},
        {"lblBName", "pctBadges", K::Label, L::PanelTitle, 105, 15, 4935, 270, "BadgeArium"},
        {"lblInfo(7)", "pctBadges", K::Label, L::FieldTitle, 60, 360, 2040, 195,
         "Английское название:"},
        {"lblInfo(8)", "pctBadges", K::Label, L::FieldTitle, 60, 600, 2040, 195, "Лидер стадиона:"},
        {"lblInfo(9)", "pctBadges", K::Label, L::FieldTitle, 60, 840, 2040, 195,
         "Местонахождение:"},
        {"lblInfo(12)", "pctBadges", K::Label, L::FieldTitle, 60, 1080, 2040, 195, "Глимлинги:"},
        {"lblInfo(15)", "pctBadges", K::Label, L::FieldTitle, 60, 1500, 2040, 195, "Изображение:"},
        {"lblBNameE", "pctBadges", K::Label, L::Value, 2115, 360, 2970, 210, ""},
        {"lblBLider", "pctBadges", K::Label, L::Value, 2115, 600, 2970, 210, ""},
        {"lblBPlace", "pctBadges", K::Label, L::Value, 2115, 840, 2970, 210, ""},
        {"lblBGlim", "pctBadges", K::Label, L::Value, 2115, 1080, 2970, 420, ""},
        {"ShapeB", "pctBadges", K::Rect, L::Plain, 75, 1725, 1035, 945, ""},
        {"imgBadge", "pctBadges", K::Picture, L::White, 120, 1770, 945, 855, ""},

        {"pctOptions", "Picture1", K::Picture, L::Black, 0, 0, 5130, 4245, ""},
        {"Label4", "pctOptions", K::Label, L::OptionsTitle, 2160, 60, 825, 330, "Опции"},
        {"chWindow1", "pctOptions", K::Picture, L::Plain, 60, 405, 210, 210, ""},
        {"Label6", "pctOptions", K::Label, L::OptionText, 330, 405, 3600, 210,
         "Отображать глимариум в окне"},
        {"chUpest1", "pctOptions", K::Picture, L::Plain, 60, 660, 210, 210, ""},
        {"Label7", "pctOptions", K::Label, L::OptionText, 330, 660, 3600, 210, "Поверх всех окон"},
        {"Label5", "pctOptions", K::Label, L::OptionText, 15, 975, 3600, 210,
         "Сортировать имена глимлингов по:"},
        {"SortName", "pctOptions", K::Option, L::OptionText, 30, 1185, 1110, 270, "Алфавиту"},
        {"SortNum", "pctOptions", K::Option, L::OptionText, 30, 1410, 915, 300, "Номеру"},
        {"LineOpt", "pctOptions", K::Line, L::Plain, 0, 1980, 5130, 15, ""},
        {"Shape7", "pctOptions", K::Rect, L::Plain, 1740, 3667, 825, 330, ""},
        {"Shape5", "pctOptions", K::Rect, L::Plain, 2730, 3667, 825, 330, ""},
        {"cdOk", "pctOptions", K::Label, L::LabelButton, 1860, 3735, 585, 195, "Ok"},
        {"cdCancel", "pctOptions", K::Label, L::LabelButton, 2850, 3735, 585, 195, "Отмена"},
        {"ch0", "pctOptions", K::Picture, L::Plain, 4500, 3735, 210, 210, ""},
        {"ch1", "pctOptions", K::Picture, L::Plain, 4800, 3735, 210, 210, ""},

        // The text page: one tall label and its scroll strip.
        {"lblInfod", "Picture1", K::Label, L::Value, 15, -15, 4920, 19995, ""},
        {"pct10", "Picture1", K::Picture, L::Black, 4950, 15, 225, 4245, ""},
        {"Shape8", "pct10", K::Rect, L::Plain, 0, 0, 195, 4245, ""},
        {"shSlider2", "pct10", K::Bar, L::Plain, 30, 240, 150, 680, ""},
        {"LineUD2(0)", "pct10", K::Line, L::Plain, 0, 210, 195, 15, ""},
        {"LineUD2(1)", "pct10", K::Line, L::Plain, 0, 4035, 195, 15, ""},
        {"pctUD2(0)", "pct10", K::Picture, L::Plain, 15, 30, 150, 165, ""},
        {"pctUD2(1)", "pct10", K::Picture, L::Plain, 15, 4050, 150, 165, ""},

        // Bottom bar: the list and what covers it, top of the stack last.
        {"Label3", "", K::Label, L::OnWindow, 1095, 5025, 2025, 195, "Выберите имя глимлинга..."},
        {"GlimName", "", K::List, L::Plain, 1050, 5250, 3075, 330, ""},
        {"off", "", K::TextBox, L::Plain, 1050, 5250, 3075, 330, "Включите глимариум"},
        {"Badges", "", K::List, L::Plain, 1050, 5250, 3075, 330, ""},
        {"Balls", "", K::List, L::Plain, 1050, 5250, 3075, 330, ""},
        {"pct8", "", K::Image, L::Plain, 690, 5250, 345, 345, ""},
        {"pct9", "", K::Image, L::Plain, 4140, 5250, 345, 345, ""},
        {"Label2", "", K::Label, L::OnWindow, 2145, 5625, 975, 195, "Glimarium 2026"},
        {"lblURL(0)", "", K::Label, L::Link, 1050, 5850, 1110, 210, "example.com"},
        {"lblURL(1)", "", K::Label, L::Link, 2340, 5850, 840, 210, "example.org"},
        {"lblURL(2)", "", K::Label, L::Link, 3330, 5850, 930, 210, "example.net"},

        // Command buttons, two rows.
        {"cd151", "", K::Button, L::Plain, 5850, 5265, 870, 330, "#251"},
        {"cdSound", "", K::Button, L::Plain, 6765, 5265, 870, 330, "Звук"},
        {"cdBadge", "", K::Button, L::Plain, 7680, 5265, 870, 330, "Значки"},
        {"cdBall", "", K::Button, L::Plain, 8595, 5265, 870, 330, "Глимболы"},
        {"cdFind", "", K::Button, L::Plain, 9510, 5265, 870, 330, "Поиск"},
        {"cdOptions", "", K::Button, L::Plain, 5850, 5640, 870, 330, "Опции"},
        {"cdWWW", "", K::Button, L::Plain, 6765, 5640, 870, 330, "WWW"},
        {"cdAbout", "", K::Button, L::Plain, 7680, 5640, 870, 330, "About"},
        {"cdHelp", "", K::Button, L::Plain, 8595, 5640, 870, 330, "Помощь"},
        {"cdExit", "", K::Button, L::Plain, 9510, 5640, 870, 330, "Выход"},
};

} // namespace glim::layout
