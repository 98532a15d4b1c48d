// The VarenMix program. Usage: VarenMix [project.vmp]

#include "DataDirectory.h"
#include "KovrinPlatform.h"
#include "programsettings.h"
#include "project.h"
#include "userscontainer.h"

#include "shell/settingsstore.h"
#include "shell/varenmix.h"
#include "shell/varenmixapp.h"

#include <QApplication>
#include <QSettings>
#include <QStringList>

#include <memory>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);

    Project project;
    CUsersContainer users;
    {
        // An administrator may replace the built-in passwords.
        QSettings settings{QLatin1String(ProgramSettings::kOrganisation), QLatin1String(ProgramSettings::kApplication)};
        users.ApplyPasswordSettings(settings);
    }
    CVarenMixApp app(project, users);
    app.SetApplication(&application);
    app.EnableSignals(true);
    app.SetPaths(QCoreApplication::applicationFilePath(), QString::fromStdString(StateDirectory()));
    app.SetDataFolder(QString::fromStdString(DefaultDataDirectory()));
    project.NewProject();
    app.LoadTranslation();

    auto mainWindow = std::make_unique<VarenMix>(app);
    mainWindow->RefreshTitle();
    mainWindow->showMaximized();
    const QStringList arguments = QCoreApplication::arguments();
    // Opening a project shows the machine list by itself (when the setting
    // asks for it); a start without one shows it for the new project.
    if (arguments.size() > 1)
        mainWindow->OpenProjectFile(arguments.at(1));
    else if (SettingsStore::isAutomaticMachineList())
        app.ShowWindow(MachineWindow::MachineList, true);

    QObject::connect(&application, &QApplication::lastWindowClosed, &application, &QApplication::quit);
    const int result = application.exec();
    mainWindow.reset();
    return result;
}
