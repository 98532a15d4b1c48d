#include "taskcommsequence.h"

#include "CMixerCommand.h"
#include "comminterface.h"
#include "commlink.h"
#include "machine.h"
#include "machinesequence.h"
#include "modellog.h"
#include "modeltr.h"
#include "prgmachinekey.h"
#include "program.h"
#include "programsettings.h"
#include "sequence.h"
#include "sequencegroup.h"

#include <algorithm>
#include <functional>

namespace {

// Machine cycle numbers and key numbers a receive reads, every one of them:
// the list windows let a project use any free number, so a send may leave
// gaps (machine cycles 1, 2 and 5; keys 1, 2 and 9), and a scan that stopped
// at the first missing number would silently drop what lies behind the gap.
constexpr int kFirstSlot = 1;
constexpr int kLastSlot = 254;
constexpr int kFirstKey = 1;
constexpr int kLastKey = 255;
// Settings steps of a full transfer: settings of cycles, lines, (encoder),
// optional functions, manual data.
constexpr int kSettingsSteps = 5;
// A receive makes one read per machine cycle number and per key number
// whatever the machine holds; only its phase reads are unknown beforehand.
constexpr int kReceiveScanSteps = (kLastSlot - kFirstSlot + 1) + (kLastKey - kFirstKey + 1);
constexpr quint32 kNoId = 4294967295u;
constexpr int kGroupFunction = 1;

// The configuration code travels only when the setting asks for it (on when
// it was never set).
bool ConfigCodeEnabled()
{
    return ProgramSettings::ReadFlag(ProgramSettings::kConfigCode);
}

// A failure after which nothing more is tried: the machine gave no answer at
// all (a dead line: each further command would only wait through all its
// attempts too), or the user stopped the exchanges. A machine that answers,
// however slowly, never ends a step this way.
bool LineGone(int result)
{
    return result == PROT_NO_REPONSE || result == PROT_INTERRUPTED;
}

// Runs every operation of a step, as a machine expects all of them, but keeps
// the first failure's code and item for the error message.
bool RunAll(std::initializer_list<std::function<bool()>> operations)
{
    using CommInterface::Detail::GatewayState;
    bool allOk = true;
    GatewayState firstFailure;
    for (const auto& operation : operations) {
        if (operation())
            continue;
        if (allOk)
            firstFailure = CommInterface::Detail::Snapshot();
        allOk = false;
        if (LineGone(firstFailure.lastResult))
            break;
    }
    if (!allOk) {
        CommInterface::Detail::Update([&](GatewayState& state) {
            state.lastResult = firstFailure.lastResult;
            state.currentItem = firstFailure.currentItem;
        });
    }
    return allOk;
}

int PhaseCount(const Sequence* cycle)
{
    return cycle ? static_cast<int>(cycle->Phases().size()) : 0;
}

// A cycle a send carries, and the machine cycle it goes to.
struct OutgoingCycle
{
    quint8 slot;
    quint32 cycleId;
};

// The temporary cycle alone, or every machine cycle with a cycle assigned (a
// slot without one has nothing to send).
std::vector<OutgoingCycle> OutgoingCycles(const Machine& machine, bool temporary, quint32 cycleId)
{
    if (temporary)
        return {{quint8(TaskCommSequence::kTemporarySlot), cycleId}};
    std::vector<OutgoingCycle> outgoing;
    for (const auto& machineCycle : machine.MachineCycles())
        if (machine.FindCycle(machineCycle->CycleId()))
            outgoing.push_back({quint8(machineCycle->Id()), machineCycle->CycleId()});
    return outgoing;
}

// The first of these cycles that no machine can hold, named; empty when all fit.
QString MachineFitError(const Machine& machine, const std::vector<quint32>& cycleIds)
{
    for (quint32 id : cycleIds) {
        const Sequence* cycle = machine.FindCycle(id);
        const QString error = cycle ? cycle->MachineFitError() : QString();
        if (!error.isEmpty())
            return error;
    }
    return QString();
}

// The built-in key functions: 0 is "No function", which is never stored.
std::set<int> DefaultKeyFunctionCodes()
{
    std::set<int> codes;
    for (int code = 1; code <= 10; ++code)
        codes.insert(code);
    return codes;
}

} // namespace

