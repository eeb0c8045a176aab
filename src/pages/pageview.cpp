#include "pageview.h"

#include "app/controls.h"
#include "app/core/datadir.h"
#include "app/core/textfile.h"
#include "app/widgets.h"
#include "catalogue/scroller.h"

#include <QLineEdit>
#include <QPushButton>

#include <cstdio>

namespace glim {

PageView::PageView(const Controls &controls, const DataDir &data, PageScroller &scroller,
                   std::function<void(bool)> setButtonsEnabled, PageDesign design)
    : m_c(controls), m_data(data), m_scroller(scroller),
      m_setButtonsEnabled(std::move(setButtonsEnabled)), m_design(std::move(design))
{ }

PageDesign PageView::help(const Controls &c)
{
    return {c.cdHelp, QStringLiteral("Помощь"), QStringLiteral("\\data\\plh.dat"), c.pct6, 500};
}

PageDesign PageView::about(const Controls &c)
{
    return {c.cdAbout, QStringLiteral("About"), QStringLiteral("\\data\\1t.dat"), c.pctlogo, 1000};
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
    m_design.button->setText(QStringLiteral("Назад"));

    // A file that cannot be read gives what was read of it, usually an empty page.
    const TextLines file = readTextLines(m_data.path(m_design.file), -1);
    if (!file.ok())
        std::fprintf(stderr, "glimarium: %s\n", qUtf8Printable(file.error));
    QString page;
    for (const QString &line : file.lines)
        page += line + QStringLiteral("\r\n");
    m_c.lblInfod->setText(page);

    m_scroller.reset(m_design.thumbHeight);
    m_design.logo->show();
    m_c.off->show();
    m_c.off->setText(QStringLiteral("Вернитесь назад"));
    m_c.lblInfod->show();
    m_c.pct10->show();
    m_c.pctKont->hide();
    m_setButtonsEnabled(false);
    m_design.button->setEnabled(true);
}

void PageView::close()
{
    m_design.button->setText(m_design.closedCaption);
    m_c.lblInfod->setText(QString());
    m_design.logo->hide();
    m_c.off->hide();
    m_c.pctKont->show();
    m_c.pct10->hide();
    m_c.lblInfod->hide();
    m_setButtonsEnabled(true);
}

} // namespace glim
