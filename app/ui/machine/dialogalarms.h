#pragma once

#include "alarmscontainer.h"
#include "commrecords.h"
#include "recordtask.h"
#include "statuscontainer.h"

#include "common/dialogcurrentmachine.h"
#include "machine/listwidgettextlist.h"

#include <QStringList>

#include <memory>
#include <optional>

namespace Ui {
class CDialogAlarms;
}

// "Alarms": the machine's active alarms and status flags, polled while the
// window is open, each list in the order in which its flags became active.
// "Reset" sends the machine its reset command.
class CDialogAlarms : public CDialogCurrentMachine
{
    Q_OBJECT

public:
    CDialogAlarms(CThreadComm& thread, QWidget* parent = nullptr);
    ~CDialogAlarms() override;

    // The texts of the two lists, top to bottom.
    QStringList AlarmTexts() const { return alarmList.Texts(); }
    QStringList StatusTexts() const { return statusList.Texts(); }
    // The window's lines for printing and export.
    QStringList ReportLines() const override;

protected:
    void UpdateDisplay() override;

private:
    void Reset();

    std::unique_ptr<Ui::CDialogAlarms> ui;
    AlarmTask& flagsTask;
    // The pair on the window; none before the first good read.
    std::optional<StatusFlags> shown;
    AlarmsContainer alarms;
    StatusContainer status;
    ListWidgetTextList alarmList;
    ListWidgetTextList statusList;
};
