#include "ui/sideview.h"

#include "ui/controls.h"
#include "ui/layout.h"
#include "ui/widgets.h"

#include <QLineEdit>
#include <QPushButton>

namespace glim {

void ShowIntro(Controls &c)
{
    for (int i = 0; i <= 5; ++i)
        c.lblInfo1[i]->setText(QString());
    c.lblInfo1[6]->setText(QStringLiteral("GlimArium готов к работе"));
    c.Opis->setText(
            QStringLiteral("В базе глимариума содержится иформация по 251 глимлингу. Выбирете из "
                           "списка интересующее вас имя или введите его, нажав кнопку \"Поиск\""));
}

void SetButtonsEnabled(Controls &c, bool enabled)
{
    for (QPushButton *b :
         {c.cdFind, c.cdAbout, c.cdHelp, c.cd151, c.cdOptions, c.cdBall, c.cdBadge})
        b->setEnabled(enabled);
}

void SideView::buildPanel(layout::Panel panel)
{
    m_build(panel);
    m_build(layout::Panel::CaptionBar);
}

void SideView::showCaptionBar(const QString &text)
{
    m_c.off->setText(text);
    m_c.off->show();
}

void SideView::hideCaptionBar()
{
    m_c.off->hide();
}

void SideView::lockButtons(QPushButton *own)
{
    SetButtonsEnabled(m_c, false);
    if (own)
        own->setEnabled(true);
}

void SideView::unlockButtons()
{
    SetButtonsEnabled(m_c, true);
}

void SideView::giveFocusBack(QPushButton *opener)
{
    if (opener && opener->isVisible() && opener->isEnabled())
        opener->setFocus(Qt::OtherFocusReason);
    else
        m_c.GlimName->setFocus(Qt::OtherFocusReason);
}

SideView *SideViews::open() const
{
    for (SideView *view : m_views) {
        if (view->isOpen())
            return view;
    }
    return nullptr;
}

} // namespace glim
