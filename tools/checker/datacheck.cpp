#include "datacheck.h"
#include "faultwords.h"

#include "core/catalogueindex.h"
#include "core/datadir.h"
#include "core/datafiles.h"
#include "core/listrows.h"
#include "core/picture.h"
#include "core/recordlines.h"
#include "core/settingsfile.h"
#include "core/settingssave.h"
#include "core/textfile.h"
#include "core/wavfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <algorithm>
#include <optional>

namespace glim::check {

QList<int> badgeNumbers()
{
    QList<int> numbers;
    for (int n = 0; n < badgerow::kCount; ++n) {
        if (n != badgerow::kFirstBlank && n != badgerow::kSecondBlank)
            numbers.append(n);
    }
    return numbers;
}

QList<int> ballNumbers()
{
    QList<int> numbers;
    for (int n = 0; n < ballrow::kCount; ++n)
        numbers.append(n);
    return numbers;
}

namespace {

QString fixed(const char *text)
{
    return QString::fromLatin1(text);
}

bool isEntryRow(int row)
{
    return (row >= listrow::kFirstEntry && row < listrow::kSecondSeparatorAbove)
            || row > listrow::kSecondSeparatorBelow;
}

// What keeps bytes from being Windows-1251 text as the program shows it: the one byte that code
// page leaves undefined, control characters other than line ends and tabs, and text that is in
// fact UTF-8 (which would show as pairs of wrong letters).
QString encodingFault(const QByteArray &bytes)
{
    // UTF-8 first: its Cyrillic letters are byte pairs that include 0x98 ("И").
    if (std::any_of(bytes.begin(), bytes.end(), [](char c) { return c & 0x80; })) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        [[maybe_unused]] const QString decoded = utf8.decode(bytes);
        if (!utf8.hasError())
            return QStringLiteral("UTF-8 text, not Windows-1251: every letter beyond ASCII would "
                                  "show as two wrong ones");
    }
    int line = 1;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes.at(i));
        if (b == '\n' || (b == '\r' && (i + 1 == bytes.size() || bytes.at(i + 1) != '\n')))
            ++line;
        if (b == 0x98)
            return QStringLiteral("line %1: byte 0x98, which Windows-1251 leaves undefined")
                    .arg(line);
        if (b < 0x20 && b != '\r' && b != '\n' && b != '\t')
            return QStringLiteral("line %1: control character 0x%2")
                    .arg(line)
                    .arg(b, 2, 16, QLatin1Char('0'));
    }
    return {};
}

class Checker
{
public:
    explicit Checker(const QString &programFolder) : m_data(programFolder) { }

    QStringList findings;

    QString path(const QString &fixedText) const { return m_data.path(fixedText); }
    QString path(const char *fixedText) const { return m_data.path(fixed(fixedText)); }
    void add(const QString &file, const QString &what)
    {
        findings.append(file + QStringLiteral(": ") + what);
    }
    void add(const Fault &fault) { findings.append(describe(fault)); }

    // Reads `count` lines as the program does (count < 0: all); empty when there is a fault,
    // which is then a finding.
    std::optional<QStringList> lines(const QString &file, int count)
    {
        const TextLines text = readTextLines(file, count);
        if (!text.ok()) {
            add(text.fault);
            return std::nullopt;
        }
        QFile raw;
        if (openDataFile(raw, file).ok()) {
            if (const QString fault = encodingFault(raw.readAll()); !fault.isEmpty())
                add(file, fault);
        }
        return text.lines;
    }

    // Loads a picture as the program does; with a frame, a larger picture is a finding too.
    void picture(const QString &file, QSize frame = {})
    {
        Fault fault;
        const QImage image = loadPicture(file, &fault);
        if (image.isNull()) {
            add(fault);
            return;
        }
        if (frame.isValid() && (image.width() > frame.width() || image.height() > frame.height()))
            add(file,
                QStringLiteral("%1 x %2 pixels, larger than its %3 x %4 frame: cut off")
                        .arg(image.width())
                        .arg(image.height())
                        .arg(frame.width())
                        .arg(frame.height()));
    }

