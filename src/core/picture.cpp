#include "core/picture.h"

#include "core/metafile.h"

#include <QFile>
#include <QImageReader>
#include <QtEndian>

namespace glim {

namespace {

// The format a file's first bytes announce. Naming it up front spares the reader a round of
// every image plugin (each loaded from disk) before the built-in decoders are tried.
QByteArray announcedFormat(const QByteArray &head)
{
    if (head.startsWith("\x89PNG\r\n\x1a\n"))
        return "png";
    if (head.startsWith("BM"))
        return "bmp";
    if (head.startsWith("GIF87a") || head.startsWith("GIF89a"))
        return "gif";
    if (head.startsWith("\xff\xd8\xff"))
        return "jpeg";
    if (head.startsWith(QByteArray("\0\0\1\0", 4)))
        return "ico";
    if (head.startsWith(QByteArray("\0\0\2\0", 4)))
        return "cur";
    return {};
}

// A metafile is drawn by our own reader, whatever its extension.
QImage loadMetafile(QFile &file, const QString &path, QString *error)
{
    QString why;
    QImage image;
    if (file.size() > kMaxMetafileBytes)
        why = QStringLiteral("metafile of more than %1 bytes").arg(kMaxMetafileBytes);
    else
        image = renderMetafile(file.readAll(), kPicturePixelLimit, &why);
    if (image.isNull() && error)
        *error = QStringLiteral("%1: invalid picture (%2)").arg(path, why);
    return image;
}

// Whether the reader announces a picture above the pixel limit (sizes it cannot tell are let
// through to the allocation limit).
bool tooLarge(QImageReader &reader, const QString &path, QString *error)
{
    const QSize size = reader.size();
    if (!size.isValid() || qint64(size.width()) * size.height() <= kPicturePixelLimit)
        return false;
    if (error)
        *error = QStringLiteral("%1: invalid picture (%2 x %3 pixels, more than the %4 shown)")
                         .arg(path)
                         .arg(size.width())
                         .arg(size.height())
                         .arg(kPicturePixelLimit);
    return true;
}

} // namespace

QImage loadPicture(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.exists()) {
        if (error)
            *error = QStringLiteral("%1: file not found").arg(path);
        return {};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("%1: cannot be read (%2)").arg(path, file.errorString());
        return {};
    }
    if (metafileKind(file.peek(64)) != MetafileKind::None)
        return loadMetafile(file, path, error);
    const QByteArray format = announcedFormat(file.peek(8));
    for (const QByteArray &attempt : {format, QByteArray()}) {
        if (!file.seek(0))
            break;
        QImageReader reader(&file, attempt);
        // A named format loads its own plugin only; without one, every plugin is asked.
        reader.setAutoDetectImageFormat(attempt.isEmpty());
        reader.setDecideFormatFromContent(attempt.isEmpty());
        reader.setAllocationLimit(kPictureAllocationLimitMb);
        if (tooLarge(reader, path, error))
            return {};
        QImage image = reader.read();
        if (!image.isNull())
            return image;
        if (error)
            *error = QStringLiteral("%1: invalid picture (%2)").arg(path, reader.errorString());
        if (attempt.isEmpty() || reader.error() == QImageReader::InvalidDataError)
            break; // a file that its own format cannot decode is not tried again
    }
    return {};
}

QPoint cursorHotSpot(const QByteArray &fileStart)
{
    // ICONDIR: reserved 0, type 2 (cursor), count >= 1; the first ICONDIRENTRY keeps the hot
    // spot where an icon keeps its planes and bit count.
    if (fileStart.size() < 6 + 16)
        return {};
    const auto *p = reinterpret_cast<const uchar *>(fileStart.constData());
    if (qFromLittleEndian<quint16>(p) != 0 || qFromLittleEndian<quint16>(p + 2) != 2
        || qFromLittleEndian<quint16>(p + 4) == 0)
        return {};
    return QPoint(qFromLittleEndian<quint16>(p + 10), qFromLittleEndian<quint16>(p + 12));
}

} // namespace glim
