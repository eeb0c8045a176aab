#include "picture.h"

#include <QFile>
#include <QImageReader>
#include <QtEndian>

namespace glim {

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
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    reader.setAllocationLimit(kPictureAllocationLimitMb);
    QImage image = reader.read();
    if (image.isNull() && error)
        *error = QStringLiteral("%1: invalid picture (%2)").arg(path, reader.errorString());
    return image;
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
