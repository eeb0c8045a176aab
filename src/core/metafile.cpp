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

QImage renderMetafile(const QByteArray &bytes, qint64 maxPixels, Fault *fault)
{
    Fault why;
    QImage image;
    switch (metafileKind(bytes)) {
    case MetafileKind::Wmf: image = gdi::renderWmf(bytes, maxPixels, &why); break;
    case MetafileKind::Emf: image = gdi::renderEmf(bytes, maxPixels, &why); break;
    case MetafileKind::None: why = gdi::metaFault(FaultKind::NotAMetafile); break;
    }
    // A player that gave up without saying why still gave no picture.
    if (image.isNull() && why.ok())
        why = gdi::metaFault(FaultKind::NotDecoded);
    if (fault)
        *fault = image.isNull() ? why : Fault();
    return image;
}

Fault checkMetafile(const QByteArray &bytes, qint64 maxPixels)
{
    Fault why;
    switch (metafileKind(bytes)) {
    case MetafileKind::Wmf: gdi::renderWmf(bytes, maxPixels, &why, true); break;
    case MetafileKind::Emf: gdi::renderEmf(bytes, maxPixels, &why, true); break;
    case MetafileKind::None: why = gdi::metaFault(FaultKind::NotAMetafile); break;
    }
    return why;
}

} // namespace glim
