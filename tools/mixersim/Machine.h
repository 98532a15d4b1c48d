// The simulated machine's command interpreter: looks up the handler of a
// mnemonic, runs it on the machine memory and fits the answer data part to
// the command's answer length.
#pragma once

#include "CommandTable.h"
#include "MachineCommands.h"
#include "MachineMemory.h"

#include <functional>
#include <string_view>

namespace mixersim {

class Machine {
public:
    Machine();

    // Whether this machine answers the mnemonic at all: it is in the command
    // table, not reported unavailable, and "CE" only when the query is on.
    bool knows(const MachineMemory& memory, std::string_view mnemonic) const;

    // Runs a request of a known command. Unless the handler asks otherwise the
    // data part of the reply has exactly the command's answer data length.
    Reply execute(MachineMemory& memory, const CommandInfo& command, std::string_view data,
                  const std::function<void()>& firmwareComplete) const;

private:
    HandlerMap handlers_;
};

}  // namespace mixersim
