// The window by keyboard, offscreen: the keys that stand for buttons, Return on a focused
// button, the Tab order of each view, Space and Return on the label-buttons, the check pictures
// and the links, the scrollers by key and wheel, and copying the entry shown.

#include "app/osnova.h"
#include "app/qttranslations.h"
#include "fixture.h"
#include "testwindow.h"
#include "ui/layout.h"
#include "ui/widgets.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QWheelEvent>

using namespace glim;
using fixture::DataFolder;

namespace {

struct Window : TestWindow {
    Window() { startWithEveryView(); }

    // The view shown, by what is on screen.
    QString view() const
    {
        if (shows("pctFind"))
            return QStringLiteral("search");
        if (shows("pctOptions"))
            return QStringLiteral("options");
        if (shows("pctBadges"))
            return QStringLiteral("badges");
        if (shows("pctBall"))
            return QStringLiteral("balls");
        if (shows("lblInfod"))
            return get<QPushButton>("cdHelp")->text() == QStringLiteral("Назад")
                    ? QStringLiteral("help")
                    : QStringLiteral("about");
        return get("pctKont")->isVisible() ? QString() : QStringLiteral("?");
    }

    void open(const QString &view) const
    {
        TestWindow::open(view);
        QCOMPARE(this->view(), view);
    }

    // A key as the user types it: to the control with the focus, else to the window.
    void type(const QKeySequence &keys) const
    {
        QWidget *target = QApplication::focusWidget();
        QTest::keySequence(target ? target : osnova.get(), keys);
    }

    // The names Tab reaches from `from`, once round.
    QStringList tabRound(QWidget *from) const
    {
        from->setFocus(Qt::TabFocusReason);
        QStringList reached;
        for (int i = 0; i < 60; ++i) {
            QWidget *focused = QApplication::focusWidget();
            if (!focused)
                break;
            if (i > 0 && focused == from)
                return reached;
            reached.append(focused->objectName());
            QTest::keyClick(focused, Qt::Key_Tab);
        }
        return reached << QStringLiteral("(no way round)");
    }
};

} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT
private slots:
    void keysForButtons_data();
    void keysForButtons();
    void exitKeyEverywhereLockedKeysNowhere();
    void returnOnFocusedButton_data();
    void returnOnFocusedButton();
    void tabOrder_data();
    void tabOrder();
    void focusLeavesCoveredList();
    void focusFollowsSideViews_data();
    void focusFollowsSideViews();
    void searchBoxByKeys_data();
    void searchBoxByKeys();
    void focusMarkOnBlackPanel();
    void labelControlsByKeyboard_data();
    void labelControlsByKeyboard();
    void checkPicturesByKeyboard_data();
    void checkPicturesByKeyboard();
    void scrollByKeys_data();
    void scrollByKeys();
    void scrollByWheel_data();
    void scrollByWheel();
    void copyShownEntry();
    void qtTextsInTheWindowsLanguage_data();
    void qtTextsInTheWindowsLanguage();
};

void TestKeyboard::keysForButtons_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("after");
    const QKeySequence ctrlF(Qt::CTRL | Qt::Key_F), ctrlK(Qt::CTRL | Qt::Key_K), f1(Qt::Key_F1),
            escape(Qt::Key_Escape);
    QTest::newRow("Ctrl+F opens the search") << "" << ctrlF << "search";
    QTest::newRow("Ctrl+K opens the search") << "" << ctrlK << "search";
    QTest::newRow("Ctrl+F leaves an open search open") << "search" << ctrlF << "search";
    QTest::newRow("F1 opens help") << "" << f1 << "help";
    QTest::newRow("F1 leaves open help open") << "help" << f1 << "help";
    QTest::newRow("F1 in the about page: Помощь locked") << "about" << f1 << "about";
    QTest::newRow("Ctrl+F in the settings: Поиск locked") << "options" << ctrlF << "options";
    QTest::newRow("Ctrl+F in the badges: Поиск locked") << "badges" << ctrlF << "badges";
    for (const char *view : {"search", "options", "badges", "balls", "help", "about"})
        QTest::newRow(qPrintable(QStringLiteral("Escape closes %1").arg(view)))
                << view << escape << "";
    QTest::newRow("Escape in the catalogue") << "" << escape << "";
}