    void settings()
    {
        const QString file = path(datafile::kSettings);
        if (const SettingsRead read = readSettings(file); !read.fault.ok())
            add(read.fault);
        // A save cut off part-way leaves its temporary file; the next start removes it.
        for (const QString &left : staleSaveTemporaries(file))
            add(left,
                QStringLiteral("a temporary file left by a save that was cut off; the program "
                               "removes it at its next start"));
    }

    // Both lists: 256 rows, and in number order every entry row's name must be one the name
    // list holds, or picking it shows nothing new.
    QStringList nameLists()
    {
        const auto read = [&](const char *fixedText) {
            const QString file = path(fixedText);
            const std::optional<QStringList> all = lines(file, -1);
            if (!all)
                return QStringList();
            if (all->size() < listrow::kCount) {
                add(file,
                    QStringLiteral("%1 rows, the list needs %2")
                            .arg(all->size())
                            .arg(listrow::kCount));
                return QStringList();
            }
            if (all->size() > listrow::kCount)
                add(file,
                    QStringLiteral("%1 rows; only the first %2 are read")
                            .arg(all->size())
                            .arg(listrow::kCount));
            return all->mid(0, listrow::kCount);
        };
        const QStringList byName = read(datafile::kNameListAtStart);
        const QStringList byNumber = read(datafile::kNameListByNumber);
        if (byName.isEmpty() || byNumber.isEmpty())
            return byName;
        const QSet<QString> names(byName.begin(), byName.end());
        for (int row = 0; row < listrow::kCount; ++row) {
            if (!isEntryRow(row))
                continue;
            const QString name = byNumber.at(row).mid(listrow::kNumberPrefix);
            if (!names.contains(name))
                add(path(datafile::kNameListByNumber),
                    QStringLiteral("row %1: \"%2\" is not a name of %3")
                            .arg(row)
                            .arg(name, QFileInfo(path(datafile::kNameListAtStart)).fileName()));
        }
        return byName;
    }

    // The record folder paired with the name list by position, and every record with its media.
    void records(const QStringList &nameRows)
    {
        const QString folder = path(datafile::kRecords);
        bool exists = false;
        const QStringList listing = listFolder(folder, &exists);
        if (!exists) {
            add(folder, QStringLiteral("path not found"));
            return;
        }
        CatalogueIndex index;
        if (Fault fault = index.build(nameRows, listing); !fault.ok()) {
            fault.file = folder;
            findings.append(describe(fault) + QStringLiteral(": the program does not start"));
        } else if (listing.size() != listrow::kCount) {
            add(folder,
                QStringLiteral("%1 files; the list pairs its %2 rows with exactly %2")
                        .arg(listing.size())
                        .arg(listrow::kCount));
        }

        QStringList files{fixed(datafile::kFirstSectionRecord),
                          fixed(datafile::kSecondSectionRecord)};
        for (const QString &name : listing)
            files.append(fixed(datafile::kRecordPrefix) + name);
        files.removeDuplicates();
        QSet<QString> seen;
        for (const QString &text : std::as_const(files)) {
            const QString file = path(text);
            if (seen.contains(file))
                continue;
            seen.insert(file);
            record(file);
        }

        // Pairing: the record found for an entry row is titled with that row's name (the data
        // titles each record "number name"). A shifted listing shows the wrong creature.
        if (nameRows.size() != listrow::kCount)
            return;
        for (int row = 0; row < listrow::kCount; ++row) {
            if (!isEntryRow(row))
                continue;
            const QString name = nameRows.at(row);
            bool found = false;
            const QString paired = index.fileFor(name, &found);
            if (!found || paired.isEmpty()) {
                add(path(datafile::kNameListAtStart),
                    QStringLiteral("row %1: \"%2\" has no record in %3")
                            .arg(row)
                            .arg(name, folder));
                continue;
            }
            const QString file = path(fixed(datafile::kRecordPrefix) + paired);
            const TextLines title = readTextLines(file, recordline::kTitle + 1);
            if (title.ok() && !title.lines.at(recordline::kTitle).contains(name))
                add(file,
                    QStringLiteral("paired with row %1 \"%2\" but titled \"%3\"")
                            .arg(row)
                            .arg(name, title.lines.at(recordline::kTitle)));
        }
    }

