#pragma once
// The window's content: every control with its kind, look, container, place, caption, the field
// of `Controls` it fills, whether it is shown at start and, for the panels hidden at start, which
// panel it starts (made when that panel first opens). Places are in twips (15 to a pixel),
// exactly as the window was designed, so each row can be checked against the design line by
// line. Rows are created in order, so a later row lies above an earlier one in the same
// container; a row made later, with its panel, is put where its place in the table puts it.
// Adding a control is one row here and its field in `Controls`.

#include "ui/controls.h"
#include "ui/widgets.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>

#include <cstdio>
#include <cstdlib>
#include <type_traits>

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

enum Shown { Visible, Hidden };

// When a row's control is made. The window's first frame needs only the rows made at start; each
// other panel is made the first time it opens, all of it at once. A row names its panel only at
// the top of the panel: a row inside a container belongs to the container's panel.
enum class Panel {
    AtStart,
    Search,     // the search panel
    Balls,      // the ball viewer's panel and its list
    Badges,     // the badge viewer's panel and its list
    Options,    // the settings panel
    Page,       // the help and about text with its scroll strip
    CaptionBar, // the bar over the name list, made with the first side view that opens
};
inline constexpr int kPanelCount = int(Panel::CaptionBar) + 1;

// Stores a created control in its field of `Controls`; a control whose kind does not make the
// field's type is a fault of this table, reported at once.
using Bind = void (*)(Controls &, QWidget *);

template <typename T> T checkedCast(QWidget *w)
{
    auto *typed = dynamic_cast<T>(w);
    if (!typed) {
        std::fprintf(stderr, "glimarium: control %s has the wrong kind for its field\n",
                     qUtf8Printable(w->objectName()));
        std::abort();
    }
    return typed;
}

template <auto Field> void bind(Controls &c, QWidget *w)
{
    c.*Field = checkedCast<std::remove_reference_t<decltype(c.*Field)>>(w);
}

template <auto Array, int Index> void bindAt(Controls &c, QWidget *w)
{
    using Element = typename std::remove_reference_t<decltype(c.*Array)>::value_type;
    (c.*Array)[Index] = checkedCast<Element>(w);
}

struct Place {
    const char *name;
    const char *container; // "" is the window itself
    Kind kind;
    Look look;
    int left, top, width, height;
    const char *caption;
    Bind bind = nullptr; // decorations without a field have none
    Shown shown = Visible;
    Panel panel = Panel::AtStart; // the panel this row starts; see Panel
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
        {"pct1", "", K::Picture, L::Black, 705, 915, 3810, 4005, "", &bind<&Controls::pct1>},
        {"Shape3", "pct1", K::Rect, L::Plain, 75, 90, 3585, 3750, ""},
        {"imgGlim", "pct1", K::Picture, L::White, 120, 135, 3495, 3660, "",
         &bind<&Controls::imgGlim>},
        {"pctlogo", "imgGlim", K::Image, L::Plain, -15, 0, 3525, 3690, "",
         &bind<&Controls::pctlogo>, Hidden},
        {"pct6", "imgGlim", K::Image, L::Plain, -360, 180, 5100, 3600, "", &bind<&Controls::pct6>},

        // Decorations on the window.
        {"pct2", "", K::Picture, L::Plain, 210, 75, 645, 645, "", &bind<&Controls::pct2>},
        {"pct3", "", K::Image, L::Plain, 915, 420, 930, 255, "", &bind<&Controls::pct3>},
        {"pct4", "", K::Image, L::Plain, 6720, -90, 2820, 990, "", &bind<&Controls::pct4>},
        {"pct11(0)", "", K::Image, L::Plain, 4920, 705, 300, 570, "", &bindAt<&Controls::pct11, 0>},
        {"pct11(1)", "", K::Image, L::Plain, 4920, 4635, 300, 570, "",
         &bindAt<&Controls::pct11, 1>},
        {"Line1", "", K::Line, L::Plain, 5070, -15, 15, 6090, ""},
        {"Line5", "", K::Line, L::Plain, 0, 6075, 11100, 15, "", nullptr, Hidden},
        {"Line6", "", K::Line, L::Plain, 11100, 15, 15, 6060, "", nullptr, Hidden},
        {"Picture2", "", K::Picture, L::White, 105, 1020, 525, 510, "", &bind<&Controls::Picture2>,
         Hidden},
        {"lblBadgeNumber", "", K::Label, L::OnWindow, 2310, 150, 2070, 240, "!!!",
         &bind<&Controls::lblBadgeNumber>, Hidden},

