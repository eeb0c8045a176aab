// The panels hidden at start are made when they first open. Once made, the window is the one a
// start that made every panel at once gives: the same controls in the same stacking order, with
// the same places, looks and states, the same focus chain and the same accessible tree, and
// the same picture on screen at every step on the way.

#include "app/osnova.h"
#include "testwindow.h"
#include "ui/layout.h"
#include "ui/widgets.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QSet>
#include <QTest>

using namespace glim;

namespace {

// What a control is and shows, in one line.
QString describeWidget(const QWidget *w)
{
    QStringList s{w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                            : w->objectName()};
    const QRect g = w->geometry();
    s << QStringLiteral("%1,%2 %3x%4").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
    s << (w->isHidden() ? "hidden" : "shown") << (w->isEnabled() ? "enabled" : "disabled");
    s << w->font().toString() << QString::number(int(w->focusPolicy()));
    const QPalette &p = w->palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Window, QPalette::Base,
                                     QPalette::Text, QPalette::Button, QPalette::ButtonText})
        s << p.color(role).name();
    s << (w->autoFillBackground() ? "filled" : "clear") << w->toolTip();
    if (const auto *label = qobject_cast<const QLabel *>(w))
        s << label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        s << button->text() << (button->isChecked() ? "checked" : "unchecked");
    if (const auto *edit = qobject_cast<const QLineEdit *>(w))
        s << edit->text() << (edit->hasFrame() ? "frame" : "no frame")
          << (edit->isReadOnly() ? "read only" : "editable");
    if (const auto *list = qobject_cast<const ListBox *>(w))
        s << QString::number(list->count()) << QString::number(list->currentIndex());
    if (const auto *box = qobject_cast<const PictureBox *>(w)) {
        const QImage &picture = box->picture();
        s << QStringLiteral("picture %1x%2 %3")
                        .arg(picture.width())
                        .arg(picture.height())
                        .arg(picture.isNull()
                                     ? 0
                                     : qChecksum(QByteArrayView(
                                             reinterpret_cast<const char *>(picture.constBits()),
                                             picture.sizeInBytes())));
    }
    return s.join(QLatin1Char('|'));
}

bool isShown(const QObject *o, const QSet<QString> &made)
{
    const auto *w = qobject_cast<const QWidget *>(o);
    return !w || w->objectName().isEmpty() || made.contains(w->objectName());
}

// Every control under `w` in its parent's stacking order, bottom first, indented by depth.
void listControls(const QWidget *w, const QSet<QString> &made, int depth, QStringList *out)
{
    for (const QObject *child : w->children()) {
        const auto *widget = qobject_cast<const QWidget *>(child);
        if (!widget || !isShown(widget, made))
            continue;
        out->append(QString(depth * 2, QLatin1Char(' ')) + describeWidget(widget));
        listControls(widget, made, depth + 1, out);
    }
}

void listAccessible(QAccessibleInterface *iface, const QSet<QString> &made, int depth,
                    QStringList *out)
{
    const QAccessible::State state = iface->state();
    out->append(
            QString(depth * 2, QLatin1Char(' '))
            + QStringList{QString::number(iface->role()), iface->text(QAccessible::Name),
                          iface->text(QAccessible::Description), iface->text(QAccessible::Value),
                          state.invisible ? "invisible" : "visible", state.checked ? "checked" : "",
                          state.focusable ? "focusable" : "", state.disabled ? "disabled" : ""}
                      .join(QLatin1Char('|')));
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface *child = iface->child(i);
        if (child && isShown(child->object(), made))
            listAccessible(child, made, depth + 1, out);
    }
}

// The window as far as `made` names its controls (the controls made in the window opened
// panel by panel): the controls, the focus chain and the accessible tree.
struct Seen {
    QStringList controls, focusChain, accessible;
    QImage picture;
};

Seen look(QWidget *window, const QSet<QString> &made)
{
    Seen seen;
    listControls(window, made, 0, &seen.controls);
    for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (isShown(w, made))
            seen.focusChain << (w->objectName().isEmpty() ? w->metaObject()->className()
                                                          : w->objectName());
        if (seen.focusChain.size() > 1000)
            break;
    }
    listAccessible(QAccessible::queryAccessibleInterface(window), made, 0, &seen.accessible);
    seen.picture = window->grab().toImage();
    return seen;
}

QSet<QString> tableRows()
{
    QSet<QString> names;
    for (const layout::Place &p : layout::kPlaces)
        names.insert(QString::fromLatin1(p.name));
    return names;
}

QSet<QString> madeIn(const QWidget *window)
{
    QSet<QString> names;
    for (const QWidget *w : window->findChildren<QWidget *>())
        names.insert(w->objectName());
    return names;
}

// Where two descriptions part, for the failure's message.
QString firstDifference(const QStringList &made, const QStringList &expected)
{
    for (qsizetype i = 0; i < qMax(made.size(), expected.size()); ++i) {
        if (made.value(i) != expected.value(i))
            return QStringLiteral(", line %1:\n  made later: %2\n  at start:   %3")
                    .arg(i)
                    .arg(made.value(i), expected.value(i));
    }
    return {};
}

