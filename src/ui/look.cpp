#include "ui/look.h"

#include "ui/fonts.h"
#include "ui/widgets.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOption>

namespace glim::look {

namespace {

// Labels at least this tall hold wrapped text; the design's one-line labels are at most 330.
constexpr int kTwoLinesTwips = 400;

// The four design fonts at the window's standard size, made once the substitutes are known.
struct DesignFonts {
    QFont sans, sansBold, mono, serif;
};

const DesignFonts &designFonts();

// Rows the open drop-down list shows before its own scroll bar takes over.
constexpr int kDropDownRows = 10;

// The edge colours of a classic raised control, outside in.
const QColor kEdgeLight(255, 255, 255);
const QColor kEdgeLightInner(223, 223, 223);
const QColor kEdgeShadowInner(128, 128, 128);
const QColor kEdgeShadow(0, 0, 0);

// The pieces of the window drawn in the classic way whatever style the program runs with: the
// command buttons' flat face and raised edge, and drop-down lists that open below their box as
// a list in the box's own colours (a style that opens them as a menu over the box gives them
// the menu's colours and as many rows as the screen holds).
class ClassicParts final : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        if (element == CE_PushButtonBevel) {
            drawButtonFace(option->rect, option->state, painter);
            return;
        }
        if (element == CE_PushButtonLabel) {
            if (const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option)) {
                // A pressed face shows its caption a pixel down and to the right.
                QStyleOptionButton moved(*button);
                if (button->state & (State_Sunken | State_On))
                    moved.rect.translate(1, 1);
                moved.state &= ~(State_Sunken | State_On);
                QProxyStyle::drawControl(element, &moved, painter, widget);
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        // The open list marks its row by the selection alone.
        if (element == PE_FrameFocusRect && qobject_cast<const QAbstractItemView *>(widget))
            return;
        if (element == PE_PanelItemViewItem && (option->state & State_Selected)) {
            painter->fillRect(option->rect, option->palette.brush(QPalette::Highlight));
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_ComboBox_Popup)
            return 0;
        if (hint == SH_ComboBox_PopupFrameStyle)
            return QFrame::Box | QFrame::Plain;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

private:
    static void drawButtonFace(const QRect &rect, State state, QPainter *painter)
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->fillRect(rect, kButtonFace);
        QRect r = rect;
        const auto frame = [painter](QRect box, const QColor &colour) {
            painter->setPen(colour);
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(box.adjusted(0, 0, -1, -1));
        };
        // The button with the keyboard focus has a black frame around its edge.
        if (state & State_HasFocus) {
            frame(r, kEdgeShadow);
            r.adjust(1, 1, -1, -1);
        }
        if (state & (State_Sunken | State_On)) {
            frame(r, (state & State_HasFocus) ? kEdgeShadowInner : kEdgeShadow);
            if (!(state & State_HasFocus))
                frame(r.adjusted(1, 1, -1, -1), kEdgeShadowInner);
        } else {
            const auto edge = [painter](QRect box, const QColor &light, const QColor &dark) {
                painter->setPen(dark);
                painter->drawLine(box.bottomLeft(), box.bottomRight());
                painter->drawLine(box.topRight(), box.bottomRight());
                painter->setPen(light);
                painter->drawLine(box.topLeft(), box.topRight() - QPoint(1, 0));
                painter->drawLine(box.topLeft(), box.bottomLeft() - QPoint(0, 1));
            };
            edge(r, kEdgeLight, kEdgeShadow);
            edge(r.adjusted(1, 1, -1, -1), kEdgeLightInner, kEdgeShadowInner);
        }
        if (state & State_HasFocus) {
            // The dotted rectangle inside the edge, round the caption.
            QPen dots(kEdgeShadow, 0, Qt::CustomDashLine);
            dots.setDashPattern({1, 1});
            painter->setPen(dots);
            painter->drawRect(rect.adjusted(4, 4, -5, -5));
        }
        painter->restore();
    }
};

// A one-line label that a view re-captions with a text wider than its design caption: the widest
// such text, which must show whole too.
struct WiderText {
    const char *label;
    const char *text;
};
constexpr WiderText kWiderTexts[] = {
        {"Label3", "Выберите название глимбола..."}, // the ball viewer's prompt
};

// The font with its letters drawn closer, a quarter pixel at a time and at most a pixel, then
// narrower, down to four fifths, until every text fits into `room` pixels. The faces that stand
// in for the design fonts are wider than these labels were made for.
QFont fitted(QFont font, const QStringList &texts, int room)
{
    const auto fits = [&] {
        const QFontMetrics metrics(font);
        // No character is wider than the font's widest (a pixel more for its rounding), so a
        // text that short needs no shaping.
        const int widest = metrics.maxWidth() + 1;
        for (const QString &text : texts)
            if (text.size() * widest > room && metrics.horizontalAdvance(text) > room)
                return false;
        return true;
    };
    if (fits())
        return font;
    for (double spacing = -0.25; spacing >= -1.0; spacing -= 0.25) {
        font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
        if (fits())
            return font;
    }
    for (int stretch = 95; stretch >= 80; stretch -= 5) {
        font.setStretch(stretch);
        if (fits())
            return font;
    }
    return font;
}

// Fits a one-line label's font to its texts when the label is first shown rather than as it is
// made. Most labels are on panels hidden at start, and measuring their texts loads faces and
// glyphs that the first frame does not show; a label on show at start is fitted before the
// window is shown (fitLabelsShownWith), or as it is shown, before its first paint.
class FitWhenShown final : public QObject
{
public:
    FitWhenShown(QWidget *label, QStringList texts, int room)
        : QObject(label), m_label(label), m_texts(std::move(texts)), m_room(room)
    {
        label->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            fit();
        return false;
    }