void TestKeyboard::keysForButtons()
{
    QFETCH(QString, before);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, after);
    Window w;
    w.open(before);
    w.type(keys);
    QCOMPARE(w.view(), after);
    if (after == QLatin1String("search"))
        QCOMPARE(w.get<QPushButton>("cdFind")->text(), QStringLiteral("Назад"));
    if (after.isEmpty()) // left as by the view's own control: every view button usable again
        QVERIFY(w.get("cdOptions")->isEnabled() && w.get("cdFind")->isEnabled());
    QVERIFY(w.platform.window.filter(QStringLiteral("end")).isEmpty());
}

void TestKeyboard::exitKeyEverywhereLockedKeysNowhere()
{
    Window w;
    w.type(QKeySequence(Qt::CTRL | Qt::Key_Q));
    QCOMPARE(w.platform.window.filter(QStringLiteral("end")), QStringList{"end 0"});
    // The exit stays usable in every view, so Ctrl+Q does too.
    w.platform.clearWindow();
    w.open(QStringLiteral("options"));
    w.type(QKeySequence(Qt::CTRL | Qt::Key_Q));
    QCOMPARE(w.platform.window, QStringList{"end 0"});
    // A locked button's key: help stays closed and nothing else opens.
    w.type(QKeySequence(Qt::Key_F1));
    QCOMPARE(w.view(), QStringLiteral("options"));
}

void TestKeyboard::returnOnFocusedButton_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("clicks");
    QTest::newRow("Return") << int(Qt::Key_Return) << 1;
    QTest::newRow("Enter") << int(Qt::Key_Enter) << 1;
    QTest::newRow("Space") << int(Qt::Key_Space) << 1;
    QTest::newRow("a letter") << int(Qt::Key_A) << 0;
}

void TestKeyboard::returnOnFocusedButton()
{
    QFETCH(int, key);
    QFETCH(int, clicks);
    Window w;
    auto *www = w.get<QPushButton>("cdWWW");
    www->setFocus(Qt::TabFocusReason);
    QSignalSpy clicked(www, &QPushButton::clicked);
    QTest::keyClick(www, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(clicked.size(), clicks);
    QCOMPARE(w.platform.addresses.size(), clicks);
}

void TestKeyboard::tabOrder_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<bool>("withSound");
    QTest::addColumn<QStringList>("order");
    const QStringList buttonsAndLinks = {"cd151",     "cdSound",   "cdBadge",  "cdBall", "cdFind",
                                         "cdOptions", "cdWWW",     "cdAbout",  "cdHelp", "cdExit",
                                         "lblURL(0)", "lblURL(1)", "lblURL(2)"};
    QStringList noSound = buttonsAndLinks;
    noSound.removeOne("cdSound");
    QTest::newRow("catalogue at start")
            << "" << false << (QStringList{"GlimName", "pct7"} + noSound);
    QTest::newRow("catalogue with a sound")
            << "" << true << (QStringList{"GlimName", "pct7"} + buttonsAndLinks);
    const QStringList tail = {"cdWWW", "cdExit", "lblURL(0)", "lblURL(1)", "lblURL(2)"};
    QTest::newRow("search") << "search" << false
                            << (QStringList{"off", "chFindNam", "txtFind", "lblFind", "cdFind"}
                                + tail);
    QTest::newRow("settings")
            << "options" << false
            << (QStringList{"off", "chWindow1", "chUpest1", "SortName", "cdOk", "cdCancel"} + tail);
    QTest::newRow("help") << "help" << false
                          << (QStringList{"off", "lblInfod", "cdWWW", "cdHelp", "cdExit",
                                          "lblURL(0)", "lblURL(1)", "lblURL(2)"});
    QTest::newRow("badges") << "badges" << false << (QStringList{"Badges", "cdBadge"} + tail);
    QTest::newRow("balls") << "balls" << false << (QStringList{"Balls", "cdBall"} + tail);
    // Of two option buttons Tab stops at the chosen one; the arrow keys choose.
    QTest::newRow("search, by number")
            << "search-number" << false
            << (QStringList{"off", "chFindNum", "txtFind", "lblFind", "cdFind"} + tail);
}