TaskCommSequence::TaskCommSequence(CThreadComm& thread, const QObject* owner)
    : CommTask(thread, owner)
    , keyFunctionCodes(DefaultKeyFunctionCodes())
{
}

TaskCommSequence::~TaskCommSequence() = default;

void TaskCommSequence::SetTarget(Machine* machineCopy)
{
    target = machineCopy;
}

void TaskCommSequence::SetWithCalibration(bool on)
{
    withCalibration = on;
}

void TaskCommSequence::SetKeyFunctionCodes(std::set<int> codes)
{
    keyFunctionCodes = std::move(codes);
}

TaskCommSequence::State TaskCommSequence::GetState() const
{
    return static_cast<State>(state.load());
}

int TaskCommSequence::TotalSteps() const
{
    return totalSteps;
}

int TaskCommSequence::StepsDone() const
{
    return stepsDone;
}

void TaskCommSequence::AcknowledgeFinished()
{
    int finished = Finished;
    state.compare_exchange_strong(finished, Idle);
}

bool TaskCommSequence::HasWork() const
{
    return GetState() != Idle;
}

QString TaskCommSequence::StepText(State step)
{
    static const char* const texts[] = {
        "",
        QT_TRANSLATE_NOOP("StringTable", "Sending cycle settings..."),
        QT_TRANSLATE_NOOP("StringTable", "Sending lines of clamping force and mixing speed..."),
        QT_TRANSLATE_NOOP("StringTable", "Sending encoder data..."),
        QT_TRANSLATE_NOOP("StringTable", "Sending optional functions data..."),
        QT_TRANSLATE_NOOP("StringTable", "Sending manual mode data..."),
        QT_TRANSLATE_NOOP("StringTable", "Sending cycle data..."),
        QT_TRANSLATE_NOOP("StringTable", "Sending phase data..."),
        QT_TRANSLATE_NOOP("StringTable", "Sending keys data..."),
        QT_TRANSLATE_NOOP("StringTable", "Receiving cycle settings..."),
        QT_TRANSLATE_NOOP("StringTable", "Receiving lines of clamping force and mixing speed..."),
        QT_TRANSLATE_NOOP("StringTable", "Receiving encoder data..."),
        QT_TRANSLATE_NOOP("StringTable", "Receiving optional functions data..."),
        QT_TRANSLATE_NOOP("StringTable", "Receiving manual mode data..."),
        QT_TRANSLATE_NOOP("StringTable", "Receiving cycle data..."),
        QT_TRANSLATE_NOOP("StringTable", "Receiving phase data..."),
        QT_TRANSLATE_NOOP("StringTable", "Receiving keys data..."),
        "",
    };
    if (step <= Idle || step >= Finished)
        return QString();
    return ModelTr(texts[step]);
}

QString TaskCommSequence::SendRefusal(const Machine& copy, bool temporary, quint32 cycleId)
{
    std::vector<quint32> ids;
    for (const OutgoingCycle& outgoing : OutgoingCycles(copy, temporary, cycleId))
        ids.push_back(outgoing.cycleId);
    return MachineFitError(copy, ids);
}

void TaskCommSequence::PrepareTransfer(std::unique_ptr<Machine> copy, bool temporary, quint32 cycleId)
{
    if (GetState() != Idle)
        return;
    machine = std::move(copy);
    machineSlots.clear();
    cycleIds.clear();
    keyIds.clear();
    temporaryCycle = -1;
    baseSteps = 0;
    if (!machine)
        return;
    int steps = 0;
    for (const OutgoingCycle& outgoing : OutgoingCycles(*machine, temporary, cycleId)) {
        machineSlots.push_back(outgoing.slot);
        cycleIds.push_back(outgoing.cycleId);
        steps += 1 + PhaseCount(machine->FindCycle(outgoing.cycleId)) + 1;
    }
    if (temporary) {
        temporaryCycle = cycleId;
    } else {
        for (const auto& key : machine->MachineKeys())
            keyIds.push_back(key->Id());
        steps += static_cast<int>(keyIds.size());
    }
    baseSteps = steps;
}

