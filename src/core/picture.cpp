#include "core/picture.h"

#include "core/datadir.h"
#include "core/metafile.h"

#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include <libdeflate.h>

#include <cstring>
#include <memory>
#include <vector>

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
QImage loadMetafile(QFile &file, const QString &path, Fault *fault)
{
    if (file.size() > kMaxMetafileBytes) {
        if (fault)
            *fault = Fault::of(FaultKind::MetafileTooLarge, path, kMaxMetafileBytes);
        return {};
    }
    Fault why;
    QImage image = renderMetafile(file.readAll(), kPicturePixelLimit, &why);
    if (image.isNull() && fault) {
        why.file = path;
        *fault = why;
    }
    return image;
}

// Whether the reader announces a picture above the pixel limit (sizes it cannot tell are let
// through to the allocation limit).
bool tooLarge(QSize size, const QString &path, Fault *fault)
{
    // A bitmap stored top down announces a negative height, and decodes as tall.
    size = QSize(qAbs(size.width()), qAbs(size.height()));
    if (size.isEmpty() || qint64(size.width()) * size.height() <= kPicturePixelLimit)
        return false;
    if (fault)
        *fault = Fault::of(FaultKind::PictureTooLarge, path, size.width(), size.height(),
                           kPicturePixelLimit);
    return true;
}

// The largest JPEG or GIF searched for its end; a larger one goes to the reader unsearched.
constexpr qint64 kMarkerSearchMaxBytes = 16 * 1024 * 1024;

// Some of Qt's readers hand back a picture from a file cut short, its missing part whatever the
// memory held (bitmaps) or grey (JPEG), with no error: the length of such a file is checked
// against what its own header or markers promise before it is decoded. Empty when it is whole,
// as far as these can tell; else the fault, of no file yet.
Fault cutShort(const QByteArray &format, QFile &file)
{
    const auto cut = [](FaultKind kind, qint64 a = 0, qint64 b = 0) {
        return Fault::of(kind, QString(), a, b);
    };
    const qint64 size = file.size();
    if (format == "bmp") {
        const QByteArray head = file.peek(54);
        const auto *p = reinterpret_cast<const uchar *>(head.constData());
        if (head.size() < 26)
            return cut(FaultKind::CutInHeader, size);
        const quint32 offset = qFromLittleEndian<quint32>(p + 10);
        const quint32 infoSize = qFromLittleEndian<quint32>(p + 14);
        qint64 width = 0, height = 0, bits = 0, compression = 0, imageBytes = 0;
        // Qt's reader takes the 32-bit fields for the header sizes it knows (Windows 3, the
        // second OS/2 form, Windows 4 and 5) and any other size as the oldest header, of signed
        // 16-bit sides and no compression; the length is judged as it reads them.
        if (infoSize == 40 || infoSize == 64 || infoSize == 108 || infoSize == 124) {
            if (head.size() < 38)
                return cut(FaultKind::CutInHeader, size);
            width = qFromLittleEndian<qint32>(p + 18);
            height = qAbs(qint64(qFromLittleEndian<qint32>(p + 22)));
            bits = qFromLittleEndian<quint16>(p + 28);
            compression = qFromLittleEndian<quint32>(p + 30);
            imageBytes = qFromLittleEndian<quint32>(p + 34);
        } else {
            width = qFromLittleEndian<qint16>(p + 18);
            height = qAbs(qint64(qFromLittleEndian<qint16>(p + 20)));
            bits = qFromLittleEndian<quint16>(p + 24);
        }
        // Uncompressed rows (plain or with bit fields) are padded to four bytes; run-length
        // data is as long as the header says, when it says. Sizes from a header may be huge:
        // rows are counted against what the file holds rather than multiplied out.
        const bool rows = compression == 0 || compression == 3 || compression == 6;
        const qint64 rowBytes = (width * bits + 31) / 32 * 4;
        const qint64 after = size - qint64(offset);
        const bool whole = rows
                ? width <= 0 || rowBytes <= 0 || (after >= 0 && height <= after / rowBytes)
                : after >= qMax<qint64>(imageBytes, 1);
        if (!whole) {
            if (rows && after >= 0 && rowBytes <= (qint64(1) << 40) / qMax<qint64>(height, 1))
                return cut(FaultKind::CutShortOf, size, qint64(offset) + rowBytes * height);
            return cut(FaultKind::CutShortLess, size);
        }
        return {};
    }
    if (format == "jpeg" || format == "gif") {
        if (size > kMarkerSearchMaxBytes)
            return {}; // left to the reader and the allocation limit
        const QByteArray bytes = file.peek(size);
        // A JPEG ends with its end-of-image marker after the scan; a GIF with its trailer.
        const bool whole = format == "jpeg"
                ? bytes.lastIndexOf("\xff\xd9") > bytes.indexOf("\xff\xda")
                        && bytes.indexOf("\xff\xda") > 0
                : bytes.endsWith(';');
        if (!whole)
            return cut(format == "jpeg" ? FaultKind::NoEndMarker : FaultKind::NoTrailer);
    }
    return {};
}

