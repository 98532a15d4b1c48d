/*
 * Edits a machine key's description, its key function and its cycle group. The functions come from
 * the container holding the owner machine, and the groups come from the owner machine. The group
 * combo is enabled only while the chosen function needs a group, and ReadFields stores NoGroup
 * otherwise. Each combo falls back to its first entry when the key's stored value is not listed.
 */
#include "lists/dialogprgmachinekeyproperties.h"

#include "defmachinekey.h"
#include "machine.h"
#include "machinecontainer.h"
#include "prgmachinekey.h"
#include "sequencegroup.h"
#include "ui_dialogprgmachinekeyproperties.h"

#include "common/stringtable.h"
#include "report/reportblock.h"

namespace {

// The largest 32-bit value is the combo data of "No group of cycles" and the group id stored for a
// key whose function needs no group.
constexpr quint32 NoGroup = 4294967295u;

// Null when the key has no owner machine; otherwise the container of that machine.
const MachineContainer* ContainerOf(const PrgMachineKey& key)
{
    return key.OwnerMachine() ? key.OwnerMachine()->Container() : nullptr;
}

} // namespace

CDialogPrgMachineKeyProperties::CDialogPrgMachineKeyProperties(PrgMachineKey& key, QWidget* parent)
    : CPropertyDialog(parent)
    , ui(std::make_unique<Ui::CDialogPrgMachineKeyProperties>())
    , key(key)
{
    ui->setupUi(this);
    ui->KeyIdEdit->setText(QString::asprintf("%lu", static_cast<unsigned long>(key.Id())));
    ui->KeyDescriptionEdit->setText(key.Description());
    if (const MachineContainer* machines = ContainerOf(key)) {
        for (const auto& function : machines->KeyFunctions())
            ui->KeyFunctionCombo->addItem(function->Name(), function->Code());
    }
    // With no container the function combo stays empty: findData gives -1, qMax asks for index 0,
    // and an empty combo keeps no current item, which ReadFields then detects.
    ui->KeyFunctionCombo->setCurrentIndex(qMax(0, ui->KeyFunctionCombo->findData(key.FunctionCode())));
    ui->KeyGroupCombo->addItem(StringTable::tr("No group of cycles"), NoGroup);
    if (const Machine* machine = key.OwnerMachine()) {
        for (const auto& group : machine->CycleGroups())
            ui->KeyGroupCombo->addItem(group->Description(), group->Id());
    }
    ui->KeyGroupCombo->setCurrentIndex(qMax(0, ui->KeyGroupCombo->findData(key.CycleGroupId())));
    // Connected only after both combos are filled and set, so the setup does not trigger it. The
    // call below sets the initial enabled state.
    connect(ui->KeyFunctionCombo, &QComboBox::currentIndexChanged, this,
            &CDialogPrgMachineKeyProperties::FollowFunction);
    FollowFunction();
    FinishSetup(ui->KeyOkButton, ui->KeyCancelButton);
}

CDialogPrgMachineKeyProperties::~CDialogPrgMachineKeyProperties() = default;

QStringList CDialogPrgMachineKeyProperties::ReportLines() const
{
    return ReportBlock(*this)
        .Add({ui->KeyIdEditLabel, ui->KeyDescriptionEditLabel, ui->KeyFunctionComboLabel, ui->KeyGroupComboLabel})
        .Lines();
}

bool CDialogPrgMachineKeyProperties::ChosenFunctionNeedsGroup() const
{
    const MachineContainer* machines = ContainerOf(key);
    // The function is looked up by the combo's current code. With no container, or no function of
    // that code, no group is needed.
    const DefMachineKey* function =
        machines ? machines->FindKeyFunction(ui->KeyFunctionCombo->currentData().toUInt()) : nullptr;
    return function && function->NeedsCycleGroup();
}

void CDialogPrgMachineKeyProperties::FollowFunction()
{
    ui->KeyGroupCombo->setEnabled(ChosenFunctionNeedsGroup());
}

CPropertyDialog::Refusal CDialogPrgMachineKeyProperties::ReadFields()
{
    key.SetDescription(ui->KeyDescriptionEdit->text());
    // An empty function combo leaves the key's stored function code unchanged. Otherwise the code
    // is narrowed to 8 bits before storing.
    if (ui->KeyFunctionCombo->currentIndex() >= 0)
        key.SetFunctionCode(static_cast<quint8>(ui->KeyFunctionCombo->currentData().toUInt()));
    // A key that starts no group keeps none, so that the group it once
    // named can be deleted.
    key.SetCycleGroupId(ChosenFunctionNeedsGroup() ? ui->KeyGroupCombo->currentData().toUInt() : NoGroup);
    return {};
}
