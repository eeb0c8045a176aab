#pragma once
// What went wrong with a data file, as a kind and its figures rather than a sentence: the readers
// are shared by the window, which tells its user in Russian (core/faulttext.h), and by the data
// folder checker, which tells whoever prepares a data folder in English, each in its own words.

#include <QString>

namespace glim {

enum class FaultKind {
    None,

    // Opening a data file (core/datadir.h). `detail` of CannotRead is the system's reason.
    FileNotFound,
    PathNotFound, // a folder
    LinkLoop,
    CannotRead,
    IsFolder,
    IsNamedPipe,
    IsDevice,
    IsSocket,
    IsSpecialFile,
    LinkOut, // `detail`: where the links lead

    // Text files: TextTooLarge [limit]; ReadError (`detail`: the system's reason);
    // PastEnd [lines there, lines needed].
    TextTooLarge,
    ReadError,
    PastEnd,

    // Pictures: the file cannot be decoded whole. MetafileTooLarge [limit]; PictureTooLarge
    // [width, height, limit]; CutInHeader [file size]; CutShortOf [file size, size announced];
    // CutShortLess [file size].
    CannotReadAgain,
    MetafileTooLarge,
    PictureTooLarge,
    CutInHeader,
    CutShortOf,
    CutShortLess,
    NoEndMarker,
    NoTrailer,
    UnsupportedFormat,
    DamagedPicture,
    NotReadToEnd,
    NotDecoded,

    // Metafiles, as the metafile reader finds them: MetaCutShortOf [bytes there, bytes
    // announced]; MetaCutInRecord [offset]; MetaRecordOverrun [offset, record type]; MetaEmpty
    // [width, height]; MetaTooLarge [width, height, limit].
    NotAMetafile,
    MetaNoUnitsPerInch,
    MetaNoHeader,
    EmfHeaderCut,
    EmfNoDevice,
    MetaCutShortOf,
    MetaCutInRecord,
    MetaRecordOverrun,
    MetaNoEndRecord,
    MetaNoSize,
    MetaEmpty,
    MetaTooLarge,
    MetaNoMemory,

    // Sounds: SoundTooLarge [file size]; BadSound (`detail`: what the header reader found).
    SoundTooLarge,
    BadSound,

    // The record folder: TooManyRecords [files, most allowed].
    TooManyRecords,

    // Saving the settings. CannotWrite, WriteFailed and CannotReplace carry the system's reason
    // in `detail` when there is one.
    CannotWrite,
    WriteFailed,
    CannotReplace,
    NoConfigFolder,
    CannotMakeFolder,
    NotWrittenNotAFile,

    // A pick of the entry view: RowTooShort [row]; NotInIndex [row] (`detail`: the name);
    // NoRecordYet [row]; MediaKeyNotPlain (`detail`: the key, `file`: the record).
    RowTooShort,
    NotInIndex,
    NoRecordYet,
    MediaKeyNotPlain, // kept last: kLastFaultKind
};

inline constexpr FaultKind kLastFaultKind = FaultKind::MediaKeyNotPlain;

struct Fault {
    FaultKind kind = FaultKind::None;
    QString file;   // the file as its path names it; empty for a fault of a list row
    QString detail; // text the fault carries as it found it (see FaultKind)
    qint64 figures[3] = {};

    bool ok() const { return kind == FaultKind::None; }

    static Fault of(FaultKind kind, const QString &file, qint64 a = 0, qint64 b = 0, qint64 c = 0)
    {
        Fault f;
        f.kind = kind;
        f.file = file;
        f.figures[0] = a;
        f.figures[1] = b;
        f.figures[2] = c;
        return f;
    }
    static Fault with(FaultKind kind, const QString &file, const QString &detail, qint64 a = 0)
    {
        Fault f = of(kind, file, a);
        f.detail = detail;
        return f;
    }
};

// Whether the fault is a picture that does not decode whole ("invalid picture").
bool isInvalidPicture(FaultKind kind);

} // namespace glim
