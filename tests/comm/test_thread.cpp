// The communication thread and its task framework, with a scripted port
// gateway in place of the machine link.
#include "cthreadcomm.h"
#include "oneshottask.h"
#include "scriptedgateway.h"
#include "windowstandin.h"

#include <QMutex>
#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace {

// The line every task talks on: the order in which executions happened.
class LineLog
{
public:
    void Append(const QString& name)
    {
        QMutexLocker locker(&lock);
        entries << name;
    }
    QStringList Entries() const
    {
        QMutexLocker locker(&lock);
        return entries;
    }

private:
    mutable QMutex lock;
    QStringList entries;
};

// Holds an execution until the test opens it, so that the test can act while
// the execution is surely in progress. The limit only guards against a hang.
class Gate
{
public:
    void Open()
    {
        std::lock_guard<std::mutex> locker(lock);
        open = true;
        opened.notify_all();
    }
    void Pass()
    {
        std::unique_lock<std::mutex> locker(lock);
        opened.wait_for(locker, std::chrono::minutes(1), [this] { return open; });
    }

private:
    std::mutex lock;
    std::condition_variable opened;
    bool open = false;
};

// A periodic task that makes one pretend exchange of `durationMs` and ends
// with the outcome the test sets.
class LineTask : public CommTask
{
public:
    LineTask(CThreadComm& thread, const QObject* owner, LineLog* log = nullptr, int durationMs = 0)
        : CommTask(thread, owner), log(log), durationMs(durationMs)
    {
    }

    void Execute() override
    {
        if (!IsPortOpen())
            return;
        entered = true;
        if (gate)
            gate->Pass();
        if (durationMs > 0)
            QThread::msleep(durationMs);
        if (log)
            log->Append(OwnerName());
        ++executions;
        finished = true;
        StoreResult(outcome);
    }

    std::atomic<bool> outcome{true};
    std::atomic<int> executions{0};
    std::atomic<bool> entered{false};
    std::atomic<bool> finished{false};
    Gate* gate = nullptr;   // holds each execution until opened

private:
    LineLog* log;
    int durationMs;
};

// A single command; tells the test when the thread has deleted it.
class CommandStandIn : public OneShotTask
{
public:
    CommandStandIn(CThreadComm& thread, const QObject* owner, std::atomic<int>& executions,
                   std::atomic<bool>& deleted)
        : OneShotTask(thread, owner), executions(executions), deleted(deleted)
    {
    }
    ~CommandStandIn() override { deleted = true; }

    void Execute() override
    {
        if (!IsPortOpen())
            return;
        ++executions;
        StoreResult(true);
    }

private:
    std::atomic<int>& executions;
    std::atomic<bool>& deleted;
};

struct ThreadFixture : testing::Test {
    ThreadFixture()
    {
        auto scripted = std::make_unique<ScriptedGateway>();
        gateway = scripted.get();
        thread = std::make_unique<CThreadComm>(std::move(scripted));
    }

    void OpenPort() { ASSERT_TRUE(thread->SetPort(nullptr, true)); }

    ScriptedGateway* gateway = nullptr;  // owned by the thread
    std::unique_ptr<CThreadComm> thread;
};

TEST_F(ThreadFixture, TwoPeriodicTasksShareTheLineTurnByTurn)
{
    OpenPort();
    LineLog log;
    WindowStandIn alarms(*thread, "CDialogAlarms");
    WindowStandIn status(*thread, "CDialogMachineStatus");
    LineTask alarmTask(*thread, &alarms, &log, 2);
    LineTask statusTask(*thread, &status, &log, 2);
    alarms.SetTask(&alarmTask);
    status.SetTask(&statusTask);
    thread->AddTask(&alarmTask, true);
    thread->AddTask(&statusTask, true);

    ASSERT_TRUE(SpinUntil([&] { return log.Entries().size() >= 100; }));
    thread->AddTask(&alarmTask, false);
    thread->AddTask(&statusTask, false);

    // Each window only gets its own executions, and neither window has to
    // wait for the other more than a turn.
    const QStringList order = log.Entries();
    const auto alarmRuns = order.count("CDialogAlarms");
    const auto statusRuns = order.count("CDialogMachineStatus");
    EXPECT_EQ(alarmRuns + statusRuns, order.size());
    EXPECT_LE(LongestRun(order), 2) << order.join(' ').toStdString();
    // Removal waited for the last execution, so its signal is queued by now.
    QCoreApplication::processEvents();
    EXPECT_EQ(alarms.executed, alarmTask.executions.load());
    EXPECT_EQ(status.executed, statusTask.executions.load());
}

