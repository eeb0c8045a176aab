#include "catalogue/entryview.h"

#include "catalogue/scroller.h"
#include "core/catalogueindex.h"
#include "core/datadir.h"
#include "core/datafiles.h"
#include "core/faulttext.h"
#include "core/listrows.h"
#include "core/recordlines.h"
#include "core/searchmatch.h"
#include "core/textfile.h"
#include "platform/platform.h"
#include "ui/controls.h"
#include "ui/drawing.h"
#include "ui/lamp.h"
#include "ui/listorder.h"
#include "ui/widgets.h"

#include <QFileInfo>
#include <QPushButton>

#include <cstdio>

namespace glim {

namespace {

QString fixed(const char *text)
{
    return QString::fromLatin1(text);
}

} // namespace

EntryView::EntryView(Controls &controls, const DataDir &data, const CatalogueIndex &index,
                     Platform &platform, DescriptionScroller &scroller, Lamp &lamp,
                     const ListOrder &order)
    : m_c(controls), m_data(data), m_index(index), m_platform(platform), m_scroller(scroller),
      m_lamp(lamp), m_order(order)
{ }

void EntryView::onSelection(int row)
{
    if (const Fault fault = show(row); !fault.ok())
        reportFailure(m_platform, m_c.Osnova, {fault});
}

Fault EntryView::show(int row)
{
    // The row's kind decides where the record comes from: a section row names its own record,
    // a separator moves the selection to its section (whose nested handling shows it), and a
    // creature row is looked up by name.
    if (row < 0)
        return {};
    Fault notInIndex;
    if (row == listrow::kFirstSection || row == listrow::kSecondSection) {
        m_entryRecordPath =
                m_data.path(fixed(row == listrow::kFirstSection ? datafile::kFirstSectionRecord
                                                                : datafile::kSecondSectionRecord));
    } else {
        if (row == listrow::kFirstSeparator)
            m_c.GlimName->select(listrow::kFirstSection);
        else if (row == listrow::kSecondSeparatorAbove || row == listrow::kSecondSeparatorBelow)
            m_c.GlimName->select(listrow::kSecondSection);

        // The selection as it is now, after any move; of equal names the last slot wins.
        const int current = m_c.GlimName->currentIndex();
        bool ok = false;
        const QString name = rowName(m_c.GlimName->itemText(current), m_order.byNumber, &ok);
        if (!ok)
            return Fault::of(FaultKind::RowTooShort, QString(), current);
        bool found = false;
        const QString file = m_index.fileFor(name, &found);
        if (found)
            m_entryRecordPath = m_data.path(fixed(datafile::kRecordPrefix) + file);
        // In number order a creature row's name comes from the other list: one the index lacks
        // would show the previous creature's record under this row, so it is a failure instead.
        // A section row reached from a separator shows its own record again, as designed.
        else if (m_order.byNumber && current != listrow::kFirstSection
                 && current != listrow::kSecondSection)
            notInIndex = Fault::with(FaultKind::NotInIndex, QString(), name, current);
    }

    m_scroller.reset();
    if (m_c.pct6->isVisible())
        m_c.pct6->hide();
    if (Fault fault = m_lamp.light(); !fault.ok())
        return fault;

    if (!notInIndex.ok())
        return notInIndex;
    if (m_entryRecordPath.isEmpty())
        return Fault::of(FaultKind::NoRecordYet, QString(), row);
    using namespace recordline;
    const TextLines record = readTextLines(m_entryRecordPath, kCount);
    // Each field is set as soon as its line is there; a short record stops where it ends.
    const auto line = [&](int i) { return record.lines.value(i); };
    const auto has = [&](int i) { return i < record.lines.size(); };
    if (has(kTitle))
        m_c.lblInfo1[6]->setText(line(kTitle));
    for (int i = kEnglishName; i <= kType && has(i); ++i)
        m_c.lblInfo1[valueLabel(i)]->setText(line(i));
    if (has(kHeight))
        m_c.lblInfo1[valueLabel(kHeight)]->setText(line(kHeight) + QStringLiteral(" см."));
    if (has(kWeight))
        m_c.lblInfo1[valueLabel(kWeight)]->setText(line(kWeight) + QStringLiteral(" кг."));
    if (has(kDescription))
        m_c.Opis->setText(line(kDescription));
    if (!record.ok())
        return record.fault;

    const QString key = line(kMediaKey);
    const QString extension = fixed(datafile::kMediaExtension);
    const QString picture = m_data.mediaPath(fixed(datafile::kPictureFolder), key, extension);
    if (picture.isEmpty())
        return Fault::with(FaultKind::MediaKeyNotPlain, m_entryRecordPath, key);
    if (Fault fault = DrawPictureCentred(picture, m_c.imgGlim, m_c.Picture2); !fault.ok())
        return fault;

    m_soundPath = m_data.mediaPath(fixed(datafile::kSoundFolder), key, extension);
    // A sound that is there but would not be read (a link out of the data folder, a named
    // pipe) leaves the button off as a missing one does, and says why.
    const Fault soundFault = dataFileFault(m_soundPath);
    if (!soundFault.ok() && QFileInfo::exists(m_soundPath))
        std::fprintf(stderr, "glimarium: %s\n", qUtf8Printable(faultText(soundFault)));
    m_c.cdSound->setEnabled(soundFault.ok());
    return {};
}

void EntryView::onCd151()
{
    if (m_c.cd151->text() == QLatin1String("#251")) {
        m_c.GlimName->select(listrow::kSecondSection);
        m_c.cd151->setText(QStringLiteral("#151"));
    } else {
        m_c.GlimName->select(listrow::kFirstSection);
        m_c.cd151->setText(QStringLiteral("#251"));
    }
}

void EntryView::onCdSound()
{
    m_platform.playSound(m_soundPath);
}

} // namespace glim
