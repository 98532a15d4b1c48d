/*
 * Lets the user pick a machine's serial port and line settings, and manage the per-user binding of
 * port numbers to USB adapters. PortSettings carries the five values between a Machine and the
 * dialog. The dialog lists the ports present, shows what device the number in the spin box opens,
 * and rebuilds both after every Bind or Unbind. The port combo and the number spin box are kept in
 * step: choosing a port sets the number, and each change of number runs ShowPort, which selects
 * the matching combo entry. SelectPort returns the settings only when the dialog is accepted.
 */
#include "lists/dialogcomselection.h"

#include "comminterface.h"
#include "KovrinPlatform.h"
#include "machine.h"
#include "serialdevices.h"
#include "ui_dialogcomselection.h"

#include "common/accessiblenames.h"
#include "common/messagehelpers.h"
#include "common/stringtable.h"


#include <algorithm>
#include <vector>

namespace {

// BaudRateText reads this table with the index the baud combo stores, so both must list the rates
// in the same order.
const char* const BaudRates[] = {"115200", "57600", "38400", "19200", "9600", "4800", "2400"};

std::vector<quint8> PresentPorts()
{
    std::vector<quint8> ports;
    // The ports are asked for again at each call, so a port plugged in while the dialog is open
    // appears at the next ListPorts or ShowPort.
    CommInterface::ListPorts(ports);
    return ports;
}

bool IsPresent(int number, const std::vector<quint8>& present)
{
    return std::find(present.begin(), present.end(), number) != present.end();
}

// The device the number opens, links followed (a USB adapter's stable
// name, the simulator's pseudo-terminal), and what the adapter calls itself.
QString PortText(int number, const std::vector<quint8>& present, const SerialDevices& devices)
{
    const SerialDevices::Port port = devices.Describe(number);
    // A number that is absent, or present without a device, is labelled as not present: an absent
    // port 7 reads "COM7 (not present)".
    if (!IsPresent(number, present) || port.device.isEmpty())
        return PortName(number) + QStringLiteral(" (") + StringTable::tr("not present") + QStringLiteral(")");
    QString device = port.device;
    if (port.adapter)
        device += QStringLiteral(", ") + port.adapter->Label();
    return PortName(number) + QStringLiteral(" (") + device + QStringLiteral(")");
}

void SelectIndex(QComboBox* combo, quint32 index)
{
    // An index past the end, as from a damaged file, selects the first entry.
    combo->setCurrentIndex(index < static_cast<quint32>(combo->count()) ? static_cast<int>(index) : 0);
}

} // namespace

PortSettings PortSettings::Of(const Machine& machine)
{
    return {machine.PortNumber(), machine.BaudIndex(), machine.ParityIndex(), machine.DataBitsIndex(),
            machine.StopBitsIndex()};
}

void PortSettings::ApplyTo(Machine& machine) const
{
    machine.SetPortNumber(port);
    machine.SetBaudIndex(baudIndex);
    machine.SetParityIndex(parityIndex);
    machine.SetDataBitsIndex(dataBitsIndex);
    machine.SetStopBitsIndex(stopBitsIndex);
}

QString PortName(int number)
{
    // The name is always COMn, for example COM3, whatever device the number opens.
    return QString::asprintf("COM%d", number);
}

QString PortText(int number)
{
    return PortText(number, PresentPorts(), SerialDevices());
}

QString BaudRateText(quint32 baudIndex)
{
    // An index out of the table (a damaged file) opens at the default rate.
    const quint32 count = sizeof(BaudRates) / sizeof(BaudRates[0]);
    // With seven entries, an index of 7 or more yields BaudRates[3], "19200".
    return QLatin1String(BaudRates[baudIndex < count ? baudIndex : 3]);
}

CDialogComSelection::CDialogComSelection(const PortSettings& settings, QWidget* parent)
    : CDialogComSelection(settings, SerialDevices(), parent)
{
}

// The device view is passed in and kept for the dialog's life; the other constructor passes a
// default one.
CDialogComSelection::CDialogComSelection(const PortSettings& settings, SerialDevices devices, QWidget* parent)
    : CDialogEx(parent)
    , ui(std::make_unique<Ui::CDialogComSelection>())
    , devices(std::move(devices))
{
    ui->setupUi(this);
    ListPorts();
    ListAdapters();
    // The number is set before valueChanged is connected, so ShowPort runs once, called below.
    ui->ComPortNumberSpin->setValue(settings.port);
    SelectIndex(ui->ComBaudCombo, settings.baudIndex);
    SelectIndex(ui->ComParityCombo, settings.parityIndex);
    SelectIndex(ui->ComDataBitsCombo, settings.dataBitsIndex);
    SelectIndex(ui->ComStopBitsCombo, settings.stopBitsIndex);
    ShowPort(settings.port);
    connect(ui->ComPortCombo, &QComboBox::activated, this,
            [this](int index) { ui->ComPortNumberSpin->setValue(ui->ComPortCombo->itemData(index).toInt()); });
    connect(ui->ComPortNumberSpin, &QSpinBox::valueChanged, this, &CDialogComSelection::ShowPort);
    connect(ui->ComBindButton, &QPushButton::clicked, this, &CDialogComSelection::BindAdapter);
    connect(ui->ComUnbindButton, &QPushButton::clicked, this, &CDialogComSelection::Unbind);
    connect(ui->ComOkButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->ComCancelButton, &QPushButton::clicked, this, &QDialog::reject);
    NameControlsForAccessibility(this);
    PrepareWindow(this, false);
}

