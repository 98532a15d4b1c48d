/*
 * Reads and writes protocol frames: '@', a two-digit unit, a mnemonic, '0', data, a two-digit
 * hexadecimal XOR checksum, '*' and CR. parseRequest fills a Request step by step and keeps what
 * it found even when the frame is malformed. buildAnswer assembles a reply in the same layout with
 * checksumText.
 */
#include "Frame.h"

#include "CommandTable.h"

#include <cctype>
#include <cstdio>

namespace mixersim {

namespace {

constexpr std::size_t kShortestFrame = 10;  // "@" unit(2) mnemonic(2) "0" checksum(2) "*" CR
constexpr std::size_t kTrailerLength = 4;   // checksum(2) "*" CR

bool isDecimalPair(std::string_view text)
{
    return text.size() == 2 && std::isdigit(static_cast<unsigned char>(text[0]))
        && std::isdigit(static_cast<unsigned char>(text[1]));
}

// A three-letter mnemonic is recognised only when the "0" that follows every
// mnemonic is in its place; otherwise "SPO0..." would be read as "SP" with data.
std::size_t mnemonicLength(std::string_view frame)
{
    if (frame.size() > 6 && frame[6] == '0') {
        const CommandInfo* info = findCommand(frame.substr(3, 3));
        if (info != nullptr)
            return 3;
    }
    return 2;
}

}  // namespace

bool isHexText(std::string_view text)
{
    if (text.empty())
        return false;
    for (char c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
    }
    return true;
}

std::string checksumText(std::string_view text)
{
    unsigned value = 0;
    for (char c : text)
        value ^= static_cast<unsigned char>(c);
    char digits[3];
    // The XOR of every byte, kept to one byte, as two uppercase hexadecimal digits.
    std::snprintf(digits, sizeof digits, "%02X", value & 0xFFu);
    return digits;
}

Request parseRequest(std::string_view frame)
{
    Request request;
    request.raw = std::string(frame);
    if (frame.size() >= 5)
        request.mnemonic = std::string(frame.substr(3, 2));
    // A short frame, or one without '@', keeps only raw and a two-letter mnemonic guess; the other
    // fields stay at their defaults.
    if (frame.size() < kShortestFrame || frame[0] != '@')
        return request;

    const std::size_t body = frame.size() - kTrailerLength;
    const std::string_view sent = frame.substr(body, 2);
    // The checksum covers everything before its own two digits, '@' included; the digits sent are
    // compared without regard to case.
    const std::string expected = checksumText(frame.substr(0, body));
    request.checksumOk = isHexText(sent)
        && std::toupper(static_cast<unsigned char>(sent[0])) == expected[0]
        && std::toupper(static_cast<unsigned char>(sent[1])) == expected[1];

    if (isDecimalPair(frame.substr(1, 2)))
        request.unit = (frame[1] - '0') * 10 + (frame[2] - '0');

    const std::size_t length = mnemonicLength(frame);
    request.mnemonic = std::string(frame.substr(3, length));
    // Skips the '0' after the mnemonic; e.g. with "SP" the data starts at index 6.
    const std::size_t dataStart = 3 + length + 1;
    if (dataStart <= body)
        request.data = std::string(frame.substr(dataStart, body - dataStart));

    // The checksum is judged on its own, so a frame can be well formed with a bad checksum.
    request.wellFormed = request.unit >= 0 && dataStart <= body && frame[3 + length] == '0'
        && frame[frame.size() - 2] == '*' && frame.back() == '\r';
    return request;
}

std::string buildAnswer(int unit, std::string_view echo, int result, std::string_view data)
{
    char head[16];
    // The unit is taken modulo 100 to fit two digits; e.g. 105 is sent as "05".
    std::snprintf(head, sizeof head, "@%02d", unit % 100);
    std::string answer = head;
    answer += echo;
    char code[4];
    // The result is sent as two hexadecimal digits; e.g. 58 becomes "3A".
    std::snprintf(code, sizeof code, "%02X", result & 0xFF);
    answer += code;
    answer += '0';
    answer += data;
    answer += checksumText(answer);
    answer += "*\r";
    return answer;
}

}  // namespace mixersim
