#pragma once

#include "commrecords.h"
#include "recordtask.h"

// What the status window reads at each poll: the machine's physical state
// and, for the trend recording, its alarm and status words. Both are read in
// one execution so that a recorded row holds values of the same moment.
struct StatusSample
{
    MachineState state;
    StatusFlags flags;
};

// The machine state, then the flag pair; false as soon as one read fails
// (the sample then keeps what the last good read left).
bool ReadStatusSample(StatusSample& sample);

using StatusSampleTask = RecordTask<StatusSample, &ReadStatusSample>;