QString TaskCommSequence::StartTransfer(bool sending)
{
    if (GetState() != Idle)
        return QString();
    if (sending && machine) {
        const QString refusal = MachineFitError(*machine, cycleIds);
        if (!refusal.isEmpty())
            return refusal;
    }
    send = sending;
    stepsDone = 0;
    cycleIndex = 0;
    phaseIndex = 0;
    keyIndex = 0;
    slotNumber = 0;
    phaseNumber = 0;
    keyNumber = 0;
    keysEnded = false;
    receivedCycle.reset();
    if (sending && temporaryCycle >= 0) {
        totalSteps = baseSteps;
        state = SendCycle;
    } else if (sending) {
        totalSteps = baseSteps + (withCalibration ? kSettingsSteps : kSettingsSteps - 1);
        state = SendSettings;
    } else {
        totalSteps = kSettingsSteps + kReceiveScanSteps;
        if (machine)
            machine->Reset(true);
        state = ReceiveSettings;
    }
    NotifyThread();
    return QString();
}

void TaskCommSequence::Execute()
{
    if (!IsPortOpen())
        return;
    const State current = GetState();
    if (current == Idle)
        return;
    if (current == Finished) {
        // The window may have acknowledged the result and started the next
        // transfer since the state was read: only a finished task goes idle.
        int finished = Finished;
        state.compare_exchange_strong(finished, Idle);
        return;
    }
    // Each phase read of a receive is one step more than the scan counted:
    // the range grows with them and ends equal to the steps done.
    if (current == ReceivePhase)
        ++totalSteps;
    const bool ok = RunStep();
    StoreResult(ok);
    ++stepsDone;
    if (TransferEnded(ok))
        Finish(ok);
    else
        Advance();
}

bool TaskCommSequence::TransferEnded(bool ok) const
{
    if (!ok)
        return true;
    return send ? stepsDone >= totalSteps : keysEnded;
}

void TaskCommSequence::Finish(bool ok)
{
    if (ok && !send && target && machine)
        *target = *machine;
    machine.reset();
    receivedCycle.reset();
    receivedPhase.reset();
    machineSlots.clear();
    cycleIds.clear();
    keyIds.clear();
    state = Finished;
}

bool TaskCommSequence::RunStep()
{
    if (!machine) {
        MODEL_LOG("transfer step without a machine copy");
        return false;
    }
    Machine& m = *machine;
    switch (GetState()) {
    case SendSettings:
        return CommInterface::SendCycleSettings(m);
    case SendLines:
        return CommInterface::SendLines(m, withCalibration);
    case SendEncoder:
        return CommInterface::SendEncoderData(m);
    case SendOptions:
        return RunAll({[&] { return CommInterface::SendOptions(m); }, [&] { return CommInterface::SendDevices(m); },
                       [&] { return !ConfigCodeEnabled() || CommInterface::SendConfigCode(m); }});
    case SendManual:
        return CommInterface::SendManualData(m);
    case SendCycle:
        return SendCurrentCycle();
    case SendPhase:
        return SendCurrentPhase();
    case SendKeys:
        return SendCurrentKey();
    case ReceiveSettings:
        return CommInterface::ReadCycleSettings(m);
    case ReceiveLines:
        return CommInterface::ReadLines(m);
    case ReceiveEncoder:
        return CommInterface::ReadEncoderData(m);
    case ReceiveOptions:
        return RunAll({[&] { return CommInterface::ReadOptions(m); }, [&] { return CommInterface::ReadDevices(m); },
                       [&] { return !ConfigCodeEnabled() || CommInterface::ReadConfigCode(m); }});
    case ReceiveManual:
        return CommInterface::ReadManualData(m);
    case ReceiveCycle:
        return ReceiveCurrentCycle();
    case ReceivePhase:
        return ReceiveCurrentPhase();
    case ReceiveKeys:
        return ReceiveCurrentKey();
    default:
        MODEL_LOG("transfer step of no known state");
        return false;
    }
}

