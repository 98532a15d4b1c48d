// The JSON control commands (see Simulator.h for the list). They run under the
// simulator's lock, on whatever the simulator gives them through this
// interface, for the control socket and for Simulator::control() alike.
#pragma once

#include "Faults.h"
#include "MachineMemory.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mixersim {

class ControlTarget {
public:
    virtual ~ControlTarget() = default;
    virtual MachineMemory& memory() = 0;
    virtual Faults& faults() = 0;
    virtual void faultsChanged() = 0;
    virtual std::vector<std::string>& frames() = 0;
    virtual void advance(uint32_t ticks) = 0;
    virtual bool save(std::string& error) = 0;
};

// One command line in, one answer line out (no line end).
std::string runControl(ControlTarget& target, const std::string& line);

}  // namespace mixersim