        // The information area and its six panels.
        {"Picture1", "", K::Picture, L::Black, 5490, 870, 5235, 4335, "",
         &bind<&Controls::Picture1>},

        {"pctKont", "Picture1", K::Picture, L::Black, 0, 0, 5175, 4305, "",
         &bind<&Controls::pctKont>},
        {"lblInfo1(6)", "pctKont", K::Label, L::PanelTitle, 915, 15, 3450, 270, "GlimArium",
         &bindAt<&Controls::lblInfo1, 6>},
        {"lblInfo(0)", "pctKont", K::Label, L::FieldTitle, 75, 420, 1530, 195,
         "Английское имя:", &bindAt<&Controls::lblInfo, 0>},
        {"lblInfo(1)", "pctKont", K::Label, L::FieldTitle, 75, 660, 1530, 195,
         "Японское имя:", &bindAt<&Controls::lblInfo, 1>},
        {"lblInfo(2)", "pctKont", K::Label, L::FieldTitle, 75, 900, 1530, 195,
         "Эволюции:", &bindAt<&Controls::lblInfo, 2>},
        {"lblInfo(3)", "pctKont", K::Label, L::FieldTitle, 75, 1140, 1530, 195,
         "Тип:", &bindAt<&Controls::lblInfo, 3>},
        {"lblInfo(4)", "pctKont", K::Label, L::FieldTitle, 75, 1380, 495, 195,
         "Рост:", &bindAt<&Controls::lblInfo, 4>},
        {"lblInfo(5)", "pctKont", K::Label, L::FieldTitle, 75, 1620, 1530, 195,
         "Вес:", &bindAt<&Controls::lblInfo, 5>},
        {"lblInfo(6)", "pctKont", K::Label, L::FieldTitle, 75, 1860, 1980, 195,
         "Краткая информация:", &bindAt<&Controls::lblInfo, 6>},
        {"lblInfo1(0)", "pctKont", K::Label, L::Value, 1620, 420, 3765, 210, "",
         &bindAt<&Controls::lblInfo1, 0>},
        {"lblInfo1(1)", "pctKont", K::Label, L::Value, 1620, 660, 3765, 210, "",
         &bindAt<&Controls::lblInfo1, 1>},
        {"lblInfo1(2)", "pctKont", K::Label, L::Value, 1620, 900, 3765, 210, "",
         &bindAt<&Controls::lblInfo1, 2>},
        {"lblInfo1(3)", "pctKont", K::Label, L::Value, 1620, 1140, 3765, 210, "",
         &bindAt<&Controls::lblInfo1, 3>},
        {"lblInfo1(4)", "pctKont", K::Label, L::Value, 1620, 1380, 3765, 210, "",
         &bindAt<&Controls::lblInfo1, 4>},
        {"lblInfo1(5)", "pctKont", K::Label, L::Value, 1620, 1620, 3765, 210, "",
         &bindAt<&Controls::lblInfo1, 5>},
        {"Shape1", "pctKont", K::Rect, L::Plain, 75, 2085, 5085, 2160, ""},
        {"Shape2", "pctKont", K::Rect, L::Plain, 105, 2115, 5025, 2100, ""},
        {"pct7", "pctKont", K::Picture, L::Black, 120, 2130, 4980, 2055, "",
         &bind<&Controls::pct7>},
        {"Opis", "pct7", K::Label, L::Value, 45, 0, 4680, 4965, "", &bind<&Controls::Opis>},
        {"Shape4", "pct7", K::Rect, L::Plain, 4770, 15, 195, 2025, ""},
        {"shSlider", "pct7", K::Bar, L::Plain, 4800, 255, 150, 300, "", &bind<&Controls::shSlider>},
        {"LineUD(0)", "pct7", K::Line, L::Plain, 4785, 225, 165, 15, ""},
        {"LineUD(1)", "pct7", K::Line, L::Plain, 4785, 1830, 165, 15, ""},
        {"pctUD(0)", "pct7", K::Picture, L::Plain, 4785, 45, 150, 165, "",
         &bindAt<&Controls::pctUD, 0>},
        {"pctUD(1)", "pct7", K::Picture, L::Plain, 4785, 1845, 150, 165, "",
         &bindAt<&Controls::pctUD, 1>},

