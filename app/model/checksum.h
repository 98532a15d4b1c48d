#ifndef CHECKSUM_H
#define CHECKSUM_H

#include <QtGlobal>

#include <cstddef>
#include <initializer_list>

// The 32-bit checksum the mixer uses for every block of data it keeps (the
// settings of cycles, the manual data, each cycle): the table-driven reflected
// CRC-32 (polynomial 0xEDB88320) run over 32-bit little-endian words, but
// started at 0 and never inverted, so it is not the familiar CRC-32 value. The
// machine computes it the same way; any change here breaks every transfer.
class Checksum
{
public:
    // Feeds one 32-bit word, least significant byte first.
    void AddWord(quint32 word);
    quint32 Value() const { return m_value; }

    static quint32 OfWords(const quint32* words, std::size_t count);
    static quint32 OfWords(std::initializer_list<quint32> words);

private:
    quint32 m_value = 0;
};

#endif // CHECKSUM_H