void TestKeyboard::tabOrder()
{
    QFETCH(QString, view);
    QFETCH(bool, withSound);
    QFETCH(QStringList, order);
    Window w;
    if (withSound)
        w.list()->select(6);
    w.open(view.section('-', 0, 0));
    if (view.endsWith(QLatin1String("-number"))) {
        w.get("chFindNam")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w.get("chFindNam"), Qt::Key_Down);
        QVERIFY(w.get<QRadioButton>("chFindNum")->isChecked());
        QCOMPARE(w.text("Label8"), QStringLiteral("Введите номер глимлинга для поиска:"));
    }
    const QStringList reached = w.tabRound(w.get(qPrintable(order.first())));
    QVERIFY2(reached == order, qPrintable(reached.join(' ')));
    // Backwards the same way round.
    QWidget *first = w.get(qPrintable(order.first()));
    first->setFocus(Qt::TabFocusReason);
    QTest::keyClick(first, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget()->objectName(), order.last());
}

void TestKeyboard::focusLeavesCoveredList()
{
    Window w;
    w.list()->setFocus(Qt::TabFocusReason);
    w.type(QKeySequence(Qt::Key_F1));
    QTRY_COMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("lblInfod"));
    // Up and Down now scroll the page, not the list hidden beneath the caption bar.
    w.type(QKeySequence(Qt::Key_Down));
    QCOMPARE(w.list()->currentIndex(), -1);
    QCOMPARE(w.get("lblInfod")->y(), layout::px(-100));
    w.type(QKeySequence(Qt::Key_Escape));
    QCOMPARE(w.list()->focusPolicy(), Qt::StrongFocus);
    // A button that locks itself by opening its view hands the focus to the panel too.
    QWidget *options = w.get("cdOptions");
    options->setFocus(Qt::TabFocusReason);
    QTest::keyClick(options, Qt::Key_Space);
    QTRY_COMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("chWindow1"));
    // One that stays usable, the search's, gives way to the view's own choice: the text box.
    w.type(QKeySequence(Qt::Key_Escape));
    w.get("cdFind")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.get("cdFind"), Qt::Key_Return);
    QTRY_COMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtFind"));
}

void TestKeyboard::focusFollowsSideViews_data()
{
    QTest::addColumn<QString>("button"); // pressed by Space while it has the focus
    QTest::addColumn<QString>("opened"); // the focus once the view is open
    QTest::newRow("badges") << "cdBadge"
                            << "Badges";
    QTest::newRow("balls") << "cdBall"
                           << "Balls";
    QTest::newRow("search") << "cdFind"
                            << "txtFind";
    QTest::newRow("settings") << "cdOptions"
                              << "chWindow1";
    QTest::newRow("help") << "cdHelp"
                          << "lblInfod";
    QTest::newRow("about") << "cdAbout"
                           << "lblInfod";
}

void TestKeyboard::focusFollowsSideViews()
{
    QFETCH(QString, button);
    QFETCH(QString, opened);
    Window w;
    QWidget *opener = w.get(qPrintable(button));
    opener->setFocus(Qt::TabFocusReason);
    QTest::keyClick(opener, Qt::Key_Space);
    QTRY_COMPARE(QApplication::focusWidget()->objectName(), opened);
    // Closed by Escape, or by the view's own button: the keys go on from the opener.
    w.type(QKeySequence(Qt::Key_Escape));
    QCOMPARE(w.view(), QString());
    QTRY_COMPARE(QApplication::focusWidget(), opener);
    QTest::keyClick(opener, Qt::Key_Space);
    QTRY_COMPARE(QApplication::focusWidget()->objectName(), opened);
    if (button != QLatin1String("cdOptions")) { // the settings panel locks its opener
        QTest::keyClick(opener, Qt::Key_Space);
        QCOMPARE(w.view(), QString());
        QCOMPARE(QApplication::focusWidget(), opener);
    }
}

