/*
 * Builds the handler map from the five command families once, at construction, and runs requests
 * against the MachineMemory passed in on each call. "CE" is answered here from the memory's CeMode
 * instead of through the map; every reply not marked exact has its data part fitted before it is
 * returned.
 */
#include "Machine.h"

#include "ResultCodes.h"

namespace mixersim {

namespace {

// "CE" asks whether the machine knows the mnemonic in its data part.
Reply commandEnabled(const Machine& machine, const MachineMemory& memory, std::string_view asked)
{
    // Off and Available both take the default; a mnemonic that is unknown or unavailable answers
    // "0".
    switch (memory.ce) {
    case CeMode::AlwaysZero:
        return answer("0");
    case CeMode::TwoCharacters:
        return Reply{result::kOk, memory.ceTwoCharacters, true};
    default:
        return answer(machine.knows(memory, asked) ? "1" : "0");
    }
}

}  // namespace

Machine::Machine()
{
    addIdentityCommands(handlers_);
    addCycleCommands(handlers_);
    addConfigurationCommands(handlers_);
    addMessageCommands(handlers_);
    addFirmwareCommands(handlers_);
}

bool Machine::knows(const MachineMemory& memory, std::string_view mnemonic) const
{
    if (findCommand(mnemonic) == nullptr || memory.unavailable.count(std::string(mnemonic)) != 0)
        return false;
    return mnemonic != "CE" || memory.ce != CeMode::Off;
}

Reply Machine::execute(MachineMemory& memory, const CommandInfo& command, std::string_view data,
                       const std::function<void()>& firmwareComplete) const
{
    Reply reply;
    if (command.mnemonic == "CE") {
        reply = commandEnabled(*this, memory, data);
    } else {
        const auto handler = handlers_.find(command.mnemonic);
        if (handler == handlers_.end())
            return refuse(result::kUnknownCommand);
        MachineContext context{memory, firmwareComplete};
        reply = handler->second(context, data);
    }
    // A refusal without data gets the command's refusal data; any other reply is padded with '0'
    // or cut, so "12" for an 8-character answer becomes "12000000".
    if (!reply.exactData && reply.data.empty() && reply.result != result::kOk)
        reply.data = refusalData(command, data);
    else if (!reply.exactData)
        reply.data.resize(static_cast<std::size_t>(answerDataLength(command)), '0');
    return reply;
}

}  // namespace mixersim
