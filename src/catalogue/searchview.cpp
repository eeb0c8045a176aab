#include "searchview.h"

#include "app/controls.h"
#include "app/core/datadir.h"
#include "app/core/picture.h"
#include "app/core/textfile.h"
#include "app/widgets.h"
#include "catalogue/core/searchmatch.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cstdio>

namespace glim {

namespace {

const QString kNotFound = QStringLiteral("Глимлинг не найден!");

} // namespace

SearchView::SearchView(const Controls &controls, const DataDir &data,
                       std::function<void(bool)> setButtonsEnabled)
    : m_c(controls), m_data(data), m_setButtonsEnabled(std::move(setButtonsEnabled))
{ }

void SearchView::onCdFind()
{
    if (m_c.cdFind->text() == QStringLiteral("Поиск")) {
        m_c.cdFind->setText(QStringLiteral("Назад"));
        m_c.off->setText(QStringLiteral("Поиск глимлинга"));
        m_c.off->show();
        m_c.pct6->show();
        m_c.pctFind->show();
        m_c.pctKont->hide();
        m_setButtonsEnabled(false);
        m_c.cdFind->setEnabled(true);
        m_c.txtFind->setFocus();
    } else {
        m_c.cdFind->setText(QStringLiteral("Поиск"));
        m_c.pct6->hide();
        m_c.pctFind->hide();
        m_c.off->hide();
        m_c.pctKont->show();
        m_setButtonsEnabled(true);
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

QColor SearchView::findColour() const
{
    return m_c.lblFind->palette().color(QPalette::WindowText);
}

void SearchView::setFindColour(const QColor &colour)
{
    QPalette palette = m_c.lblFind->palette();
    palette.setColor(QPalette::WindowText, colour);
    m_c.lblFind->setPalette(palette);
}

void SearchView::onLblFindDown()
{
    setFindColour(pressedColour());
}

void SearchView::onLblFindMove()
{
    setFindColour(hoverColour());
}

void SearchView::onLblFindUp()
{
    startSearch();
    setFindColour(hoverColour());
}

void SearchView::onPctFindMove()
{
    if (findColour() == hoverColour())
        setFindColour(restColour());
}

void SearchView::setLamp(const char *fixedText)
{
    QString error;
    const QImage picture = loadPicture(m_data.path(QString::fromLatin1(fixedText)), &error);
    if (picture.isNull())
        std::fprintf(stderr, "glimarium: %s\n", qUtf8Printable(error));
    else
        m_c.pct2->setPicture(picture);
}

void SearchView::backToCatalogue()
{
    m_c.GlimName->show();
    m_c.cdFind->setText(QStringLiteral("Поиск"));
    m_c.pct6->hide();
    m_c.pctFind->hide();
    m_c.off->hide();
    m_c.pctKont->show();
}

void SearchView::FindByName()
{
    setLamp("/data/l2.dat");
    const QString typed = m_c.txtFind->text();
    if (typed.isEmpty()) {
        m_c.off->setText(QStringLiteral("Введите имя глимлинга"));
        return;
    }
    QStringList rows;
    rows.reserve(m_c.GlimName->count());
    for (int r = 0; r < m_c.GlimName->count(); ++r)
        rows.append(m_c.GlimName->itemText(r));
    const int found = findRowByName(rows, typed, m_c.SortNum->isChecked());
    if (found < 0) {
        m_c.off->setText(kNotFound);
        setLamp("/data/l1.dat");
        return;
    }
    m_setButtonsEnabled(true);
    m_c.GlimName->select(found);
    backToCatalogue();
}

void SearchView::FindByNumber()
{
    // A missing or short list file simply has fewer lines to match.
    const TextLines file = readTextLines(m_data.path(QStringLiteral("\\data\\ininumber.dat")), 256);
    if (!file.ok())
        std::fprintf(stderr, "glimarium: %s\n", qUtf8Printable(file.error));
    const int line = findLineByNumber(file.lines, m_c.txtFind->text());
    if (line < 0) {
        m_c.off->setText(kNotFound);
        return;
    }
    if (m_c.SortName->isChecked()) {
        bool ok = false;
        const QString name = rowName(file.lines.at(line), true, &ok);
        int row = -1;
        for (int r = 0; ok && r < m_c.GlimName->count() && r < 256; ++r) {
            if (m_c.GlimName->itemText(r) == name) {
                row = r;
                break;
            }
        }
        if (row < 0) {
            m_c.off->setText(kNotFound);
            return;
        }
        m_setButtonsEnabled(true);
        m_c.GlimName->select(row);
    } else {
        m_setButtonsEnabled(true);
        m_c.GlimName->select(line);
    }
    backToCatalogue();
}

} // namespace glim
