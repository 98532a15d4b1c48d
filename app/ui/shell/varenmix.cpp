#include "shell/varenmix.h"

#include "project.h"
#include "userscontainer.h"

#include "common/dialogex.h"
#include "common/stringtable.h"
#include "shell/appversion.h"
#include "shell/dialoguserconnection.h"
#include "shell/programfiles.h"
#include "shell/settingsstore.h"
#include "shell/varenmixapp.h"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QStatusBar>
#include <QToolBar>

// How an action of the table comes to life.
enum class Availability {
    Ready,    // its slot works in this build
    Window,   // it opens a machine window: enabled when the window is built
    NotBuilt, // its function is not part of this build: shown, but disabled
};

struct VarenMix::ActionSpec
{
    ActionId id;
    const char* text;
    const char* shortcut;
    const char* statusTip;
    const char* icon;
    void (VarenMix::*slot)();
    Availability availability;
    MachineWindow window;
};

const VarenMix::ActionSpec VarenMix::ActionTable[ActionCount] = {
    {ActionId::New,
     QT_TRANSLATE_NOOP("StringTable", "&New"),
     QT_TRANSLATE_NOOP("StringTable", "Ctrl+N"),
     QT_TRANSLATE_NOOP("StringTable", "Creates a new project"),
     "filenew.png",
     &VarenMix::NewFile,
     Availability::Ready,
     {}},
    {ActionId::Open,
     QT_TRANSLATE_NOOP("StringTable", "&Open"),
     QT_TRANSLATE_NOOP("StringTable", "Ctrl+O"),
     QT_TRANSLATE_NOOP("StringTable", "Opens an existing project"),
     "fileopen.png",
     &VarenMix::OpenFile,
     Availability::Ready,
     {}},
    {ActionId::Save,
     QT_TRANSLATE_NOOP("StringTable", "&Save"),
     QT_TRANSLATE_NOOP("StringTable", "Ctrl+S"),
     QT_TRANSLATE_NOOP("StringTable", "Saves the project"),
     "filesave.png",
     &VarenMix::SaveFile,
     Availability::Ready,
     {}},
    {ActionId::SaveAs,
     QT_TRANSLATE_NOOP("StringTable", "Sa&ve as"),
     nullptr,
     QT_TRANSLATE_NOOP("StringTable", "Saves the project with a new name"),
     nullptr,
     &VarenMix::SaveFileAs,
     Availability::Ready,
     {}},
    {ActionId::ExportProject,
     QT_TRANSLATE_NOOP("StringTable", "Export project"),
     nullptr,
     QT_TRANSLATE_NOOP("StringTable", "Export project"),
     nullptr,
     nullptr,
     Availability::NotBuilt,
     {}},
    {ActionId::ExportData,
     QT_TRANSLATE_NOOP("StringTable", "Export data"),
     nullptr,
     QT_TRANSLATE_NOOP("StringTable", "Saves data of some windows as a text file"),
     nullptr,
     nullptr,
     Availability::NotBuilt,
     {}},
    {ActionId::PrintProject,
     QT_TRANSLATE_NOOP("StringTable", "Prin&t project"),
     QT_TRANSLATE_NOOP("StringTable", "Ctrl+P"),
     QT_TRANSLATE_NOOP("StringTable", "Prints the project"),
     nullptr,
     nullptr,
     Availability::NotBuilt,
     {}},
    {ActionId::PrintData,
     QT_TRANSLATE_NOOP("StringTable", "Print data"),
     nullptr,
     QT_TRANSLATE_NOOP("StringTable", "Prints data of some windows"),
     nullptr,
     nullptr,
     Availability::NotBuilt,
     {}},
    {ActionId::Machines, QT_TRANSLATE_NOOP("StringTable", "Machines"), nullptr,
     QT_TRANSLATE_NOOP("StringTable", "Displays the list of machines"), "project.png", &VarenMix::ShowMachine,
     Availability::Window, MachineWindow::MachineList},
    {ActionId::CommSequence, QT_TRANSLATE_NOOP("StringTable", "Send and receive project"), nullptr,
     QT_TRANSLATE_NOOP("StringTable", "Displays send and receive project window"), "send.png",
     &VarenMix::ShowCommSequence, Availability::Window, MachineWindow::CommSequence},
    {ActionId::StartStop, QT_TRANSLATE_NOOP("StringTable", "Start/Stop cycle"), nullptr,
     QT_TRANSLATE_NOOP("StringTable", "Displays the cycle Start/Stop window"), "StartStop.png",
     &VarenMix::ShowStartStop, Availability::Window, MachineWindow::StartStop},
    {ActionId::Alarms, QT_TRANSLATE_NOOP("StringTable", "Alarms"), nullptr,
     QT_TRANSLATE_NOOP("StringTable", "Displays machine alarms window"), "alarms.png", &VarenMix::ShowAlarms,
     Availability::Window, MachineWindow::Alarms},
    {ActionId::Status, QT_TRANSLATE_NOOP("StringTable", "Machine status"), nullptr,
     QT_TRANSLATE_NOOP("StringTable", "Displays the machine status window"), "Status.png", &VarenMix::ShowStatus,
     Availability::Window, MachineWindow::Status},
    {ActionId::MachineDataFirst, QT_TRANSLATE_NOOP("StringTable", "Machine configuration data"), nullptr,
     QT_TRANSLATE_NOOP("StringTable", "Displays machine configuration window"), "config.png",
     &VarenMix::ShowMachineDataFirst, Availability::Window, MachineWindow::MachineDataFirst},
    {ActionId::MachineDataSecond, QT_TRANSLATE_NOOP("StringTable", "Machine configuration data (protected)"), nullptr,
     QT_TRANSLATE_NOOP("StringTable", "Displays protected machine configuration data window"), "config_pro.png",
     &VarenMix::ShowMachineDataSecond, Availability::Window, MachineWindow::MachineDataSecond},
    {ActionId::MachineText, QT_TRANSLATE_NOOP("StringTable", "Machine display messages"), nullptr,
     QT_TRANSLATE_NOOP("StringTable", "Shows the machine display messages window"), "MachineText.png",
     &VarenMix::ShowMachineText, Availability::Window, MachineWindow::MachineText},
    {ActionId::MachineFirmware, QT_TRANSLATE_NOOP("StringTable", "Machine firmware"), nullptr,
     QT_TRANSLATE_NOOP("StringTable", "Displays the send machine firmware window"), "MachineFirmware.png",
     &VarenMix::ShowMachineFirmware, Availability::Window, MachineWindow::MachineFirmware},
    // Exit is the window's own close(), connected by hand below.
    {ActionId::Exit,
     QT_TRANSLATE_NOOP("StringTable", "&Exit"),
     QT_TRANSLATE_NOOP("StringTable", "Ctrl+E"),
     QT_TRANSLATE_NOOP("StringTable", "Quits the application; prompts to save project"),
     nullptr,
     nullptr,
     Availability::Ready,
     {}},
    {ActionId::Options,
     QT_TRANSLATE_NOOP("StringTable", "Options"),
     nullptr,
     QT_TRANSLATE_NOOP("StringTable", "Displays the program options window"),
     nullptr,
     nullptr,
     Availability::NotBuilt,
     {}},
    {ActionId::KeyFunctions,
     QT_TRANSLATE_NOOP("StringTable", "Machine keys functions"),
     nullptr,
     QT_TRANSLATE_NOOP("StringTable", "Displays the window to edit default functions of machine keys"),
     nullptr,
     nullptr,
     Availability::NotBuilt,
     {}},
    {ActionId::About,
     QT_TRANSLATE_NOOP("StringTable", "About"),
     QT_TRANSLATE_NOOP("StringTable", "Ctrl+I"),
     QT_TRANSLATE_NOOP("StringTable", "Displays program information"),
     nullptr,
     &VarenMix::About,
     Availability::Ready,
     {}},
};

