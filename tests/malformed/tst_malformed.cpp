// A data folder broken in one way at a time, each case one class of fault. Start-up either
// refuses with a clear error or the window comes up; a broken pick gives the one failure
// message; and afterwards the window still answers: a good pick shows its record.

#include "fixture.h"
#include "metawriter.h"
#include "ordinaryuser.h"
#include "testwindow.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>
#include <QThreadPool>

#include <optional>

#include <sys/stat.h>
#include <unistd.h>

using fixture::DataFolder;

namespace {

enum class Fault {
    Missing,
    Truncated,
    Empty,
    Garbage,
    HugeLine,
    Directory,
    Unreadable,
    LinkLoop,
    ShiftedIndex,
    NamedPipe,
    LinkOut,
    DeviceLink,
    CutBitmap
};

QByteArray pngBytes()
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// Breaks `file` of the standard data in the way `fault` names.
void breakFile(DataFolder &data, const QString &file, Fault fault)
{
    const QString path = data.path(file);
    switch (fault) {
    case Fault::Missing: data.remove(file); break;
    case Fault::Truncated:
        data.bytes(file,
                   file.endsWith(".dat") ? metawriter::Wmf(QRect(0, 0, 30, 30), 96).bytes().left(30)
                                         : pngBytes().left(40));
        break;
    case Fault::Empty: data.bytes(file, QByteArray()); break;
    case Fault::Garbage:
        data.bytes(file, QByteArray("\x89PNG\r\n\x1a\n garbage \xff\x00\x01", 20));
        break;
    case Fault::HugeLine: {
        QStringList lines = DataFolder::record(8);
        lines[7] = QString(9 * 1024 * 1024, QLatin1Char('z'));
        data.text(file, lines);
        break;
    }
    case Fault::Directory:
        data.remove(file);
        QDir().mkpath(path);
        break;
    case Fault::Unreadable: QFile::setPermissions(path, QFileDevice::Permissions()); break;
    case Fault::LinkLoop:
        data.remove(file);
        QFile::link(path + ".other", path);
        QFile::link(path, path + ".other");
        break;
    case Fault::NamedPipe:
        data.remove(file);
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        break;
    case Fault::LinkOut: {
        // A good file of its kind, but outside the data folder.
        const QString outside = data.path("outside-" + QFileInfo(path).fileName());
        QFile::copy(path, outside);
        data.remove(file);
        QFile::link(outside, path);
        break;
    }
    case Fault::DeviceLink:
        data.remove(file);
        QFile::link("/dev/zero", path);
        break;
    case Fault::CutBitmap: {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::green);
        QByteArray bmp;
        QBuffer buffer(&bmp);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "BMP");
        data.bytes(file, bmp.left(55)); // the header and one byte of the pixels
        break;
    }
    case Fault::ShiftedIndex:
        // A stray file that sorts second moves every record one place along; the last goes.
        data.remove("data/pid/" + DataFolder::recordFile(255));
        data.bytes("data/pid/q.glm", "stray");
        break;
    }
}

} // namespace

Q_DECLARE_METATYPE(Fault)

class TestMalformed : public QObject
{
    Q_OBJECT
private slots:
    void brokenFile_data();
    void brokenFile();
    void startUpMessageIsRussian_data();
    void startUpMessageIsRussian();
    void startRemovesStaleSaveTemporaries();
};