        {"pctFind", "Picture1", K::Picture, L::Black, 0, 0, 4470, 1800, "",
         &bind<&Controls::pctFind>, Hidden, Panel::Search},
        {"Label1", "pctFind", K::Label, L::FieldTitle, 60, 30, 975, 210,
         "Поиск по:", &bind<&Controls::Label1>},
        {"chFindNam", "pctFind", K::Option, L::OptionText, 75, 255, 885, 210, "Имени",
         &bind<&Controls::chFindNam>},
        {"chFindNum", "pctFind", K::Option, L::OptionText, 75, 480, 915, 210, "Номеру",
         &bind<&Controls::chFindNum>},
        {"Label8", "pctFind", K::Label, L::FieldTitle, 105, 900, 4215, 225,
         "Введите имя глимлинга для поиска:", &bind<&Controls::Label8>},
        {"Shape6(1)", "pctFind", K::Rect, L::Plain, 45, 1170, 4380, 330, ""},
        {"Shape6(0)", "pctFind", K::Rect, L::Plain, 75, 1200, 4320, 270, ""},
        {"txtFind", "pctFind", K::TextBox, L::Value, 90, 1215, 4290, 240, "Глимариум",
         &bind<&Controls::txtFind>},
        {"lblFind", "pctFind", K::Label, L::LabelButton, 3915, 1530, 525, 210, "НАЙТИ",
         &bind<&Controls::lblFind>},

        {"pctBall", "Picture1", K::Picture, L::Black, 0, 0, 5145, 4290, "",
         &bind<&Controls::pctBall>, Hidden, Panel::Balls},
        {"lblBaName", "pctBall", K::Label, L::PanelTitle, 930, 15, 3450, 270, "BallArium",
         &bind<&Controls::lblBaName>},
        {"lblInfo(14)", "pctBall", K::Label, L::FieldTitle, 60, 360, 2000, 195,
         "Английское название:", &bindAt<&Controls::lblInfo, 14>},
        {"lblInfo(13)", "pctBall", K::Label, L::FieldTitle, 45, 585, 2000, 195,
         "Категория:", &bindAt<&Controls::lblInfo, 13>},
        {"lblInfo(11)", "pctBall", K::Label, L::FieldTitle, 45, 810, 2000, 195,
         "Описание:", &bindAt<&Controls::lblInfo, 11>},
        {"lblBaNameE", "pctBall", K::Label, L::Value, 2100, 360, 2970, 210, "",
         &bind<&Controls::lblBaNameE>},
        {"lblBaCateg", "pctBall", K::Label, L::Value, 2115, 585, 2970, 210, "",
         &bind<&Controls::lblBaCateg>},
        {"ShapeBa(1)", "pctBall", K::Rect, L::Plain, 75, 975, 5025, 2310, ""},
        {"ShapeBa(0)", "pctBall", K::Rect, L::Plain, 105, 1005, 4965, 2250, ""},
        {"lblBaOpis", "pctBall", K::Label, L::Value, 150, 1050, 4875, 2160, "",
         &bind<&Controls::lblBaOpis>},

