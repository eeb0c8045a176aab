#include "core/catalogueindex.h"

namespace glim {

Fault CatalogueIndex::build(const QStringList &nameRows, const QStringList &listing)
{
    CatalogueCount = int(qMin<qsizetype>(listing.size(), 1 << 20));
    for (int i = 1; i <= CatalogueCount; ++i) {
        if (i >= kSlots) {
            return Fault::of(FaultKind::TooManyRecords, QString(), CatalogueCount, kSlots - 1);
        }
        CatalogueNames[i] = i < nameRows.size() ? nameRows.at(i) : QString();
        CatalogueFiles[i] = i < listing.size() ? listing.at(i) : QString();
    }
    return {};
}

QString CatalogueIndex::fileFor(const QString &name, bool *found) const
{
    QString file;
    bool any = false;
    const int last = qMin(CatalogueCount, kSlots - 1);
    for (int k = 0; k <= last; ++k) {
        if (name == CatalogueNames[k]) {
            file = CatalogueFiles[k];
            any = true;
        }
    }
    if (found)
        *found = any;
    return file;
}

} // namespace glim
