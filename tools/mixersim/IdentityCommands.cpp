// What the machine is and what it is doing: version, type, status and alarm
// words, pins and readings, encoder, speed, the cycle in execution, protocol
// version and reset. All but "RT" only read.
#include "CycleRunner.h"
#include "MachineCommands.h"
#include "ResultCodes.h"
#include "WireFields.h"

#include <algorithm>

namespace mixersim {

namespace {

// The queries of this family carry no data; anything else is a frame of the
// wrong length for the command.
bool noData(std::string_view data) { return data.empty(); }

Reply readVersion(MachineContext& context, std::string_view data)
{
    if (!noData(data))
        return refuse(result::kLength);
    const MachineMemory& m = context.memory;
    return answer(hexField(m.version[0], 2) + hexField(m.version[1], 2) + hexField(m.version[2], 2)
                  + std::string(1, m.versionLetter) + hexField(m.versionMinor[0], 1)
                  + hexField(m.versionMinor[1], 1));
}

Reply readType(MachineContext& context, std::string_view data)
{
    if (!noData(data))
        return refuse(result::kLength);
    const std::string text = textField(context.memory.typeText, 18);
    const std::size_t length = std::min<std::size_t>(context.memory.typeText.size(), 18);
    return answer(hexField(length, 2) + text);
}

Reply readStatus(MachineContext& context, std::string_view data)
{
    if (!noData(data))
        return refuse(result::kLength);
    return answer(hexField(reportedStatusWord(context.memory), 8));
}

Reply readAlarms(MachineContext& context, std::string_view data)
{
    if (!noData(data))
        return refuse(result::kLength);
    return answer(hexField(context.memory.alarmWord, 8));
}

Reply readPins(MachineContext& context, std::string_view data)
{
    if (!noData(data))
        return refuse(result::kLength);
    const MachineMemory& m = context.memory;
    std::string fields = hexField(m.inputWord, 3) + hexField(m.outputWord, 3) + hexField(m.reading0, 3);
    for (uint8_t reading : m.readings)
        fields += hexField(reading, 2);
    return answer(fields);
}

Reply readEncoder(MachineContext& context, std::string_view data)
{
    if (!noData(data))
        return refuse(result::kLength);
    return answer(hexField(context.memory.encoderCount, 8));
}

Reply readSpeed(MachineContext& context, std::string_view data)
{
    if (!noData(data))
        return refuse(result::kLength);
    return answer(hexField(reportedRpm(context.memory), 4));
}

Reply readCycleInExecution(MachineContext& context, std::string_view data)
{
    if (!noData(data))
        return refuse(result::kLength);
    const CycleState& cycle = context.memory.cycle;
    if (!cycle.running)
        return answer(hexField(0, 2) + hexField(0, 1) + hexField(0, 4));
    const uint32_t remaining = std::min<uint32_t>(cycle.remainingTicks, 0xFFFF);
    return answer(hexField(static_cast<uint32_t>(cycle.sequence), 2) + hexField(static_cast<uint32_t>(cycle.phase), 1)
                  + hexField(remaining, 4));
}

Reply readProtocolVersion(MachineContext& context, std::string_view data)
{
    if (!noData(data))
        return refuse(result::kLength);
    const MachineMemory& m = context.memory;
    // The last five characters are reserved; the machine sends zeros.
    return answer(hexField(m.protocolVersion[0], 4) + hexField(m.protocolVersion[1], 4) + "00000");
}

// A reset is a restart of the controller: the motor stops at once and a
// download in progress is abandoned; the stored memory stays.
Reply reset(MachineContext& context, std::string_view data)
{
    if (!noData(data))
        return refuse(result::kLength);
    MachineMemory& m = context.memory;
    haltCycle(m);
    m.firmware.downloadMode = false;
    m.firmware.pendingRecord.clear();
    ++m.resets;
    return answer({});
}

}  // namespace

void addIdentityCommands(HandlerMap& handlers)
{
    handlers["RV"] = readVersion;
    handlers["TP"] = readType;
    handlers["MS"] = readStatus;
    handlers["ES"] = readAlarms;
    handlers["RF"] = readPins;
    handlers["RE"] = readEncoder;
    handlers["RR"] = readSpeed;
    handlers["RI"] = readCycleInExecution;
    handlers["PV"] = readProtocolVersion;
    handlers["RT"] = reset;
}

}  // namespace mixersim
