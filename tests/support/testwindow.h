#pragma once
// The real window on a fixture data folder, with the recording platform, and the ways the
// window tests reach its controls: by the names the window's design gives them.

#include "app/osnova.h"
#include "core/faulttext.h"
#include "fixture.h"
#include "frame/windowframe.h"
#include "recorder.h"
#include "ui/widgets.h"

#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

struct TestWindow {
    fixture::DataFolder data; // fill it before start()
    RecordingPlatform platform;
    std::unique_ptr<glim::Osnova> osnova;

    // Start-up on `programFolder` (the own data folder when empty), then the window is shown,
    // and activated when asked, which applies the frame setting. Returns start-up's fault in the
    // window's words; the fault itself is kept in `startFault`.
    glim::Fault startFault;
    QString start(const QString &programFolder = {}, bool activate = false)
    {
        osnova = std::make_unique<glim::Osnova>(
                platform, programFolder.isEmpty() ? data.programFolder() : programFolder);
        if (startFault = osnova->startUp(); !startFault.ok())
            return glim::faultText(startFault);
        osnova->show();
        if (activate) {
            osnova->activateWindow();
            if (!QTest::qWaitForWindowActive(osnova.get()))
                return QStringLiteral("window not activated");
        } else if (!QTest::qWaitForWindowExposed(osnova.get())) {
            return QStringLiteral("window not exposed");
        }
        return {};
    }

    template <typename T = QWidget> T *get(const char *name) const
    {
        T *w = osnova->findChild<T *>(QString::fromLatin1(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    // Whether the control is on show; a control of a panel that has not been opened yet is not
    // made, and so not on show.
    bool shows(const char *name) const
    {
        const QWidget *w = osnova->findChild<QWidget *>(QString::fromLatin1(name));
        return w && w->isVisible();
    }
    QString text(const char *label) const { return get<QLabel>(label)->text(); }
    glim::ListBox *list(const char *name = "GlimName") const { return get<glim::ListBox>(name); }
    glim::PictureBox *box(const char *name) const { return get<glim::PictureBox>(name); }
    void click(const char *button) const
    {
        QTest::mouseClick(get<QPushButton>(button), Qt::LeftButton);
    }
    int failures() const { return int(platform.messages.size()); }
    // A picture check box is ticked when it shows ch1's picture.
    bool ticked(const char *checkBox) const
    {
        return box(checkBox)->picture().cacheKey() == box("ch1")->picture().cacheKey();
    }
    // Start-up on the own data folder, shown and activated, for tests that cannot go on
    // without it.
    void mustStart()
    {
        if (const QString error = start({}, true); !error.isEmpty())
            qFatal("start-up failed: %s", qPrintable(error));
    }
    // The standard data with the two settings lines, started and activated.
    void startWithSettings(const QString &framed, const QString &onTop)
    {
        data.standard();
        data.text(QStringLiteral("data/iniopt.dat"), {framed, onTop});
        mustStart();
    }
    // The standard data with both viewers' files and the two pages, started and activated: for
    // the suites that go through every view.
    void startWithEveryView()
    {
        data.standard();
        data.viewers();
        data.text(QStringLiteral("data/plh.dat"), {QStringLiteral("Помощь")});
        data.text(QStringLiteral("data/1t.dat"), {QStringLiteral("О программе")});
        mustStart();
    }
    // Opens a side view by the button that opens it: "search", "options", "badges", "balls",
    // "help" or "about"; an empty name stays on the main view.
    void open(const QString &view) const
    {
        static const QHash<QString, const char *> buttons = {
                {"search", "cdFind"}, {"options", "cdOptions"}, {"badges", "cdBadge"},
                {"balls", "cdBall"},  {"help", "cdHelp"},       {"about", "cdAbout"}};
        if (!view.isEmpty())
            click(buttons.value(view));
    }
    // The list order as a user sets it: the settings panel, the option "SortNum" or "SortName",
    // Ok (which refills the list from its file and saves the settings).
    void chooseListOrder(const char *option) const
    {
        open(QStringLiteral("options"));
        QTest::mouseClick(get(option), Qt::LeftButton);
        QTest::mouseClick(get("cdOk"), Qt::LeftButton);
    }
};
