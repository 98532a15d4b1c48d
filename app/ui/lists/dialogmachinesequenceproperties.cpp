/*
 * Edits a machine cycle's description and the cycle it runs. The cycle is chosen from the owner
 * machine's cycles, in a combo whose first entry carries NoCycle and stands for none. ReadFields
 * stores the description and the chosen entry's data as the cycle id.
 */
#include "lists/dialogmachinesequenceproperties.h"

#include "machine.h"
#include "machinesequence.h"
#include "sequence.h"
#include "ui_dialogmachinesequenceproperties.h"

#include "common/stringtable.h"
#include "report/reportblock.h"

namespace {
// The largest 32-bit value is the combo data of "No cycle" and is stored as the cycle id whenever
// that entry is chosen.
constexpr quint32 NoCycle = 4294967295u;
}

CDialogMachineSequenceProperties::CDialogMachineSequenceProperties(MachineSequence& machineCycle, QWidget* parent)
    : CPropertyDialog(parent)
    , ui(std::make_unique<Ui::CDialogMachineSequenceProperties>())
    , machineCycle(machineCycle)
{
    ui->setupUi(this);
    ui->MsqIdEdit->setText(QString::asprintf("%d", machineCycle.Id()));
    ui->MsqDescriptionEdit->setText(machineCycle.Description());
    ui->MsqCycleCombo->addItem(StringTable::tr("No cycle"), NoCycle);
    // Without an owner machine only "No cycle" is listed. For a stored id that is not listed,
    // findData gives -1, which qMax turns into index 0, the "No cycle" entry.
    if (const Machine* machine = machineCycle.OwnerMachine()) {
        for (const auto& cycle : machine->Cycles())
            ui->MsqCycleCombo->addItem(cycle->Label(), cycle->Id());
    }
    // A cycle that is no longer there reads as none.
    ui->MsqCycleCombo->setCurrentIndex(qMax(0, ui->MsqCycleCombo->findData(machineCycle.CycleId())));
    FinishSetup(ui->MsqOkButton, ui->MsqCancelButton);
}

CDialogMachineSequenceProperties::~CDialogMachineSequenceProperties() = default;

QStringList CDialogMachineSequenceProperties::ReportLines() const
{
    return ReportBlock(*this).Add({ui->MsqIdEditLabel, ui->MsqDescriptionEditLabel, ui->MsqCycleComboLabel}).Lines();
}

CPropertyDialog::Refusal CDialogMachineSequenceProperties::ReadFields()
{
    machineCycle.SetDescription(ui->MsqDescriptionEdit->text());
    // The data of every entry is a cycle id or NoCycle, so toUInt always yields one of them.
    machineCycle.SetCycleId(ui->MsqCycleCombo->currentData().toUInt());
    return {};
}
