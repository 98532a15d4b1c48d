#include "machine/statussample.h"

#include "comminterface.h"

bool ReadStatusSample(StatusSample& sample)
{
    // Read into copies: a failed second read must not leave a sample whose
    // state is new and whose flags are old.
    StatusSample read;
    if (!CommInterface::ReadMachineState(read.state) || !CommInterface::ReadStatusFlags(read.flags))
        return false;
    sample = read;
    return true;
}