CDialogComSelection::~CDialogComSelection() = default;

void CDialogComSelection::ListPorts()
{
    const std::vector<quint8> present = PresentPorts();
    ui->ComPortCombo->clear();
    for (quint8 number : present)
        ui->ComPortCombo->addItem(PortText(number, present, devices), number);
}

void CDialogComSelection::ListAdapters()
{
    ui->ComAdapterCombo->clear();
    for (const SerialDevices::Adapter& adapter : devices.Adapters()) {
        ui->ComAdapterCombo->addItem(adapter.Label(), adapter.stableName);
        // The stable name is both the item data that BindAdapter sends and the tooltip.
        ui->ComAdapterCombo->setItemData(ui->ComAdapterCombo->count() - 1, adapter.stableName, Qt::ToolTipRole);
    }
    // With no adapter there is nothing to bind, so the combo and Bind are disabled; Unbind is
    // enabled per port in ShowPort.
    const bool any = ui->ComAdapterCombo->count() > 0;
    ui->ComAdapterCombo->setEnabled(any);
    ui->ComBindButton->setEnabled(any);
}

void CDialogComSelection::ShowPort(int number)
{
    const SerialDevices::Port port = devices.Describe(number);
    ui->ComDeviceText->setText(PortText(number, PresentPorts(), devices));
    ui->ComDeviceText->setToolTip(port.adapter ? port.adapter->stableName : port.entry);
    // A number not in the list gives -1, which clears the combo's selection.
    ui->ComPortCombo->setCurrentIndex(ui->ComPortCombo->findData(number));
    ui->ComUnbindButton->setEnabled(port.bound);
    if (port.adapter) {
        // An adapter not in the adapter list leaves the combo's selection as it was.
        const int adapter = ui->ComAdapterCombo->findData(port.adapter->stableName);
        if (adapter >= 0)
            ui->ComAdapterCombo->setCurrentIndex(adapter);
    }
}

// A binding changes what the number opens for every project of this user,
// so replacing one asks first; making a new one does not.
void CDialogComSelection::BindAdapter()
{
    const int number = ui->ComPortNumberSpin->value();
    const QString stableName = ui->ComAdapterCombo->currentData().toString();
    const SerialDevices::Port port = devices.Describe(number);
    // The question is asked only when the number is already bound, and any answer but Yes abandons
    // the binding.
    if (port.bound
        && AskQuestion(this, windowTitle(),
                       StringTable::tr("%1 opens %2 now. Bind it to %3?")
                           .arg(PortName(number), port.device, ui->ComAdapterCombo->currentText()),
                       QMessageBox::Yes, QMessageBox::No)
            != QMessageBox::Yes)
        return;
    // Bind and Unbind return a refusal text, empty when the change was made.
    AfterBindingChange(devices.Bind(number, stableName));
}

void CDialogComSelection::Unbind()
{
    AfterBindingChange(devices.Unbind(ui->ComPortNumberSpin->value()));
}

void CDialogComSelection::AfterBindingChange(const QString& refusal)
{
    if (!refusal.isEmpty())
        ShowWarning(this, windowTitle(), refusal);
    // The number is read before ListPorts refills the combo; the spin box keeps it, and ShowPort
    // selects it again in the new list.
    const int number = ui->ComPortNumberSpin->value();
    ListPorts();
    ShowPort(number);
}

PortSettings CDialogComSelection::Settings() const
{
    // The port is narrowed to quint8; the spin box's range decides which numbers can occur.
    return {static_cast<quint8>(ui->ComPortNumberSpin->value()), static_cast<quint32>(ui->ComBaudCombo->currentIndex()),
            static_cast<quint32>(ui->ComParityCombo->currentIndex()),
            static_cast<quint32>(ui->ComDataBitsCombo->currentIndex()),
            static_cast<quint32>(ui->ComStopBitsCombo->currentIndex())};
}

std::optional<PortSettings> SelectPort(const PortSettings& settings, QWidget* parent)
{
    CDialogComSelection dialog(settings, parent);
    // Cancel or closing the window gives nullopt, and no settings come back.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Settings();
}
