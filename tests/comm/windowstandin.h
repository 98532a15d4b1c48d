#pragma once

#include "commtask.h"
#include "cthreadcomm.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QObject>
#include <QStringList>
#include <QThread>

#include <algorithm>
#include <functional>

// Stands in for a communication window: it carries an object name, receives
// the thread's queued signals on the test's event loop, counts the executions
// meant for it and, like a window, re-arms its periodic task after each one.
class WindowStandIn : public QObject
{
public:
    WindowStandIn(CThreadComm& thread, const QString& name)
    {
        setObjectName(name);
        connect(&thread, &CThreadEx::SignalTaskExecuted, this, &WindowStandIn::OnTaskExecuted);
        connect(&thread, &CThreadEx::SignalOneShotTaskExecuted, this, &WindowStandIn::OnOneShotExecuted);
    }

    // The task to re-arm after each of its executions; none: nothing re-armed.
    void SetTask(CommTask* t) { task = t; }
    void SetRearm(bool on) { rearm = on; }
    // Called on each periodic execution, before the task is re-armed.
    void SetDisplayUpdate(std::function<void()> update) { displayUpdate = std::move(update); }

    int executed = 0;
    int oneShotExecuted = 0;
    int lastOneShotResult = -1;

private:
    void OnTaskExecuted(const QString& name)
    {
        if (name != objectName())
            return;
        ++executed;
        if (displayUpdate)
            displayUpdate();
        if (task && rearm)
            task->Request();
    }

    void OnOneShotExecuted(const QString& name, int result)
    {
        if (name != objectName())
            return;
        ++oneShotExecuted;
        lastOneShotResult = result;
    }

    CommTask* task = nullptr;
    bool rearm = true;
    std::function<void()> displayUpdate;
};

// Runs the test's event loop until `done` holds or the time is up; returns
// whether `done` held. The limit only guards against a hang.
inline bool SpinUntil(const std::function<bool()>& done, int limitMs = 20000)
{
    QDeadlineTimer deadline(limitMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

// Runs the event loop for a while, delivering whatever arrives.
inline void SpinFor(int ms)
{
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
}

// The longest run of one name in a list of executions. Two periodic tasks
// that take turns on the line never run more than twice in a row: a task
// runs a second time only when the other's window had not re-armed its task
// yet, and windows re-arm in the order the executions were announced, so the
// other's turn comes next. However slowly either thread is scheduled.
inline int LongestRun(const QStringList& names)
{
    int longest = 0;
    int run = 0;
    for (qsizetype i = 0; i < names.size(); ++i) {
        run = (i > 0 && names[i] == names[i - 1]) ? run + 1 : 1;
        longest = std::max(longest, run);
    }
    return longest;
}
