#include "commandtask.h"
#include "comminterface.h"
#include "cthreadcomm.h"
#include "idletask.h"
#include "machine.h"
#include "recordtask.h"
#include "uisimulatorfixture.h"
#include "uitesthelpers.h"

#include "common/dialogcurrentmachine.h"
#include "shell/machinewindows.h"
#include "shell/varenmix.h"
#include "shell/varenmixapp.h"

#include <QDeadlineTimer>
#include <QMap>
#include <QMessageBox>
#include <QSet>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A status window as the machine windows are built: a periodic task that
// reads the machine's state, one-shot commands, and the current machine.
class StatusWindow : public CDialogCurrentMachine
{
public:
    explicit StatusWindow(CThreadComm& thread, QWidget* parent = nullptr,
                          const QString& name = QStringLiteral("CDialogMachineStatus"), bool polls = true)
        : CDialogCurrentMachine(thread, name, parent)
    {
        setWindowTitle(QStringLiteral("Machine status"));
        // A window that only sends commands has the idle task, as the
        // start/stop window does: it never takes a turn of the thread.
        if (polls)
            status = &StartTask<StatusTask>();
        else
            StartTask<IdleTask>();
    }

    // Sends one command, as the window's buttons will.
    void Send(CommandTask::Kind kind) { Run(std::make_unique<CommandTask>(Thread(), this, kind)); }
    void Run(std::unique_ptr<CommandTask> command) { RunOneShot(std::move(command)); }

    void UpdateDisplay() override
    {
        ++updates;
        if (status)
            shown = status->Data();
    }
    void OneShotExecuted(bool ok) override
    {
        ++commands;
        CDialogCurrentMachine::OneShotExecuted(ok);
    }
    void Refresh() override { ++refreshes; }

    StatusTask* status = nullptr;
    MachineState shown;
    int updates = 0;
    int commands = 0;
    int refreshes = 0;
};

// A configuration window that reads one block of the machine at each
// execution of its periodic task, and notes the error it would show then.
template <bool (*Read)(Machine&)>
class BlockWindow : public CDialogCurrentMachine
{
public:
    BlockWindow(CThreadComm& thread, QWidget* parent, const QString& name, const QString& title)
        : CDialogCurrentMachine(thread, name, parent)
    {
        setWindowTitle(title);
        StartTask<RecordTask<Machine, Read>>();
    }

    void UpdateDisplay() override
    {
        ++updates;
        errorsShown.insert(LastExecutionError());
    }

    using CDialogCurrentMachine::LastExecutionError;
    using CDialogCurrentMachine::ShowCommError;

    int updates = 0;
    QSet<QString> errorsShown;
};

class CurrentMachineWindowTest : public UiTest::SimulatorFixture
{
protected:
    void SetUp() override
    {
        UiTest::SimulatorFixture::SetUp();
        ConnectSampleMachine();
        ASSERT_EQ(LabelText("CommLabel"), QStringLiteral("[ COM ON ]"));
    }

    CThreadComm& Thread() const { return *app->ThreadComm(); }

    // Runs the event loop until done holds; false after a generous limit.
    static bool WaitFor(const std::function<bool()>& done) { return QTest::qWaitFor(done, UiTest::kLongWorkMs); }

    void RefuseWith(const std::string& mnemonic, int code)
    {
        simulator->updateFaults([&](mixersim::Faults& faults) { faults.resultCodes[mnemonic] = {code, -1}; });
    }
};

