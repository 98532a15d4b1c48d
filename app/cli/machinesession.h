#pragma once

#include <QObject>

#include <functional>
#include <memory>

class CommTask;
class CThreadComm;
class InterruptWatcher;
class Machine;
class OneShotTask;
namespace kovrin {
class LinkObserver;
}

// The tool's side of the communication thread, in place of a window: it
// opens the port of one machine, registers one task at a time, and after
// each execution lets the command read the task's record and decide whether
// to re-arm it, exactly as a window does between two executions.
class MachineSession
{
public:
    // Opens the port of `machine` (a copy is kept for closing). Throws a
    // failure with the gateway's error when the port cannot be opened.
    // `observer`, when given, watches the link's frames for the session.
    MachineSession(const Machine& machine, InterruptWatcher& interrupts,
                   std::shared_ptr<kovrin::LinkObserver> observer = nullptr);
    // Closes the port and ends the thread after the execution in progress.
    ~MachineSession();

    MachineSession(const MachineSession&) = delete;
    MachineSession& operator=(const MachineSession&) = delete;

    CThreadComm& Thread() { return *thread; }
    // The object the tasks name as their owner.
    const QObject* Owner() const { return &owner; }

    enum class End { Done, Interrupted };
    // Runs `task` until `afterExecution` returns false. It is called on the
    // main thread after each execution; returning true re-arms the task. An
    // interrupt ends the run: the exchange in progress is stopped without
    // waiting for its answer, and no further one is made.
    End Drive(CommTask& task, const std::function<bool()>& afterExecution);
    // Runs one command and returns its outcome; false without sending it
    // once the user has interrupted.
    bool RunOnce(std::unique_ptr<OneShotTask> task);

private:
    std::unique_ptr<Machine> machine;
    QObject owner;
    std::unique_ptr<CThreadComm> thread;
    InterruptWatcher& interrupts;
    bool observed = false;
};
