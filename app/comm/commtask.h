#pragma once

#include "executionoutcome.h"

#include <QString>

#include <atomic>
#include <memory>

class CThreadComm;
class QObject;

// One kind of exchange with the machine, run by the communication thread each
// time its window arms it. The window reads the task's record after the
// thread's signal and only then re-arms it, so the record is never written
// and read at the same time.
//
// Tasks are plain objects, not QObjects: they emit nothing, and the thread may
// delete a one-shot task while its window's thread is busy elsewhere.
class CommTask
{
public:
    // owner: the window that created the task; its object name is taken now
    // and sent with every signal, so a task never has to touch its window.
    CommTask(CThreadComm& thread, const QObject* owner);
    virtual ~CommTask();

    CommTask(const CommTask&) = delete;
    CommTask& operator=(const CommTask&) = delete;

    virtual bool IsOneShot() const;
    // Runs one exchange on the communication thread.
    virtual void Execute() = 0;
    // Whether an execution would do anything. A task that would do nothing
    // (an idle transfer, a firmware task without a file) is not run even
    // when armed, so that an open window costs no turns of the thread.
    virtual bool HasWork() const;

    // Arms the task: it runs at one of the thread's next turns.
    void Request();
    bool IsRequested() const;
    // Called by the thread after an execution.
    void ClearRequest();

    bool Result() const;
    const QString& OwnerName() const;

    // The result code and item of the task's last execution, for its
    // window's error message: the gateway's own are replaced by the next
    // execution of any window. Success before the first execution.
    ExecutionOutcome Outcome() const;
    // The same, kept beyond the task's life: a window holds it for a one-shot
    // command, which the thread deletes once executed.
    std::shared_ptr<const KeptOutcome> SharedOutcome() const;
    // Called by the thread at the end of each execution.
    void KeepOutcome(const ExecutionOutcome& outcome);

protected:
    CThreadComm& Thread() const;
    bool IsPortOpen() const;
    // Keeps the outcome of an execution and tells the thread about it.
    void StoreResult(bool ok);
    // Wakes the thread after a parameter change that gives the task work.
    void NotifyThread() const;

private:
    CThreadComm& thread;
    const QString ownerName;
    std::atomic<bool> request{true};
    std::atomic<bool> result{false};
    const std::shared_ptr<KeptOutcome> outcome = std::make_shared<KeptOutcome>();
};