VarenMix::VarenMix(CVarenMixApp& app, QWidget* parent)
    : QMainWindow(parent)
    , app(app)
    , fileCommands(app.GetProject(), app)
{
    CreateActions();
    CreateMenus();
    CreateToolBar();
    CreateStatusBar();
    CreateBackground();
    app.RegisterMainWindow(this);
    connect(&app.Users(), &CUsersContainer::SignalNewCurrentUser, this, &VarenMix::SlotNewCurrentUser);
    // Nobody is logged on at start: the protected windows stay out of sight.
    app.Users().SetCurrentUser(QString());
    connect(&app.GetProject(), &Project::TitleChanged, this, &QWidget::setWindowTitle);
    RefreshTitle();
    setWindowIcon(QIcon(QStringLiteral(":/Resources/VarenMix.png")));
}

VarenMix::~VarenMix()
{
    // The machine windows are children of this window: they must be gone,
    // through their owner, before Qt would delete them with it.
    app.CloseAllWindows();
    app.RegisterMainWindow(nullptr);
}

void VarenMix::CreateActions()
{
    for (const ActionSpec& row : ActionTable) {
        auto* action = new QAction(StringTable::tr(row.text), this);
        if (row.shortcut)
            action->setShortcut(QKeySequence(StringTable::tr(row.shortcut)));
        action->setStatusTip(StringTable::tr(row.statusTip));
        if (row.icon)
            action->setIcon(QIcon(QStringLiteral(":/Resources/") + QLatin1String(row.icon)));
        if (row.slot)
            connect(action, &QAction::triggered, this, row.slot);
        switch (row.availability) {
        case Availability::Ready:
            break;
        case Availability::Window:
            action->setEnabled(app.IsWindowAvailable(row.window));
            break;
        case Availability::NotBuilt:
            action->setEnabled(false);
            break;
        }
        actions[static_cast<std::size_t>(row.id)] = action;
    }
    connect(Action(ActionId::Exit), &QAction::triggered, this, &QWidget::close);
}

