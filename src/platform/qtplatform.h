#pragma once

#include "platform/platform.h"

#include <memory>

namespace glim {

class QtPlatform final : public Platform
{
public:
    QtPlatform();
    ~QtPlatform() override;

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
    struct Sound;
    std::unique_ptr<Sound> m_sound;
    class PressWatch;
    std::unique_ptr<PressWatch> m_pressWatch;
};

} // namespace glim
