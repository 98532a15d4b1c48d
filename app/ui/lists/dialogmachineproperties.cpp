/*
 * Computes the checksum the machine properties show and runs the machine properties dialog. The
 * constructor fills the fields and keeps its own copy of the port settings in port. EditPort
 * changes only that copy, and ReadFields writes it into the machine together with the address, the
 * description and, when configuration codes are in use, the code. The list, operation and
 * parameter buttons open their windows on the referenced machine and recompute the checksum
 * afterwards, since those edits change it.
 */
#include "lists/dialogmachineproperties.h"

#include "machine.h"
#include "sequence.h"
#include "ui_dialogmachineproperties.h"
#include "userscontainer.h"

#include "common/fieldexchange.h"
#include "common/messagehelpers.h"
#include "common/stringtable.h"
#include "config/dialogmachineworkingdata.h"
#include "config/dialogsequenceparameters.h"
#include "config/machinesettingslock.h"
#include "lists/dialogprjelementlist.h"
#include "report/reportblock.h"
#include "shell/settingsstore.h"
#include "shell/varenmixapp.h"

// Worked example of the wrap: a data checksum of 4294967290 plus a manual checksum of 10 gives 4,
// and the cycles' checksums are then added to that.
quint32 MachinePropertiesChecksum(const Machine& machine)
{
    // Unsigned arithmetic wraps as the machine's 32-bit sum does.
    quint32 sum = machine.DataChecksum() + machine.ManualDataChecksum();
    for (const auto& cycle : machine.Cycles())
        sum += cycle->CycleChecksum();
    return sum;
}

QString MachinePropertiesChecksumText(const Machine& machine)
{
    // The sum is reinterpreted as signed before printing: 42 prints as 0000000042, while
    // 4294967295 becomes -1 and prints as -000000001, because the sign counts toward the ten
    // characters.
    return QString::asprintf("%010d", static_cast<qint32>(MachinePropertiesChecksum(machine)));
}

CDialogMachineProperties::CDialogMachineProperties(Machine& machine, QWidget* parent)
    : CPropertyDialog(parent)
    , ui(std::make_unique<Ui::CDialogMachineProperties>())
    , machine(machine)
    , port(PortSettings::Of(machine))
{
    ui->setupUi(this);
    // ExchangeUInt8 always needs a message string; when it fills the widget, that message is not
    // looked at.
    QString unused;
    ui->MachIdEdit->setText(QString::asprintf("%lu", static_cast<unsigned long>(machine.Id())));
    ui->MachDescriptionEdit->setText(machine.Description());
    // The address goes through a local variable that the exchange reads from, checking it against
    // the range 0 to 255.
    quint8 address = machine.UnitAddress();
    ExchangeUInt8(ui->MachAddressEdit, address, 0, 255, FieldDirection::ToWidget, unused);
    ShowPort();
    ui->MachConfigCodeEdit->setText(machine.ConfigurationCode());
    // The group shows only when the config-code setting is on. ReadFields checks the same setting
    // before storing the code, and ReportLines prints the code only while the group is not hidden.
    ui->MachConfigCodeGroup->setVisible(SettingsStore::isConfigCode());
    ui->MachChecksumEdit->setText(MachinePropertiesChecksumText(machine));

    const CVarenMixApp* app = CVarenMixApp::Instance();
    // Without an application instance, or without the write right on this window, the list,
    // operation and parameter buttons are hidden. The port button stays available.
    const bool mayOpenLists = app && app->Users().CanWrite(this, CUsersContainer::MachinePropertiesWindow, false);
    for (QWidget* button : {ui->MachParametersButton, ui->MachOperationButton, ui->MachCyclesButton,
                            ui->MachMachineCyclesButton, ui->MachCycleGroupsButton, ui->MachMachineKeysButton})
        button->setVisible(mayOpenLists);
    connect(ui->MachParametersButton, &QPushButton::clicked, this, &CDialogMachineProperties::EditCycleParameters);
    connect(ui->MachOperationButton, &QPushButton::clicked, this, [this] {
        // Working data change the checksum, so it is recomputed once that dialog returns.
        RunMachineWorkingData(this->machine, this);
        ui->MachChecksumEdit->setText(MachinePropertiesChecksumText(this->machine));
    });
    connect(ui->MachPortEditButton, &QPushButton::clicked, this, &CDialogMachineProperties::EditPort);
    connect(ui->MachCyclesButton, &QPushButton::clicked, this, &CDialogMachineProperties::EditCycles);
    connect(ui->MachMachineCyclesButton, &QPushButton::clicked, this, [this] { OpenList(MachineList::MachineCycles); });
    connect(ui->MachCycleGroupsButton, &QPushButton::clicked, this, [this] { OpenList(MachineList::CycleGroups); });
    connect(ui->MachMachineKeysButton, &QPushButton::clicked, this, [this] { OpenList(MachineList::MachineKeys); });
    FinishSetup(ui->MachOkButton, ui->MachCancelButton);
}

