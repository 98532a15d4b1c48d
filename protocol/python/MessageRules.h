#pragma once
// Length rules of the display messages the convenience classes keep.

#include <optional>
#include <string>

namespace kovrin_python {

// Characters a kept message holds (the buffers of GeneralMessages and
// Sequence, and the MSG1/MSG2 columns of the cycle table).
constexpr int kMessageLength = 24;
// Characters the machine's display shows for one message.
constexpr int kDisplayLength = 16;

// True when a UTF-8 text fits a kept message: at most 24 characters, all of
// which the machine can display.
bool FitsMessageBuffer(const std::string& utf8);

// The machine's 8-bit form of a kept message, or nothing when a character
// has no 8-bit form.
std::optional<std::string> MachineForm(const std::string& utf8);

// As MachineForm, and also nothing when the text is longer than the display.
std::optional<std::string> DisplayText(const std::string& utf8);

}  // namespace kovrin_python
