#pragma once

namespace kovrin {

// One command of the mixer protocol.
struct CommandEntry {
    const char* mnemonic;    // 2 letters; two unused rows have 3
    int requestLength;       // nominal request frame length (informative)
    int answerLength;        // exact answer frame length: the read asks for this many
    const char* methodName;  // written into the traces
    // How many leading characters of the answer's data part repeat the
    // request's data part (the slot, line or key asked for); 0: none. An
    // answer that repeats something else answers another request.
    int echoLength = 0;
};

// Longest answer of the table ("RD"): the receive buffer is sized for it.
constexpr int kLongestAnswer = 47;
// Characters of an answer around its data part: "@", unit, echo, result,
// one spare, then checksum, "*" and carriage return.
constexpr int kAnswerFrameOverhead = 12;

// The two rows that have no MIXER_COMMAND name.
constexpr int kSetDeviceRow = 47;    // "SD"
constexpr int kReadDeviceRow = 48;   // "RD"

// The row of a command index (a MIXER_COMMAND value, 0..48).
const CommandEntry& CommandAt(int index);

} // namespace kovrin
