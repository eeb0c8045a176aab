#include "ui/accessible.h"

#include "ui/controls.h"
#include "ui/layout.h"
#include "ui/widgets.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>

#include <functional>

namespace glim {

namespace {

enum class Kind {
    Frame, // the window
    LabelButton,
    Link,
    CheckPicture,
    Value,   // a value label: its text as its name and its text, labelled by its caption
    Text,    // a box that takes the focus to be scrolled: a name, and the text it scrolls
    Status,  // the status line: a status bar whose text is read, never typed into
    Picture, // a picture with a name and a description
    Panel,
};

struct Described {
    Kind kind = Kind::Panel;
    QString name;                  // fixed name, or empty
    QPointer<QWidget> caption;     // the label whose text names the control
    QPointer<QWidget> ticked;      // CheckPicture: the holder of the ticked picture (ch1)
    std::function<QString()> text; // the description (Picture) or the text (Text)
};

QHash<const QObject *, Described> &described()
{
    static QHash<const QObject *, Described> table;
    return table;
}

QString captionOf(const QWidget *caption)
{
    QString text = caption ? static_cast<const QLabel *>(caption)->text().trimmed() : QString();
    if (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text;
}

QAccessible::Role roleOf(Kind kind)
{
    switch (kind) {
    case Kind::Frame: return QAccessible::Window; // a frame to the platform's bridge
    case Kind::LabelButton: return QAccessible::Button;
    case Kind::Link: return QAccessible::Link;
    case Kind::CheckPicture: return QAccessible::CheckBox;
    case Kind::Value:
    case Kind::Text: return QAccessible::StaticText;
    case Kind::Status: return QAccessible::StatusBar;
    case Kind::Picture: return QAccessible::Graphic;
    case Kind::Panel: return QAccessible::Pane;
    }
    return QAccessible::Client;
}

// A label's text as a screen reader reads it: lines end in a line feed alone (a page's text
// holds the data's CR LF).
QString readable(QString text)
{
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n"))
            .replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// AT-SPI hands a static text's value to nobody: a screen reader reads the text interface
// (its review and "say all" commands go through it, line by line) and the name. So a value field
// carries its text as both, and names its caption through a labelled-by relation, the way the
// toolkit's own labels do: a reader says "Английское имя, Oakmane" where it announces labels, and
// "Oakmane" wherever it reads text. The two boxes that scroll a long text offer it through the
// text interface only; their names stay short.
class AccessibleControl final : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    AccessibleControl(QWidget *w, const Described &d) : QAccessibleWidget(w, roleOf(d.kind)), m(d)
    { }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface && hasText())
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        const QString base = QAccessibleWidget::text(t);
        switch (t) {
        case QAccessible::Name:
            if (!m.name.isEmpty())
                return m.name;
            if (m.kind == Kind::Value)
                return shownText();
            if (m.caption)
                return captionOf(m.caption);
            if (m.kind == Kind::LabelButton || m.kind == Kind::Link)
                return static_cast<QLabel *>(widget())->text();
            return base;
        case QAccessible::Value:
            if (hasText())
                return shownText();
            if (m.kind == Kind::Link)
                return widget()->accessibleDescription();
            return base;
        case QAccessible::Description:
            if (m.text && m.kind == Kind::Picture)
                return m.text();
            return base;
        default: return base;
        }
    }

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(
            QAccessible::Relation match) const override
    {
        auto found = QAccessibleWidget::relations(match);
        if (m.kind == Kind::Value && m.caption && (match & QAccessible::Label)) {
            if (QAccessibleInterface *caption = QAccessible::queryAccessibleInterface(m.caption))
                found.append({caption, QAccessible::Label});
        }
        return found;
    }

