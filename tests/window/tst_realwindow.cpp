// The window on a real X server, looked at as a user sees it: its client area and its colours
// where the layout puts them, the command buttons' faces, the open drop-down lists, and every
// fixed caption and prompt shown whole in its control with the control's own font.
// Skipped when no display is available (the offscreen suites cover the behaviour).

#include "testwindow.h"
#include "ui/fonts.h"
#include "ui/layout.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTest>

namespace {

const QColor kFace(192, 192, 192);
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kShadow(128, 128, 128);

// The window on the standard data and the viewers' files, shown and active.
struct Window : TestWindow {
    Window()
    {
        data.standard();
        data.viewers();
        mustStart();
    }
};

double luminance(const QColor &c)
{
    const auto channel = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

// How well two colours read against each other: 1 (the same) to 21 (black on white).
double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// The colour most pixels of `area` have, and the one that stands out most against it.
struct Ink {
    QColor ground, ink;
};
Ink inkOf(const QImage &image, const QRect &area)
{
    QHash<QRgb, int> count;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++count[image.pixel(x, y) | 0xFF000000];
    QRgb ground = 0;
    for (auto it = count.cbegin(); it != count.cend(); ++it)
        if (it.value() > count.value(ground))
            ground = it.key();
    Ink result{QColor(ground), QColor(ground)};
    for (auto it = count.cbegin(); it != count.cend(); ++it)
        if (contrast(QColor(it.key()), result.ground) > contrast(result.ink, result.ground))
            result.ink = QColor(it.key());
    return result;
}

QString name(const QColor &c)
{
    return QStringLiteral("(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

} // namespace

class TestRealWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void appearsWithItsColours();
    void buttonFaces_data();
    void buttonFaces();
    void dropDownLists_data();
    void dropDownLists();
    void fixedTextsShowWhole_data();
    void fixedTextsShowWhole();
    void leavesTheApplicationFont();
    void eachDesignFontHasItsOwnFace_data();
    void eachDesignFontHasItsOwnFace();
};

void TestRealWindow::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (run under xvfb-run)");
    QApplication::setStyle(QStringLiteral("Fusion")); // as the program runs
    glim::installFontSubstitutes();
}

void TestRealWindow::appearsWithItsColours()
{
    fixture::DataFolder data;
    data.standard();
    RecordingPlatform platform;
    glim::Osnova window(platform, data.programFolder());
    QVERIFY(window.startUp().ok());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(200);
    QCOMPARE(window.size(), QSize(727, 403));

    const QPoint origin = window.mapToGlobal(QPoint(0, 0));
    const QImage shot = window.screen()->grabWindow(0, origin.x(), origin.y(), 727, 403).toImage();
    QCOMPARE(shot.size(), QSize(727, 403));
    const struct {
        const char *what;
        QPoint at;
        QColor colour;
    } points[] = {
            {"window background", {20, 200}, QColor(192, 0, 0)},
            {"window background, right", {720, 30}, QColor(192, 0, 0)},
            {"picture frame pct1", {49, 63}, QColor(0, 0, 0)},
            {"picture box imgGlim", {200, 200}, QColor(255, 255, 255)},
            {"information area", {368, 60}, QColor(0, 0, 0)},
            {"description box", {380, 250}, QColor(0, 0, 0)},
    };
    for (const auto &p : points)
        QVERIFY2(QColor(shot.pixel(p.at)) == p.colour,
                 qPrintable(QStringLiteral("%1 at (%2, %3) is %4")
                                    .arg(p.what)
                                    .arg(p.at.x())
                                    .arg(p.at.y())
                                    .arg(QColor(shot.pixel(p.at)).name())));
}

void TestRealWindow::buttonFaces_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("state");
    // The edge, outside in, at the top-left and at the bottom-right corner.
    QTest::addColumn<QList<QColor>>("topLeft");
    QTest::addColumn<QList<QColor>>("bottomRight");
    QTest::addColumn<bool>("blackText"); // otherwise the disabled grey
    const QColor light(223, 223, 223);
    QTest::newRow("at rest") << "cdHelp"
                             << "" << QList<QColor>{kWhite, light, kFace}
                             << QList<QColor>{kBlack, kShadow, kFace} << true;
    QTest::newRow("pressed") << "cdHelp"
                             << "pressed" << QList<QColor>{kBlack, kShadow, kFace}
                             << QList<QColor>{kBlack, kShadow, kFace} << true;
    QTest::newRow("keyboard focus") << "cdHelp"
                                    << "focused" << QList<QColor>{kBlack, kWhite, light, kFace}
                                    << QList<QColor>{kBlack, kBlack, kShadow, kFace} << true;
    QTest::newRow("disabled") << "cdSound"
                              << "" << QList<QColor>{kWhite, light, kFace}
                              << QList<QColor>{kBlack, kShadow, kFace} << false;
}