    QWidget *label() const { return m_label; }

    // Once: the fitter goes as soon as its label has its font.
    void fit()
    {
        if (m_fitted)
            return;
        m_fitted = true;
        m_label->setFont(fitted(m_label->font(), m_texts, m_room));
        m_label->removeEventFilter(this);
        deleteLater();
    }

private:
    QWidget *m_label;
    QStringList m_texts;
    int m_room;
    bool m_fitted = false;
};

// One for all the window's buttons and lists, over the style the program runs with.
QStyle *classicParts()
{
    static QPointer<ClassicParts> style;
    if (!style) {
        style = new ClassicParts(QStyleFactory::create(QApplication::style()->name()));
        style->setParent(qApp);
    }
    return style;
}

} // namespace

void fitLabelsShownWith(QWidget *window)
{
    for (QObject *child : window->findChildren<QObject *>()) {
        auto *fitter = dynamic_cast<FitWhenShown *>(child);
        if (fitter && fitter->label()->isVisibleTo(window))
            fitter->fit();
    }
}

QFont designFont(const char *family, double points, bool bold)
{
    const QString design = QString::fromLatin1(family);
    // Naming the installed face directly spares the font system a search for a missing one.
    QFont font(installedFamily(design));
    font.setPointSizeF(points * designFontScale(design));
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QFont textBoxFont()
{
    return designFonts().mono;
}

void setColours(QWidget *w, const QColor &text, const QColor &background)
{
    QPalette palette = w->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(group, role, text);
    }
    if (background.isValid()) {
        for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
            palette.setColor(role, background);
        w->setAutoFillBackground(true);
    }
    w->setPalette(palette);
}

QColor textColour(const QWidget *w)
{
    return w->palette().color(QPalette::WindowText);
}

void setTextColour(QWidget *w, const QColor &colour)
{
    QPalette palette = w->palette();
    palette.setColor(QPalette::WindowText, colour);
    w->setPalette(palette);
}

