#include "core/searchmatch.h"

#include "core/listrows.h"

namespace glim {

QString rowName(const QString &row, bool byNumber, bool *ok)
{
    const bool valid = !byNumber || row.size() >= listrow::kNumberPrefix;
    if (ok)
        *ok = valid;
    if (!byNumber)
        return row;
    return valid ? row.mid(listrow::kNumberPrefix) : QString();
}

bool namesMatch(const QString &typed, const QString &candidate)
{
    return typed.toLower() == candidate.toLower();
}

int findRowByName(const QStringList &rows, const QString &typed, bool byNumber)
{
    for (int r = listrow::kFirstEntry; r < qMin<qsizetype>(rows.size(), listrow::kCount); ++r) {
        bool ok = false;
        const QString candidate = rowName(rows.at(r), byNumber, &ok);
        if (ok && namesMatch(typed, candidate))
            return r;
    }
    return -1;
}

QString numberKey(const QString &line)
{
    return line.size() >= 4 ? line.mid(1, 3) : line;
}

int findLineByNumber(const QStringList &lines, const QString &typed)
{
    for (int n = 0; n < qMin<qsizetype>(lines.size(), listrow::kCount); ++n) {
        if (numberKey(lines.at(n)) == typed)
            return n;
    }
    return -1;
}

} // namespace glim
