#pragma once

#include <QThread>

// The worker thread seen from the windows: each execution of a task is
// announced with the object name of the window that owns the task, so that
// every window can pick out its own executions from a shared signal.
class CThreadEx : public QThread
{
    Q_OBJECT

public:
    explicit CThreadEx(QObject* parent = nullptr);

signals:
    // A periodic task owned by the window named sClassName has executed.
    void SignalTaskExecuted(QString sClassName);
    // A one-shot task owned by the window named sClassName has executed;
    // iResult is non-zero on success.
    void SignalOneShotTaskExecuted(QString sClassName, int iResult);
};
