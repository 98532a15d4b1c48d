#include "shell/projectfilecommands.h"

#include "project.h"

#include "common/messagehelpers.h"
#include "common/stringtable.h"
#include "shell/appversion.h"
#include "shell/settingsstore.h"
#include "shell/varenmixapp.h"

#include <QFileDialog>
#include <QFileInfo>

namespace {

// The dialogs start at the project's file, else in the folder last used.
QString DialogStart(const Project& project)
{
    return project.FileName().isEmpty() ? project.LastPath() : project.FileName();
}

} // namespace

ProjectFileCommands::ProjectFileCommands(Project& project, CVarenMixApp& app)
    : project(project)
    , app(app)
{
}

void ProjectFileCommands::New(QWidget* parent)
{
    if (!AskSaveChanges(parent))
        return;
    project.NewProject();
    ShowMachineListIfAutomatic();
}

void ProjectFileCommands::Open(QWidget* parent)
{
    if (!AskSaveChanges(parent))
        return;
    const QString path =
        QFileDialog::getOpenFileName(parent, StringTable::tr("Open"), DialogStart(project), Project::FileFilter());
    if (!path.isEmpty())
        OpenPath(parent, path);
}

void ProjectFileCommands::OpenPath(QWidget* parent, const QString& path)
{
    const Project::OpenResult result = project.Open(path);
    const QString title = StringTable::tr("Open project");
    if (!result.ok)
        ShowError(parent, title, result.errorText);
    else if (!result.convertedText.isEmpty())
        ShowWarning(parent, title, result.convertedText);
    ShowMachineListIfAutomatic();
}

bool ProjectFileCommands::Save(QWidget* parent)
{
    if (project.FileName().isEmpty())
        return SaveAs(parent);
    QString error;
    if (project.Save(error))
        return true;
    ShowError(parent, StringTable::tr("Save project"), error);
    return false;
}

bool ProjectFileCommands::SaveAs(QWidget* parent)
{
    // The existing-file question is ours, asked about the name with its
    // extension, so the dialog must not ask about the name as typed.
    const QString chosen =
        QFileDialog::getSaveFileName(parent, StringTable::tr("Save as"), DialogStart(project), Project::FileFilter(),
                                     nullptr, QFileDialog::DontConfirmOverwrite);
    if (chosen.isEmpty())
        return false;
    const QString path = Project::WithProjectExtension(chosen);
    if (QFileInfo::exists(path)
        && AskQuestion(parent, QLatin1String(ProgramName),
                       StringTable::tr("File already exists. Do you want to replace it?"), QMessageBox::Yes,
                       QMessageBox::No)
            != QMessageBox::Yes)
        return false;

    // A project that could not be written keeps the name it had, so that
    // the title never names a file that does not hold it.
    const QString previousName = project.FileName();
    QString error;
    if (project.SaveAs(path, error))
        return true;
    project.SetFileName(previousName);
    ShowError(parent, StringTable::tr("Save project"), error);
    return false;
}

bool ProjectFileCommands::AskSaveChanges(QWidget* parent)
{
    if (!project.NeedsSaveQuestion())
        return true;
    switch (AskQuestion(parent, QLatin1String(ProgramName), StringTable::tr("Save changes to current project?"),
                        QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel)) {
    case QMessageBox::Yes:
        // Going on after a failed or cancelled save would lose the changes.
        return Save(parent);
    case QMessageBox::No:
        return true;
    default:
        return false;
    }
}

void ProjectFileCommands::ShowMachineListIfAutomatic()
{
    if (SettingsStore::isAutomaticMachineList())
        app.ShowWindow(MachineWindow::MachineList, true);
}
