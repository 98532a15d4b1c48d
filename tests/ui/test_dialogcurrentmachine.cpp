#include "commandtask.h"
#include "cthreadcomm.h"
#include "idletask.h"
#include "recordtask.h"
#include "uisimulatorfixture.h"
#include "uitesthelpers.h"

#include "common/dialogcurrentmachine.h"
#include "shell/machinewindows.h"
#include "shell/varenmix.h"
#include "shell/varenmixapp.h"

#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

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
    void Send(CommandTask::Kind kind) { RunOneShot(std::make_unique<CommandTask>(Thread(), this, kind)); }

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

class CurrentMachineWindowTest : public UiTest::SimulatorFixture
{
protected:
    void SetUp() override
    {
        UiTest::SimulatorFixture::SetUp();
        main->OpenProjectFile(WriteSampleProject(1));
        ASSERT_TRUE(project.Machines().SetCurrentMachine(1, true));
        ASSERT_EQ(LabelText("CommLabel"), QStringLiteral("[ COM ON ]"));
    }

    CThreadComm& Thread() const { return *app->ThreadComm(); }

    // Runs the event loop until done holds; false after a generous limit.
    static bool WaitFor(const std::function<bool()>& done) { return QTest::qWaitFor(done, 20000); }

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
    UiTest::AnswerNextMessage(QMessageBox::Ok, &seen);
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
        UiTest::OnNextModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            icon = box->icon();
            seen = {box->windowTitle(), box->text()};
            box->accept();
        });
        const int before = window.commands;
        window.Send(CommandTask::Reset);
        ASSERT_TRUE(WaitFor([&] { return window.commands > before; })) << c.text;
        EXPECT_EQ(seen.title, QStringLiteral("Machine status")) << c.text;
        EXPECT_EQ(seen.text, QLatin1String(c.text));
        EXPECT_EQ(icon, c.icon) << c.text;
    }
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
