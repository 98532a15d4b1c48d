#pragma once

#include "common/dialogcurrentmachine.h"

#include <QElapsedTimer>

#include <memory>

class Machine;
class QHideEvent;
class TaskCommSequence;

namespace Ui {
class CDialogCommSequence;
}

// "Send and receive project": copies the current machine's data to the
// machine, reads it back into the project, or sends one cycle as the
// temporary cycle with a total time of the user's choice. The transfer task
// makes one exchange group per execution; after each the window shows the
// step, the progress, the time spent and an estimate of the time left.
// Closing the window stops a transfer after its current step and leaves the
// project as it was.
class CDialogCommSequence : public CDialogCurrentMachine
{
    Q_OBJECT

public:
    CDialogCommSequence(CThreadComm& thread, QWidget* parent = nullptr);
    ~CDialogCommSequence() override;

    void Refresh() override;

protected:
    void UpdateDisplay() override;
    void hideEvent(QHideEvent* event) override;

private:
    void SendProject();
    void ReceiveProject();
    void SendTemporaryCycle();
    void EnableTemporaryCycle(bool on);
    void ShowSelectedTotalTime();

    bool TransferRunning() const;
    // Asks `question`; true when the user agrees and the port is open (the
    // communication error is shown when it is not).
    bool ConfirmOverwrite(const QString& question);
    // A copy of the current machine to transfer, or none (logged).
    std::unique_ptr<Machine> FreshCopy() const;
    // Starts the prepared transfer, or shows why the task refused it.
    void Start(bool send);
    void Finished();
    // Stops a transfer in progress: its task leaves the thread after the
    // current step and is replaced by an idle one.
    void AbandonTransfer();
    TaskCommSequence& NewTask();
    void ResetProgress();
    void ShowTimes();

    std::unique_ptr<Ui::CDialogCommSequence> ui;
    TaskCommSequence* task = nullptr;
    // The current machine as the window lists its cycles.
    std::unique_ptr<Machine> shown;
    // What a receive fills; read only once the task has finished.
    std::unique_ptr<Machine> received;
    bool receiving = false;
    bool refreshPending = false;
    QElapsedTimer clock;
};
