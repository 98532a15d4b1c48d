#pragma once

#include "common/dialogcurrentmachine.h"
#include "machine/transferplan.h"
#include "taskcommsequence.h"

#include <QElapsedTimer>

#include <memory>
#include <vector>

class Machine;
class QHideEvent;
struct MachineDifference;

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
    void CompareWithMachine();
    void EnableTemporaryCycle(bool on);
    void ShowSelectedTotalTime();

    bool TransferRunning() const;
    // Asks `question`; true when the user agrees and the port is open (the
    // communication error is shown when it is not).
    bool ConfirmOverwrite(const QString& question);
    // A copy of the current machine to transfer, or none (logged).
    std::unique_ptr<Machine> FreshCopy() const;
    // Starts the plan's current stage on the task.
    void StartStage();
    // Starts the prepared transfer, or shows why the task refused it.
    void Start(bool send);
    void Finished();
    // What a receive stage found: kept, compared or taken into the project.
    // False when the plan must stop here.
    bool TakeReceived(TransferPlan::Stage stage, const Machine& held);
    bool KeepBackup(const Machine& held);
    // Lists the differences; true when there are none.
    bool ShowDifferences(const std::vector<MachineDifference>& differences, const QString& heading);
    void ShowDone(const QString& backupPath);
    QString StageText(TaskCommSequence::State state) const;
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
    TransferPlan plan;
    bool refreshPending = false;
    // Since the click, and since the current stage began (the estimate of
    // the time left comes from the stage's own pace).
    QElapsedTimer clock;
    QElapsedTimer stageClock;
};
