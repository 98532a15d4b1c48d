#pragma once

// Stands in for the send and receive window: it owns the task, follows each
// execution and re-arms the task until the transfer has finished.

#include "cthreadcomm.h"
#include "machine.h"
#include "taskcommsequence.h"
#include "windowstandin.h"

#include <memory>
#include <optional>

class TransferWindow
{
public:
    explicit TransferWindow(CThreadComm& thread)
        : window(thread, "CDialogCommSequence")
        , task(thread, &window)
        , thread(thread)
    {
        window.SetTask(&task);
        window.SetDisplayUpdate([this] {
            ++executions;
            const auto state = task.GetState();
            if (pauseAt && state == *pauseAt)
                window.SetRearm(false);
            if (state != TaskCommSequence::Idle && state != TaskCommSequence::Finished)
                labels << TaskCommSequence::StepText(state);
            if (state == TaskCommSequence::Finished) {
                finished = true;
                result = task.Result();
            }
        });
        task.SetTarget(&target);
        thread.AddTask(&task, true);
    }
    ~TransferWindow() { thread.AddTask(&task, false); }

    // Stops re-arming the task once an execution has left it at `step`, so
    // that the test acts between two executions at a step it knows, however
    // quickly the steps pass.
    void PauseAt(TaskCommSequence::State step) { pauseAt = step; }

    // Runs a whole transfer of `copy`; returns its result.
    bool Run(bool send, std::unique_ptr<Machine> copy, bool withCalibration = true, bool temporary = false,
             quint32 cycleId = 0)
    {
        finished = false;
        executions = 0;
        labels.clear();
        task.SetWithCalibration(withCalibration);
        task.PrepareTransfer(std::move(copy), temporary, cycleId);
        task.StartTransfer(send);
        labels << TaskCommSequence::StepText(task.GetState());
        if (!SpinUntil([this] { return finished; }, 120000))
            ADD_FAILURE() << "the transfer did not finish";
        // The next execution takes the task back to idle.
        SpinUntil([this] { return task.GetState() == TaskCommSequence::Idle; });
        return result;
    }

    WindowStandIn window;
    TaskCommSequence task;
    Machine target;
    bool finished = false;
    bool result = false;
    int executions = 0;
    // The step texts the window's label shows, one per execution: the text
    // of the step the task is about to run.
    QStringList labels;

private:
    CThreadComm& thread;
    std::optional<TaskCommSequence::State> pauseAt;
};