CDialogMachineProperties::~CDialogMachineProperties() = default;

QStringList CDialogMachineProperties::ReportLines() const
{
    // The report follows the dialog's order: the labels from id to baud rate, then the
    // configuration code only if its group is shown, then the checksum.
    ReportBlock block(*this);
    block.Add({ui->MachIdEditLabel, ui->MachDescriptionEditLabel, ui->MachAddressEditLabel, ui->MachPortEditLabel,
               ui->MachBaudEditLabel});
    if (!ui->MachConfigCodeGroup->isHidden())
        block.Add(ui->MachConfigCodeGroup->title(), ui->MachConfigCodeEdit);
    return block.Add(ui->MachChecksumEditLabel).Lines();
}

void CDialogMachineProperties::ShowPort()
{
    // The edit shows the short port name and its tooltip the device it opens. This is called at
    // start and after each accepted port choice.
    ui->MachPortEdit->setText(PortName(port.port));
    ui->MachPortEdit->setToolTip(PortText(port.port));
    ui->MachBaudEdit->setText(BaudRateText(port.baudIndex));
}

void CDialogMachineProperties::EditPort()
{
    // A cancelled choice leaves port and the fields as they were. The machine receives the port
    // only in ReadFields.
    if (const std::optional<PortSettings> chosen = SelectPort(port, this)) {
        port = *chosen;
        ShowPort();
    }
}

void CDialogMachineProperties::OpenList(MachineList list)
{
    RunMachineList(machine, list, this);
    // Cycles edited through the lists change the checksum.
    ui->MachChecksumEdit->setText(MachinePropertiesChecksumText(machine));
}

void CDialogMachineProperties::EditCycles()
{
    // Cycles saved in the local tables are stored with the machine's
    // settings: those of this dialog, once they are accepted.
    if (SettingsStore::isDatabaseManagement() && !ApplyFields())
        return;
    // Reached when database management is off or ApplyFields accepted the fields. A refusal
    // returns before the list opens.
    OpenList(MachineList::Cycles);
}

void CDialogMachineProperties::EditCycleParameters()
{
    // A machine whose settings state forbids changes only triggers a notice. The parameters window
    // still opens, and the checksum is refreshed afterwards.
    if (!MachineAllowsSettingsChange(MachineSettingsStateOf(machine)))
        ShowInformation(this, windowTitle(), StringTable::tr("Some data will not be modified."));
    RunCycleParameters(machine, this);
    ui->MachChecksumEdit->setText(MachinePropertiesChecksumText(machine));
}

CPropertyDialog::Refusal CDialogMachineProperties::ReadFields()
{
    // The address is checked before anything is stored. An out-of-range or unreadable value
    // returns a refusal pointing at the address edit, and nothing is written to the machine.
    QString message;
    quint8 address = machine.UnitAddress();
    if (!ExchangeUInt8(ui->MachAddressEdit, address, 0, 255, FieldDirection::FromWidget, message))
        return {ui->MachAddressEdit, message};
    machine.SetUnitAddress(address);
    machine.SetDescription(ui->MachDescriptionEdit->text());
    // The port copy, changed only through EditPort, reaches the machine here.
    port.ApplyTo(machine);
    // Stored only when the setting that shows the group is on, so a hidden field never overwrites
    // the machine's code.
    if (SettingsStore::isConfigCode())
        machine.SetConfigurationCode(ui->MachConfigCodeEdit->text());
    return {};
}
