/*
 * Cuts byte-limited texts without splitting a UTF-8 character. Before cutting, the whole text is
 * checked, and backing off to a character boundary happens only when every sequence is well
 * formed.
 */
#include "TextCut.h"

#include <cstring>

namespace {

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// Length of the UTF-8 sequence a lead byte starts, 0 for a byte that cannot
// start one.
size_t SequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

bool IsUtf8(std::string_view text)
{
    for (size_t i = 0; i < text.size();) {
        const size_t length = SequenceLength(static_cast<unsigned char>(text[i]));
        // A sequence that runs past the end also makes the text not UTF-8.
        if (length == 0 || i + length > text.size())
            return false;
        for (size_t k = 1; k < length; ++k)
            if (!IsContinuation(static_cast<unsigned char>(text[i + k])))
                return false;
        i += length;
    }
    return true;
}

} // namespace

std::string_view CutText(std::string_view text, size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return text;
    size_t cut = maxBytes;
    // text[cut] is the first byte dropped, and it exists because the text is longer than maxBytes.
    // For example, "aé" (61 C3 A9) with maxBytes 2 has a continuation byte at 2, so cut drops to 1
    // and gives "a".
    if (IsUtf8(text))
        while (cut > 0 && IsContinuation(static_cast<unsigned char>(text[cut])))
            --cut;
    return text.substr(0, cut);
}

void CopyCut(char* buffer, size_t capacity, const char* text)
{
    if (capacity == 0)
        return;
    // capacity - 1 leaves room for the terminator.
    const std::string_view cut = CutText(text ? std::string_view(text) : std::string_view(""), capacity - 1);
    std::memcpy(buffer, cut.data(), cut.size());
    buffer[cut.size()] = '\0';
}
