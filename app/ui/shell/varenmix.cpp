/*
 * Builds the main window from tables: ActionTable supplies the file, tool and help commands, and
 * MachineWindowTable supplies the window actions of the View menu and the tool bar. The
 * constructor creates the actions, menus, tool bar, status bar and background in that order, then
 * registers with the application and connects the user and project signals. TranslateTexts sets
 * every visible text and runs again on each language change. Project commands are passed to
 * ProjectFileCommands once the open machine windows have agreed to close and have been closed;
 * machine windows open through the application after a check of the current user's read right.
 */
#include "shell/varenmix.h"

#include "project.h"
#include "userscontainer.h"

#include "common/dialogex.h"
#include "common/messagehelpers.h"
#include "common/stringtable.h"
#include "config/dialogoption.h"
#include "lists/dialogprjelementlist.h"
#include "machine/windowcommmonitor.h"
#include "report/reportcommands.h"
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
#include <QPixmap>
#include <QStatusBar>
#include <QToolBar>

// One row of ActionTable: the untranslated texts and icon of a main-window action and the member
// it triggers; id doubles as the action's index into actions.
struct VarenMix::ActionSpec
{
    ActionId id;
    const char* text;
    // The shortcut is translated like the texts, so a language may choose its own keys; null
    // leaves the action without one.
    const char* shortcut;
    const char* statusTip;
    // A file name under ":/Resources/", or null for an action shown without an icon.
    const char* icon;
    // Null for a function that is not part of this build: its action is
    // shown, but disabled, so that it does not pretend to work.
    void (VarenMix::*slot)();
};

// One action a row.
// clang-format off
const VarenMix::ActionSpec VarenMix::ActionTable[ActionCount] = {
    {ActionId::New, QT_TRANSLATE_NOOP("StringTable", "&New"), QT_TRANSLATE_NOOP("StringTable", "Ctrl+N"),
     QT_TRANSLATE_NOOP("StringTable", "Creates a new project"), "filenew.png", &VarenMix::NewFile},
    {ActionId::Open, QT_TRANSLATE_NOOP("StringTable", "&Open"), QT_TRANSLATE_NOOP("StringTable", "Ctrl+O"),
     QT_TRANSLATE_NOOP("StringTable", "Opens an existing project"), "fileopen.png", &VarenMix::OpenFile},
    {ActionId::Save, QT_TRANSLATE_NOOP("StringTable", "&Save"), QT_TRANSLATE_NOOP("StringTable", "Ctrl+S"),
     QT_TRANSLATE_NOOP("StringTable", "Saves the project"), "filesave.png", &VarenMix::SaveFile},
    {ActionId::SaveAs, QT_TRANSLATE_NOOP("StringTable", "Sa&ve as"), nullptr,
     QT_TRANSLATE_NOOP("StringTable", "Saves the project with a new name"), nullptr, &VarenMix::SaveFileAs},
    {ActionId::ExportProject, QT_TRANSLATE_NOOP("StringTable", "Export project"), nullptr,
     QT_TRANSLATE_NOOP("StringTable", "Export project"), nullptr, &VarenMix::ExportProject},
    {ActionId::ExportData, QT_TRANSLATE_NOOP("StringTable", "Export data"), nullptr,
     QT_TRANSLATE_NOOP("StringTable", "Saves data of some windows as a text file"), nullptr,
     &VarenMix::ExportWindows},
    {ActionId::PrintProject, QT_TRANSLATE_NOOP("StringTable", "Prin&t project"),
     QT_TRANSLATE_NOOP("StringTable", "Ctrl+P"), QT_TRANSLATE_NOOP("StringTable", "Prints the project"), nullptr,
     &VarenMix::Print},
    {ActionId::PrintData, QT_TRANSLATE_NOOP("StringTable", "Print data"), nullptr,
     QT_TRANSLATE_NOOP("StringTable", "Prints data of some windows"), nullptr, &VarenMix::PrintWindows},
    {ActionId::Exit, QT_TRANSLATE_NOOP("StringTable", "&Exit"), QT_TRANSLATE_NOOP("StringTable", "Ctrl+E"),
     QT_TRANSLATE_NOOP("StringTable", "Quits the application; prompts to save project"), nullptr, &VarenMix::Exit},
    {ActionId::Options, QT_TRANSLATE_NOOP("StringTable", "Options"), nullptr,
     QT_TRANSLATE_NOOP("StringTable", "Displays the program options window"), nullptr, &VarenMix::Option},
    {ActionId::KeyFunctions, QT_TRANSLATE_NOOP("StringTable", "Machine keys functions"), nullptr,
     QT_TRANSLATE_NOOP("StringTable", "Displays the window to edit default functions of machine keys"), nullptr,
     &VarenMix::KeyFunctionModify},
    {ActionId::CommMonitor, QT_TRANSLATE_NOOP("StringTable", "Communication monitor"), nullptr,
     QT_TRANSLATE_NOOP("StringTable", "Shows every frame exchanged with the machine"), nullptr,
     &VarenMix::ShowCommMonitor},
    {ActionId::About, QT_TRANSLATE_NOOP("StringTable", "About"), QT_TRANSLATE_NOOP("StringTable", "Ctrl+I"),
     QT_TRANSLATE_NOOP("StringTable", "Displays program information"), nullptr, &VarenMix::About},
};
// clang-format on

