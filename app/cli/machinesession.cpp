#include "machinesession.h"

#include "clifailure.h"
#include "comminterface.h"
#include "commtask.h"
#include "cthreadcomm.h"
#include "interruptwatcher.h"
#include "machine.h"
#include "oneshottask.h"

#include <QEventLoop>

MachineSession::MachineSession(const Machine& target, InterruptWatcher& interrupts,
                               std::shared_ptr<kovrin::LinkObserver> observer)
    : machine(std::make_unique<Machine>(target))
    , thread(std::make_unique<CThreadComm>())
    , interrupts(interrupts)
    , observed(observer != nullptr)
{
    owner.setObjectName(QStringLiteral("VarenmixCli"));
    if (!thread->SetPort(machine.get(), true))
        throw RefusedFailure(CommInterface::CommErrorMessage() + QLatin1Char('\n') + CommInterface::PortOpenFailureText());
    // Opening the port exchanges no frame; watched from here, the observer
    // is cleared by the destructor, which a failed opening never reaches.
    if (observed)
        thread->SetLinkObserver(std::move(observer));
    // On a dead line an exchange waits through every attempt's time-out: an
    // interrupt ends it at once instead, and every exchange after it.
    QObject::connect(&interrupts, &InterruptWatcher::Interrupted, &owner, [this] { thread->Interrupt(true); });
}

MachineSession::~MachineSession()
{
    if (observed)
        thread->SetLinkObserver(nullptr);
    thread->SetPort(machine.get(), false);
    thread->Interrupt(false);
    thread.reset();
}

MachineSession::End MachineSession::Drive(CommTask& task, const std::function<bool()>& afterExecution)
{
    QEventLoop loop;
    bool interrupted = false;
    // The connections live as long as `context`: a late signal of this run
    // can never reach a later one.
    QObject context;
    QObject::connect(thread.get(), &CThreadComm::SignalTaskExecuted, &context, [&](const QString& name) {
        if (name != owner.objectName())
            return;
        if (interrupted || !afterExecution())
            loop.quit();
        else
            task.Request();
    });
    QObject::connect(&interrupts, &InterruptWatcher::Interrupted, &context, [&] {
        interrupted = true;
        loop.quit();
    });
    // Armed before it is registered: armed after, it could run twice before
    // the first execution has been looked at.
    task.Request();
    thread->AddTask(&task, true);
    if (!interrupts.WasInterrupted())
        loop.exec();
    else
        interrupted = true;
    // Waits for an execution in progress to complete.
    thread->AddTask(&task, false);
    return interrupted ? End::Interrupted : End::Done;
}

bool MachineSession::RunOnce(std::unique_ptr<OneShotTask> task)
{
    QEventLoop loop;
    int result = 0;
    QObject context;
    QObject::connect(thread.get(), &CThreadComm::SignalOneShotTaskExecuted, &context,
                     [&](const QString& name, int outcome) {
                         if (name != owner.objectName())
                             return;
                         result = outcome;
                         loop.quit();
                     });
    // Not sent at all after an interrupt. Sent, it is waited for: an
    // interrupt ends its exchange at once, and its outcome is known.
    if (interrupts.WasInterrupted())
        return false;
    thread->AddTask(std::move(task));
    loop.exec();
    return result != 0;
}
