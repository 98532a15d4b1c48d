/*
 * Runs transfers between the project's current machine and the physical machine through one
 * TaskCommSequence. A button handler checks that no transfer is running, asks for confirmation,
 * builds a TransferPlan of stages and calls StartStage. UpdateDisplay polls the task; when the
 * task reports Finished, Finished takes what a reading stage produced, drops that stage and starts
 * the next, or shows the result once no stages are left. Each stage works on a copy from
 * FreshCopy, and received is the target the task reads into. Hiding the window abandons a running
 * transfer by replacing the task.
 */
#include "machine/dialogcommsequence.h"

#include "cthreadcomm.h"
#include "machine.h"
#include "machinebackup.h"
#include "machinecomparison.h"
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

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHideEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

#include <cmath>

namespace {

MachineContainer* ProjectMachines()
{
    // Null when there is no application instance; every caller checks the result.
    CVarenMixApp* app = CVarenMixApp::Instance();
    return app ? &app->GetProject().Machines() : nullptr;
}

// "1:05", or "1:02:05" from an hour on.
QString Duration(qint64 milliseconds)
{
    // Rounds to the nearest second. For example, 3,725,000 ms becomes 3725 s, so minutesAndSeconds
    // is "2:05"; it is padded to "02:05" and joined with the hour to give "1:02:05". 65,499 ms
    // gives "1:05".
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
    // Must run before Refresh, which reads the task's state through TransferRunning while task is
    // still null.
    NewTask();
    connect(ui->CommSeqSendButton, &QPushButton::clicked, this, &CDialogCommSequence::SendProject);
    connect(ui->CommSeqReceiveButton, &QPushButton::clicked, this, &CDialogCommSequence::ReceiveProject);
    connect(ui->CommSeqTemporarySendButton, &QPushButton::clicked, this, &CDialogCommSequence::SendTemporaryCycle);
    connect(ui->CommSeqTemporaryCheck, &QCheckBox::toggled, this, &CDialogCommSequence::EnableTemporaryCycle);
    // activated fires only on a choice made by the user; when Refresh fills the combo it calls
    // ShowSelectedTotalTime itself.
    connect(ui->CommSeqCycleCombo, &QComboBox::activated, this, &CDialogCommSequence::ShowSelectedTotalTime);
    connect(ui->CommSeqCompareButton, &QPushButton::clicked, this, &CDialogCommSequence::CompareWithMachine);
    connect(ui->CommSeqCloseButton, &QPushButton::clicked, this, &QDialog::close);
    // Both choices are the user's habit, kept from one session to the next.
    ui->CommSeqBackupCheck->setChecked(ProgramSettings::ReadFlag(ProgramSettings::kBackupBeforeSend));
    ui->CommSeqVerifyCheck->setChecked(ProgramSettings::ReadFlag(ProgramSettings::kVerifyAfterSend));
    connect(ui->CommSeqBackupCheck, &QCheckBox::toggled, this,
            [](bool on) { ProgramSettings::WriteFlag(ProgramSettings::kBackupBeforeSend, on); });
    connect(ui->CommSeqVerifyCheck, &QCheckBox::toggled, this,
            [](bool on) { ProgramSettings::WriteFlag(ProgramSettings::kVerifyAfterSend, on); });
    // The temporary-cycle controls start disabled; only the check box's toggled signal enables
    // them.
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
    // Each task gets a new empty machine to read into, so a receive never starts from an earlier
    // receive's data.
    received = std::make_unique<Machine>();
    task->SetTarget(received.get());
    return *task;
}

bool CDialogCommSequence::TransferRunning() const
{
    // Every state other than Idle counts as running, including Finished until Finished()
    // acknowledges it, so no new transfer can start in between.
    return task->GetState() != TaskCommSequence::Idle;
}

void CDialogCommSequence::Refresh()
{
    // The cycles listed belong to the machine a transfer may be sending:
    // they follow a new current machine once it is over.
    if (TransferRunning()) {
        // The refresh is deferred: UpdateDisplay and AbandonTransfer call Refresh again once the
        // task is idle.
        refreshPending = true;
        return;
    }
    refreshPending = false;
    const MachineContainer* machines = ProjectMachines();
    shown = machines ? machines->CurrentMachine() : nullptr;
    // The selection is kept by cycle id: after the rebuild the same id is selected again if it
    // still exists, otherwise the first item.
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
    // Combo items carry the cycle id. When no cycle matches, the spin box keeps its last value.
    const Sequence* cycle = shown ? shown->FindCycle(ui->CommSeqCycleCombo->currentData().toUInt()) : nullptr;
    if (cycle && ui->CommSeqCycleCombo->currentIndex() >= 0)
        ui->CommSeqTotalTimeSpin->setValue(cycle->TotalTimeSeconds());
}

bool CDialogCommSequence::ConfirmOverwrite(const QString& question)
{
    // The port is checked only after the user says yes, so the question always comes first.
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
    // Taken at call time, so each stage gets the current machine as it is at that moment.
    std::unique_ptr<Machine> copy = machines ? machines->CurrentMachine() : nullptr;
    if (!copy)
        VARENMIX_LOG();
    return copy;
}

void CDialogCommSequence::SendProject()
{
    // A running transfer is checked first, so no question is asked while one is in progress.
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
    plan = TransferPlan();
    plan.withCalibration = ui->CommSeqCalibrationCheck->isChecked();
    // sent keeps its own copy because toSend is moved into the task; Verify reads back into a copy
    // of it and compares against it. With both boxes ticked the stages run Backup, Send, Verify in
    // that order, and a failed backup stops the plan before Send.
    plan.sent = std::make_unique<Machine>(*copy);
    plan.toSend = std::move(copy);
    if (ui->CommSeqBackupCheck->isChecked())
        plan.stages.push_back(TransferPlan::Stage::Backup);
    plan.stages.push_back(TransferPlan::Stage::Send);
    if (ui->CommSeqVerifyCheck->isChecked())
        plan.stages.push_back(TransferPlan::Stage::Verify);
    // clock covers the whole plan; stageClock restarts with each stage in Start.
    clock.start();
    StartStage();
}

void CDialogCommSequence::ReceiveProject()
{
    if (TransferRunning() || !ConfirmOverwrite(StringTable::tr("Overwrite data already present in the project?")))
        return;
    plan = TransferPlan();
    plan.stages.push_back(TransferPlan::Stage::Receive);
    clock.start();
    StartStage();
}

void CDialogCommSequence::CompareWithMachine()
{
    if (TransferRunning())
        return;
    // Nothing is overwritten: no question, only the port must be open.
    if (!Thread().IsPortOpen()) {
        ShowWarning(this, windowTitle(), StringTable::tr("Communication error: ") + Thread().PortText());
        return;
    }
    // The calibration data count as they would for a send.
    plan = TransferPlan();
    plan.withCalibration = ui->CommSeqCalibrationCheck->isChecked();
    plan.stages.push_back(TransferPlan::Stage::Compare);
    clock.start();
    StartStage();
}

void CDialogCommSequence::SendTemporaryCycle()
{
    if (TransferRunning())
        return;
    // The index is negative only when the combo is empty.
    const int index = ui->CommSeqCycleCombo->currentIndex();
    if (index < 0) {
        ShowWarning(this, windowTitle(), StringTable::tr("Select a valid cycle!"));
        ui->CommSeqCycleCombo->setFocus();
        return;
    }
    if (!ConfirmOverwrite(StringTable::tr("Overwrite data already present on the machine?")))
        return;
    std::unique_ptr<Machine> copy = FreshCopy();
    // The id is looked up again in the fresh copy, because the cycle may have gone since the list
    // was built; that case gets the same warning.
    const quint32 cycleId = ui->CommSeqCycleCombo->itemData(index).toUInt();
    Sequence* cycle = copy ? copy->FindCycle(cycleId) : nullptr;
    if (!cycle) {
        ShowWarning(this, windowTitle(), StringTable::tr("Select a valid cycle!"));
        ui->CommSeqCycleCombo->setFocus();
        return;
    }
    // The cycle's own checks decide whether it can run in the time chosen.
    Sequence trial(*cycle);
    // The spin box holds seconds; the value is rounded to whole ticks and stored as quint16 on a
    // trial copy, so a refused time never touches the copy that would be sent.
    trial.SetTotalTime(quint16(std::lround(ui->CommSeqTotalTimeSpin->value() * ModelMath::TicksPerSecond)));
    trial.RecomputeDerived();
    QString error;
    QStringList warnings;
    trial.Check(error, warnings);
    // Only an error stops the send; the warnings from Check are not shown. The send refusal is
    // asked only when the cycle itself passed.
    if (error.isEmpty())
        error = TaskCommSequence::SendRefusal(*copy, true, cycleId);
    if (!error.isEmpty()) {
        ShowWarning(this, windowTitle(), error);
        ui->CommSeqTotalTimeSpin->setFocus();
        return;
    }
    // The accepted time is applied to the copy's cycle only; the project's machine is not changed.
    cycle->SetTotalTime(trial.TotalTime());
    cycle->RecomputeDerived();
    plan = TransferPlan();
    plan.toSend = std::move(copy);
    plan.temporaryCycle = cycleId;
    plan.stages.push_back(TransferPlan::Stage::TemporarySend);
    clock.start();
    StartStage();
}

void CDialogCommSequence::StartStage()
{
    using Stage = TransferPlan::Stage;
    switch (plan.Current()) {
    case Stage::Send:
        task->SetWithCalibration(plan.withCalibration);
        task->PrepareTransfer(std::move(plan.toSend), false);
        break;
    case Stage::TemporarySend:
        task->PrepareTransfer(std::move(plan.toSend), true, plan.temporaryCycle);
        break;
    case Stage::Verify:
        // Read back into a copy of what was sent.
        task->PrepareTransfer(std::make_unique<Machine>(*plan.sent), false);
        break;
    case Stage::Receive:
    case Stage::Backup:
    case Stage::Compare: {
        // The task resets the copy to its defaults, identity kept, as it starts.
        std::unique_ptr<Machine> copy = FreshCopy();
        if (!copy) {
            // Without a copy the plan is dropped and no later stage runs; FreshCopy has already
            // logged the failure.
            plan = TransferPlan();
            return;
        }
        task->PrepareTransfer(std::move(copy), false);
        break;
    }
    }
    // Stages that read from the machine start the transfer as a receive; Send and TemporarySend
    // start it as a send.
    Start(!plan.IsReceive());
}

void CDialogCommSequence::Start(bool send)
{
    const QString refusal = task->StartTransfer(send);
    if (!refusal.isEmpty()) {
        // A refused start drops the whole plan, so no later stage runs after a stage that never
        // began.
        plan = TransferPlan();
        ShowWarning(this, windowTitle(), refusal);
        return;
    }
    // The bar's range comes from this stage's step count, and stageClock restarts here, so the
    // time estimate uses this stage's pace only.
    ui->CommSeqProgress->setRange(0, task->TotalSteps());
    ui->CommSeqProgress->setValue(0);
    ui->CommSeqStepLabel->setText(StageText(task->GetState()));
    stageClock.start();
    ShowTimes();
}

// A stage around the send says what it is for before the step under way.
QString CDialogCommSequence::StageText(TaskCommSequence::State state) const
{
    const QString step = TaskCommSequence::StepText(state);
    // With no plan, or no step text, the step text is shown as it is.
    if (!plan.Active() || step.isEmpty())
        return step;
    switch (plan.Current()) {
    case TransferPlan::Stage::Backup:
        return StringTable::tr("Backup: %1").arg(step);
    case TransferPlan::Stage::Verify:
        return StringTable::tr("Verify: %1").arg(step);
    case TransferPlan::Stage::Compare:
        return StringTable::tr("Compare: %1").arg(step);
    default:
        return step;
    }
}

void CDialogCommSequence::UpdateDisplay()
{
    const TaskCommSequence::State state = task->GetState();
    ui->CommSeqStepLabel->setText(StageText(state));
    // Finished is checked before Idle, so a finished transfer is handled before its task becomes
    // free.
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
    // min keeps the value within the bar's maximum.
    ui->CommSeqProgress->setValue(std::min(task->StepsDone(), task->TotalSteps()));
    ShowTimes();
}

void CDialogCommSequence::Finished()
{
    // Everything the transfer left is read before the task is free for the
    // next one, which the user may start as soon as the message is closed.
    const bool ok = task->Result() && plan.Active();
    const std::unique_ptr<Machine> held = ok && plan.IsReceive() ? std::make_unique<Machine>(*received) : nullptr;
    task->AcknowledgeFinished();
    if (!ok) {
        plan = TransferPlan();
        ResetProgress();
        ShowCommError();
        return;
    }
    const TransferPlan::Stage stage = plan.Current();
    // The stage is popped before its result is taken, so a refusal in TakeReceived leaves nothing
    // to resume; stage keeps the popped value.
    plan.stages.pop_front();
    // held is null after a send stage, which has nothing to take.
    if (held && !TakeReceived(stage, *held)) {
        plan = TransferPlan();
        ResetProgress();
        return;
    }
    if (plan.Active()) {
        StartStage();
        return;
    }
    ui->CommSeqProgress->setValue(ui->CommSeqProgress->maximum());
    ShowTimes();
    // backupPath is copied before the plan is cleared, since the plan owns it.
    const QString backupPath = plan.backupPath;
    plan = TransferPlan();
    // A compare that reaches this point found no differences, because TakeReceived returns false
    // when it finds any.
    if (stage == TransferPlan::Stage::Compare)
        ShowInformation(this, windowTitle(), StringTable::tr("The machine holds the machine of the project."));
    else
        ShowDone(backupPath);
    ResetProgress();
}

bool CDialogCommSequence::TakeReceived(TransferPlan::Stage stage, const Machine& held)
{
    switch (stage) {
    case TransferPlan::Stage::Receive:
        // The project's machine with the same id is replaced by the one read.
        if (MachineContainer* machines = ProjectMachines())
            machines->ReplaceMachine(held.Id(), held);
        else
            VARENMIX_LOG();
        return true;
    case TransferPlan::Stage::Backup:
        return KeepBackup(held);
    case TransferPlan::Stage::Verify:
        // A verify that finds differences returns false: the plan is dropped and the closing
        // message is not shown.
        return ShowDifferences(CompareMachines(*plan.sent, held, {ComparisonBasis::AsHeld, plan.withCalibration}),
                               StringTable::tr("The send was not verified: the machine differs from the project in "
                                               "%1 field(s)."));
    case TransferPlan::Stage::Compare: {
        const std::unique_ptr<Machine> current = FreshCopy();
        return current
            && ShowDifferences(CompareMachines(*current, held, {ComparisonBasis::AsHeld, plan.withCalibration}),
                               StringTable::tr("The machine differs from the project in %1 field(s); nothing was "
                                               "changed."));
    }
    default:
        return true;
    }
}

// Without a backup nothing is sent: the machine keeps what it has.
bool CDialogCommSequence::KeepBackup(const Machine& held)
{
    // The number of backups to keep comes from the settings, with the default when the setting is
    // absent. An empty path from Save means the save failed.
    const QVariant kept = ProgramSettings::Read(QString::fromLatin1(ProgramSettings::kBackupsKept));
    const MachineBackup backup(MachineBackup::DefaultFolder(),
                               kept.isValid() ? kept.toInt() : ProgramSettings::kBackupsKeptDefault);
    QString error;
    plan.backupPath = backup.Save(held, QDateTime::currentDateTime(), error);
    if (plan.backupPath.isEmpty()) {
        ShowWarning(this, windowTitle(),
                    StringTable::tr("The machine could not be backed up: %1 Nothing was sent.").arg(error));
        return false;
    }
    return true;
}

bool CDialogCommSequence::ShowDifferences(const std::vector<MachineDifference>& differences, const QString& heading)
{
    if (differences.empty())
        return true;
    // The first lines in the box, all of them under its details.
    constexpr std::size_t kShown = 15;
    QStringList all;
    for (const MachineDifference& difference : differences)
        all << difference.Text();
    // With 20 differences the box shows the first 15 lines plus "... and 5 more", and the details
    // list all 20; the heading receives the full count.
    QStringList shown = all.mid(0, int(kShown));
    if (differences.size() > kShown)
        shown << StringTable::tr("... and %1 more (see the details)").arg(differences.size() - kShown);
    QMessageBox box(QMessageBox::Warning, windowTitle(), heading.arg(differences.size()), QMessageBox::Ok, this);
    box.setInformativeText(shown.join(QLatin1Char('\n')));
    box.setDetailedText(all.join(QLatin1Char('\n')));
    box.exec();
    // Reached only when there are differences; false makes the plan stop here.
    return false;
}

// The closing message; after a backup it says where the machine's old
// state went and offers to open that folder.
void CDialogCommSequence::ShowDone(const QString& backupPath)
{
    const QString done = StringTable::tr("Action correctly executed");
    if (backupPath.isEmpty()) {
        ShowInformation(this, windowTitle(), done);
        return;
    }
    QMessageBox box(QMessageBox::Information, windowTitle(), done, QMessageBox::Ok, this);
    box.setInformativeText(StringTable::tr("The machine as it was is kept in %1.").arg(backupPath));
    QPushButton* open = box.addButton(StringTable::tr("Open folder"), QMessageBox::ActionRole);
    box.exec();
    // Opens the folder that holds the backup file, not the file itself.
    if (box.clickedButton() == open)
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(backupPath).absolutePath()));
}

