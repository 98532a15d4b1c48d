// Project transfer through the communication thread against a simulated
// machine: a full send and receive, the temporary cycle, checksums, optional
// commands, a noisy line, demonstration mode and a window that goes away.
// The simulator's table; the protocol library has a header of the same name.
#include "../../tools/mixersim/CommandTable.h"
#include "comminterface.h"
#include "cthreadcomm.h"
#include "simulatorfixture.h"
#include "transferwindow.h"

#include <algorithm>
#include <map>
#include <set>

using namespace richmachine;

namespace {

struct TransferTest : SimulatorThreadFixture {
    // A line that waits for a silent machine no longer than `ms` per attempt,
    // for the tests whose machine falls silent on purpose.
    void SetSilenceTimeOut(quint16 ms)
    {
        lineMachine.SetReadTotalConstant(ms);
        ASSERT_TRUE(thread->SetPort(&lineMachine, true)) << CommInterface::ErrorText().toStdString();
    }

    // Sends the rich machine, then receives into a copy reset with its
    // identity kept; returns the received machine.
    std::unique_ptr<Machine> SendAndReceive(const Machine& sent, bool withCalibration)
    {
        TransferWindow window(*thread);
        EXPECT_TRUE(window.Run(true, std::make_unique<Machine>(sent), withCalibration))
            << CommInterface::ErrorText().toStdString();
        window.target = sent;
        EXPECT_TRUE(window.Run(false, std::make_unique<Machine>(sent), withCalibration))
            << CommInterface::ErrorText().toStdString() << " result " << CommInterface::LastResult() << " at "
            << window.labels.join('|').toStdString();
        return std::make_unique<Machine>(window.target);
    }
};

class FullTransferTest : public TransferTest, public testing::WithParamInterface<bool> {
};

TEST_P(FullTransferTest, ReceiveGivesBackWhatWasSent)
{
    const bool withCalibration = GetParam();
    const auto sent = MakeRichMachine();
    const auto received = SendAndReceive(*sent, withCalibration);

    EXPECT_EQ(MachineImage(*received, withCalibration), MachineImage(*sent, withCalibration));
    // Identity and line settings stay those of the project's machine.
    EXPECT_EQ(received->Id(), sent->Id());
    EXPECT_EQ(received->Description(), sent->Description());
    EXPECT_EQ(received->ReadTotalConstant(), sent->ReadTotalConstant());
    // Two keys naming the same machine cycles share one group.
    EXPECT_EQ(received->CycleGroups().size(), 2u);
    // Received cycles are numbered after their machine cycle.
    for (const auto& machineCycle : received->MachineCycles())
        EXPECT_EQ(machineCycle->CycleId(), machineCycle->Id());
}

TEST_P(FullTransferTest, SendCountsItsStepsAndSendsCalibrationOnlyWhenAsked)
{
    const bool withCalibration = GetParam();
    TransferWindow window(*thread);
    ASSERT_TRUE(window.Run(true, MakeRichMachine(), withCalibration));
    // Five keys; slots 1 and 4 with three phases, slot 2 with four, slot 3
    // with none, each with its cycle and closing record; the settings steps.
    const int expected = 5 + 5 + 6 + 2 + 5 + (withCalibration ? 5 : 4);
    EXPECT_EQ(window.task.TotalSteps(), expected);
    EXPECT_EQ(window.task.StepsDone(), expected);
    EXPECT_EQ(window.labels.size(), expected);
    EXPECT_EQ(window.labels.front(), "Sending cycle settings...");
    EXPECT_EQ(window.labels.back(), "Sending keys data...");
    EXPECT_EQ(window.labels.contains("Sending encoder data..."), withCalibration);

    std::multiset<std::string> mnemonics;
    for (const std::string& mnemonic : Mnemonics())
        mnemonics.insert(mnemonic);
    EXPECT_EQ(mnemonics.count("SH"), withCalibration ? 1u : 0u);
    EXPECT_EQ(mnemonics.count("SL"), withCalibration ? 4u : 3u);
    EXPECT_EQ(mnemonics.count("SS"), 4u);
    EXPECT_EQ(mnemonics.count("SK"), 5u);
}

INSTANTIATE_TEST_SUITE_P(Calibration, FullTransferTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "WithCalibration" : "WithoutCalibration";
                         });

