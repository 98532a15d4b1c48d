#pragma once

#include "commtask.h"

// A task that runs once and is then removed and deleted by the thread (a
// single command such as starting a cycle). Its result is the one it was
// created with until it has executed.
class OneShotTask : public CommTask
{
public:
    OneShotTask(CThreadComm& thread, const QObject* owner);

    bool IsOneShot() const override;
    bool IsDone() const;
    void MarkDone();

private:
    bool done = false;
};
