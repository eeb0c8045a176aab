#include "ui/look.h"

#include "ui/fonts.h"
#include "ui/widgets.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace glim::look {

namespace {

// Labels at least this tall hold wrapped text; the design's one-line labels are at most 330.
constexpr int kTwoLinesTwips = 400;

// The four design fonts at the window's standard size, made once the substitutes are known.
struct DesignFonts {
    QFont sans, sansBold, mono, serif;
};

const DesignFonts &designFonts();

} // namespace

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
    label->setWordWrap(place.height >= kTwoLinesTwips);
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
        w->setFont(serif);
        setColours(w, Qt::black, kButtonFace);
        QPalette disabled = w->palette();
        disabled.setColor(QPalette::Disabled, QPalette::ButtonText, kDisabledText);
        w->setPalette(disabled);
        w->setFocusPolicy(Qt::TabFocus);
        break;
    }
    case Kind::List:
        w->setFont(mono);
        static_cast<ListBox *>(w)->setMaxVisibleItems(16);
        setColours(w, kGreen, Qt::black);
        break;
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
