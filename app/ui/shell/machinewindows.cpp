/*
 * Holds the one table describing each machine window: its id, menu texts and icon (one row also
 * names a CUsersContainer window), three flags, the function that builds it, its close rank and
 * one more number. MachineWindowTable exposes the whole table, RowOf finds a row by id, and
 * CloseOrder turns the close ranks into the order in which windows are closed.
 */
#include "shell/machinewindows.h"

#include "common/dialogex.h"
#include "config/dialogmachinedatafirst.h"
#include "config/dialogmachinedatasecond.h"
#include "lists/dialogprjelementlist.h"
#include "machine/dialogalarms.h"
#include "machine/dialogcommsequence.h"
#include "machine/dialogmachinefirmware.h"
#include "machine/dialogmachinestatus.h"
#include "machine/dialogmachinetextex.h"
#include "machine/dialogstartstopsequence.h"

#include <QtGlobal>

#include <algorithm>

namespace {

// The close order (closeRank) is the program's documented one, which
// CloseAllWindows has always followed: the machine list, start/stop, send and
// receive, alarms, status, the two configuration windows, display messages,
// firmware. Closing shows nothing but the firmware window's request to wait
// for a running download, which thus comes last, once every other window is
// gone.
// One window a row.
// clang-format off
const std::array<MachineWindowRow, MachineWindowCount> Table = {{
    {MachineWindow::MachineList,
     {QT_TRANSLATE_NOOP("StringTable", "Machines"),
      QT_TRANSLATE_NOOP("StringTable", "Displays the list of machines"), "project.png", {}},
     {false, false, false}, &BuildMachineListWindow, 0, 0},
    {MachineWindow::MachineDataFirst,
     {QT_TRANSLATE_NOOP("StringTable", "Machine configuration data"),
      QT_TRANSLATE_NOOP("StringTable", "Displays machine configuration window"), "config.png", {}},
     {true, true, false}, &BuildMachineWindow<CDialogMachineDataFirst>, 5, 0},
    {MachineWindow::MachineDataSecond,
     {QT_TRANSLATE_NOOP("StringTable", "Machine configuration data (protected)"),
      QT_TRANSLATE_NOOP("StringTable", "Displays protected machine configuration data window"), "config_pro.png",
      CUsersContainer::ConfigurationDataWindow},
     {true, true, false}, &BuildMachineWindow<CDialogMachineDataSecond>, 6, 0},
    {MachineWindow::Alarms,
     {QT_TRANSLATE_NOOP("StringTable", "Alarms"),
      QT_TRANSLATE_NOOP("StringTable", "Displays machine alarms window"), "alarms.png", {}},
     {true, false, false}, &BuildMachineWindow<CDialogAlarms>, 3, 1},
    {MachineWindow::StartStop,
     {QT_TRANSLATE_NOOP("StringTable", "Start/Stop cycle"),
      QT_TRANSLATE_NOOP("StringTable", "Displays the cycle Start/Stop window"), "StartStop.png", {}},
     {true, true, false}, &BuildMachineWindow<CDialogStartStopSequence>, 1, 1},
    {MachineWindow::Status,
     {QT_TRANSLATE_NOOP("StringTable", "Machine status"),
      QT_TRANSLATE_NOOP("StringTable", "Displays the machine status window"), "Status.png", {}},
     {true, true, false}, &BuildMachineWindow<CDialogMachineStatus>, 4, 1},
    {MachineWindow::CommSequence,
     {QT_TRANSLATE_NOOP("StringTable", "Send and receive project"),
      QT_TRANSLATE_NOOP("StringTable", "Displays send and receive project window"), "send.png", {}},
     {true, true, false}, &BuildMachineWindow<CDialogCommSequence>, 2, 2},
    {MachineWindow::MachineText,
     {QT_TRANSLATE_NOOP("StringTable", "Machine display messages"),
      QT_TRANSLATE_NOOP("StringTable", "Shows the machine display messages window"), "MachineText.png", {}},
     {true, true, false}, BuildMachineWindow<CDialogMachineTextEx>, 7, 2},
    {MachineWindow::MachineFirmware,
     {QT_TRANSLATE_NOOP("StringTable", "Machine firmware"),
      QT_TRANSLATE_NOOP("StringTable", "Displays the send machine firmware window"), "MachineFirmware.png", {}},
     {true, true, true}, BuildMachineWindow<CDialogMachineFirmware>, 8, 2},
}};
// clang-format on

} // namespace

// Returns a reference to the one static table, so rows stay valid for the whole run.
const std::array<MachineWindowRow, MachineWindowCount>& MachineWindowTable()
{
    return Table;
}

const MachineWindowRow& RowOf(MachineWindow window)
{
    // A linear search that compares ids only; the first row with a matching id wins.
    const auto row = std::find_if(Table.begin(), Table.end(),
                                  [window](const MachineWindowRow& candidate) { return candidate.id == window; });
    // Every window id is expected to have a row, and a missing one stops debug builds here.
    Q_ASSERT(row != Table.end());
    return *row;
}

// Each row writes its id into the slot of its rank. For example, the machine list (rank 0) comes
// first, alarms fills slot 3, status slot 4 and firmware (rank 8) comes last.
std::array<MachineWindow, MachineWindowCount> CloseOrder()
{
    // Value-initialized, so a rank that no row claims leaves that slot at the enum's zero value.
    std::array<MachineWindow, MachineWindowCount> order{};
    for (const MachineWindowRow& row : Table) {
        // Ranks must lie in 0 to MachineWindowCount - 1; if two rows shared a rank, the later
        // row's id would win that slot.
        Q_ASSERT(row.closeRank >= 0 && static_cast<std::size_t>(row.closeRank) < MachineWindowCount);
        order[static_cast<std::size_t>(row.closeRank)] = row.id;
    }
    return order;
}
