#include "pages/pageview.h"

#include "catalogue/scroller.h"
#include "core/datadir.h"
#include "core/datafiles.h"
#include "core/textfile.h"
#include "ui/controls.h"
#include "ui/widgets.h"

#include <QLineEdit>
#include <QPushButton>

#include <cstdio>

namespace glim {

PageView::PageView(Controls &controls, const DataDir &data, PageScroller &scroller,
                   PageDesign design)
    : SideView(controls), m_data(data), m_scroller(scroller), m_design(std::move(design))
{ }

bool PageView::isOpen() const
{
    return m_design.button->text() != m_design.closedCaption;
}

PageDesign PageView::help(const Controls &c)
{
    return {c.cdHelp, QStringLiteral("Помощь"), QString::fromLatin1(datafile::kHelpPage), c.pct6,
            500};
}

PageDesign PageView::about(const Controls &c)
{
    return {c.cdAbout, QStringLiteral("About"), QString::fromLatin1(datafile::kAboutPage),
            c.pctlogo, 1000};
}

void PageView::onButton()
{
    if (m_design.button->text() == m_design.closedCaption)
        open();
    else
        close();
}

void PageView::open()
{
    m_c.lblInfod->setText(QString());
    m_design.button->setText(backCaption());

    // A file that cannot be read gives an empty page.
    const WholeText file = readWholeText(m_data.path(m_design.file));
    if (!file.ok())
        std::fprintf(stderr, "glimarium: %s\n", qUtf8Printable(file.error));
    m_c.lblInfod->setText(file.text);

    m_scroller.reset(m_design.thumbHeight);
    m_design.logo->show();
    showCaptionBar(QStringLiteral("Вернитесь назад"));
    m_c.lblInfod->show();
    m_c.pct10->show();
    m_c.pctKont->hide();
    lockButtons(m_design.button);
}

void PageView::close()
{
    m_design.button->setText(m_design.closedCaption);
    m_c.lblInfod->setText(QString());
    m_design.logo->hide();
    hideCaptionBar();
    m_c.pctKont->show();
    m_c.pct10->hide();
    m_c.lblInfod->hide();
    unlockButtons();
}

} // namespace glim
