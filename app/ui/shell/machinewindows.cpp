#include "shell/machinewindows.h"

#include "common/dialogex.h"

MachineWindowTraits TraitsOf(MachineWindow window)
{
    switch (window) {
    case MachineWindow::MachineList:
        return {false, false};
    case MachineWindow::Alarms:
        return {true, false};
    case MachineWindow::CommSequence:
    case MachineWindow::StartStop:
    case MachineWindow::Status:
    case MachineWindow::MachineDataFirst:
    case MachineWindow::MachineDataSecond:
    case MachineWindow::MachineText:
    case MachineWindow::MachineFirmware:
        break;
    }
    return {true, true};
}

MachineWindowFactory DefaultFactoryOf(MachineWindow window)
{
    switch (window) {
    case MachineWindow::MachineList:
    case MachineWindow::CommSequence:
    case MachineWindow::StartStop:
    case MachineWindow::Alarms:
    case MachineWindow::Status:
    case MachineWindow::MachineDataFirst:
    case MachineWindow::MachineDataSecond:
    case MachineWindow::MachineText:
    case MachineWindow::MachineFirmware:
        break;
    }
    return {};
}
