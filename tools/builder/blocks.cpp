#include "blocks.h"

namespace pack {

bool Block::has(const QString &field) const
{
    for (const auto &f : fields) {
        if (f.first == field)
            return true;
    }
    return false;
}

QString Block::value(const QString &field) const
{
    for (const auto &f : fields) {
        if (f.first == field)
            return f.second;
    }
    return {};
}

QString Block::where() const
{
    return QStringLiteral("%1:%2 [%3]").arg(file).arg(line).arg(header);
}

QList<Block> parseBlocks(const QString &text, const QString &file, QStringList *errors)
{
    QList<Block> blocks;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QString trimmed = line.trimmed();
        const QString at = QStringLiteral("%1:%2").arg(file).arg(i + 1);
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
            continue;
        if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'))) {
            Block block;
            block.file = file;
            block.line = i + 1;
            block.header = trimmed.mid(1, trimmed.size() - 2).trimmed();
            blocks.append(block);
            continue;
        }
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon <= 0) {
            errors->append(QStringLiteral("%1: expected \"field: value\" or \"[block]\"").arg(at));
            continue;
        }
        if (blocks.isEmpty()) {
            errors->append(QStringLiteral("%1: field before the first [block]").arg(at));
            continue;
        }
        const QString field = line.left(colon).trimmed();
        const QString value = line.mid(colon + 1).trimmed();
        for (const QChar c : value) {
            if (c.unicode() < 0x20 || c.unicode() == 0x7F || c == QChar::LineSeparator
                || c == QChar::ParagraphSeparator) {
                errors->append(QStringLiteral("%1: field \"%2\" holds a line break or control "
                                              "character")
                                       .arg(at, field));
                break;
            }
        }
        Block &block = blocks.last();
        if (block.has(field)) {
            errors->append(QStringLiteral("%1: field \"%2\" given twice in [%3]")
                                   .arg(at, field, block.header));
            continue;
        }
        block.fields.append({field, value});
    }
    return blocks;
}

} // namespace pack
