#include "core/caseblindnames.h"

#include <QFile>
#include <algorithm>
#include <cstring>
#include <limits>

namespace glim {

namespace {

// Folds one code point at a time, as QString::compare does when it ignores case, so that two
// names fold to the same text exactly when that comparison finds them equal.
QString foldedName(const QString &name)
{
    QString folded;
    folded.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        char32_t c = name.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < name.size() && name.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(name.at(i), name.at(i + 1));
            ++i;
        }
        const char32_t f = QChar::toCaseFolded(c);
        if (QChar::requiresSurrogates(f)) {
            folded += QChar(QChar::highSurrogate(f));
            folded += QChar(QChar::lowSurrogate(f));
        } else {
            folded += QChar(char16_t(f));
        }
    }
    return folded;
}

// Folding a plain-ASCII character only lowers A to Z.
constexpr char16_t asciiFolded(char16_t c)
{
    return c >= 'A' && c <= 'Z' ? char16_t(c - 'A' + 'a') : c;
}

// FNV-1a, one UTF-16 unit of the folded text at a time.
constexpr quint32 kHashStart = 2166136261u;

constexpr quint32 hashed(quint32 hash, char16_t unit)
{
    return (hash ^ unit) * 16777619u;
}

// The hash of the text foldedName gives, made without building it: the same code points are
// folded the same way, a plain-ASCII one by asciiFolded, which is all its folding does.
quint32 foldedHash(const QString &name)
{
    quint32 hash = kHashStart;
    const QChar *units = name.constData();
    const qsizetype size = name.size();
    for (qsizetype i = 0; i < size; ++i) {
        char32_t c = units[i].unicode();
        if (c < 0x80) {
            hash = hashed(hash, asciiFolded(char16_t(c)));
            continue;
        }
        if (QChar::isHighSurrogate(c) && i + 1 < size && units[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(units[i], units[i + 1]);
            ++i;
        }
        const char32_t f = QChar::toCaseFolded(c);
        if (QChar::requiresSurrogates(f)) {
            hash = hashed(hash, QChar::highSurrogate(f));
            hash = hashed(hash, QChar::lowSurrogate(f));
        } else {
            hash = hashed(hash, char16_t(f));
        }
    }
    return hash;
}

// The same hash of an encoded name that is plain ASCII, which decodes to the same characters
// in any encoding a file system uses, and its length; false when a byte is not ASCII, and the
// name must be decoded first.
bool asciiFoldedHash(const char *name, quint32 *hash, qsizetype *length)
{
    quint32 h = kHashStart;
    qsizetype i = 0;
    for (; name[i]; ++i) {
        const uchar c = uchar(name[i]);
        if (c >= 0x80)
            return false;
        h = hashed(h, asciiFolded(c));
    }
    *hash = h;
    *length = i;
    return true;
}

bool isAscii(const char *s)
{
    for (; *s; ++s) {
        if (uchar(*s) >= 0x80)
            return false;
    }
    return true;
}

bool isAscii(const QString &s)
{
    return std::all_of(s.cbegin(), s.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

// Two plain-ASCII names, one encoded, compared ignoring case: their folded forms are equal.
bool equalAsciiIgnoringCase(const char *entry, const QString &name)
{
    const QChar *units = name.constData();
    const qsizetype size = name.size();
    qsizetype i = 0;
    for (; entry[i] && i < size; ++i) {
        if (asciiFolded(uchar(entry[i])) != asciiFolded(units[i].unicode()))
            return false;
    }
    return !entry[i] && i == size;
}

} // namespace

CaseBlindNames::CaseBlindNames(int hashBits)
    : m_hashMask(hashBits >= 32 ? ~quint32(0) : (quint32(1) << std::max(hashBits, 0)) - 1)
{ }

bool CaseBlindNames::add(const char *name)
{
    // Every offset fits the table's 32 bits: past that, a folder is listed at each lookup.
    if (m_full || quint64(m_names.size()) > std::numeric_limits<quint32>::max()) {
        m_full = true;
        return false;
    }
    quint32 hash;
    qsizetype length;
    if (!asciiFoldedHash(name, &hash, &length)) {
        hash = foldedHash(QFile::decodeName(name));
        length = qsizetype(std::strlen(name));
    }
    m_slots.append(Slot{hash & m_hashMask, quint32(m_names.size())});
    m_names.append(name, length + 1);
    return true;
}

void CaseBlindNames::finish()
{
    std::sort(m_slots.begin(), m_slots.end(), [](const Slot &a, const Slot &b) {
        return a.hash != b.hash ? a.hash < b.hash : a.offset < b.offset;
    });
    m_slots.squeeze();
    m_names.squeeze();
}

QString CaseBlindNames::find(const QString &name) const
{
    const quint32 hash = foldedHash(name) & m_hashMask;
    auto slot = std::lower_bound(m_slots.cbegin(), m_slots.cend(), hash,
                                 [](const Slot &s, quint32 h) { return s.hash < h; });
    if (slot == m_slots.cend() || slot->hash != hash)
        return {};
    const bool asciiName = isAscii(name);
    QString folded; // of `name`, made only when an entry that is not plain ASCII needs it
    bool haveFolded = false;
    QString best;
    for (; slot != m_slots.cend() && slot->hash == hash; ++slot) {
        const char *entry = m_names.constData() + slot->offset;
        if (asciiName && isAscii(entry)) {
            if (equalAsciiIgnoringCase(entry, name))
                keepFirst(best, QString::fromLatin1(entry));
            continue;
        }
        if (!haveFolded) {
            folded = foldedName(name);
            haveFolded = true;
        }
        const QString decoded = QFile::decodeName(entry);
        if (foldedName(decoded) == folded)
            keepFirst(best, decoded);
    }
    return best;
}

} // namespace glim
