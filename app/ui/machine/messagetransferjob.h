#pragma once

#include "machinetextcontainer.h"
#include "messagetransfertask.h"

// The messages window's task together with the messages it copies. The task
// reads and fills them on the communication thread, so they live exactly as
// long as the task, which goes only once the thread has let it go.
class MessageTransferJob : public MessageTransferTask
{
public:
    // The base keeps a reference to the messages and uses them only in
    // executions, which start after construction.
    MessageTransferJob(CThreadComm& thread, const QObject* owner)
        : MessageTransferTask(thread, owner, messages)
    {
    }

    MachineTextContainer& Messages() { return messages; }

private:
    MachineTextContainer messages;
};
