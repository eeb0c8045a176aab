#include "qtplatform.h"

#include <QApplication>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QMessageBox>
#include <QSoundEffect>
#include <QUrl>

namespace glim {

struct QtPlatform::Sound {
    QSoundEffect effect;
};

QtPlatform::QtPlatform() = default;
QtPlatform::~QtPlatform() = default;

void QtPlatform::showMessage(QWidget *parent, const QString &title, const QString &text,
                             Icon icon)
{
    QMessageBox box(icon == Icon::Critical ? QMessageBox::Critical : QMessageBox::Information,
                    title, text, QMessageBox::Ok, parent);
    box.exec();
}

void QtPlatform::playSound(const QString &path)
{
    if (!m_sound)
        m_sound = std::make_unique<Sound>();
    m_sound->effect.stop();
    m_sound->effect.setSource(QUrl::fromLocalFile(path));
    m_sound->effect.play();
}

void QtPlatform::openAddress(const QUrl &url)
{
    QDesktopServices::openUrl(url);
}

void QtPlatform::postKeystroke(QWidget *target, QChar key)
{
    if (!target)
        return;
    const int code = Qt::Key_A + (key.toLower().unicode() - 'a');
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, code, Qt::NoModifier, key));
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, code, Qt::NoModifier, key));
}

} // namespace glim
