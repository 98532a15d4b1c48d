/*
 * Enforces the message rules by character count, then by whether Utf8ToMachine can encode the
 * text.
 */
#include "MessageRules.h"

#include "MachineText.h"

namespace kovrin_python {

bool FitsMessageBuffer(const std::string& utf8)
{
    return CharacterCount(utf8) <= kMessageLength && Utf8ToMachine(utf8).has_value();
}

std::optional<std::string> MachineForm(const std::string& utf8)
{
    return Utf8ToMachine(utf8);
}

std::optional<std::string> DisplayText(const std::string& utf8)
{
    // A text over 16 characters gives nothing before any conversion.
    if (CharacterCount(utf8) > kDisplayLength)
        return std::nullopt;
    return Utf8ToMachine(utf8);
}

}  // namespace kovrin_python
