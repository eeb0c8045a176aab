#include "core/faulttext.h"

namespace glim {

bool isInvalidPicture(FaultKind kind)
{
    switch (kind) {
    case FaultKind::MetafileTooLarge:
    case FaultKind::PictureTooLarge:
    case FaultKind::CutInHeader:
    case FaultKind::CutShortOf:
    case FaultKind::CutShortLess:
    case FaultKind::NoEndMarker:
    case FaultKind::NoTrailer:
    case FaultKind::UnsupportedFormat:
    case FaultKind::DamagedPicture:
    case FaultKind::NotReadToEnd:
    case FaultKind::NotDecoded:
    case FaultKind::NotAMetafile:
    case FaultKind::MetaNoUnitsPerInch:
    case FaultKind::MetaNoHeader:
    case FaultKind::EmfHeaderCut:
    case FaultKind::EmfNoDevice:
    case FaultKind::MetaCutShortOf:
    case FaultKind::MetaCutInRecord:
    case FaultKind::MetaRecordOverrun:
    case FaultKind::MetaNoEndRecord:
    case FaultKind::MetaNoSize:
    case FaultKind::MetaEmpty:
    case FaultKind::MetaTooLarge:
    case FaultKind::MetaNoMemory: return true;
    default: return false;
    }
}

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
        return QStringLiteral("метафайл больше %1 байт").arg(n(f.figures[0]));
    case FaultKind::PictureTooLarge:
        return QStringLiteral("%1 × %2 точек, больше допустимых %3")
                .arg(n(f.figures[0]), n(f.figures[1]), n(f.figures[2]));
    case FaultKind::CutInHeader:
        return QStringLiteral("файл обрывается в заголовке (%1 байт)").arg(n(f.figures[0]));
    case FaultKind::CutShortOf:
        return QStringLiteral("файл обрывается: %1 байт из %2, объявленных в заголовке")
                .arg(n(f.figures[0]), n(f.figures[1]));
    case FaultKind::CutShortLess:
        return QStringLiteral("файл обрывается: %1 байт, меньше, чем объявлено в заголовке")
                .arg(n(f.figures[0]));
    case FaultKind::NoEndMarker:
        return QStringLiteral("файл обрывается: после данных изображения нет метки конца");
    case FaultKind::NoTrailer:
        return QStringLiteral("файл обрывается: после кадров нет завершающего байта");
    case FaultKind::UnsupportedFormat:
        return QStringLiteral("это не изображение в формате, который читает программа");
    case FaultKind::DamagedPicture:
        return QStringLiteral("данные изображения повреждены или обрываются");
    case FaultKind::NotReadToEnd: return QStringLiteral("файл не удалось дочитать до конца");
    case FaultKind::NotAMetafile: return QStringLiteral("это не метафайл");
    case FaultKind::MetaNoUnitsPerInch:
        return QStringLiteral("в заголовке метафайла не указано, сколько единиц в дюйме");
    case FaultKind::MetaNoHeader: return QStringLiteral("у метафайла нет заголовка");
    case FaultKind::EmfHeaderCut:
        return QStringLiteral("расширенный метафайл обрывается в заголовке");
    case FaultKind::EmfNoDevice:
        return QStringLiteral("у устройства, для которого нарисован метафайл, нет размера");
    case FaultKind::MetaCutShortOf:
        return QStringLiteral("файл обрывается: %1 байт из %2")
                .arg(n(f.figures[0]), n(f.figures[1]));
    case FaultKind::MetaCutInRecord:
        return QStringLiteral("файл обрывается внутри записи на байте %1").arg(n(f.figures[0]));
    case FaultKind::MetaRecordOverrun:
        return QStringLiteral("запись типа %1 на байте %2 не умещается в свой размер")
                .arg(n(f.figures[1]), n(f.figures[0]));
    case FaultKind::MetaNoEndRecord:
        return QStringLiteral("нет записи о конце файла: файл обрывается");
    case FaultKind::MetaNoSize:
        return QStringLiteral("нет ни заголовка с размером, ни размера окна: размер неизвестен");
    case FaultKind::MetaEmpty:
        return QStringLiteral("пустое изображение (%1 × %2)").arg(n(f.figures[0]), n(f.figures[1]));
    case FaultKind::MetaTooLarge:
        return QStringLiteral("изображение %1 × %2 точек больше допустимых %3")
                .arg(n(f.figures[0]), n(f.figures[1]), n(f.figures[2]));
    case FaultKind::MetaNoMemory: return QStringLiteral("не хватает памяти для изображения");
    default: return QStringLiteral("изображение не удалось раскодировать");
    }
}

