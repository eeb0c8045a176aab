// The data-pack builder: what it refuses, and the shipped world checked as a reader would.

#include "blocks.h"
#include "core/textfile.h"
#include "core/wavfile.h"
#include "world.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using namespace pack;

namespace {

// A one-creature block with every field; `change` replaces or removes ("-") fields.
QString creatureBlock(int number, const QString &name,
                      const QList<std::pair<QString, QString>> &change = {})
{
    QList<std::pair<QString, QString>> fields = {
            {"name", name},         {"english", "Testling"},
            {"japanese", "Tesuto"}, {"evolutions", "Не эволюционирует"},
            {"type", "Лесной"},     {"height", "40"},
            {"weight", "6,5"},      {"description", "Живёт в тестовом лесу."},
            {"body", "quadruped"},  {"colour", "green"},
            {"cry", "yes"}};
    for (const auto &c : change) {
        for (auto &f : fields) {
            if (f.first == c.first)
                f.second = c.second;
        }
    }
    QString text = QStringLiteral("[%1]\n").arg(number, 3, 10, QLatin1Char('0'));
    for (const auto &f : fields) {
        if (f.second != QLatin1String("-"))
            text += f.first + QStringLiteral(": ") + f.second + QLatin1Char('\n');
    }
    return text;
}

bool anyContains(const QStringList &errors, const QString &part)
{
    for (const QString &e : errors) {
        if (e.contains(part))
            return true;
    }
    return false;
}

QString shippedContent()
{
    return QStringLiteral(GLIM_CONTENT_DIR);
}

} // namespace

class TestBuilder : public QObject
{
    Q_OBJECT
private slots:
    void blockFormat_data();
    void blockFormat();
    void refusals_data();
    void refusals();
    void pairingRefusesAListingOutOfOrder();
    void shippedWorld();
};

void TestBuilder::blockFormat_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error"); // empty: parses
    QTest::newRow("good") << "# c\n[a]\nx: 1\n\ny: два: три\n"
                          << "";
    QTest::newRow("field twice") << "[a]\nx: 1\nx: 2\n"
                                 << "given twice";
    QTest::newRow("field before block") << "x: 1\n[a]\n"
                                        << "before the first";
    QTest::newRow("no colon") << "[a]\njust text\n"
                              << "expected";
    QTest::newRow("control character") << "[a]\nx: a\tb\n"
                                       << "line break or control";
    QTest::newRow("bare cr inside") << "[a]\nx: a\rb\n"
                                    << "line break or control";
}

void TestBuilder::blockFormat()
{
    QFETCH(QString, text);
    QFETCH(QString, error);
    QStringList errors;
    const QList<Block> blocks = parseBlocks(text, "f.txt", &errors);
    if (error.isEmpty()) {
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
        QCOMPARE(blocks.size(), 1);
        QCOMPARE(blocks.first().value("y"), QStringLiteral("два: три"));
    } else {
        QVERIFY2(anyContains(errors, error), qPrintable(errors.join('\n')));
        QVERIFY(anyContains(errors, "f.txt:"));
    }
}

void TestBuilder::refusals_data()
{
    QTest::addColumn<QString>("creatures");
    QTest::addColumn<QString>("error");
    QTest::newRow("katakana") << creatureBlock(1, "Тест", {{"japanese", "ピカ"}})
                              << "cannot be written in Windows-1251";
    QTest::newRow("emoji") << creatureBlock(1, "Тест", {{"description", "Милый 🙂"}})
                           << "cannot be written in Windows-1251";
    QTest::newRow("missing field")
            << creatureBlock(1, "Тест", {{"type", "-"}}) << "missing field \"type\"";
    QTest::newRow("unknown type") << creatureBlock(1, "Тест", {{"type", "Космический"}})
                                  << "not a known type";
    QTest::newRow("weight with a point")
            << creatureBlock(1, "Тест", {{"weight", "6.5"}}) << "decimal comma";
    QTest::newRow("duplicate name")
            << creatureBlock(1, "Тест") + creatureBlock(2, "Тест") << "is also used by";
    QTest::newRow("duplicate number")
            << creatureBlock(1, "Один") + creatureBlock(1, "Два") << "given twice";
    QTest::newRow("chain naming no creature")
            << creatureBlock(1, "Тест", {{"evolutions", "Тест > Никто"}}) << "which is no creature";
    QTest::newRow("missing creatures") << creatureBlock(1, "Тест") << "no creature numbered 002";
}

