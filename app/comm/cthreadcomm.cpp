#include "cthreadcomm.h"

#include "commgateway.h"
#include "commtask.h"
#include "machine.h"
#include "modeltr.h"
#include "oneshottask.h"
#include "portgateway.h"

#include <QDeadlineTimer>
#include <QMutexLocker>

#include <algorithm>

namespace {

// In demonstration mode an execution makes no exchange and returns at once;
// a polling window would then keep both threads busy. A short pause after
// each such execution keeps the pace of a slow line.
constexpr int kDemoTurnPauseMs = 1;

// While a lost device is awaited, the thread looks for it this often: a
// look is one stat() of the port's path, cheap enough, and a technician who
// plugs the adapter back in sees the program carry on within a second.
constexpr int kDeviceLookIntervalMs = 1000;

} // namespace

CThreadComm::CThreadComm(std::unique_ptr<PortGateway> gateway, QObject* parent)
    : CThreadEx(parent)
    , gateway(gateway ? std::move(gateway) : MakeCommGateway())
{
    UpdatePortText();
    start(QThread::InheritPriority);
}

CThreadComm::~CThreadComm()
{
    {
        QMutexLocker waitLocker(&waitLock);
        stopRequested = true;
        wake.wakeAll();
    }
    // The loop may be inside an execution: it ends that execution and then
    // sees the stop request; nothing is cut off in the middle of a frame.
    wait();
    QMutexLocker listLocker(&listLock);
    tasks.clear();
    ownedTasks.clear();
}

void CThreadComm::AddTask(CommTask* task, bool add)
{
    if (!task)
        return;
    QMutexLocker listLocker(&listLock);
    if (add) {
        tasks.push_back(task);
        NotifyWork();
    } else {
        RemoveTaskLocked(task);
    }
}

void CThreadComm::AddTask(std::unique_ptr<OneShotTask> task)
{
    if (!task)
        return;
    QMutexLocker listLocker(&listLock);
    tasks.push_back(task.get());
    ownedTasks.push_back(std::move(task));
    NotifyWork();
}

void CThreadComm::RemoveTaskLocked(CommTask* task)
{
    const auto found = std::find(tasks.begin(), tasks.end(), task);
    if (found == tasks.end())
        return;
    tasks.erase(found);
    currentIndex = -1;
    const auto owned = std::find_if(ownedTasks.begin(), ownedTasks.end(),
                                    [task](const std::unique_ptr<OneShotTask>& t) { return t.get() == task; });
    if (owned != ownedTasks.end())
        ownedTasks.erase(owned);
}

bool CThreadComm::SetPort(const Machine* machine, bool open)
{
    // The link is used by the executions on the thread; changing the port
    // waits until the execution in progress has ended.
    QMutexLocker listLocker(&listLock);
    // The user's choice ends any wait for a lost device.
    deviceLost = false;
    lostDevice.clear();
    if (open && portOpen) {
        if (gateway->OpenPort(machine, false))
            portOpen = false;
    }
    const bool ok = gateway->OpenPort(machine, open);
    if (ok)
        portOpen = open;
    if (ok && open && machine) {
        openMachine = std::make_unique<Machine>(*machine);
        openMachine->Reset(true);
    }
    openError = open && !ok;
    UpdatePortText();
    if (portOpen)
        NotifyWork();
    return ok;
}

bool CThreadComm::IsPortOpen() const
{
    return portOpen;
}

// Runs inside an execution, that is under the list lock, as SetPort does:
// the three port flags are only touched with that lock held.
void CThreadComm::SetCommResult(bool ok)
{
    if (!ok && portOpen && gateway->OpenDeviceGone()) {
        LoseDevice();
        return;
    }
    if (commFailed == !ok)
        return;
    commFailed = !ok;
    UpdatePortText();
}

void CThreadComm::LoseDevice()
{
    lostDevice = gateway->OpenDevice();
    gateway->OpenPort(nullptr, false);
    portOpen = false;
    openError = true;
    commFailed = false;
    deviceLost = true;
    nextDeviceLook.setRemainingTime(kDeviceLookIntervalMs);
    UpdatePortText();
}

// The tasks keep their requests while the port is closed, as they do for a
// port the user has not opened: they run again on the first turn after.
void CThreadComm::TryReconnect()
{
    nextDeviceLook.setRemainingTime(kDeviceLookIntervalMs);
    if (!openMachine || !gateway->DevicePresent(*openMachine))
        return;
    // A device back but still busy (another program took it) is tried again
    // at the next look.
    if (!gateway->OpenPort(openMachine.get(), true))
        return;
    portOpen = true;
    openError = false;
    deviceLost = false;
    lostDevice.clear();
    UpdatePortText();
}