namespace {

const DesignFonts &designFonts()
{
    static const DesignFonts fonts{
            designFont("MS Sans Serif", 8.25), designFont("MS Sans Serif", 8.25, true),
            designFont("Courier New", 8.25), designFont("Times New Roman", 8.25)};
    return fonts;
}

void styleLabel(Label *label, const layout::Place &place)
{
    using layout::Look;
    const auto &[sans, sansBold, mono, serif] = designFonts();
    switch (place.look) {
    case Look::FieldTitle:
        label->setFont(sansBold);
        setColours(label, kGreen);
        break;
    case Look::Value:
        label->setFont(mono);
        setColours(label, kTeal);
        break;
    case Look::PanelTitle:
        label->setFont(designFont("Courier New", 12, true));
        setColours(label, kGreen);
        break;
    case Look::OptionsTitle:
        label->setFont(designFont("Courier New", 14.25, true));
        setColours(label, kGreen);
        break;
    case Look::OptionText:
        label->setFont(sans);
        setColours(label, kGreen);
        break;
    case Look::LabelButton:
        label->setFont(sansBold);
        setColours(label, kLabelRest);
        label->setMouseTracking(true);
        break;
    case Look::Link:
        label->setFont(serif);
        setColours(label, kNavy);
        break;
    case Look::OnWindow:
        label->setFont(sans);
        setColours(label, Qt::black);
        break;
    default: break;
    }
    // A label one line high shows its line cut at the edge rather than wrapping the rest
    // out of sight; taller labels wrap at their width.
    const bool oneLine = place.height < kTwoLinesTwips;
    label->setWordWrap(!oneLine);
    if (oneLine) {
        QStringList texts{QString::fromUtf8(place.caption)};
        for (const WiderText &wider : kWiderTexts)
            if (qstrcmp(wider.label, place.name) == 0)
                texts.append(QString::fromUtf8(wider.text));
        new FitWhenShown(label, texts, layout::px(place.width));
    }
}

} // namespace

void style(QWidget *w, const layout::Place &place, bool onWindow)
{
    const layout::Kind kind = place.kind;
    const layout::Look look = place.look;
    using layout::Kind;
    using layout::Look;
    const auto &[sans, sansBold, mono, serif] = designFonts();

    switch (kind) {
    case Kind::Label: styleLabel(static_cast<Label *>(w), place); break;
    case Kind::Picture:
    case Kind::Image: {
        auto *box = static_cast<PictureBox *>(w);
        if (look == Look::Black)
            box->setBackground(Qt::black);
        else if (look == Look::White)
            box->setBackground(Qt::white);
        break;
    }
    case Kind::Button: {
        w->setStyle(classicParts());
        w->setFont(serif);
        setColours(w, Qt::black, kButtonFace);
        QPalette disabled = w->palette();
        disabled.setColor(QPalette::Disabled, QPalette::ButtonText, kDisabledText);
        w->setPalette(disabled);
        w->setFocusPolicy(Qt::TabFocus);
        break;
    }
    case Kind::List: {
        auto *list = static_cast<ListBox *>(w);
        list->setStyle(classicParts());
        list->setFont(mono);
        list->setMaxVisibleItems(kDropDownRows);
        setColours(list, kGreen, Qt::black);
        // The picked row in inverse video, green on black turned black on green.
        QPalette selection = list->palette();
        for (auto group : {QPalette::Active, QPalette::Inactive}) {
            selection.setColor(group, QPalette::Highlight, kGreen);
            selection.setColor(group, QPalette::HighlightedText, Qt::black);
        }
        list->setPalette(selection);
        // The picked row of the open list as a flat bar; its scroll bar grey like the buttons,
        // not black on black.
        list->setDropDownLook([](QAbstractItemView *rows) {
            rows->setStyle(classicParts());
            rows->verticalScrollBar()->setPalette(QPalette(kButtonFace));
        });
        break;
    }
    case Kind::TextBox:
        w->setFont(mono);
        setColours(w, look == Look::Value ? kTeal : kGreen, Qt::black);
        break;
    case Kind::Option: {
        w->setFont(sans);
        setColours(w, kGreen, Qt::black);
        // The round indicator is the system's own: white with a black dot, on the black.
        QPalette indicator = w->palette();
        indicator.setColor(QPalette::Base, Qt::white);
        for (auto group : {QPalette::Active, QPalette::Inactive})
            indicator.setColor(group, QPalette::Text, Qt::black);
        w->setPalette(indicator);
        break;
    }
    case Kind::Rect: static_cast<Shape *>(w)->setColour(kDarkGreen); break;
    case Kind::Bar: {
        auto *bar = static_cast<Shape *>(w);
        bar->setColour(kGreen);
        bar->setFill(kDarkGreen);
        break;
    }
    case Kind::Line:
        static_cast<Shape *>(w)->setColour(onWindow ? QColor(Qt::black) : kDarkGreen);
        break;
    }
}

} // namespace glim::look
