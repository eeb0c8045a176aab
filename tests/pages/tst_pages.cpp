// The help and about pages and the web links offscreen: opening and closing a page, its text
// read anew at every opening, its scroller, the logos, and the addresses every link hands to
// the platform in every view.

#include "app/osnova.h"
#include "catalogue/scroller.h"
#include "fixture.h"
#include "testwindow.h"
#include "ui/widgets.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStringEncoder>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace glim;
using fixture::DataFolder;

namespace {

struct Page {
    const char *button, *closedCaption, *file, *logo;
    int thumbHeight;
};

const Page &page(const QString &which)
{
    static const Page help{"cdHelp", "Помощь", "data/plh.dat", "pct6", 500};
    static const Page about{"cdAbout", "About", "data/1t.dat", "pctlogo", 1000};
    return which == QLatin1String("help") ? help : about;
}

const char *const kViewButtons[] = {"cdFind",    "cdAbout", "cdHelp", "cd151",
                                    "cdOptions", "cdBall",  "cdBadge"};

QByteArray cp1251(const QString &text)
{
    QStringEncoder encoder("windows-1251");
    return encoder.encode(text);
}

struct Window : TestWindow {
    Window()
    {
        data.standard();
        data.viewers();
        data.bytes(QStringLiteral("data/plh.dat"), "Help line 1\r\nHelp line 2\r\n");
        data.bytes(QStringLiteral("data/1t.dat"), "About line 1\r\n");
    }
    bool start() { return TestWindow::start().isEmpty(); }
    const PageScroll &scroll() const { return osnova->pageScroller().state(); }
};

} // namespace

class TestPages : public QObject
{
    Q_OBJECT
private slots:
    void openAndClose_data();
    void openAndClose();
    void pageText_data();
    void pageText();
    void eachOpeningReadsAnew();
    void reopenStartsAtTheTop();
    void longPageReadsToItsEnd_data();
    void longPageReadsToItsEnd();
    void pageShowsWhatTheWholeLabelShowed_data();
    void pageShowsWhatTheWholeLabelShowed();
    void logos();
    void links_data();
    void links();
};

void TestPages::openAndClose_data()
{
    QTest::addColumn<QString>("which");
    QTest::newRow("help") << "help";
    QTest::newRow("about") << "about";
}

void TestPages::openAndClose()
{
    QFETCH(QString, which);
    const Page &p = page(which);
    Window w;
    QVERIFY(w.start());
    ListBox *names = w.get<ListBox>("GlimName");
    names->select(3); // an entry with a sound, whose panel must come back as it was
    const QString entryTitle = w.text("lblInfo1(6)");

    w.click(p.button);
    QCOMPARE(w.get<QPushButton>(p.button)->text(), QStringLiteral("Назад"));
    QCOMPARE(w.get("lblInfod")->y(), 0);
    QCOMPARE(w.scroll().textTop, 0);
    QCOMPARE(w.scroll().thumbTop, 240);
    QCOMPARE(w.scroll().thumbHeight, p.thumbHeight);
    QCOMPARE(w.scroll().step, 100);
    QCOMPARE(w.get("shSlider2")->geometry(),
             QRect(w.get("shSlider2")->x(), 16, w.get("shSlider2")->width(),
                   qRound(p.thumbHeight / 15.0)));
    QVERIFY(w.get(p.logo)->isVisible());
    QVERIFY(w.get("off")->isVisible());
    QCOMPARE(w.get<QLineEdit>("off")->text(), QStringLiteral("Вернитесь назад"));
    QVERIFY(w.get("lblInfod")->isVisible());
    QVERIFY(w.get("pct10")->isVisible());
    QVERIFY(!w.get("pctKont")->isVisible());
    for (const char *b : kViewButtons)
        QCOMPARE(w.get(b)->isEnabled(), qstrcmp(b, p.button) == 0);
    QVERIFY(w.get("cdSound")->isEnabled());
    QVERIFY(w.get("cdWWW")->isEnabled());
    QVERIFY(w.get("cdExit")->isEnabled());

    w.click(p.button);
    QCOMPARE(w.get<QPushButton>(p.button)->text(), QString::fromUtf8(p.closedCaption));
    QCOMPARE(w.text("lblInfod"), QString());
    QVERIFY(!w.get(p.logo)->isVisible());
    QVERIFY(!w.get("off")->isVisible());
    QVERIFY(w.get("pctKont")->isVisible());
    QVERIFY(!w.get("pct10")->isVisible());
    QVERIFY(!w.get("lblInfod")->isVisible());
    for (const char *b : kViewButtons)
        QVERIFY2(w.get(b)->isEnabled(), b);
    QCOMPARE(names->currentIndex(), 3);
    QCOMPARE(w.text("lblInfo1(6)"), entryTitle);
    QVERIFY(w.platform.messages.isEmpty());
}