// A flat face of the design's grey inside the raised edge of a classic button; pressed, the edge
// sinks; with the keyboard focus a black frame goes round it and a dotted one inside.
void TestRealWindow::buttonFaces()
{
    QFETCH(QString, button);
    QFETCH(QString, state);
    QFETCH(QList<QColor>, topLeft);
    QFETCH(QList<QColor>, bottomRight);
    QFETCH(bool, blackText);
    Window w;
    auto *b = w.get<QPushButton>(qPrintable(button));
    QCOMPARE(b->isEnabled(), blackText);
    if (state == QLatin1String("pressed"))
        b->setDown(true);
    if (state == QLatin1String("focused")) {
        b->setFocus(Qt::TabFocusReason);
        QVERIFY(b->hasFocus());
    }
    const QImage face = b->grab().toImage();
    QCOMPARE(face.size(), QSize(58, 22));
    const auto at = [&](int x, int y) { return QColor(face.pixel(x, y)); };
    for (int i = 0; i < topLeft.size(); ++i) {
        QVERIFY2(at(i, i) == topLeft[i] && at(i, 11) == topLeft[i] && at(29, i) == topLeft[i],
                 qPrintable(QStringLiteral("top left, %1 in: %2").arg(i).arg(name(at(i, 11)))));
        const int x = 57 - i, y = 21 - i;
        QVERIFY2(at(x, y) == bottomRight[i] && at(x, 11) == bottomRight[i]
                         && at(29, y) == bottomRight[i],
                 qPrintable(QStringLiteral("bottom right, %1 in: %2").arg(i).arg(name(at(x, 11)))));
    }
    // Flat: a column just inside the edge, clear of the caption, is the face colour all down.
    const int in = topLeft.size() - 1;
    for (int y = in; y <= 21 - in; ++y)
        QVERIFY2(at(in, y) == kFace,
                 qPrintable(QStringLiteral("(%1, %2) is %3").arg(in).arg(y).arg(name(at(in, y)))));
    if (state == QLatin1String("focused")) {
        int dots = 0;
        for (int x = 5; x < 53; ++x)
            dots += at(x, 4) == kBlack;
        QVERIFY2(dots >= 15 && dots <= 35, qPrintable(QString::number(dots)));
    }
    const Ink caption = inkOf(face, QRect(4, 4, 50, 14));
    QCOMPARE(caption.ground, kFace);
    if (blackText)
        QVERIFY2(luminance(caption.ink) < 0.02, qPrintable(name(caption.ink)));
    else
        QVERIFY2(caption.ink.red() >= 110 && caption.ink.red() <= 150,
                 qPrintable(name(caption.ink)));
}

void TestRealWindow::dropDownLists_data()
{
    QTest::addColumn<QString>("view"); // the button that opens the list's view, or none
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("selected");
    // The drop-down built before it is first opened, as when a screen reader asks for the
    // list's rows: it must look the same once open.
    QTest::addColumn<bool>("builtFirst");
    QTest::newRow("names") << ""
                           << "GlimName" << 4 << false;
    QTest::newRow("badges") << "cdBadge"
                            << "Badges" << 1 << false;
    QTest::newRow("balls") << "cdBall"
                           << "Balls" << 2 << false;
    QTest::newRow("names, built first") << ""
                                        << "GlimName" << 4 << true;
    QTest::newRow("balls, built first") << "cdBall"
                                        << "Balls" << 2 << true;
}

