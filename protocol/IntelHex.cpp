/*
 * Validates Intel HEX text before a firmware download. CheckIntelHexText splits the text into
 * lines, skips empty ones, passes each remaining line to CheckIntelHexRecord, counts the valid
 * records and requires an end-of-file record somewhere in the text. CheckIntelHexRecord runs its
 * tests in a fixed order (colon, digits, even length, minimum size, byte count, type and size,
 * checksum), so the first test that fails names the fault. IntelHexFaultText turns a fault into a
 * short description.
 */
#include "IntelHex.h"

#include "Frame.h"

#include <array>
#include <vector>

namespace {

std::string_view WithoutLineEnd(std::string_view line)
{
    // Removes any mix of trailing CR and LF, so both "...\r\n" and "...\n" lines reach the same
    // checks.
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.remove_suffix(1);
    return line;
}

// Data bytes each record type must carry; -1: any number (data records).
constexpr std::array<int, 6> kDataSizeOfType = {
    -1,  // 00 data
    0,   // 01 end of file
    2,   // 02 extended segment address
    4,   // 03 start segment address (CS:IP)
    2,   // 04 extended linear address
    4,   // 05 start linear address
};

constexpr int kEndOfFileType = 1;
constexpr size_t kRecordOverhead = 5;   // count, address (2), type, checksum

} // namespace

const char* IntelHexFaultText(IntelHexFault fault)
{
    switch (fault) {
    case IntelHexFault::None: return "valid";
    case IntelHexFault::MissingColon: return "line does not start with ':'";
    case IntelHexFault::BadHexDigit: return "character that is not a hexadecimal digit";
    case IntelHexFault::OddLength: return "odd number of hexadecimal digits";
    case IntelHexFault::TooShort: return "record too short";
    case IntelHexFault::LengthMismatch: return "byte count does not match the record length";
    case IntelHexFault::BadRecordType: return "unknown record type or wrong data size for its type";
    case IntelHexFault::BadChecksum: return "bad checksum";
    case IntelHexFault::MissingEndOfFile: return "no end-of-file record";
    }
    // Reached only for a value outside the enumerators.
    return "unknown fault";
}

IntelHexFault CheckIntelHexRecord(std::string_view line, int* recordType)
{
    line = WithoutLineEnd(line);
    if (line.empty() || line.front() != ':')
        return IntelHexFault::MissingColon;
    const std::string_view digits = line.substr(1);
    // Every character is tested before the parity check, so a line with a bad character reports
    // BadHexDigit even when its length is also odd.
    for (char c : digits) {
        if (kovrin::HexDigitValue(c) < 0)
            return IntelHexFault::BadHexDigit;
    }
    if (digits.size() % 2 != 0)
        return IntelHexFault::OddLength;
    const size_t byteCount = digits.size() / 2;
    // Five bytes (ten digits) is the smallest record: an empty data part plus count, two address
    // bytes, type and checksum.
    if (byteCount < kRecordOverhead)
        return IntelHexFault::TooShort;
    std::vector<unsigned> bytes(byteCount);
    unsigned sum = 0;
    // The checksum byte is added along with the rest. In a valid record the low byte of the sum is
    // zero; for ":00000001FF", 00+00+00+01+FF = 0x100.
    for (size_t i = 0; i < byteCount; ++i) {
        bytes[i] = static_cast<unsigned>(kovrin::HexDigitValue(digits[2 * i]) * 16 +
                                         kovrin::HexDigitValue(digits[2 * i + 1]));
        sum += bytes[i];
    }
    const size_t dataSize = bytes[0];
    // A count byte of 0x10 needs 0x10 + 5 = 21 bytes, which is 42 digits after the colon.
    if (dataSize + kRecordOverhead != byteCount)
        return IntelHexFault::LengthMismatch;
    // The type is the byte after the count and the two address bytes.
    const unsigned type = bytes[3];
    if (type >= kDataSizeOfType.size() ||
        (kDataSizeOfType[type] >= 0 && static_cast<size_t>(kDataSizeOfType[type]) != dataSize))
        return IntelHexFault::BadRecordType;
    // The checksum is tested last, so a record with a wrong type or size reports that fault even
    // when its sum is also wrong.
    if ((sum & 0xFF) != 0)
        return IntelHexFault::BadChecksum;
    if (recordType != nullptr)
        *recordType = static_cast<int>(type);
    return IntelHexFault::None;
}

IntelHexTextCheck CheckIntelHexText(std::string_view text)
{
    IntelHexTextCheck check;
    bool endOfFile = false;
    int lineNumber = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = WithoutLineEnd(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Empty lines are counted too, so a reported line number matches the line in the file.
        ++lineNumber;
        if (line.empty())
            continue;
        int type = -1;
        const IntelHexFault fault = CheckIntelHexRecord(line, &type);
        if (fault != IntelHexFault::None) {
            check.fault = fault;
            check.line = lineNumber;
            return check;
        }
        ++check.records;
        // The end-of-file record need not come last: lines after it are still checked and counted.
        endOfFile = endOfFile || type == kEndOfFileType;
    }
    if (!endOfFile)
        check.fault = IntelHexFault::MissingEndOfFile;
    return check;
}
