#pragma once

#include "shell/machinewindows.h"

#include <QStringList>

#include <array>
#include <vector>

class CVarenMixApp;

// The machine windows whose data can be printed or exported, in the order
// their lines follow one another: alarms, status, configuration data,
// protected configuration data.
inline constexpr std::size_t ReportWindowCount = 4;
inline constexpr std::array<MachineWindow, ReportWindowCount> ReportWindows{
    MachineWindow::Alarms, MachineWindow::Status, MachineWindow::MachineDataFirst, MachineWindow::MachineDataSecond};

// Of the report windows, those open and visible now, in report order.
std::vector<MachineWindow> OpenReportWindows(const CVarenMixApp& app);

// The lines of each of the chosen windows that is still open and visible,
// in report order whatever the order chosen.
QStringList WindowDataLines(const CVarenMixApp& app, const std::vector<MachineWindow>& chosen);
