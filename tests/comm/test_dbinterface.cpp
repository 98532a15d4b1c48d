// The database gateway writes machines, cycles and phases into the local
// tables of a private LOCALDIR; every check reads the tables back through the
// table store itself, as the scripting module and a later program would.

#include "CWMDB.h"
#include "dbinterface.h"
#include "machine.h"
#include "modellog.h"
#include "richmachine.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using richmachine::AddCycle;
using richmachine::AddPhases;

// Records what the gateway asked and said, and answers its questions.
struct RecordingPrompter : DBPrompter
{
    // Wait cursors may nest: waiting counts how many are on and maxWaiting keeps the deepest
    // level, and TearDown requires the count to be back at 0.
    void ShowWaitCursor() override
    {
        ++waiting;
        maxWaiting = std::max(maxWaiting, waiting);
    }
    void RestoreCursor() override { --waiting; }
    bool AskYesNo(const QString& question) override
    {
        questions.push_back(question);
        // A question shown while a wait cursor is on is noted; TearDown expects none.
        if (waiting != 0)
            askedUnderWaitCursor = true;
        // Once the scripted answers run out, every further question is answered no.
        return answers.empty() ? false : TakeAnswer();
    }
    void ShowInformation(const QString& text) override
    {
        informations.push_back(text);
        if (waiting != 0)
            informedUnderWaitCursor = true;
    }
    // Called only after AskYesNo has checked that an answer is left.
    bool TakeAnswer()
    {
        const bool answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    }
    // Clears what was shown but keeps the scripted answers and the cursor counts.
    void Forget()
    {
        questions.clear();
        informations.clear();
    }

    std::vector<bool> answers; // in order; no answer left means no
    std::vector<QString> questions;
    std::vector<QString> informations;
    int waiting = 0;
    int maxWaiting = 0;
    bool askedUnderWaitCursor = false;
    bool informedUnderWaitCursor = false;
};

// The exact texts the gateway is expected to show, compared whole.
const QString MachineSaved = QStringLiteral("Machine data successfully saved");
const QString CycleSaved = QStringLiteral("Cycle data successfully saved");
const QString OverwriteMachine = QStringLiteral("Overwrite machine data?");
const QString OverwriteCycle = QStringLiteral("Overwrite cycle data?");

class DatabaseGateway : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The gateway finds its tables through LOCALDIR, so each test points it at a fresh
        // temporary folder and TearDown restores the old value.
        ASSERT_TRUE(folder.isValid());
        previousLocalDir = qgetenv("LOCALDIR");
        qputenv("LOCALDIR", folder.path().toLocal8Bit());
        // Each log record is counted, so tests can check how many failures or skips were logged.
        ModelLog::SetSink([this](const char*, int, const char*) { ++logRecords; });
        machine.SetId(7);
        machine.SetDescription(QStringLiteral("Lab mixer"));
        // A machine listing cycles; OnlyTheCycleListSaves shows that another list kind saves
        // nothing.
        machine.SetListKind(MachineList::Cycles);
        machine.SetRpmFactor(1.0f);
        machine.SetMaxSpeed(200.0f);
        machine.SetNominalSpeed(150.0f);
        machine.SetMaxTimeAtMaxSpeed(1000.0f);
        machine.SetMaxTimeAboveNominal(3000.0f);
    }
    void TearDown() override
    {
        ModelLog::SetSink({});
        qputenv("LOCALDIR", previousLocalDir);
        EXPECT_EQ(prompter.waiting, 0) << "the wait cursor was left on";
        EXPECT_FALSE(prompter.askedUnderWaitCursor);
        EXPECT_FALSE(prompter.informedUnderWaitCursor);
    }

    // A holder of its own on the same tables, as any other reader would open.
    std::unique_ptr<CWMDB> Tables() const
    {
        // A fresh holder each call, separate from whatever the gateway opened, so checks see what
        // is in the tables on disk.
        auto holder = std::make_unique<CWMDB>();
        // The tables are in a "mixer" folder under LOCALDIR.
        const QByteArray dir = (folder.path() + QStringLiteral("/mixer")).toLocal8Bit();
        EXPECT_TRUE(holder->SetDataDir(dir.constData()));
        return holder;
    }
    int MachineRecords() const
    {
        // The holder is kept alive until the table object has finished reading.
        auto holder = Tables();
        return CMixerTable(holder.get()).GetNumOfMixer();
    }
    int PhaseRecords(long cycleId) const
    {
        auto holder = Tables();
        return CProgramTable(holder.get()).GetNumOfProg(machine.Id(), cycleId);
    }
    std::string StoredDescription() const
    {
        auto holder = Tables();
        CMixerTable record(holder.get());
        EXPECT_TRUE(record.ReadMixerDataByID(static_cast<int>(machine.Id())));
        return record.GetDescr();
    }

    // Adds a cycle whose phases are numbered from 1, each at speed 100 for 250, and recomputes its
    // derived values after the last one is added.
    Sequence& CycleWithPhases(quint32 id, int phases)
    {
        Sequence& cycle = AddCycle(machine, id);
        cycle.SetTotalTime(3000);
        quint32 phaseId = 1;
        for (int i = 0; i < phases; ++i) {
            auto phase = std::make_unique<Program>(&cycle);
            phase->SetId(phaseId++);
            phase->SetSpeed(100);
            phase->SetDuration(250);
            cycle.AppendPhase(std::move(phase));
        }
        cycle.RecomputeDerived();
        return cycle;
    }

    QTemporaryDir folder;
    QByteArray previousLocalDir;
    Machine machine;
    RecordingPrompter prompter;
    int logRecords = 0;
};

