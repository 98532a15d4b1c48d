#pragma once

#include "commrecords.h"
#include "oneshottask.h"

// One command sent once: writing the basic or working data, starting or
// stopping a cycle, resetting the machine. The window registers it with the
// thread, which deletes it after its execution.
class CommandTask : public OneShotTask
{
public:
    enum Kind { WriteBasic = 0, WriteWorking = 1, CycleCommand = 2, Reset = 3 };

    CommandTask(CThreadComm& thread, const QObject* owner, Kind kind);

    void SetBasicData(const BasicData& data) { basicData = data; }
    void SetWorkingData(const WorkingData& data) { workingData = data; }
    // Which of start (of machine cycle `cycle`), stop and stop at once to send.
    void SetCycleCommand(int cycle, bool start, bool stop, bool stopNow);

    void Execute() override;

private:
    Kind kind;
    BasicData basicData;
    WorkingData workingData;
    int cycle = 0;
    bool start = false;
    bool stop = false;
    bool stopNow = false;
};
