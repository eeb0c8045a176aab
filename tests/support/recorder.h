#pragma once
// A stand-in for the platform that records what the program asked of it.

#include "app/platform/platform.h"

#include <QList>
#include <QStringList>
#include <QUrl>

struct RecordingPlatform : glim::Platform {
    struct Message { QString title, text; Icon icon; };
    QList<Message> messages;
    QStringList sounds;
    QList<QUrl> addresses;
    int keystrokes = 0;

    void showMessage(QWidget *, const QString &title, const QString &text, Icon icon) override
    {
        messages.append({title, text, icon});
    }
    void playSound(const QString &path) override { sounds.append(path); }
    void openAddress(const QUrl &url) override { addresses.append(url); }
    void postKeystroke(QWidget *, QChar) override { ++keystrokes; }
};
