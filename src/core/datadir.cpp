#include "core/datadir.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace glim {

bool lessIgnoringCase(const QString &a, const QString &b)
{
    const int c = QString::compare(a, b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
}

QString matchName(const QString &folder, const QString &name)
{
    if (name.isEmpty())
        return {};
    if (QFileInfo::exists(folder + QLatin1Char('/') + name))
        return name;
    QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                 | QDir::NoDotAndDotDot);
    std::sort(entries.begin(), entries.end(), lessIgnoringCase);
    for (const QString &entry : std::as_const(entries)) {
        if (QString::compare(entry, name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return {};
}

QString DataDir::path(const QString &fixedText) const
{
    QString current = m_folder;
    const QStringList parts = QString(fixedText)
                                      .replace(QLatin1Char('\\'), QLatin1Char('/'))
                                      .split(QLatin1Char('/'), Qt::SkipEmptyParts);
    bool found = true;
    for (const QString &part : parts) {
        const QString match = found ? matchName(current, part) : QString();
        found = !match.isEmpty();
        current += QLatin1Char('/') + (found ? match : part);
    }
    return current;
}

bool isSafeMediaKey(const QString &key)
{
    if (key.contains(QLatin1String("..")))
        return false;
    for (const QChar c : key) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == 0x7F || u == '/' || u == '\\' || u == ':')
            return false;
    }
    return true;
}

QString DataDir::mediaPath(const QString &folderText, const QString &key,
                           const QString &extension) const
{
    if (!isSafeMediaKey(key))
        return {};
    const QString file = path(folderText + key + extension);
    return staysInsideData(file) ? file : QString();
}

bool DataDir::staysInsideData(const QString &file) const
{
    const QString resolved = QFileInfo(file).canonicalFilePath();
    if (resolved.isEmpty())
        return true;
    const QString data = QFileInfo(path(QStringLiteral("\\data"))).canonicalFilePath();
    return !data.isEmpty() && resolved.startsWith(data + QLatin1Char('/'));
}

QStringList listFolder(const QString &folder, bool *ok)
{
    const QDir dir(folder);
    const bool exists = dir.exists();
    if (ok)
        *ok = exists;
    if (!exists)
        return {};
    QStringList files = dir.entryList(QDir::Files | QDir::NoDotAndDotDot);
    std::sort(files.begin(), files.end(), lessIgnoringCase);
    return files;
}

} // namespace glim
