#include "machine/dialogcommsequence.h"

#include "cthreadcomm.h"
#include "machine.h"
#include "machinecontainer.h"
#include "modelmath.h"
#include "programsettings.h"
#include "project.h"
#include "sequence.h"
#include "taskcommsequence.h"
#include "ui_dialogcommsequence.h"

#include "common/messagehelpers.h"
#include "common/stringtable.h"
#include "machine/dialogconfigcode.h"
#include "shell/varenmixapp.h"

#include <QHideEvent>

#include <cmath>

namespace {

MachineContainer* ProjectMachines()
{
    CVarenMixApp* app = CVarenMixApp::Instance();
    return app ? &app->GetProject().Machines() : nullptr;
}

// "1:05", or "1:02:05" from an hour on.
QString Duration(qint64 milliseconds)
{
    const qint64 seconds = (milliseconds + 500) / 1000;
    const QString minutesAndSeconds =
        QStringLiteral("%1:%2").arg(seconds / 60 % 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
    if (seconds < 3600)
        return minutesAndSeconds;
    return QStringLiteral("%1:%2").arg(seconds / 3600).arg(minutesAndSeconds.rightJustified(5, QLatin1Char('0')));
}

} // namespace

CDialogCommSequence::CDialogCommSequence(CThreadComm& thread, QWidget* parent)
    : CDialogCurrentMachine(thread, QStringLiteral("CDialogCommSequence"), parent)
    , ui(std::make_unique<Ui::CDialogCommSequence>())
{
    ui->setupUi(this);
    KeepFormTranslated(*ui);
    NewTask();
    connect(ui->CommSeqSendButton, &QPushButton::clicked, this, &CDialogCommSequence::SendProject);
    connect(ui->CommSeqReceiveButton, &QPushButton::clicked, this, &CDialogCommSequence::ReceiveProject);
    connect(ui->CommSeqTemporarySendButton, &QPushButton::clicked, this, &CDialogCommSequence::SendTemporaryCycle);
    connect(ui->CommSeqTemporaryCheck, &QCheckBox::toggled, this, &CDialogCommSequence::EnableTemporaryCycle);
    connect(ui->CommSeqCycleCombo, &QComboBox::activated, this, &CDialogCommSequence::ShowSelectedTotalTime);
    connect(ui->CommSeqCloseButton, &QPushButton::clicked, this, &QDialog::close);
    EnableTemporaryCycle(false);
    ResetProgress();
    Refresh();
}

CDialogCommSequence::~CDialogCommSequence() = default;

TaskCommSequence& CDialogCommSequence::NewTask()
{
    // The previous task, if any, is off the thread and deleted before the
    // machine it may fill goes.
    task = &StartTask<TaskCommSequence>();
    received = std::make_unique<Machine>();
    task->SetTarget(received.get());
    return *task;
}

bool CDialogCommSequence::TransferRunning() const
{
    return task->GetState() != TaskCommSequence::Idle;
}

void CDialogCommSequence::Refresh()
{
    // The cycles listed belong to the machine a transfer may be sending:
    // they follow a new current machine once it is over.
    if (TransferRunning()) {
        refreshPending = true;
        return;
    }
    refreshPending = false;
    const MachineContainer* machines = ProjectMachines();
    shown = machines ? machines->CurrentMachine() : nullptr;
    const QVariant selected = ui->CommSeqCycleCombo->currentData();
    ui->CommSeqCycleCombo->clear();
    if (shown) {
        for (const auto& cycle : shown->Cycles())
            ui->CommSeqCycleCombo->addItem(cycle->Label(), cycle->Id());
    }
    const int again = ui->CommSeqCycleCombo->findData(selected);
    ui->CommSeqCycleCombo->setCurrentIndex(again >= 0 ? again : 0);
    ShowSelectedTotalTime();
}

void CDialogCommSequence::EnableTemporaryCycle(bool on)
{
    for (QWidget* widget : {static_cast<QWidget*>(ui->CommSeqCycleLabel), static_cast<QWidget*>(ui->CommSeqCycleCombo),
                            static_cast<QWidget*>(ui->CommSeqTotalTimeLabel),
                            static_cast<QWidget*>(ui->CommSeqTotalTimeSpin),
                            static_cast<QWidget*>(ui->CommSeqTemporarySendButton)})
        widget->setEnabled(on);
}

void CDialogCommSequence::ShowSelectedTotalTime()
{
    const Sequence* cycle = shown ? shown->FindCycle(ui->CommSeqCycleCombo->currentData().toUInt()) : nullptr;
    if (cycle && ui->CommSeqCycleCombo->currentIndex() >= 0)
        ui->CommSeqTotalTimeSpin->setValue(cycle->TotalTimeSeconds());
}

bool CDialogCommSequence::ConfirmOverwrite(const QString& question)
{
    if (AskQuestion(this, windowTitle(), question, QMessageBox::Yes, QMessageBox::No) != QMessageBox::Yes)
        return false;
    if (!Thread().IsPortOpen()) {
        ShowWarning(this, windowTitle(), StringTable::tr("Communication error: ") + Thread().PortText());
        return false;
    }
    return true;
}

std::unique_ptr<Machine> CDialogCommSequence::FreshCopy() const
{
    const MachineContainer* machines = ProjectMachines();
    std::unique_ptr<Machine> copy = machines ? machines->CurrentMachine() : nullptr;
    if (!copy)
        VARENMIX_LOG();
    return copy;
}

void CDialogCommSequence::SendProject()
{
    if (TransferRunning() || !ConfirmOverwrite(StringTable::tr("Overwrite data already present on the machine?")))
        return;
    std::unique_ptr<Machine> copy = FreshCopy();
    if (!copy)
        return;
    // A cycle no machine can hold is named before anything is written.
    const QString refusal = TaskCommSequence::SendRefusal(*copy, false);
    if (!refusal.isEmpty()) {
        ShowWarning(this, windowTitle(), refusal);
        return;
    }
    // The code the user confirms is the one the machine receives.
    if (ProgramSettings::ReadFlag(ProgramSettings::kConfigCode) && !AskConfigCode(*ProjectMachines(), *copy, this))
        return;
    task->SetWithCalibration(ui->CommSeqCalibrationCheck->isChecked());
    task->PrepareTransfer(std::move(copy), false);
    Start(true);
}

void CDialogCommSequence::ReceiveProject()
{
    if (TransferRunning() || !ConfirmOverwrite(StringTable::tr("Overwrite data already present in the project?")))
        return;
    std::unique_ptr<Machine> copy = FreshCopy();
    if (!copy)
        return;
    // The task resets the copy to its defaults, identity kept, as it starts.
    task->PrepareTransfer(std::move(copy), false);
    Start(false);
}

void CDialogCommSequence::SendTemporaryCycle()
{
    if (TransferRunning())
        return;
    const int index = ui->CommSeqCycleCombo->currentIndex();
    if (index < 0) {
        ShowWarning(this, windowTitle(), StringTable::tr("Select a valid cycle!"));
        ui->CommSeqCycleCombo->setFocus();
        return;
    }
    if (!ConfirmOverwrite(StringTable::tr("Overwrite data already present on the machine?")))
        return;
    std::unique_ptr<Machine> copy = FreshCopy();
    const quint32 cycleId = ui->CommSeqCycleCombo->itemData(index).toUInt();
    Sequence* cycle = copy ? copy->FindCycle(cycleId) : nullptr;
    if (!cycle) {
        ShowWarning(this, windowTitle(), StringTable::tr("Select a valid cycle!"));
        ui->CommSeqCycleCombo->setFocus();
        return;
    }
    // The cycle's own checks decide whether it can run in the time chosen.
    Sequence trial(*cycle);
    trial.SetTotalTime(quint16(std::lround(ui->CommSeqTotalTimeSpin->value() * ModelMath::TicksPerSecond)));
    trial.RecomputeDerived();
    QString error;
    QStringList warnings;
    trial.Check(error, warnings);
    if (error.isEmpty())
        error = TaskCommSequence::SendRefusal(*copy, true, cycleId);
    if (!error.isEmpty()) {
        ShowWarning(this, windowTitle(), error);
        ui->CommSeqTotalTimeSpin->setFocus();
        return;
    }
    cycle->SetTotalTime(trial.TotalTime());
    cycle->RecomputeDerived();
    task->PrepareTransfer(std::move(copy), true, cycleId);
    Start(true);
}

void CDialogCommSequence::Start(bool send)
{
    const QString refusal = task->StartTransfer(send);
    if (!refusal.isEmpty()) {
        ShowWarning(this, windowTitle(), refusal);
        return;
    }
    receiving = !send;
    ui->CommSeqProgress->setRange(0, task->TotalSteps());
    ui->CommSeqProgress->setValue(0);
    ui->CommSeqStepLabel->setText(TaskCommSequence::StepText(task->GetState()));
    clock.start();
    ShowTimes();
}

void CDialogCommSequence::UpdateDisplay()
{
    const TaskCommSequence::State state = task->GetState();
    ui->CommSeqStepLabel->setText(TaskCommSequence::StepText(state));
    if (state == TaskCommSequence::Finished) {
        Finished();
        return;
    }
    if (state == TaskCommSequence::Idle) {
        if (refreshPending)
            Refresh();
        return;
    }
    // A receive learns its phase reads as it goes: its range grows with them.
    ui->CommSeqProgress->setMaximum(task->TotalSteps());
    ui->CommSeqProgress->setValue(std::min(task->StepsDone(), task->TotalSteps()));
    ShowTimes();
}

void CDialogCommSequence::Finished()
{
    // Everything the transfer left is read before the task is free for the
    // next one, which the user may start as soon as the message is closed.
    const bool ok = task->Result();
    if (ok && receiving) {
        if (MachineContainer* machines = ProjectMachines())
            machines->ReplaceMachine(received->Id(), *received);
        else
            VARENMIX_LOG();
    }
    task->AcknowledgeFinished();
    if (!ok) {
        ResetProgress();
        ShowCommError();
        return;
    }
    ui->CommSeqProgress->setValue(ui->CommSeqProgress->maximum());
    ShowTimes();
    ShowInformation(this, windowTitle(), StringTable::tr("Action correctly executed"));
    ResetProgress();
}

void CDialogCommSequence::ResetProgress()
{
    ui->CommSeqProgress->setRange(0, 1);
    ui->CommSeqProgress->setValue(0);
    ui->CommSeqTimeLabel->clear();
}

// The time left is estimated from the pace of the steps done so far.
void CDialogCommSequence::ShowTimes()
{
    const qint64 elapsed = clock.elapsed();
    const int done = task->StepsDone();
    const int left = std::max(0, task->TotalSteps() - done);
    const QString elapsedText = StringTable::tr("Elapsed %1").arg(Duration(elapsed));
    if (done == 0) {
        ui->CommSeqTimeLabel->setText(elapsedText);
        return;
    }
    ui->CommSeqTimeLabel->setText(
        StringTable::tr("%1, about %2 left").arg(elapsedText, Duration(elapsed * left / done)));
}

void CDialogCommSequence::hideEvent(QHideEvent* event)
{
    CDialogCurrentMachine::hideEvent(event);
    if (!event->spontaneous())
        AbandonTransfer();
}

void CDialogCommSequence::AbandonTransfer()
{
    if (!TransferRunning())
        return;
    // Taking the task off the thread waits for its current step; the new
    // task starts idle and the receive's copy goes with the old one.
    NewTask();
    ResetProgress();
    ui->CommSeqStepLabel->clear();
    if (refreshPending)
        Refresh();
}
