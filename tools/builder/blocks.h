#pragma once
// The content source format: blocks headed by "[name]", one "field: value" a line; blank lines
// and "#" comments are skipped. A value never spans lines.

#include <QList>
#include <QString>
#include <QStringList>

namespace pack {

struct Block {
    QString file; // where it was read, for messages
    int line = 0; // line of the header
    QString header;
    QList<std::pair<QString, QString>> fields;

    bool has(const QString &field) const;
    QString value(const QString &field) const;
    QString where() const; // "file:line [header]"
};

// Parses one file's text; every fault is appended to `errors` with its file and line.
QList<Block> parseBlocks(const QString &text, const QString &file, QStringList *errors);

} // namespace pack
