// The window as a screen reader sees it over AT-SPI, the desktop's accessibility bus: the tree
// read by an AT-SPI client in its own process, names and the text each value offers, a page read
// line by line, and a check box ticked through the bus. Runs on
// a real X server inside a private session bus (dbus-run-session); skips itself without an X
// server, a session bus or Python's AT-SPI binding.

#include "app/osnova.h"
#include "fixture.h"
#include "testwindow.h"

#include <QApplication>
#include <QEventLoop>
#include <QProcess>
#include <QTest>
#include <QTimer>

using fixture::DataFolder;

namespace {

QString python()
{
    for (const QString &candidate :
         {QStringLiteral("/usr/bin/python3"), QStringLiteral("python3")}) {
        QProcess probe;
        probe.start(candidate, {QStringLiteral("-c"), QStringLiteral("import pyatspi")});
        if (probe.waitForFinished(10000) && probe.exitStatus() == QProcess::NormalExit
            && probe.exitCode() == 0)
            return candidate;
    }
    return {};
}

} // namespace

class TestRealAccess : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void tree_data();
    void tree();

private:
    // The tree as the client prints it, lines trimmed; the event loop runs meanwhile, so the
    // window answers the client's questions.
    QStringList readTree(const QStringList &doFirst = {});

    QString m_python;
};

void TestRealAccess::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (run under xvfb-run)");
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        QSKIP("needs a session bus (run under dbus-run-session)");
    m_python = python();
    if (m_python.isEmpty())
        QSKIP("needs Python's AT-SPI binding (python3-pyatspi)");
}

QStringList TestRealAccess::readTree(const QStringList &doFirst)
{
    QProcess client;
    client.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    client.start(m_python,
                 QStringList{QStringLiteral(GLIM_ATSPI_TREE),
                             QString::number(QCoreApplication::applicationPid())}
                         + doFirst);
    // A real event loop, not a polling wait: every question of the client is a round trip.
    QEventLoop loop;
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    connect(&client, &QProcess::finished, &loop, &QEventLoop::quit);
    if (client.state() != QProcess::NotRunning)
        loop.exec();
    if (client.state() != QProcess::NotRunning) {
        client.kill();
        client.waitForFinished();
        return {QStringLiteral("(the client did not finish)")};
    }
    QStringList lines;
    for (const QString &line : QString::fromUtf8(client.readAllStandardOutput()).split('\n'))
        lines.append(line.trimmed());
    if (client.exitCode() != 0)
        lines.prepend(QStringLiteral("(the client failed: %1)").arg(client.exitCode()));
    return lines;
}

void TestRealAccess::tree_data()
{
    QTest::addColumn<QString>("view");         // set up in-process before the client reads
    QTest::addColumn<QStringList>("doFirst");  // then an action through the bus
    QTest::addColumn<QStringList>("expected"); // lines the client prints, in this order
    const QStringList r = DataFolder::record(6);
    QTest::newRow("catalogue after a pick")
            << "" << QStringList()
            << QStringList{
                       "frame|Glimarium|sensitive|||", "image|Изображение глимлинга|sensitive|||",
                       "panel|Запись глимлинга|sensitive|||",
                       // Each value is read by name and as text, after its caption.
                       "label|" + r[0] + "|read-only,sensitive|||" + r[0],
                       "label|Английское имя:|read-only,sensitive|||",
                       "label|" + r[1] + "|read-only,sensitive||Английское имя:|" + r[1],
                       "label|" + r[6] + " кг.|read-only,sensitive||Вес:|" + r[6] + " кг.",
                       "label|Краткая информация|focusable,read-only,sensitive|SetFocus||" + r[7],
                       // A list's name is the row it shows; its prompt labels it.
                       "combo box|" + DataFolder::name(6)
                               + "|focusable,sensitive|ShowMenu,Press|Выберите имя "
                                 "глимлинга...|",
                       "link|example.com|focusable,sensitive|Press,SetFocus||",
                       "push button|Звук|focusable,sensitive|Press,SetFocus||",
                       "push button|Выход|focusable,sensitive|Press,SetFocus||"};
    QTest::newRow("settings, on-top ticked through the bus")
            << "options" << QStringList{"--do", "Поверх всех окон", "Toggle"}
            << QStringList{"panel|Настройки глимариума|sensitive|||",
                           "check box|Отображать глимариум в окне|checked,focusable,sensitive|"
                           "Toggle,Press,SetFocus||",
                           "check box|Поверх всех окон|checked,focusable,sensitive|"
                           "Toggle,Press,SetFocus||",
                           "push button|Ok|focusable,sensitive|Press,SetFocus||",
                           "push button|Отмена|focusable,sensitive|Press,SetFocus||",
                           "push button|Опции|focusable|||"};
    QTest::newRow("search opened through the bus")
            << "" << QStringList{"--do", "Поиск", "Press"}
            << QStringList{"panel|Поиск глимлинга|sensitive|||",
                           "radio button|Имени|checked,focusable,sensitive|Toggle,SetFocus||",
                           "text|Введите имя глимлинга для поиска:|editable,focusable,sensitive|"
                           "SetFocus|Введите имя глимлинга для поиска:|Глимариум",
                           "push button|НАЙТИ|focusable,sensitive|Press,SetFocus||",
                           // Read, never typed into.
                           "status bar|Строка состояния|focusable,read-only,sensitive|SetFocus||"
                           "Поиск глимлинга"};
    const QStringList badge = DataFolder::badgeText(3);
    QTest::newRow("a badge picked")
            << "badges" << QStringList()
            << QStringList{"panel|Сведения о значке|sensitive|||",
                           "label|" + badge[0] + "|read-only,sensitive||Английское название:|"
                                   + badge[0],
                           "label|" + badge[1] + "|read-only,sensitive||Лидер стадиона:|"
                                   + badge[1]};
    // The page's text line by line, its CR LF a line feed, as a reader steps through it.
    QTest::newRow("help page, line by line")
            << "help" << QStringList{"--do", "Помощь", "Press", "--lines", "Текст страницы"}
            << QStringList{"label|Текст страницы|focusable,read-only,sensitive|SetFocus||"
                           "Первая строка\\n\\nТретья\\n",
                           "line|Первая строка\\n", "line|\\n", "line|Третья\\n"};
}

void TestRealAccess::tree()
{
    QFETCH(QString, view);
    QFETCH(QStringList, doFirst);
    QFETCH(QStringList, expected);
    TestWindow w;
    w.data.standard();
    w.data.viewers();
    w.data.text(QStringLiteral("data/plh.dat"),
                {QStringLiteral("Первая строка"), QString(), QStringLiteral("Третья")});
    QVERIFY(w.start().isEmpty());
    w.list()->select(6);
    if (view == QLatin1String("options"))
        w.click("cdOptions");
    if (view == QLatin1String("badges")) {
        w.click("cdBadge");
        w.list("Badges")->select(3);
    }
    const QStringList tree = readTree(doFirst);
    qsizetype at = 0;
    for (const QString &line : expected) {
        const qsizetype found = tree.indexOf(line, at);
        QVERIFY2(found >= 0,
                 qPrintable(QStringLiteral("missing after line %1: %2\n%3")
                                    .arg(at)
                                    .arg(line, tree.join('\n'))));
        at = found + 1;
    }
    if (view == QLatin1String("options"))
        QVERIFY(w.ticked("chUpest1"));
}

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The bridge to the bus starts with the application, when asked for.
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    QApplication app(argc, argv);
    TestRealAccess test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_realaccess.moc"
