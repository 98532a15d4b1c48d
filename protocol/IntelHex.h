#pragma once

// Intel HEX record checks for firmware files. A firmware download puts the
// machine into a mode it only leaves with a complete image, so a file is
// checked whole before the first frame goes out: by the library's DownloadFw
// and by the program's firmware window.

#include "KovrinExport.h"

#include <string_view>

enum class IntelHexFault {
    None,
    MissingColon,       // the record does not start with ':'
    BadHexDigit,        // a character after ':' is not a hexadecimal digit
    OddLength,          // the hexadecimal part is not whole byte pairs
    TooShort,           // fewer than the five bytes count, address, type, checksum
    LengthMismatch,     // the byte count disagrees with the record's length
    BadRecordType,      // a type other than 00..05, or a type with the wrong data size
    BadChecksum,        // the bytes do not add up to zero modulo 256
    MissingEndOfFile    // (whole files only) no end-of-file record (type 01)
};

// A short English description of a fault ("bad checksum", ...).
KOVRIN_API const char* IntelHexFaultText(IntelHexFault fault);

// Checks one record. The line may still carry its line end (CR, LF or both);
// nothing else may follow the checksum. recordType, when given, receives the
// record type of a valid record.
KOVRIN_API IntelHexFault CheckIntelHexRecord(std::string_view line, int* recordType = nullptr);

struct IntelHexTextCheck {
    IntelHexFault fault = IntelHexFault::None;
    int line = 0;   // 1-based line of the fault; 0 for MissingEndOfFile or no fault
    int records = 0;
    bool ok() const { return fault == IntelHexFault::None; }
};

// Checks a whole file's text: lines end with LF or CR LF, every non-empty line
// is a valid record, and an end-of-file record is present. Stops at the first
// fault.
KOVRIN_API IntelHexTextCheck CheckIntelHexText(std::string_view text);
