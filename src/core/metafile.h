#pragma once
// Windows metafiles (WMF, with or without the placeable header) and enhanced metafiles (EMF),
// drawn with QPainter into an image at their own size, so that the program shows them exactly
// like a bitmap of that size.
//
// The reader is our own and small on purpose: it knows the records that drawings really use
// (mapping, pens, brushes, fonts and text, lines and shapes, clipping, saved states, paths and
// device-independent bitmaps) and skips the rest. Every read goes through one bounds-checked
// cursor over the record it belongs to, every count is checked against the bytes that remain
// before it is used, the object tables and the saved-state stack have fixed bounds, and the
// picture's size is checked against a pixel limit before anything is allocated. A reader bounded
// to what our pictures use, checked at every read, needs no new dependency and is fuzzed with the
// rest of the core.

#include "core/fault.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace glim {

enum class MetafileKind { None, Wmf, Emf };

// The kind a file's first bytes announce (at least 44 bytes are needed to see an EMF).
MetafileKind metafileKind(const QByteArray &head);

// Largest metafile read at all, in bytes.
inline constexpr qint64 kMaxMetafileBytes = 16 * 1024 * 1024;

// Draws a whole metafile. A picture of more than `maxPixels` pixels, a file cut short or a
// record that contradicts its own size gives a null image and the fault (of no file) in `fault`.
QImage renderMetafile(const QByteArray &bytes, qint64 maxPixels, Fault *fault);

// What renderMetafile checks before it draws: the header, every record's size and the picture's
// size. Empty when it would go on to draw; else the fault, of no file.
Fault checkMetafile(const QByteArray &bytes, qint64 maxPixels);

} // namespace glim
