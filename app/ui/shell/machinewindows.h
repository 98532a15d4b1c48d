#pragma once

#include "userscontainer.h"

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

class CDialogEx;
class CThreadComm;
class QWidget;

// The windows the main window opens on the project's machines. Each exists at
// most once; the application creates it on first use and destroys it when it
// is closed through the application.
//
// Adding a window: its id here, its row in the table of machinewindows.cpp,
// and the window's own files. Everything else (the action, its place in the
// View menu and the tool bar, the current-machine check, the close order)
// follows from the row.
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

inline constexpr std::size_t MachineWindowCount = 9;

// Builds a window with the main window as parent. Windows that talk to a
// machine are given the communication thread; the machine list is not.
using MachineWindowFactory = std::function<std::unique_ptr<CDialogEx>(CThreadComm* thread, QWidget* parent)>;
using MachineWindowBuilder = std::unique_ptr<CDialogEx> (*)(CThreadComm* thread, QWidget* parent);

// The builder of a window class, for its row: a window constructed from
// (CThreadComm&, QWidget*) gets the thread (and is not built without one),
// any other is constructed from its parent alone.
template <typename Window>
std::unique_ptr<CDialogEx> BuildMachineWindow(CThreadComm* thread, QWidget* parent)
{
    if constexpr (std::is_constructible_v<Window, CThreadComm&, QWidget*>) {
        if (!thread)
            return nullptr;
        return std::make_unique<Window>(*thread, parent);
    } else {
        return std::make_unique<Window>(parent);
    }
}

// The main window's action that shows a window. Texts are translated in the
// context "StringTable"; the icon is a file name under ":/Resources/".
struct MachineWindowAction
{
    const char* text;
    const char* statusTip;
    const char* icon;
    // The protected window whose read right the user needs: without it the
    // action is hidden, and asking for the window anyway warns.
    std::optional<CUsersContainer::ProtectedWindow> readRight;
};

struct MachineWindowTraits
{
    // The window works on the current machine and cannot open without one;
    // it closes when the project has no current machine any more.
    bool needsCurrentMachine;
    // The window's form is laid out for one size only.
    bool fixedSize;
    // Closing the window cuts a running transfer short (a firmware download
    // leaves the machine without a program): the user is told to wait first.
    bool warnsWhenClosedDuringTransfer;
};

struct MachineWindowRow
{
    MachineWindow id;
    MachineWindowAction action;
    MachineWindowTraits traits;
    // Null while the window is not part of the program: its action is shown
    // disabled.
    MachineWindowBuilder build;
    // 0 closes first (see CloseOrder()).
    int closeRank;
    // The View menu and the tool bar show the windows in table order, with a
    // separator where the group changes.
    int menuGroup;
};

// Every machine window, in the order of the View menu and the tool bar.
const std::array<MachineWindowRow, MachineWindowCount>& MachineWindowTable();
const MachineWindowRow& RowOf(MachineWindow window);
// The order in which all windows are closed (before a project is replaced,
// when the main window closes, when the application ends).
std::array<MachineWindow, MachineWindowCount> CloseOrder();
