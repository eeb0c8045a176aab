#pragma once

#include "platform/platform.h"

#include <QString>

#include <memory>

namespace glim {

namespace audio {
class Output;
}

class QtPlatform : public Platform
{
public:
    // The audio module is looked for in `audioFolder`, the program's own folder when empty, at
    // the first sound.
    explicit QtPlatform(QString audioFolder = {});
    ~QtPlatform() override;

    // The file name of the audio module, the same on every build of one system.
    static QString audioModuleName();

    void showMessage(QWidget *parent, const QString &title, const QString &text,
                     Icon icon) override;
    void playSound(const QString &path) override;
    void openAddress(const QUrl &url) override;
    void postKeystroke(QWidget *target, QChar key) override;
    void setFrameless(QWidget *window, bool frameless) override;
    void setStaysOnTop(QWidget *window, bool on) override;
    void setWindowMask(QWidget *window, const QRegion &region) override;
    void startSystemMove(QWidget *window) override;
    void alert() override;
    void endProgram(int code) override;

private:
    audio::Output *audioOutput(QString *error);

    QString m_audioFolder;
    std::unique_ptr<audio::Output> m_audio;
    QString m_audioError; // why the module could not be loaded; it is not tried again
    class PressWatch;
    std::unique_ptr<PressWatch> m_pressWatch;
};

} // namespace glim
