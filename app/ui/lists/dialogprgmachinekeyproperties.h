#pragma once

#include "lists/propertydialog.h"

#include <memory>

class PrgMachineKey;

namespace Ui {
class CDialogPrgMachineKeyProperties;
}

// Properties of a machine key: its description, the key function it
// performs and, for the group function, the cycle group it offers.
class CDialogPrgMachineKeyProperties : public CPropertyDialog
{
    Q_OBJECT

public:
    CDialogPrgMachineKeyProperties(PrgMachineKey& key, QWidget* parent);
    ~CDialogPrgMachineKeyProperties() override;

    QStringList ReportLines() const override;

protected:
    Refusal ReadFields() override;

private:
    // The group choice counts only for a function that needs a group.
    void FollowFunction();
    bool ChosenFunctionNeedsGroup() const;

    std::unique_ptr<Ui::CDialogPrgMachineKeyProperties> ui;
    PrgMachineKey& key;
};
