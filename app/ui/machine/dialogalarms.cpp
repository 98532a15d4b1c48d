/*
 * Polls the machine's status flags through an AlarmTask started along with the window, and mirrors
 * them into two list widgets. The lists are updated only when a read differs from the pair already
 * shown. Reset sends a one-shot reset command.
 */
#include "machine/dialogalarms.h"

#include "commandtask.h"
#include "machinestatustext.h"
#include "recordtask.h"
#include "ui_dialogalarms.h"

#include "common/accessiblenames.h"

namespace {

// The form must exist before the lists that wrap its widgets.
Ui::CDialogAlarms& SetUp(Ui::CDialogAlarms& form, QDialog* window)
{
    form.setupUi(window);
    return form;
}

} // namespace

CDialogAlarms::CDialogAlarms(CThreadComm& thread, QWidget* parent)
    : CDialogCurrentMachine(thread, QStringLiteral("CDialogAlarms"), parent)
    , ui(std::make_unique<Ui::CDialogAlarms>())
    , flagsTask(StartTask<AlarmTask>())
    , alarmList(*SetUp(*ui, this).AlarmsAlarmList)
    , statusList(*ui->AlarmsStatusList)
{
    KeepFormTranslated(*ui);
    connect(ui->AlarmsResetButton, &QPushButton::clicked, this, &CDialogAlarms::Reset);
    NameControlsForAccessibility(this);
}

CDialogAlarms::~CDialogAlarms() = default;

QStringList CDialogAlarms::ReportLines() const
{
    return MachineStatusText::AlarmReportLines(AlarmTexts(), StatusTexts());
}

void CDialogAlarms::UpdateDisplay()
{
    // No good read yet: the lists stay as they are.
    if (!flagsTask.Result())
        return;
    const StatusFlags& read = flagsTask.Data();
    // An unchanged read returns early, so the containers are not asked to update on every poll.
    if (shown && *shown == read)
        return;
    shown = read;
    alarms.Update(read.alarms, alarmList);
    status.Update(read.status, statusList);
}

void CDialogAlarms::Reset()
{
    RunOneShot(std::make_unique<CommandTask>(Thread(), this, CommandTask::Reset));
}