    // The text interface: the whole text, read only, no caret and no selection.
    QString text(int startOffset, int endOffset) const override
    {
        return shownText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(shownText().size()); }
    void selection(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override { }
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }
    // A line is a line of the text, up to and with its line feed: the boxes are scrolled by
    // line, and the wrapping on screen is no line of the text.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                         int *endOffset) const override
    {
        if (type != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAtOffset(offset, type, startOffset, endOffset);
        return lineAt(offset, startOffset, endOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                             int *endOffset) const override
    {
        if (type != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textBeforeOffset(offset, type, startOffset, endOffset);
        int start = 0, end = 0;
        lineAt(offset, &start, &end);
        if (start == 0) {
            *startOffset = *endOffset = -1;
            return {};
        }
        return lineAt(start - 1, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                            int *endOffset) const override
    {
        if (type != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAfterOffset(offset, type, startOffset, endOffset);
        int start = 0, end = 0;
        lineAt(offset, &start, &end);
        if (end >= characterCount()) {
            *startOffset = *endOffset = -1;
            return {};
        }
        return lineAt(end, startOffset, endOffset);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (m.kind == Kind::CheckPicture) {
            s.checkable = true;
            s.checked = isTicked();
        }
        if (m.kind == Kind::Link)
            s.linked = true;
        if (hasText())
            s.readOnly = true;
        return s;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (m.kind == Kind::LabelButton || m.kind == Kind::Link)
            names << pressAction();
        else if (m.kind == Kind::CheckPicture)
            names << toggleAction() << pressAction();
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (!widget()->isEnabled() || !widget()->isVisible())
            return;
        const bool press = action == pressAction() || action == toggleAction();
        if (press && (m.kind == Kind::LabelButton || m.kind == Kind::Link))
            static_cast<Label *>(widget())->activate();
        else if (press && m.kind == Kind::CheckPicture)
            emit static_cast<PictureBox *>(widget())->activated();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    bool hasText() const
    {
        return m.kind == Kind::Value || m.kind == Kind::Text || m.kind == Kind::Status;
    }
    QString shownText() const
    {
        if (m.kind == Kind::Text && m.text)
            return readable(m.text());
        if (m.kind == Kind::Status)
            return static_cast<const QLineEdit *>(widget())->text();
        return readable(static_cast<const QLabel *>(widget())->text());
    }
    QString lineAt(int offset, int *startOffset, int *endOffset) const
    {
        const QString all = shownText();
        offset = qBound(0, offset, int(all.size()));
        const qsizetype start =
                offset == 0 ? 0 : all.lastIndexOf(QLatin1Char('\n'), offset - 1) + 1;
        const qsizetype feed = all.indexOf(QLatin1Char('\n'), start);
        const qsizetype end = feed < 0 ? all.size() : feed + 1;
        *startOffset = int(start);
        *endOffset = int(end);
        return all.mid(start, end - start);
    }

    bool isTicked() const
    {
        const auto *box = static_cast<const PictureBox *>(widget());
        const auto *holder = static_cast<const PictureBox *>(m.ticked.data());
        return holder && box->picture().cacheKey() == holder->picture().cacheKey();
    }

    Described m;
};

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    // Asked once per class of the object, the most derived first: answer only that first time.
    if (!object || !object->isWidgetType() || className != object->metaObject()->className())
        return nullptr;
    const auto found = described().constFind(object);
    if (found == described().constEnd())
        return nullptr;
    return new AccessibleControl(static_cast<QWidget *>(object), *found);
}

void describe(QWidget *w, Described d)
{
    if (described().isEmpty())
        QAccessible::installFactory(factory);
    if (!described().contains(w))
        QObject::connect(w, &QObject::destroyed, [w] { described().remove(w); });
    described().insert(w, std::move(d));
    // Setting a label's text while the window was built already made its plain interface;
    // the next question must reach the factory.
    QAccessibleInterface *made = QAccessible::queryAccessibleInterface(w);
    if (made && !dynamic_cast<AccessibleControl *>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace

namespace {

void checkPicture(Controls &c, PictureBox *box, Label *caption)
{
    describe(box, {Kind::CheckPicture, {}, caption, c.ch1, {}});
    // A tool that shows the state hears of each change: every change of the flag is a change of
    // the picture.
    QObject::connect(box, &PictureBox::pictureChanged, box, [box] {
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(box, changed);
        QAccessible::updateAccessibility(&event);
    });
}

// The value fields of a panel, each after its caption.
void describeValues(Controls &c, std::initializer_list<std::pair<Label *, int>> fields)
{
    for (const auto &[value, caption] : fields)
        describe(value, {Kind::Value, {}, c.lblInfo[caption], {}, {}});
}

void describePanel(PictureBox *panel, const char *name)
{
    describe(panel, {Kind::Panel, QString::fromUtf8(name), {}, {}, {}});
}

void describeAtStart(Controls &c)
{
    describe(c.Osnova, {Kind::Frame, {}, {}, {}, {}});
    for (Label *l : c.lblURL)
        describe(l, {Kind::Link, {}, {}, {}, {}});
    for (int i = 0; i <= 5; ++i)
        describe(c.lblInfo1[i], {Kind::Value, {}, c.lblInfo[i], {}, {}});
    // The entry panel's title: the creature shown.
    describe(c.lblInfo1[6], {Kind::Value, {}, {}, {}, {}});
    // The box that takes the focus to be scrolled reads out its text.
    describe(c.pct7, {Kind::Text, {}, c.lblInfo[6], {}, [o = c.Opis] { return o->text(); }});

    // The picture frame says what it shows: the logo, or the title of the panel beside it.
    describe(c.imgGlim, {Kind::Picture, c.imgGlim->toolTip(), {}, {}, [&c] {
                             if (c.pct6->isVisible() || c.pctlogo->isVisible())
                                 return QStringLiteral("Логотип Glimarium");
                             if (c.pctBadges && c.pctBadges->isVisible())
                                 return c.lblBName->text();
                             if (c.pctBall && c.pctBall->isVisible())
                                 return c.lblBaName->text();
                             return c.lblInfo1[6]->text();
                         }});
    describe(c.pct2, {Kind::Picture, QStringLiteral("Индикатор"), {}, {}, [] {
                          return QStringLiteral("Загорается при каждом выборе");
                      }});
    describe(c.pct4, {Kind::Picture, QStringLiteral("Glimarium"), {}, {}, [] {
                          return QStringLiteral("Заголовок программы");
                      }});
    describePanel(c.pctKont, "Запись глимлинга");

    // Plain widgets that only lack a name.
    // Where the platform names a list by the row it shows (AT-SPI), its prompt labels it.
    c.GlimName->setAccessibleName(QStringLiteral("Имя глимлинга"));
    c.Label3->setBuddy(c.GlimName);
}

} // namespace

void describeForAssistiveTools(Controls &c, layout::Panel panel)
{
    using layout::Panel;
    switch (panel) {
    case Panel::AtStart: describeAtStart(c); break;
    case Panel::Search:
        describe(c.lblFind, {Kind::LabelButton, {}, {}, {}, {}});
        describePanel(c.pctFind, "Поиск глимлинга");
        // The search box is named by its prompt, which follows the kind.
        c.Label8->setBuddy(c.txtFind);
        c.chFindNam->setAccessibleDescription(QStringLiteral("Искать по имени"));
        c.chFindNum->setAccessibleDescription(QStringLiteral("Искать по номеру"));
        break;
    case Panel::Options:
        for (Label *l : {c.cdOk, c.cdCancel})
            describe(l, {Kind::LabelButton, {}, {}, {}, {}});
        checkPicture(c, c.chWindow1, c.Label6);
        checkPicture(c, c.chUpest1, c.Label7);
        describePanel(c.pctOptions, "Настройки глимариума");
        c.SortName->setAccessibleDescription(QStringLiteral("Список по алфавиту"));
        c.SortNum->setAccessibleDescription(QStringLiteral("Список по номеру"));
        break;
    case Panel::Badges:
        describeValues(c, {{c.lblBNameE, 7}, {c.lblBLider, 8}, {c.lblBPlace, 9}, {c.lblBGlim, 12}});
        // The panel's title: the badge shown.
        describe(c.lblBName, {Kind::Value, {}, {}, {}, {}});
        describe(c.imgBadge,
                 {Kind::Picture, QStringLiteral("Изображение значка"), {}, {}, [b = c.lblBName] {
                      return b->text();
                  }});
        describePanel(c.pctBadges, "Сведения о значке");
        c.Badges->setAccessibleName(QStringLiteral("Значок"));
        break;
    case Panel::Balls:
        describeValues(c, {{c.lblBaNameE, 14}, {c.lblBaCateg, 13}, {c.lblBaOpis, 11}});
        // The panel's title: the ball shown.
        describe(c.lblBaName, {Kind::Value, {}, {}, {}, {}});
        describePanel(c.pctBall, "Сведения о глимболе");
        c.Balls->setAccessibleName(QStringLiteral("Глимбол"));
        break;
    case Panel::Page:
        // The page takes the focus to be scrolled and reads out its text.
        describe(c.lblInfod,
                 {Kind::Text, QStringLiteral("Текст страницы"), {}, {}, [p = c.lblInfod] {
                      return p->text();
                  }});
        break;
    case Panel::CaptionBar:
        describe(c.off, {Kind::Status, QStringLiteral("Строка состояния"), {}, {}, {}});
        break;
    }
}

} // namespace glim
