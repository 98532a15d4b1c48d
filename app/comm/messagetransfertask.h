#pragma once

#include "commtask.h"

#include "machinetext.h"

#include <atomic>

class MachineTextContainer;

// Copies the machine's display messages one per execution, in either
// direction, between the machine and the messages window's container: first
// the machine's message information (how many messages it holds, the longest
// text it accepts), then the messages themselves.
class MessageTransferTask : public CommTask
{
public:
    enum State {
        Idle = 0,
        SendQueryRequested = 1,
        SendQuerying = 2,
        SendQueryDone = 3,
        SendRequested = 4,
        Sending = 5,
        SendDone = 6,
        ReceiveQueryRequested = 7,
        ReceiveQuerying = 8,
        ReceiveQueryDone = 9,
        ReceiveRequested = 10,
        Receiving = 11,
        ReceiveDone = 12,  // also the end of any failure
    };

    // container: the window's messages (not owned); must outlive the task's
    // registration with the thread.
    MessageTransferTask(CThreadComm& thread, const QObject* owner, MachineTextContainer& container);

    // The window's requests; each is ignored while the task is busy.
    void RequestSendQuery();
    void StartSending();
    void RequestReceiveQuery();
    void StartReceiving();

    State GetState() const;
    bool IsBusy() const;
    int Index() const { return index; }
    int Count() const { return count; }
    int MachineCount() const { return machineCount; }
    int MachineMaxLength() const { return machineMaxLength; }

    void Execute() override;
    bool HasWork() const override;

private:
    bool MakeRequest(State state);
    bool RunStep(State running);

    MachineTextContainer& container;
    std::atomic<int> state{Idle};
    std::atomic<int> index{0};
    std::atomic<int> count{0};
    std::atomic<int> machineCount{0};
    std::atomic<int> machineMaxLength{0};
    MachineText received;
};