void TestKeyboard::searchBoxByKeys_data()
{
    QTest::addColumn<QString>("typed"); // after Ctrl+F, before Return
    QTest::addColumn<QString>("box");   // the text box then
    QTest::addColumn<int>("found");     // the row, or -1: the view stays open
    QTest::newRow("typing replaces the kept text")
            << DataFolder::name(9) << DataFolder::name(9) << 9;
    QTest::newRow("Return at once searches the kept text") << ""
                                                           << "Глимариум" << -1;
}

void TestKeyboard::searchBoxByKeys()
{
    QFETCH(QString, typed);
    QFETCH(QString, box);
    QFETCH(int, found);
    Window w;
    w.list()->setFocus(Qt::TabFocusReason);
    w.type(QKeySequence(Qt::CTRL | Qt::Key_F));
    auto *txtFind = w.get<QLineEdit>("txtFind");
    QTRY_COMPARE(QApplication::focusWidget(), txtFind);
    QCOMPARE(txtFind->selectedText(), QStringLiteral("Глимариум"));
    for (const QChar letter : typed) { // keyClicks knows only Latin letters
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(letter));
        QApplication::sendEvent(txtFind, &press);
    }
    QCOMPARE(txtFind->text(), box);
    QTest::keyClick(txtFind, Qt::Key_Return);
    if (found < 0) {
        QCOMPARE(w.view(), QStringLiteral("search"));
        QCOMPARE(w.get<QLineEdit>("off")->text(), QStringLiteral("Глимлинг не найден!"));
        return;
    }
    QCOMPARE(w.view(), QString());
    QCOMPARE(w.list()->currentIndex(), found);
    // The focus is on the list's row found: a second Return leaves it there.
    QTRY_COMPARE(QApplication::focusWidget(), w.list());
    w.type(QKeySequence(Qt::Key_Return));
    QCOMPARE(w.list()->currentIndex(), found);
    QCOMPARE(w.text("lblInfo1(6)"), DataFolder::record(found)[0]);
    // The search opened again selects the text kept from last time.
    w.type(QKeySequence(Qt::CTRL | Qt::Key_F));
    QTRY_COMPARE(QApplication::focusWidget(), txtFind);
    QCOMPARE(txtFind->selectedText(), box);
}

void TestKeyboard::focusMarkOnBlackPanel()
{
    Window w;
    w.open(QStringLiteral("options"));
    QWidget *box = w.get("chWindow1");
    const QPoint corner = box->mapTo(w.osnova.get(), QPoint(-2, -2));
    const auto cornerColour = [&] { return QColor(w.osnova->grab().toImage().pixel(corner)); };
    // Reached by the keyboard: marked.
    w.get("off")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.get("off"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), box);
    QCOMPARE(cornerColour(), QColor(255, 255, 0));
    // A push button keeps the style's own frame: no mark around it.
    w.get("cdWWW")->setFocus(Qt::TabFocusReason);
    QCOMPARE(cornerColour(), QColor(0, 0, 0));
    // The mouse puts the mark away until the next key.
    box->setFocus(Qt::TabFocusReason);
    QCOMPARE(cornerColour(), QColor(255, 255, 0));
    QTest::mouseClick(w.get("Label5"), Qt::LeftButton);
    QCOMPARE(cornerColour(), QColor(0, 0, 0));
    QTest::keyClick(box, Qt::Key_Shift);
    QCOMPARE(cornerColour(), QColor(255, 255, 0));
    // Nor does the keystroke a scroller arrow posts bring it back.
    QTest::mouseClick(w.get("Label5"), Qt::LeftButton);
    QCoreApplication::postEvent(box,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
    QCoreApplication::processEvents();
    QCOMPARE(cornerColour(), QColor(0, 0, 0));
}