TEST_F(TransferTest, TemporaryCycleGoesToSlot255AndNothingElse)
{
    TransferWindow window(*thread);
    ASSERT_TRUE(window.Run(true, MakeRichMachine(), true, true, 12));
    EXPECT_EQ(window.task.TotalSteps(), 1 + 4 + 1);

    const mixersim::MachineMemory memory = sim->memory();
    ASSERT_EQ(memory.sequences.size(), 1u);
    const mixersim::SequenceMemory& stored = memory.sequences.at(255);
    EXPECT_EQ(stored.speed, 90);
    EXPECT_EQ(stored.agitationTime, 3000);
    ASSERT_EQ(stored.phases.size(), 5u);
    EXPECT_EQ(stored.phases.at(4).options & 1, 0) << "the closing record is not a valid phase";
    for (const std::string& frame : sim->receivedFrames()) {
        const std::string mnemonic = frame.substr(3, 2);
        if (mnemonic == "CE")
            continue;  // the link's one availability probe
        EXPECT_TRUE(mnemonic == "SS" || mnemonic == "SM" || mnemonic == "Sc" || mnemonic == "SP") << frame;
        EXPECT_EQ(frame.substr(6, 2), "FF") << frame;
    }
}

TEST_F(TransferTest, OptionalCommandsUnknownToTheMachineDoNotStopATransfer)
{
    for (const char* mnemonic : {"SD", "RD", "SG", "RG"})
        RefuseWith(mnemonic, 104);
    const auto sent = MakeRichMachine();
    const auto received = SendAndReceive(*sent, true);
    EXPECT_EQ(received->MachineCycles().size(), sent->MachineCycles().size());
}

TEST_F(TransferTest, CyclesFailingTheirChecksumsAreLeftOut)
{
    const auto sent = MakeRichMachine();
    {
        TransferWindow window(*thread);
        ASSERT_TRUE(window.Run(true, std::make_unique<Machine>(*sent)));
    }
    sim->updateMemory([](mixersim::MachineMemory& m) {
        m.checksums[2][0] ^= 1;  // cycle checksum of slot 2
        m.checksums[4][1] ^= 1;  // settings checksum kept with slot 4
    });
    TransferWindow window(*thread);
    window.target = *sent;
    ASSERT_TRUE(window.Run(false, std::make_unique<Machine>(*sent)))
        << CommInterface::ErrorText().toStdString() << " at " << window.labels.join('|').toStdString();
    std::set<int> slotIds;
    for (const auto& machineCycle : window.target.MachineCycles())
        slotIds.insert(machineCycle->Id());
    EXPECT_EQ(slotIds, (std::set<int>{1, 3}));
    EXPECT_EQ(window.target.Cycles().size(), 2u);
}

TEST_F(TransferTest, ATamperedSettingsChecksumFailsTheReceiveAndChangesNothing)
{
    const auto sent = MakeRichMachine();
    {
        TransferWindow window(*thread);
        ASSERT_TRUE(window.Run(true, std::make_unique<Machine>(*sent)));
    }
    sim->updateMemory([](mixersim::MachineMemory& m) { m.floats[3] ^= 1; });
    TransferWindow window(*thread);
    window.target = *sent;
    EXPECT_FALSE(window.Run(false, std::make_unique<Machine>(*sent)));
    EXPECT_EQ(CommInterface::CommErrorMessage(),
              "Communication error: settings of cycles - impossible to use data received!");
    EXPECT_EQ(thread->PortText(), "settings of cycles - impossible to use data received!");
    EXPECT_TRUE(window.target == *sent);
}

TEST_F(TransferTest, MachineWithoutCyclesGivesOnlyItsKeysGapsIncluded)
{
    sim->updateMemory([](mixersim::MachineMemory& m) {
        m.keys[0] = {3, {}};
        m.keys[1] = {1, {2}};    // names a slot the project does not have
        m.keys[200] = {4, {}};   // key 201, far behind a gap
    });
    const auto project = MakeRichMachine();
    TransferWindow window(*thread);
    ASSERT_TRUE(window.Run(false, std::make_unique<Machine>(*project)));
    EXPECT_TRUE(window.target.Cycles().empty());
    EXPECT_TRUE(window.target.MachineCycles().empty());
    std::map<quint32, int> keys;
    for (const auto& key : window.target.MachineKeys())
        keys[key->Id()] = key->FunctionCode();
    EXPECT_EQ(keys, (std::map<quint32, int>{{1, 3}, {201, 4}}));
}

