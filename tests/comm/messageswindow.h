/*
 * Drives a MessageTransferTask through a WindowStandIn the way the messages window does: the
 * display callback turns the query-done states into the start of the transfer and records the
 * result once sending or receiving is done. Send and Receive clear the finished flag, request the
 * query and spin until the callback sets it. The task joins the thread on construction and leaves
 * it on destruction.
 */
#pragma once

#include "cthreadcomm.h"
#include "machinetextcontainer.h"
#include "messagetransfertask.h"
#include "windowstandin.h"

#include <gtest/gtest.h>

// The messages window: after the machine's information it starts the
// transfer (the user answers every question with OK), and it notes the end.
class MessagesWindow
{
public:
    // window and container are declared before task, so both are built by the time task is made
    // from them.
    explicit MessagesWindow(CThreadComm& thread)
        : window(thread, "CDialogMachineTextEx"), task(thread, &window, container), thread(thread)
    {
        window.SetTask(&task);
        window.SetDisplayUpdate([this] {
            switch (task.GetState()) {
            case MessageTransferTask::SendQueryDone:
                task.StartSending();
                break;
            case MessageTransferTask::ReceiveQueryDone:
                task.StartReceiving();
                break;
            case MessageTransferTask::SendDone:
            case MessageTransferTask::ReceiveDone:
                finished = true;
                result = task.Result();
                break;
            default:
                break;
            }
        });
        thread.AddTask(&task, true);
    }
    ~MessagesWindow() { thread.AddTask(&task, false); }

    bool Send()
    {
        finished = false;
        task.RequestSendQuery();
        EXPECT_TRUE(SpinUntil([this] { return finished; }));
        return result;
    }
    bool Receive()
    {
        finished = false;
        // Receive clears the container first, so it holds only what this receive brings.
        container.Clear();
        task.RequestReceiveQuery();
        EXPECT_TRUE(SpinUntil([this] { return finished; }));
        return result;
    }

    WindowStandIn window;
    MachineTextContainer container;
    MessageTransferTask task;
    bool finished = false;
    bool result = false;

private:
    CThreadComm& thread;
};
