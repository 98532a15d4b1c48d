#pragma once

#include "commrecords.h"

#include "config/dialogtaskmodify.h"

#include <QList>

#include <optional>

namespace Ui {
class CDialogMachineDataFirst;
}

// "Machine configuration data": the machine's address, its encoder values
// and line 4, polled with a BasicDataTask and written back with one
// WriteBasicData command.
class CDialogMachineDataFirst : public CDialogTaskModify
{
    Q_OBJECT

public:
    CDialogMachineDataFirst(CThreadComm& thread, QWidget* parent);
    ~CDialogMachineDataFirst() override;

    QStringList ReportLines() const override;

protected:
    void ShowTaskRecord(bool force) override;
    void ForgetShownRecord() override;
    FieldsRead ReadFields() override;
    QList<QWidget*> EditableFields() const override;

private:
    void ShowRecord(const BasicData& data);

    std::unique_ptr<Ui::CDialogMachineDataFirst> ui;
    std::optional<BasicData> shown;
};
