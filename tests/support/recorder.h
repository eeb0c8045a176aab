#pragma once
// A stand-in for the platform that records what the program asked of it.

#include "platform/platform.h"

#include <QList>
#include <QRegion>
#include <QStringList>
#include <QUrl>

struct RecordingPlatform : glim::Platform {
    struct Message {
        QString title, text;
        Icon icon;
    };
    QList<Message> messages;
    QStringList sounds;
    QList<QUrl> addresses;
    int keystrokes = 0;
    // The window operations in order: "frameless on", "top off", "mask 727x406", "mask none",
    // "move", "alert", "end 1".
    QStringList window;
    QRegion mask;

    void clearWindow() { window.clear(); }

    void showMessage(QWidget *, const QString &title, const QString &text, Icon icon) override
    {
        messages.append({title, text, icon});
    }
    void playSound(const QString &path) override { sounds.append(path); }
    void openAddress(const QUrl &url) override { addresses.append(url); }
    void postKeystroke(QWidget *, QChar) override { ++keystrokes; }
    void setFrameless(QWidget *, bool on) override
    {
        window.append(on ? "frameless on" : "frameless off");
    }
    void setStaysOnTop(QWidget *, bool on) override { window.append(on ? "top on" : "top off"); }
    void setWindowMask(QWidget *, const QRegion &region) override
    {
        mask = region;
        const QSize size = region.boundingRect().size();
        window.append(region.isEmpty()
                              ? QStringLiteral("mask none")
                              : QStringLiteral("mask %1x%2").arg(size.width()).arg(size.height()));
    }
    void startSystemMove(QWidget *) override { window.append(QStringLiteral("move")); }
    void alert() override { window.append(QStringLiteral("alert")); }
    void endProgram(int code) override { window.append(QStringLiteral("end %1").arg(code)); }
};