void TestMalformed::brokenFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<glim::FaultKind>("stop"); // None: start-up succeeds
    QTest::addColumn<int>("failures");         // failure messages after the pick of row 8
    QTest::addColumn<int>("shownRow");         // whose record row 8 shows; -1: none
    QTest::addColumn<int>("goodRow"); // whose record row 20 shows next; -1: that pick fails too

    const QString record = "data/pid/" + DataFolder::recordFile(8);
    const QString picture = "data/ppd/" + DataFolder::key(8) + ".glm";
    QTest::newRow("truncated picture")
            << picture << Fault::Truncated << glim::FaultKind::None << 1 << 8 << 20;
    // The lamp is lit before the record is read: every pick fails.
    QTest::newRow("truncated metafile lamp")
            << "data/l2.dat" << Fault::Truncated << glim::FaultKind::None << 1 << -1 << -1;
    QTest::newRow("truncated fixed metafile") << "data/glmlogo.dat" << Fault::Truncated
                                              << glim::FaultKind::MetaNoHeader << 0 << -1 << 0;
    // The about page's logo is not on show at start, and is not decoded there, but a fault its
    // header or its length shows stops the start all the same.
    QTest::newRow("truncated about logo") << "data/logqvx.dat" << Fault::Truncated
                                          << glim::FaultKind::MetaNoHeader << 0 << -1 << 0;
    QTest::newRow("about logo bitmap cut short")
            << "data/logqvx.dat" << Fault::CutBitmap << glim::FaultKind::CutShortOf << 0 << -1 << 0;
    QTest::newRow("directory for the about logo")
            << "data/logqvx.dat" << Fault::Directory << glim::FaultKind::IsFolder << 0 << -1 << 0;
    QTest::newRow("empty settings")
            << "data/iniopt.dat" << Fault::Empty << glim::FaultKind::PastEnd << 0 << -1 << 0;
    QTest::newRow("empty record") << record << Fault::Empty << glim::FaultKind::None << 1 << -1
                                  << 20;
    QTest::newRow("garbage picture")
            << picture << Fault::Garbage << glim::FaultKind::None << 1 << 8 << 20;
    QTest::newRow("huge description line")
            << record << Fault::HugeLine << glim::FaultKind::None << 1 << -1 << 20;
    QTest::newRow("directory for the name list")
            << "data/ininame.dat" << Fault::Directory << glim::FaultKind::IsFolder << 0 << -1 << 0;
    QTest::newRow("directory for a picture")
            << picture << Fault::Directory << glim::FaultKind::None << 1 << 8 << 20;
    QTest::newRow("picture in a loop of links")
            << picture << Fault::LinkLoop << glim::FaultKind::None << 1 << 8 << 20;
    QTest::newRow("unreadable record")
            << record << Fault::Unreadable << glim::FaultKind::None << 1 << -1 << 20;
    // The listing holds files only: a record that is no file moves the later ones back a place.
    QTest::newRow("directory for a record")
            << record << Fault::Directory << glim::FaultKind::None << 0 << 9 << 21;
    QTest::newRow("record in a loop of links")
            << record << Fault::LinkLoop << glim::FaultKind::None << 0 << 9 << 21;
    QTest::newRow("stray record shifting the index")
            << "data/pid" << Fault::ShiftedIndex << glim::FaultKind::None << 0 << 7 << 19;
    // Special files and links out: refused without waiting, the file named.
    QTest::newRow("named pipe for the settings") << "data/iniopt.dat" << Fault::NamedPipe
                                                 << glim::FaultKind::IsNamedPipe << 0 << -1 << 0;
    QTest::newRow("named pipe for the name list") << "data/ininame.dat" << Fault::NamedPipe
                                                  << glim::FaultKind::IsNamedPipe << 0 << -1 << 0;
    QTest::newRow("named pipe for a fixed picture")
            << "data/l3.dat" << Fault::NamedPipe << glim::FaultKind::IsNamedPipe << 0 << -1 << 0;
    QTest::newRow("named pipe for the lit lamp")
            << "data/l2.dat" << Fault::NamedPipe << glim::FaultKind::None << 1 << -1 << -1;
    // The listing holds files only, so a record that is a pipe moves the later ones back a place.
    QTest::newRow("named pipe for a record")
            << record << Fault::NamedPipe << glim::FaultKind::None << 0 << 9 << 21;
    QTest::newRow("named pipe for a picture")
            << picture << Fault::NamedPipe << glim::FaultKind::None << 1 << 8 << 20;
    QTest::newRow("settings linked out of the data folder")
            << "data/iniopt.dat" << Fault::LinkOut << glim::FaultKind::LinkOut << 0 << -1 << 0;
    QTest::newRow("fixed picture linked out of the data folder")
            << "data/glmlogo.dat" << Fault::LinkOut << glim::FaultKind::LinkOut << 0 << -1 << 0;
    QTest::newRow("record linked out of the data folder")
            << record << Fault::LinkOut << glim::FaultKind::None << 1 << -1 << 20;
    QTest::newRow("picture linked out of the data folder")
            << picture << Fault::LinkOut << glim::FaultKind::None << 1 << 8 << 20;
    QTest::newRow("picture linked to a device")
            << picture << Fault::DeviceLink << glim::FaultKind::None << 1 << 8 << 20;
    QTest::newRow("fixed picture linked to a device")
            << "data/l1.dat" << Fault::DeviceLink << glim::FaultKind::IsDevice << 0 << -1 << 0;
    // A bitmap cut short is a failure, never a picture with a made-up part.
    QTest::newRow("bitmap lamp cut short")
            << "data/l1.dat" << Fault::CutBitmap << glim::FaultKind::CutShortOf << 0 << -1 << 0;
    QTest::newRow("bitmap picture cut short")
            << picture << Fault::CutBitmap << glim::FaultKind::None << 1 << 8 << 20;
}