TEST_F(TransferTest, ReceiveKeepsCyclesAndKeysBehindUnusedNumbers)
{
    const auto sent = MachineWithGaps();
    TransferWindow window(*thread);
    ASSERT_TRUE(window.Run(true, std::make_unique<Machine>(*sent)));
    window.target = *sent;
    ASSERT_TRUE(window.Run(false, std::make_unique<Machine>(*sent)))
        << CommInterface::ErrorText().toStdString();
    EXPECT_EQ(MachineImage(window.target, true), MachineImage(*sent, true));

    // The range of a receive is exact: one read per settings step, machine
    // cycle number, key number and phase read (each cycle's phases and the
    // read that finds its list ended).
    int phaseReads = 0;
    for (const auto& machineCycle : sent->MachineCycles())
        phaseReads += int(sent->FindCycle(machineCycle->CycleId())->Phases().size()) + 1;
    EXPECT_EQ(window.task.TotalSteps(), 5 + 254 + 255 + phaseReads);
    EXPECT_EQ(window.task.StepsDone(), window.task.TotalSteps());
}

TEST_F(TransferTest, AFailedStepEndsTheTransferAndThePortTextRecovers)
{
    RefuseWith("SP", 53);
    TransferWindow window(*thread);
    EXPECT_FALSE(window.Run(true, MakeRichMachine()));
    EXPECT_EQ(CommInterface::ErrorText(), "phase - wrong phase number!");
    EXPECT_EQ(thread->PortText(), "phase - wrong phase number!");
    EXPECT_EQ(window.labels.back(), "Sending phase data...");

    sim->updateFaults([](mixersim::Faults& faults) { faults.resultCodes.clear(); });
    EXPECT_TRUE(window.Run(true, MakeRichMachine()));
    EXPECT_EQ(thread->PortText(), "COM ON");
}

TEST_F(TransferTest, MachineWithNothingToSendSendsOnlyItsSettings)
{
    auto empty = std::make_unique<Machine>();
    richmachine::SetLine(*empty);
    TransferWindow window(*thread);
    ASSERT_TRUE(window.Run(true, std::move(empty), false));
    EXPECT_EQ(window.task.StepsDone(), 4);
    EXPECT_EQ(window.labels.join('|'), "Sending cycle settings...|"
                                       "Sending lines of clamping force and mixing speed...|"
                                       "Sending optional functions data...|Sending manual mode data...");
}

// A machine whose cycle 3, in machine cycle 1, has `phases` phases of one
// second at speed 100, within a total time they fill.
std::unique_ptr<Machine> MachineWithLongCycle(int phases)
{
    auto machine = MakeRichMachine();
    Sequence& cycle = AddCycle(*machine, 3);
    cycle.SetSpeed(100);
    cycle.SetTotalTime(quint16(50 * phases + 25));
    for (int id = 1; id <= phases; ++id) {
        auto phase = std::make_unique<Program>(&cycle);
        phase->SetId(quint32(id));
        phase->SetSpeed(100);
        phase->SetDuration(50);
        cycle.AppendPhase(std::move(phase));
    }
    cycle.RecomputeDerived();
    AddMachineCycle(*machine, 9, 3);
    return machine;
}

TEST_F(TransferTest, ASendCarryingACycleOfMorePhasesThanAMachineHoldsDoesNotStart)
{
    const QString refusal = "Cycle 3 has 17 phases, but a machine holds at most 16 phases per cycle.";
    for (const bool temporary : {false, true}) {
        EXPECT_EQ(TaskCommSequence::SendRefusal(*MachineWithLongCycle(17), temporary, 3), refusal);
        TransferWindow window(*thread);
        window.task.PrepareTransfer(MachineWithLongCycle(17), temporary, 3);
        EXPECT_EQ(window.task.StartTransfer(true), refusal) << temporary;
        EXPECT_EQ(window.task.GetState(), TaskCommSequence::Idle);
        EXPECT_FALSE(window.task.HasWork()) << "an idle task takes no turn of the thread";
    }
    // Each window removed its task on closing, after any execution of it.
    EXPECT_TRUE(Mnemonics().empty());

    // Sixteen phases fill the machine's numbering and are sent whole; a
    // receive is never refused, whatever the project's cycle holds.
    EXPECT_TRUE(TaskCommSequence::SendRefusal(*MachineWithLongCycle(16), false).isEmpty());
    TransferWindow window(*thread);
    ASSERT_TRUE(window.Run(true, MachineWithLongCycle(16), false, true, 3));
    const std::vector<std::string> sent = Mnemonics();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "SP"), 16);
    EXPECT_TRUE(window.Run(false, MachineWithLongCycle(17)));
}

