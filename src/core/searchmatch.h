#pragma once
// What the search and the entry view compare: list rows, their name part, number keys.

#include <QString>
#include <QStringList>

namespace glim {

// The name a list row stands for: the whole row in name order, the text after the five-character
// prefix in number order. A number-order row shorter than the prefix has no name (`ok` false).
QString rowName(const QString &row, bool byNumber, bool *ok = nullptr);

// Whole-text comparison with both sides lower-cased (Cyrillic included); nothing trimmed.
bool namesMatch(const QString &typed, const QString &candidate);

// Rows 2..255 are searched; returns the first matching row or -1.
int findRowByName(const QStringList &rows, const QString &typed, bool byNumber);

// The number key of a by-number line: its characters 2 to 4, or the whole line when shorter
// than four characters.
QString numberKey(const QString &line);

// The first of the first 256 lines whose key equals `typed` exactly, or -1.
int findLineByNumber(const QStringList &lines, const QString &typed);

} // namespace glim