// The reader's failure as our own kind (its own text is the decoder library's).
FaultKind readerFault(const QImageReader &reader)
{
    switch (reader.error()) {
    case QImageReader::UnsupportedFormatError: return FaultKind::UnsupportedFormat;
    case QImageReader::InvalidDataError: return FaultKind::DamagedPicture;
    case QImageReader::DeviceError: return FaultKind::NotReadToEnd;
    default: return FaultKind::NotDecoded;
    }
}

// Whole-file reading for the plain PNG path stops here, above the size of any plain PNG within
// the pixel limit; a larger file goes to Qt's reader as before.
constexpr qint64 kPlainPngMaxBytes = 16 * 1024 * 1024;

// The widest and tallest PNG libpng reads unless told otherwise; beyond it Qt's reader fails.
constexpr quint32 kPngSideLimit = 1000000;

} // namespace

QImage decodePlainPng(const QByteArray &bytes)
{
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    const qsizetype size = bytes.size();
    if (size < 8 || std::memcmp(data, "\x89PNG\r\n\x1a\n", 8) != 0)
        return {};

    // The chunks: IHDR first, at most one pHYs before the image data, the IDAT chunks one after
    // another, IEND last and nothing after it; every CRC right.
    quint32 width = 0, height = 0;
    quint32 dotsX = 0, dotsY = 0;
    bool perMetre = false, resolution = false, ended = false;
    std::vector<std::pair<const uchar *, quint32>> imageData;
    qsizetype at = 8;
    while (!ended) {
        if (size - at < 12)
            return {};
        const quint32 length = qFromBigEndian<quint32>(data + at);
        const uchar *type = data + at + 4;
        if (length > 0x7FFFFFFFu || quint64(size - at - 12) < length)
            return {};
        const uchar *body = type + 4;
        if (qFromBigEndian<quint32>(body + length) != libdeflate_crc32(0, type, length + 4))
            return {};
        const bool first = at == 8;
        const auto is = [type](const char *name) { return std::memcmp(type, name, 4) == 0; };
        if (first != is("IHDR"))
            return {};
        if (is("IHDR")) {
            // 8 bits a sample, RGB, deflate, the one filter method, not interlaced.
            if (length != 13 || std::memcmp(body + 8, "\x08\x02\x00\x00\x00", 5) != 0)
                return {};
            width = qFromBigEndian<quint32>(body);
            height = qFromBigEndian<quint32>(body + 4);
        } else if (is("pHYs")) {
            if (length != 9 || resolution || !imageData.empty() || body[8] > 1)
                return {};
            resolution = true;
            dotsX = qFromBigEndian<quint32>(body);
            dotsY = qFromBigEndian<quint32>(body + 4);
            perMetre = body[8] == 1;
        } else if (is("IDAT")) {
            if (!imageData.empty() && imageData.back().first + imageData.back().second + 12 != body)
                return {}; // another chunk between two IDAT chunks
            imageData.emplace_back(body, length);
        } else if (is("IEND")) {
            if (length != 0 || imageData.empty() || at + 12 != size)
                return {};
            ended = true;
        } else {
            return {};
        }
        at += 12 + qsizetype(length);
    }
    if (width == 0 || height == 0 || width > kPngSideLimit || height > kPngSideLimit
        || quint64(width) * height > quint64(kPicturePixelLimit) || dotsX > 0x7FFFFFFFu
        || dotsY > 0x7FFFFFFFu)
        return {};

    // The rows, each a filter byte and the pixels, inflated at once: exactly that many bytes,
    // the stream ending with the last chunk. The image data of several chunks is one stream, put
    // together first; libdeflate inflates a whole stream in one call.
    const qsizetype rowBytes = 1 + 3 * qsizetype(width);
    QByteArray rows(rowBytes * qsizetype(height), Qt::Uninitialized);
    const uchar *stream = imageData.front().first;
    std::size_t streamBytes = imageData.front().second;
    QByteArray joined;
    if (imageData.size() > 1) {
        for (const auto &[chunk, length] : imageData)
            joined.append(reinterpret_cast<const char *>(chunk), length);
        stream = reinterpret_cast<const uchar *>(joined.constData());
        streamBytes = std::size_t(joined.size());
    }
    const std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor *)> inflater(
            libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    if (!inflater)
        return {};
    std::size_t streamUsed = 0, rowsMade = 0;
    if (libdeflate_zlib_decompress_ex(inflater.get(), stream, streamBytes, rows.data(),
                                      std::size_t(rows.size()), &streamUsed, &rowsMade)
                != LIBDEFLATE_SUCCESS
        || streamUsed != streamBytes || rowsMade != std::size_t(rows.size()))
        return {};

    // The pixels as they are, read in place after each row's filter byte, then to Qt's 32-bit
    // RGB in one pass of Qt's own conversion.
    const auto *row = reinterpret_cast<const uchar *>(rows.constData());
    for (quint32 y = 0; y < height; ++y)
        if (row[y * rowBytes] != 0)
            return {}; // a filtered row: Qt's reader reconstructs it
    const QImage packed(row + 1, int(width), int(height), rowBytes, QImage::Format_RGB888);
    if (packed.isNull())
        return {};
    QImage image = packed.convertToFormat(QImage::Format_RGB32);
    if (image.isNull())
        return {};
    // Qt's reader takes each axis of a resolution in pixels a metre that is not 0.
    if (resolution && perMetre) {
        if (dotsX > 0)
            image.setDotsPerMeterX(int(dotsX));
        if (dotsY > 0)
            image.setDotsPerMeterY(int(dotsY));
    }
    return image;
}

