#pragma once
// The entry view: whenever a row of the name list becomes selected it reads that creature's
// record from the data folder and fills the entry panel, draws its picture centred in the
// picture frame, and enables the sound button when the creature has a sound, which the sound
// button then plays. Every pick reads its files again. It also owns the jump button between the
// two sections.

#include "core/fault.h"

#include <QString>

namespace glim {

struct Controls;
class CatalogueIndex;
class DataDir;
class DescriptionScroller;
class Lamp;
struct ListOrder;
class Platform;

class EntryView
{
public:
    EntryView(Controls &controls, const DataDir &data, const CatalogueIndex &index,
              Platform &platform, DescriptionScroller &scroller, Lamp &lamp,
              const ListOrder &order);

    // Selection handling of GlimName.
    void onSelection(int row);
    void onCd151();
    void onCdSound();

    const QString &EntryRecordPath() const { return m_entryRecordPath; }
    const QString &SoundPath() const { return m_soundPath; }

private:
    Fault show(int row);

    Controls &m_c;
    const DataDir &m_data;
    const CatalogueIndex &m_index;
    Platform &m_platform;
    DescriptionScroller &m_scroller;
    Lamp &m_lamp;
    const ListOrder &m_order;
    QString m_entryRecordPath;
    QString m_soundPath;
};

} // namespace glim