template <typename Bar>
void VarenMix::Fill(Bar* bar, Layout entries)
{
    for (const std::optional<ActionId>& entry : entries) {
        if (entry)
            bar->addAction(Action(*entry));
        else
            bar->addSeparator();
    }
}

void VarenMix::CreateMenus()
{
    const auto separator = std::nullopt;
    Fill(menuBar()->addMenu(StringTable::tr("&File")),
         {ActionId::New, ActionId::Open, ActionId::Save, ActionId::SaveAs, separator, ActionId::ExportProject,
          ActionId::ExportData, separator, ActionId::PrintProject, ActionId::PrintData, separator, ActionId::Exit});
    Fill(menuBar()->addMenu(StringTable::tr("View")),
         {ActionId::Machines, ActionId::MachineDataFirst, ActionId::MachineDataSecond, separator, ActionId::Alarms,
          ActionId::StartStop, ActionId::Status, separator, ActionId::CommSequence, ActionId::MachineText,
          ActionId::MachineFirmware});
    QMenu* tools = menuBar()->addMenu(StringTable::tr("Tools"));
    tools->addAction(Action(ActionId::Options));
    // The key-function editor changes what every machine's keys do; only an
    // installation that asks for it offers it.
    if (SettingsStore::isMachineKeyFunctionModify())
        tools->addAction(Action(ActionId::KeyFunctions));
    Fill(menuBar()->addMenu(StringTable::tr("&?")), {ActionId::About});
}

void VarenMix::CreateToolBar()
{
    const auto separator = std::nullopt;
    QToolBar* toolBar = addToolBar(QString());
    toolBar->setObjectName(QStringLiteral("MainToolBar"));
    Fill(toolBar,
         {ActionId::New, ActionId::Open, ActionId::Save, separator, ActionId::Machines, ActionId::MachineDataFirst,
          ActionId::MachineDataSecond, separator, ActionId::Alarms, ActionId::StartStop, ActionId::Status, separator,
          ActionId::CommSequence, ActionId::MachineText, ActionId::MachineFirmware});
}

void VarenMix::CreateStatusBar()
{
    statusBar()->showMessage(StringTable::tr("Ready"));
    commLabel = new QLabel(this);
    commLabel->setObjectName(QStringLiteral("CommLabel"));
    userLabel = new QLabel(this);
    userLabel->setObjectName(QStringLiteral("UserLabel"));
    machineLabel = new QLabel(this);
    machineLabel->setObjectName(QStringLiteral("MachineLabel"));
    for (QLabel* label : {commLabel, userLabel, machineLabel}) {
        label->setAlignment(Qt::AlignCenter);
        label->setMinimumWidth(120);
        statusBar()->addPermanentWidget(label);
    }
    SetCommText(QStringLiteral("COM OFF"));
    SetMachineText(app.GetProject().Machines().CurrentMachineName());
}

