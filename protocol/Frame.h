#pragma once

// The frame format of the mixer protocol, as small pure functions.
//
// Request: "@", unit "%02d", mnemonic, "0", data part, checksum "%02X" (the
// exclusive-or of every character before it), "*", carriage return.
// Answer:  "@", unit, mnemonic echo (2), result (2 hex digits), one spare
// character, data part, checksum, "*", carriage return.

#include <cstdint>
#include <string>
#include <string_view>

namespace kovrin {

struct CommandEntry;

// Exclusive-or of the characters.
unsigned FrameChecksum(std::string_view text);

// The complete request frame, carriage return included.
std::string BuildRequest(int unit, std::string_view mnemonic, std::string_view data);

// Checks the echo and reads the result code of an answer and hands back its
// data part (answerData is cleared first and left empty on a wrong echo).
// Returns 2 when the echo differs from the entry's mnemonic, 4 when the
// result field is not two hexadecimal digits, else the result code. The
// answer's checksum and length are not verified: a short answer yields as
// much data part as it has.
int ParseAnswer(std::string_view answer, const CommandEntry& entry, std::string* answerData);

// Whether a complete answer answers this request rather than another one
// (a late answer to an earlier request): it echoes the entry's mnemonic and,
// for a read that names a slot, repeats the entry's echoLength first
// characters of the request's data part. A refusal (result not 0) whose
// repetition is all zeros is taken too: a machine may leave that field
// zero when it refuses.
bool AnswersRequest(std::string_view answer, const CommandEntry& entry, std::string_view requestData);

// Whether an answer read to its full length ends as every answer does, with
// "*" and a carriage return: one that does not was cut, or was something
// else (noise with an "@", a longer answer) read from its start.
bool EndsAsAnswer(std::string_view answer);

// Upper-case hexadecimal of at least `width` digits, zero-filled ("%0*X").
// The value is taken as 32 bits, as the machine's words are: a negative int
// gives its two's complement, as printf does.
std::string Hex(std::uint32_t value, int width);
// The value of one hexadecimal digit, either case; -1 for any other character.
constexpr int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}
// Decimal of at least `width` digits, zero-filled ("%0*d").
std::string Decimal(int value, int width);

} // namespace kovrin
