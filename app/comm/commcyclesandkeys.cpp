/*
 * Moves cycles, their phases and machine keys between project objects and the machine's numbered
 * slots over the shared link. Each operation returns true at once in demonstration mode. Otherwise
 * it names the item being exchanged with SetItem, issues link commands in order and stops at the
 * first result that Keep rejects. Reads treat the "no such item" codes as success through Absent
 * and report the absence in their out flag. The option helpers translate between the enum settings
 * of Sequence and Program and the flag records the link takes, and the cycle exchange records its
 * checksums in the shared gateway state.
 */
#include "CMixerCommand.h"
#include "comminterface.h"
#include "commlink.h"
#include "machine.h"
#include "prgmachinekey.h"
#include "program.h"
#include "sequence.h"
#include "sequencegroup.h"

#include <algorithm>
#include <array>

// Cycles, phases and keys between the project and the machine's numbered
// slots.

using namespace CommInterface::Detail;

namespace {

// Result codes that say "no such item" to a read loop: they end the loop
// without an error.
constexpr int kNoSuchCycle = PROT_NUM_SEQUENCE_ERROR;
constexpr int kNoSuchPhase = PROT_NUM_PROGRAM_ERROR;
constexpr int kNoSuchKey = PROT_NUM_KEY_ERROR;

// A machine numbers the phases of a cycle with one hexadecimal digit and its
// keys with one byte: nothing lies beyond these.
constexpr int kMachinePhases = int(Sequence::kMachinePhases);
constexpr int kMachineKeys = 255;

// Each flag is set when its setting differs from one compared value. ApplyCycleOptions maps a
// cleared flag back to that value and a set flag to one fixed value, so any third enum value reads
// back as that fixed one.
SequenceCMD CycleOptions(const Sequence& cycle)
{
    SequenceCMD options;
    options.SeqValid = cycle.Enabled();
    options.SeqConstantTime = cycle.CycleType() != SequenceType::EffectiveMixingTime;
    options.SeqGlobalTime = cycle.TotalTimeType() != SequenceTotalTime::Trimmer;
    options.SeqAcceleration = cycle.AccelerationType() == SequenceAcceleration::PreviousCycle;
    options.SeqForce = cycle.ClampingForceType() != SequenceClampingForce::Automatic;
    options.SeqTimeEnd = cycle.OperatingMode() == SequenceMode::Multiple;
    return options;
}

void ApplyCycleOptions(Sequence& cycle, const SequenceCMD& options)
{
    cycle.SetEnabled(options.SeqValid);
    cycle.SetCycleType(options.SeqConstantTime ? SequenceType::RealMixingTime : SequenceType::EffectiveMixingTime);
    cycle.SetTotalTimeType(options.SeqGlobalTime ? SequenceTotalTime::Value : SequenceTotalTime::Trimmer);
    cycle.SetAccelerationType(options.SeqAcceleration ? SequenceAcceleration::PreviousCycle
                                                      : SequenceAcceleration::CurrentCycle);
    cycle.SetClampingForceType(options.SeqForce ? SequenceClampingForce::Value : SequenceClampingForce::Automatic);
    cycle.SetOperatingMode(options.SeqTimeEnd ? SequenceMode::Multiple : SequenceMode::Single);
}

ProgramCMD PhaseOptions(const Program& phase)
{
    ProgramCMD options;
    // A sent phase is always marked valid. The closing record of SendFinalPhase has this flag
    // cleared, and ReadPhase takes a cleared flag as the end of the list.
    options.ProgValid = true;
    options.ProgVelPwm = phase.SpeedType() == PhaseSpeedType::Value;
    options.ProgTimeSec = phase.DurationType() == PhaseDurationType::Seconds;
    options.ProgDirection = phase.NegativeDirection();
    // With both speed flags clear, ReadPhase restores PercentOfCycle.
    options.ProgVelPropH = phase.SpeedType() == PhaseSpeedType::Automatic;
    options.ProgJumpPrg = phase.SkipPhase();
    options.ProgChangeSeq = phase.ChangeCycle();
    return options;
}

} // namespace