        {"pctBadges", "Picture1", K::Picture, L::Black, 0, 0, 5145, 4290, "",
         &bind<&Controls::pctBadges>, Hidden, Panel::Badges},
        {"lblBName", "pctBadges", K::Label, L::PanelTitle, 105, 15, 4935, 270, "BadgeArium",
         &bind<&Controls::lblBName>},
        {"lblInfo(7)", "pctBadges", K::Label, L::FieldTitle, 60, 360, 2040, 195,
         "Английское название:", &bindAt<&Controls::lblInfo, 7>},
        {"lblInfo(8)", "pctBadges", K::Label, L::FieldTitle, 60, 600, 2040, 195,
         "Лидер стадиона:", &bindAt<&Controls::lblInfo, 8>},
        {"lblInfo(9)", "pctBadges", K::Label, L::FieldTitle, 60, 840, 2040, 195,
         "Местонахождение:", &bindAt<&Controls::lblInfo, 9>},
        {"lblInfo(12)", "pctBadges", K::Label, L::FieldTitle, 60, 1080, 2040, 195,
         "Глимлинги:", &bindAt<&Controls::lblInfo, 12>},
        {"lblInfo(15)", "pctBadges", K::Label, L::FieldTitle, 60, 1500, 2040, 195,
         "Изображение:", &bindAt<&Controls::lblInfo, 15>},
        {"lblBNameE", "pctBadges", K::Label, L::Value, 2115, 360, 2970, 210, "",
         &bind<&Controls::lblBNameE>},
        {"lblBLider", "pctBadges", K::Label, L::Value, 2115, 600, 2970, 210, "",
         &bind<&Controls::lblBLider>},
        {"lblBPlace", "pctBadges", K::Label, L::Value, 2115, 840, 2970, 210, "",
         &bind<&Controls::lblBPlace>},
        {"lblBGlim", "pctBadges", K::Label, L::Value, 2115, 1080, 2970, 420, "",
         &bind<&Controls::lblBGlim>},
        {"ShapeB", "pctBadges", K::Rect, L::Plain, 75, 1725, 1035, 945, ""},
        {"imgBadge", "pctBadges", K::Picture, L::White, 120, 1770, 945, 855, "",
         &bind<&Controls::imgBadge>},

        {"pctOptions", "Picture1", K::Picture, L::Black, 0, 0, 5130, 4245, "",
         &bind<&Controls::pctOptions>, Hidden, Panel::Options},
        {"Label4", "pctOptions", K::Label, L::OptionsTitle, 2160, 60, 825, 330, "Опции",
         &bind<&Controls::Label4>},
        {"chWindow1", "pctOptions", K::Picture, L::Plain, 60, 405, 210, 210, "",
         &bind<&Controls::chWindow1>},
        {"Label6", "pctOptions", K::Label, L::OptionText, 330, 405, 3600, 210,
         "Отображать глимариум в окне", &bind<&Controls::Label6>},
        {"chUpest1", "pctOptions", K::Picture, L::Plain, 60, 660, 210, 210, "",
         &bind<&Controls::chUpest1>},
        {"Label7", "pctOptions", K::Label, L::OptionText, 330, 660, 3600, 210, "Поверх всех окон",
         &bind<&Controls::Label7>},
        {"Label5", "pctOptions", K::Label, L::OptionText, 15, 975, 3600, 210,
         "Сортировать имена глимлингов по:", &bind<&Controls::Label5>},
        {"SortName", "pctOptions", K::Option, L::OptionText, 30, 1185, 1110, 270, "Алфавиту",
         &bind<&Controls::SortName>},
        {"SortNum", "pctOptions", K::Option, L::OptionText, 30, 1410, 915, 300, "Номеру",
         &bind<&Controls::SortNum>},
        {"LineOpt", "pctOptions", K::Line, L::Plain, 0, 1980, 5130, 15, ""},
        {"Shape7", "pctOptions", K::Rect, L::Plain, 1740, 3667, 825, 330, ""},
        {"Shape5", "pctOptions", K::Rect, L::Plain, 2730, 3667, 825, 330, ""},
        {"cdOk", "pctOptions", K::Label, L::LabelButton, 1860, 3735, 585, 195, "Ok",
         &bind<&Controls::cdOk>},
        {"cdCancel", "pctOptions", K::Label, L::LabelButton, 2850, 3735, 585, 195, "Отмена",
         &bind<&Controls::cdCancel>},
        {"ch0", "pctOptions", K::Picture, L::Plain, 4500, 3735, 210, 210, "", &bind<&Controls::ch0>,
         Hidden},
        {"ch1", "pctOptions", K::Picture, L::Plain, 4800, 3735, 210, 210, "", &bind<&Controls::ch1>,
         Hidden},

