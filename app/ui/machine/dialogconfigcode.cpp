/*
 * Checks a configuration code typed by the user and, when it passes, stores it both on the
 * project's current machine and on the machine object passed in as sending. The dialog opens with
 * the sending machine's code already selected. OK runs Confirm and Cancel rejects. AskConfigCode
 * runs the dialog modally and reports whether a code was accepted.
 */
#include "machine/dialogconfigcode.h"

#include "machine.h"
#include "machinecontainer.h"
#include "ui_dialogconfigcode.h"

#include "common/messagehelpers.h"
#include "common/stringtable.h"
#include "shell/varenmixapp.h"

CDialogConfigCode::CDialogConfigCode(MachineContainer& machines, Machine& sending, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::CDialogConfigCode>())
    , machines(machines)
    , sending(sending)
{
    ui->setupUi(this);
    ui->CfgCodeEdit->setText(sending.ConfigurationCode());
    ui->CfgCodeEdit->selectAll();
    connect(ui->CfgCodeOkButton, &QPushButton::clicked, this, &CDialogConfigCode::Confirm);
    connect(ui->CfgCodeCancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

CDialogConfigCode::~CDialogConfigCode() = default;

// Length is tested before emptiness, and an empty result means the code is acceptable: "ABC" gives
// an empty string, a 16-character code passes, and a 17-character code gets the length message.
QString CDialogConfigCode::Refusal(const QString& code)
{
    if (code.size() > kLongestCode)
        return StringTable::tr("Invalid value. Configuration code has to be shorter than 16 characters!");
    if (code.isEmpty())
        return StringTable::tr("Invalid value. Empty configuration code!");
    return QString();
}

void CDialogConfigCode::Confirm()
{
    // CurrentMachine hands back a separately owned Machine, so setting its code changes nothing
    // until ReplaceMachine writes it back under its Id. Without a current machine the dialog stays
    // open and nothing is stored.
    std::unique_ptr<Machine> current = machines.CurrentMachine();
    if (!current) {
        VARENMIX_LOG();
        return;
    }
    const QString code = ui->CfgCodeEdit->text();
    const QString refusal = Refusal(code);
    if (!refusal.isEmpty()) {
        ShowError(this, StringTable::tr("Configuration code"), refusal);
        // The dialog stays open with the rejected text selected, so the user can retype it at
        // once.
        ui->CfgCodeEdit->setFocus();
        ui->CfgCodeEdit->selectAll();
        return;
    }
    // The code is not saved with the project: replacing the machine keeps
    // the project unmodified.
    current->SetConfigurationCode(code);
    machines.ReplaceMachine(current->Id(), *current);
    // The machine about to be sent is a distinct object, so it gets the same code too.
    sending.SetConfigurationCode(code);
    accept();
}

bool AskConfigCode(MachineContainer& machines, Machine& sending, QWidget* parent)
{
    CDialogConfigCode dialog(machines, sending, parent);
    return dialog.exec() == QDialog::Accepted;
}