    void record(const QString &file)
    {
        const std::optional<QStringList> all = lines(file, -1);
        if (!all)
            return;
        static_assert(recordline::kCount == 9, "the findings below say nine");
        if (all->size() < recordline::kCount) {
            add(file, QStringLiteral("%1 lines, a record has nine").arg(all->size()));
            return;
        }
        if (all->size() > recordline::kCount)
            add(file, QStringLiteral("%1 lines; only the first nine are read").arg(all->size()));
        const QString key = all->at(recordline::kMediaKey);
        if (!isSafeMediaKey(key)) {
            add(file, QStringLiteral("media key \"%1\" is not a plain file name").arg(key));
            return;
        }
        picture(m_data.mediaPath(fixed(datafile::kPictureFolder), key,
                                 fixed(datafile::kMediaExtension)),
                kPictureFrame);
        const QString sound = m_data.mediaPath(fixed(datafile::kSoundFolder), key,
                                               fixed(datafile::kMediaExtension));
        // The sound is optional: only one that is there and refused is a fault. One the program
        // would not open (a link out, a named pipe) leaves the sound button off.
        if (QFileInfo::exists(sound)) {
            if (const Fault fault = dataFileFault(sound); !fault.ok())
                findings.append(describe(fault) + QStringLiteral("; the sound button stays off"));
            else if (const WavSound wav = readWavFile(sound); !wav.ok())
                add(wav.fault);
        }
    }

    void fixedPictures()
    {
        for (const char *text :
             {datafile::kLampIdle, datafile::kLampLit, datafile::kDecoration, datafile::kTitleLogo,
              datafile::kLargeLogo, datafile::kBallIcon, datafile::kOrnament, datafile::kArrowFace,
              datafile::kAboutLogo, datafile::kLinkCursor})
            picture(path(text));
    }

    void viewers()
    {
        const auto numbered = [&](const char *prefix, int n) {
            return path(fixed(prefix) + QString::number(n) + fixed(datafile::kMediaExtension));
        };
        for (const int n : badgeNumbers()) {
            picture(numbered(datafile::kBadgePhotoPrefix, n), kPictureFrame);
            picture(numbered(datafile::kBadgePicturePrefix, n), kBadgeFrame);
            lines(numbered(datafile::kBadgeTextPrefix, n), 4);
        }
        for (const int n : ballNumbers()) {
            picture(numbered(datafile::kBallPicturePrefix, n), kPictureFrame);
            lines(numbered(datafile::kBallTextPrefix, n), 3);
        }
    }

    void pages()
    {
        for (const char *text : {datafile::kHelpPage, datafile::kAboutPage})
            lines(path(text), -1);
    }

private:
    DataDir m_data;
};

} // namespace

Report checkDataFolder(const QString &dataFolder)
{
    Report report;
    const QFileInfo info(dataFolder);
    if (!info.isDir() || !QDir(dataFolder).isReadable()) {
        report.status = Report::Unreadable;
        report.findings.append(dataFolder
                               + (info.exists() ? QStringLiteral(": not a readable folder")
                                                : QStringLiteral(": folder not found")));
        return report;
    }
    // The program finds its data as the folder "data" beside itself. A folder of another name
    // is checked through a link of that name, so that every path resolves as it would there.
    QString programFolder = info.absolutePath();
    QTemporaryDir stand;
    if (matchName(programFolder, QStringLiteral("data")) != info.fileName()) {
        if (!stand.isValid()
            || !QFile::link(info.absoluteFilePath(), stand.path() + QStringLiteral("/data"))) {
            report.status = Report::Unreadable;
            report.findings.append(dataFolder
                                   + QStringLiteral(": cannot be checked under the name data"));
            return report;
        }
        programFolder = stand.path();
    }

    Checker checker(programFolder);
    checker.settings();
    const QStringList names = checker.nameLists();
    checker.records(names);
    checker.fixedPictures();
    checker.viewers();
    checker.pages();
    report.findings = checker.findings;
    if (programFolder == stand.path()) {
        const QString seen = stand.path() + QStringLiteral("/data");
        for (QString &finding : report.findings)
            finding.replace(seen, info.absoluteFilePath());
    }
    report.status = report.findings.isEmpty() ? Report::Sound : Report::Findings;
    return report;
}

} // namespace glim::check
