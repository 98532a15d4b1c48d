// The mixer's command set as the machine sees it: every mnemonic it knows and
// the exact length of its answer frame (12 characters of frame around the
// data part).
#pragma once

#include <string_view>

namespace mixersim {

struct CommandInfo {
    std::string_view mnemonic;
    int answerLength;               // whole answer frame, carriage return included
    std::string_view name;
};

constexpr int kAnswerFrameOverhead = 12;   // "@" unit(2) echo(2) result(2) "0" ... checksum(2) "*" CR

// The row of this mnemonic (case-sensitive), or nullptr for an unknown one.
const CommandInfo* findCommand(std::string_view mnemonic);
// All rows, in the machine's own order.
const CommandInfo* commandTable(int* count);

inline int answerDataLength(const CommandInfo& info) { return info.answerLength - kAnswerFrameOverhead; }

}  // namespace mixersim