void TestKeyboard::labelControlsByKeyboard_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("typed"); // into txtFind, when the search is open
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("title"); // of the entry panel afterwards; "-" unchecked
    QTest::addColumn<int>("addresses");
    const QString found = DataFolder::name(9);
    QTest::newRow("Return on НАЙТИ finds") << "search" << found << "lblFind" << int(Qt::Key_Return)
                                           << "" << DataFolder::record(9)[0] << 0;
    QTest::newRow("Space on НАЙТИ, nothing found") << "search"
                                                   << "Никто"
                                                   << "lblFind" << int(Qt::Key_Space) << "search"
                                                   << "-" << 0;
    QTest::newRow("Space on Ok applies: row 0 shown")
            << "options"
            << ""
            << "cdOk" << int(Qt::Key_Space) << "" << DataFolder::record(0)[0] << 0;
    QTest::newRow("Return on Отмена: nothing picked") << "options"
                                                      << ""
                                                      << "cdCancel" << int(Qt::Key_Return) << ""
                                                      << "GlimArium готов к работе" << 0;
    QTest::newRow("Return on a link") << ""
                                      << ""
                                      << "lblURL(1)" << int(Qt::Key_Return) << ""
                                      << "-" << 1;
    QTest::newRow("Space on a link, search open") << "search"
                                                  << ""
                                                  << "lblURL(2)" << int(Qt::Key_Space) << "search"
                                                  << "-" << 1;
}

void TestKeyboard::labelControlsByKeyboard()
{
    QFETCH(QString, view);
    QFETCH(QString, typed);
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(QString, after);
    QFETCH(QString, title);
    QFETCH(int, addresses);
    Window w;
    w.open(view);
    if (!typed.isEmpty())
        w.get<QLineEdit>("txtFind")->setText(typed);
    QWidget *target = w.get(qPrintable(control));
    target->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), target);
    QTest::keyClick(target, Qt::Key(key));
    QCOMPARE(w.view(), after);
    if (title != QLatin1String("-"))
        QCOMPARE(w.text("lblInfo1(6)"), title);
    if (view == QLatin1String("search") && after == view && typed == QLatin1String("Никто"))
        QCOMPARE(w.get<QLineEdit>("off")->text(), QStringLiteral("Глимлинг не найден!"));
    QCOMPARE(w.platform.addresses.size(), addresses);
    if (addresses)
        QCOMPARE(w.platform.addresses.first().host(),
                 QStringLiteral("www.") + w.text(qPrintable(control)));
}

void TestKeyboard::checkPicturesByKeyboard_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("toggles");
    QTest::addColumn<bool>("applies"); // the key is the panel's Ok
    QTest::newRow("Space on the frame box") << "chWindow1" << int(Qt::Key_Space) << true << false;
    QTest::newRow("Space on the top box") << "chUpest1" << int(Qt::Key_Space) << true << false;
    QTest::newRow("Return on the top box") << "chUpest1" << int(Qt::Key_Return) << false << true;
    QTest::newRow("Enter on the frame box") << "chWindow1" << int(Qt::Key_Enter) << false << true;
    QTest::newRow("Return on the number order")
            << "SortNum" << int(Qt::Key_Return) << false << true;
    QTest::newRow("a letter") << "chUpest1" << int(Qt::Key_X) << false << false;
}

void TestKeyboard::checkPicturesByKeyboard()
{
    QFETCH(QString, box);
    QFETCH(int, key);
    QFETCH(bool, toggles);
    QFETCH(bool, applies);
    Window w;
    w.open(QStringLiteral("options"));
    const QByteArray nameBytes = box.toLatin1();
    const char *name = nameBytes.constData();
    const char *checkBox = box == QLatin1String("SortNum") ? "chUpest1" : name;
    const bool before = w.ticked(checkBox);
    if (box == QLatin1String("SortNum")) { // chosen as a keys user chooses: by an arrow
        w.get("SortName")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w.get("SortName"), Qt::Key_Down);
    } else {
        w.get(name)->setFocus(Qt::TabFocusReason);
    }
    QCOMPARE(QApplication::focusWidget(), w.get(name));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                    key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(w.ticked(checkBox), before != toggles);
    if (applies) {
        // Ok: the panel closes, the window follows the boxes and the list shows row 0.
        QCOMPARE(w.view(), QString());
        QVERIFY(!w.platform.window.filter(QStringLiteral("top ")).isEmpty());
        QCOMPARE(w.list()->currentIndex(), 0);
        QCOMPARE(w.list()->itemText(2).startsWith(QLatin1Char('#')),
                 box == QLatin1String("SortNum"));
        QCOMPARE(QApplication::focusWidget(), w.get("cdOptions"));
        return;
    }
    // Only Ok makes the window follow; Отмена by Escape puts the box back.
    QCOMPARE(w.view(), QStringLiteral("options"));
    QVERIFY(w.platform.window.isEmpty());
    w.type(QKeySequence(Qt::Key_Escape));
    QCOMPARE(w.ticked(checkBox), before);
}

