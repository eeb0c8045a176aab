#include "entryview.h"

#include "app/controls.h"
#include "app/core/catalogueindex.h"
#include "app/core/datadir.h"
#include "app/core/picture.h"
#include "app/core/textfile.h"
#include "app/platform/platform.h"
#include "app/widgets.h"
#include "catalogue/core/searchmatch.h"
#include "scroller.h"

#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <cstdio>

namespace glim {

namespace {

constexpr int kFirstSection = 0;
constexpr int kSecondSection = 154;

} // namespace

EntryView::EntryView(const Controls &controls, const DataDir &data, const CatalogueIndex &index,
                     Platform &platform, DescriptionScroller &scroller)
    : m_c(controls), m_data(data), m_index(index), m_platform(platform), m_scroller(scroller)
{ }

QString EntryView::failureText()
{
    return QStringLiteral("Не найдены необходимые файлы. Перезапустите Glimarium");
}

void EntryView::onSelection(int row)
{
    const QString error = show(row);
    if (error.isEmpty())
        return;
    std::fprintf(stderr, "glimarium: %s\n", qUtf8Printable(error));
    m_platform.showMessage(m_c.Osnova, QStringLiteral("Glimarium"), failureText(),
                           Platform::Icon::Critical);
}

QString EntryView::show(int row)
{
    // Step 1: the row's kind decides where the record comes from.
    if (row < 0)
        return {};
    if (row == kFirstSection || row == kSecondSection) {
        m_entryRecordPath =
                m_data.path(row == kFirstSection ? QStringLiteral("\\data\\pid\\01.glm")
                                                 : QStringLiteral("\\data\\pid\\r8.glm"));
    } else {
        if (row == 1)
            m_c.GlimName->select(kFirstSection);
        else if (row == 153 || row == 155)
            m_c.GlimName->select(kSecondSection);

        // Steps 2 and 3: the row's name, looked up in the index; the last equal slot wins.
        const int current = m_c.GlimName->currentIndex();
        bool ok = false;
        const QString name =
                rowName(m_c.GlimName->itemText(current), m_c.SortNum->isChecked(), &ok);
        if (!ok)
            return QStringLiteral("row %1 is shorter than its number prefix").arg(current);
        bool found = false;
        const QString file = m_index.fileFor(name, &found);
        if (found)
            m_entryRecordPath = m_data.path(QStringLiteral("\\data\\pid\\") + file);
    }

    m_scroller.reset();
    if (m_c.pct6->isVisible())
        m_c.pct6->hide();
    if (QString error = lightLamp(); !error.isEmpty())
        return error;

    if (m_entryRecordPath.isEmpty())
        return QStringLiteral("no record has been found yet for row %1").arg(row);
    const TextLines record = readTextLines(m_entryRecordPath, 9);
    // Each field is set as soon as its line is there; a short record stops where it ends.
    const auto line = [&](int i) { return record.lines.value(i); };
    const int have = int(record.lines.size());
    if (have > 0)
        m_c.lblInfo1[6]->setText(line(0));
    for (int i = 1; i <= 5 && i < have; ++i)
        m_c.lblInfo1[i - 1]->setText(line(i));
    if (have > 5)
        m_c.lblInfo1[4]->setText(line(5) + QStringLiteral(" см."));
    if (have > 6)
        m_c.lblInfo1[5]->setText(line(6) + QStringLiteral(" кг."));
    if (have > 7)
        m_c.Opis->setText(line(7));
    if (!record.ok())
        return record.error;

    const QString key = line(8);
    const QString picture =
            m_data.mediaPath(QStringLiteral("\\data\\ppd\\"), key, QStringLiteral(".glm"));
    if (picture.isEmpty())
        return QStringLiteral("%1: media key \"%2\" is not a plain file name")
                .arg(m_entryRecordPath, key);
    if (QString error = DrawPictureCentred(picture, m_c.imgGlim); !error.isEmpty())
        return error;

    m_soundPath = m_data.mediaPath(QStringLiteral("\\data\\dns\\"), key, QStringLiteral(".glm"));
    m_c.cdSound->setEnabled(QFileInfo(m_soundPath).isFile());
    return {};
}

QString EntryView::lightLamp()
{
    QString error;
    const QImage lit = loadPicture(m_data.path(QStringLiteral("\\data\\l2.dat")), &error);
    if (lit.isNull())
        return error;
    m_c.pct2->setPicture(lit);
    m_c.tmr1->start();
    return {};
}

void EntryView::onTmr1()
{
    QString error;
    const QImage idle = loadPicture(m_data.path(QStringLiteral("/data/l1.dat")), &error);
    if (idle.isNull())
        std::fprintf(stderr, "glimarium: %s\n", qUtf8Printable(error));
    else
        m_c.pct2->setPicture(idle);
    m_c.tmr1->stop();
}

QString EntryView::DrawPictureCentred(const QString &file, PictureBox *target)
{
    QString error;
    const QImage picture = loadPicture(file, &error);
    if (picture.isNull())
        return error;
    m_c.Picture2->resize(picture.size());
    m_c.Picture2->setPicture(picture);
    target->clearPicture();
    target->drawPicture(picture,
                        QPointF((target->width() - picture.width()) / 2.0,
                                (target->height() - picture.height()) / 2.0));
    return {};
}

void EntryView::onCd151()
{
    if (m_c.cd151->text() == QLatin1String("#251")) {
        m_c.GlimName->select(kSecondSection);
        m_c.cd151->setText(QStringLiteral("#151"));
    } else {
        m_c.GlimName->select(kFirstSection);
        m_c.cd151->setText(QStringLiteral("#251"));
    }
}

} // namespace glim
