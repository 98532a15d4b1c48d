#pragma once

#include "executionoutcome.h"

#include "common/dialogex.h"

#include <QString>

#include <deque>
#include <memory>
#include <utility>

class CommTask;
class CThreadComm;
class OneShotTask;
class QHideEvent;
class QShowEvent;

// Base of the windows that talk to the current machine (status, alarms,
// start/stop, send and receive, configuration data, messages, firmware).
//
// Every exchange runs on the communication thread as a task. The thread
// announces each execution with the object name of the window that owns the
// task, on a signal shared by all windows; so the window's name is set here,
// before the window can create a task that would take an empty one, and
// every window keeps only the executions that carry its own name.
//
// A window has at most one periodic task. It runs while the window is shown:
// after each execution the window shows what the task read (UpdateDisplay)
// and only then arms the task again, so that the task never writes its record
// while the window reads it, and each window has at most one exchange in
// flight. Hiding or closing the window takes the task off the thread (an
// execution in progress completes first); destroying it deletes the task.
// One-shot commands (start a cycle, write data) go to the thread, which
// deletes them once executed; the window then tells the user how it went.
// What the window reports is the result code and item its own execution
// kept, never the gateway's, which another window's exchange may already
// have replaced.
// The window follows the current machine: when it changes, Refresh() reloads
// it (after the port of the new machine has been opened).
class CDialogCurrentMachine : public CDialogEx
{
    Q_OBJECT

public:
    ~CDialogCurrentMachine() override;

    CThreadComm& Thread() const { return thread; }
    // The window's periodic task, or null before it has one.
    CommTask* Task() const { return task.get(); }

protected:
    // name: the window's object name, unique among the machine windows (the
    // form's setupUi() keeps a name that is already set).
    CDialogCurrentMachine(CThreadComm& thread, const QString& name, QWidget* parent);

    // Creates the window's periodic task, as Task(thread, owner, args...).
    template <typename Task, typename... Args>
    Task& StartTask(Args&&... args)
    {
        auto created = std::make_unique<Task>(thread, this, std::forward<Args>(args)...);
        Task& started = *created;
        SetTask(std::move(created));
        return started;
    }
    // Hands a one-shot command, created with this window as its owner, to
    // the thread; OneShotExecuted() reports its outcome.
    void RunOneShot(std::unique_ptr<OneShotTask> command);

    // Shows what the periodic task has just read; the task is armed again
    // right after.
    virtual void UpdateDisplay();
    // A one-shot command has been executed: "Action correctly executed" under
    // the window's title on success, the communication error otherwise.
    virtual void OneShotExecuted(bool ok);
    // Shows the failure of the window's last execution under the window's
    // title: "Communication error: " with the item and the error text.
    // Shows nothing when that execution succeeded.
    void ShowCommError();
    // The message ShowCommError() shows; empty after a success.
    QString LastExecutionError() const;

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

protected slots:
    // The project's current machine has changed.
    virtual void SlotNewCurrentMachine();

private slots:
    void SlotTaskExecuted(const QString& sClassName);
    void SlotOneShotTaskExecuted(const QString& sClassName, int iResult);

private:
    void SetTask(std::unique_ptr<CommTask> created);
    // Puts the periodic task on the thread (and arms it) or takes it off.
    void RegisterTask(bool on);

    CThreadComm& thread;
    std::unique_ptr<CommTask> task;
    bool taskRegistered = false;
    // The outcomes of the one-shot commands handed to the thread and not yet
    // reported back, oldest first: the thread deletes a command once it has
    // run, and reports a window's commands in the order they were handed over.
    std::deque<std::shared_ptr<const KeptOutcome>> commandOutcomes;
    // The result code and item of the last execution reported to the window.
    ExecutionOutcome lastOutcome;
};
