/*
 * Converts between the machine's 8-bit code page, code points and UTF-8. Decoding maps each byte
 * through the high-control table or keeps its value, then writes it as UTF-8, so it cannot fail.
 * Encoding reads UTF-8 one code point at a time and gives nothing at the first malformed sequence
 * or code point without a byte. Character counts skip UTF-8 continuation bytes.
 */
#include "MachineText.h"

#include <array>
#include <cstdint>

namespace kovrin_python {
namespace {

// The printable characters Windows-1252 puts at 0x80..0x9F. Zero marks the
// five undefined bytes, which map to the C1 control of the same value.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char32_t ByteToCodePoint(unsigned char byte)
{
    // Only 0x80..0x9F index the table (at byte - 0x80); a zero entry, like any other byte, keeps
    // its own value, so 0x41 stays U+0041.
    if (byte >= 0x80 && byte <= 0x9F && kHighControls[byte - 0x80] != 0)
        return kHighControls[byte - 0x80];
    return byte;
}

std::optional<unsigned char> CodePointToByte(char32_t codePoint)
{
    // A NUL would silently end the text at the C interface of the link.
    if (codePoint == 0)
        return std::nullopt;
    // ASCII and 0xA0..0xFF are the same number in both forms; everything else is searched in the
    // table.
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<unsigned char>(codePoint);
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        // A zero entry stands for its own C1 control, matching what ByteToCodePoint makes; a C1
        // control whose byte has a table character thus has no 8-bit form.
        const char32_t mapped = kHighControls[i] != 0 ? kHighControls[i] : 0x80 + i;
        if (mapped == codePoint)
            return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}

void AppendUtf8(std::string& out, char32_t cp)
{
    // Example: U+00E9 takes two bytes, 0xC0|(0xE9>>6) = 0xC3 and 0x80|(0xE9&0x3F) = 0xA9.
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        // Every character of the code page lies below U+10000.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes the UTF-8 sequence starting at text[pos]; advances pos. Returns
// nothing for malformed input.
std::optional<char32_t> NextCodePoint(const std::string& text, std::size_t& pos)
{
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t length = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
        length = 1;
        cp = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        cp = lead & 0x07;
    } else {
        return std::nullopt;
    }
    // A sequence cut off by the end of the text counts as malformed.
    if (pos + length > text.size())
        return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        cp = (cp << 6) | (next & 0x3F);
    }
    pos += length;
    return cp;
}

}  // namespace

std::string MachineToUtf8(const std::string& machineBytes)
{
    std::string out;
    out.reserve(machineBytes.size());
    for (const char c : machineBytes)
        AppendUtf8(out, ByteToCodePoint(static_cast<unsigned char>(c)));
    return out;
}

std::optional<std::string> Utf8ToMachine(const std::string& utf8)
{
    std::string out;
    out.reserve(utf8.size());
    // Empty input gives an empty string; the first failure gives nothing for the whole text.
    for (std::size_t pos = 0; pos < utf8.size();) {
        const auto cp = NextCodePoint(utf8, pos);
        if (!cp)
            return std::nullopt;
        const auto byte = CodePointToByte(*cp);
        if (!byte)
            return std::nullopt;
        out += static_cast<char>(*byte);
    }
    return out;
}

std::size_t CharacterCount(const std::string& utf8)
{
    std::size_t count = 0;
    // A continuation byte has the form 10xxxxxx, so 'é' (C3 A9) counts as one.
    for (const char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    return count;
}

}  // namespace kovrin_python