void TestBuilder::refusals()
{
    QFETCH(QString, creatures);
    QFETCH(QString, error);
    // The shipped content with one creature file replaced by the case.
    QTemporaryDir dir;
    const QString content = dir.path();
    for (const QString &f : QDir(shippedContent()).entryList(QDir::Files))
        QFile::copy(shippedContent() + '/' + f, content + '/' + f);
    QDir(content).mkdir("creatures");
    QFile file(content + "/creatures/case.txt");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(creatures.toUtf8());
    file.close();
    QStringList errors;
    const World world = loadWorld(content, &errors);
    checkWorld(world, &errors);
    planPack(world, &errors);
    QVERIFY2(anyContains(errors, error), qPrintable(errors.join('\n')));
    for (const QString &e : errors) {
        if (e.contains(error) && !e.startsWith("creatures:"))
            QVERIFY2(e.contains("case.txt") || e.contains("pid/"), qPrintable(e)); // names the item
    }
}

void TestBuilder::pairingRefusesAListingOutOfOrder()
{
    QStringList rows, files;
    for (int r = 0; r < 256; ++r) {
        rows << QStringLiteral("row%1").arg(r);
        files << recordFileName(r);
    }
    QStringList errors;
    checkPairing(rows, files, &errors);
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
    files[40] = "A040.glm"; // sorts before every "s" file: every row from 2 to 40 shifts
    checkPairing(rows, files, &errors);
    QVERIFY(anyContains(errors, "row 40 \"row40\" would show"));
    QVERIFY(anyContains(errors, "row 2 "));
}

