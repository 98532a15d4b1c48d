#include "Frame.h"

#include "CMixerCommand.h"
#include "CommandTable.h"

#include <algorithm>
#include <cstdio>

namespace kovrin {

namespace {

constexpr size_t kEchoPosition = 3;
constexpr size_t kResultPosition = 5;
constexpr size_t kDataPosition = 8;
constexpr size_t kTrailerLength = 4;   // checksum, "*", carriage return

// Two-digit fields of every frame, written directly: each request has two,
// and printf's formatting would cost more than the rest of building it.
void AppendTwoDecimalDigits(std::string& frame, int value)
{
    frame += static_cast<char>('0' + value / 10 % 10);
    frame += static_cast<char>('0' + value % 10);
}

void AppendTwoHexDigits(std::string& frame, unsigned value)
{
    constexpr char kDigits[] = "0123456789ABCDEF";
    frame += kDigits[(value >> 4) & 0xF];
    frame += kDigits[value & 0xF];
}

} // namespace

unsigned FrameChecksum(std::string_view text)
{
    unsigned char sum = 0;
    for (char c : text)
        sum ^= static_cast<unsigned char>(c);
    return sum;
}

std::string BuildRequest(int unit, std::string_view mnemonic, std::string_view data)
{
    std::string frame;
    frame.reserve(10 + mnemonic.size() + data.size());
    frame += '@';
    if (unit >= 0 && unit <= 99)
        AppendTwoDecimalDigits(frame, unit);
    else
        frame += Decimal(unit, 2);
    frame += mnemonic;
    frame += '0';
    frame += data;
    AppendTwoHexDigits(frame, FrameChecksum(frame));
    frame += "*\r";
    return frame;
}

int ParseAnswer(std::string_view answer, const CommandEntry& entry, std::string* answerData)
{
    answerData->clear();
    // The echo is compared as text with the whole mnemonic, so the two rows
    // with three-letter mnemonics can never match.
    const std::string_view echo = answer.substr(std::min(kEchoPosition, answer.size()), 2);
    if (echo != entry.mnemonic)
        return PROT_UNKNOWN_COMMAND_ERROR;
    // A result field that is not two hex digits is line noise, not a
    // success: treating it as "00" would accept the garbage as data.
    if (answer.size() < kResultPosition + 2)
        return PROT_FORMAT_ERROR;
    const int high = HexDigitValue(answer[kResultPosition]);
    const int low = HexDigitValue(answer[kResultPosition + 1]);
    if (high < 0 || low < 0)
        return PROT_FORMAT_ERROR;
    const size_t dataEnd = std::min(answer.size(), static_cast<size_t>(entry.answerLength) - kTrailerLength);
    if (dataEnd > kDataPosition)
        answerData->assign(answer.substr(kDataPosition, dataEnd - kDataPosition));
    return high * 16 + low;
}

bool AnswersRequest(std::string_view answer, const CommandEntry& entry, std::string_view requestData)
{
    if (answer.substr(std::min(kEchoPosition, answer.size()), 2) != entry.mnemonic)
        return false;
    const size_t length = static_cast<size_t>(entry.echoLength);
    if (length == 0)
        return true;
    const std::string_view repeated = answer.substr(std::min(kDataPosition, answer.size()), length);
    if (repeated == requestData.substr(0, length))
        return true;
    const bool refused = answer.substr(std::min(kResultPosition, answer.size()), 2) != "00";
    return refused && repeated.size() == length && repeated.find_first_not_of('0') == std::string_view::npos;
}

bool EndsAsAnswer(std::string_view answer)
{
    return answer.size() >= 2 && answer.substr(answer.size() - 2) == "*\r";
}

std::string Hex(std::uint32_t value, int width)
{
    char text[16];
    std::snprintf(text, sizeof text, "%0*X", width, static_cast<unsigned>(value));
    return text;
}

std::string Decimal(int value, int width)
{
    char text[16];
    std::snprintf(text, sizeof text, "%0*d", width, value);
    return text;
}

} // namespace kovrin