TEST_F(CurrentMachineWindowTest, ThePeriodicTaskRunsAgainAfterEachDisplayUpdateWhileTheWindowIsOpen)
{
    app->SetWindowFactory(MachineWindow::Status, BuildMachineWindow<StatusWindow>);
    app->ShowWindow(MachineWindow::Status, true);
    auto* window = static_cast<StatusWindow*>(app->Window(MachineWindow::Status));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->status->OwnerName(), QStringLiteral("CDialogMachineStatus"));

    ASSERT_TRUE(WaitFor([&] { return window->updates >= 3; }));
    EXPECT_EQ(window->shown.versionLetter, 'A');

    // Closed, the window takes its task off the thread: the polling stops.
    window->close();
    QTest::qWait(100); // an execution under way when it closed still reports
    const int afterClose = window->updates;
    const std::size_t framesAfterClose = simulator->receivedFrames().size();
    QTest::qWait(300);
    EXPECT_EQ(window->updates, afterClose);
    EXPECT_EQ(simulator->receivedFrames().size(), framesAfterClose);

    // Opened again, it polls again.
    app->ShowWindow(MachineWindow::Status, true);
    EXPECT_TRUE(WaitFor([&] { return window->updates > afterClose + 2; }));
    app->ShowWindow(MachineWindow::Status, false);
    EXPECT_EQ(app->Window(MachineWindow::Status), nullptr);
}

TEST_F(CurrentMachineWindowTest, EachWindowKeepsOnlyItsOwnExecutions)
{
    StatusWindow polling(Thread(), main.get());
    StatusWindow commanding(Thread(), main.get(), QStringLiteral("CDialogStartStopSequence"), false);
    polling.show();
    commanding.show();

    UiTest::MessageSeen seen;
    UiTest::AnswerNextMessage(QMessageBox::Ok, &seen, UiTest::kLongWorkMs);
    commanding.Send(CommandTask::Reset);
    ASSERT_TRUE(WaitFor([&] { return commanding.commands == 1 && polling.updates >= 2; }));
    EXPECT_EQ(seen.text, QStringLiteral("Action correctly executed"));
    EXPECT_EQ(simulator->memory().resets, 1u);
    EXPECT_EQ(polling.commands, 0);
    EXPECT_EQ(commanding.updates, 0);
}

TEST_F(CurrentMachineWindowTest, AOneShotCommandReportsItsOutcomeUnderTheWindowsTitle)
{
    StatusWindow window(Thread(), main.get(), QStringLiteral("CDialogStartStopSequence"), false);
    window.show();
    const struct
    {
        int refusal; // result code of the machine, 0: accepted
        QMessageBox::Icon icon;
        const char* text;
    } cases[] = {
        {0, QMessageBox::Information, "Action correctly executed"},
        {58, QMessageBox::Warning, "Communication error: cycle not valid for execution!"},
    };
    for (const auto& c : cases) {
        if (c.refusal)
            RefuseWith("RT", c.refusal);
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        UiTest::MessageSeen seen;
        UiTest::OnNextModal(
            [&](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                ASSERT_NE(box, nullptr);
                icon = box->icon();
                seen = {box->windowTitle(), box->text()};
                box->accept();
            },
            UiTest::kLongWorkMs);
        const int before = window.commands;
        window.Send(CommandTask::Reset);
        ASSERT_TRUE(WaitFor([&] { return window.commands > before; })) << c.text;
        EXPECT_EQ(seen.title, QStringLiteral("Machine status")) << c.text;
        EXPECT_EQ(seen.text, QLatin1String(c.text));
        EXPECT_EQ(icon, c.icon) << c.text;
    }
}

