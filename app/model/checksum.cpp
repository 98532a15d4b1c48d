/*
 * Computes the mixer's block checksum. A 256-entry table built at compile time drives a byte-wise
 * reflected CRC update, and OfWords feeds the words through a fresh Checksum that starts at 0.
 */
#include "checksum.h"

#include <array>

namespace {

constexpr quint32 ReflectedPolynomial = 0xEDB88320u;

constexpr std::array<quint32, 256> MakeTable()
{
    std::array<quint32, 256> table{};
    for (quint32 n = 0; n < 256; ++n) {
        quint32 c = n;
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 1u) ? (ReflectedPolynomial ^ (c >> 1)) : (c >> 1);
        table[n] = c;
    }
    return table;
}

constexpr std::array<quint32, 256> Table = MakeTable();

} // namespace

void Checksum::AddWord(quint32 word)
{
    for (int shift = 0; shift < 32; shift += 8) {
        const quint32 byte = (word >> shift) & 0xFFu;
        // Each byte is folded into the low bits of the running value; for the word 0x11223344 the
        // bytes go in as 44, 33, 22, 11.
        m_value = Table[(m_value ^ byte) & 0xFFu] ^ (m_value >> 8);
    }
}

quint32 Checksum::OfWords(const quint32* words, std::size_t count)
{
    Checksum sum;
    for (std::size_t i = 0; i < count; ++i)
        sum.AddWord(words[i]);
    return sum.Value();
}

quint32 Checksum::OfWords(std::initializer_list<quint32> words)
{
    return OfWords(words.begin(), words.size());
}
