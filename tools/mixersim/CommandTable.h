// The mixer's command set as the machine sees it: every mnemonic it knows and
// the exact length of its answer frame (12 characters of frame around the
// data part).
#pragma once

#include <string>
#include <string_view>

namespace mixersim {

struct CommandInfo {
    std::string_view mnemonic;
    int answerLength;               // whole answer frame, carriage return included
    std::string_view name;
    // Reads that name a slot repeat that many characters of their request
    // at the start of the answer's data part, refusals included.
    int echoLength = 0;
};

constexpr int kAnswerFrameOverhead = 12;   // "@" unit(2) echo(2) result(2) "0" ... checksum(2) "*" CR

// The row of this mnemonic (case-sensitive), or nullptr for an unknown one.
const CommandInfo* findCommand(std::string_view mnemonic);
// All rows, in the machine's own order.
const CommandInfo* commandTable(int* count);

inline int answerDataLength(const CommandInfo& info) { return info.answerLength - kAnswerFrameOverhead; }

// The data part of a refusal at the command's full length: zeros, after the
// slot the request named for the reads that repeat it, so that the client
// can tell whose refusal it is.
std::string refusalData(const CommandInfo& info, std::string_view requestData);

}  // namespace mixersim
