#pragma once
// Writes the small Windows metafiles and enhanced metafiles the picture tests draw: a header,
// the records a case asks for and the end record, each field little-endian as the formats lay
// them out.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QRect>
#include <QtEndian>

namespace metawriter {

inline void put16(QByteArray &out, int v)
{
    char b[2];
    qToLittleEndian<quint16>(quint16(v), b);
    out.append(b, 2);
}

inline void put32(QByteArray &out, qint64 v)
{
    char b[4];
    qToLittleEndian<quint32>(quint32(v), b);
    out.append(b, 4);
}

inline quint32 colourRef(QColor c)
{
    return quint32(c.red()) | quint32(c.green()) << 8 | quint32(c.blue()) << 16;
}

// A packed 24-bit bitmap, bottom row first as such bitmaps are stored.
inline QByteArray dib(const QImage &image)
{
    QByteArray out;
    put32(out, 40);
    put32(out, image.width());
    put32(out, image.height());
    put16(out, 1);
    put16(out, 24);
    for (int i = 0; i < 6; ++i)
        put32(out, 0);
    for (int y = image.height() - 1; y >= 0; --y) {
        QByteArray row;
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            row.append(char(c.blue())).append(char(c.green())).append(char(c.red()));
        }
        while (row.size() % 4)
            row.append('\0');
        out += row;
    }
    return out;
}

class Wmf
{
public:
    // With a placeable header of `bounds` at `inch` units per inch, or a plain one.
    explicit Wmf(QRect bounds = {}, int inch = 0) : m_bounds(bounds), m_inch(inch) { }

    // A record of 16-bit parameters, in the order the record stores them.
    Wmf &add(int function, const QList<int> &words)
    {
        QByteArray params;
        for (int w : words)
            put16(params, w);
        return raw(function, params);
    }
    Wmf &raw(int function, QByteArray params)
    {
        if (params.size() % 2)
            params.append('\0');
        put32(m_records, 3 + params.size() / 2);
        put16(m_records, function);
        m_records += params;
        m_objects = qMax(m_objects, 8);
        return *this;
    }
    Wmf &colourWords(int function, QColor c, const QList<int> &before = {},
                     const QList<int> &after = {})
    {
        QByteArray params;
        for (int w : before)
            put16(params, w);
        put32(params, colourRef(c));
        for (int w : after)
            put16(params, w);
        return raw(function, params);
    }
    Wmf &solidBrush(QColor c) { return colourWords(0x02FC, c, {0}, {0}); }
    Wmf &nullPen() { return colourWords(0x02FA, Qt::black, {5, 0, 0}); }
    Wmf &select(int index) { return add(0x012D, {index}); }
    Wmf &window(int x, int y, int w, int h)
    {
        return add(0x0103, {8}).add(0x020B, {y, x}).add(0x020C, {h, w});
    }
    Wmf &rectangle(QRect r)
    {
        return add(0x041B, {r.bottom() + 1, r.right() + 1, r.top(), r.left()});
    }

    QByteArray bytes() const
    {
        QByteArray out;
        if (m_inch > 0) {
            QByteArray head;
            put32(head, 0x9AC6CDD7);
            put16(head, 0);
            put16(head, m_bounds.left());
            put16(head, m_bounds.top());
            put16(head, m_bounds.left() + m_bounds.width());
            put16(head, m_bounds.top() + m_bounds.height());
            put16(head, m_inch);
            put32(head, 0);
            quint16 sum = 0;
            for (int i = 0; i < 10; ++i)
                sum ^= qFromLittleEndian<quint16>(head.constData() + 2 * i);
            put16(head, sum);
            out += head;
        }
        const QByteArray records = m_records + QByteArray("\3\0\0\0\0\0", 6);
        put16(out, 1);
        put16(out, 9);
        put16(out, 0x0300);
        put32(out, 9 + records.size() / 2);
        put16(out, m_objects);
        put32(out, 64);
        put16(out, 0);
        return out + records;
    }

private:
    QRect m_bounds;
    int m_inch;
    QByteArray m_records;
    int m_objects = 0;
};

class Emf
{
public:
    // A picture of `size` pixels drawn on a reference device of 96 dots per inch, so that a
    // logical unit is one pixel until the records map it otherwise.
    explicit Emf(QSize size) : m_size(size) { }

    Emf &add(int type, const QList<qint64> &fields)
    {
        QByteArray body;
        for (qint64 f : fields)
            put32(body, f);
        return raw(type, body);
    }
    Emf &raw(int type, QByteArray body)
    {
        while (body.size() % 4)
            body.append('\0');
        put32(m_records, type);
        put32(m_records, 8 + body.size());
        m_records += body;
        ++m_count;
        return *this;
    }
    Emf &solidBrush(int index, QColor c) { return add(39, {index, 0, colourRef(c), 0}); }
    Emf &nullPen() { return add(37, {0x80000008}); }
    Emf &select(int index) { return add(37, {index}); }
    Emf &rectangle(QRect r) { return add(43, {r.left(), r.top(), r.right() + 1, r.bottom() + 1}); }

    QByteArray bytes() const
    {
        QByteArray records = m_records;
        put32(records, 14); // the end record: no palette
        put32(records, 20);
        put32(records, 0);
        put32(records, 16);
        put32(records, 20);
        QByteArray out;
        put32(out, 1);
        put32(out, 88);
        for (qint64 v : {0, 0, m_size.width() - 1, m_size.height() - 1})
            put32(out, v);
        for (qint64 v : std::initializer_list<qint64>{0, 0, qint64(m_size.width()) * 2540 / 96,
                                                      qint64(m_size.height()) * 2540 / 96})
            put32(out, v);
        out += " EMF";
        put32(out, 0x10000);
        put32(out, 88 + records.size());
        put32(out, m_count + 2);
        put16(out, 16);
        put16(out, 0);
        for (qint64 v : {0, 0, 0, 960, 960, 254, 254})
            put32(out, v);
        return out + records;
    }

private:
    QSize m_size;
    QByteArray m_records;
    int m_count = 0;
};

} // namespace metawriter
