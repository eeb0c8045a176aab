#include "viewers/listviewer.h"

#include "core/datadir.h"
#include "core/textfile.h"
#include "platform/platform.h"
#include "ui/controls.h"
#include "ui/drawing.h"
#include "ui/keyboard.h"
#include "ui/lamp.h"
#include "ui/widgets.h"

#include <QFile>
#include <QPushButton>
#include <QSignalBlocker>

#include <cstdio>

namespace glim {

QStringList splitRows(const QByteArray &utf8)
{
    QStringList rows = QString::fromUtf8(utf8).split(QLatin1Char('\n'));
    // The end of the last line is not a row of its own.
    if (!rows.isEmpty() && rows.last().isEmpty())
        rows.removeLast();
    for (QString &row : rows) {
        if (row.endsWith(QLatin1Char('\r')))
            row.chop(1);
    }
    return rows;
}

ListViewer::ListViewer(Controls &controls, PanelBuilder build, const DataDir &data, Lamp &lamp,
                       Platform &platform, Design design)
    : SideView(controls, std::move(build)), m_data(data), m_lamp(lamp), m_platform(platform),
      m_makeDesign(design), m_design(design(controls))
{ }

void ListViewer::panelBuilt()
{
    m_design = m_makeDesign(m_c);
    fillList();
    // The keys pass over a blank row rather than being sent back by it.
    stepOverRows(m_design.list,
                 [redirects = m_design.redirects](int row) { return redirects.count(row) > 0; });
}

bool ListViewer::isOpen() const
{
    return m_design.button->text() != m_design.closedCaption;
}

void ListViewer::fillList()
{
    QFile file(m_design.rowsResource);
    QStringList rows;
    if (file.open(QIODevice::ReadOnly))
        rows = splitRows(file.readAll());
    else
        std::fprintf(stderr, "glimarium: %s: %s\n", qUtf8Printable(m_design.rowsResource),
                     qUtf8Printable(file.errorString()));
    // A program built with wrong rows still runs; the count tells whoever built it.
    if (rows.size() != m_design.rowCount)
        std::fprintf(stderr, "glimarium: %s: %lld rows, %d expected\n",
                     qUtf8Printable(m_design.rowsResource), static_cast<long long>(rows.size()),
                     m_design.rowCount);
    const QSignalBlocker blocker(m_design.list);
    m_design.list->clear();
    m_design.list->addItems(rows);
    m_design.list->setCurrentIndex(-1);
}

void ListViewer::onButton()
{
    if (m_design.button->text() == m_design.closedCaption)
        open();
    else
        close();
}

void ListViewer::open()
{
    buildPanel(m_design.panel);
    m_design.title->setText(m_design.readyTitle);
    for (const ViewerDesign::Field &field : m_design.fields)
        field.label->setText(field.openingText);
    for (PictureBox *box : m_design.emptiedOnOpening)
        box->clearPicture();
    m_c.pct6->show();
    m_c.imgGlim->clearPicture();
    // Only a change of the selection runs its handling, which then just records "-1".
    m_design.list->setCurrentIndex(-1);
    m_design.button->setText(backCaption());
    m_c.imgGlim->setToolTip(m_design.pictureToolTip);
    m_c.GlimName->hide();
    m_design.list->show();
    m_c.Label3->setText(m_design.prompt);
    m_c.pctKont->hide();
    m_design.panelBox->show();
    lockButtons(m_design.button);
    if (m_design.disablesSound)
        m_c.cdSound->setEnabled(false);
    m_design.list->setFocus(Qt::OtherFocusReason);
}

void ListViewer::close()
{
    ShowIntro(m_c);
    m_c.pct6->show();
    m_c.imgGlim->clearPicture();
    m_c.GlimName->select(-1);
    m_design.button->setText(m_design.closedCaption);
    m_c.imgGlim->setToolTip(QStringLiteral("Изображение глимлинга"));
    m_c.GlimName->show();
    m_design.list->hide();
    m_c.Label3->setText(QStringLiteral("Выберите имя глимлинга..."));
    m_c.pctKont->show();
    m_design.panelBox->hide();
    unlockButtons();
    giveFocusBack(m_design.button);
}

void ListViewer::onSelection(int row)
{
    m_c.lblBadgeNumber->setText(QString::number(row));
    if (row < 0)
        return;
    // A blank row moves the selection on; the nested handling shows the new row in full, and
    // this one goes on with the new row as well, reading the selection again.
    for (auto redirect = m_design.redirects.find(m_design.list->currentIndex());
         redirect != m_design.redirects.end();
         redirect = m_design.redirects.find(m_design.list->currentIndex()))
        m_design.list->select(redirect->second);
    row = m_design.list->currentIndex();
    m_c.lblBadgeNumber->setText(QString::number(row));
    show(row);
}

void ListViewer::show(int row)
{
    const QString n = QString::number(row);
    QList<Fault> faults;
    if (Fault fault = m_lamp.light(); !fault.ok())
        faults.append(fault);
    if (m_c.pct6->isVisible())
        m_c.pct6->hide();
    m_design.title->setText(m_design.list->itemText(row));

    for (const ViewerDesign::PictureFile &picture : m_design.pictures) {
        const QString path = m_data.path(picture.prefix + n + QStringLiteral(".glm"));
        if (Fault fault = DrawPictureCentred(path, picture.target, m_c.Picture2); !fault.ok()) {
            // Not the previous row's picture under this row's title.
            picture.target->clearPicture();
            faults.append(fault);
        }
    }

    const TextLines text =
            readTextLines(m_data.path(m_design.textPrefix + n + QStringLiteral(".glm")),
                          int(m_design.fields.size()));
    for (std::size_t i = 0; i < m_design.fields.size(); ++i)
        m_design.fields[i].label->setText(text.lines.value(qsizetype(i)));
    if (!text.ok())
        faults.append(text.fault);

    reportFailure(m_platform, m_c.Osnova, faults);
}

} // namespace glim
