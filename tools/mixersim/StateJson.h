// The machine memory and the fault settings as JSON: the state file, the
// control channel's "get"/"set" and "faults" all go through these.
//
// Merging applies only the members present, so a partial object changes
// only what it names; a null map entry (a sequence, phase, key, float...)
// removes it. Numbers may also be given as "0x..." hexadecimal strings. A
// value out of range or of the wrong kind stops the merge with a message
// naming the member: callers merge into a copy and keep it only on success.
#pragma once

#include "Faults.h"
#include "Json.h"
#include "MachineMemory.h"

#include <string>

namespace mixersim {

Json memoryToJson(const MachineMemory& memory);
bool mergeMemory(const Json& json, MachineMemory& memory, std::string& error);

Json faultsToJson(const Faults& faults);
bool mergeFaults(const Json& json, Faults& faults, std::string& error);

const char* ceModeName(CeMode mode);
bool ceModeFromName(const std::string& name, CeMode& mode);

}  // namespace mixersim
