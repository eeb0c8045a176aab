// What a screen reader learns of the window, asked in-process through QAccessible: each
// control's role, name, value, state and actions in the view shown; every value shown readable
// as text, with its caption; the actions doing what the mouse does; and every control a user can
// act on having a name and a proper role.

#include "app/osnova.h"
#include "fixture.h"
#include "testwindow.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace glim;
using fixture::DataFolder;

namespace {

struct Window : TestWindow {
    Window() { startWithEveryView(); }
    QAccessibleInterface *iface(const QString &name) const
    {
        QObject *o = name == QLatin1String("Osnova") ? static_cast<QObject *>(osnova.get())
                                                     : get(qPrintable(name));
        return QAccessible::queryAccessibleInterface(o);
    }
};

QStringList actionsOf(QAccessibleInterface *iface)
{
    QAccessibleActionInterface *actions = iface->actionInterface();
    return actions ? actions->actionNames() : QStringList();
}

} // namespace

class TestAccessible : public QObject
{
    Q_OBJECT
private slots:
    void controls_data();
    void controls();
    void valuesReadAsText_data();
    void valuesReadAsText();
    void pageReadLineByLine();
    void actions_data();
    void actions();
    void everyActionableControlIsNamed_data();
    void everyActionableControlIsNamed();
};

void TestAccessible::controls_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");       // "-": not looked at
    QTest::addColumn<int>("checked");         // -1: not checkable
    QTest::addColumn<QStringList>("actions"); // these at least
    using A = QAccessible;
    const QStringList press{QAccessibleActionInterface::pressAction()},
            toggle{QAccessibleActionInterface::toggleAction(),
                   QAccessibleActionInterface::pressAction()};
    const QStringList none;
    QTest::newRow("window") << ""
                            << "Osnova" << int(A::Window) << "Glimarium"
                            << "-" << -1 << none;
    QTest::newRow("name list") << ""
                               << "GlimName" << int(A::ComboBox) << "Имя глимлинга"
                               << "-" << -1 << none;
    QTest::newRow("picture frame") << ""
                                   << "imgGlim" << int(A::Graphic) << "Изображение глимлинга"
                                   << "-" << -1 << none;
    QTest::newRow("value field after a pick") << "pick"
                                              << "lblInfo1(0)" << int(A::StaticText) << "English5"
                                              << "English5" << -1 << none;
    QTest::newRow("weight field") << "pick"
                                  << "lblInfo1(5)" << int(A::StaticText)
                                  << DataFolder::record(5)[6] + " кг."
                                  << DataFolder::record(5)[6] + " кг." << -1 << none;
    QTest::newRow("description box") << "pick"
                                     << "pct7" << int(A::StaticText) << "Краткая информация"
                                     << DataFolder::record(5)[7] << -1 << none;
    QTest::newRow("sound button") << ""
                                  << "cdSound" << int(A::Button) << "Звук"
                                  << "-" << -1 << none;
    QTest::newRow("link") << ""
                          << "lblURL(0)" << int(A::Link) << "example.com"
                          << "http://www.example.com" << -1 << press;
    QTest::newRow("search box") << "search"
                                << "txtFind" << int(A::EditableText)
                                << "Введите имя глимлинга для поиска:"
                                << "Глимариум" << -1 << none;
    QTest::newRow("search box, by number")
            << "search-number"
            << "txtFind" << int(A::EditableText) << "Введите номер глимлинга для поиска:"
            << "Глимариум" << -1 << none;
    QTest::newRow("status bar") << "search"
                                << "off" << int(A::StatusBar) << "Строка состояния"
                                << "Поиск глимлинга" << -1 << none;
    QTest::newRow("НАЙТИ") << "search"
                           << "lblFind" << int(A::Button) << "НАЙТИ"
                           << "-" << -1 << press;
    QTest::newRow("search by name") << "search"
                                    << "chFindNam" << int(A::RadioButton) << "Имени"
                                    << "-" << 1 << none;
    QTest::newRow("framed box, ticked")
            << "options"
            << "chWindow1" << int(A::CheckBox) << "Отображать глимариум в окне"
            << "-" << 1 << toggle;
    QTest::newRow("on-top box, empty") << "options"
                                       << "chUpest1" << int(A::CheckBox) << "Поверх всех окон"
                                       << "-" << 0 << toggle;
    QTest::newRow("Ok") << "options"
                        << "cdOk" << int(A::Button) << "Ok"
                        << "-" << -1 << press;
    QTest::newRow("Отмена") << "options"
                            << "cdCancel" << int(A::Button) << "Отмена"
                            << "-" << -1 << press;
    QTest::newRow("settings panel") << "options"
                                    << "pctOptions" << int(A::Pane) << "Настройки глимариума"
                                    << "-" << -1 << none;
    QTest::newRow("badge picture") << "badges"
                                   << "imgBadge" << int(A::Graphic) << "Изображение значка"
                                   << "-" << -1 << none;
    QTest::newRow("help page") << "help"
                               << "lblInfod" << int(A::StaticText) << "Текст страницы"
                               << "Помощь\n"
                               << -1 << none;
}