        // The text page: one tall label and its scroll strip.
        {"lblInfod", "Picture1", K::Label, L::Value, 15, -15, 4920, 19995, "",
         &bind<&Controls::lblInfod>, Hidden, Panel::Page},
        {"pct10", "Picture1", K::Picture, L::Black, 4950, 15, 225, 4245, "",
         &bind<&Controls::pct10>, Hidden, Panel::Page},
        {"Shape8", "pct10", K::Rect, L::Plain, 0, 0, 195, 4245, ""},
        {"shSlider2", "pct10", K::Bar, L::Plain, 30, 240, 150, 680, "",
         &bind<&Controls::shSlider2>},
        {"LineUD2(0)", "pct10", K::Line, L::Plain, 0, 210, 195, 15, ""},
        {"LineUD2(1)", "pct10", K::Line, L::Plain, 0, 4035, 195, 15, ""},
        {"pctUD2(0)", "pct10", K::Picture, L::Plain, 15, 30, 150, 165, "",
         &bindAt<&Controls::pctUD2, 0>},
        {"pctUD2(1)", "pct10", K::Picture, L::Plain, 15, 4050, 150, 165, "",
         &bindAt<&Controls::pctUD2, 1>},

        // Bottom bar: the list and what covers it, top of the stack last.
        {"Label3", "", K::Label, L::OnWindow, 1095, 5025, 2025, 195, "Выберите имя глимлинга...",
         &bind<&Controls::Label3>},
        {"GlimName", "", K::List, L::Plain, 1050, 5250, 3075, 330, "", &bind<&Controls::GlimName>},
        {"off", "", K::TextBox, L::Plain, 1050, 5250, 3075, 330, "Включите глимариум",
         &bind<&Controls::off>, Hidden, Panel::CaptionBar},
        {"Badges", "", K::List, L::Plain, 1050, 5250, 3075, 330, "", &bind<&Controls::Badges>,
         Hidden, Panel::Badges},
        {"Balls", "", K::List, L::Plain, 1050, 5250, 3075, 330, "", &bind<&Controls::Balls>, Hidden,
         Panel::Balls},
        {"pct8", "", K::Image, L::Plain, 690, 5250, 345, 345, "", &bind<&Controls::pct8>},
        {"pct9", "", K::Image, L::Plain, 4140, 5250, 345, 345, "", &bind<&Controls::pct9>},
        {"Label2", "", K::Label, L::OnWindow, 2145, 5625, 975, 195, "Glimarium 2026",
         &bind<&Controls::Label2>},
        {"lblURL(0)", "", K::Label, L::Link, 1050, 5850, 1110, 210, "example.com",
         &bindAt<&Controls::lblURL, 0>},
        {"lblURL(1)", "", K::Label, L::Link, 2340, 5850, 840, 210, "example.org",
         &bindAt<&Controls::lblURL, 1>},
        {"lblURL(2)", "", K::Label, L::Link, 3330, 5850, 930, 210, "example.net",
         &bindAt<&Controls::lblURL, 2>},

        // Command buttons, two rows.
        {"cd151", "", K::Button, L::Plain, 5850, 5265, 870, 330, "#251", &bind<&Controls::cd151>},
        {"cdSound", "", K::Button, L::Plain, 6765, 5265, 870, 330, "Звук",
         &bind<&Controls::cdSound>},
        {"cdBadge", "", K::Button, L::Plain, 7680, 5265, 870, 330, "Значки",
         &bind<&Controls::cdBadge>},
        {"cdBall", "", K::Button, L::Plain, 8595, 5265, 870, 330, "Глимболы",
         &bind<&Controls::cdBall>},
        {"cdFind", "", K::Button, L::Plain, 9510, 5265, 870, 330, "Поиск",
         &bind<&Controls::cdFind>},
        {"cdOptions", "", K::Button, L::Plain, 5850, 5640, 870, 330, "Опции",
         &bind<&Controls::cdOptions>},
        {"cdWWW", "", K::Button, L::Plain, 6765, 5640, 870, 330, "WWW", &bind<&Controls::cdWWW>},
        {"cdAbout", "", K::Button, L::Plain, 7680, 5640, 870, 330, "About",
         &bind<&Controls::cdAbout>},
        {"cdHelp", "", K::Button, L::Plain, 8595, 5640, 870, 330, "Помощь",
         &bind<&Controls::cdHelp>},
        {"cdExit", "", K::Button, L::Plain, 9510, 5640, 870, 330, "Выход",
         &bind<&Controls::cdExit>},
};

} // namespace glim::layout
