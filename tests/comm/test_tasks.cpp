// The polling and command tasks of the monitor windows, through the thread,
// against a simulated machine.
#include "commandtask.h"
#include "cthreadcomm.h"
#include "idletask.h"
#include "machine.h"
#include "recordtask.h"
#include "simulatorfixture.h"
#include "windowstandin.h"

#include <algorithm>

namespace {

struct MonitorTest : SimulatorThreadFixture
{
    // Runs one command as the start/stop window does and returns the result
    // its window was told.
    int RunCommand(WindowStandIn& window, std::unique_ptr<CommandTask> command)
    {
        const int before = window.oneShotExecuted;
        thread->AddTask(std::move(command));
        EXPECT_TRUE(SpinUntil([&] { return window.oneShotExecuted == before + 1; }));
        return window.lastOneShotResult;
    }
};

TEST_F(MonitorTest, AlarmAndStatusWindowsTakeTurnsOnTheLine)
{
    sim->updateMemory([](mixersim::MachineMemory& m) {
        m.alarmWord = 0x3;
        m.encoderCount = 77;
    });
    WindowStandIn alarmWindow(*thread, "CDialogAlarms");
    WindowStandIn statusWindow(*thread, "CDialogMachineStatus");
    AlarmTask alarms(*thread, &alarmWindow);
    StatusTask status(*thread, &statusWindow);
    alarmWindow.SetTask(&alarms);
    statusWindow.SetTask(&status);
    // The executions in the order the thread announced them.
    QStringList order;
    alarmWindow.SetDisplayUpdate([&order] { order << "alarms"; });
    statusWindow.SetDisplayUpdate([&order] { order << "status"; });
    thread->AddTask(&alarms, true);
    thread->AddTask(&status, true);
    ASSERT_TRUE(SpinUntil([&] { return alarmWindow.executed >= 10 && statusWindow.executed >= 10; }));
    thread->AddTask(&alarms, false);
    thread->AddTask(&status, false);

    EXPECT_EQ(alarms.Data().alarms, 0x3u);
    EXPECT_EQ(status.Data().distancePulses, 77.0);
    EXPECT_TRUE(alarms.Result() && status.Result());
    // Each execution is one whole exchange group: an alarm read ("MS", "ES")
    // never lands inside a status read.
    const std::vector<std::string> mnemonics = Mnemonics();
    for (std::size_t i = 0; i < mnemonics.size(); ++i) {
        if (mnemonics[i] == "MS") {
            EXPECT_EQ(mnemonics.at(i + 1), "ES");
        }
    }
    EXPECT_LE(LongestRun(order), 2) << order.join(' ').toStdString();
}

TEST_F(MonitorTest, AFailedReadKeepsTheLastValuesAndShowsInThePortText)
{
    sim->updateMemory([](mixersim::MachineMemory& m) { m.statusWord = 0x11; });
    WindowStandIn window(*thread, "CDialogAlarms");
    window.SetRearm(false);
    AlarmTask alarms(*thread, &window);
    thread->AddTask(&alarms, true);
    ASSERT_TRUE(SpinUntil([&] { return window.executed == 1; }));
    EXPECT_EQ(thread->PortText(), "COM ON");

    RefuseWith("ES", 50);
    sim->updateMemory([](mixersim::MachineMemory& m) { m.statusWord = 0x1; });
    alarms.Request();
    ASSERT_TRUE(SpinUntil([&] { return window.executed == 2; }));
    EXPECT_FALSE(alarms.Result());
    EXPECT_EQ(alarms.Data().status, 0x11u);
    EXPECT_EQ(thread->PortText(), "wrong unit number!");

    sim->updateFaults([](mixersim::Faults& faults) { faults.resultCodes.clear(); });
    alarms.Request();
    ASSERT_TRUE(SpinUntil([&] { return window.executed == 3; }));
    EXPECT_EQ(alarms.Data().status, 0x1u);
    EXPECT_EQ(thread->PortText(), "COM ON");
    thread->AddTask(&alarms, false);
}

// Two configuration windows poll the machine, which refuses the block
// of one of them. A window reads the outcome after its task's signal, when
// the thread may already have run the other window's exchange: each task
// keeps the result code and item of its own execution.
TEST_F(MonitorTest, EachTaskKeepsTheResultAndItemOfItsOwnExecution)
{
    using EncoderTask = RecordTask<Machine, &CommInterface::ReadEncoderData>;
    using OptionsTask = RecordTask<Machine, &CommInterface::ReadOptions>;
    RefuseWith("RH", 5);
    WindowStandIn encoderWindow(*thread, "CDialogMachineDataSecond");
    WindowStandIn optionsWindow(*thread, "CDialogMachineDataFirst");
    encoderWindow.SetRearm(false);
    optionsWindow.SetRearm(false);
    EncoderTask encoder(*thread, &encoderWindow);
    OptionsTask options(*thread, &optionsWindow);
    const auto message = [](const CommTask& task) { return CommInterface::CommErrorMessage(task.Outcome()); };
    const QString refused = "Communication error: encoder data - wrong field value!";

    // The failing read first, then the succeeding one: the gateway now holds
    // the success, the encoder window still its failure.
    thread->AddTask(&encoder, true);
    ASSERT_TRUE(SpinUntil([&] { return encoderWindow.executed == 1; }));
    thread->AddTask(&options, true);
    ASSERT_TRUE(SpinUntil([&] { return optionsWindow.executed == 1; }));
    EXPECT_FALSE(encoder.Result());
    EXPECT_TRUE(options.Result());
    EXPECT_EQ(CommInterface::LastResult(), 0);
    EXPECT_EQ(message(encoder), refused);
    EXPECT_EQ(message(options), "");

    // And the other way round: the options window keeps its success and its
    // own item while the gateway holds the encoder window's failure.
    encoder.Request();
    ASSERT_TRUE(SpinUntil([&] { return encoderWindow.executed == 2; }));
    EXPECT_EQ(CommInterface::LastResult(), 5);
    EXPECT_EQ(message(options), "");
    EXPECT_EQ(options.Outcome().result, 0);
    EXPECT_EQ(options.Outcome().item, "optional functions");
    EXPECT_EQ(message(encoder), refused);

    thread->AddTask(&encoder, false);
    thread->AddTask(&options, false);
}

TEST_F(MonitorTest, StartStopAndResetAreOneShotCommands)
{
    WindowStandIn window(*thread, "CDialogStartStopSequence");
    IdleTask idle(*thread, &window);
    window.SetTask(&idle);
    thread->AddTask(&idle, true);
    sim->updateMemory([](mixersim::MachineMemory& m) {
        m.sequences[255].options = 0x05;
        m.sequences[255].agitationTime = 5000;
        m.sequences[255].phases[0] = {0x07, 100, 5000};
    });

    auto start = std::make_unique<CommandTask>(*thread, &window, CommandTask::CycleCommand);
    start->SetCycleCommand(255, true, false, false);
    EXPECT_EQ(RunCommand(window, std::move(start)), 1);
    EXPECT_TRUE(sim->memory().cycle.running);
    EXPECT_EQ(sim->receivedFrames().back().substr(3, 5), "SC0FF");

    auto stopNow = std::make_unique<CommandTask>(*thread, &window, CommandTask::CycleCommand);
    stopNow->SetCycleCommand(255, false, false, true);
    EXPECT_EQ(RunCommand(window, std::move(stopNow)), 1);
    EXPECT_EQ(Mnemonics().back(), "AT");

    EXPECT_EQ(RunCommand(window, std::make_unique<CommandTask>(*thread, &window, CommandTask::Reset)), 1);
    EXPECT_EQ(sim->memory().resets, 1u);

    RefuseWith("SC", 58);
    auto refused = std::make_unique<CommandTask>(*thread, &window, CommandTask::CycleCommand);
    refused->SetCycleCommand(3, true, false, false);
    EXPECT_EQ(RunCommand(window, std::move(refused)), 0);
    EXPECT_EQ(CommInterface::CommErrorMessage(), "Communication error: cycle not valid for execution!");
    EXPECT_EQ(window.executed, 0) << "the idle task of the window makes no exchange and takes no turn";
    thread->AddTask(&idle, false);
}

TEST_F(MonitorTest, ConfigurationWindowsWriteBasicAndWorkingData)
{
    WindowStandIn window(*thread, "CDialogMachineWorkingData");
    WorkingData working;
    working.numbers = {10, 20, 30, 40, 50, 60};
    working.generalMessages = {"A", "B", "C", "D"};
    auto write = std::make_unique<CommandTask>(*thread, &window, CommandTask::WriteWorking);
    write->SetWorkingData(working);
    EXPECT_EQ(RunCommand(window, std::move(write)), 1);
    EXPECT_EQ(sim->memory().counters, (std::array<uint32_t, 3>{10, 30, 50}));
    EXPECT_EQ(sim->memory().thresholds, (std::array<uint32_t, 3>{20, 40, 60}));

    BasicData basic;
    basic.decimalValue = 9;
    auto writeBasic = std::make_unique<CommandTask>(*thread, &window, CommandTask::WriteBasic);
    writeBasic->SetBasicData(basic);
    EXPECT_EQ(RunCommand(window, std::move(writeBasic)), 1);
    EXPECT_EQ(sim->memory().decimalValue, 9);

    WorkingDataTask reading(*thread, &window);
    window.SetRearm(false);
    thread->AddTask(&reading, true);
    ASSERT_TRUE(SpinUntil([&] { return window.executed == 1; }));
    EXPECT_EQ(reading.Data().numbers, working.numbers);
    thread->AddTask(&reading, false);
}

} // namespace
