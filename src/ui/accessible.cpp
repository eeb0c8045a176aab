#include "ui/accessible.h"

#include "ui/controls.h"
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
    Value,   // a value label, named by its caption
    Text,    // a box that takes the focus to be scrolled: named by its caption, the text as value
    Picture, // a picture with a name and a description
    Panel,
};

struct Described {
    Kind kind = Kind::Panel;
    QString name;                  // fixed name, or empty
    QPointer<QWidget> caption;     // the label whose text names the control
    QPointer<QWidget> ticked;      // CheckPicture: the holder of the ticked picture (ch1)
    std::function<QString()> text; // the description (Picture, Text) or the value (Text)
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
    case Kind::Picture: return QAccessible::Graphic;
    case Kind::Panel: return QAccessible::Pane;
    }
    return QAccessible::Client;
}

class AccessibleControl final : public QAccessibleWidget
{
public:
    AccessibleControl(QWidget *w, const Described &d) : QAccessibleWidget(w, roleOf(d.kind)), m(d)
    { }

    QString text(QAccessible::Text t) const override
    {
        const QString base = QAccessibleWidget::text(t);
        switch (t) {
        case QAccessible::Name:
            if (!m.name.isEmpty())
                return m.name;
            if (m.caption)
                return captionOf(m.caption);
            if (m.kind == Kind::LabelButton || m.kind == Kind::Link || m.kind == Kind::Value)
                return static_cast<QLabel *>(widget())->text();
            return base;
        case QAccessible::Value:
            if (m.kind == Kind::Value)
                return static_cast<QLabel *>(widget())->text();
            if (m.kind == Kind::Text && m.text)
                return m.text();
            if (m.kind == Kind::Link)
                return widget()->accessibleDescription();
            return base;
        case QAccessible::Description:
            if (m.text && (m.kind == Kind::Picture || m.kind == Kind::Text))
                return m.text();
            return base;
        default: return base;
        }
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

void describeForAssistiveTools(Controls &c)
{
    describe(c.Osnova, {Kind::Frame, {}, {}, {}, {}});

    for (Label *l : {c.cdOk, c.cdCancel, c.lblFind})
        describe(l, {Kind::LabelButton, {}, {}, {}, {}});
    for (Label *l : c.lblURL)
        describe(l, {Kind::Link, {}, {}, {}, {}});
    const auto checkPicture = [&c](PictureBox *box, Label *caption) {
        describe(box, {Kind::CheckPicture, {}, caption, c.ch1, {}});
        // A tool that shows the state hears of each change: every change of the flag is a
        // change of the picture.
        QObject::connect(box, &PictureBox::pictureChanged, box, [box] {
            QAccessible::State changed;
            changed.checked = true;
            QAccessibleStateChangeEvent event(box, changed);
            QAccessible::updateAccessibility(&event);
        });
    };
    checkPicture(c.chWindow1, c.Label6);
    checkPicture(c.chUpest1, c.Label7);

    // The value fields of the entry, badge and ball panels, each after its caption.
    for (int i = 0; i <= 5; ++i)
        describe(c.lblInfo1[i], {Kind::Value, {}, c.lblInfo[i], {}, {}});
    const std::pair<Label *, int> fields[] = {
            {c.lblBNameE, 7},   {c.lblBLider, 8},   {c.lblBPlace, 9}, {c.lblBGlim, 12},
            {c.lblBaNameE, 14}, {c.lblBaCateg, 13}, {c.lblBaOpis, 11}};
    for (const auto &[value, caption] : fields)
        describe(value, {Kind::Value, {}, c.lblInfo[caption], {}, {}});

    // The two boxes that take the focus to be scrolled read out their text.
    describe(c.pct7, {Kind::Text, {}, c.lblInfo[6], {}, [o = c.Opis] { return o->text(); }});
    describe(c.lblInfod, {Kind::Text, QStringLiteral("Текст страницы"), {}, {}, [p = c.lblInfod] {
                              return p->text();
                          }});

    // The picture frame says what it shows: the logo, or the title of the panel beside it.
    describe(c.imgGlim, {Kind::Picture, c.imgGlim->toolTip(), {}, {}, [&c] {
                             if (c.pct6->isVisible() || c.pctlogo->isVisible())
                                 return QStringLiteral("Логотип Glimarium");
                             if (c.pctBadges->isVisible())
                                 return c.lblBName->text();
                             if (c.pctBall->isVisible())
                                 return c.lblBaName->text();
                             return c.lblInfo1[6]->text();
                         }});
    describe(c.imgBadge,
             {Kind::Picture, QStringLiteral("Изображение значка"), {}, {}, [b = c.lblBName] {
                  return b->text();
              }});
    describe(c.pct2, {Kind::Picture, QStringLiteral("Индикатор"), {}, {}, [] {
                          return QStringLiteral("Загорается при каждом выборе");
                      }});
    describe(c.pct4, {Kind::Picture, QStringLiteral("Glimarium"), {}, {}, [] {
                          return QStringLiteral("Заголовок программы");
                      }});

    const std::pair<PictureBox *, const char *> panels[] = {{c.pctKont, "Запись глимлинга"},
                                                            {c.pctFind, "Поиск глимлинга"},
                                                            {c.pctOptions, "Настройки глимариума"},
                                                            {c.pctBadges, "Сведения о значке"},
                                                            {c.pctBall, "Сведения о глимболе"}};
    for (const auto &[panel, name] : panels)
        describe(panel, {Kind::Panel, QString::fromUtf8(name), {}, {}, {}});

    // Plain widgets that only lack a name.
    // Where the platform names a list by the row it shows (AT-SPI), its prompt labels it.
    c.GlimName->setAccessibleName(QStringLiteral("Имя глимлинга"));
    c.Label3->setBuddy(c.GlimName);
    c.Badges->setAccessibleName(QStringLiteral("Значок"));
    c.Balls->setAccessibleName(QStringLiteral("Глимбол"));
    c.off->setAccessibleName(QStringLiteral("Строка состояния"));
    c.Label8->setBuddy(c.txtFind); // the search box is named by its prompt, which follows the kind
    c.chFindNam->setAccessibleDescription(QStringLiteral("Искать по имени"));
    c.chFindNum->setAccessibleDescription(QStringLiteral("Искать по номеру"));
    c.SortName->setAccessibleDescription(QStringLiteral("Список по алфавиту"));
    c.SortNum->setAccessibleDescription(QStringLiteral("Список по номеру"));
}

} // namespace glim