void CDialogCommSequence::ResetProgress()
{
    // A 0..1 range at 0 shows an empty bar until the next stage sets its own range.
    ui->CommSeqProgress->setRange(0, 1);
    ui->CommSeqProgress->setValue(0);
    ui->CommSeqTimeLabel->clear();
}

// The time left is estimated from the pace of the steps done so far.
void CDialogCommSequence::ShowTimes()
{
    // Elapsed time is counted from the click; the estimate comes from this stage alone. For
    // example, 10 of 40 steps done in 30 s leaves 30 steps, so 30000 × 30 / 10 = 90000 ms, shown
    // as "1:30".
    const int done = task->StepsDone();
    const int left = std::max(0, task->TotalSteps() - done);
    const QString elapsedText = StringTable::tr("Elapsed %1").arg(Duration(clock.elapsed()));
    if (done == 0) {
        ui->CommSeqTimeLabel->setText(elapsedText);
        return;
    }
    ui->CommSeqTimeLabel->setText(
        StringTable::tr("%1, about %2 left").arg(elapsedText, Duration(stageClock.elapsed() * left / done)));
}

void CDialogCommSequence::hideEvent(QHideEvent* event)
{
    CDialogCurrentMachine::hideEvent(event);
    // Only a hide from the program, such as closing the window, abandons the transfer; a
    // spontaneous hide from the window system, such as minimizing, keeps it running.
    if (!event->spontaneous())
        AbandonTransfer();
}

void CDialogCommSequence::AbandonTransfer()
{
    if (!TransferRunning())
        return;
    // Taking the task off the thread waits for its current step; the new
    // task starts idle and the receive's copy goes with the old one. The
    // stages still to come are dropped.
    plan = TransferPlan();
    // NewTask replaces both the task and received, so nothing the old transfer read is kept.
    NewTask();
    ResetProgress();
    ui->CommSeqStepLabel->clear();
    // A refresh deferred while the transfer ran is done now that the task is idle.
    if (refreshPending)
        Refresh();
}
