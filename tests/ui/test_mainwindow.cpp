/*
 * Checks the main window's fixed layout: the contents and order of the menus and the tool bar,
 * each action's shortcut, status tip and icon, and which actions need no machine. It also checks
 * the status bar's labels and its "Ready" text, the optional background picture, and the About
 * box. A "|" in an expected list marks a separator as ActionTexts reports it. Tests that depend on
 * a setting or on the program folder write it first and then call RebuildMainWindow. The
 * key-functions test shows that a later change of the setting has no effect without a rebuild.
 */
#include "project.h"
#include "uifixture.h"
#include "uitesthelpers.h"
#include "userscontainer.h"

#include "shell/varenmix.h"
#include "shell/varenmixapp.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QToolBar>

#include <gtest/gtest.h>

namespace {

using Id = VarenMix::ActionId;

class MainWindowTest : public UiTest::Fixture
{
protected:
    // Top-level menus by position: 0 File, 1 View, 2 Tools, 3 the "&?" menu.
    QMenu* Menu(int index) const { return main->menuBar()->actions().at(index)->menu(); }
};

TEST_F(MainWindowTest, MenusAndToolBarHoldTheirActionsInOrder)
{
    QStringList titles;
    for (QAction* menu : main->menuBar()->actions())
        titles << menu->text();
    EXPECT_EQ(titles, (QStringList{"&File", "View", "Tools", "&?"}));

    EXPECT_EQ(UiTest::ActionTexts(Menu(0)),
              (QStringList{"&New", "&Open", "&Save", "Sa&ve as", "|", "Export project", "Export data", "|",
                           "Prin&t project", "Print data", "|", "&Exit"}));
    EXPECT_EQ(UiTest::ActionTexts(Menu(1)),
              (QStringList{"Machines", "Machine configuration data", "Machine configuration data (protected)", "|",
                           "Alarms", "Start/Stop cycle", "Machine status", "|", "Send and receive project",
                           "Machine display messages", "Machine firmware"}));
    EXPECT_EQ(UiTest::ActionTexts(Menu(2)), (QStringList{"Options", "Communication monitor"}));
    EXPECT_EQ(UiTest::ActionTexts(Menu(3)), (QStringList{"About"}));

    // The window has exactly one tool bar, with an empty title.
    const QList<QToolBar*> bars = main->findChildren<QToolBar*>();
    ASSERT_EQ(bars.size(), 1);
    EXPECT_EQ(bars[0]->windowTitle(), QString());
    // The tool bar repeats the View menu but holds only New, Open and Save from File.
    EXPECT_EQ(
        UiTest::ActionTexts(bars[0]),
        (QStringList{"&New", "&Open", "&Save", "|", "Machines", "Machine configuration data",
                     "Machine configuration data (protected)", "|", "Alarms", "Start/Stop cycle", "Machine status", "|",
                     "Send and receive project", "Machine display messages", "Machine firmware"}));
}

TEST_F(MainWindowTest, TheKeyFunctionEditorIsOfferedOnlyWhenTheSettingAsksForIt)
{
    EXPECT_EQ(UiTest::ActionTexts(Menu(2)), (QStringList{"Options", "Communication monitor"}));
    // With the setting on, the key functions entry appears between Options and Communication
    // monitor after a rebuild.
    UiTest::WriteSetting(QStringLiteral("Settings/MachineKeyFunctionModify"), true);
    RebuildMainWindow();
    EXPECT_EQ(UiTest::ActionTexts(Menu(2)),
              (QStringList{"Options", "Machine keys functions", "Communication monitor"}));

    // The menu is fixed at start-up: changing the setting later changes nothing.
    UiTest::WriteSetting(QStringLiteral("Settings/MachineKeyFunctionModify"), false);
    EXPECT_EQ(UiTest::ActionTexts(Menu(2)),
              (QStringList{"Options", "Machine keys functions", "Communication monitor"}));
}

TEST_F(MainWindowTest, ActionsCarryTheirShortcutsTipsAndIcons)
{
    using Window = MachineWindow;
    // Each case gives the action, its shortcut in portable text (empty for none), its status tip,
    // and whether it carries an icon.
    const struct
    {
        const QAction* action;
        const char* shortcut;
        const char* tip;
        bool icon;
    } cases[] = {
        {main->Action(Id::New), "Ctrl+N", "Creates a new project", true},
        {main->Action(Id::Open), "Ctrl+O", "Opens an existing project", true},
        {main->Action(Id::Save), "Ctrl+S", "Saves the project", true},
        {main->Action(Id::SaveAs), "", "Saves the project with a new name", false},
        {main->Action(Id::ExportProject), "", "Export project", false},
        {main->Action(Id::ExportData), "", "Saves data of some windows as a text file", false},
        {main->Action(Id::PrintProject), "Ctrl+P", "Prints the project", false},
        {main->Action(Id::PrintData), "", "Prints data of some windows", false},
        {main->Action(Window::MachineList), "", "Displays the list of machines", true},
        {main->Action(Window::CommSequence), "", "Displays send and receive project window", true},
        {main->Action(Window::StartStop), "", "Displays the cycle Start/Stop window", true},
        {main->Action(Window::Alarms), "", "Displays machine alarms window", true},
        {main->Action(Window::Status), "", "Displays the machine status window", true},
        {main->Action(Window::MachineDataFirst), "", "Displays machine configuration window", true},
        {main->Action(Window::MachineDataSecond), "", "Displays protected machine configuration data window", true},
        {main->Action(Window::MachineText), "", "Shows the machine display messages window", true},
        {main->Action(Window::MachineFirmware), "", "Displays the send machine firmware window", true},
        {main->Action(Id::Exit), "Ctrl+E", "Quits the application; prompts to save project", false},
        {main->Action(Id::Options), "", "Displays the program options window", false},
        {main->Action(Id::KeyFunctions), "", "Displays the window to edit default functions of machine keys", false},
        {main->Action(Id::CommMonitor), "", "Shows every frame exchanged with the machine", false},
        {main->Action(Id::About), "Ctrl+I", "Displays program information", false},
    };
    for (const auto& c : cases) {
        const QAction* action = c.action;
        EXPECT_EQ(action->shortcut().toString(), QLatin1String(c.shortcut)) << action->text().toStdString();
        EXPECT_EQ(action->statusTip(), QLatin1String(c.tip));
        // An action expected without an icon must have a null icon, so icons are neither missing
        // nor added.
        EXPECT_EQ(!action->icon().isNull(), c.icon) << action->text().toStdString();
        if (c.icon) {
            // A non-null QIcon can still fail to draw; rendering 24x24 shows that the image loads.
            EXPECT_FALSE(action->icon().pixmap(24, 24).isNull()) << action->text().toStdString();
        }
    }
}

// Every function of the menus that needs no current machine works.
TEST_F(MainWindowTest, FunctionsWithoutAMachineAreEnabled)
{
    for (Id id : {Id::ExportProject, Id::ExportData, Id::PrintProject, Id::PrintData, Id::Exit, Id::Options, Id::CommMonitor,
              Id::About})
        EXPECT_TRUE(main->Action(id)->isEnabled()) << main->Action(id)->text().toStdString();
}

TEST_F(MainWindowTest, StatusBarStartsReadyWithItsThreeLabels)
{
    EXPECT_EQ(main->statusBar()->currentMessage(), QStringLiteral("Ready"));
    EXPECT_EQ(LabelText("CommLabel"), QStringLiteral("[ COM OFF ]"));
    EXPECT_EQ(LabelText("MachineLabel"), QStringLiteral("[ No machine ]"));
    // Labels are ordered left to right by x: communication, then user, then machine.
    const int comm = main->findChild<QLabel*>(QStringLiteral("CommLabel"))->x();
    const int user = main->findChild<QLabel*>(QStringLiteral("UserLabel"))->x();
    const int machine = main->findChild<QLabel*>(QStringLiteral("MachineLabel"))->x();
    EXPECT_LT(comm, user);
    EXPECT_LT(user, machine);
}

// A menu entry under the pointer shows its status tip in place of "Ready";
// when the pointer leaves it, the tip is taken back with an empty one.
TEST_F(MainWindowTest, ReadyComesBackWhenNoStatusTipIsShown)
{
    main->Action(Id::New)->showStatusText(main.get());
    EXPECT_EQ(main->statusBar()->currentMessage(), QStringLiteral("Creates a new project"));
    // The empty tip goes to the main window, which must put "Ready" back rather than leave the bar
    // blank.
    QStatusTipEvent left{QString()};
    QApplication::sendEvent(main.get(), &left);
    EXPECT_EQ(main->statusBar()->currentMessage(), QStringLiteral("Ready"));
}

TEST_F(MainWindowTest, TheBackgroundPictureBesideTheProgramIsShownWhenPresent)
{
    // An empty program folder has no picture, so the image label starts with a null pixmap.
    QTemporaryDir programDirectory;
    SetProgramDirectory(programDirectory.path());
    RebuildMainWindow();
    EXPECT_TRUE(main->findChild<QLabel*>(QStringLiteral("ImageLabel"))->pixmap().isNull());

    QImage picture(32, 16, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    // The picture must be named background.png in the program folder; after a rebuild the label
    // shows it at its own 32x16 size.
    ASSERT_TRUE(picture.save(QDir(programDirectory.path()).filePath(QStringLiteral("background.png"))));
    RebuildMainWindow();
    EXPECT_EQ(main->findChild<QLabel*>(QStringLiteral("ImageLabel"))->pixmap().size(), QSize(32, 16));
}

TEST_F(MainWindowTest, AboutNamesTheProgramAndItsVersion)
{
    UiTest::MessageSeen seen;
    UiTest::AnswerNextMessage(QMessageBox::Ok, &seen);
    main->Action(Id::About)->trigger();
    EXPECT_EQ(seen.title, QStringLiteral("About"));
    // The About box text is the program name followed by its version.
    EXPECT_EQ(seen.text, QStringLiteral("VarenMIX 3.4.0"));
}

} // namespace