TEST_F(ThreadFixture, OneShotTaskRunsOnceIsDeletedAndReportsItsResult)
{
    OpenPort();
    WindowStandIn startStop(*thread, "CDialogStartStopSequence");
    std::atomic<int> executions{0};
    std::atomic<bool> deleted{false};
    thread->AddTask(std::make_unique<CommandStandIn>(*thread, &startStop, executions, deleted));

    ASSERT_TRUE(SpinUntil([&] { return startStop.oneShotExecuted == 1 && deleted; }));
    // A second execution would have been announced before the deletion.
    QCoreApplication::processEvents();
    EXPECT_EQ(executions, 1);
    EXPECT_EQ(startStop.oneShotExecuted, 1);
    EXPECT_EQ(startStop.lastOneShotResult, 1);
    EXPECT_EQ(startStop.executed, 0);
}

TEST_F(ThreadFixture, OneShotTaskWithThePortClosedReportsFailureWithoutExchange)
{
    WindowStandIn startStop(*thread, "CDialogStartStopSequence");
    std::atomic<int> executions{0};
    std::atomic<bool> deleted{false};
    thread->AddTask(std::make_unique<CommandStandIn>(*thread, &startStop, executions, deleted));

    ASSERT_TRUE(SpinUntil([&] { return startStop.oneShotExecuted == 1 && deleted; }));
    EXPECT_EQ(executions, 0);
    EXPECT_EQ(startStop.lastOneShotResult, 0);
}

TEST_F(ThreadFixture, IdleThreadMakesNoTurns)
{
    OpenPort();
    WindowStandIn window(*thread, "CDialogMachineStatus");
    window.SetRearm(false);
    LineTask first(*thread, &window), second(*thread, &window), third(*thread, &window);
    for (LineTask* task : {&first, &second, &third})
        thread->AddTask(task, true);
    // Each runs once for the request it is created with, and is not re-armed.
    ASSERT_TRUE(SpinUntil([&] { return window.executed == 3; }));

    // After its last execution the loop owes at most the one turn for a
    // wake-up that came while it ran; then it sleeps until work comes.
    const quint64 turns = thread->Turns();
    SpinFor(300);
    EXPECT_LE(thread->Turns(), turns + 1);

    // Arming one task is enough to bring the loop back.
    second.Request();
    ASSERT_TRUE(SpinUntil([&] { return window.executed == 4; }));
    EXPECT_EQ(second.executions, 2);
    for (LineTask* task : {&first, &second, &third})
        thread->AddTask(task, false);
}

TEST_F(ThreadFixture, ArmedTasksWaitWhileThePortIsClosed)
{
    WindowStandIn window(*thread, "CDialogAlarms");
    LineTask task(*thread, &window);
    window.SetTask(&task);
    window.SetRearm(false);
    const quint64 turns = thread->Turns();
    thread->AddTask(&task, true);

    // The loop may still owe its first turn and the one the registration
    // woke it for; then it sleeps.
    SpinFor(300);
    EXPECT_LE(thread->Turns(), turns + 2) << "a closed port must not keep the loop busy";
    EXPECT_EQ(window.executed, 0);
    EXPECT_TRUE(task.IsRequested());

    OpenPort();
    ASSERT_TRUE(SpinUntil([&] { return window.executed == 1; }));
    EXPECT_EQ(task.executions, 1);
    thread->AddTask(&task, false);
}

TEST_F(ThreadFixture, RemovingATaskWaitsForItsExecutionAndStopsIt)
{
    OpenPort();
    WindowStandIn window(*thread, "CDialogCommSequence");
    LineTask task(*thread, &window, nullptr, 150);
    window.SetTask(&task);
    thread->AddTask(&task, true);

    ASSERT_TRUE(SpinUntil([&] { return task.entered.load(); }));
    thread->AddTask(&task, false);
    EXPECT_TRUE(task.finished) << "removal must wait for the execution in progress";
    const int executions = task.executions;
    task.Request();
    SpinFor(200);
    EXPECT_EQ(task.executions, executions);

    thread->AddTask(&task, false);  // not registered any more: nothing happens
}

