/*
 * Implements the one application object: the constructor registers it as the instance that
 * Instance() returns, gives each machine window slot the build function of its row in the machine
 * window table, and connects the thread's port text and the project's current machine to the
 * status bar. Each slot holds a factory and at most one built window. OpenWindow builds a window
 * on first use and reuses it after that, while CloseWindow closes and destroys it. A change of
 * current machine closes the windows that need one, moves the port, and tells listeners only while
 * signals are enabled. Log records are written only once SetPaths has named a state directory.
 */
#include "shell/varenmixapp.h"

#include "cthreadcomm.h"
#include "logfile.h"
#include "machine.h"
#include "modellog.h"
#include "portgateway.h"
#include "programversion.h"
#include "project.h"
#include "userscontainer.h"

#include "common/dialogex.h"
#include "common/messagehelpers.h"
#include "common/stringtable.h"
#include "shell/programfiles.h"
#include "shell/settingsstore.h"
#include "shell/varenmix.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {
// The living application object: set by the constructor and cleared at the very end of the
// destructor, so LogFrom and Instance see null before and after it.
CVarenMixApp* instance = nullptr;
}

CVarenMixApp::CVarenMixApp(Project& project, CUsersContainer& users, std::unique_ptr<PortGateway> gateway)
    : project(project)
    , users(users)
    , commThread(std::make_unique<CThreadComm>(std::move(gateway)))
{
    // A second object created while one lives would overwrite the pointer; the assertion stops
    // this in debug builds.
    Q_ASSERT(!instance);
    instance = this;
    // A refused protected window is told over the window that asked.
    users.SetWarningHandler([](QObject* parent, const QString& title, const QString& text) {
        ShowWarning(qobject_cast<QWidget*>(parent), title, text);
    });
    // A row with an empty build function leaves its slot unavailable (IsWindowAvailable returns
    // false) until SetWindowFactory supplies one.
    for (const MachineWindowRow& row : MachineWindowTable())
        SlotOf(row.id).factory = row.build;
    // The thread reports from its own thread: the text reaches the label
    // through the event loop.
    connect(commThread.get(), &CThreadComm::SignalPortTextChanged, this, &CVarenMixApp::SetCommStatusText);
    // A new current machine updates the status bar label, the open windows and the port through
    // SetCurrentMachineName.
    connect(&project.Machines(), &MachineContainer::CurrentMachineChanged, this, &CVarenMixApp::SetCurrentMachineName);
    // The model's internal faults belong in the same log as the program's.
    ModelLog::SetSink([](const char* sourceFile, int line, const char* text) { LogFrom(sourceFile, line, text); });
}

CVarenMixApp::~CVarenMixApp()
{
    // The windows remove their tasks from the thread before it ends.
    CloseAllWindows();
    commThread.reset();
    // The handlers installed by the constructor are removed so that neither the users container
    // nor the model calls into the program once this object is gone.
    users.SetWarningHandler({});
    ModelLog::SetSink({});
    RemoveTranslations();
    // Cleared last, so faults logged while windows close and the thread ends still reach the log.
    instance = nullptr;
}

CVarenMixApp* CVarenMixApp::Instance()
{
    return instance;
}

// A null text from VARENMIX_LOG becomes a null QString, so the record holds only its place.
void CVarenMixApp::LogFrom(const char* compilerPath, int line, const char* text)
{
    if (instance)
        instance->Log(LogFile::SourceName(compilerPath), line, QString::fromLatin1(text));
}

void CVarenMixApp::EnableSignals(bool on)
{
    // The flag gates SignalNewCurrentMachine; the thread is told the same state so that it gates
    // its own signals.
    signalsEnabled = on;
    commThread->SetApplicationRunning(on);
}

void CVarenMixApp::SetPaths(const QString& programPath, const QString& stateDirectory)
{
    // Only the executable's folder is kept; LoadTranslation looks for catalogues there through
    // ProgramFiles::Find.
    programDirectory = QFileInfo(programPath).absolutePath();
    // An empty state directory leaves the path empty, and Log then writes nothing.
    logFilePath = stateDirectory.isEmpty() ? QString() : QDir(stateDirectory).filePath(QStringLiteral("varenmix.log"));
}

void CVarenMixApp::SetDataFolder(const QString& folder)
{
    // The export dialogs start in the data folder; one that cannot be made
    // leaves them to start wherever the platform chooses.
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        dataDirectory.clear();
        return;
    }
    dataDirectory = QDir(folder).filePath(QStringLiteral("*.txt"));
}

