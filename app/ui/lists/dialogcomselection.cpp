#include "lists/dialogcomselection.h"

#include "comminterface.h"
#include "KovrinPlatform.h"
#include "machine.h"
#include "ui_dialogcomselection.h"

#include "common/accessiblenames.h"
#include "common/messagehelpers.h"
#include "common/stringtable.h"

#include <QFileInfo>

#include <algorithm>
#include <vector>

namespace {

const char* const BaudRates[] = {"115200", "57600", "38400", "19200", "9600", "4800", "2400"};

std::vector<quint8> PresentPorts()
{
    std::vector<quint8> ports;
    CommInterface::ListPorts(ports);
    return ports;
}

bool IsPresent(int number, const std::vector<quint8>& present)
{
    return std::find(present.begin(), present.end(), number) != present.end();
}

// An entry of the port folder is a link; the user knows the device behind
// it (a USB adapter, the simulator's pseudo-terminal).
QString DeviceOf(int number)
{
    const QString path = QString::fromStdString(PortDevicePath(number));
    const QFileInfo entry(path);
    return entry.isSymLink() ? entry.symLinkTarget() : path;
}

QString PortText(int number, const std::vector<quint8>& present)
{
    const QString device = DeviceOf(number);
    if (!IsPresent(number, present) || device.isEmpty())
        return PortName(number) + QStringLiteral(" (") + StringTable::tr("not present") + QStringLiteral(")");
    return PortName(number) + QStringLiteral(" (") + device + QStringLiteral(")");
}

void SelectIndex(QComboBox* combo, quint32 index)
{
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
    return QString::asprintf("COM%d", number);
}

QString PortText(int number)
{
    return PortText(number, PresentPorts());
}

QString BaudRateText(quint32 baudIndex)
{
    // An index out of the table (a damaged file) opens at the default rate.
    const quint32 count = sizeof(BaudRates) / sizeof(BaudRates[0]);
    return QLatin1String(BaudRates[baudIndex < count ? baudIndex : 3]);
}

CDialogComSelection::CDialogComSelection(const PortSettings& settings, QWidget* parent)
    : CDialogEx(parent)
    , ui(std::make_unique<Ui::CDialogComSelection>())
{
    ui->setupUi(this);
    const std::vector<quint8> present = PresentPorts();
    for (quint8 number : present)
        ui->ComPortCombo->addItem(PortText(number, present), number);
    ui->ComPortNumberSpin->setValue(settings.port);
    SelectIndex(ui->ComBaudCombo, settings.baudIndex);
    SelectIndex(ui->ComParityCombo, settings.parityIndex);
    SelectIndex(ui->ComDataBitsCombo, settings.dataBitsIndex);
    SelectIndex(ui->ComStopBitsCombo, settings.stopBitsIndex);
    ShowPort(settings.port);
    connect(ui->ComPortCombo, &QComboBox::activated, this,
            [this](int index) { ui->ComPortNumberSpin->setValue(ui->ComPortCombo->itemData(index).toInt()); });
    connect(ui->ComPortNumberSpin, &QSpinBox::valueChanged, this, &CDialogComSelection::ShowPort);
    connect(ui->ComOkButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->ComCancelButton, &QPushButton::clicked, this, &QDialog::reject);
    NameControlsForAccessibility(this);
    PrepareWindow(this, false);
}

CDialogComSelection::~CDialogComSelection() = default;

void CDialogComSelection::ShowPort(int number)
{
    ui->ComDeviceText->setText(PortText(number));
    ui->ComPortCombo->setCurrentIndex(ui->ComPortCombo->findData(number));
}

PortSettings CDialogComSelection::Settings() const
{
    return {static_cast<quint8>(ui->ComPortNumberSpin->value()), static_cast<quint32>(ui->ComBaudCombo->currentIndex()),
            static_cast<quint32>(ui->ComParityCombo->currentIndex()),
            static_cast<quint32>(ui->ComDataBitsCombo->currentIndex()),
            static_cast<quint32>(ui->ComStopBitsCombo->currentIndex())};
}

std::optional<PortSettings> SelectPort(const PortSettings& settings, QWidget* parent)
{
    CDialogComSelection dialog(settings, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Settings();
}