void VarenMix::CreateBackground()
{
    auto* central = new QWidget(this);
    auto* layout = new QGridLayout(central);
    auto* image = new QLabel(central);
    image->setObjectName(QStringLiteral("ImageLabel"));
    image->setAlignment(Qt::AlignCenter);
    layout->addWidget(image, 0, 0);
    setCentralWidget(central);

    const QString picture = ProgramFiles::Find(app.ProgramDirectory(), QStringLiteral("background.png"));
    if (!picture.isEmpty())
        image->setPixmap(QPixmap(picture));
}

void VarenMix::SetCommText(const QString& portText)
{
    commLabel->setText(QStringLiteral("[ ") + portText + QStringLiteral(" ]"));
}

void VarenMix::SetUserText(const QString& text)
{
    userLabel->setText(text);
}

void VarenMix::SetMachineText(const QString& text)
{
    machineLabel->setText(text);
}

void VarenMix::RefreshTitle()
{
    setWindowTitle(app.GetProject().WindowTitle());
}

void VarenMix::NewFile()
{
    app.CloseAllWindows();
    fileCommands.New(this);
}

void VarenMix::OpenFile()
{
    app.CloseAllWindows();
    fileCommands.Open(this);
}

void VarenMix::OpenProjectFile(const QString& path)
{
    app.CloseAllWindows();
    fileCommands.OpenPath(this, path);
}

void VarenMix::SaveFile()
{
    fileCommands.Save(this);
}

void VarenMix::SaveFileAs()
{
    fileCommands.SaveAs(this);
}

void VarenMix::ShowMachine()
{
    app.ShowWindow(MachineWindow::MachineList, true);
}
void VarenMix::ShowCommSequence()
{
    app.ShowWindow(MachineWindow::CommSequence, true);
}
void VarenMix::ShowStartStop()
{
    app.ShowWindow(MachineWindow::StartStop, true);
}
void VarenMix::ShowAlarms()
{
    app.ShowWindow(MachineWindow::Alarms, true);
}
void VarenMix::ShowStatus()
{
    app.ShowWindow(MachineWindow::Status, true);
}
void VarenMix::ShowMachineDataFirst()
{
    app.ShowWindow(MachineWindow::MachineDataFirst, true);
}
void VarenMix::ShowMachineDataSecond()
{
    if (app.Users().CanRead(this, CUsersContainer::ConfigurationDataWindow, true))
        app.ShowWindow(MachineWindow::MachineDataSecond, true);
}
void VarenMix::ShowMachineText()
{
    app.ShowWindow(MachineWindow::MachineText, true);
}
void VarenMix::ShowMachineFirmware()
{
    app.ShowWindow(MachineWindow::MachineFirmware, true);
}

void VarenMix::About()
{
    QMessageBox::about(this, StringTable::tr("About"),
                       QStringLiteral("%1 %2").arg(QLatin1String(ProgramName), QLatin1String(ProgramVersion)));
}

void VarenMix::SlotNewCurrentUser()
{
    const CUsersContainer& users = app.Users();
    SetUserText(users.CurrentUserLabel());
    Action(ActionId::MachineDataSecond)
        ->setVisible(users.CanRead(this, CUsersContainer::ConfigurationDataWindow, false));
}

void VarenMix::closeEvent(QCloseEvent* event)
{
    // The machine windows close first and stay closed even when the user
    // then cancels: they are rebuilt from the project on their next opening.
    app.CloseAllWindows();
    if (!fileCommands.AskSaveChanges(this)) {
        event->ignore();
        return;
    }
    app.EnableSignals(false);
    event->accept();
}

void VarenMix::keyPressEvent(QKeyEvent* event)
{
    // The logon has no menu entry: service staff know the keys.
    if (event->key() == Qt::Key_F11 && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)) {
        event->accept();
        ShowLogon(app.Users(), this);
        return;
    }
    QMainWindow::keyPressEvent(event);
}
