#pragma once
// The catalogue index pairs row i of the by-name list with position i of the sorted listing of
// the record folder: the data is laid out so that both orders agree. Built once at start-up.

#include "core/fault.h"

#include <QString>
#include <QStringList>
#include <array>

namespace glim {

class CatalogueIndex
{
public:
    static constexpr int kSlots = 257; // slots 0..256; slot 0 is never filled

    // Fills slots 1..count from the list rows and the listing. More than 256 files is the fault
    // TooManyRecords (of no file: the caller names the folder); the index is then left as far
    // as it was filled.
    Fault build(const QStringList &nameRows, const QStringList &listing);

    int CatalogueCount = 0;
    std::array<QString, kSlots> CatalogueNames;
    std::array<QString, kSlots> CatalogueFiles;

    // The file of the last slot 0..CatalogueCount whose name equals `name` exactly; `found`
    // tells whether any slot matched.
    QString fileFor(const QString &name, bool *found) const;
};

} // namespace glim