// The stored record converts the dialog indexes: baud index 4 is stored as 9600, parity index 3 as
// 'S' and data bits index 1 as 7.
TEST_F(DatabaseGateway, MachineRecordTakesTheMachinesIdentityAndPort)
{
    machine.SetUnitAddress(12);
    machine.SetPortNumber(3);
    machine.SetBaudIndex(4);   // 9600
    machine.SetParityIndex(3); // space
    machine.SetDataBitsIndex(1);
    machine.SetStopBitsIndex(0);

    ASSERT_TRUE(DBInterface::SaveMachineData(prompter, machine));
    EXPECT_TRUE(prompter.questions.empty());
    EXPECT_EQ(prompter.informations, std::vector<QString>{MachineSaved});
    // Exactly one wait cursor was shown, never nested.
    EXPECT_EQ(prompter.maxWaiting, 1);

    auto holder = Tables();
    CMixerTable record(holder.get());
    ASSERT_TRUE(record.ReadMixerDataByID(7));
    EXPECT_EQ(record.GetID(), 7);
    EXPECT_EQ(record.GetUnit(), 12);
    EXPECT_STREQ(record.GetDescr(), "Lab mixer");
    EXPECT_EQ(record.GetPort(), 3);
    EXPECT_EQ(record.GetBaud(), 9600);
    EXPECT_EQ(record.GetParity(), 'S');
    EXPECT_EQ(record.GetDataB(), 7);
    EXPECT_EQ(record.GetStopB(), static_cast<int>(machine.StopBits()));
    EXPECT_FALSE(record.GetFlowCtr());
}

TEST_F(DatabaseGateway, ParityLettersFollowThePortDialogsOrder)
{
    // Indexes 0 to 4 map to the letters in order; 9, beyond them, is stored as 'N'.
    const std::vector<std::pair<quint32, char>> cases{{0, 'N'}, {1, 'O'}, {2, 'E'}, {3, 'S'}, {4, 'M'}, {9, 'N'}};
    for (const auto& [index, letter] : cases) {
        machine.SetParityIndex(index);
        ASSERT_TRUE(DBInterface::SaveMachineData(prompter, machine));
        auto holder = Tables();
        CMixerTable record(holder.get());
        ASSERT_TRUE(record.ReadMixerDataByID(7));
        EXPECT_EQ(record.GetParity(), letter) << "parity index " << index;
    }
}

