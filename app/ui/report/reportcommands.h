#pragma once

class CVarenMixApp;
class QWidget;

// The File menu's print and export commands, over parent (printing: over
// the main window, in the print preview unless a print target is installed):
// the project ("Prin&t project", "Export project") and the data of the
// open machine windows ("Print data", "Export data"). Cancelling a dialog
// on the way ends the command silently; an export ends with
// "Action correctly executed" or the reason the file could not be written.
void PrintProject(const CVarenMixApp& app);
void ExportProject(const CVarenMixApp& app, QWidget* parent);
void PrintWindowData(const CVarenMixApp& app, QWidget* parent);
void ExportWindowData(const CVarenMixApp& app, QWidget* parent);
