#include "common/dialogcurrentmachine.h"

#include "comminterface.h"
#include "commtask.h"
#include "cthreadcomm.h"
#include "oneshottask.h"

#include "common/messagehelpers.h"
#include "common/stringtable.h"
#include "shell/varenmixapp.h"

#include <QHideEvent>
#include <QShowEvent>

CDialogCurrentMachine::CDialogCurrentMachine(CThreadComm& thread, const QString& name, QWidget* parent)
    : CDialogEx(parent)
    , thread(thread)
{
    setObjectName(name);
    // The thread emits from its own thread: the executions arrive queued on
    // this window's thread, between two events.
    connect(&thread, &CThreadEx::SignalTaskExecuted, this, &CDialogCurrentMachine::SlotTaskExecuted);
    connect(&thread, &CThreadEx::SignalOneShotTaskExecuted, this, &CDialogCurrentMachine::SlotOneShotTaskExecuted);
    if (CVarenMixApp* app = CVarenMixApp::Instance()) {
        connect(app, &CVarenMixApp::SignalNewCurrentMachine, this, &CDialogCurrentMachine::SlotNewCurrentMachine);
    }
}

CDialogCurrentMachine::~CDialogCurrentMachine()
{
    // Waits for an execution of the task in progress before the task goes.
    RegisterTask(false);
}

void CDialogCurrentMachine::SetTask(std::unique_ptr<CommTask> created)
{
    const bool wasRegistered = taskRegistered;
    RegisterTask(false);
    task = std::move(created);
    if (wasRegistered || isVisible())
        RegisterTask(true);
}

void CDialogCurrentMachine::RegisterTask(bool on)
{
    if (!task || on == taskRegistered)
        return;
    thread.AddTask(task.get(), on);
    taskRegistered = on;
    if (on)
        task->Request();
}

void CDialogCurrentMachine::RunOneShot(std::unique_ptr<OneShotTask> command)
{
    if (!command)
        return;
    commandOutcomes.push_back(command->SharedOutcome());
    thread.AddTask(std::move(command));
}

void CDialogCurrentMachine::UpdateDisplay()
{
}

void CDialogCurrentMachine::OneShotExecuted(bool ok)
{
    if (ok)
        ShowInformation(this, windowTitle(), StringTable::tr("Action correctly executed"));
    else
        ShowCommError();
}

void CDialogCurrentMachine::ShowCommError()
{
    const QString message = LastExecutionError();
    if (!message.isEmpty())
        ShowWarning(this, windowTitle(), message);
}

// The gateway's own result code and item belong to whichever window's task
// ran last; the window reads those its own execution kept.
QString CDialogCurrentMachine::LastExecutionError() const
{
    return CommInterface::CommErrorMessage(lastOutcome);
}

void CDialogCurrentMachine::showEvent(QShowEvent* event)
{
    CDialogEx::showEvent(event);
    RegisterTask(true);
}

void CDialogCurrentMachine::hideEvent(QHideEvent* event)
{
    // A spontaneous hide is the window system's (the program minimised): the
    // window is still open and goes on polling.
    if (!event->spontaneous())
        RegisterTask(false);
    CDialogEx::hideEvent(event);
}

void CDialogCurrentMachine::SlotNewCurrentMachine()
{
    Refresh();
}

void CDialogCurrentMachine::SlotTaskExecuted(const QString& sClassName)
{
    if (sClassName != objectName() || !task)
        return;
    lastOutcome = task->Outcome();
    UpdateDisplay();
    // Armed again only while registered: an execution reported after the
    // window was hidden must not wake a task that is off the thread.
    if (taskRegistered)
        task->Request();
}

void CDialogCurrentMachine::SlotOneShotTaskExecuted(const QString& sClassName, int iResult)
{
    if (sClassName != objectName())
        return;
    if (!commandOutcomes.empty()) {
        lastOutcome = commandOutcomes.front()->Get();
        commandOutcomes.pop_front();
    }
    OneShotExecuted(iResult != 0);
}
