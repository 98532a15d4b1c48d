#pragma once

#include "common/dialogex.h"
#include "serialdevices.h"

#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>

class Machine;

namespace Ui {
class CDialogComSelection;
}

// How a machine is reached over the serial line: the port number ("COM3")
// and the indices of its baud rate, parity, data bits and stop bits (the
// machine's tables, see Machine::BaudRate()).
struct PortSettings
{
    quint8 port = 1;
    quint32 baudIndex = 3;
    quint32 parityIndex = 0;
    quint32 dataBitsIndex = 0;
    quint32 stopBitsIndex = 2;

    static PortSettings Of(const Machine& machine);
    void ApplyTo(Machine& machine) const;
};

// "COM3 (/dev/ttyUSB0)": the port and the device it opens on this computer
// (for a port of the port folder, the device its entry leads to), or
// "COM7 (not present)" when no serial port answers to the number.
QString PortText(int number);
// "COM3" and the baud rate, as the machine properties show them.
QString PortName(int number);
QString BaudRateText(quint32 baudIndex);

// Chooses the serial port and its settings. The ports found on this
// computer are offered with the device each opens; any other number can
// still be chosen (a port plugged in later, a machine's port elsewhere) and
// is shown as not present. A port number can be bound to a USB adapter by
// the adapter's stable name, so that it keeps finding the adapter whichever
// socket it is plugged into.
class CDialogComSelection : public CDialogEx
{
    Q_OBJECT

public:
    CDialogComSelection(const PortSettings& settings, QWidget* parent);
    // With the devices as another tree shows them (tests).
    CDialogComSelection(const PortSettings& settings, SerialDevices devices, QWidget* parent);
    ~CDialogComSelection() override;

    PortSettings Settings() const;

private:
    void ListPorts();
    void ListAdapters();
    void ShowPort(int number);
    // Binds the chosen port number to the chosen USB adapter's stable name,
    // or removes its binding; the lists then show what the numbers open.
    void BindAdapter();
    void Unbind();
    void AfterBindingChange(const QString& refusal);

    std::unique_ptr<Ui::CDialogComSelection> ui;
    const SerialDevices devices;
};

// Runs the port dialog; the settings chosen, or nothing when cancelled.
std::optional<PortSettings> SelectPort(const PortSettings& settings, QWidget* parent);