void TestPages::pageText_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QByteArray>("file"); // null: no file at all
    QTest::addColumn<QString>("caption");
    for (const char *which : {"help", "about"}) {
        const auto row = [&](const char *name) {
            return &(QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(which, name)))
                     << QString::fromLatin1(which));
        };
        *row("lines") << QByteArray("one\r\ntwo\r\n") << "one\r\ntwo\r\n";
        *row("last line without end") << QByteArray("one\r\ntwo") << "one\r\ntwo\r\n";
        *row("blank lines") << QByteArray("one\r\n\r\n\r\ntwo\r\n") << "one\r\n\r\n\r\ntwo\r\n";
        *row("bare CR and LF") << QByteArray("one\rtwo\nthree") << "one\r\ntwo\r\nthree\r\n";
        *row("Cyrillic") << cp1251(QStringLiteral("Глимлинги, значки\r\n"))
                         << "Глимлинги, значки\r\n";
        *row("empty file") << QByteArray("") << "";
        *row("missing file") << QByteArray() << "";
    }
}

void TestPages::pageText()
{
    QFETCH(QString, which);
    QFETCH(QByteArray, file);
    QFETCH(QString, caption);
    const Page &p = page(which);
    Window w;
    if (file.isNull())
        w.data.remove(QString::fromLatin1(p.file));
    else
        w.data.bytes(QString::fromLatin1(p.file), file);
    QVERIFY(w.start());
    w.click(p.button);
    QCOMPARE(w.text("lblInfod"), caption);
    // Thumb and step as for any page.
    QCOMPARE(w.scroll().thumbHeight, p.thumbHeight);
    QCOMPARE(w.scroll().step, 100);
    QVERIFY(w.get("lblInfod")->isVisible());
    QVERIFY(w.platform.messages.isEmpty());
}

void TestPages::eachOpeningReadsAnew()
{
    Window w;
    QVERIFY(w.start());
    w.click("cdHelp");
    QCOMPARE(w.text("lblInfod"), QStringLiteral("Help line 1\r\nHelp line 2\r\n"));
    w.click("cdHelp");
    w.click("cdAbout");
    QCOMPARE(w.text("lblInfod"), QStringLiteral("About line 1\r\n"));
    w.click("cdAbout");
    w.data.bytes(QStringLiteral("data/plh.dat"), "Changed\r\n");
    w.click("cdHelp");
    QCOMPARE(w.text("lblInfod"), QStringLiteral("Changed\r\n"));
}

void TestPages::reopenStartsAtTheTop()
{
    Window w;
    QStringList lines;
    for (int i = 0; i < 200; ++i)
        lines << QStringLiteral("Строка %1").arg(i);
    w.data.text(QStringLiteral("data/1t.dat"), lines);
    QVERIFY(w.start());
    w.click("cdAbout");
    auto *down = w.get<PictureBox>("pctUD2(1)");
    QTest::mousePress(down, Qt::LeftButton);
    for (int i = 0; i < 5; ++i)
        w.osnova->pageScroller().tick();
    QTest::mouseRelease(down, Qt::LeftButton);
    QVERIFY(w.get("lblInfod")->y() < 0);
    QVERIFY(w.scroll().thumbTop > 240);
    w.click("cdAbout");
    w.click("cdAbout");
    QCOMPARE(w.get("lblInfod")->y(), 0);
    QCOMPARE(w.scroll().thumbTop, 240);
    QCOMPARE(w.get("shSlider2")->y(), 16);
}