void CVarenMixApp::LoadTranslation()
{
    // Without SetApplication no translator can be installed, so the call is logged as a fault and
    // nothing changes.
    if (!application) {
        VARENMIX_LOG();
        return;
    }
    // The old catalogues go first, so a changed setting replaces them instead of stacking. An
    // empty setting, a missing file or a failed load therefore leaves English.
    RemoveTranslations();
    const QString language = SettingsStore::getLanguage();
    if (language.isEmpty())
        return;
    const QString file = ProgramFiles::Find(programDirectory, language + QStringLiteral(".qm"));
    if (file.isEmpty())
        return;
    auto own = std::make_unique<QTranslator>();
    if (!own->load(file))
        return;
    // The setting names the file ("ITALIANO"); the catalogue knows its
    // language ("it_IT"), which names Qt's catalogue ("qt_it.qm"). Without
    // one the dialogs of Qt stay English, as before.
    auto qt = std::make_unique<QTranslator>();
    const bool qtLoaded = qt->load(QLocale(own->language()), QStringLiteral("qt"), QStringLiteral("_"),
                                   QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // Installed translators are kept so that RemoveTranslations can uninstall and free them; an
    // unloaded Qt catalogue is freed by its unique_ptr when the function returns.
    application->installTranslator(own.get());
    translators.push_back(std::move(own));
    if (qtLoaded) {
        application->installTranslator(qt.get());
        translators.push_back(std::move(qt));
    }
}

void CVarenMixApp::RemoveTranslations()
{
    // Without an application the translators are only freed, with nothing to uninstall.
    if (application) {
        for (const std::unique_ptr<QTranslator>& translator : translators)
            application->removeTranslator(translator.get());
    }
    translators.clear();
}

void CVarenMixApp::Log(const QString& sourceFile, int line, const QString& text) const
{
    if (logFilePath.isEmpty())
        return;
    // Each record is stamped with the current local time.
    LogFile::Append(logFilePath, QDateTime::currentDateTime(), sourceFile, line, text);
}

bool CVarenMixApp::CheckCurrentMachine()
{
    if (project.Machines().CurrentMachineId() != MachineContainer::NoMachine)
        return true;
    ShowWarning(mainWindow, QLatin1String(ProgramName), StringTable::tr("You need to set the current machine!"));
    return false;
}

void CVarenMixApp::SetCommStatusText(const QString& text)
{
    // The detail is read when the queued text arrives and becomes the label's tool tip.
    if (mainWindow)
        mainWindow->SetCommText(text, commThread->PortDetail());
}

void CVarenMixApp::SetUserText(const QString& text)
{
    if (mainWindow)
        mainWindow->SetUserText(text);
}

void CVarenMixApp::SetCurrentMachineName(const QString& name)
{
    if (mainWindow)
        mainWindow->SetMachineText(name);
    // Asked of the project rather than read from the name, which a machine
    // described as "No machine" would share.
    const std::unique_ptr<Machine> current = project.Machines().CurrentMachine();
    // Without a current machine, every window whose traits need one is closed, in CloseOrder.
    if (!current) {
        for (MachineWindow which : CloseOrder()) {
            if (RowOf(which).traits.needsCurrentMachine)
                CloseWindow(which);
        }
    }
    // The port follows the current machine: open while there is one.
    commThread->SetPort(current.get(), current != nullptr);
    // Before EnableSignals(true), a change still updates the label, the windows and the port, but
    // no signal is emitted.
    if (signalsEnabled)
        emit SignalNewCurrentMachine();
}

CVarenMixApp::WindowSlot& CVarenMixApp::SlotOf(MachineWindow which)
{
    // MachineWindow values index the fixed array of MachineWindowCount slots.
    return windows[static_cast<std::size_t>(which)];
}

const CVarenMixApp::WindowSlot& CVarenMixApp::SlotOf(MachineWindow which) const
{
    return windows[static_cast<std::size_t>(which)];
}

CDialogEx* CVarenMixApp::Window(MachineWindow which) const
{
    return SlotOf(which).window.get();
}

bool CVarenMixApp::IsWindowAvailable(MachineWindow which) const
{
    // Available means a factory is set, whether or not the window is built.
    return static_cast<bool>(SlotOf(which).factory);
}

void CVarenMixApp::SetWindowFactory(MachineWindow which, MachineWindowFactory factory)
{
    // A window built by the old factory is destroyed first, so the next open uses the new one.
    CloseWindow(which);
    SlotOf(which).factory = std::move(factory);
}

void CVarenMixApp::ShowWindow(MachineWindow which, bool show)
{
    if (show)
        OpenWindow(which);
    else
        CloseWindow(which);
}

bool CVarenMixApp::OpenWindow(MachineWindow which)
{
    const MachineWindowTraits& traits = RowOf(which).traits;
    WindowSlot& slot = SlotOf(which);
    // A missing factory, or a window that needs a current machine when there is none (after the
    // warning), returns false and builds nothing.
    if (!slot.factory)
        return false;
    if (traits.needsCurrentMachine && !CheckCurrentMachine())
        return false;
    // A factory that returns null is logged; the slot stays empty, so the next open tries again.
    if (!slot.window) {
        slot.window = slot.factory(commThread.get(), mainWindow);
        if (!slot.window) {
            VARENMIX_LOG();
            return false;
        }
    }
    CDialogEx* window = slot.window.get();
    // New and reused windows alike are prepared, refreshed with current data, then shown, raised
    // and activated, so a window hidden behind others comes to the front.
    PrepareWindow(window, traits.fixedSize);
    window->Refresh();
    window->show();
    window->raise();
    window->activateWindow();
    return true;
}

void CVarenMixApp::CloseWindow(MachineWindow which)
{
    WindowSlot& slot = SlotOf(which);
    if (!slot.window)
        return;
    // The notice appears only for windows whose traits ask for it, and only while their transfer
    // runs.
    if (RowOf(which).traits.warnsWhenClosedDuringTransfer && slot.window->IsTransferRunning()) {
        ShowInformation(slot.window.get(), slot.window->windowTitle(),
                        StringTable::tr("Sending firmware... Wait for transmission to be terminated "
                                        "before closing this message box!"));
    }
    slot.window->close();
    // Resetting destroys the window, so the next ShowWindow builds a fresh one.
    slot.window.reset();
}

void CVarenMixApp::CloseAllWindows()
{
    // The destructor relies on this to remove every window before the thread is reset.
    for (MachineWindow which : CloseOrder())
        CloseWindow(which);
}
