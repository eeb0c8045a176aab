#pragma once
// What the fuzz targets share: a scratch folder made once per process (in memory where the
// system has a RAM disk, so that a file per input costs little) and a loud stop when a reader
// breaks one of its own promises, which libFuzzer then reports as a crash.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

inline QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

inline const QString &scratch()
{
    static QTemporaryDir dir(QDir("/dev/shm").exists() ? QStringLiteral("/dev/shm/glimfuzz-XXXXXX")
                                                       : QDir::tempPath() + "/glimfuzz-XXXXXX");
    static const QString path = dir.path();
    return path;
}

// Writes `content` to `relative` inside the scratch folder and gives its full path.
inline QString write(const QString &relative, const QByteArray &content)
{
    const QString path = scratch() + QLatin1Char('/') + relative;
    QDir().mkpath(path.section(QLatin1Char('/'), 0, -2));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(content) != content.size()) {
        std::fprintf(stderr, "fuzz: cannot write %s\n", qPrintable(path));
        std::abort();
    }
    return path;
}

inline void require(bool promise, const char *what)
{
    if (!promise) {
        std::fprintf(stderr, "fuzz: broken promise: %s\n", what);
        std::abort();
    }
}

} // namespace fuzz
