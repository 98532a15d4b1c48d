#pragma once

#include <QMutex>
#include <QMutexLocker>
#include <QString>

// What one execution of a task left in the gateway: the result code of the
// command that failed (0 after success) and the name of the item that was
// being exchanged. The thread takes it from the gateway at the end of each
// execution, under its list lock, so that a window reports its own exchange
// even when the thread has run another window's before the window looks.
struct ExecutionOutcome
{
    int result = 0;
    QString item;
};

// An outcome written on the communication thread and read on the window's.
// Shared between a one-shot task and its window: the thread deletes the task
// after its execution, before the window hears of it.
class KeptOutcome
{
public:
    void Set(const ExecutionOutcome& outcome)
    {
        QMutexLocker locker(&lock);
        kept = outcome;
    }
    ExecutionOutcome Get() const
    {
        QMutexLocker locker(&lock);
        return kept;
    }

private:
    mutable QMutex lock;
    ExecutionOutcome kept;
};