void TestPages::longPageReadsToItsEnd_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("designStep"); // the page scrolls 100 twips a tick, as designed
    QTest::newRow("help that fits") << "help" << 20 << true;
    QTest::newRow("help past its reach") << "help" << 60 << false;
    QTest::newRow("about past its reach") << "about" << 70 << false;
    QTest::newRow("about taller than the label") << "about" << 200 << false;
}

void TestPages::longPageReadsToItsEnd()
{
    QFETCH(QString, which);
    QFETCH(int, lines);
    QFETCH(bool, designStep);
    const Page &p = page(which);
    Window w;
    QStringList text;
    for (int i = 0; i < lines; ++i)
        text << QStringLiteral("Строка %1").arg(i);
    w.data.text(QString::fromLatin1(p.file), text);
    QVERIFY(w.start());
    w.click(p.button);
    QCOMPARE(w.scroll().step == 100, designStep);
    auto *label = w.get<QLabel>("lblInfod");
    auto *down = w.get<PictureBox>("pctUD2(1)");
    QTest::mousePress(down, Qt::LeftButton);
    for (int i = 0; i < 200; ++i)
        w.osnova->pageScroller().tick();
    QTest::mouseRelease(down, Qt::LeftButton);
    // The thumb's way is the design's; the end of what the label holds has come into the box.
    QCOMPARE(w.scroll().thumbTop, 4010 - p.thumbHeight);
    const int height = qMin(label->height(),
                            label->fontMetrics()
                                    .boundingRect(QRect(0, 0, label->width(), 1 << 20),
                                                  Qt::TextWordWrap, label->text())
                                    .height());
    QVERIFY2(label->y() + height <= label->parentWidget()->height(),
             qPrintable(QStringLiteral("%1 + %2").arg(label->y()).arg(height)));
    // And back up: the top again, in as many ticks.
    QTest::mousePress(w.get<PictureBox>("pctUD2(0)"), Qt::LeftButton);
    for (int i = 0; i < 200; ++i)
        w.osnova->pageScroller().tick();
    QCOMPARE(w.scroll().textTop, 0);
    QCOMPARE(w.scroll().thumbTop, 240);
}

namespace {

// A page of `paragraphs` lines of invented words, some long enough to wrap several times, with
// blank lines, tabs and a word wider than the label; the same every run.
QString inventedPage(int paragraphs, const QString &lineEnd)
{
    static const QStringList words{"глимлинг", "значок",  "Шар",    "catalogue",   "и",
                                   "—",        "«мяч»",   "1997,",  "Ёжик…",       "a",
                                   "ЭХО",      "tab\tin", "щёлк",   "№12",         "—да!",
                                   "the",      "of",      "чьи-то", "ПЕРЕЗАГРУЗКА"};
    QRandomGenerator random(11);
    QString text;
    for (int p = 0; p < paragraphs; ++p) {
        const int length = int(random.bounded(p % 7 == 3 ? 0 : 1, p % 5 == 0 ? 60 : 14));
        QStringList line;
        for (int i = 0; i < length; ++i)
            line << words.at(int(random.bounded(words.size())));
        if (p == 9)
            line << QString(90, QLatin1Char('W')); // wider than the label: cut at its edge
        text += line.join(QLatin1Char(' ')) + lineEnd;
    }
    return text;
}

// What `label` shows of its rectangle `part` (label coordinates), painted the way a repaint
// of that part paints it.
QImage shown(QWidget *label, const QRect &part)
{
    QImage image(part.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    label->render(&image, QPoint(), QRegion(part), QWidget::DrawChildren);
    return image;
}

} // namespace

void TestPages::pageShowsWhatTheWholeLabelShowed_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fromFile");   // through the page file, or straight into the label
    QTest::addColumn<bool>("readInPart"); // a file long enough to be read only in part
    QTest::newRow("short page") << inventedPage(6, "\r\n") << true << false;
    QTest::newRow("page taller than the label") << inventedPage(160, "\r\n") << true << false;
    // Read only until its lines fill the label, in pieces that may cut a line.
    QTest::newRow("page file of many pieces") << inventedPage(2500, "\r\n") << true << true;
    QTest::newRow("line feeds only") << inventedPage(120, "\n") << false << false;
    QTest::newRow("blank lines without CR") << "one\n\n\ntwo\n\nthree" << false << false;
    QTest::newRow("no line end at all") << inventedPage(1, "") << false << false;
    // Neutrals between right-to-left words of two paragraphs, an override left open.
    QTest::newRow("right to left")
            << QStringLiteral("abc \u05D0\u05D1\u05D2\r\n\u2014 ! \u05D3\u05D4 xyz 12\u202E "
                              "x\r\n")
                       .repeated(40)
            << false << false;
    QTest::newRow("right to left from the first word")
            << QStringLiteral("\u05D0\u05D1 abc, \u05D2!\r\n12 xyz\r\n").repeated(40) << false
            << false;
    // Variants of a text, separated by U+009C: the first that fits is shown, decided over all
    // of it.
    QTest::newRow("length variants")
            << QStringLiteral("%1\u009Cshort\r\nline\r\n").arg(QString(30, 'w')).repeated(40)
            << false << false;
}

