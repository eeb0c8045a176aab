#include "core/metafile.h"

#include "core/metacanvas.h"

namespace glim {

using gdi::kPlaceableKey;
using gdi::plainWmfHeader;

MetafileKind metafileKind(const QByteArray &head)
{
    if (head.size() >= 4
        && qFromLittleEndian<quint32>(reinterpret_cast<const uchar *>(head.constData()))
                == kPlaceableKey)
        return MetafileKind::Wmf;
    if (plainWmfHeader(head, 0))
        return MetafileKind::Wmf;
    if (head.size() >= 44 && head.startsWith(QByteArray("\1\0\0\0", 4))
        && head.mid(40, 4) == " EMF")
        return MetafileKind::Emf;
    return MetafileKind::None;
}

QImage renderMetafile(const QByteArray &bytes, qint64 maxPixels, QString *error)
{
    QString why;
    QImage image;
    switch (metafileKind(bytes)) {
    case MetafileKind::Wmf: image = gdi::renderWmf(bytes, maxPixels, &why); break;
    case MetafileKind::Emf: image = gdi::renderEmf(bytes, maxPixels, &why); break;
    case MetafileKind::None: why = QStringLiteral("not a metafile"); break;
    }
    if (error)
        *error = image.isNull() ? why : QString();
    return image;
}

} // namespace glim
