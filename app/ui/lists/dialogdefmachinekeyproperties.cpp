/*
 * Fills the edits from a key function and, when the base dialog reads the fields, writes back only
 * the description. The code is displayed but never stored, and nothing here can be refused.
 */
#include "lists/dialogdefmachinekeyproperties.h"

#include "defmachinekeyfunction.h"
#include "ui_dialogdefmachinekeyproperties.h"

CDialogDefMachineKeyProperties::CDialogDefMachineKeyProperties(DefMachineKeyFunction& function, QWidget* parent)
    : CPropertyDialog(parent)
    , ui(std::make_unique<Ui::CDialogDefMachineKeyProperties>())
    , function(function)
{
    ui->setupUi(this);
    ui->DefIdEdit->setText(QString::asprintf("%d", function.Code()));
    ui->DefDescriptionEdit->setText(function.Description());
    FinishSetup(ui->DefOkButton, ui->DefCancelButton);
}

CDialogDefMachineKeyProperties::~CDialogDefMachineKeyProperties() = default;

CPropertyDialog::Refusal CDialogDefMachineKeyProperties::ReadFields()
{
    function.SetDescription(ui->DefDescriptionEdit->text());
    return {};
}
