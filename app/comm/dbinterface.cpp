/*
 * Writes a machine's record, and each chosen cycle's record with its phases, into the local
 * tables. Every save opens its own holder inside an inner block, so the tables are closed before
 * the closing information box appears. A WaitCursor keeps the wait cursor paired with its restore
 * across every exit. Questions are asked only when a record of the same id already exists. Write
 * failures are logged, not reported, so a save returns false only when the tables cannot be opened
 * or the user answers no.
 */
#include "dbinterface.h"

#include "CWMDB.h"
#include "DataDirectory.h"
#include "machine.h"
#include "modellog.h"
#include "modeltr.h"
#include "program.h"
#include "sequence.h"

#include <array>
#include <vector>

namespace {

// Marked for translation here and translated through ModelTr only when shown.
const char* const OverwriteMachineQuestion = QT_TRANSLATE_NOOP("StringTable", "Overwrite machine data?");
const char* const OverwriteCycleQuestion = QT_TRANSLATE_NOOP("StringTable", "Overwrite cycle data?");
const char* const MachineSavedText = QT_TRANSLATE_NOOP("StringTable", "Machine data successfully saved");
const char* const CycleSavedText = QT_TRANSLATE_NOOP("StringTable", "Cycle data successfully saved");

// The wait cursor of one save. A question needs the ordinary pointer back,
// and every way out of a save (refusal, failure, success) must restore it, so
// the guard owns the pairing of ShowWaitCursor() and RestoreCursor().
class WaitCursor
{
public:
    // Shown at once, so opening the tables already runs under the wait cursor.
    explicit WaitCursor(DBPrompter& prompter)
        : prompter(prompter)
    {
        Show();
    }
    ~WaitCursor() { Restore(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

    // The shown flag lets Show and Restore be called repeatedly; after Ask and the destructor both
    // run, RestoreCursor is still called only once per ShowWaitCursor.
    void Show()
    {
        if (!shown)
            prompter.ShowWaitCursor();
        shown = true;
    }
    void Restore()
    {
        if (shown)
            prompter.RestoreCursor();
        shown = false;
    }
    // Asks with the ordinary pointer; the wait cursor comes back after a yes.
    bool Ask(const char* question)
    {
        // The question needs the ordinary pointer, and after a no the cursor stays restored, so
        // the destructor adds no further restore call.
        Restore();
        const bool yes = prompter.AskYesNo(ModelTr(question));
        if (yes)
            Show();
        return yes;
    }

private:
    DBPrompter& prompter;
    bool shown = false;
};

// Texts travel to the tables as 8-bit characters, cut to what the columns
// keep.
QByteArray StoredText(const QString& text)
{
    // The cut is made on characters before the conversion: a 30-character description keeps its
    // first 24. Characters outside Latin-1 cannot be kept as they are.
    return text.left(DBInterface::StoredTextLength).toLatin1();
}

char ParityLetter(quint32 parityIndex)
{
    // By the index the port dialog offers: none, odd, even, space, mark.
    static constexpr std::array<char, 5> Letters{'N', 'O', 'E', 'S', 'M'};
    // An index past the five letters falls back to 'N', no parity.
    return parityIndex < Letters.size() ? Letters[parityIndex] : Letters[0];
}

void FillMachineRecord(CMixerTable& record, const Machine& machine)
{
    // The id and the serial settings are cast to the int the table's setters take.
    record.SetID(static_cast<int>(machine.Id()));
    record.SetUnit(machine.UnitAddress());
    record.SetDescr(StoredText(machine.Description()).constData());
    record.SetPort(machine.PortNumber());
    record.SetBaud(static_cast<int>(machine.BaudRate()));
    record.SetParity(ParityLetter(machine.ParityIndex()));
    record.SetStopB(static_cast<int>(machine.StopBits()));
    record.SetDataB(static_cast<int>(machine.DataBits()));
}

// The same fields the machine receives for the cycle.
void FillCycleRecord(CSequenceTable& record, const Machine& machine, const Sequence& cycle)
{
    record.SetMixID(machine.Id());
    record.SetSeqID(cycle.Id());
    record.SetValid(cycle.Enabled());
    record.SetMsg1(StoredText(cycle.Message1()).constData());
    record.SetMsg2(StoredText(cycle.Message2()).constData());
    record.SetSpeed(cycle.Speed());
    record.SetAccTime(cycle.Acceleration());
    // Each type is stored as a flag: true for the named choice where the comparison is ==, and
    // true for any choice but the named one where it is !=.
    record.SetAccType(cycle.AccelerationType() == SequenceAcceleration::PreviousCycle);
    record.SetAgiTime(cycle.TotalTime());
    record.SetAgiType(cycle.TotalTimeType() != SequenceTotalTime::Trimmer);
    record.SetAgiProp(cycle.CycleType() != SequenceType::EffectiveMixingTime);
    record.SetCloseForce(cycle.ClampingForce());
    record.SetCloseForceType(cycle.ClampingForceType() != SequenceClampingForce::Automatic);
    record.SetMultiSeq(cycle.OperatingMode() == SequenceMode::Multiple);
}

void FillPhaseRecord(CProgramTable& record, const Machine& machine, const Sequence& cycle, const Program& phase,
                     bool run)
{
    record.SetMixID(machine.Id());
    record.SetSeqID(cycle.Id());
    record.SetProgID(phase.Id());
    // Whether the phase is run comes from AppendPhases, not from the phase itself.
    record.SetValid(run);
    record.SetVel(phase.SpeedByte());
    record.SetVelType(phase.SpeedType() == PhaseSpeedType::Value);
    record.SetVelProp(phase.SpeedType() == PhaseSpeedType::Automatic);
    record.SetAgiTime(phase.Duration());
    record.SetAgiType(phase.DurationType() == PhaseDurationType::Seconds);
    // A speed of zero or more stores true; only a negative speed stores the other direction.
    record.SetDirection(phase.Speed() >= 0);
    record.SetChange(phase.ChangeCycle());
    record.SetJumper(phase.SkipPhase());
}

// The phase ids stored for one cycle. The walk runs on a holder of its own,
// closed before the caller deletes: the walk's cursor is then never the one
// that deleting and packing move.
std::vector<long> StoredPhaseIds(long machineId, long cycleId)
{
    std::vector<long> ids;
    // A separate holder on the same tables, released when this function returns, before the caller
    // deletes anything.
    const std::unique_ptr<CWMDB> holder = DBInterface::OpenDatabase();
    if (!holder)
        return ids;
    CProgramTable phases(holder.get());
    for (phases.Top(); !phases.Eof(); phases.Next()) {
        if (phases.ReadProgram() && phases.GetMixID() == machineId && phases.GetSeqID() == cycleId)
            ids.push_back(phases.GetProgID());
    }
    return ids;
}

void DeleteStoredPhases(CProgramTable& phases, long machineId, long cycleId)
{
    // All ids are collected before the first deletion. A deletion that fails is logged and the
    // remaining ids are still tried.
    for (long phaseId : StoredPhaseIds(machineId, cycleId)) {
        if (!phases.DeleteProgramByID(machineId, cycleId, phaseId))
            MODEL_LOG("a stored phase could not be deleted");
    }
}

void AppendPhases(CProgramTable& phases, const Machine& machine, const Sequence& cycle)
{
    // Phases after the final one stay in the list but are not run.
    bool run = true;
    for (const std::unique_ptr<Program>& phase : cycle.Phases()) {
        FillPhaseRecord(phases, machine, cycle, *phase, run);
        if (!phases.AppendProgram())
            MODEL_LOG("a phase record could not be appended");
        if (phase->FinalPhase())
            run = false;
    }
}

} // namespace

namespace DBInterface {

std::unique_ptr<CWMDB> OpenDatabase()
{
    // The folder is set before the tables are created; either failure gives null and a single log
    // record.
    auto holder = std::make_unique<CWMDB>();
    const std::string folder = DefaultDataDirectory();
    if (!holder->SetDataDir(folder.c_str()) || !holder->CreateDB()) {
        MODEL_LOG("the local tables could not be opened");
        return nullptr;
    }
    return holder;
}

bool SaveMachineData(DBPrompter& prompter, const Machine& machine)
{
    // Every early return below restores the pointer through the guard's destructor.
    WaitCursor cursor(prompter);
    {
        const std::unique_ptr<CWMDB> holder = OpenDatabase();
        if (!holder)
            return false;
        CMixerTable record(holder.get());
        const int machineId = static_cast<int>(machine.Id());
        // Decides further down between writing over the record of this id and appending a new one.
        const bool exists = record.ReadMixerDataByID(machineId);
        // A record under the same description is this machine saved before:
        // it is replaced without a question.
        if (exists && QByteArray(record.GetDescr()) != StoredText(machine.Description())
            && !cursor.Ask(OverwriteMachineQuestion))
            return false;
        // Reached when there was no record, when the stored description equals this one cut to 24
        // Latin-1 characters, or after a yes. A 30-character description whose first 24 match the
        // stored text is overwritten without a question.
        FillMachineRecord(record, machine);
        if (!(exists ? record.WriteMixerDataByID(machineId) : record.AppendMixerData()))
            MODEL_LOG("the machine record could not be written");
    }
    // The inner block has already closed the tables, so the information box appears with the files
    // released and the ordinary pointer back.
    cursor.Restore();
    prompter.ShowInformation(ModelTr(MachineSavedText));
    return true;
}

bool SaveCycleData(DBPrompter& prompter, const Machine& machine, const Sequence& cycle)
{
    WaitCursor cursor(prompter);
    {
        const std::unique_ptr<CWMDB> holder = OpenDatabase();
        if (!holder)
            return false;
        CSequenceTable cycleRecord(holder.get());
        CProgramTable phases(holder.get());
        const long machineId = machine.Id();
        const long cycleId = cycle.Id();
        const bool exists = cycleRecord.ReadSequenceByID(machineId, cycleId);
        if (exists && !cursor.Ask(OverwriteCycleQuestion))
            return false;
        // Old phases are removed even when no cycle record existed, so stray phases of this id go
        // too. This happens before appending, so the new phases are not deleted.
        DeleteStoredPhases(phases, machineId, cycleId);
        FillCycleRecord(cycleRecord, machine, cycle);
        if (!(exists ? cycleRecord.WriteSequenceByID(machineId, cycleId) : cycleRecord.AppendSequence()))
            MODEL_LOG("the cycle record could not be written");
        // Each failed append is only logged; the cycle still counts as saved.
        AppendPhases(phases, machine, cycle);
    }
    cursor.Restore();
    prompter.ShowInformation(ModelTr(CycleSavedText));
    return true;
}

bool SaveToDatabase(DBPrompter& prompter, const Machine& machine, const QList<quint32>& cycleIds)
{
    // The save applies only to the cycle list; any other list is refused with a log record.
    if (machine.ListKind() != MachineList::Cycles) {
        MODEL_LOG("the database save was asked of a list that is not the cycles");
        return false;
    }
    if (!SaveMachineData(prompter, machine))
        return false;
    // Cycles are saved in the order given. A refusal stops the loop, and the cycles saved before
    // it stay written.
    for (quint32 id : cycleIds) {
        const Sequence* cycle = machine.FindCycle(id);
        if (!cycle) {
            MODEL_LOG("a selected cycle is not in the machine");
            continue;
        }
        if (!SaveCycleData(prompter, machine, *cycle))
            return false;
    }
    return true;
}

} // namespace DBInterface