void TestAccessible::controls()
{
    QFETCH(QString, view);
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(int, checked);
    QFETCH(QStringList, actions);
    Window w;
    if (view == QLatin1String("pick")) {
        w.list()->select(5);
    } else if (view == QLatin1String("search-number")) {
        w.open(QStringLiteral("search"));
        QTest::mouseClick(w.get("chFindNum"), Qt::LeftButton);
    } else {
        w.open(view);
    }
    QAccessibleInterface *iface = w.iface(control);
    QVERIFY(iface && iface->isValid());
    QCOMPARE(int(iface->role()), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    // What a static text holds reaches a screen reader through its text interface only.
    if (value != QLatin1String("-")
        && (role == QAccessible::StaticText || role == QAccessible::StatusBar)) {
        QAccessibleTextInterface *text = iface->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, text->characterCount()), value);
    } else if (value != QLatin1String("-")) {
        QCOMPARE(iface->text(QAccessible::Value), value);
    }
    const QAccessible::State state = iface->state();
    QCOMPARE(bool(state.checkable), checked >= 0);
    if (checked >= 0)
        QCOMPARE(bool(state.checked), checked == 1);
    const QStringList have = actionsOf(iface);
    for (const QString &action : actions)
        QVERIFY2(have.contains(action), qPrintable(have.join(' ')));
    if (actions.isEmpty() && role == QAccessible::StaticText)
        QVERIFY(!have.contains(QAccessibleActionInterface::pressAction()));
}

void TestAccessible::valuesReadAsText_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<int>("row"); // picked in the view's list
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");    // "(the row)": the text of the row picked
    QTest::addColumn<QString>("caption"); // what labels it; empty: its own name is fixed
    const QStringList r = DataFolder::record(5);
    QTest::newRow("English name") << "" << 5 << "lblInfo1(0)" << r[1] << "Английское имя";
    QTest::newRow("type") << "" << 5 << "lblInfo1(3)" << r[4] << "Тип";
    QTest::newRow("height") << "" << 5 << "lblInfo1(4)" << r[5] + " см."
                            << "Рост";
    QTest::newRow("title") << "" << 5 << "lblInfo1(6)" << r[0] << "";
    QTest::newRow("badge title") << "badges" << 3 << "lblBName"
                                 << "(the row)"
                                 << "";
    QTest::newRow("description") << "" << 5 << "pct7" << r[7] << "";
    QTest::newRow("intro description") << "" << -1 << "pct7" << QString() << "";
    QTest::newRow("badge leader") << "badges" << 3 << "lblBLider" << DataFolder::badgeText(3)[1]
                                  << "Лидер стадиона";
    QTest::newRow("badge creatures")
            << "badges" << 3 << "lblBGlim" << DataFolder::badgeText(3)[3] << "Глимлинги";
    QTest::newRow("ball category")
            << "balls" << 2 << "lblBaCateg" << DataFolder::ballText(2)[1] << "Категория";
}

void TestAccessible::valuesReadAsText()
{
    QFETCH(QString, view);
    QFETCH(int, row);
    QFETCH(QString, control);
    QFETCH(QString, text);
    QFETCH(QString, caption);
    Window w;
    w.open(view);
    const char *listName = view == QLatin1String("badges") ? "Badges"
            : view == QLatin1String("balls")               ? "Balls"
                                                           : "GlimName";
    if (row >= 0)
        w.list(listName)->select(row);
    if (text == QLatin1String("(the row)"))
        text = w.list(listName)->itemText(row);
    if (control == QLatin1String("pct7") && row < 0)
        text = w.text("Opis");
    QAccessibleInterface *iface = w.iface(control);
    QVERIFY(iface);
    QAccessibleTextInterface *readable = iface->textInterface();
    QVERIFY(readable);
    QCOMPARE(readable->text(0, readable->characterCount()), text);
    if (caption.isEmpty() && control == QLatin1String("pct7"))
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Краткая информация"));
    if (caption.isEmpty())
        return;
    // A value field is named by what it shows and labelled by its caption.
    QCOMPARE(iface->text(QAccessible::Name), text);
    const auto labels = iface->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first->object()->objectName().left(7), QStringLiteral("lblInfo"));
    QCOMPARE(static_cast<QLabel *>(labels.first().first->object())->text().chopped(1), caption);
}