// The page paints, at every scroll position and for any part a repaint asks for, the same
// pixels as one QLabel with the whole text.
void TestPages::pageShowsWhatTheWholeLabelShowed()
{
    QFETCH(QString, text);
    QFETCH(bool, fromFile);
    QFETCH(bool, readInPart);
    Window w;
    if (fromFile)
        w.data.bytes(QStringLiteral("data/plh.dat"), cp1251(text));
    QVERIFY(w.start());
    w.click("cdHelp");
    auto *page = w.get<Label>("lblInfod");
    if (!fromFile)
        page->setText(text);
    // A long file is read as far as its lines fill the page: whole lines from its start.
    QVERIFY(text.startsWith(page->text()));
    QCOMPARE(page->text().size() < text.size(), readInPart);
    QVERIFY(page->text().endsWith("\r\n") || !fromFile);

    QLabel whole(page->parentWidget());
    whole.setTextFormat(Qt::PlainText);
    whole.setWordWrap(true);
    whole.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    whole.setFont(page->font());
    whole.setPalette(page->palette());
    whole.setAutoFillBackground(page->autoFillBackground());
    whole.setText(text);
    whole.lower();

    // A text that ends above the label's bottom is as tall, measured by paragraph, as laid
    // out whole: the scroll reach is taken from it.
    if (!page->linesReachBottom() && page->measuredTextHeight() >= 0) {
        const QRect area(0, 0, page->contentsRect().width(), 1 << 20);
        QCOMPARE(page->measuredTextHeight(),
                 page->fontMetrics()
                         .boundingRect(area,
                                       Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap
                                               | Qt::TextExpandTabs,
                                       page->text())
                         .height());
    }

    const int visible = page->parentWidget()->height();
    auto *down = w.get<PictureBox>("pctUD2(1)");
    QTest::mousePress(down, Qt::LeftButton);
    QTest::mouseRelease(down, Qt::LeftButton);
    for (int position = 0; position < 12; ++position) {
        whole.setGeometry(page->geometry());
        const int top = -page->y(); // the label's first row on show
        const QList<QRect> parts{
                QRect(0, top, page->width(), visible),         // the view, exposed whole
                QRect(0, top + visible - 7, page->width(), 7), // the strip a scroll uncovers
                QRect(0, top + 3, page->width(), 1),
                QRect(40, top + 100, 60, 33),
                page->rect(), // the whole label, to its bottom
        };
        for (const QRect &part : parts)
            QVERIFY2(shown(page, part) == shown(&whole, part),
                     qPrintable(QStringLiteral("position %1, part %2,%3 %4x%5")
                                        .arg(position)
                                        .arg(part.x())
                                        .arg(part.y())
                                        .arg(part.width())
                                        .arg(part.height())));
        for (int tick = 0; tick < 7; ++tick)
            w.osnova->pageScroller().tick();
    }
    QVERIFY(page->y() < -300); // scrolled far down
}

