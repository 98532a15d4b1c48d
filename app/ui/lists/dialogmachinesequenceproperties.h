#pragma once

#include "lists/propertydialog.h"

#include <memory>

class MachineSequence;

namespace Ui {
class CDialogMachineSequenceProperties;
}

// Properties of a machine cycle: its description and the cycle of the
// machine it runs ("No cycle" for none).
class CDialogMachineSequenceProperties : public CPropertyDialog
{
    Q_OBJECT

public:
    CDialogMachineSequenceProperties(MachineSequence& machineCycle, QWidget* parent);
    ~CDialogMachineSequenceProperties() override;

    QStringList ReportLines() const override;

protected:
    Refusal ReadFields() override;

private:
    std::unique_ptr<Ui::CDialogMachineSequenceProperties> ui;
    MachineSequence& machineCycle;
};
