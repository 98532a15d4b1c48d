// Stored sequences and their phases, and starting and stopping cycles.
#include "CycleRunner.h"
#include "MachineCommands.h"
#include "ResultCodes.h"
#include "WireFields.h"

namespace mixersim {

namespace {

constexpr std::size_t kSequenceRequest = 2;         // sequence
constexpr std::size_t kSetSequenceRequest = 16;     // sequence options speed acceleration time force
constexpr std::size_t kPhaseRequest = 3;            // sequence phase
constexpr std::size_t kSetPhaseRequest = 13;        // sequence phase options speed time

Reply readSequence(MachineContext& context, std::string_view data)
{
    FieldReader fields(data);
    uint32_t number = 0;
    if (data.size() != kSequenceRequest)
        return refuse(result::kLength);
    if (!fields.hex(2, number))
        return refuse(result::kFormat);
    const SequenceMemory* stored = storedSequence(context.memory, number);
    if (!stored)
        return refuse(result::kNoSequence);
    const SequenceMemory& s = *stored;
    return answer(hexField(number, 2) + hexField(s.options, 2) + hexField(s.speed, 2)
                  + hexField(s.accelerationTime, 2) + hexField(s.agitationTime, 4) + hexField(s.clampingForce, 4));
}

// Writing a sequence creates it when it is new. Any field sent as '#'
// characters keeps what the machine has (zero for a new sequence).
Reply setSequence(MachineContext& context, std::string_view data)
{
    if (data.size() != kSetSequenceRequest)
        return refuse(result::kLength);
    FieldReader fields(data);
    uint32_t number = 0;
    if (!fields.hex(2, number))
        return refuse(result::kFormat);
    const SequenceMemory* stored = storedSequence(context.memory, number);
    SequenceMemory sequence = stored ? *stored : SequenceMemory{};
    uint32_t options = sequence.options, speed = sequence.speed, acceleration = sequence.accelerationTime;
    uint32_t time = sequence.agitationTime, force = sequence.clampingForce;
    if (!fields.hexOrKeep(2, options) || !fields.hexOrKeep(2, speed) || !fields.hexOrKeep(2, acceleration)
        || !fields.hexOrKeep(4, time) || !fields.hexOrKeep(4, force))
        return refuse(result::kFormat);
    sequence.options = static_cast<uint8_t>(options);
    sequence.speed = static_cast<uint8_t>(speed);
    sequence.accelerationTime = static_cast<uint8_t>(acceleration);
    sequence.agitationTime = static_cast<uint16_t>(time);
    sequence.clampingForce = static_cast<uint16_t>(force);
    context.memory.sequences[static_cast<int>(number)] = std::move(sequence);
    return answer({});
}

// A phase request opens with the sequence number and the phase number; the
// sequence must be stored already. `sequence` is null when the request names
// none, and `refusal` says why.
struct PhaseAddress {
    SequenceMemory* sequence = nullptr;
    int phase = 0;
    Reply refusal;
};

PhaseAddress readPhaseAddress(MachineContext& context, FieldReader& fields)
{
    uint32_t number = 0, phaseNumber = 0;
    if (!fields.hex(2, number) || !fields.hex(1, phaseNumber))
        return {nullptr, 0, refuse(result::kFormat)};
    SequenceMemory* sequence = storedSequence(context.memory, number);
    if (!sequence)
        return {nullptr, 0, refuse(result::kNoSequence)};
    return {sequence, static_cast<int>(phaseNumber), {}};
}

Reply readPhase(MachineContext& context, std::string_view data)
{
    if (data.size() != kPhaseRequest)
        return refuse(result::kLength);
    FieldReader fields(data);
    const PhaseAddress address = readPhaseAddress(context, fields);
    if (!address.sequence)
        return address.refusal;
    const auto phase = address.sequence->phases.find(address.phase);
    if (phase == address.sequence->phases.end())
        return refuse(result::kNoPhase);
    const PhaseMemory& p = phase->second;
    return answer(std::string(data) + hexField(p.options, 4) + hexField(p.speed, 2) + hexField(p.time, 4));
}

Reply setPhase(MachineContext& context, std::string_view data)
{
    if (data.size() != kSetPhaseRequest)
        return refuse(result::kLength);
    FieldReader fields(data);
    const PhaseAddress address = readPhaseAddress(context, fields);
    if (!address.sequence)
        return address.refusal;
    auto& phases = address.sequence->phases;
    const auto found = phases.find(address.phase);
    PhaseMemory phase = found != phases.end() ? found->second : PhaseMemory{};
    uint32_t options = phase.options, speed = phase.speed, time = phase.time;
    if (!fields.hexOrKeep(4, options) || !fields.hexOrKeep(2, speed) || !fields.hexOrKeep(4, time))
        return refuse(result::kFormat);
    // Bits 9 to 15 of the options word have no meaning; the machine keeps none.
    phase.options = static_cast<uint16_t>(options & 0x01FF);
    phase.speed = static_cast<uint8_t>(speed);
    phase.time = static_cast<uint16_t>(time);
    phases[address.phase] = phase;
    return answer({});
}

Reply startCycleCommand(MachineContext& context, std::string_view data)
{
    if (data.size() != kSequenceRequest)
        return refuse(result::kLength);
    FieldReader fields(data);
    uint32_t number = 0;
    if (!fields.hex(2, number))
        return refuse(result::kFormat);
    return resultOnly(startCycle(context.memory, static_cast<int>(number)));
}

Reply stopCommand(MachineContext& context, std::string_view data)
{
    if (!data.empty())
        return refuse(result::kLength);
    stopCycle(context.memory);
    return answer({});
}

Reply haltCommand(MachineContext& context, std::string_view data)
{
    if (!data.empty())
        return refuse(result::kLength);
    haltCycle(context.memory);
    return answer({});
}

// The three-letter option commands are acknowledged but change nothing: the
// options of sequences and phases are written through "SS" and "SP".
Reply acknowledge(MachineContext&, std::string_view) { return answer({}); }

}  // namespace

void addCycleCommands(HandlerMap& handlers)
{
    handlers["RS"] = readSequence;
    handlers["SS"] = setSequence;
    handlers["RP"] = readPhase;
    handlers["SP"] = setPhase;
    handlers["SC"] = startCycleCommand;
    handlers["AS"] = stopCommand;
    handlers["AT"] = haltCommand;
    handlers["SPO"] = acknowledge;
    handlers["SSO"] = acknowledge;
}

}  // namespace mixersim
