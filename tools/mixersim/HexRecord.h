// One Intel HEX record: ":" count(2) offset(4) type(2) data(2 x count)
// checksum(2), all hexadecimal; the checksum makes the sum of all bytes 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace mixersim {

struct HexRecord {
    uint8_t type = 0;       // 00 data, 01 end, 02 segment, 03 segment start, 04 linear, 05 linear start
    uint16_t offset = 0;
    std::vector<uint8_t> bytes;
};

enum class HexError {
    None,
    NoColon,        // does not start with ":"
    BadDigits,      // something else than hexadecimal pairs
    BadLength,      // length does not match the byte count
    BadChecksum,
    BadType,        // record type above 05, or a size its type does not allow
};

// Length a record starting with this text must have, or 0 while the byte
// count is not there yet (or not readable).
std::size_t expectedRecordLength(std::string_view text);

// Parses one record given without its line end.
HexError parseHexRecord(std::string_view text, HexRecord& record);

}  // namespace mixersim
