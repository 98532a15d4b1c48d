/*
 * Finds which report windows are open and visible and gathers their lines. Both functions walk
 * ReportWindows, so their output follows that order. A window the app does not have is treated
 * like a hidden one.
 */
#include "report/windowdata.h"

#include "common/dialogex.h"
#include "shell/varenmixapp.h"

#include <algorithm>

namespace {

const CDialogEx* OpenWindow(const CVarenMixApp& app, MachineWindow which)
{
    const CDialogEx* window = app.Window(which);
    return window && window->isVisible() ? window : nullptr;
}

} // namespace

std::vector<MachineWindow> OpenReportWindows(const CVarenMixApp& app)
{
    std::vector<MachineWindow> open;
    for (MachineWindow which : ReportWindows) {
        if (OpenWindow(app, which))
            open.push_back(which);
    }
    return open;
}

QStringList WindowDataLines(const CVarenMixApp& app, const std::vector<MachineWindow>& chosen)
{
    QStringList lines;
    for (MachineWindow which : ReportWindows) {
        if (std::find(chosen.begin(), chosen.end(), which) == chosen.end())
            continue;
        // The check is repeated here because a window chosen in the dialog may have been closed or
        // hidden since.
        if (const CDialogEx* window = OpenWindow(app, which))
            lines += window->ReportLines();
    }
    return lines;
}
