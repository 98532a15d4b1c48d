#include "machinesession.h"

#include "clifailure.h"
#include "comminterface.h"
#include "commtask.h"
#include "cthreadcomm.h"
#include "interruptwatcher.h"
#include "machine.h"
#include "oneshottask.h"

#include "KovrinPlatform.h"

#include <QEventLoop>
#include <QFileInfo>

namespace {

// Where a port number leads on this system, for the technician who has to
// find out why it did not open.
QString PortDescription(int port)
{
    const QString device = QString::fromStdString(PortDevicePath(port));
    if (device.isEmpty())
        return QStringLiteral("The machine is set to port COM%1, which names no device on this system.").arg(port);
    const QFileInfo entry(device);
    const QString link = entry.isSymLink() ? QStringLiteral(" (a link to %1)").arg(entry.symLinkTarget()) : QString();
    return QStringLiteral("The machine is set to port COM%1, which is %2%3.").arg(port).arg(device, link);
}

}  // namespace

MachineSession::MachineSession(const Machine& target, InterruptWatcher& interrupts)
    : machine(std::make_unique<Machine>(target))
    , thread(std::make_unique<CThreadComm>())
    , interrupts(interrupts)
{
    owner.setObjectName(QStringLiteral("VarenmixCli"));
    if (!thread->SetPort(machine.get(), true))
        throw RefusedFailure(CommInterface::CommErrorMessage() + QLatin1Char('\n') + PortDescription(machine->PortNumber()));
}

MachineSession::~MachineSession()
{
    thread->SetPort(machine.get(), false);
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
    // A single command is short: it is always waited for, so that its
    // outcome is known even when the user pressed Ctrl+C meanwhile.
    thread->AddTask(std::move(task));
    loop.exec();
    return result != 0;
}