// A reason the system gave, in brackets, when there is one.
QString because(const QString &reason)
{
    return reason.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(reason);
}

QString what(const Fault &f)
{
    const QString notAFile = QStringLiteral("%1, а не обычный файл: не прочитан");
    switch (f.kind) {
    case FaultKind::None: return {};
    case FaultKind::FileNotFound: return QStringLiteral("файл не найден");
    case FaultKind::PathNotFound: return QStringLiteral("папка не найдена");
    case FaultKind::LinkLoop: return QStringLiteral("ссылки ведут по кругу: не прочитан");
    case FaultKind::CannotRead: return QStringLiteral("не читается") + because(f.detail);
    case FaultKind::IsFolder: return notAFile.arg(QStringLiteral("папка"));
    case FaultKind::IsNamedPipe: return notAFile.arg(QStringLiteral("именованный канал"));
    case FaultKind::IsDevice: return notAFile.arg(QStringLiteral("устройство"));
    case FaultKind::IsSocket: return notAFile.arg(QStringLiteral("сокет"));
    case FaultKind::IsSpecialFile: return notAFile.arg(QStringLiteral("особый файл"));
    case FaultKind::LinkOut:
        return QStringLiteral("ссылка, ведущая за пределы папки с данными (в %1): не прочитан")
                .arg(f.detail);
    case FaultKind::TextTooLarge:
        return QStringLiteral("файл слишком велик (больше %1 байт)").arg(n(f.figures[0]));
    case FaultKind::ReadError: return QStringLiteral("ошибка чтения") + because(f.detail);
    case FaultKind::PastEnd:
        return QStringLiteral("файл кончается раньше времени (строк в нём: %1, нужно: %2)")
                .arg(n(f.figures[0]), n(f.figures[1]));
    case FaultKind::CannotReadAgain: return QStringLiteral("не удаётся прочитать ещё раз с начала");
    case FaultKind::SoundTooLarge:
        return QStringLiteral("%1 байт, больше, чем может быть в звуковом файле")
                .arg(n(f.figures[0]));
    // The header reader's own finding is for whoever prepares the data folder.
    case FaultKind::BadSound:
        return QStringLiteral("не волновой файл из тех, что программа воспроизводит");
    case FaultKind::TooManyRecords:
        return QStringLiteral("в папке записей файлов: %1, а допускается не больше %2 (индекс "
                              "вне диапазона)")
                .arg(n(f.figures[0]), n(f.figures[1]));
    case FaultKind::CannotWrite: return QStringLiteral("не записывается") + because(f.detail);
    case FaultKind::WriteFailed: return QStringLiteral("запись не удалась") + because(f.detail);
    case FaultKind::CannotReplace:
        return QStringLiteral("не удалось заменить старый файл") + because(f.detail);
    case FaultKind::NoConfigFolder:
        return QStringLiteral("файл нельзя заменить, а папки настроек для его копии нет");
    case FaultKind::CannotMakeFolder: return QStringLiteral("папку не удаётся создать");
    case FaultKind::NotWrittenNotAFile: return QStringLiteral("не обычный файл: не записан");
    case FaultKind::RowTooShort:
        return QStringLiteral("строка %1 короче номера, с которого она начинается")
                .arg(n(f.figures[0]));
    case FaultKind::NotInIndex:
        return QStringLiteral("строка %1: «%2» — не имя из указателя каталога")
                .arg(n(f.figures[0]), f.detail);
    case FaultKind::NoRecordYet:
        return QStringLiteral("для строки %1 ещё не найдено ни одной записи").arg(n(f.figures[0]));
    case FaultKind::MediaKeyNotPlain:
        return QStringLiteral("ключ «%1» — не простое имя файла").arg(f.detail);
    default: break;
    }
    return QStringLiteral("негодное изображение (%1)").arg(pictureReason(f));
}

} // namespace

QString faultText(const Fault &fault)
{
    const QString text = what(fault);
    if (text.isEmpty() || fault.file.isEmpty())
        return text;
    return fault.file + QStringLiteral(": ") + text;
}

QStringList faultTexts(const QList<Fault> &faults)
{
    QStringList texts;
    for (const Fault &fault : faults)
        texts.append(faultText(fault));
    return texts;
}

} // namespace glim