void TestBuilder::shippedWorld()
{
    QStringList errors;
    const World world = loadWorld(shippedContent(), &errors);
    checkWorld(world, &errors);
    const Pack pack = planPack(world, &errors);
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));

    QStringList problems;
    const auto lines = [&](const QString &path) {
        QStringList out;
        const PackFile *f = pack.find(path);
        if (!f || !f->bytes.endsWith("\r\n")) {
            problems << path + QStringLiteral(": missing or without a final CR LF");
            return out;
        }
        for (const QByteArray &l : glim::splitLines(f->bytes))
            out << glim::decode1251(l);
        return out;
    };
    const auto picture = [&](const QString &path) {
        const PackFile *f = pack.find(path);
        const QImage image = f ? QImage::fromData(f->bytes) : QImage();
        if (image.isNull())
            problems << path + QStringLiteral(": missing or not a picture");
        return image.size();
    };

    // Both lists: 256 rows, the by-number rows "#nnn " + the name written as in the other list.
    const QStringList byName = lines("ininame.dat"), byNumber = lines("ininumber.dat");
    QCOMPARE(byName.size(), 256);
    QCOMPARE(byNumber.size(), 256);
    QSet<QString> entryNames;
    for (int r = 0; r < 256; ++r) {
        const bool entry = (r >= 2 && r <= 152) || r >= 156;
        if (!entry) {
            QCOMPARE(byNumber.at(r), byName.at(r));
            continue;
        }
        const int number = r <= 152 ? r - 1 : r - 4;
        QCOMPARE(byNumber.at(r).left(5),
                 QStringLiteral("#%1 ").arg(number, 3, 10, QLatin1Char('0')));
        entryNames.insert(byNumber.at(r).mid(5));
        entryNames.insert(byName.at(r));
    }
    QCOMPARE(entryNames.size(), 251); // the same 251 names in both lists

    // Every record: nine lines, its picture loads and fits the frame; most have a cry.
    QSet<QString> descriptions;
    int cries = 0;
    for (int r = 0; r < 256; ++r) {
        const QStringList record = lines("pid/" + recordFileName(r));
        QCOMPARE(record.size(), 9);
        const QSize size = picture("ppd/" + record.at(8) + ".glm");
        QVERIFY2(size.width() <= 233 && size.height() <= 244, qPrintable(record.at(0)));
        const bool entry = (r >= 2 && r <= 152) || r >= 156;
        if (!entry)
            continue;
        QVERIFY2(record.at(0).endsWith(' ' + byName.at(r)), qPrintable(record.at(0)));
        QVERIFY2(!descriptions.contains(record.at(7)), qPrintable(record.at(0)));
        descriptions.insert(record.at(7));
        if (const PackFile *cry = pack.find("dns/" + record.at(8) + ".glm")) {
            ++cries;
            // Read as the sound button reads it: a header it accepts, under two seconds.
            const glim::WavInfo wav = glim::parseWav(cry->bytes);
            QVERIFY2(wav.ok(), qPrintable(record.at(0) + ": " + wav.error));
            const double seconds = double(wav.frames()) / wav.sampleRate;
            QVERIFY2(seconds > 0.2 && seconds < 2.0, qPrintable(record.at(0)));
        }
    }
    QVERIFY2(cries >= 200, qPrintable(QString::number(cries)));

    // Badges: 23 numbers with four lines and two pictures; balls: 20 with three lines and one.
    QCOMPARE(pack.badgeRows.size(), 25);
    QVERIFY(pack.badgeRows.at(9).isEmpty() && pack.badgeRows.at(15).isEmpty());
    for (int n = 0; n <= 24; ++n) {
        if (n == 9 || n == 15)
            continue;
        QCOMPARE(lines(QStringLiteral("badge/%1.glm").arg(n)).size(), 4);
        const QSize badge = picture(QStringLiteral("badge/a%1.glm").arg(n));
        QVERIFY(badge.width() <= 63 && badge.height() <= 57);
        picture(QStringLiteral("badge/b%1.glm").arg(n));
    }
    QCOMPARE(pack.ballRows.size(), 20);
    for (int n = 0; n < 20; ++n) {
        QCOMPARE(lines(QStringLiteral("ball/%1.glm").arg(n)).size(), 3);
        picture(QStringLiteral("ball/a%1.glm").arg(n));
        QVERIFY(pack.ballRows.at(n).startsWith(QList<int>{0, 5, 13, 16}.contains(n) ? "Категория "
                                                                                    : "  "));
    }

    // The fixed pictures, the cursor with its hot spot inside it, the pages.
    for (const char *f : {"l1.dat", "l2.dat", "l3.dat", "glmlogo.dat", "glmlogo2.dat", "gball.dat",
                          "ppka.dat", "UD.dat", "logqvx.dat"})
        picture(f);
    // Each but the arrows' face has a sibling for dense screens, drawn at twice its size.
    for (const char *f : {"l1", "l2", "l3", "glmlogo", "glmlogo2", "gball", "ppka", "logqvx"})
        QCOMPARE(picture(QLatin1String(f) + QStringLiteral("@2x.dat")),
                 picture(QLatin1String(f) + QStringLiteral(".dat")) * 2);
    QVERIFY(!pack.find("UD@2x.dat"));
    const QByteArray cur = pack.find("cur.dat")->bytes;
    QCOMPARE(qFromLittleEndian<quint16>(cur.constData() + 2), quint16(2));
    QVERIFY(!QImage::fromData(cur, "CUR").isNull());
    QVERIFY(!lines("plh.dat").isEmpty());
    QVERIFY(!lines("1t.dat").isEmpty());
    QCOMPARE(pack.find("iniopt.dat")->bytes, QByteArray("True\r\nFalse\r\n"));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

QTEST_MAIN(TestBuilder)
#include "tst_builder.moc"