// The open list keeps the box's green on black and its font, marks the picked row so that it
// reads, and shows a classic drop-down's handful of rows with a scroll bar for the rest.
void TestRealWindow::dropDownLists()
{
    QFETCH(QString, view);
    QFETCH(QString, list);
    QFETCH(int, selected);
    QFETCH(bool, builtFirst);
    Window w;
    // A viewer's list is made with its viewer: it is there to be asked for once it opens.
    if (!view.isEmpty())
        w.click(qPrintable(view));
    glim::ListBox *box = w.list(qPrintable(list));
    if (builtFirst) {
        QAccessibleInterface *rowsForReader = QAccessible::queryAccessibleInterface(box);
        QVERIFY(rowsForReader);
        for (int i = 0; i < rowsForReader->childCount(); ++i)
            QVERIFY(rowsForReader->child(i));
        QVERIFY(box->findChild<QAbstractItemView *>());
    }
    QVERIFY(box->isVisible());
    {
        const QSignalBlocker quiet(box);
        box->setCurrentIndex(selected);
    }
    box->showPopup();
    QAbstractItemView *rows = box->view();
    QWidget *popup = rows->window();
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    QTest::qWait(100);

    // Its own rows, below or above the box and as wide as it.
    const QRect boxOnScreen(box->mapToGlobal(QPoint(0, 0)), box->size());
    const QRect onScreen = popup->frameGeometry();
    QVERIFY2(onScreen.top() >= boxOnScreen.bottom() || onScreen.bottom() <= boxOnScreen.top(),
             "the open list covers its box");
    QCOMPARE(onScreen.width(), box->width());
    const int rowHeight = rows->sizeHintForRow(0);
    QVERIFY(rowHeight > 0);
    const int shown = rows->viewport()->height() / rowHeight;
    QVERIFY2(shown >= 8 && shown <= 12, qPrintable(QString::number(shown)));
    QCOMPARE(rows->verticalScrollBar()->isVisible(), box->count() > shown);
    QCOMPARE(rows->font(), box->font());

    const QImage shot =
            popup->screen()
                    ->grabWindow(0, onScreen.x(), onScreen.y(), onScreen.width(), onScreen.height())
                    .toImage();
    const auto rowArea = [&](int row) {
        const QRect r = rows->visualRect(box->model()->index(row, 0));
        return QRect(rows->viewport()->mapTo(popup, r.topLeft()) + popup->geometry().topLeft()
                             - onScreen.topLeft(),
                     QSize(r.width(), r.height()));
    };
    const Ink plain = inkOf(shot, rowArea(selected + 1));
    QCOMPARE(plain.ground, kBlack);
    QVERIFY2(plain.ink.green() > 200 && plain.ink.red() < 60 && plain.ink.blue() < 60,
             qPrintable(name(plain.ink)));
    const Ink picked = inkOf(shot, rowArea(selected));
    QVERIFY2(picked.ground != kBlack, "the picked row is not marked");
    QVERIFY2(contrast(picked.ground, picked.ink) >= 7.0,
             qPrintable(QStringLiteral("%1 on %2").arg(name(picked.ink), name(picked.ground))));
    // The scroll bar grey like the buttons, not lost in the list's black.
    const QScrollBar *bar = rows->verticalScrollBar();
    if (bar->isVisible()) {
        const QRect barArea(bar->mapTo(popup, QPoint(0, 0)) + popup->geometry().topLeft()
                                    - onScreen.topLeft(),
                            bar->size());
        const QColor barGround = inkOf(shot, barArea).ground;
        QVERIFY2(barGround.lightness() > 128, qPrintable(name(barGround)));
    }
    box->hidePopup();
}

void TestRealWindow::fixedTextsShowWhole_data()
{
    QTest::addColumn<QStringList>("steps"); // buttons and option buttons clicked first
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    const auto row = [](const char *control, const char *text, QStringList steps = {}) {
        QTest::addRow("%s: %s", control, text)
                << steps << QString::fromLatin1(control) << QString::fromUtf8(text);
    };
    // The catalogue.
    row("lblInfo1(6)", "GlimArium готов к работе");
    row("lblInfo(0)", "Английское имя:");
    row("lblInfo(1)", "Японское имя:");
    row("lblInfo(2)", "Эволюции:");
    row("lblInfo(3)", "Тип:");
    row("lblInfo(4)", "Рост:");
    row("lblInfo(5)", "Вес:");
    row("lblInfo(6)", "Краткая информация:");
    row("Label3", "Выберите имя глимлинга...");
    for (const char *caption : {"#251", "Звук", "Значки", "Глимболы", "Поиск", "Опции", "WWW",
                                "About", "Помощь", "Выход"}) {
        const QString text = QString::fromUtf8(caption);
        for (const glim::layout::Place &p : glim::layout::kPlaces)
            if (QString::fromUtf8(p.caption) == text && p.kind == glim::layout::Kind::Button)
                row(p.name, caption);
    }
    // The search.
    const QStringList search{QStringLiteral("cdFind")};
    row("cdFind", "Назад", search);
    row("off", "Поиск глимлинга", search);
    row("Label1", "Поиск по:", search);
    row("chFindNam", "Имени", search);
    row("chFindNum", "Номеру", search);
    row("Label8", "Введите имя глимлинга для поиска:", search);
    row("Label8", "Введите номер глимлинга для поиска:", search + QStringList{"chFindNum"});
    row("lblFind", "НАЙТИ", search);
    // The ball viewer.
    const QStringList balls{QStringLiteral("cdBall")};
    row("lblBaName", "BallArium готов к работе", balls);
    row("lblInfo(14)", "Английское название:", balls);
    row("lblInfo(13)", "Категория:", balls);
    row("lblInfo(11)", "Описание:", balls);
    row("Label3", "Выберите название глимбола...", balls);
    // The badge viewer.
    const QStringList badges{QStringLiteral("cdBadge")};
    row("lblBName", "BadgeArium готов к работе", badges);
    row("lblInfo(7)", "Английское название:", badges);
    row("lblInfo(8)", "Лидер стадиона:", badges);
    row("lblInfo(9)", "Местонахождение:", badges);
    row("lblInfo(12)", "Глимлинги:", badges);
    row("lblInfo(15)", "Изображение:", badges);
    row("Label3", "Выберите название значка...", badges);
    // The settings panel.
    const QStringList options{QStringLiteral("cdOptions")};
    row("off", "Настройки глимариума", options);
    row("Label4", "Опции", options);
    row("Label6", "Отображать глимариум в окне", options);
    row("Label7", "Поверх всех окон", options);
    row("Label5", "Сортировать имена глимлингов по:", options);
    row("SortName", "Алфавиту", options);
    row("SortNum", "Номеру", options);
    row("cdOk", "Ok", options);
    row("cdCancel", "Отмена", options);
    // The help page.
    row("off", "Вернитесь назад", {QStringLiteral("cdHelp")});
}

