#include "fixture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QtEndian>
#include <cmath>

namespace fixture {

DataFolder::DataFolder() = default;

QString DataFolder::path(const QString &relative) const
{
    return m_dir.path() + QLatin1Char('/') + relative;
}

void DataFolder::bytes(const QString &relative, const QByteArray &content)
{
    const QString full = path(relative);
    QDir().mkpath(QFileInfo(full).absolutePath());
    QFile file(full);
    file.open(QIODevice::WriteOnly);
    file.write(content);
}

void DataFolder::text(const QString &relative, const QStringList &lines)
{
    QStringEncoder encoder("windows-1251");
    QByteArray content;
    for (const QString &line : lines)
        content += QByteArray(encoder.encode(line)) + "\r\n";
    bytes(relative, content);
}

void DataFolder::picture(const QString &relative, QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    bytes(relative, png);
}

void DataFolder::remove(const QString &relative)
{
    const QString full = path(relative);
    if (QFileInfo(full).isDir())
        QDir(full).removeRecursively();
    else
        QFile::remove(full);
}

static bool isEntry(int row)
{
    return (row >= 2 && row <= 152) || row >= 156;
}

QString DataFolder::name(int row)
{
    // Sorted order of the names is their row order: a fixed prefix and the row number.
    return QStringLiteral("Глим%1").arg(row, 3, 10, QLatin1Char('0'));
}

int DataFolder::number(int row)
{
    // Number order runs the other way within each section, so that both orders differ.
    return row <= 152 ? 153 - row : 407 - row;
}

QString DataFolder::recordFile(int row)
{
    if (row == 0)
        return QStringLiteral("01.glm");
    if (row == 1)
        return QStringLiteral("r8.glm");
    return QStringLiteral("s%1.glm").arg(row, 3, 10, QLatin1Char('0'));
}

QStringList DataFolder::record(int row)
{
    if (row == 0 || row == 154 || !isEntry(row)) {
        const QString s = row == 0 ? QStringLiteral("1") : QStringLiteral("2");
        return {QStringLiteral("Регион ") + s, QStringLiteral("Region ") + s,
                QStringLiteral("Chiiki ") + s, QStringLiteral("—"),
                QStringLiteral("Умеренный"),   QStringLiteral("70"),
                QStringLiteral("20,5"),        QStringLiteral("Описание региона ") + s,
                QStringLiteral("r") + s};
    }
    return {QStringLiteral("№%1 %2").arg(number(row)).arg(name(row)),
            QStringLiteral("English%1").arg(row),
            QStringLiteral("Nihon%1").arg(row),
            QStringLiteral("Эволюция %1").arg(row),
            QStringLiteral("Лесной"),
            QString::number(row),
            QStringLiteral("%1,5").arg(row),
            QStringLiteral("Описание %1").arg(row),
            key(row)};
}

QStringList DataFolder::nameRows()
{
    QStringList rows;
    for (int r = 0; r < 256; ++r) {
        if (r == 0)
            rows << QStringLiteral("== Раздел 1 ==");
        else if (r == 154)
            rows << QStringLiteral("== Раздел 2 ==");
        else if (!isEntry(r))
            rows << QStringLiteral("----------");
        else
            rows << name(r);
    }
    return rows;
}

QStringList DataFolder::numberRows()
{
    // Row n of the by-number list holds the creature numbered by position.
    QStringList rows = nameRows();
    for (int r = 0; r < 256; ++r) {
        if (!isEntry(r))
            continue;
        // The creature with number k sits at the row whose number(row) == k.
        const int k = r <= 152 ? r - 1 : r - 4;
        const int source = r <= 152 ? 153 - k : 407 - k;
        rows[r] = QStringLiteral("#%1 %2").arg(k, 3, 10, QLatin1Char('0')).arg(name(source));
    }
    return rows;
}

void DataFolder::standard()
{
    text(QStringLiteral("data/iniopt.dat"), {QStringLiteral("True"), QStringLiteral("False")});
    text(QStringLiteral("data/ininame.dat"), nameRows());
    text(QStringLiteral("data/ininumber.dat"), numberRows());
    for (int r = 0; r < 256; ++r)
        text(QStringLiteral("data/pid/") + recordFile(r),
             record(r == 1 || (r >= 153 && r <= 155) ? 154 : r));
    picture(QStringLiteral("data/ppd/r1.glm"), {40, 30}, Qt::green);
    picture(QStringLiteral("data/ppd/r2.glm"), {30, 40}, Qt::darkGreen);
    for (int r = 0; r < 256; ++r) {
        if (!isEntry(r))
            continue;
        picture(QStringLiteral("data/ppd/") + key(r) + QStringLiteral(".glm"),
                {20 + r % 7, 10 + r % 5});
        if (r % 3 == 0)
            bytes(QStringLiteral("data/dns/") + key(r) + QStringLiteral(".glm"), wav());
    }
    for (const char *f : {"l1.dat", "l2.dat", "l3.dat", "glmlogo.dat", "glmlogo2.dat", "gball.dat",
                          "ppka.dat", "UD.dat", "logqvx.dat", "cur.dat"})
        picture(QStringLiteral("data/") + QLatin1String(f), {8, 8},
                QLatin1String(f) == QLatin1String("l2.dat") ? Qt::yellow : Qt::darkGray);
}

QStringList DataFolder::badgeText(int n)
{
    return {QStringLiteral("Badge %1").arg(n), QStringLiteral("Лидер %1").arg(n),
            QStringLiteral("Место %1").arg(n), QStringLiteral("Глимлинги значка %1").arg(n),
            QStringLiteral("лишняя строка %1").arg(n)};
}

QStringList DataFolder::ballText(int n)
{
    return {QStringLiteral("Ball %1").arg(n), QStringLiteral("Категория шара %1").arg(n),
            QStringLiteral("Описание шара %1, одной строкой.").arg(n),
            QStringLiteral("лишняя строка %1").arg(n)};
}

QSize DataFolder::badgePhotoSize(int n)
{
    return n == 1 ? QSize(301, 100) : QSize(40 + n, 30 + 2 * n);
}

QSize DataFolder::badgePictureSize(int n)
{
    return {10 + n, 20 + n};
}

QSize DataFolder::ballPictureSize(int n)
{
    return {50 + 3 * n, 20 + n};
}

void DataFolder::viewers()
{
    for (int n = 0; n <= 24; ++n) {
        if (n == 9 || n == 15)
            continue;
        const QString base = QStringLiteral("data/badge/%1");
        picture(base.arg(QStringLiteral("b%1.glm").arg(n)), badgePhotoSize(n), Qt::red);
        picture(base.arg(QStringLiteral("a%1.glm").arg(n)), badgePictureSize(n), Qt::yellow);
        text(base.arg(QStringLiteral("%1.glm").arg(n)), badgeText(n));
    }
    for (int n = 0; n <= 19; ++n) {
        picture(QStringLiteral("data/ball/a%1.glm").arg(n), ballPictureSize(n), Qt::magenta);
        text(QStringLiteral("data/ball/%1.glm").arg(n), ballText(n));
    }
}

QByteArray wav(int milliseconds, double hertz, int rate, int amplitude)
{
    const int samples = rate * milliseconds / 1000;
    QByteArray data(samples * 2, Qt::Uninitialized);
    for (int i = 0; i < samples; ++i)
        qToLittleEndian<qint16>(qint16(amplitude * std::sin(2 * M_PI * hertz * i / rate)),
                                data.data() + 2 * i);
    QByteArray out;
    auto u32 = [&](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        out.append(b, 4);
    };
    auto u16 = [&](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        out.append(b, 2);
    };
    out += "RIFF";
    u32(36 + data.size());
    out += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out += "data";
    u32(data.size());
    out += data;
    return out;
}

} // namespace fixture
