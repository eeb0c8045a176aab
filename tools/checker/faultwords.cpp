#include "faultwords.h"

namespace glim::check {

namespace {

QString n(qint64 figure)
{
    return QString::number(figure);
}

// Why a picture does not decode whole; only for the kinds isInvalidPicture accepts.
QString pictureReason(const Fault &f)
{
    switch (f.kind) {
    case FaultKind::MetafileTooLarge:
        return QStringLiteral("metafile of more than %1 bytes").arg(n(f.figures[0]));
    case FaultKind::PictureTooLarge:
        return QStringLiteral("%1 x %2 pixels, more than the %3 shown")
                .arg(n(f.figures[0]), n(f.figures[1]), n(f.figures[2]));
    case FaultKind::CutInHeader:
        return QStringLiteral("cut short inside its header (%1 bytes)").arg(n(f.figures[0]));
    case FaultKind::CutShortOf:
        return QStringLiteral("cut short: %1 of the %2 bytes its header announces")
                .arg(n(f.figures[0]), n(f.figures[1]));
    case FaultKind::CutShortLess:
        return QStringLiteral("cut short: %1 bytes, less than its header announces")
                .arg(n(f.figures[0]));
    case FaultKind::NoEndMarker:
        return QStringLiteral("cut short: no end marker after its image data");
    case FaultKind::NoTrailer: return QStringLiteral("cut short: no trailer after its frames");
    case FaultKind::UnsupportedFormat:
        return QStringLiteral("not a picture in a format the program reads");
    case FaultKind::DamagedPicture:
        return QStringLiteral("its picture data is damaged or cut short");
    case FaultKind::NotReadToEnd: return QStringLiteral("the file could not be read to its end");
    case FaultKind::NotAMetafile: return QStringLiteral("not a metafile");
    case FaultKind::MetaNoUnitsPerInch:
        return QStringLiteral("placeable header gives no units per inch");
    case FaultKind::MetaNoHeader: return QStringLiteral("no metafile header");
    case FaultKind::EmfHeaderCut: return QStringLiteral("enhanced metafile header cut short");
    case FaultKind::EmfNoDevice: return QStringLiteral("the reference device has no size");
    case FaultKind::MetaCutShortOf:
        return QStringLiteral("file cut short: %1 of %2 bytes")
                .arg(n(f.figures[0]), n(f.figures[1]));
    case FaultKind::MetaCutInRecord:
        return QStringLiteral("file cut short inside the record at byte %1").arg(n(f.figures[0]));
    case FaultKind::MetaRecordOverrun:
        return QStringLiteral("record of type 0x%1 at byte %2 does not fit its own size")
                .arg(QString::number(f.figures[1], 16), n(f.figures[0]));
    case FaultKind::MetaNoEndRecord:
        return QStringLiteral("no end-of-file record: the file is cut short");
    case FaultKind::MetaNoSize:
        return QStringLiteral("no placeable header and no window extent: no size");
    case FaultKind::MetaEmpty:
        return QStringLiteral("empty picture (%1 x %2)").arg(n(f.figures[0]), n(f.figures[1]));
    case FaultKind::MetaTooLarge:
        return QStringLiteral("picture of %1 x %2 pixels is larger than the %3 pixels allowed")
                .arg(n(f.figures[0]), n(f.figures[1]), n(f.figures[2]));
    case FaultKind::MetaNoMemory: return QStringLiteral("no memory for the picture");
    default: return QStringLiteral("the picture could not be decoded");
    }
}

QString because(const QString &reason)
{
    return reason.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(reason);
}

QString what(const Fault &f)
{
    const QString notAFile = QStringLiteral("%1, not a regular file: not read");
    switch (f.kind) {
    case FaultKind::None: return {};
    case FaultKind::FileNotFound: return QStringLiteral("file not found");
    case FaultKind::PathNotFound: return QStringLiteral("path not found");
    case FaultKind::LinkLoop: return QStringLiteral("links that lead round in a loop: not read");
    case FaultKind::CannotRead: return QStringLiteral("cannot be read") + because(f.detail);
    case FaultKind::IsFolder: return notAFile.arg(QStringLiteral("a folder"));
    case FaultKind::IsNamedPipe: return notAFile.arg(QStringLiteral("a named pipe"));
    case FaultKind::IsDevice: return notAFile.arg(QStringLiteral("a device"));
    case FaultKind::IsSocket: return notAFile.arg(QStringLiteral("a socket"));
    case FaultKind::IsSpecialFile: return notAFile.arg(QStringLiteral("a special file"));
    case FaultKind::LinkOut:
        return QStringLiteral("a link that leads out of the data folder (to %1): not read")
                .arg(f.detail);
    case FaultKind::TextTooLarge:
        return QStringLiteral("file too large (more than %1 bytes)").arg(n(f.figures[0]));
    case FaultKind::ReadError: return QStringLiteral("read error") + because(f.detail);
    case FaultKind::PastEnd:
        return QStringLiteral("input past end of file (%1 lines, %2 needed)")
                .arg(n(f.figures[0]), n(f.figures[1]));
    case FaultKind::CannotReadAgain: return QStringLiteral("cannot be read again from its start");
    case FaultKind::SoundTooLarge:
        return QStringLiteral("%1 bytes, more than a sound file may hold").arg(n(f.figures[0]));
    case FaultKind::BadSound: return f.detail;
    case FaultKind::TooManyRecords:
        return QStringLiteral("the record folder holds %1 files, at most %2 are allowed "
                              "(index out of range)")
                .arg(n(f.figures[0]), n(f.figures[1]));
    case FaultKind::CannotWrite: return QStringLiteral("cannot be written") + because(f.detail);
    case FaultKind::WriteFailed: return QStringLiteral("write failed") + because(f.detail);
    case FaultKind::CannotReplace:
        return QStringLiteral("could not replace the old file") + because(f.detail);
    case FaultKind::NoConfigFolder:
        return QStringLiteral("cannot be replaced, and there is no configuration folder for a "
                              "copy of it");
    case FaultKind::CannotMakeFolder: return QStringLiteral("cannot be made");
    case FaultKind::NotWrittenNotAFile: return QStringLiteral("not a regular file: not written");
    case FaultKind::RowTooShort:
        return QStringLiteral("row %1 is shorter than its number prefix").arg(n(f.figures[0]));
    case FaultKind::NotInIndex:
        return QStringLiteral("row %1: \"%2\" is not a name of the catalogue index")
                .arg(n(f.figures[0]), f.detail);
    case FaultKind::NoRecordYet:
        return QStringLiteral("no record has been found yet for row %1").arg(n(f.figures[0]));
    case FaultKind::MediaKeyNotPlain:
        return QStringLiteral("media key \"%1\" is not a plain file name").arg(f.detail);
    default: break;
    }
    return QStringLiteral("invalid picture (%1)").arg(pictureReason(f));
}

} // namespace

QString describe(const Fault &fault)
{
    const QString text = what(fault);
    if (text.isEmpty() || fault.file.isEmpty())
        return text;
    return fault.file + QStringLiteral(": ") + text;
}

} // namespace glim::check