// A user's step: a view opened or closed by its button or a key.
void take(const TestWindow &w, const QString &step)
{
    static const QHash<QString, QKeySequence> keys = {
            {"Ctrl+F", QKeySequence(Qt::CTRL | Qt::Key_F)},
            {"F1", QKeySequence(Qt::Key_F1)},
            {"Escape", QKeySequence(Qt::Key_Escape)}};
    if (keys.contains(step)) {
        QWidget *focused = QApplication::focusWidget();
        QTest::keySequence(focused ? focused : w.osnova.get(), keys.value(step));
    } else if (step == QStringLiteral("Отмена")) {
        QTest::mouseClick(w.get("cdCancel"), Qt::LeftButton);
    } else {
        w.open(step);
    }
    QCoreApplication::processEvents(); // the focus the caption bar hands on
}

struct Window : TestWindow {
    // Every panel made before the start, as a start that made them all would have it.
    explicit Window(bool everyPanelAtStart)
    {
        data.standard();
        data.viewers();
        data.text(QStringLiteral("data/plh.dat"), {QStringLiteral("Помощь"), QStringLiteral("2")});
        data.text(QStringLiteral("data/1t.dat"), {QStringLiteral("О программе")});
        if (!everyPanelAtStart) {
            mustStart();
            return;
        }
        osnova = std::make_unique<Osnova>(platform, data.programFolder());
        osnova->buildAllPanels();
        if (!osnova->startUp().ok())
            qFatal("start-up failed");
        osnova->show();
        osnova->activateWindow();
        if (!QTest::qWaitForWindowActive(osnova.get()))
            qFatal("window not activated");
    }
};

} // namespace

class TestPanels : public QObject
{
    Q_OBJECT
private slots:
    void noPanelAtStart();
    void madeAsAtStart_data();
    void madeAsAtStart();
};

// The start makes none of the rows of a panel made at its first opening.
void TestPanels::noPanelAtStart()
{
    Window w(false);
    QSet<QString> later;
    for (const layout::Place &p : layout::kPlaces) {
        if (p.panel != layout::Panel::AtStart || later.contains(QString::fromLatin1(p.container)))
            later.insert(QString::fromLatin1(p.name));
    }
    for (const char *name : {"txtFind", "Balls", "imgBadge", "SortNum", "shSlider2", "off"})
        QVERIFY2(later.contains(QString::fromLatin1(name)), name);
    for (const QString &name : std::as_const(later))
        QVERIFY2(!w.osnova->findChild<QWidget *>(name), qPrintable(name));
}

void TestPanels::madeAsAtStart_data()
{
    QTest::addColumn<QStringList>("steps");
    // Orders in which the panels are first opened, each ending with every panel opened.
    QTest::newRow("table order") << QStringList{"search", "search", "balls",   "balls",
                                                "badges", "badges", "options", "Отмена",
                                                "help",   "help",   "about",   "about"};
    QTest::newRow("against the table")
            << QStringList{"about",  "about", "options", "Отмена", "badges",
                           "badges", "balls", "balls",   "search", "search"};
    QTest::newRow("viewers first") << QStringList{"balls", "balls",  "badges", "badges",  "help",
                                                  "help",  "search", "search", "options", "Отмена"};
    QTest::newRow("by keys first") << QStringList{"Ctrl+F", "Escape", "F1",     "Escape", "options",
                                                  "Escape", "badges", "Escape", "balls",  "Escape"};
}

void TestPanels::madeAsAtStart()
{
    QFETCH(QStringList, steps);
    // The window opened panel by panel, as the user goes, and what it shows after each step.
    QList<QSet<QString>> made;
    QList<Seen> seen;
    QStringList tableOrderFaults;
    {
        Window w(false);
        for (const QString &step : std::as_const(steps)) {
            take(w, step);
            made.append(madeIn(w.osnova.get()));
            seen.append(look(w.osnova.get(), made.last()));
        }
        // Every container holds its rows in the table's order, the later above the earlier.
        const QSet<QString> rows = tableRows();
        QList<const QWidget *> containers{w.osnova.get()};
        containers += w.osnova->findChildren<const QWidget *>();
        for (const QWidget *container : std::as_const(containers)) {
            QStringList stacked, table;
            for (const QObject *child : container->children()) {
                if (child->isWidgetType() && rows.contains(child->objectName()))
                    stacked << child->objectName();
            }
            for (const layout::Place &p : layout::kPlaces) {
                const QString name = QString::fromLatin1(p.name);
                if (stacked.contains(name))
                    table << name;
            }
            if (stacked != table)
                tableOrderFaults << container->objectName() + ": " + stacked.join(' ');
        }
    }
    QVERIFY2(tableOrderFaults.isEmpty(), qPrintable(tableOrderFaults.join('\n')));

    Window eager(true);
    for (qsizetype i = 0; i < steps.size(); ++i) {
        take(eager, steps[i]);
        const Seen expected = look(eager.osnova.get(), made[i]);
        const QString at = QStringLiteral("after ") + steps.mid(0, i + 1).join(", ");
        QVERIFY2(seen[i].controls == expected.controls,
                 qPrintable(at + firstDifference(seen[i].controls, expected.controls)));
        QVERIFY2(seen[i].focusChain == expected.focusChain,
                 qPrintable(at + firstDifference(seen[i].focusChain, expected.focusChain)));
        QVERIFY2(seen[i].accessible == expected.accessible,
                 qPrintable(at + firstDifference(seen[i].accessible, expected.accessible)));
        QVERIFY2(seen[i].picture == expected.picture, qPrintable(at));
    }
    // At the end every row of the table is made in both.
    const QStringList notMade = (tableRows() - made.last()).values();
    QVERIFY2(notMade.isEmpty(), qPrintable(notMade.join(' ')));
}

QTEST_MAIN(TestPanels)
#include "tst_panels.moc"
