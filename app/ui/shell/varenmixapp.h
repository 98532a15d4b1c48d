#pragma once

#include "portgateway.h"

#include "shell/machinewindows.h"

#include <QObject>
#include <QString>

#include <array>
#include <memory>
#include <vector>

class CDialogEx;
class CThreadComm;
class CUsersContainer;
class Project;
class QApplication;
class QTranslator;
class VarenMix;

// The program's one application object: its paths, translation, log, the
// registry of the machine windows and the links between the main window and
// the rest of the program. Every window reaches it through Instance().
class CVarenMixApp : public QObject
{
    Q_OBJECT

public:
    // Starts the communication thread, which talks to the machines through
    // gateway (the program's communication gateway when none is given).
    CVarenMixApp(Project& project, CUsersContainer& users, std::unique_ptr<PortGateway> gateway = nullptr);
    ~CVarenMixApp() override;

    CVarenMixApp(const CVarenMixApp&) = delete;
    CVarenMixApp& operator=(const CVarenMixApp&) = delete;

    // The living application object, or null outside its lifetime.
    static CVarenMixApp* Instance();
    // Writes a log record for a call site when an application object exists;
    // the model's records bring a short text.
    static void LogFrom(const char* compilerPath, int line, const char* text = nullptr);

    void SetApplication(QApplication* application) { this->application = application; }
    QApplication* Application() const { return application; }
    // SignalNewCurrentMachine() and the communication thread's signals are
    // emitted only while signals are enabled: from the start of the program
    // until the main window accepts its close.
    void EnableSignals(bool on);
    bool SignalsEnabled() const { return signalsEnabled; }

    // programPath is the executable; the log goes to stateDirectory.
    void SetPaths(const QString& programPath, const QString& stateDirectory);
    QString ProgramDirectory() const { return programDirectory; }
    QString LogFilePath() const { return logFilePath; }
    // The local data folder followed by "*.txt" (the start of the text
    // export dialogs); empty when the folder cannot be created.
    QString DataDirectory() const { return dataDirectory; }
    void SetDataFolder(const QString& folder);

    // (Re)installs the translation of the language setting; without a
    // setting or a file for it the built-in English texts stay.
    void LoadTranslation();

    void Log(const QString& sourceFile, int line, const QString& text = QString()) const;

    // True when the project has a current machine; otherwise warns that
    // one must be chosen first.
    bool CheckCurrentMachine();

    // Status bar texts. GUI thread only: the communication thread reaches
    // SetCommStatusText through its queued SignalPortTextChanged().
    void SetCommStatusText(const QString& text);
    void SetUserText(const QString& text);
    void SetCurrentMachineName(const QString& name);

    // Shows (creating it on first use, refreshing it and bringing it to the
    // front) or closes and destroys one machine window.
    void ShowWindow(MachineWindow which, bool show);
    void CloseAllWindows();
    CDialogEx* Window(MachineWindow which) const;
    bool IsWindowAvailable(MachineWindow which) const;
    // Replaces how a window is built (the windows of this build by default).
    void SetWindowFactory(MachineWindow which, MachineWindowFactory factory);

    Project& GetProject() const { return project; }
    CUsersContainer& Users() const { return users; }
    CThreadComm* ThreadComm() const { return commThread.get(); }

    void RegisterMainWindow(VarenMix* window) { mainWindow = window; }
    VarenMix* MainWindow() const { return mainWindow; }

signals:
    void SignalNewCurrentMachine();

private:
    struct WindowSlot
    {
        MachineWindowFactory factory;
        std::unique_ptr<CDialogEx> window;
    };

    WindowSlot& SlotOf(MachineWindow which);
    const WindowSlot& SlotOf(MachineWindow which) const;
    bool OpenWindow(MachineWindow which);
    void CloseWindow(MachineWindow which);
    void RemoveTranslations();

    Project& project;
    CUsersContainer& users;
    bool signalsEnabled = false;
    QString programDirectory;
    QString logFilePath;
    QString dataDirectory;
    QApplication* application = nullptr;
    VarenMix* mainWindow = nullptr;
    std::array<WindowSlot, MachineWindowCount> windows;
    std::unique_ptr<CThreadComm> commThread;
    // The program's catalogue of the language setting, then Qt's own for the
    // same language (file dialogs, standard buttons); empty for English.
    std::vector<std::unique_ptr<QTranslator>> translators;
};

// Records the place of a fault that ordinary operation never reaches.
#define VARENMIX_LOG() CVarenMixApp::LogFrom(__FILE__, __LINE__)
