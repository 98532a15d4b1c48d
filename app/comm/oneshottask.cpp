/*
 * Always reports itself one-shot; done stays false until MarkDone sets it.
 */
#include "oneshottask.h"

OneShotTask::OneShotTask(CThreadComm& thread, const QObject* owner)
    : CommTask(thread, owner)
{
}

bool OneShotTask::IsOneShot() const
{
    return true;
}

bool OneShotTask::IsDone() const
{
    return done;
}

void OneShotTask::MarkDone()
{
    done = true;
}