// The machine refuses the encoder block one window reads, while another
// window reads the optional functions. The gateway keeps the result of
// whichever exchange ran last; each window shows that of its own.
TEST_F(CurrentMachineWindowTest, EachWindowShowsTheErrorOfItsOwnExecution)
{
    RefuseWith("RH", 5);
    const QString refused = QStringLiteral("Communication error: encoder data - wrong field value!");
    BlockWindow<&CommInterface::ReadEncoderData> encoder(Thread(), main.get(),
                                                         QStringLiteral("CDialogMachineDataSecond"),
                                                         QStringLiteral("Machine configuration data (protected)"));
    BlockWindow<&CommInterface::ReadOptions> options(Thread(), main.get(), QStringLiteral("CDialogMachineDataFirst"),
                                                     QStringLiteral("Machine configuration data"));

    // One window at a time, so that the other one's exchange is the last on
    // the line when a window shows its error.
    encoder.show();
    ASSERT_TRUE(WaitFor([&] { return encoder.updates >= 2; }));
    encoder.hide();
    options.show();
    ASSERT_TRUE(WaitFor([&] { return options.updates >= 2; }));
    UiTest::MessageSeen seen;
    UiTest::AnswerNextMessage(QMessageBox::Ok, &seen);
    encoder.ShowCommError();
    EXPECT_EQ(seen.title, QStringLiteral("Machine configuration data (protected)"));
    EXPECT_EQ(seen.text, refused);

    options.hide();
    encoder.show();
    const int before = encoder.updates;
    ASSERT_TRUE(WaitFor([&] { return encoder.updates > before; }));
    EXPECT_EQ(options.LastExecutionError(), QString());

    // Both polling, their exchanges alternating on the line: each display
    // update finds the window's own outcome.
    options.show();
    const int encoderBefore = encoder.updates;
    const int optionsBefore = options.updates;
    ASSERT_TRUE(WaitFor([&] { return encoder.updates > encoderBefore + 10 && options.updates > optionsBefore + 10; }));
    EXPECT_EQ(encoder.errorsShown, QSet<QString>{refused});
    EXPECT_EQ(options.errorsShown, QSet<QString>{QString()});
}

// A command refused by the machine, and another window's command run right
// after it, before the first window hears of its own: each window reports
// how its own command went.
TEST_F(CurrentMachineWindowTest, EachWindowReportsItsOwnCommand)
{
    RefuseWith("RT", 58);
    StatusWindow alarms(Thread(), main.get(), QStringLiteral("CDialogAlarms"), false);
    StatusWindow startStop(Thread(), main.get(), QStringLiteral("CDialogStartStopSequence"), false);
    alarms.setWindowTitle(QStringLiteral("Alarms"));
    startStop.setWindowTitle(QStringLiteral("Start/Stop cycle"));
    alarms.show();
    startStop.show();
    // The second message box opens while the first one waits for its answer:
    // each is told apart by its title.
    QMap<QString, QString> messages;
    const auto answer = [&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        messages.insert(box->windowTitle(), box->text());
        box->accept();
    };
    UiTest::OnNextModal(answer, UiTest::kLongWorkMs);
    UiTest::OnNextModal(answer, UiTest::kLongWorkMs);

    alarms.Send(CommandTask::Reset);
    auto stop = std::make_unique<CommandTask>(Thread(), &startStop, CommandTask::CycleCommand);
    stop->SetCycleCommand(1, false, true, false);
    startStop.Run(std::move(stop));
    // No event is handled until both commands have run: the gateway holds
    // the stop's success when the alarm window learns that its reset failed.
    const auto stopAnswered = [&] {
        const auto frames = simulator->receivedFrames();
        return std::any_of(frames.begin(), frames.end(), [](const std::string& f) { return f.substr(3, 2) == "AS"; })
            && CommInterface::LastResult() == 0;
    };
    QDeadlineTimer limit(UiTest::kLongWorkMs);
    while (!stopAnswered() && !limit.hasExpired())
        QThread::msleep(1);
    ASSERT_TRUE(stopAnswered());

    ASSERT_TRUE(WaitFor([&] { return alarms.commands == 1 && startStop.commands == 1; }));
    const QMap<QString, QString> expected{
        {QStringLiteral("Alarms"), QStringLiteral("Communication error: cycle not valid for execution!")},
        {QStringLiteral("Start/Stop cycle"), QStringLiteral("Action correctly executed")},
    };
    EXPECT_EQ(messages, expected);
}

TEST_F(CurrentMachineWindowTest, TheWindowFollowsTheCurrentMachine)
{
    StatusWindow window(Thread(), main.get());
    window.show();
    project.Machines().SetCurrentMachine(1, false);
    EXPECT_EQ(window.refreshes, 1);
    project.Machines().SetCurrentMachine(1, true);
    EXPECT_EQ(window.refreshes, 2);
    // With the port of the machine open again, the window polls it.
    const int before = window.updates;
    EXPECT_TRUE(WaitFor([&] { return window.updates > before; }));
}

} // namespace
