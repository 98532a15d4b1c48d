/*
 * Moves the message transfer through its states one execution at a time. A request sets a
 * Requested state and wakes the thread. The next execution switches to the running state and makes
 * one exchange. The phase ends in a Done state, which the following execution turns back to Idle.
 * The index and the counts are atomic, so the window can read progress while the thread runs.
 */
#include "messagetransfertask.h"

#include "comminterface.h"
#include "machinetextcontainer.h"

#include <algorithm>

MessageTransferTask::MessageTransferTask(CThreadComm& thread, const QObject* owner, MachineTextContainer& container)
    : CommTask(thread, owner)
    , container(container)
{
}

MessageTransferTask::State MessageTransferTask::GetState() const
{
    return static_cast<State>(state.load());
}

bool MessageTransferTask::IsBusy() const
{
    // Idle and the Done states are not busy, so a new request may replace a Done state before the
    // thread has reset it.
    switch (GetState()) {
    case SendQueryRequested:
    case SendQuerying:
    case SendRequested:
    case Sending:
    case ReceiveQueryRequested:
    case ReceiveQuerying:
    case ReceiveRequested:
    case Receiving:
        return true;
    default:
        return false;
    }
}

bool MessageTransferTask::HasWork() const
{
    // Done states still count as work, so the thread comes back once more to return to Idle.
    return GetState() != Idle;
}

bool MessageTransferTask::MakeRequest(State requested)
{
    if (IsBusy())
        return false;
    state = requested;
    NotifyThread();
    return true;
}

void MessageTransferTask::RequestSendQuery()
{
    MakeRequest(SendQueryRequested);
}

void MessageTransferTask::StartSending()
{
    if (IsBusy())
        return;
    index = 0;
    // The count rests on the last query: before any, machineCount is 0 and the sending phase ends
    // without an exchange.
    count = std::min(container.Count(), machineCount.load());
    MakeRequest(SendRequested);
}

void MessageTransferTask::RequestReceiveQuery()
{
    MakeRequest(ReceiveQueryRequested);
}

void MessageTransferTask::StartReceiving()
{
    if (IsBusy())
        return;
    index = 0;
    count = machineCount.load();
    MakeRequest(ReceiveRequested);
}

void MessageTransferTask::Execute()
{
    if (!IsPortOpen() || GetState() == Idle)
        return;
    switch (GetState()) {
    case SendQueryDone:
    case SendDone:
    case ReceiveQueryDone:
    case ReceiveDone:
        state = Idle;
        return;
    case SendQueryRequested:
        state = SendQuerying;
        break;
    case SendRequested:
        state = Sending;
        break;
    case ReceiveQueryRequested:
        state = ReceiveQuerying;
        break;
    case ReceiveRequested:
        state = Receiving;
        break;
    default:
        break;
    }
    const State running = GetState();
    const bool ok = RunStep(running);
    if (!ok) {
        state = ReceiveDone;
    } else if (running == SendQuerying) {
        state = SendQueryDone;
    } else if (running == ReceiveQuerying) {
        state = ReceiveQueryDone;
    } else if (running == Sending || running == Receiving) {
        // With a count of 3, three executions in Sending send indices 0, 1 and 2. The third brings
        // the index to 3 and sets SendDone, and a fourth execution sets Idle.
        if (index >= count)
            state = running == Sending ? SendDone : ReceiveDone;
    }
    StoreResult(ok);
}

// One exchange of the running state; a sending or receiving phase whose count
// is reached (a count of 0) ends without one.
bool MessageTransferTask::RunStep(State running)
{
    switch (running) {
    case SendQuerying:
    case ReceiveQuerying: {
        int messages = 0, longest = 0;
        if (!CommInterface::ReadMessageInfo(messages, longest))
            return false;
        machineCount = messages;
        machineMaxLength = longest;
        return true;
    }
    case Sending: {
        if (index >= count)
            return true;
        const MachineText* message = container.At(index);
        // A missing message is skipped without an exchange, but the index still moves on.
        if (message && !CommInterface::SendTranslatedText(*message, machineMaxLength))
            return false;
        ++index;
        return true;
    }
    case Receiving: {
        if (index >= count)
            return true;
        if (!CommInterface::ReadTranslatedText(index, received))
            return false;
        container.Add(received);
        ++index;
        return true;
    }
    default:
        return true;
    }
}
