/*
 * Reads one Intel HEX record into a HexRecord. expectedRecordLength works from the count byte
 * alone, so a caller can tell when a record arriving in pieces is complete. parseHexRecord decodes
 * every hex pair, then checks length, checksum and the size each type allows, and writes into the
 * record only after every check has passed.
 */
#include "HexRecord.h"

#include <cctype>

namespace mixersim {

namespace {

// One character for the colon, two each for count, type and checksum, and four for the offset; a
// count of 0x10 gives 11 + 32 = 43 characters.
constexpr std::size_t kRecordFrame = 11;    // ":" count offset type checksum

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    const int upper = std::toupper(static_cast<unsigned char>(c));
    if (upper >= 'A' && upper <= 'F')
        return upper - 'A' + 10;
    return -1;
}

bool hexByte(std::string_view text, std::size_t at, uint8_t& value)
{
    const int high = hexDigit(text[at]);
    const int low = hexDigit(text[at + 1]);
    if (high < 0 || low < 0)
        return false;
    value = static_cast<uint8_t>(high * 16 + low);
    return true;
}

// Data size each record type must have; data records may have any.
bool sizeFitsType(uint8_t type, std::size_t size)
{
    switch (type) {
    case 0: return true;
    case 1: return size == 0;
    case 2: case 4: return size == 2;
    case 3: case 5: return size == 4;
    default: return false;
    }
}

}  // namespace

std::size_t expectedRecordLength(std::string_view text)
{
    uint8_t count = 0;
    if (text.size() < 3 || text[0] != ':' || !hexByte(text, 1, count))
        return 0;
    return kRecordFrame + 2u * count;
}

HexError parseHexRecord(std::string_view text, HexRecord& record)
{
    if (text.empty() || text[0] != ':')
        return HexError::NoColon;
    if ((text.size() - 1) % 2 != 0)
        return HexError::BadLength;
    std::vector<uint8_t> raw;
    for (std::size_t at = 1; at + 1 < text.size(); at += 2) {
        uint8_t value = 0;
        if (!hexByte(text, at, value))
            return HexError::BadDigits;
        raw.push_back(value);
    }
    // Five bytes is the least a record holds: count, two offset bytes, type and checksum. A
    // matching length also guarantees raw holds 5 + count bytes, so the data copy below stays in
    // range.
    if (raw.size() < 5 || text.size() != expectedRecordLength(text))
        return HexError::BadLength;
    uint8_t sum = 0;
    for (uint8_t value : raw)
        sum = static_cast<uint8_t>(sum + value);
    // The checksum byte is summed too, so a valid record totals 0 modulo 256.
    if (sum != 0)
        return HexError::BadChecksum;
    const uint8_t type = raw[3];
    const std::size_t size = raw[0];
    if (!sizeFitsType(type, size))
        return HexError::BadType;
    record.type = type;
    record.offset = static_cast<uint16_t>(raw[1] << 8 | raw[2]);
    record.bytes.assign(raw.begin() + 4, raw.begin() + 4 + static_cast<std::ptrdiff_t>(size));
    return HexError::None;
}

}  // namespace mixersim
