/*
 * Runs the one command chosen at construction against the machine, taking its data from the
 * setters and storing the boolean result.
 */
#include "commandtask.h"

#include "comminterface.h"

CommandTask::CommandTask(CThreadComm& thread, const QObject* owner, Kind kind)
    : OneShotTask(thread, owner)
    , kind(kind)
{
}

void CommandTask::SetCycleCommand(int cycleNumber, bool startCycle, bool stopCycle, bool stopAtOnce)
{
    cycle = cycleNumber;
    start = startCycle;
    stop = stopCycle;
    stopNow = stopAtOnce;
}

void CommandTask::Execute()
{
    // With the port closed, nothing is sent and no result is stored.
    if (!IsPortOpen())
        return;
    bool ok = false;
    switch (kind) {
    case WriteBasic:
        ok = CommInterface::WriteBasicData(basicData);
        break;
    case WriteWorking:
        ok = CommInterface::WriteWorkingData(workingData);
        break;
    case CycleCommand:
        ok = CommInterface::ExecuteCycleCommand(cycle, start, stop, stopNow);
        break;
    case Reset:
        ok = CommInterface::ResetMachine();
        break;
    }
    StoreResult(ok);
}
