#pragma once

class CVarenMixApp;
class Project;
class QString;
class QWidget;

// The File menu's project commands as the user meets them: the file
// dialogs, the questions and the messages around the project's own new,
// open and save operations.
class ProjectFileCommands
{
public:
    ProjectFileCommands(Project& project, CVarenMixApp& app);

    // Asks to save the current project first; then empties it.
    void New(QWidget* parent);
    // Asks to save the current project first; then reads the file chosen.
    void Open(QWidget* parent);
    // Reads path in place of the current project, telling the user when
    // the file could not be read or was converted.
    void OpenPath(QWidget* parent, const QString& path);
    // Saves under the project's file name, or asks for one. True when the
    // project was written.
    bool Save(QWidget* parent);
    // Asks for a file name and saves under it. True when the project was
    // written.
    bool SaveAs(QWidget* parent);
    // For modified projects: "Save changes to current project?". False when
    // the caller must abandon what it was doing: the user cancelled, or
    // chose to save and the project could not be written.
    bool AskSaveChanges(QWidget* parent);

private:
    // With the setting on, the machine list opens after New and Open.
    void ShowMachineListIfAutomatic();

    Project& project;
    CVarenMixApp& app;
};