namespace {

// The menus' titles, in the order of the menu bar.
enum MenuIndex { FileMenu, ViewMenu, ToolsMenu, HelpMenu };
// Indexed by MenuIndex; TranslateTexts walks it in step with menus.
const char* const MenuTitles[VarenMix::MenuCount] = {
    QT_TRANSLATE_NOOP("StringTable", "&File"),
    QT_TRANSLATE_NOOP("StringTable", "View"),
    QT_TRANSLATE_NOOP("StringTable", "Tools"),
    QT_TRANSLATE_NOOP("StringTable", "&?"),
};

QIcon ResourceIcon(const char* file)
{
    return QIcon(QStringLiteral(":/Resources/") + QLatin1String(file));
}

} // namespace

VarenMix::VarenMix(CVarenMixApp& app, QWidget* parent)
    : QMainWindow(parent)
    , app(app)
    , fileCommands(app.GetProject(), app)
{
    // The actions must exist before the menus and the tool bar, which only place them.
    CreateActions();
    CreateWindowActions();
    CreateMenus();
    CreateToolBar();
    CreateStatusBar();
    CreateBackground();
    app.RegisterMainWindow(this);
    connect(&app.Users(), &CUsersContainer::SignalNewCurrentUser, this, &VarenMix::SlotNewCurrentUser);
    // Nobody is logged on at start: the protected windows stay out of sight.
    app.Users().SetCurrentUser(QString());
    connect(&app.GetProject(), &Project::TitleChanged, this, &VarenMix::RefreshTitle);
    connect(&app.GetProject(), &Project::ModifiedChanged, this, &QWidget::setWindowModified);
    // Runs last among the set-up steps, since it fills in the texts of actions, menus, status
    // labels and the title, which must all exist by then.
    TranslateTexts();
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
    // Each action is stored at the index of its id, so Action(id) finds it; with one row for every
    // ActionId, every slot of actions is filled.
    for (const ActionSpec& row : ActionTable) {
        auto* action = new QAction(this);
        if (row.icon)
            action->setIcon(ResourceIcon(row.icon));
        if (row.slot)
            connect(action, &QAction::triggered, this, row.slot);
        else
            action->setEnabled(false);
        actions[static_cast<std::size_t>(row.id)] = action;
    }
}

void VarenMix::CreateWindowActions()
{
    for (const MachineWindowRow& row : MachineWindowTable()) {
        auto* action = new QAction(this);
        action->setIcon(ResourceIcon(row.action.icon));
        const MachineWindow window = row.id;
        // The id is captured by value, so each action shows its own window.
        connect(action, &QAction::triggered, this, [this, window] { ShowMachineWindow(window); });
        // Availability is read once, when the action is made.
        action->setEnabled(app.IsWindowAvailable(window));
        windowActions[static_cast<std::size_t>(window)] = action;
    }
}

template <typename Bar>
void VarenMix::Fill(Bar* bar, Layout entries)
{
    // An empty entry stands for a separator: {New, Open, nullopt} gives two actions followed by a
    // separator.
    for (const std::optional<ActionId>& entry : entries) {
        if (entry)
            bar->addAction(Action(*entry));
        else
            bar->addSeparator();
    }
}

template <typename Bar>
void VarenMix::AddWindowActions(Bar* bar)
{
    // previous holds the row before, so a separator goes only between rows of different groups,
    // never before the first row or after the last.
    const MachineWindowRow* previous = nullptr;
    for (const MachineWindowRow& row : MachineWindowTable()) {
        if (previous && previous->menuGroup != row.menuGroup)
            bar->addSeparator();
        bar->addAction(Action(row.id));
        previous = &row;
    }
}