// The same id with the same description updates the record in place: no question, a second
// confirmation and still one record.
TEST_F(DatabaseGateway, SavingAMachineAgainUnderItsDescriptionAsksNothing)
{
    ASSERT_TRUE(DBInterface::SaveMachineData(prompter, machine));
    machine.SetPortNumber(5);
    ASSERT_TRUE(DBInterface::SaveMachineData(prompter, machine));

    EXPECT_TRUE(prompter.questions.empty());
    EXPECT_EQ(prompter.informations, (std::vector<QString>{MachineSaved, MachineSaved}));
    EXPECT_EQ(MachineRecords(), 1);
    auto holder = Tables();
    CMixerTable record(holder.get());
    ASSERT_TRUE(record.ReadMixerDataByID(7));
    EXPECT_EQ(record.GetPort(), 5);
}

TEST_F(DatabaseGateway, ALongDescriptionIsStoredCutAndDoesNotAskAgain)
{
    // 29 characters, which with the X make the 30 asserted below.
    const QString thirty = QStringLiteral("Mixer of the paint laboratory");
    machine.SetDescription(thirty + QStringLiteral("X"));
    ASSERT_EQ(machine.Description().size(), 30);

    ASSERT_TRUE(DBInterface::SaveMachineData(prompter, machine));
    // Only the first 24 characters are stored.
    EXPECT_EQ(StoredDescription(), machine.Description().left(24).toStdString());
    // The second save asks nothing, though the stored text is shorter than the machine's
    // description.
    ASSERT_TRUE(DBInterface::SaveMachineData(prompter, machine));
    EXPECT_TRUE(prompter.questions.empty());
    EXPECT_EQ(MachineRecords(), 1);
}

// Under id 7 a different description asks to overwrite: no leaves the old record and shows
// nothing, yes replaces it without adding a second record.
TEST_F(DatabaseGateway, AnotherMachineUnderTheSameIdIsReplacedOnlyAfterAYes)
{
    ASSERT_TRUE(DBInterface::SaveMachineData(prompter, machine));
    prompter.Forget();
    machine.SetDescription(QStringLiteral("Shop mixer"));

    prompter.answers = {false};
    EXPECT_FALSE(DBInterface::SaveMachineData(prompter, machine));
    EXPECT_EQ(prompter.questions, std::vector<QString>{OverwriteMachine});
    EXPECT_TRUE(prompter.informations.empty());
    EXPECT_EQ(StoredDescription(), "Lab mixer");

    prompter.answers = {true};
    EXPECT_TRUE(DBInterface::SaveMachineData(prompter, machine));
    EXPECT_EQ(StoredDescription(), "Shop mixer");
    EXPECT_EQ(prompter.informations, std::vector<QString>{MachineSaved});
    EXPECT_EQ(MachineRecords(), 1);
}

TEST_F(DatabaseGateway, SavingACycleAgainLeavesExactlyItsPhases)
{
    Sequence& cycle = CycleWithPhases(3, 4);
    Sequence& other = CycleWithPhases(4, 2);
    ASSERT_TRUE(DBInterface::SaveCycleData(prompter, machine, cycle));
    ASSERT_TRUE(DBInterface::SaveCycleData(prompter, machine, other));
    EXPECT_TRUE(prompter.questions.empty());

    // Saved again, first as it is, then with one phase less.
    prompter.answers = {true, true};
    ASSERT_TRUE(DBInterface::SaveCycleData(prompter, machine, cycle));
    EXPECT_EQ(PhaseRecords(3), 4);
    QString error;
    ASSERT_TRUE(cycle.DeletePhase(4, error)) << error.toStdString();
    ASSERT_TRUE(DBInterface::SaveCycleData(prompter, machine, cycle));

    EXPECT_EQ(prompter.questions, (std::vector<QString>{OverwriteCycle, OverwriteCycle}));
    EXPECT_EQ(prompter.informations.back(), CycleSaved);
    // After phase 4 is deleted the re-save leaves 3 phase records, so a phase record left over
    // from the earlier save is removed, while cycle 4 keeps its 2.
    EXPECT_EQ(PhaseRecords(3), 3);
    EXPECT_EQ(PhaseRecords(4), 2);
    auto holder = Tables();
    // Two cycle records for machine 7, so re-saving cycle 3 did not duplicate it.
    EXPECT_EQ(CSequenceTable(holder.get()).GetNumOfSeq(7), 2);
    EXPECT_EQ(logRecords, 0);
}

