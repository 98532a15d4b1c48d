/*
 * Implements the four print and export commands by pairing a source of lines with an output.
 * ProjectLines builds the whole project under a busy cursor; WindowLines asks which open windows
 * take part and gives nothing when cancelled. Print passes non-empty lines to PrintLines; Export
 * runs the save dialog and then reports success or the error. Either output ends without a message
 * when given no lines.
 */
#include "report/reportcommands.h"

#include "userscontainer.h"

#include "common/messagehelpers.h"
#include "common/stringtable.h"
#include "report/busycursor.h"
#include "report/dialogwindowdataselection.h"
#include "report/projectreport.h"
#include "report/reportexport.h"
#include "report/reportprinting.h"
#include "report/windowdata.h"
#include "shell/varenmixapp.h"

#include <optional>

namespace {

// Marked for translation only; the English text is passed along and translated by StringTable::tr
// where it is shown.
const char* const PrintProjectName = QT_TRANSLATE_NOOP("StringTable", "Prin&t project");
const char* const ExportProjectName = QT_TRANSLATE_NOOP("StringTable", "Export project");
const char* const PrintDataName = QT_TRANSLATE_NOOP("StringTable", "Print data");
const char* const ExportDataName = QT_TRANSLATE_NOOP("StringTable", "Export data");

QStringList ProjectLines(const CVarenMixApp& app)
{
    const BusyCursor busy;
    // Without the right to see a machine's cycle parameters the report
    // leaves them out, without a word: the rest of the project is still
    // the user's to print.
    const bool withCycleParameters = app.Users().CanRead(nullptr, CUsersContainer::CycleParametersWindow, false);
    return ProjectReportLines(app.GetProject(), withCycleParameters);
}

// The lines of the windows the user chooses; nothing when cancelled.
std::optional<QStringList> WindowLines(const CVarenMixApp& app, QWidget* parent)
{
    const std::optional<std::vector<MachineWindow>> chosen = SelectReportWindows(OpenReportWindows(app), parent);
    if (!chosen)
        return std::nullopt;
    // The busy cursor starts only after the selection dialog has closed, so it never shows while
    // the user is choosing.
    const BusyCursor busy;
    return WindowDataLines(app, *chosen);
}

void Export(const QStringList& lines, const char* title, QWidget* parent)
{
    if (lines.isEmpty())
        return;
    QString error;
    // False means the user cancelled the save dialog, and no message follows.
    if (!ExportLines(lines, error, parent))
        return;
    if (error.isEmpty())
        ShowInformation(parent, StringTable::tr(title), StringTable::tr("Action correctly executed"));
    else
        ShowWarning(parent, StringTable::tr(title), error);
}

void Print(const QStringList& lines, const char* name)
{
    // The result of PrintLines is not checked, so a cancelled or failed print ends without a
    // message.
    if (!lines.isEmpty())
        PrintLines(lines, StringTable::tr(name));
}

} // namespace

void PrintProject(const CVarenMixApp& app)
{
    Print(ProjectLines(app), PrintProjectName);
}

void ExportProject(const CVarenMixApp& app, QWidget* parent)
{
    Export(ProjectLines(app), ExportProjectName, parent);
}

void PrintWindowData(const CVarenMixApp& app, QWidget* parent)
{
    if (const std::optional<QStringList> lines = WindowLines(app, parent))
        Print(*lines, PrintDataName);
}

void ExportWindowData(const CVarenMixApp& app, QWidget* parent)
{
    if (const std::optional<QStringList> lines = WindowLines(app, parent))
        Export(*lines, ExportDataName, parent);
}
