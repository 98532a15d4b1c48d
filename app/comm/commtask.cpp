/*
 * Base of a task run on the communication thread: it keeps the thread it reports to, its owner's
 * name, a request flag and the last result. Request marks the task and wakes the thread.
 * StoreResult records success both here and on the thread. The outcome lives in a shared object
 * that others may hold through SharedOutcome.
 */
#include "commtask.h"

#include "cthreadcomm.h"

#include <QObject>

CommTask::CommTask(CThreadComm& thread, const QObject* owner)
    : thread(thread)
    , ownerName(owner ? owner->objectName() : QString())
{
}

CommTask::~CommTask() = default;

bool CommTask::IsOneShot() const
{
    return false;
}

bool CommTask::HasWork() const
{
    return true;
}

void CommTask::Request()
{
    request = true;
    thread.NotifyWork();
}

bool CommTask::IsRequested() const
{
    return request;
}

void CommTask::ClearRequest()
{
    request = false;
}

bool CommTask::Result() const
{
    return result;
}

ExecutionOutcome CommTask::Outcome() const
{
    return outcome->Get();
}

std::shared_ptr<const KeptOutcome> CommTask::SharedOutcome() const
{
    return outcome;
}

void CommTask::KeepOutcome(const ExecutionOutcome& kept)
{
    outcome->Set(kept);
}

const QString& CommTask::OwnerName() const
{
    return ownerName;
}

CThreadComm& CommTask::Thread() const
{
    return thread;
}

bool CommTask::IsPortOpen() const
{
    return thread.IsPortOpen();
}

void CommTask::StoreResult(bool ok)
{
    result = ok;
    thread.SetCommResult(ok);
}

void CommTask::NotifyThread() const
{
    thread.NotifyWork();
}