TEST_F(DatabaseGateway, ARefusedCycleOverwriteKeepsTheStoredCycle)
{
    Sequence& cycle = CycleWithPhases(3, 4);
    ASSERT_TRUE(DBInterface::SaveCycleData(prompter, machine, cycle));
    prompter.Forget();
    QString error;
    ASSERT_TRUE(cycle.DeletePhase(4, error)) << error.toStdString();

    // No scripted answer is left, so the question is answered no and the stored 4 phases stay.
    EXPECT_FALSE(DBInterface::SaveCycleData(prompter, machine, cycle));
    EXPECT_EQ(prompter.questions, std::vector<QString>{OverwriteCycle});
    EXPECT_TRUE(prompter.informations.empty());
    EXPECT_EQ(PhaseRecords(3), 4);
}

// Each option and phase field is set to a value other than the plain default, so every stored
// field can be told apart.
TEST_F(DatabaseGateway, CycleAndPhaseRecordsCarryTheFieldsTheMachineReceives)
{
    Sequence& cycle = AddCycle(machine, 5);
    cycle.SetEnabled(false);
    cycle.SetSpeed(90);
    cycle.SetAcceleration(6);
    cycle.SetTotalTime(3000);
    cycle.SetClampingForce(120);
    cycle.SetMessage1(QStringLiteral("A message of thirty letters!!"));
    cycle.SetMessage2(QStringLiteral("Short"));
    cycle.SetAccelerationType(SequenceAcceleration::PreviousCycle);
    cycle.SetTotalTimeType(SequenceTotalTime::Trimmer);
    cycle.SetCycleType(SequenceType::RealMixingTime);
    cycle.SetClampingForceType(SequenceClampingForce::Automatic);
    cycle.SetOperatingMode(SequenceMode::Multiple);
    AddPhases(cycle,
              {{PhaseSpeedType::Value, -120, PhaseDurationType::Seconds, 500, true, false},
               {PhaseSpeedType::Automatic, 200, PhaseDurationType::Percent, 128, false, true},
               {PhaseSpeedType::PercentOfCycle, 255, PhaseDurationType::Seconds, 100}});
    // Phase 2 is made final, so phase 3 comes after it.
    cycle.FindPhase(2)->SetFinalPhase(true);

    ASSERT_TRUE(DBInterface::SaveCycleData(prompter, machine, cycle));

    auto holder = Tables();
    CSequenceTable record(holder.get());
    ASSERT_TRUE(record.ReadSequenceByID(7, 5));
    EXPECT_FALSE(record.GetValid());
    // The 29-letter message is cut to its first 24 letters.
    EXPECT_STREQ(record.GetMsg1(), "A message of thirty lett");
    EXPECT_STREQ(record.GetMsg2(), "Short");
    EXPECT_FLOAT_EQ(record.GetSpeed(), 90.0f);
    EXPECT_FLOAT_EQ(record.GetAccTime(), 6.0f);
    EXPECT_TRUE(record.GetAccType());
    EXPECT_FLOAT_EQ(record.GetAgiTime(), 3000.0f);
    EXPECT_FALSE(record.GetAgiType());
    EXPECT_TRUE(record.GetAgiProp());
    EXPECT_EQ(record.GetCloseForce(), 120);
    EXPECT_FALSE(record.GetCloseForceType());
    EXPECT_TRUE(record.GetMultiSeq());

    struct Expected
    {
        long id;
        bool valid;
        float vel;
        bool velType, velProp;
        float agiTime;
        bool agiType, direction, change, jumper;
    };
    // The third phase follows the final one: stored, but not run.
    const std::vector<Expected> phases{{1, true, 120.0f, true, false, 500.0f, true, false, false, true},
                                       {2, true, 200.0f, false, true, 128.0f, false, true, true, false},
                                       {3, false, 255.0f, false, false, 100.0f, true, true, false, false}};
    CProgramTable phase(holder.get());
    for (const Expected& e : phases) {
        SCOPED_TRACE(e.id);
        ASSERT_TRUE(phase.ReadProgramByID(7, 5, e.id));
        EXPECT_EQ(phase.GetValid(), e.valid);
        EXPECT_FLOAT_EQ(phase.GetVel(), e.vel);
        EXPECT_EQ(phase.GetVelType(), e.velType);
        EXPECT_EQ(phase.GetVelProp(), e.velProp);
        EXPECT_FLOAT_EQ(phase.GetAgiTime(), e.agiTime);
        EXPECT_EQ(phase.GetAgiType(), e.agiType);
        EXPECT_EQ(phase.GetDirection(), e.direction);
        EXPECT_EQ(phase.GetChange(), e.change);
        EXPECT_EQ(phase.GetJumper(), e.jumper);
    }
}

