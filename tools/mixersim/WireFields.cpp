/*
 * Cuts fixed-width fields from the front of a request's data with FieldReader and builds
 * fixed-width answer fields. Each reader method checks the width, the remaining length and the
 * kind of characters before it parses anything, and only then removes the field. A failed read
 * therefore leaves the reader where it was.
 */
#include "WireFields.h"

#include <cctype>

namespace mixersim {

namespace {

bool allOf(std::string_view text, int (*test)(int))
{
    for (char c : text) {
        if (!test(static_cast<unsigned char>(c)))
            return false;
    }
    return true;
}

// Expects every character to be checked already as a digit of `base`. A decimal digit maps to 0-9
// and a letter of either case to 10 and up, so "a3" in base 16 gives 10*16+3 = 163. There is no
// overflow check here, so callers bound the width.
uint32_t parseNumber(std::string_view digits, uint32_t base)
{
    uint32_t value = 0;
    for (char c : digits) {
        const int d = std::isdigit(static_cast<unsigned char>(c))
            ? c - '0'
            : std::toupper(static_cast<unsigned char>(c)) - 'A' + 10;
        value = value * base + static_cast<uint32_t>(d);
    }
    return value;
}

int isHash(int c) { return c == '#'; }

}  // namespace

bool FieldReader::hex(std::size_t width, uint32_t& value)
{
    if (width == 0 || width > 8 || rest_.size() < width || !allOf(rest_.substr(0, width), isxdigit))
        return false;
    value = parseNumber(rest_.substr(0, width), 16);
    rest_.remove_prefix(width);
    return true;
}

bool FieldReader::decimal(std::size_t width, uint32_t& value)
{
    // At most nine decimal digits keeps the value below 1,000,000,000, which fits in uint32_t. Ten
    // digits could pass 4,294,967,295.
    if (width == 0 || width > 9 || rest_.size() < width || !allOf(rest_.substr(0, width), isdigit))
        return false;
    value = parseNumber(rest_.substr(0, width), 10);
    rest_.remove_prefix(width);
    return true;
}

bool FieldReader::hexOrKeep(std::size_t width, uint32_t& value)
{
    if (width > 0 && rest_.size() >= width && allOf(rest_.substr(0, width), isHash)) {
        rest_.remove_prefix(width);
        return true;
    }
    return hex(width, value);
}

bool FieldReader::text(std::size_t width, std::string& value)
{
    if (rest_.size() < width)
        return false;
    value = std::string(rest_.substr(0, width));
    rest_.remove_prefix(width);
    return true;
}

std::string hexField(uint64_t value, int width)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string field(static_cast<std::size_t>(width), '0');
    for (int i = width - 1; i >= 0; --i) {
        // The lowest nibble fills the rightmost place, so hexField(0x1A3, 2) gives "A3".
        field[static_cast<std::size_t>(i)] = digits[value & 0xF];
        value >>= 4;
    }
    return field;
}

std::string decimalField(uint32_t value, int width)
{
    std::string field(static_cast<std::size_t>(width), '0');
    for (int i = width - 1; i >= 0; --i) {
        field[static_cast<std::size_t>(i)] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    return field;
}

std::string textField(std::string_view text, std::size_t width, char pad)
{
    std::string field(text.substr(0, width));
    field.resize(width, pad);
    return field;
}

}  // namespace mixersim