// Each text, as the view puts it into its control, measured with the control's own font
// against the room the control gives its text.
void TestRealWindow::fixedTextsShowWhole()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, control);
    QFETCH(QString, text);
    Window w;
    for (const QString &step : std::as_const(steps))
        QTest::mouseClick(w.get<QAbstractButton>(qPrintable(step)), Qt::LeftButton);
    QWidget *c = w.get(qPrintable(control));
    QVERIFY2(c->isVisible(), "the control is not shown");
    const QFontMetrics metrics = c->fontMetrics();
    const int needed = metrics.horizontalAdvance(text);
    int room = 0;
    if (auto *label = qobject_cast<QLabel *>(c)) {
        QCOMPARE(label->text(), text);
        QVERIFY(!label->wordWrap());
        room = label->contentsRect().width();
        QVERIFY2(metrics.height() <= label->contentsRect().height(),
                 qPrintable(QStringLiteral("%1 pixels high in %2")
                                    .arg(metrics.height())
                                    .arg(label->contentsRect().height())));
    } else if (auto *edit = qobject_cast<QLineEdit *>(c)) {
        QCOMPARE(edit->text(), text);
        // The line edit's own margins around its text.
        room = edit->contentsRect().width() - edit->textMargins().left()
                - edit->textMargins().right() - 4;
    } else if (auto *radio = qobject_cast<QRadioButton *>(c)) {
        QCOMPARE(radio->text(), text);
        QStyle *style = radio->style();
        room = radio->width()
                - style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, radio)
                - style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, radio);
    } else if (auto *button = qobject_cast<QPushButton *>(c)) {
        QCOMPARE(button->text(), text);
        room = button->width() - 6; // the edge and the focus frame, each side
    } else {
        QFAIL("no text control");
    }
    QVERIFY2(needed <= room,
             qPrintable(QStringLiteral("%1 pixels of text in %2").arg(needed).arg(room)));
}

// The window is built with the text boxes' font as the application's, and gives it back:
// tool tips and message boxes keep the one they had.
void TestRealWindow::leavesTheApplicationFont()
{
    const QFont before = QApplication::font();
    Window w;
    QCOMPARE(QApplication::font(), before);
    QCOMPARE(QApplication::font().family(), before.family());
}

// The substitution table falls back to the design font itself, so a row that pointed at
// another row's faces would still give every font some face: each design font must show in a
// face of its own kind, the fixed-pitch one in a fixed-pitch face, the serif one in a serif.
void TestRealWindow::eachDesignFontHasItsOwnFace_data()
{
    QTest::addColumn<QString>("design");
    QTest::addColumn<QStringList>("faces"); // its own or a metric-compatible one
    QTest::addColumn<bool>("fixedPitch");
    QTest::newRow("MS Sans Serif")
            << "MS Sans Serif" << QStringList{"Liberation Sans", "Arial", "DejaVu Sans"} << false;
    QTest::newRow("Courier New") << "Courier New"
                                 << QStringList{"Liberation Mono", "Cousine", "DejaVu Sans Mono"}
                                 << true;
    QTest::newRow("Times New Roman")
            << "Times New Roman" << QStringList{"Liberation Serif", "Tinos", "DejaVu Serif"}
            << false;
}

void TestRealWindow::eachDesignFontHasItsOwnFace()
{
    QFETCH(QString, design);
    QFETCH(QStringList, faces);
    QFETCH(bool, fixedPitch);
    const QString face = glim::installedFamily(design);
    QVERIFY2(face == design || faces.contains(face), qPrintable(face));
    const QFontInfo shown{QFont(design)};
    QCOMPARE(shown.family(), face);
    QCOMPARE(shown.fixedPitch(), fixedPitch);
}

int main(int argc, char *argv[])
{
    // Without a display the test must still start, to report its skip.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestRealWindow test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_realwindow.moc"