void TestMalformed::brokenFile()
{
    QFETCH(QString, file);
    QFETCH(Fault, fault);
    QFETCH(glim::FaultKind, stop);
    QFETCH(int, failures);
    QFETCH(int, shownRow);
    QFETCH(int, goodRow);

    TestWindow w;
    w.data.standard();
    // A file no one may read is a fault only for a user the bits bind, which root is not: that
    // case runs as an ordinary user, who must first be let into the fixture's folders.
    std::optional<OrdinaryUser> user;
    if (fault == Fault::Unreadable)
        OrdinaryUser::readable(w.data.programFolder());
    breakFile(w.data, file, fault);
    if (fault == Fault::Unreadable) {
        user.emplace();
        QVERIFY2(user->ok(), "cannot take the identity of an ordinary user");
    }
    const QString error = w.start();
    if (stop != glim::FaultKind::None) {
        QVERIFY2(w.startFault.kind == stop, qPrintable(error));
        QVERIFY2(w.startFault.file.endsWith("/" + file), qPrintable(error));
        return;
    }
    QVERIFY2(error.isEmpty(), qPrintable(error));

    w.list()->select(8);
    QCOMPARE(w.failures(), failures);
    if (failures > 0)
        QCOMPARE(w.platform.messages.last().text,
                 QStringLiteral("Не найдены необходимые файлы. Перезапустите Glimarium"));
    if (shownRow >= 0)
        QCOMPARE(w.text("lblInfo1(6)"), DataFolder::record(shownRow).at(0));

    // Still answering: the next pick is handled as the data now says.
    w.list()->select(20);
    QCOMPARE(w.failures(), failures + (goodRow < 0 ? 1 : 0));
    if (goodRow >= 0)
        QCOMPARE(w.text("lblInfo1(6)"), DataFolder::record(goodRow).at(0));
}

void TestMalformed::startUpMessageIsRussian_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<Fault>("fault");
    QTest::newRow("missing settings") << "data/iniopt.dat" << Fault::Missing;
    QTest::newRow("missing picture") << "data/glmlogo2.dat" << Fault::Missing;
    QTest::newRow("empty settings") << "data/iniopt.dat" << Fault::Empty;
    QTest::newRow("bitmap cut short") << "data/l1.dat" << Fault::CutBitmap;
    QTest::newRow("metafile cut short") << "data/glmlogo.dat" << Fault::Truncated;
    QTest::newRow("garbage picture") << "data/UD.dat" << Fault::Garbage;
    QTest::newRow("named pipe") << "data/ininame.dat" << Fault::NamedPipe;
    QTest::newRow("folder") << "data/logqvx.dat" << Fault::Directory;
    QTest::newRow("link to a device") << "data/l3.dat" << Fault::DeviceLink;
    QTest::newRow("link out") << "data/glmlogo.dat" << Fault::LinkOut;
    QTest::newRow("links in a loop") << "data/cur.dat" << Fault::LinkLoop;
}

// The message a failed start shows is Russian: once the file it names (and, for a link out,
// where the link leads) is taken out, no word of Latin letters is left.
void TestMalformed::startUpMessageIsRussian()
{
    QFETCH(QString, file);
    QFETCH(Fault, fault);
    TestWindow w;
    w.data.standard();
    breakFile(w.data, file, fault);
    QVERIFY(!w.start().isEmpty());
    QCOMPARE(w.startFault.file, w.data.path(file));
    const QString message = glim::Osnova::startUpFailureText(w.startFault);
    QVERIFY2(message.contains(w.data.path(file) + ": "), qPrintable(message));
    QString words = message;
    words.remove(w.startFault.file);
    if (w.startFault.kind == glim::FaultKind::LinkOut)
        words.remove(w.startFault.detail);
    const QRegularExpression latin(QStringLiteral("[A-Za-z]+"));
    QVERIFY2(!words.contains(latin), qPrintable(message));
    QVERIFY2(words.contains(QRegularExpression(QStringLiteral("[а-яё]{4,}"))), qPrintable(message));
}

void TestMalformed::startRemovesStaleSaveTemporaries()
{
    // A save killed part-way leaves its temporary file; the next start takes away the one that
    // is a minute old, once its first frame is on screen, and leaves the one another copy may be
    // writing now.
    TestWindow w;
    w.data.standard();
    const QString stale = w.data.path("data/iniopt.dat.glimsave-Ab12Cd");
    const QString running = w.data.path("data/iniopt.dat.glimsave-Ef34Gh");
    for (const QString &file : {stale, running}) {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("True\r\n");
        f.flush();
        if (file == stale)
            f.setFileTime(QDateTime::currentDateTime().addSecs(-120),
                          QFileDevice::FileModificationTime);
    }
    QCOMPARE(w.start(), QString());
    QTRY_VERIFY(!QFile::exists(stale));
    QThreadPool::globalInstance()->waitForDone();
    QVERIFY(QFile::exists(running));
}

QTEST_MAIN(TestMalformed)
#include "tst_malformed.moc"
