#pragma once

#include "commtask.h"

#include <QMutex>
#include <QString>

#include <atomic>

// Sends a firmware file to the machine, one exchange per execution: first the
// command that puts the machine into download mode, then one Intel HEX line
// at a time. The firmware window reads the file between executions, hands
// each line over and re-arms the task, so at most one line is in flight.
class FirmwareTask : public CommTask
{
public:
    enum Mode { Idle = 0, Start = 1, SendLine = 2 };

    FirmwareTask(CThreadComm& thread, const QObject* owner);

    Mode GetMode() const;
    // Idle stops the update; Start and SendLine give the task work.
    void SetMode(Mode mode);
    // The next line to send, kept without its carriage returns and line feeds.
    void SetLine(const QString& line);
    QString Line() const;

    void Execute() override;
    bool HasWork() const override;

private:
    std::atomic<int> mode{Idle};
    mutable QMutex lineLock;
    QString line;
};