void TestKeyboard::scrollByKeys_data()
{
    QTest::addColumn<QString>("view"); // "" the description, "help" or "about" the page
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("textTop"); // twips
    QTest::addColumn<int>("thumbTop");
    using K = QList<int>;
    QTest::newRow("description: Down") << "" << K{Qt::Key_Down} << -100 << 297;
    QTest::newRow("description: Up at the top") << "" << K{Qt::Key_Up} << 0 << 255;
    QTest::newRow("description: Page Down") << "" << K{Qt::Key_PageDown} << -1900 << 1053;
    QTest::newRow("description: End") << "" << K{Qt::Key_End} << -3000 << 1515;
    QTest::newRow("description: End, Down") << "" << K{Qt::Key_End, Qt::Key_Down} << -3000 << 1515;
    QTest::newRow("description: End, Page Up")
            << "" << K{Qt::Key_End, Qt::Key_PageUp} << -1100 << 717;
    QTest::newRow("description: Down x3, Home")
            << "" << K{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Home} << 0 << 255;
    QTest::newRow("help: Down") << "help" << K{Qt::Key_Down} << -100 << 290;
    QTest::newRow("help: End") << "help" << K{Qt::Key_End} << -6600 << 3510;
    QTest::newRow("help: Page Down") << "help" << K{Qt::Key_PageDown} << -4200 << 2340;
    QTest::newRow("about: End, Home") << "about" << K{Qt::Key_End, Qt::Key_Home} << 0 << 240;
    QTest::newRow("about: End") << "about" << K{Qt::Key_End} << -5600 << 3010;
    QTest::newRow("help: Up at the top") << "help" << K{Qt::Key_Up} << 0 << 240;
}

void TestKeyboard::scrollByKeys()
{
    QFETCH(QString, view);
    QFETCH(QList<int>, keys);
    QFETCH(int, textTop);
    QFETCH(int, thumbTop);
    Window w;
    w.list()->select(5);
    w.open(view);
    const bool page = !view.isEmpty();
    QWidget *target = w.get(page ? "lblInfod" : "pct7");
    QWidget *text = w.get(page ? "lblInfod" : "Opis");
    QWidget *thumb = w.get(page ? "shSlider2" : "shSlider");
    QWidget *down = w.get(page ? "pctUD2(1)" : "pctUD(1)");
    const int arrowY = down->y();
    target->setFocus(Qt::TabFocusReason);
    for (int key : keys)
        QTest::keyClick(target, Qt::Key(key));
    QCOMPARE(text->y(), layout::px(textTop));
    QCOMPARE(thumb->y(), layout::px(thumbTop));
    // The arrows stay where they are and no timer runs.
    QCOMPARE(down->y(), arrowY);
    QVERIFY(!w.get<QTimer>(page ? "tmrUD2" : "tmrUD")->isActive());
    QCOMPARE(w.platform.keystrokes, 0);
}