TEST_F(TransferTest, ALineFallenSilentEndsAStepAtItsFirstUnansweredCommand)
{
    // The optional functions step runs three exchanges even when one is
    // refused; when the machine no longer answers at all, the others would
    // only wait through all their attempts too.
    SetSilenceTimeOut(500);
    sim->updateFaults([](mixersim::Faults& faults) {
        faults.onlyMnemonics = {"RO", "SD", "SG"};
        faults.silencePercent = 100;
    });
    TransferWindow window(*thread);
    EXPECT_FALSE(window.Run(true, MakeRichMachine(), false));
    EXPECT_EQ(CommInterface::ErrorText(), "optional functions - no answer received!");
    const std::vector<std::string> sent = Mnemonics();
    EXPECT_GT(std::count(sent.begin(), sent.end(), "RO"), 0);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "SD"), 0);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "SG"), 0);
}

TEST_F(TransferTest, NoisyLineStillCarriesTheWholeProject)
{
    // One answer in ten arrives cut short, and is asked again. The seed fixes
    // which ones; no attempt waits out its time-out, so the frames and with
    // them the draws are the same in every run. The link reports the result
    // of its last attempt, so a read of a missing cycle or key (answered 52
    // or 61 and retried) whose last answer is cut fails the receive. A
    // receive reads every machine cycle and key number, some five hundred
    // missing ones for this project, so those two reads stay off the noise:
    // everything else carries it.
    sim->updateFaults([](mixersim::Faults& faults) {
        int count = 0;
        const mixersim::CommandInfo* table = mixersim::commandTable(&count);
        for (int i = 0; i < count; ++i)
            if (table[i].mnemonic != "RS" && table[i].mnemonic != "RK")
                faults.onlyMnemonics.insert(std::string(table[i].mnemonic));
        faults.truncateTo = 8;
        faults.truncatePercent = 10;
        faults.silenceSeed = 7;
    });
    const auto sent = MakeRichMachine();
    const auto received = SendAndReceive(*sent, true);
    EXPECT_EQ(MachineImage(*received, true), MachineImage(*sent, true));
}

TEST_F(TransferTest, RemovingTheTaskMidReceiveLeavesTheTargetUntouched)
{
    const auto sent = MakeRichMachine();
    {
        TransferWindow window(*thread);
        ASSERT_TRUE(window.Run(true, std::make_unique<Machine>(*sent)));
    }
    auto window = std::make_unique<TransferWindow>(*thread);
    window->target = *sent;
    window->task.PrepareTransfer(std::make_unique<Machine>(*sent), false);
    window->PauseAt(TaskCommSequence::ReceivePhase);
    window->task.StartTransfer(false);
    ASSERT_TRUE(SpinUntil([&] { return window->task.GetState() == TaskCommSequence::ReceivePhase; }));
    const Machine before = window->target;
    window.reset();  // removes the task between two executions and deletes it
    // What its last execution announced reaches nobody.
    QCoreApplication::processEvents();
    EXPECT_TRUE(before == *sent);
}

struct DemoTransferTest : TransferTest {
    void SetUp() override
    {
        SimulatorFixture::SetUp();
        SetDemoMode(true);
        thread = std::make_unique<CThreadComm>();
        ASSERT_TRUE(thread->SetPort(&lineMachine, true));
        EXPECT_EQ(thread->PortText(), "COM DEMO");
    }
};

TEST_F(DemoTransferTest, SendSucceedsAndReceiveResetsTheMachineKeepingItsIdentity)
{
    const auto sent = MakeRichMachine();
    TransferWindow window(*thread);
    ASSERT_TRUE(window.Run(true, std::make_unique<Machine>(*sent)));
    window.target = *sent;
    ASSERT_TRUE(window.Run(false, std::make_unique<Machine>(*sent)));
    EXPECT_TRUE(sim->receivedFrames().empty());

    Machine expected(*sent);
    expected.Reset(true);
    EXPECT_TRUE(window.target == expected);
    EXPECT_EQ(window.target.Id(), 7u);
    EXPECT_TRUE(window.target.Cycles().empty());
    EXPECT_TRUE(window.target.MachineKeys().empty());
}

}  // namespace
