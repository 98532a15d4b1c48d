// The running cycle: a stored sequence started by "SC" walks through its
// phases tick by tick (1/50 s of machine time), its speed ramping between the
// phase speeds at the sequence's acceleration, and stops by itself when its
// time is used up.
#pragma once

#include "MachineMemory.h"

#include <cstdint>

namespace mixersim {

// Result code of the start: 0, 58 (missing or not valid, or a cycle already
// runs) or 57 (the machine is in firmware download mode).
int startCycle(MachineMemory& memory, int sequence);
// Ordinary stop: the motor ramps down, then the cycle ends.
void stopCycle(MachineMemory& memory);
// Immediate stop.
void haltCycle(MachineMemory& memory);
void advanceCycle(MachineMemory& memory, uint32_t ticks);

// What the machine reports: the stored status word with the cycle's own
// bits (cycling, busy, direction) while a cycle runs.
uint32_t reportedStatusWord(const MachineMemory& memory);
uint16_t reportedRpm(const MachineMemory& memory);

}  // namespace mixersim