void TestPages::logos()
{
    Window w;
    QVERIFY(w.start());
    QVERIFY(w.get("pct6")->isVisible()); // the start-up logo, no entry picked yet

    // The about page leaves the start-up logo alone, on show or not.
    w.click("cdAbout");
    QVERIFY(w.get("pctlogo")->isVisible());
    QCOMPARE(QColor(w.box("pctlogo")->picture().pixel(0, 0)), QColor(Qt::darkGray));
    QVERIFY(w.get("pct6")->isVisible());
    w.click("cdAbout");
    QVERIFY(!w.get("pctlogo")->isVisible());
    QVERIFY(w.get("pct6")->isVisible());

    // Closing help hides it even though it was on show before.
    w.click("cdHelp");
    QVERIFY(w.get("pct6")->isVisible());
    QVERIFY(!w.get("pctlogo")->isVisible());
    w.click("cdHelp");
    QVERIFY(!w.get("pct6")->isVisible());

    w.click("cdAbout");
    QVERIFY(!w.get("pct6")->isVisible());
    w.click("cdAbout");
    QVERIFY(!w.get("pct6")->isVisible());
}

void TestPages::links_data()
{
    QTest::addColumn<QString>("view"); // the button that opens it; empty: the catalogue
    QTest::newRow("catalogue") << "";
    QTest::newRow("search") << "cdFind";
    QTest::newRow("help page") << "cdHelp";
    QTest::newRow("about page") << "cdAbout";
    QTest::newRow("badge viewer") << "cdBadge";
    QTest::newRow("ball viewer") << "cdBall";
}

void TestPages::links()
{
    QFETCH(QString, view);
    Window w;
    QVERIFY(w.start());
    if (!view.isEmpty())
        w.click(qPrintable(view));
    // What a view shows: the captions of the buttons, the status box and which panels are up;
    // a panel not opened yet is not made, and stays so.
    const auto textOf = [&](const char *name) {
        const QWidget *made = w.osnova->findChild<QWidget *>(QString::fromLatin1(name));
        if (!made)
            return QStringLiteral("(not made)");
        if (const auto *box = qobject_cast<const QLineEdit *>(made))
            return box->text();
        return static_cast<const QLabel *>(made)->text();
    };
    const auto seen = [&] {
        QStringList s;
        for (const char *b : kViewButtons)
            s << w.get<QPushButton>(b)->text() + (w.get(b)->isEnabled() ? "+" : "-");
        s << textOf("off") + (w.shows("off") ? "+" : "-");
        for (const char *panel : {"pctKont", "pctFind", "pctBadges", "pctBall", "lblInfod",
                                  "GlimName", "Badges", "Balls", "pct6", "pctlogo"})
            s << QString::fromLatin1(panel) + (w.shows(panel) ? "+" : "-");
        s << w.text("Label3") << textOf("lblInfod");
        return s;
    };
    const QStringList before = seen();

    w.click("cdWWW");
    w.click("cdWWW");
    for (const char *link : {"lblURL(0)", "lblURL(1)", "lblURL(2)"})
        QTest::mouseClick(w.get<Label>(link), Qt::LeftButton);

    const QList<QUrl> expected{QUrl(QStringLiteral("http://www.example.com/glimarium/")),
                               QUrl(QStringLiteral("http://www.example.com/glimarium/")),
                               QUrl(QStringLiteral("http://www.example.com")),
                               QUrl(QStringLiteral("http://www.example.org")),
                               QUrl(QStringLiteral("http://www.example.net"))};
    QCOMPARE(w.platform.addresses, expected);
    QCOMPARE(seen(), before);
    // The pointer over the links is the one the data folder's cursor file gives.
    for (const char *link : {"lblURL(0)", "lblURL(1)", "lblURL(2)"})
        QCOMPARE(w.get(link)->cursor().shape(), Qt::BitmapCursor);
}

QTEST_MAIN(TestPages)
#include "tst_pages.moc"
