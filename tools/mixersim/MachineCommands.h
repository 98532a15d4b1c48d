// The commands of the simulated machine, one handler per mnemonic. Each
// family of commands lives in its own file and adds its handlers to the map.
#pragma once

#include "MachineMemory.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace mixersim {

struct Reply {
    int result = 0;
    std::string data;           // the answer data part
    bool exactData = false;     // send the data as it is, not fitted to the command's answer length
};

struct MachineContext {
    MachineMemory& memory;
    std::function<void()> firmwareComplete;     // called after an end-of-file record
};

using CommandHandler = Reply (*)(MachineContext&, std::string_view data);
using HandlerMap = std::map<std::string, CommandHandler, std::less<>>;

inline Reply refuse(int code) { return Reply{code, {}, false}; }
// A reply without data whose result may be success or not.
inline Reply resultOnly(int code) { return Reply{code, {}, false}; }
inline Reply answer(std::string data) { return Reply{0, std::move(data), false}; }

// The stored sequence of that number, or null when the machine has none.
inline SequenceMemory* storedSequence(MachineMemory& memory, uint32_t number)
{
    const auto found = memory.sequences.find(static_cast<int>(number));
    return found != memory.sequences.end() ? &found->second : nullptr;
}

void addIdentityCommands(HandlerMap& handlers);
void addCycleCommands(HandlerMap& handlers);
void addConfigurationCommands(HandlerMap& handlers);
void addMessageCommands(HandlerMap& handlers);
void addFirmwareCommands(HandlerMap& handlers);

}  // namespace mixersim
