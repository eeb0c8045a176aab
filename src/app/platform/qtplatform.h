#pragma once

#include "platform.h"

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

private:
    struct Sound;
    std::unique_ptr<Sound> m_sound;
};

} // namespace glim
