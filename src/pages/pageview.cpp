#include "pages/pageview.h"

#include "catalogue/scroller.h"
#include "core/datadir.h"
#include "core/datafiles.h"
#include "core/faulttext.h"
#include "core/textfile.h"
#include "ui/controls.h"
#include "ui/layout.h"
#include "ui/widgets.h"

#include <QLineEdit>
#include <QPushButton>

#include <cstdio>

namespace glim {

namespace {

// Bytes of a page file read at first: a page of the usual size comes in one piece, and so do
// the lines that fill the page's label (about a hundred lines of some fifty letters) from a long
// file. Every byte read is decoded and scanned again whenever the text grows, so a first piece
// much larger than that only slows the opening of a long file.
constexpr qint64 kFirstPiece = 16 * 1024;

} // namespace

PageView::PageView(Controls &controls, PanelBuilder build, const DataDir &data,
                   std::function<PageScroller &()> scroller, PageDesign design)
    : SideView(controls, std::move(build)), m_data(data), m_scroller(std::move(scroller)),
      m_design(std::move(design))
{ }

bool PageView::isOpen() const
{
    return m_design.button->text() != m_design.closedCaption;
}

namespace {

// The thumb's height on each page, in twips: fixed per page, whatever the length of its text,
// and with the thumb's travel it fixes how far the page scrolls.
constexpr int kHelpThumbHeight = 500;
constexpr int kAboutThumbHeight = 1000;

} // namespace

PageDesign PageView::help(const Controls &c)
{
    return {c.cdHelp, QStringLiteral("Помощь"), QString::fromLatin1(datafile::kHelpPage), c.pct6,
            kHelpThumbHeight};
}

PageDesign PageView::about(const Controls &c)
{
    return {c.cdAbout, QStringLiteral("About"), QString::fromLatin1(datafile::kAboutPage),
            c.pctlogo, kAboutThumbHeight};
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
    buildPanel(layout::Panel::Page);
    m_c.lblInfod->setText(QString());
    m_design.button->setText(backCaption());

    // The file is read a piece at a time, each piece twice the last, until its lines fill
    // the page to the bottom of its label: a line below it can never show, so the text read
    // so far shows what the whole file would, and a long file opens as fast as a short one.
    // A file that cannot be read gives an empty page.
    PageTextReader file(m_data.path(m_design.file));
    QString text;
    qint64 piece = kFirstPiece;
    while (file.readMore(piece, &text) && !file.atEnd()) {
        m_c.lblInfod->setText(text);
        if (m_c.lblInfod->linesReachBottom())
            break;
        if (file.bytesRead() >= kMaxTextFileBytes) {
            std::fprintf(stderr,
                         "glimarium: %s: more than %lld bytes, of which the page shows the lines\n",
                         qUtf8Printable(m_data.path(m_design.file)),
                         static_cast<long long>(kMaxTextFileBytes));
            break;
        }
        piece = qMin(2 * piece, kMaxTextFileBytes - file.bytesRead());
    }
    if (!file.fault().ok()) {
        std::fprintf(stderr, "glimarium: %s\n", qUtf8Printable(faultText(file.fault())));
        text.clear();
    }
    m_c.lblInfod->setText(text);

    m_scroller().reset(m_design.thumbHeight);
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
    giveFocusBack(m_design.button);
}

} // namespace glim
