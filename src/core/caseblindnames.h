#pragma once
// The names of one folder's entries, found with letter case ignored, in little memory: a crowded
// folder keeps its names as the file system gives them, one byte buffer for all, and beside it a
// table of each folded name's hash and where the name starts, sorted by hash. A lookup hashes the
// folded name it is given, and only the few entries with that hash are decoded and compared.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

namespace glim {

// Of two entries equal ignoring case, the one that comes first in byte order wins.
inline void keepFirst(QString &best, const QString &entry)
{
    if (best.isNull() || entry < best)
        best = entry;
}

class CaseBlindNames
{
public:
    CaseBlindNames() = default;
    // Keeps only the low `hashBits` bits of each hash (0 to 32), so that many names share one:
    // how a test sees lookups among entries whose hashes collide.
    explicit CaseBlindNames(int hashBits);

    // Adds an entry by its name as the file system encodes it (QFile::encodeName). False, and
    // nothing added then or after, when the names outgrow what the table can address.
    bool add(const char *name);
    // Sorts the table and gives back what growing it left spare; lookups come after it.
    void finish();

    // The entry whose name and `name` fold to the same text (the comparison that ignores case
    // finds them equal); of several, the first in byte order. Null when there is none.
    QString find(const QString &name) const;

private:
    struct Slot {
        quint32 hash;
        quint32 offset; // of the name in m_names, which ends it with a NUL
    };

    quint32 m_hashMask = ~quint32(0);
    bool m_full = false;
    QByteArray m_names;
    QList<Slot> m_slots;
};

} // namespace glim