void CThreadComm::Interrupt(bool on)
{
    gateway->Interrupt(on);
}

void CThreadComm::SetLinkObserver(std::shared_ptr<kovrin::LinkObserver> observer)
{
    gateway->SetLinkObserver(std::move(observer));
}

void CThreadComm::UpdatePortText()
{
    QString text;
    if (openError)
        text = QStringLiteral("COM OPEN ERROR");
    else if (!commFailed)
        text = !portOpen          ? QStringLiteral("COM OFF")
            : gateway->DemoMode() ? QStringLiteral("COM DEMO")
                                  : QStringLiteral("COM ON");
    else
        text = gateway->ErrorText();
    const QString detail = deviceLost
        ? ModelTr(QT_TRANSLATE_NOOP("StringTable",
                                    "%1 was disconnected: the port opens again by itself when the device is back."))
              .arg(lostDevice)
        : QString();
    {
        QMutexLocker textLocker(&textLock);
        if (text == portText && detail == portDetail)
            return;
        portText = text;
        portDetail = detail;
    }
    emit SignalPortTextChanged(text);
}

QString CThreadComm::PortText() const
{
    QMutexLocker textLocker(&textLock);
    return portText;
}

QString CThreadComm::PortDetail() const
{
    QMutexLocker textLocker(&textLock);
    return portDetail;
}

void CThreadComm::SetApplicationRunning(bool running)
{
    applicationRunning = running;
}

void CThreadComm::NotifyWork()
{
    QMutexLocker waitLocker(&waitLock);
    workNotified = true;
    wake.wakeAll();
}

quint64 CThreadComm::Turns() const
{
    return turns;
}

bool CThreadComm::IsReady(const CommTask& task) const
{
    if (task.IsOneShot())
        return true; // visited once in any case, to be removed
    return portOpen && task.IsRequested() && task.HasWork();
}

bool CThreadComm::AnyReady() const
{
    return std::any_of(tasks.begin(), tasks.end(), [this](const CommTask* t) { return IsReady(*t); });
}

void CThreadComm::run()
{
    for (;;) {
        const TurnOutcome outcome = RunTurn();
        WaitForWork(outcome);
        QMutexLocker waitLocker(&waitLock);
        if (stopRequested)
            return;
    }
}

// Sleeps until there is something to do: a task armed, added or removed, the
// port opened, or the stop request. Without any of these the thread makes no
// wake-up at all.
void CThreadComm::WaitForWork(const TurnOutcome& outcome)
{
    QMutexLocker waitLocker(&waitLock);
    if (outcome.executed && outcome.demo) {
        QDeadlineTimer pause(kDemoTurnPauseMs);
        while (!stopRequested && !pause.hasExpired())
            wake.wait(&waitLock, pause);
    }
    if (!outcome.moreWork && !workNotified && !stopRequested) {
        if (deviceLost)
            wake.wait(&waitLock, nextDeviceLook);
        else
            wake.wait(&waitLock);
    }
    workNotified = false;
}

CThreadComm::TurnOutcome CThreadComm::RunTurn()
{
    ++turns;
    TurnOutcome outcome;
    QMutexLocker listLocker(&listLock);
    if (deviceLost && nextDeviceLook.hasExpired())
        TryReconnect();
    if (tasks.empty()) {
        currentIndex = -1;
        return outcome;
    }
    currentIndex = (currentIndex + 1 >= static_cast<int>(tasks.size())) ? 0 : currentIndex + 1;
    CommTask* task = tasks[currentIndex];
    if (IsReady(*task) && task->IsRequested()) {
        ExecuteTask(*task);
        outcome.executed = true;
        outcome.demo = portOpen && gateway->DemoMode();
    }
    if (task->IsOneShot())
        RemoveTaskLocked(task);
    outcome.moreWork = AnyReady();
    return outcome;
}

void CThreadComm::ExecuteTask(CommTask& task)
{
    auto* oneShot = task.IsOneShot() ? static_cast<OneShotTask*>(&task) : nullptr;
    if (oneShot && oneShot->IsDone())
        return;
    task.Execute();
    // Still under the list lock: no other execution has touched the gateway
    // since this one ended.
    task.KeepOutcome(gateway->LastOutcome());
    task.ClearRequest();
    if (oneShot)
        oneShot->MarkDone();
    if (!applicationRunning)
        return;
    if (oneShot)
        emit SignalOneShotTaskExecuted(task.OwnerName(), task.Result() ? 1 : 0);
    else
        emit SignalTaskExecuted(task.OwnerName());
}