void TestKeyboard::scrollByWheel_data()
{
    QTest::addColumn<QString>("over");
    QTest::addColumn<QList<int>>("angles"); // one wheel event each, 120 a notch, down negative
    QTest::addColumn<int>("textTop");
    QTest::addColumn<int>("thumbTop");
    using A = QList<int>;
    QTest::newRow("description: a notch down") << "Opis" << A{-120} << -100 << 297;
    QTest::newRow("description: three notches in one") << "Opis" << A{-360} << -300 << 381;
    QTest::newRow("description: over its arrow") << "pctUD(0)" << A{-120} << -100 << 297;
    QTest::newRow("description: half a notch") << "Opis" << A{-60} << 0 << 255;
    QTest::newRow("description: two halves") << "Opis" << A{-60, -60} << -100 << 297;
    QTest::newRow("description: down, then up") << "Opis" << A{-240, 120} << -100 << 297;
    QTest::newRow("description: up at the top") << "Opis" << A{120} << 0 << 255;
    QTest::newRow("page: a notch down") << "lblInfod" << A{-120} << -100 << 290;
    QTest::newRow("page: over its strip") << "pct10" << A{-240} << -200 << 340;
}

void TestKeyboard::scrollByWheel()
{
    QFETCH(QString, over);
    QFETCH(QList<int>, angles);
    QFETCH(int, textTop);
    QFETCH(int, thumbTop);
    Window w;
    w.list()->select(5);
    const bool page = over == QLatin1String("lblInfod") || over == QLatin1String("pct10");
    if (page)
        w.open(QStringLiteral("help"));
    QWidget *area = w.get(qPrintable(over));
    // Where the pointer is, whatever has the focus: the list keeps it.
    w.list()->setFocus();
    const QPoint at = area->rect().center();
    for (int angle : angles) {
        QWheelEvent wheel(at, area->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(area, &wheel);
    }
    QCOMPARE(w.get(page ? "lblInfod" : "Opis")->y(), layout::px(textTop));
    QCOMPARE(w.get(page ? "shSlider2" : "shSlider")->y(), layout::px(thumbTop));
    QCOMPARE(w.list()->currentIndex(), 5);
}

void TestKeyboard::copyShownEntry()
{
    Window w;
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("before"));
    // The intro holds no entry: nothing is copied.
    w.type(QKeySequence::Copy);
    QCOMPARE(clipboard->text(), QStringLiteral("before"));

    w.list()->select(7);
    w.type(QKeySequence::Copy);
    const QStringList r = DataFolder::record(7);
    const QString expected = r[0] + "\nАнглийское имя: " + r[1] + "\nЯпонское имя: " + r[2]
            + "\nЭволюции: " + r[3] + "\nТип: " + r[4] + "\nРост: " + r[5] + " см.\nВес: " + r[6]
            + " кг.\nКраткая информация:\n" + r[7] + "\n";
    QCOMPARE(clipboard->text(), expected);

    // In the search view the entry is not on show; the text box copies its own selection.
    clipboard->setText(QStringLiteral("before"));
    w.open(QStringLiteral("search"));
    w.get<QLineEdit>("txtFind")->selectAll();
    w.type(QKeySequence::Copy);
    QCOMPARE(clipboard->text(), QStringLiteral("Глимариум"));
    w.type(QKeySequence(Qt::Key_Escape));
    w.get("cdWWW")->setFocus();
    w.type(QKeySequence::Copy);
    QCOMPARE(clipboard->text(), expected);
}

void TestKeyboard::qtTextsInTheWindowsLanguage_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("undo"); // the first entry of the text box's menu
    QTest::newRow("no language: Russian") << QLocale::c() << "&Отменить действие";
    QTest::newRow("English: English") << QLocale(QLocale::English) << "&Undo";
    QTest::newRow("German: German") << QLocale(QLocale::German) << "&Rückgängig";
    QTest::newRow("Latin, which Qt lacks: Russian")
            << QLocale(QLocale::Latin) << "&Отменить действие";
}

void TestKeyboard::qtTextsInTheWindowsLanguage()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, undo);
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath)
                       + QStringLiteral("/qtbase_ru.qm")))
        QSKIP("needs Qt's translations (qt6-translations-l10n)");
    QVERIFY(installQtTranslations(*qApp, locale));
    Window w;
    w.open(QStringLiteral("search"));
    QMenu *menu = w.get<QLineEdit>("txtFind")->createStandardContextMenu();
    const QString first = menu->actions().value(0)->text().section(QLatin1Char('\t'), 0, 0);
    delete menu;
    for (QTranslator *installed : qApp->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    QCOMPARE(first, undo);
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
