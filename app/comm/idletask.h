#pragma once

#include "commtask.h"

// The task of a window that only sends one-shot commands (start/stop cycle).
// It makes no exchange and never needs a turn of the thread.
class IdleTask : public CommTask
{
public:
    using CommTask::CommTask;

    void Execute() override;
    bool HasWork() const override;
};
