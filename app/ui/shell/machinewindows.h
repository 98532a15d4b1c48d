#pragma once

#include <array>
#include <functional>
#include <memory>

class CDialogEx;
class CThreadComm;
class QWidget;

// The nine windows the main window opens on the project's machines. Each
// exists at most once; the application creates it on first use and destroys
// it when it is closed through the application.
enum class MachineWindow {
    MachineList,
    CommSequence,
    StartStop,
    Alarms,
    Status,
    MachineDataFirst,
    MachineDataSecond,
    MachineText,
    MachineFirmware,
};

inline constexpr int MachineWindowCount = 9;

inline constexpr std::array<MachineWindow, MachineWindowCount> AllMachineWindows = {
    MachineWindow::MachineList,
    MachineWindow::StartStop,
    MachineWindow::CommSequence,
    MachineWindow::Alarms,
    MachineWindow::Status,
    MachineWindow::MachineDataFirst,
    MachineWindow::MachineDataSecond,
    MachineWindow::MachineText,
    MachineWindow::MachineFirmware,
};

// Builds a window; the machine list gets no thread (it never talks to a
// machine), every other window the communication thread.
using MachineWindowFactory = std::function<std::unique_ptr<CDialogEx>(CThreadComm* thread, QWidget* parent)>;

struct MachineWindowTraits
{
    // The window works on the current machine and cannot open without one.
    bool needsCurrentMachine;
    // The window's form is laid out for one size only.
    bool fixedSize;
};

MachineWindowTraits TraitsOf(MachineWindow window);

// The windows this build of the program contains. A window without a
// factory is not part of the build yet: its action stays disabled.
MachineWindowFactory DefaultFactoryOf(MachineWindow window);
