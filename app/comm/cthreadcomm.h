#pragma once

#include "cthreadex.h"
#include "portgateway.h"

#include <QDeadlineTimer>
#include <QMutex>
#include <QString>
#include <QWaitCondition>

#include <atomic>
#include <memory>
#include <vector>

class CommTask;
class Machine;
class OneShotTask;

// The communication thread. Windows register their tasks; the thread visits
// them round-robin, one per turn, and executes a task when its window has
// armed it. It sleeps while no registered task has work, so an idle program
// costs no CPU, and it owns the state of the port of the current machine with
// the short text that the main window shows for it.
class CThreadComm : public CThreadEx
{
    Q_OBJECT

public:
    // Starts the thread at once. Without a gateway the thread talks to the
    // machine through the communication gateway of the program.
    explicit CThreadComm(std::unique_ptr<PortGateway> gateway = nullptr, QObject* parent = nullptr);
    // Ends the loop (waiting for an execution in progress to complete) and
    // forgets every task; one-shot tasks still waiting are deleted.
    ~CThreadComm() override;

    // add = true registers a task (not owned); add = false removes its first
    // occurrence, waiting for an execution in progress to end. Removing a
    // task that is not registered does nothing.
    void AddTask(CommTask* task, bool add);
    // Registers a one-shot task; the thread deletes it after its execution.
    // The one-shot tasks of a window run in the order they were registered.
    void AddTask(std::unique_ptr<OneShotTask> task);

    // Opens (open = true) the port of `machine` or closes the port. Opening
    // while a port is open closes it first. Returns whether it succeeded.
    bool SetPort(const Machine* machine, bool open);
    virtual bool IsPortOpen() const;
    // Called after every execution with its outcome.
    virtual void SetCommResult(bool ok);
    // Ends the exchange in progress without waiting for its answer, and makes
    // every later one fail at once, until Interrupt(false): for a user who
    // stops while a dead line keeps an execution waiting. Takes no lock, so
    // it works while an execution holds the task list.
    void Interrupt(bool on);
    // Lets `observer` watch every frame the gateway's link exchanges (null:
    // nobody); called on this thread, in the middle of an exchange, so it
    // must never wait (see PortGateway). Safe from any thread; takes no lock
    // of the thread's.
    void SetLinkObserver(std::shared_ptr<kovrin::LinkObserver> observer);

    // The state of the port for the status label: "COM OFF", "COM ON",
    // "COM DEMO", "COM OPEN ERROR", or the text of the last failure.
    QString PortText() const;
    // A sentence on the state for the label's tool tip: which device was
    // lost; empty otherwise.
    QString PortDetail() const;

    // The main window clears this while it closes: no signal is sent after.
    void SetApplicationRunning(bool running);
    // Wakes the loop because a task may have work now. Tasks call it when
    // they are armed or their window gives them something to do.
    void NotifyWork();
    // Number of turns the loop has made; lets tests and benchmarks see that
    // an idle thread does not run.
    quint64 Turns() const;

signals:
    // The port text has changed; the text is the new one.
    void SignalPortTextChanged(QString text);

protected:
    void run() override;

private:
    struct TurnOutcome
    {
        bool executed = false; // a task was executed in this turn
        bool moreWork = false; // some task is ready for a later turn
        bool demo = false;     // the execution was one of demonstration mode
    };

    TurnOutcome RunTurn();
    void ExecuteTask(CommTask& task);
    bool IsReady(const CommTask& task) const;
    bool AnyReady() const;
    void RemoveTaskLocked(CommTask* task);
    void WaitForWork(const TurnOutcome& outcome);
    void UpdatePortText();
    // The open port's device has left the system: the port is closed and
    // the thread looks for the device once a second until it is back.
    void LoseDevice();
    // Opens the lost port again when its device is back; under the list lock.
    void TryReconnect();

    std::unique_ptr<PortGateway> gateway;

    // Guards the task list, the current index and every execution.
    mutable QMutex listLock;
    std::vector<CommTask*> tasks;
    std::vector<std::unique_ptr<OneShotTask>> ownedTasks;
    int currentIndex = -1;

    // Pace the loop: the loop sleeps on `wake` until work arrives or it is
    // told to stop.
    QMutex waitLock;
    QWaitCondition wake;
    bool workNotified = false;
    bool stopRequested = false;

    std::atomic<bool> portOpen{false};
    // The port settings of the machine whose port is open (its lists left
    // out), kept to open the port again after its device was lost.
    std::unique_ptr<Machine> openMachine;
    // Set while a lost device is awaited (the user's SetPort clears it); the
    // next look is due at the deadline, which only the thread itself uses.
    std::atomic<bool> deviceLost{false};
    QDeadlineTimer nextDeviceLook;
    QString lostDevice;
    bool openError = false;
    bool commFailed = false;
    std::atomic<bool> applicationRunning{true};
    std::atomic<quint64> turns{0};

    mutable QMutex textLock;
    QString portText;
    QString portDetail;
};
