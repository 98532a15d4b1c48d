// Frame code of the simulated mixer: checksum, request parsing and answer
// building, each a small function of its own. The machine's view of a frame:
//   request  "@" unit(2 decimal) mnemonic(2 or 3) "0" data checksum(2 hex) "*" CR
//   answer   "@" unit(2) echo(2) result(2 hex) "0" data checksum(2 hex) "*" CR
// The checksum is the exclusive-or of every character from "@" to the last
// data character.
#pragma once

#include <string>
#include <string_view>

namespace mixersim {

struct Request {
    std::string raw;            // the frame exactly as read
    bool checksumOk = false;
    bool wellFormed = false;    // decimal unit, "0" after the mnemonic, "*" CR at the end
    int unit = -1;              // -1 when the unit field is not two decimal digits
    std::string mnemonic;       // a known three-letter mnemonic, else the two characters at 3..4
    std::string data;
};

// XOR of all characters, as two upper-case hexadecimal digits.
std::string checksumText(std::string_view text);

// Splits a complete frame (from "@" to the carriage return).
Request parseRequest(std::string_view frame);

// Whole answer frame: the echo is sent as given (normally the first two
// characters of the mnemonic).
std::string buildAnswer(int unit, std::string_view echo, int result, std::string_view data);

// True when the text is all hexadecimal digits (and not empty).
bool isHexText(std::string_view text);

}  // namespace mixersim
