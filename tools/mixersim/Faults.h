// Misbehaviour the simulated mixer can be told to show on the line, so that
// the client's retry, echo and time-out handling can be exercised over a real
// pseudo-terminal. All counts are "how many more answers"; -1 means for ever.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace mixersim {

struct ResultCodeFault {
    int code = 0;       // 0..255, sent as two hexadecimal digits
    int count = -1;     // answers still to get it; -1 for ever
};

struct Faults {
    // Only frames whose mnemonic is in this set are affected by the faults
    // below; empty: every frame. Fixed result codes have their own key.
    std::set<std::string> onlyMnemonics;

    // Silence: the frame is read (and recorded) but the machine never heard
    // it: nothing is answered and nothing changes.
    int silenceNext = 0;        // the next N frames
    int silenceEvery = 0;       // every Nth frame, counted from when this was set
    int silencePercent = 0;     // 0..100, drawn from a generator seeded with silenceSeed
    uint32_t silenceSeed = 1;

    // The answer echoes these two characters instead of the mnemonic.
    std::string wrongEcho;
    int wrongEchoCount = -1;

    // The machine refuses the command with this result code (it is not
    // executed); keyed by mnemonic, case-sensitive.
    std::map<std::string, ResultCodeFault> resultCodes;

    // The answer is cut to this many characters (-1: whole answer).
    int truncateTo = -1;
    int truncateCount = -1;
    // Share of the affected answers that are cut, 0..100, drawn from the
    // generator seeded with silenceSeed (100: every one, no draw).
    int truncatePercent = 100;

    // These characters are sent before the answer.
    std::string garbage;
    int garbageCount = -1;
    int garbagePercent = 100;   // as truncatePercent

    // Extra wait before an answer starts, in milliseconds.
    int delayMs = 0;

    // Pacing: when non-zero, the line is treated as running at this many
    // baud, 10 bits per character. The request's own transmission time is
    // waited first, then each answer character leaves at its own time.
    int baudRate = 0;
};

}  // namespace mixersim
