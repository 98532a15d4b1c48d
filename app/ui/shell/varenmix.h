#pragma once

#include "shell/machinewindows.h"
#include "shell/projectfilecommands.h"

#include <QMainWindow>

#include <array>
#include <initializer_list>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QMenu;
class CVarenMixApp;
class CWindowCommMonitor;

// The program's main window: menus, tool bar and status bar. It holds no
// project state; every command goes to the application object, the project
// or the users.
class VarenMix : public QMainWindow
{
    Q_OBJECT

public:
    // The program's commands; the actions that show machine windows come
    // from the table of machine windows (machinewindows.h).
    enum class ActionId {
        New,
        Open,
        Save,
        SaveAs,
        ExportProject,
        ExportData,
        PrintProject,
        PrintData,
        Exit,
        Options,
        KeyFunctions,
        CommMonitor,
        About,
    };
    static constexpr int ActionCount = static_cast<int>(ActionId::About) + 1;
    // File, View, Tools and "?".
    static constexpr int MenuCount = 4;

    explicit VarenMix(CVarenMixApp& app, QWidget* parent = nullptr);
    ~VarenMix() override;

    QAction* Action(ActionId id) const { return actions[static_cast<std::size_t>(id)]; }
    QAction* Action(MachineWindow window) const { return windowActions[static_cast<std::size_t>(window)]; }

    // Status bar texts, as the communication thread, the users and the
    // machines report them.
    // The port state in the status bar; detail, when given, is its tool tip.
    void SetCommText(const QString& portText, const QString& detail = QString());
    void SetUserText(const QString& text);
    void SetMachineText(const QString& text);
    // "<project title> - VarenMIX", from the project, with a "*" after the
    // project's title while it has unsaved changes.
    void RefreshTitle();
    // Opens a project named on the command line.
    void OpenProjectFile(const QString& path);

public slots:
    void NewFile();
    void OpenFile();
    void SaveFile();
    void SaveFileAs();
    // The project and the data of the open machine windows, printed or
    // exported as text (report/reportcommands.h).
    void ExportProject();
    void ExportWindows();
    void Print();
    void PrintWindows();
    // Shows a machine window, once the user's rights allow it.
    void ShowMachineWindow(MachineWindow window);
    // The close request of "&Exit".
    void Exit();
    // The list of key functions, modal; refused while the machine list is
    // open.
    void KeyFunctionModify();
    // The options dialog, modal.
    void Option();
    // The communication monitor, non-modal: made on first use, then shown
    // again with the lines it kept.
    void ShowCommMonitor();
    void About();
    void SlotNewCurrentUser();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Closing the window ends the program once the project is safe.
    void closeEvent(QCloseEvent* event) override;
    // A new language: the menus, actions and status bar speak it at once.
    void changeEvent(QEvent* event) override;

private:
    bool MayCloseMachineWindows();
    struct ActionSpec;
    static const ActionSpec ActionTable[ActionCount];

    void CreateActions();
    void CreateWindowActions();
    void CreateMenus();
    void CreateToolBar();
    void CreateStatusBar();
    void CreateBackground();
    // Every text the window shows in the current language; run when it is
    // built and again after each change of language.
    void TranslateTexts();
    using Layout = std::initializer_list<std::optional<ActionId>>;
    template <typename Bar>
    void Fill(Bar* bar, Layout entries);
    // The machine windows' actions in table order, grouped by separators.
    template <typename Bar>
    void AddWindowActions(Bar* bar);

    CVarenMixApp& app;
    ProjectFileCommands fileCommands;
    std::array<QAction*, ActionCount> actions{};
    std::array<QAction*, MachineWindowCount> windowActions{};
    std::array<QMenu*, MenuCount> menus{};
    QLabel* commLabel = nullptr;
    QLabel* userLabel = nullptr;
    QLabel* machineLabel = nullptr;
    std::unique_ptr<CWindowCommMonitor> commMonitor;
};
