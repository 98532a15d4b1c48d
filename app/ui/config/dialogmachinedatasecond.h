#pragma once

#include "commrecords.h"

#include "config/dialogtaskmodify.h"

#include <QList>

#include <optional>

class QLineEdit;

namespace Ui {
class CDialogMachineDataSecond;
}

// "Machine configuration data (protected)": the machine's three counters
// with their thresholds and its four general messages, polled with a
// WorkingDataTask and written back with one WriteWorkingData command. Only
// users with the read right on the protected window see the values, and
// only those with the write right may edit them.
class CDialogMachineDataSecond : public CDialogTaskModify
{
    Q_OBJECT

public:
    CDialogMachineDataSecond(CThreadComm& thread, QWidget* parent);
    ~CDialogMachineDataSecond() override;

    QStringList ReportLines() const override;

protected:
    void RetranslateTexts() override;
    void ShowTaskRecord(bool force) override;
    void ForgetShownRecord() override;
    FieldsRead ReadFields() override;
    QList<QWidget*> EditableFields() const override;
    bool MayShowRecord() const override;

private:
    QList<QLineEdit*> NumberFields() const;
    QList<QLineEdit*> MessageFields() const;

    std::unique_ptr<Ui::CDialogMachineDataSecond> ui;
    std::optional<WorkingData> shown;
};