// SaveToDatabase saves the machine first and then the listed cycles in order: 9 is skipped with a
// log record, 1 is saved, 2 asks and is refused, and the call returns false before 3.
TEST_F(DatabaseGateway, SaveToDatabaseStopsAtTheFirstRefusal)
{
    CycleWithPhases(1, 1);
    CycleWithPhases(2, 2);
    CycleWithPhases(3, 3);
    // Cycle 2 is stored already: its question is refused, so cycle 3 is not
    // reached. Id 9 names no cycle and is skipped with a log record.
    ASSERT_TRUE(DBInterface::SaveCycleData(prompter, machine, *machine.FindCycle(2)));
    prompter.Forget();

    EXPECT_FALSE(DBInterface::SaveToDatabase(prompter, machine, {9, 1, 2, 3}));
    // The machine is saved again without a question, since its description is unchanged.
    EXPECT_EQ(prompter.informations, (std::vector<QString>{MachineSaved, CycleSaved}));
    EXPECT_EQ(prompter.questions, std::vector<QString>{OverwriteCycle});
    EXPECT_EQ(PhaseRecords(1), 1);
    EXPECT_EQ(PhaseRecords(3), 0);
    EXPECT_EQ(logRecords, 1);

    prompter.Forget();
    prompter.answers = {true};
    // With a yes for cycle 2 both remaining cycles are saved, each with its own confirmation.
    EXPECT_TRUE(DBInterface::SaveToDatabase(prompter, machine, {2, 3}));
    EXPECT_EQ(prompter.informations, (std::vector<QString>{MachineSaved, CycleSaved, CycleSaved}));
    EXPECT_EQ(PhaseRecords(2), 2);
    EXPECT_EQ(PhaseRecords(3), 3);
}

// A refused machine overwrite ends the call before any cycle is saved.
TEST_F(DatabaseGateway, ARefusedMachineOverwriteSavesNoCycle)
{
    CycleWithPhases(1, 1);
    ASSERT_TRUE(DBInterface::SaveMachineData(prompter, machine));
    machine.SetDescription(QStringLiteral("Another mixer"));
    prompter.Forget();

    EXPECT_FALSE(DBInterface::SaveToDatabase(prompter, machine, {1}));
    EXPECT_EQ(prompter.questions, std::vector<QString>{OverwriteMachine});
    EXPECT_TRUE(prompter.informations.empty());
    EXPECT_EQ(PhaseRecords(1), 0);
}

// With the key list the call returns false with one log record and writes not even the machine
// record.
TEST_F(DatabaseGateway, OnlyTheCycleListSaves)
{
    CycleWithPhases(1, 1);
    machine.SetListKind(MachineList::MachineKeys);
    EXPECT_FALSE(DBInterface::SaveToDatabase(prompter, machine, {1}));
    EXPECT_TRUE(prompter.informations.empty());
    EXPECT_EQ(logRecords, 1);
    EXPECT_EQ(MachineRecords(), 0);
}

// Both saves fail without a question or confirmation, each leaving one log record.
TEST_F(DatabaseGateway, AFolderThatCannotBeMadeEndsQuietly)
{
    // LOCALDIR names a file: the data folder under it cannot be created.
    const QString file = folder.filePath(QStringLiteral("plain-file"));
    QFile(file).open(QIODevice::WriteOnly);
    qputenv("LOCALDIR", file.toLocal8Bit());

    EXPECT_FALSE(DBInterface::SaveMachineData(prompter, machine));
    EXPECT_FALSE(DBInterface::SaveCycleData(prompter, machine, CycleWithPhases(1, 1)));
    EXPECT_TRUE(prompter.questions.empty());
    EXPECT_TRUE(prompter.informations.empty());
    EXPECT_EQ(logRecords, 2);
}

} // namespace