void TestAccessible::pageReadLineByLine()
{
    Window w;
    w.data.text(QStringLiteral("data/plh.dat"),
                {QStringLiteral("Первая строка"), QString(), QStringLiteral("Третья")});
    w.open(QStringLiteral("help"));
    QAccessibleTextInterface *page = w.iface(QStringLiteral("lblInfod"))->textInterface();
    QVERIFY(page);
    const QString all = QStringLiteral("Первая строка\n\nТретья\n");
    QCOMPARE(page->text(0, page->characterCount()), all);
    // Each line with its line feed, as a reader steps through them; an empty line is a line.
    QStringList lines;
    int start = 0, end = 0;
    QString line = page->textAtOffset(0, QAccessible::LineBoundary, &start, &end);
    while (start >= 0 && start < all.size()) {
        lines.append(line);
        line = page->textAfterOffset(start, QAccessible::LineBoundary, &start, &end);
    }
    QCOMPARE(lines, (QStringList{"Первая строка\n", "\n", "Третья\n"}));
    line = page->textAtOffset(16, QAccessible::LineBoundary, &start, &end);
    QCOMPARE(line, QStringLiteral("Третья\n"));
    QCOMPARE(start, 15);
    QCOMPARE(page->textBeforeOffset(start, QAccessible::LineBoundary, &start, &end),
             QStringLiteral("\n"));
    QCOMPARE(page->textBeforeOffset(3, QAccessible::LineBoundary, &start, &end), QString());
    QCOMPARE(start, -1);
}

void TestAccessible::actions_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("after"); // what shows afterwards
    QTest::newRow("toggle the on-top box")
            << "options"
            << "chUpest1" << QAccessibleActionInterface::toggleAction() << "ticked";
    QTest::newRow("press the framed box")
            << "options"
            << "chWindow1" << QAccessibleActionInterface::pressAction() << "empty";
    QTest::newRow("press Отмена") << "options"
                                  << "cdCancel" << QAccessibleActionInterface::pressAction()
                                  << "catalogue";
    QTest::newRow("press Ok") << "options"
                              << "cdOk" << QAccessibleActionInterface::pressAction() << "row 0";
    QTest::newRow("press НАЙТИ") << "search"
                                 << "lblFind" << QAccessibleActionInterface::pressAction()
                                 << "not found";
    QTest::newRow("press a link") << ""
                                  << "lblURL(2)" << QAccessibleActionInterface::pressAction()
                                  << "address";
    // The settings panel opened once and closed: its controls are made but out of sight.
    QTest::newRow("press Ok while hidden")
            << "options, closed"
            << "cdOk" << QAccessibleActionInterface::pressAction() << "catalogue";
}

void TestAccessible::actions()
{
    QFETCH(QString, view);
    QFETCH(QString, control);
    QFETCH(QString, action);
    QFETCH(QString, after);
    Window w;
    if (view == QLatin1String("options, closed")) {
        w.open(QStringLiteral("options"));
        QTest::mouseClick(w.get("cdCancel"), Qt::LeftButton);
        QVERIFY(!w.get("pctOptions")->isVisible());
    } else {
        w.open(view);
    }
    QAccessibleInterface *iface = w.iface(control);
    iface->actionInterface()->doAction(action);
    if (after == QLatin1String("ticked") || after == QLatin1String("empty")) {
        const bool ticked = after == QLatin1String("ticked");
        QCOMPARE(w.ticked(qPrintable(control)), ticked);
        QCOMPARE(bool(iface->state().checked), ticked);
        QVERIFY(w.get("pctOptions")->isVisible());
    } else if (after == QLatin1String("catalogue")) {
        QVERIFY(w.get("pctKont")->isVisible());
        QCOMPARE(w.text("lblInfo1(6)"), QStringLiteral("GlimArium готов к работе"));
        QVERIFY(w.platform.window.isEmpty());
    } else if (after == QLatin1String("row 0")) {
        QCOMPARE(w.text("lblInfo1(6)"), DataFolder::record(0)[0]);
    } else if (after == QLatin1String("not found")) {
        QCOMPARE(w.get<QLineEdit>("off")->text(), QStringLiteral("Глимлинг не найден!"));
    } else if (after == QLatin1String("address")) {
        QCOMPARE(w.platform.addresses.size(), 1);
    }
}

void TestAccessible::everyActionableControlIsNamed_data()
{
    QTest::addColumn<QString>("view");
    for (const char *view : {"", "search", "options", "badges", "help"})
        QTest::newRow(*view ? view : "catalogue") << view;
}

void TestAccessible::everyActionableControlIsNamed()
{
    QFETCH(QString, view);
    Window w;
    w.list()->select(6);
    w.open(view);
    // What Tab reaches is what a user acts on; each needs a name and a role of its own.
    int reached = 0;
    for (QWidget *widget : w.osnova->findChildren<QWidget *>()) {
        if (!widget->isVisible() || !(widget->focusPolicy() & Qt::TabFocus))
            continue;
        ++reached;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
        QVERIFY2(!iface->text(QAccessible::Name).isEmpty(), qPrintable(widget->objectName()));
        QVERIFY2(iface->role() != QAccessible::Client, qPrintable(widget->objectName()));
        QVERIFY2(iface->parent(), qPrintable(widget->objectName()));
    }
    QVERIFY(reached > 5);
}

QTEST_MAIN(TestAccessible)
#include "tst_accessible.moc"
