/*
 * Holds what the firmware window wants sent next, a mode and one line, and turns it into one
 * exchange per execution. The mode is atomic and the line sits behind a mutex, because the window
 * writes them while the communication thread reads them.
 */
#include "firmwaretask.h"

#include "comminterface.h"

#include <QMutexLocker>

FirmwareTask::FirmwareTask(CThreadComm& thread, const QObject* owner)
    : CommTask(thread, owner)
{
}

FirmwareTask::Mode FirmwareTask::GetMode() const
{
    return static_cast<Mode>(mode.load());
}

void FirmwareTask::SetMode(Mode newMode)
{
    mode = newMode;
    // Only a mode other than Idle wakes the thread; Idle needs no turn.
    if (newMode != Idle)
        NotifyThread();
}

void FirmwareTask::SetLine(const QString& text)
{
    QString stripped = text;
    stripped.remove(QLatin1Char('\r'));
    stripped.remove(QLatin1Char('\n'));
    QMutexLocker locker(&lineLock);
    line = stripped;
}

QString FirmwareTask::Line() const
{
    QMutexLocker locker(&lineLock);
    return line;
}

bool FirmwareTask::HasWork() const
{
    return mode != Idle;
}

void FirmwareTask::Execute()
{
    if (!IsPortOpen())
        return;
    switch (GetMode()) {
    case Idle:
        return;  // no exchange, and no result either
    case Start:
        StoreResult(CommInterface::StartFirmware());
        return;
    case SendLine:
        StoreResult(CommInterface::SendFirmwareLine(Line()));
        return;
    }
}