TEST_F(ThreadFixture, InterruptReachesTheLinkWhileAnExecutionHoldsTheList)
{
    OpenPort();
    WindowStandIn window(*thread, "CDialogMachineStatus");
    Gate gate;
    LineTask task(*thread, &window);
    task.gate = &gate;
    window.SetTask(&task);
    thread->AddTask(&task, true);

    ASSERT_TRUE(SpinUntil([&] { return task.entered.load(); }));
    // The interrupt is what ends a hanging execution: it cannot wait for it.
    thread->Interrupt(true);
    EXPECT_FALSE(task.finished);
    thread->Interrupt(false);
    EXPECT_EQ(gateway->Calls(), (QStringList{"open", "interrupt", "resume"}));
    gate.Open();
    thread->AddTask(&task, false);
}

TEST_F(ThreadFixture, DestroyingTheThreadMidExecutionEndsCleanly)
{
    OpenPort();
    WindowStandIn window(*thread, "CDialogCommSequence");
    LineTask task(*thread, &window, nullptr, 150);
    window.SetTask(&task);
    thread->AddTask(&task, true);
    std::atomic<int> oneShots{0};
    std::atomic<bool> deleted{false};

    ASSERT_TRUE(SpinUntil([&] { return task.entered.load(); }));
    // Still waiting when the thread goes: the thread deletes it unexecuted.
    thread->AddTask(std::make_unique<CommandStandIn>(*thread, &window, oneShots, deleted));
    thread.reset();
    EXPECT_TRUE(task.finished);
    EXPECT_TRUE(deleted);
    EXPECT_EQ(task.executions, 1);
}

TEST_F(ThreadFixture, NoSignalsOnceTheApplicationStopsRunning)
{
    OpenPort();
    WindowStandIn window(*thread, "CDialogAlarms");
    LineTask task(*thread, &window);
    window.SetTask(&task);
    thread->SetApplicationRunning(false);
    thread->AddTask(&task, true);

    ASSERT_TRUE(SpinUntil([&] { return task.executions == 1; }));
    // Once removed, the execution has ended and anything it sent is queued.
    thread->AddTask(&task, false);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.executed, 0);
}

TEST_F(ThreadFixture, PortTextFollowsOpeningFailuresAndRecovery)
{
    QSignalSpy changes(thread.get(), &CThreadComm::SignalPortTextChanged);
    WindowStandIn window(*thread, "CDialogAlarms");
    LineTask task(*thread, &window);
    window.SetTask(&task);
    window.SetRearm(false);
    gateway->SetErrorText("cycle data - wrong cycle number!");
    EXPECT_EQ(thread->PortText(), "COM OFF");

    gateway->openSucceeds = false;
    EXPECT_FALSE(thread->SetPort(nullptr, true));
    EXPECT_FALSE(thread->IsPortOpen());
    EXPECT_EQ(thread->PortText(), "COM OPEN ERROR");

    gateway->openSucceeds = true;
    EXPECT_TRUE(thread->SetPort(nullptr, true));
    EXPECT_TRUE(thread->IsPortOpen());
    EXPECT_EQ(thread->PortText(), "COM ON");

    task.outcome = false;
    thread->AddTask(&task, true);
    ASSERT_TRUE(SpinUntil([&] { return window.executed == 1; }));
    EXPECT_EQ(thread->PortText(), "cycle data - wrong cycle number!");

    task.outcome = true;
    task.Request();
    ASSERT_TRUE(SpinUntil([&] { return window.executed == 2; }));
    EXPECT_EQ(thread->PortText(), "COM ON");
    thread->AddTask(&task, false);

    gateway->demo = true;
    EXPECT_TRUE(thread->SetPort(nullptr, true));
    EXPECT_EQ(thread->PortText(), "COM DEMO");
    EXPECT_TRUE(thread->SetPort(nullptr, false));
    EXPECT_EQ(thread->PortText(), "COM OFF");

    QStringList texts;
    for (const QList<QVariant>& change : changes)
        texts << change.at(0).toString();
    EXPECT_EQ(texts, (QStringList{"COM OPEN ERROR", "COM ON", "cycle data - wrong cycle number!", "COM ON",
                                  "COM DEMO", "COM OFF"}));
    // Opening while open closes the old port first.
    EXPECT_EQ(gateway->Calls(), (QStringList{"open", "open", "close", "open", "close"}));
}

}  // namespace