Sequence* TaskCommSequence::CurrentCycle() const
{
    return cycleIndex < cycleIds.size() ? machine->FindCycle(cycleIds[cycleIndex]) : nullptr;
}

bool TaskCommSequence::SendCurrentCycle()
{
    const Sequence* cycle = CurrentCycle();
    if (!cycle) {
        MODEL_LOG("no cycle to send");
        return false;
    }
    return CommInterface::SendCycle(*cycle, machineSlots[cycleIndex]);
}

bool TaskCommSequence::SendCurrentPhase()
{
    const Sequence* cycle = CurrentCycle();
    if (!cycle) {
        MODEL_LOG("no cycle for the phase to send");
        return false;
    }
    const int slot = machineSlots[cycleIndex];
    if (phaseIndex < PhaseCount(cycle))
        return CommInterface::SendPhase(*cycle->Phases()[std::size_t(phaseIndex)], slot, phaseIndex);
    return CommInterface::SendFinalPhase(slot, phaseIndex);
}

bool TaskCommSequence::SendCurrentKey()
{
    const PrgMachineKey* key = keyIndex < keyIds.size() ? machine->FindMachineKey(keyIds[keyIndex]) : nullptr;
    if (!key) {
        MODEL_LOG("no key to send");
        return false;
    }
    return CommInterface::SendKey(*machine, *key);
}

Sequence* TaskCommSequence::NewReceivedCycle()
{
    receivedCycle = std::make_unique<Sequence>(machine.get());
    receivedCycle->SetId(quint32(slotNumber));
    return receivedCycle.get();
}

bool TaskCommSequence::ReceiveCurrentCycle()
{
    if (!receivedCycle)
        NewReceivedCycle();
    return CommInterface::ReadCycle(*receivedCycle, slotNumber, cycleExists);
}

bool TaskCommSequence::ReceiveCurrentPhase()
{
    receivedPhase = std::make_unique<Program>(receivedCycle.get());
    receivedPhase->SetId(quint32(phaseNumber));
    return CommInterface::ReadPhase(*receivedPhase, slotNumber, phaseNumber, phaseRead);
}

bool TaskCommSequence::ReceiveCurrentKey()
{
    const bool ok = CommInterface::ReadKey(keyNumber, keyFunction, keyCodes, keyRead);
    if (ok && keyRead)
        StoreReceivedKey();
    if (ok && keyNumber >= kLastKey)
        keysEnded = true;
    return ok;
}

// A received cycle enters the machine copy only when it exists on the machine
// and both checksums stored with it match the values as received; otherwise
// it is left out, without failing the transfer.
void TaskCommSequence::FinishReceivedCycle()
{
    std::unique_ptr<Sequence> cycle = std::move(receivedCycle);
    if (!cycle || !cycleExists)
        return;
    cycle->RecomputeDerived();
    const ReadCycleValues received = CommInterface::LastReadCycleValues();
    const bool cycleMatches = cycle->ReceivedCycleChecksum(received.speed, received.acceleration, received.totalTime)
        == CommInterface::LastCycleChecksum();
    const bool dataMatches = machine->DataChecksum() == CommInterface::LastDataChecksum();
    if (!cycleMatches || !dataMatches)
        return;
    const quint32 cycleId = cycle->Id();
    machine->AppendCycle(std::move(cycle));
    if (!machine->FindMachineCycle(quint32(slotNumber))) {
        auto machineCycle = std::make_unique<MachineSequence>(machine.get());
        machineCycle->SetId(quint8(slotNumber));
        machineCycle->SetCycleId(cycleId);
        machine->AppendMachineCycle(std::move(machineCycle));
    }
}