namespace CommInterface {

// The data record goes first, then both messages, then the checksum. The first failing command
// ends the send, so the machine may hold a partly updated slot.
bool SendCycle(const Sequence& cycle, int slot)
{
    if (Demo())
        return true;
    CMixerCommand& link = Link();
    SetItem(QT_TRANSLATE_NOOP("StringTable", "cycle data"));
    const SequenceCMD options = CycleOptions(cycle);
    if (!Keep(link.SetSequence(slot, cycle.Speed(), cycle.Acceleration(), cycle.TotalTime(), cycle.ClampingForce(),
                               &options)))
        return false;
    SetItem(QT_TRANSLATE_NOOP("StringTable", "cycle messages"));
    for (int message = 0; message < 2; ++message) {
        // Project messages are numbered from 1 and link messages from 0. Characters outside
        // Latin-1 do not survive toLatin1.
        const QByteArray text = cycle.MessageForMachine(message + 1).toLatin1();
        if (!Keep(link.SetMessage(slot, message, text.constData())))
            return false;
    }
    SetItem(QT_TRANSLATE_NOOP("StringTable", "cycle checksum"));
    const quint32 cycleChecksum = cycle.CycleChecksum();
    quint32 dataChecksum = 0;
    // The cycle checksum is paired with the data checksum left by the last settings exchange, and
    // is stored before sending so later operations see it even if the send fails.
    Update([&](GatewayState& state) {
        state.lastCycleChecksum = cycleChecksum;
        dataChecksum = state.lastDataChecksum;
    });
    return Keep(link.SetChecksum(slot, cycleChecksum, dataChecksum));
}

bool ReadCycle(Sequence& cycle, int slot, bool& exists)
{
    exists = false;
    if (Demo())
        return true;
    CMixerCommand& link = Link();
    // If a read ended with kNoSuchCycle, Absent resets the result and the read succeeds with
    // exists still false. Any other failure returns false.
    const auto fail = [] { return Result() == kNoSuchCycle ? Absent() : false; };

    SetItem(QT_TRANSLATE_NOOP("StringTable", "cycle data"));
    int speed = 0, acceleration = 0, clampingForce = 0;
    unsigned long totalTime = 0;
    SequenceCMD options;
    if (!Keep(link.ReadSequence(slot, &speed, &acceleration, &totalTime, &clampingForce, &options)))
        return fail();

    SetItem(QT_TRANSLATE_NOOP("StringTable", "cycle messages"));
    TextBuffer message1, message2;
    if (!Keep(link.ReadMessage(slot, 0, kTextMax, message1.data()))
        || !Keep(link.ReadMessage(slot, 1, kTextMax, message2.data())))
        return fail();

    SetItem(QT_TRANSLATE_NOOP("StringTable", "cycle checksum"));
    unsigned long cycleChecksum = 0, dataChecksum = 0;
    if (!Keep(link.ReadChecksum(slot, &cycleChecksum, &dataChecksum)))
        return fail();

    // Nothing reaches `cycle` or the state until all three reads succeed, so a failed read leaves
    // the cycle unchanged. Values are cut to the project's widths, e.g. a total time of 70000
    // becomes 4464.
    Update([&](GatewayState& state) {
        state.lastCycleChecksum = quint32(cycleChecksum);
        state.lastDataChecksum = quint32(dataChecksum);
        state.lastReadCycleValues = {quint8(speed), quint8(acceleration), quint16(totalTime)};
    });
    cycle.SetSpeed(quint8(speed));
    cycle.SetAcceleration(quint8(acceleration));
    cycle.SetTotalTime(quint16(totalTime));
    cycle.SetClampingForce(quint16(clampingForce));
    ApplyCycleOptions(cycle, options);
    cycle.SetMessage1(message1.Text());
    cycle.SetMessage2(message2.Text());
    // Derived values are recomputed only after every field is set, because they depend on several
    // of them.
    cycle.RecomputeDerived();
    exists = true;
    return true;
}

bool SendPhase(const Program& phase, int slot, int index)
{
    if (Demo())
        return true;
    SetItem(QT_TRANSLATE_NOOP("StringTable", "phase"));
    // `index` counts from 0, so 0 to kMachinePhases - 1 are valid. OutOfRange stores a parameter
    // error and sends nothing.
    if (index < 0 || index >= kMachinePhases)
        return OutOfRange();
    const ProgramCMD options = PhaseOptions(phase);
    return Keep(Link().SetProgram(slot, index, phase.SpeedByte(), phase.Duration(), &options));
}

bool SendFinalPhase(int slot, int index)
{
    if (Demo())
        return true;
    SetItem(QT_TRANSLATE_NOOP("StringTable", "final phase"));
    // A cycle that fills all sixteen phases of the machine has no room for
    // the closing record, and needs none: its list ends with the last phase.
    if (index == kMachinePhases)
        return Keep(PROT_OK);
    if (index < 0 || index > kMachinePhases)
        return OutOfRange();
    const ProgramCMD closing; // all clear: not a valid phase
    // The closing record uses speed 0 and duration 0.
    return Keep(Link().SetProgram(slot, index, 0, 0, &closing));
}

bool ReadPhase(Program& phase, int slot, int number, bool& isPhase)
{
    isPhase = false;
    if (Demo())
        return true;
    SetItem(QT_TRANSLATE_NOOP("StringTable", "phase"));
    // `number` counts from 1 and is sent as number - 1. A number outside 1 to kMachinePhases reads
    // as absent without asking the machine.
    if (number < 1 || number > kMachinePhases)
        return Absent();
    int speed = 0;
    unsigned long duration = 0;
    ProgramCMD options;
    if (!Keep(Link().ReadProgram(slot, number - 1, &speed, &duration, &options)))
        return Result() == kNoSuchPhase ? Absent() : false;

    // A record with both speed flags set counts as Value, because ProgVelPwm is tested first.
    phase.SetSpeedType(options.ProgVelPwm         ? PhaseSpeedType::Value
                           : options.ProgVelPropH ? PhaseSpeedType::Automatic
                                                  : PhaseSpeedType::PercentOfCycle);
    phase.SetDurationType(options.ProgTimeSec ? PhaseDurationType::Seconds : PhaseDurationType::Percent);
    phase.SetSkipPhase(options.ProgJumpPrg);
    phase.SetChangeCycle(options.ProgChangeSeq);
    phase.SetSpeedFromMachine(quint8(speed), options.ProgDirection);
    phase.SetDuration(quint16(duration));
    // The raw machine values are kept beside the converted ones.
    phase.SetRawSpeed(quint8(speed));
    phase.SetRawDuration(quint16(duration));
    // A closing record still fills `phase`, but marks it final and leaves isPhase false.
    phase.SetFinalPhase(!options.ProgValid);
    isPhase = options.ProgValid;
    // The owning cycle's derived values depend on its phases, so they are refreshed after each
    // phase read.
    if (Sequence* cycle = phase.OwnerCycle())
        cycle->RecomputeDerived();
    return true;
}

bool ReadKey(int number, int& function, std::vector<quint8>& codes, bool& isKey)
{
    isKey = false;
    if (Demo())
        return true;
    SetItem(QT_TRANSLATE_NOOP("StringTable", "key"));
    if (number < 1 || number > kMachineKeys)
        return Absent();
    constexpr int kMaxCodes = 100;
    std::array<int, kMaxCodes> values{};
    int code = 0, count = 0;
    // Keys are numbered from 1 here and from 0 on the link. At most kMaxCodes values are
    // requested.
    if (!Keep(Link().ReadKey(number - 1, kMaxCodes, &code, &count, values.data())))
        return Result() == kNoSuchKey ? Absent() : false;
    function = code;
    codes.clear();
    // The machine's count is clamped to 0..100, so a count of 120 yields 100 codes and a negative
    // count yields none. Each value is cut to one byte.
    for (int i = 0; i < std::clamp(count, 0, kMaxCodes); ++i)
        codes.push_back(quint8(values[std::size_t(i)]));
    isKey = true;
    return true;
}
bool SendKey(const Machine& machine, const PrgMachineKey& key)
{
    if (Demo())
        return true;
    SetItem(QT_TRANSLATE_NOOP("StringTable", "key"));
    std::vector<int> codes;
    // A key whose group is not found in `machine` is sent with no codes and a count of 0.
    if (const SequenceGroup* group = machine.FindCycleGroup(key.CycleGroupId()))
        for (quint32 id : group->MachineCycleIds())
            codes.push_back(int(id));
    return Keep(Link().SetKey(int(key.Id()) - 1, key.FunctionCode(), int(codes.size()), codes.data()));
}

} // namespace CommInterface
