#pragma once
// The entry view: whenever a row of the name list becomes selected it reads that creature's
// record from the data folder and fills the entry panel, draws its picture centred in the
// picture frame, and enables the sound button when the creature has a sound. Every pick reads
// its files again. It also owns the indicator lamp and the jump button between the sections.

#include <QString>

class QWidget;

namespace glim {

struct Controls;
class CatalogueIndex;
class DataDir;
class Platform;
class PictureBox;
class DescriptionScroller;

class EntryView
{
public:
    EntryView(const Controls &controls, const DataDir &data, const CatalogueIndex &index,
              Platform &platform, DescriptionScroller &scroller);

    // Selection handling of GlimName.
    void onSelection(int row);
    void onCd151();
    void onTmr1();

    // The lamp: lit until the next tick of tmr1. Returns the error when the picture is missing.
    QString lightLamp();

    // Draws a picture file unscaled and centred on `target` through the scratch box Picture2.
    // On failure the target keeps what it showed and the error is returned.
    QString DrawPictureCentred(const QString &file, PictureBox *target);

    const QString &EntryRecordPath() const { return m_entryRecordPath; }
    const QString &SoundPath() const { return m_soundPath; }

    static QString failureText();

private:
    QString show(int row);

    const Controls &m_c;
    const DataDir &m_data;
    const CatalogueIndex &m_index;
    Platform &m_platform;
    DescriptionScroller &m_scroller;
    QString m_entryRecordPath;
    QString m_soundPath;
};

} // namespace glim
