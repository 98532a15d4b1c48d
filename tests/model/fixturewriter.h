#ifndef FIXTUREWRITER_H
#define FIXTUREWRITER_H

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <cstring>

// Builds project files byte by byte for the tests, independently of the
// program's own writer, so that one fault in the writer cannot hide the same
// fault in the reader. Every value is appended little-endian.
class FixtureWriter
{
public:
    FixtureWriter& U8(quint8 value)
    {
        Bytes.append(static_cast<char>(value));
        return *this;
    }
    FixtureWriter& Bool(bool value) { return U8(value ? 1 : 0); }
    FixtureWriter& U16(quint16 value)
    {
        char raw[2];
        qToLittleEndian(value, raw);
        Bytes.append(raw, 2);
        return *this;
    }
    FixtureWriter& U32(quint32 value)
    {
        char raw[4];
        qToLittleEndian(value, raw);
        Bytes.append(raw, 4);
        return *this;
    }
    FixtureWriter& F32(float value)
    {
        quint32 pattern = 0;
        std::memcpy(&pattern, &value, 4);
        return U32(pattern);
    }
    // uint32 count of UTF-16 units, then the units.
    FixtureWriter& Str(const QString& text)
    {
        U32(static_cast<quint32>(text.size()));
        for (QChar unit : text)
            U16(unit.unicode());
        return *this;
    }
    FixtureWriter& Raw(const QByteArray& bytes)
    {
        Bytes.append(bytes);
        return *this;
    }

    QByteArray Bytes;
};

#endif // FIXTUREWRITER_H