// Done with the cycle of this slot (kept or left out): the next slot, a
// missing one included, or the keys after the last.
void TaskCommSequence::NextReceivedSlot()
{
    FinishReceivedCycle();
    if (++slotNumber > kLastSlot) {
        keyNumber = kFirstKey;
        state = ReceiveKeys;
        return;
    }
    NewReceivedCycle();
    state = ReceiveCycle;
}

void TaskCommSequence::StoreReceivedKey()
{
    if (keyFunction == 0 || keyFunctionCodes.count(keyFunction) == 0)
        return;
    quint32 groupId = kNoId;
    if (keyFunction == kGroupFunction && !keyCodes.empty()) {
        std::vector<quint32> members;
        for (quint8 code : keyCodes) {
            if (!machine->FindMachineCycle(code))
                return; // the key names a slot the project does not have
            members.push_back(code);
        }
        groupId = GroupWithMembers(members);
    }
    auto key = std::make_unique<PrgMachineKey>(machine.get());
    key->SetId(quint32(keyNumber));
    key->SetFunctionCode(quint8(keyFunction));
    key->SetCycleGroupId(groupId);
    machine->AppendMachineKey(std::move(key));
}

// The cycle group made of exactly these machine cycles; a new one with the
// lowest free id when the machine has none.
quint32 TaskCommSequence::GroupWithMembers(std::vector<quint32> members)
{
    std::vector<quint32> wanted = members;
    std::sort(wanted.begin(), wanted.end());
    for (const auto& group : machine->CycleGroups()) {
        std::vector<quint32> have = group->MachineCycleIds();
        std::sort(have.begin(), have.end());
        if (have == wanted)
            return group->Id();
    }
    quint32 id = 1;
    while (machine->FindCycleGroup(id))
        ++id;
    auto group = std::make_unique<SequenceGroup>(machine.get());
    group->SetId(id);
    group->SetMachineCycleIds(members);
    machine->AppendCycleGroup(std::move(group));
    return id;
}

void TaskCommSequence::Advance()
{
    switch (GetState()) {
    case SendSettings:
        state = SendLines;
        return;
    case SendLines:
        state = withCalibration ? SendEncoder : SendOptions;
        return;
    case SendEncoder:
        state = SendOptions;
        return;
    case SendOptions:
        state = SendManual;
        return;
    case SendManual:
        if (!cycleIds.empty()) {
            cycleIndex = 0;
            state = SendCycle;
        } else {
            keyIndex = 0;
            state = SendKeys;
        }
        return;
    case SendCycle:
        phaseIndex = 0;
        state = SendPhase;
        return;
    case SendPhase:
        if (phaseIndex < PhaseCount(CurrentCycle())) {
            ++phaseIndex;
            return;
        }
        if (++cycleIndex < cycleIds.size()) {
            state = SendCycle;
            return;
        }
        keyIndex = 0;
        state = SendKeys;
        return;
    case SendKeys:
        ++keyIndex;
        return;
    case ReceiveSettings:
    case ReceiveLines:
    case ReceiveEncoder:
    case ReceiveOptions:
        state = GetState() + 1;
        return;
    case ReceiveManual:
        slotNumber = kFirstSlot;
        NewReceivedCycle();
        state = ReceiveCycle;
        return;
    case ReceiveCycle:
        if (cycleExists) {
            phaseNumber = 1;
            state = ReceivePhase;
            return;
        }
        NextReceivedSlot();
        return;
    case ReceivePhase:
        if (phaseRead) {
            receivedCycle->AppendPhase(std::move(receivedPhase));
            ++phaseNumber;
            return;
        }
        receivedPhase.reset();
        NextReceivedSlot();
        return;
    case ReceiveKeys:
        ++keyNumber;
        return;
    default:
        Finish(false);
        return;
    }
}