QImage loadPicture(const QString &path, Fault *fault)
{
    const auto fail = [&](const Fault &why) {
        if (fault)
            *fault = why;
        return QImage();
    };
    QFile file;
    if (Fault opened = openDataFile(file, path); !opened.ok())
        return fail(opened);
    if (metafileKind(file.peek(64)) != MetafileKind::None)
        return loadMetafile(file, path, fault);
    const QByteArray format = announcedFormat(file.peek(8));
    if (format == "png" && file.size() <= kPlainPngMaxBytes) {
        if (QImage plain = decodePlainPng(file.readAll()); !plain.isNull())
            return plain;
    }
    if (!file.seek(0))
        return fail(Fault::of(FaultKind::CannotReadAgain, path));
    if (Fault cut = cutShort(format, file); !cut.ok()) {
        cut.file = path;
        return fail(cut);
    }
    Fault why = Fault::of(FaultKind::NotDecoded, path);
    for (const QByteArray &attempt : {format, QByteArray()}) {
        if (!file.seek(0)) {
            why = Fault::of(FaultKind::CannotReadAgain, path);
            break;
        }
        QImageReader reader(&file, attempt);
        // A named format loads its own plugin only; without one, every plugin is asked.
        reader.setAutoDetectImageFormat(attempt.isEmpty());
        reader.setDecideFormatFromContent(attempt.isEmpty());
        reader.setAllocationLimit(kPictureAllocationLimitMb);
        if (tooLarge(reader.size(), path, fault))
            return {};
        QImage image = reader.read();
        // What the header did not tell is checked on the picture itself.
        if (!image.isNull() && tooLarge(image.size(), path, fault))
            return {};
        if (!image.isNull())
            return image;
        why = Fault::of(readerFault(reader), path);
        if (attempt.isEmpty() || reader.error() == QImageReader::InvalidDataError)
            break; // a file that its own format cannot decode is not tried again
    }
    return fail(why);
}

Fault checkPicture(const QString &path)
{
    QFile file;
    if (Fault opened = openDataFile(file, path); !opened.ok())
        return opened;
    if (metafileKind(file.peek(64)) != MetafileKind::None) {
        if (file.size() > kMaxMetafileBytes)
            return Fault::of(FaultKind::MetafileTooLarge, path, kMaxMetafileBytes);
        Fault why = checkMetafile(file.readAll(), kPicturePixelLimit);
        if (!why.ok())
            why.file = path;
        return why;
    }
    const QByteArray format = announcedFormat(file.peek(8));
    if (Fault cut = cutShort(format, file); !cut.ok()) {
        cut.file = path;
        return cut;
    }
    // The readers loadPicture would ask, in its order: the first that takes the file is asked
    // the picture's size, which it reads from the header.
    Fault why = Fault::of(FaultKind::UnsupportedFormat, path);
    for (const QByteArray &attempt : {format, QByteArray()}) {
        if (!file.seek(0))
            return Fault::of(FaultKind::CannotReadAgain, path);
        QImageReader reader(&file, attempt);
        reader.setAutoDetectImageFormat(attempt.isEmpty());
        reader.setDecideFormatFromContent(attempt.isEmpty());
        if (reader.canRead())
            return tooLarge(reader.size(), path, &why) ? why : Fault();
        why = Fault::of(readerFault(reader), path);
    }
    return why;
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
