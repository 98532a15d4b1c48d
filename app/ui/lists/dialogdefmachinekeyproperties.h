#pragma once

#include "lists/propertydialog.h"

#include <memory>

class DefMachineKeyFunction;

namespace Ui {
class CDialogDefMachineKeyProperties;
}

// Properties of a key function: its description (the code is its id).
class CDialogDefMachineKeyProperties : public CPropertyDialog
{
    Q_OBJECT

public:
    CDialogDefMachineKeyProperties(DefMachineKeyFunction& function, QWidget* parent);
    ~CDialogDefMachineKeyProperties() override;

protected:
    Refusal ReadFields() override;

private:
    std::unique_ptr<Ui::CDialogDefMachineKeyProperties> ui;
    DefMachineKeyFunction& function;
};
