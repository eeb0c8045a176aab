// The web links through the real platform on an X server: clicking them makes the system's
// opener (xdg-open) start the browser with the address. The browser here is a stand-in script
// that writes down what it was given. Skipped without an X server or without xdg-open.

#include "app/osnova.h"
#include "fixture.h"
#include "platform/qtplatform.h"
#include "ui/widgets.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class TestRealLinks : public QObject
{
    Q_OBJECT
private slots:
    void browserGetsTheAddress();
};

void TestRealLinks::browserGetsTheAddress()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (run under xvfb-run)");
    if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty())
        QSKIP("needs xdg-open (xdg-utils)");

    // No desktop, no registered handlers: xdg-open falls back to $BROWSER, our stand-in.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString record = home.filePath(QStringLiteral("opened.txt"));
    const QString browser = home.filePath(QStringLiteral("browser"));
    {
        QFile script(browser);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$GLIM_OPENED\"\n");
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner
                              | QFileDevice::ExeOwner);
    }
    qputenv("GLIM_OPENED", record.toLocal8Bit());
    qputenv("BROWSER", browser.toLocal8Bit());
    for (const char *name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
                             "GNOME_DESKTOP_SESSION_ID", "DEFAULT_BROWSER"})
        qunsetenv(name);
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("share")).toLocal8Bit());
    qputenv("XDG_DATA_DIRS", home.filePath(QStringLiteral("none")).toLocal8Bit());
    qputenv("XDG_CONFIG_DIRS", home.filePath(QStringLiteral("none")).toLocal8Bit());

    fixture::DataFolder data;
    data.standard();
    glim::QtPlatform platform;
    glim::Osnova window(platform, data.programFolder());
    QVERIFY(window.startUp().ok());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QTest::mouseClick(window.findChild<glim::Label *>(QStringLiteral("lblURL(1)")), Qt::LeftButton);
    QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("cdWWW")), Qt::LeftButton);

    const auto opened = [&] {
        QFile file(record);
        return file.open(QIODevice::ReadOnly)
                ? QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                : QStringList();
    };
    // The browser starts in its own time; the order of the two is not ours to fix.
    QTRY_COMPARE_WITH_TIMEOUT(opened().size(), 2, 10000);
    QStringList got = opened();
    got.sort();
    QCOMPARE(got,
             (QStringList{QStringLiteral("http://www.example.com/glimarium/"),
                          QStringLiteral("http://www.example.org")}));
}

int main(int argc, char *argv[])
{
    // Without a display the test must still start, to report its skip.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestRealLinks test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_reallinks.moc"