void VarenMix::CreateMenus()
{
    // The menus are added untitled, in MenuIndex order; TranslateTexts gives them their titles.
    for (QMenu*& menu : menus)
        menu = menuBar()->addMenu(QString());
    const auto separator = std::nullopt;
    Fill(menus[FileMenu],
         {ActionId::New, ActionId::Open, ActionId::Save, ActionId::SaveAs, separator, ActionId::ExportProject,
          ActionId::ExportData, separator, ActionId::PrintProject, ActionId::PrintData, separator, ActionId::Exit});
    AddWindowActions(menus[ViewMenu]);
    menus[ToolsMenu]->addAction(Action(ActionId::Options));
    // The key-function editor changes what every machine's keys do; only an
    // installation that asks for it offers it.
    if (SettingsStore::isMachineKeyFunctionModify())
        menus[ToolsMenu]->addAction(Action(ActionId::KeyFunctions));
    menus[ToolsMenu]->addAction(Action(ActionId::CommMonitor));
    Fill(menus[HelpMenu], {ActionId::About});
}

void VarenMix::CreateToolBar()
{
    const auto separator = std::nullopt;
    QToolBar* toolBar = addToolBar(QString());
    toolBar->setObjectName(QStringLiteral("MainToolBar"));
    Fill(toolBar, {ActionId::New, ActionId::Open, ActionId::Save, separator});
    // The tool bar holds the very same window actions as the View menu, so hiding one for a user's
    // rights hides it in both places.
    AddWindowActions(toolBar);
}

void VarenMix::CreateStatusBar()
{
    // A status tip takes the place of "Ready" while the pointer is on a menu
    // entry or a tool button, and is taken back with an empty message when
    // the pointer leaves: "Ready" returns then.
    connect(statusBar(), &QStatusBar::messageChanged, this, [this](const QString& message) {
        if (message.isEmpty())
            statusBar()->showMessage(StringTable::tr("Ready"));
    });
    commLabel = new QLabel(this);
    commLabel->setObjectName(QStringLiteral("CommLabel"));
    userLabel = new QLabel(this);
    userLabel->setObjectName(QStringLiteral("UserLabel"));
    machineLabel = new QLabel(this);
    machineLabel->setObjectName(QStringLiteral("MachineLabel"));
    // Permanent widgets sit at the right edge and are never covered by status messages; from left
    // to right they show communication, user and machine.
    for (QLabel* label : {commLabel, userLabel, machineLabel}) {
        label->setAlignment(Qt::AlignCenter);
        label->setMinimumWidth(120);
        statusBar()->addPermanentWidget(label);
    }
    // Until the communication reports, the port reads "[ COM OFF ]".
    SetCommText(QStringLiteral("COM OFF"));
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

    // Find returns an empty string when neither search folder holds the file; the centre then
    // stays blank.
    const QString picture = ProgramFiles::Find(app.ProgramDirectory(), QStringLiteral("background.png"));
    if (!picture.isEmpty())
        image->setPixmap(QPixmap(picture));
}

void VarenMix::TranslateTexts()
{
    // The tables keep their texts untranslated and every call translates them again, so this
    // method alone covers a change of language.
    for (const ActionSpec& row : ActionTable) {
        QAction* action = Action(row.id);
        action->setText(StringTable::tr(row.text));
        // A null shortcut clears any key the action had.
        action->setShortcut(row.shortcut ? QKeySequence(StringTable::tr(row.shortcut)) : QKeySequence());
        action->setStatusTip(StringTable::tr(row.statusTip));
    }
    for (const MachineWindowRow& row : MachineWindowTable()) {
        QAction* action = Action(row.id);
        action->setText(StringTable::tr(row.action.text));
        action->setStatusTip(StringTable::tr(row.action.statusTip));
    }
    for (int menu = 0; menu < MenuCount; ++menu)
        menus[static_cast<std::size_t>(menu)]->setTitle(StringTable::tr(MenuTitles[menu]));
    // Puts the status line back to "Ready" in the current language.
    statusBar()->showMessage(StringTable::tr("Ready"));
    // "[ No machine ]" and "No title" are words of the program too.
    SetMachineText(app.GetProject().Machines().CurrentMachineName());
    RefreshTitle();
}

void VarenMix::changeEvent(QEvent* event)
{
    // Qt sends LanguageChange when a translator is installed or removed; the base class still
    // handles the event afterwards.
    if (event->type() == QEvent::LanguageChange)
        TranslateTexts();
    QMainWindow::changeEvent(event);
}

