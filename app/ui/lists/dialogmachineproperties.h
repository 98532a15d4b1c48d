#pragma once

#include "lists/dialogcomselection.h"
#include "lists/propertydialog.h"

#include <QString>
#include <QtGlobal>

#include <memory>

class Machine;
enum class MachineList : quint32;

namespace Ui {
class CDialogMachineProperties;
}

// The checksum the machine properties show: the machine's data checksum,
// its manual-data checksum and the checksums of all its cycles added in
// 32-bit arithmetic.
quint32 MachinePropertiesChecksum(const Machine& machine);
// As the dialog shows it: a signed decimal number filled with "0" to ten
// characters.
QString MachinePropertiesChecksumText(const Machine& machine);

// Properties of a machine: description, address, serial port, configuration
// code and checksum, and the way to its four lists (cycles, machine cycles,
// cycle groups, machine keys), which are edited on this dialog's copy and
// kept only when the dialog is accepted. The list buttons are there for
// users with the write right on the machine properties.
class CDialogMachineProperties : public CPropertyDialog
{
    Q_OBJECT

public:
    CDialogMachineProperties(Machine& machine, QWidget* parent);
    ~CDialogMachineProperties() override;

    QStringList ReportLines() const override;

protected:
    Refusal ReadFields() override;

private:
    void EditPort();
    void ShowPort();
    void OpenList(MachineList list);
    void EditCycles();
    void EditCycleParameters();

    std::unique_ptr<Ui::CDialogMachineProperties> ui;
    Machine& machine;
    PortSettings port;
};
