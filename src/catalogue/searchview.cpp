#include "catalogue/searchview.h"

#include "core/datadir.h"
#include "core/datafiles.h"
#include "core/faulttext.h"
#include "core/listrows.h"
#include "core/picture.h"
#include "core/searchmatch.h"
#include "core/textfile.h"
#include "ui/controls.h"
#include "ui/lamp.h"
#include "ui/layout.h"
#include "ui/listorder.h"
#include "ui/look.h"
#include "ui/widgets.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cstdio>

namespace glim {

namespace {

const QString kNotFound = QStringLiteral("Глимлинг не найден!");
const QString kClosedCaption = QStringLiteral("Поиск");

} // namespace

SearchView::SearchView(Controls &controls, PanelBuilder build, const DataDir &data, Lamp &lamp,
                       const ListOrder &order)
    : SideView(controls, std::move(build)), m_data(data), m_lamp(lamp), m_order(order)
{ }

bool SearchView::isOpen() const
{
    return m_c.cdFind->text() != kClosedCaption;
}

void SearchView::onCdFind()
{
    if (m_c.cdFind->text() == kClosedCaption) {
        buildPanel(layout::Panel::Search);
        m_c.cdFind->setText(backCaption());
        showCaptionBar(QStringLiteral("Поиск глимлинга"));
        m_c.pct6->show();
        m_c.pctFind->show();
        m_c.pctKont->hide();
        lockButtons(m_c.cdFind);
        m_c.txtFind->setFocus();
        // The kept text, selected: Enter searches it again, typing replaces it.
        m_c.txtFind->selectAll();
    } else {
        m_c.cdFind->setText(kClosedCaption);
        m_c.pct6->hide();
        m_c.pctFind->hide();
        hideCaptionBar();
        m_c.pctKont->show();
        unlockButtons();
        giveFocusBack(m_c.cdFind);
    }
}

void SearchView::onChFindNam()
{
    m_c.Label8->setText(QStringLiteral("Введите имя глимлинга для поиска:"));
}

void SearchView::onChFindNum()
{
    m_c.Label8->setText(QStringLiteral("Введите номер глимлинга для поиска:"));
}

void SearchView::onTxtFindEnter()
{
    startSearch();
}

void SearchView::startSearch()
{
    if (m_c.chFindNam->isChecked())
        FindByName();
    else
        FindByNumber();
}

void SearchView::setFindColour(const QColor &colour)
{
    look::setTextColour(m_c.lblFind, colour);
}

void SearchView::onLblFindDown()
{
    setFindColour(look::kLabelPressed);
}

void SearchView::onLblFindMove()
{
    setFindColour(look::kLabelHover);
}

void SearchView::onLblFindUp()
{
    startSearch();
    setFindColour(look::kLabelHover);
}

void SearchView::onPctFindMove()
{
    if (look::textColour(m_c.lblFind) == look::kLabelHover)
        setFindColour(look::kLabelRest);
}

void SearchView::backToCatalogue()
{
    m_c.GlimName->show();
    m_c.cdFind->setText(kClosedCaption);
    m_c.pct6->hide();
    m_c.pctFind->hide();
    hideCaptionBar();
    m_c.pctKont->show();
    // The creature found is the list's row: the keys go on from there.
    m_c.GlimName->setFocus(Qt::OtherFocusReason);
}

void SearchView::FindByName()
{
    m_lamp.showPicture(datafile::kLampLit);
    const QString typed = m_c.txtFind->text();
    if (typed.isEmpty()) {
        m_c.off->setText(QStringLiteral("Введите имя глимлинга"));
        return;
    }
    QStringList rows;
    rows.reserve(m_c.GlimName->count());
    for (int r = 0; r < m_c.GlimName->count(); ++r)
        rows.append(m_c.GlimName->itemText(r));
    const int found = findRowByName(rows, typed, m_order.byNumber);
    if (found < 0) {
        m_c.off->setText(kNotFound);
        m_lamp.showPicture(datafile::kLampIdle);
        return;
    }
    unlockButtons();
    m_c.GlimName->select(found);
    backToCatalogue();
}

void SearchView::FindByNumber()
{
    // A missing or short list file simply has fewer lines to match.
    const TextLines file = readTextLines(
            m_data.path(QString::fromLatin1(datafile::kNameListByNumber)), listrow::kCount);
    if (!file.ok())
        std::fprintf(stderr, "glimarium: %s\n", qUtf8Printable(faultText(file.fault)));
    const int line = findLineByNumber(file.lines, m_c.txtFind->text());
    if (line < 0) {
        m_c.off->setText(kNotFound);
        return;
    }
    if (!m_order.byNumber) {
        bool ok = false;
        const QString name = rowName(file.lines.at(line), true, &ok);
        int row = -1;
        for (int r = 0; ok && r < m_c.GlimName->count() && r < listrow::kCount; ++r) {
            if (m_c.GlimName->itemText(r) == name) {
                row = r;
                break;
            }
        }
        if (row < 0) {
            m_c.off->setText(kNotFound);
            return;
        }
        unlockButtons();
        m_c.GlimName->select(row);
    } else {
        unlockButtons();
        m_c.GlimName->select(line);
    }
    backToCatalogue();
}

} // namespace glim
