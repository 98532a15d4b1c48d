// From a request frame to the answer the line carries: frame checks, the
// machine's own result codes, the command itself, and the faults the
// simulator was told to show. Works on memory and fault settings owned by the
// simulator, under the simulator's lock.
#pragma once

#include "Faults.h"
#include "Machine.h"
#include "MachineMemory.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>

namespace mixersim {

struct Outgoing {
    std::string bytes;
    std::chrono::milliseconds delay{0};
};

class Responder {
public:
    Responder(MachineMemory& memory, Faults& faults);

    // Fault counters (every Nth frame, the random draw) start again; called
    // whenever the fault settings are replaced.
    void restartFaults();

    // The answer to one complete frame, or nothing when the machine stays
    // silent (not addressed to it, or a silence fault).
    std::optional<Outgoing> respond(const std::string& frame);

    void setFirmwareComplete(std::function<void()> callback) { firmwareComplete_ = std::move(callback); }

private:
    bool affected(const std::string& mnemonic) const;
    bool silenced();
    // A draw that comes out true in `percent` of the cases; no draw (and the
    // generator untouched) for 0 and 100.
    bool drawn(int percent);
    void applyAnswerFaults(std::string& answer);

    MachineMemory& memory_;
    Faults& faults_;
    Machine machine_;
    std::function<void()> firmwareComplete_;
    uint64_t framesSinceFaults_ = 0;
    std::mt19937 random_;
};

}  // namespace mixersim
