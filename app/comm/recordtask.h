#pragma once

#include "comminterface.h"
#include "commrecords.h"
#include "commtask.h"

// A polling task: each execution reads one record from the machine. The
// window shows the record after the task's signal; a failed read leaves the
// record as it was, so the window keeps showing the last values.
template <typename Record, bool (*Read)(Record&)>
class RecordTask : public CommTask
{
public:
    using CommTask::CommTask;

    void Execute() override
    {
        if (!IsPortOpen())
            return;
        StoreResult(Read(record));
    }

    const Record& Data() const { return record; }

private:
    Record record;
};

// Alarm window: the alarm and status flags.
using AlarmTask = RecordTask<StatusFlags, &CommInterface::ReadStatusFlags>;
// Status window: the machine's live physical state.
using StatusTask = RecordTask<MachineState, &CommInterface::ReadMachineState>;
// Configuration windows: basic data and working data.
using BasicDataTask = RecordTask<BasicData, &CommInterface::ReadBasicData>;
using WorkingDataTask = RecordTask<WorkingData, &CommInterface::ReadWorkingData>;