void VarenMix::SetCommText(const QString& portText, const QString& detail)
{
    // A portText of "COM3" shows as "[ COM3 ]"; detail goes to the tooltip.
    commLabel->setText(QStringLiteral("[ ") + portText + QStringLiteral(" ]"));
    commLabel->setToolTip(detail);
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
    // "[*]" is Qt's place for the modified mark: "*" while the project has
    // unsaved changes, nothing otherwise. A "[*]" in the file name itself is
    // doubled, which Qt shows as it is.
    const Project& project = app.GetProject();
    QString name = project.Title();
    name.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
    setWindowTitle(name + QLatin1String("[*] - ") + QLatin1String(ProgramName));
    setWindowModified(project.IsModified());
}

// A window whose transfer closing would cut short (a firmware download) asks
// first; the user may keep it running.
bool VarenMix::MayCloseMachineWindows()
{
    // Windows are asked in table order; the first one whose transfer the user keeps stops the
    // search, and later windows are not asked.
    for (const MachineWindowRow& row : MachineWindowTable()) {
        CDialogEx* window = app.Window(row.id);
        // A window that is not open has nothing to confirm.
        if (window && !window->ConfirmStopTransfer())
            return false;
    }
    return true;
}

void VarenMix::NewFile()
{
    if (!MayCloseMachineWindows())
        return;
    // The windows close before New asks about saving, and they stay closed if the user then
    // cancels.
    app.CloseAllWindows();
    fileCommands.New(this);
}

void VarenMix::OpenFile()
{
    if (!MayCloseMachineWindows())
        return;
    app.CloseAllWindows();
    fileCommands.Open(this);
}

void VarenMix::OpenProjectFile(const QString& path)
{
    // No window is asked about a running transfer here, and the project is replaced through
    // OpenPath, which asks nothing about unsaved changes.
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

void VarenMix::ExportProject()
{
    ::ExportProject(app, this);
}

void VarenMix::ExportWindows()
{
    // The export and print commands hand the application and, where needed, this window to the
    // report functions.
    ExportWindowData(app, this);
}

void VarenMix::Print()
{
    PrintProject(app);
}

void VarenMix::PrintWindows()
{
    PrintWindowData(app, this);
}

void VarenMix::ShowMachineWindow(MachineWindow window)
{
    // A window without a read right opens for anyone; CanRead is called here with true, whereas
    // SlotNewCurrentUser passes false.
    const std::optional<CUsersContainer::ProtectedWindow> right = RowOf(window).action.readRight;
    if (right && !app.Users().CanRead(this, *right, true))
        return;
    app.ShowWindow(window, true);
}

void VarenMix::KeyFunctionModify()
{
    // Both windows serve their list through the machine container, which
    // serves one list at a time.
    const CDialogEx* machineList = app.Window(MachineWindow::MachineList);
    // A machine list that is open but hidden does not block the editor; only a visible one does.
    if (machineList && machineList->isVisible()) {
        ShowWarning(this, QLatin1String(ProgramName), StringTable::tr("Close the machine list window!"));
        return;
    }
    RunKeyFunctionList(app.GetProject().Machines(), this);
}

void VarenMix::Exit()
{
    // close() passes through closeEvent, so Exit asks the same questions as closing the window
    // frame.
    close();
}

void VarenMix::Option()
{
    ShowOptions(app, this);
}

void VarenMix::ShowCommMonitor()
{
    // The monitor is created on first use and kept until this window is destroyed; later calls
    // only bring it forward.
    if (!commMonitor)
        commMonitor = std::make_unique<CWindowCommMonitor>(*app.ThreadComm(), this);
    commMonitor->show();
    commMonitor->raise();
    commMonitor->activateWindow();
}

void VarenMix::About()
{
    ShowAbout(this, StringTable::tr("About"),
              QStringLiteral("%1 %2").arg(QLatin1String(ProgramName), QLatin1String(ProgramVersion)));
}

void VarenMix::SlotNewCurrentUser()
{
    const CUsersContainer& users = app.Users();
    SetUserText(users.CurrentUserLabel());
    // Windows the user may not read are out of sight, in the menu and the
    // tool bar alike.
    for (const MachineWindowRow& row : MachineWindowTable()) {
        // Rows without a read right stay visible for every user.
        if (row.action.readRight)
            Action(row.id)->setVisible(users.CanRead(this, *row.action.readRight, false));
    }
}

void VarenMix::closeEvent(QCloseEvent* event)
{
    // The transfer question comes first, so that cancelling it leaves every window and the project
    // untouched.
    if (!MayCloseMachineWindows()) {
        event->ignore();
        return;
    }
    // The machine windows close first and stay closed even when the user
    // then cancels: they are rebuilt from the project on their next opening.
    app.CloseAllWindows();
    if (!fileCommands.AskSaveChanges(this)) {
        event->ignore();
        return;
    }
    // Signals are switched off only once the close is certain, after every question has been
    // answered.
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
