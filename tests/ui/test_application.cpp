/*
 * Tests how the application object manages machine windows through per-kind factories, with
 * FakeWindow built by InstallFake for each kind; it counts refreshes and can report a running
 * transfer. Tests show windows, change the current machine on the fixture's project and read the
 * main window's labels and the link's recorded calls. They cover building once and refreshing at
 * each show, destruction on hiding or with the main window, the need for a current machine, the
 * port following that machine, closing during a transfer, signal gating, and window geometry kept
 * in the settings store.
 */
#include "machine.h"
#include "project.h"
#include "uifixture.h"
#include "uitesthelpers.h"
#include "userscontainer.h"

#include "common/dialogex.h"
#include "shell/settingsstore.h"
#include "shell/varenmix.h"
#include "shell/varenmixapp.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// A machine window as later windows will be: it counts its refreshes and
// can pretend to be in the middle of a transfer.
class FakeWindow : public CDialogEx
{
public:
    // An empty geometryName remembers nothing; the unnamed window in the last test relies on this.
    explicit FakeWindow(QWidget* parent, const QString& geometryName = QString())
        : CDialogEx(parent)
    {
        // The resize comes before RememberGeometryAs, so a complete remembered geometry overrides
        // it, and a rejected one leaves exactly 200x100 for the geometry test to check.
        resize(200, 100);
        if (!geometryName.isEmpty())
            RememberGeometryAs(geometryName);
    }
    // Each show calls Refresh, so two shows of one window give refreshes == 2.
    void Refresh() override { ++refreshes; }
    // Setting transferring makes CloseAllWindows warn the user before closing this window.
    bool IsTransferRunning() const override { return transferring; }

    int refreshes = 0;
    bool transferring = false;
};

class ApplicationTest : public UiTest::Fixture
{
protected:
    // Installs a fake window for which and counts how often it is built.
    void InstallFake(MachineWindow which)
    {
        // The factory ignores the comm thread and builds with the given parent; counting each call
        // in built lets a test tell a reused window from a rebuilt one.
        app->SetWindowFactory(which, [this](CThreadComm*, QWidget* parent) {
            ++built;
            return std::make_unique<FakeWindow>(parent);
        });
    }
    // The cast holds only for kinds installed with InstallFake; when no window is open, Window
    // gives nullptr and so does this.
    FakeWindow* Fake(MachineWindow which) const { return static_cast<FakeWindow*>(app->Window(which)); }

    int built = 0;
};

TEST_F(ApplicationTest, AWindowIsBuiltOnceRefreshedAtEachShowAndDestroyedOnClose)
{
    InstallFake(MachineWindow::MachineList);
    // Installing a factory builds nothing; the window appears only at the first show.
    EXPECT_EQ(app->Window(MachineWindow::MachineList), nullptr);

    app->ShowWindow(MachineWindow::MachineList, true);
    // A second show of an open window reuses it: built stays 1 while refreshes reaches 2.
    app->ShowWindow(MachineWindow::MachineList, true);
    // QPointer becomes null when the window is deleted, which is how the check after hiding proves
    // destruction rather than mere hiding.
    QPointer<FakeWindow> window = Fake(MachineWindow::MachineList);
    ASSERT_TRUE(window);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(window->refreshes, 2);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->parentWidget(), main.get());
    EXPECT_FALSE(window->windowIcon().isNull());

    app->ShowWindow(MachineWindow::MachineList, false);
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(app->Window(MachineWindow::MachineList), nullptr);
}

TEST_F(ApplicationTest, AWindowNotInThisBuildOpensNothing)
{
    // An empty factory makes the kind unavailable, and showing it then opens nothing instead of
    // failing.
    app->SetWindowFactory(MachineWindow::MachineList, {});
    EXPECT_FALSE(app->IsWindowAvailable(MachineWindow::MachineList));
    app->ShowWindow(MachineWindow::MachineList, true);
    EXPECT_EQ(app->Window(MachineWindow::MachineList), nullptr);
}

TEST_F(ApplicationTest, TheMainWindowTakesItsWindowsWithItWhenDestroyed)
{
    InstallFake(MachineWindow::MachineList);
    app->ShowWindow(MachineWindow::MachineList, true);
    QPointer<FakeWindow> window = Fake(MachineWindow::MachineList);
    // Destroying the main window deletes its child windows too, and the app then reports neither.
    main.reset();
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(app->Window(MachineWindow::MachineList), nullptr);
    EXPECT_EQ(app->MainWindow(), nullptr);
}

TEST_F(ApplicationTest, MachineWindowsNeedACurrentMachineTheListDoesNot)
{
    // With no current machine, showing Alarms shows the message and never calls its factory, so
    // built stays 0; the machine list has no such need.
    InstallFake(MachineWindow::Alarms);
    InstallFake(MachineWindow::MachineList);
    UiTest::MessageSeen seen;
    UiTest::AnswerNextMessage(QMessageBox::Ok, &seen);
    app->ShowWindow(MachineWindow::Alarms, true);
    EXPECT_EQ(seen.title, QStringLiteral("VarenMIX"));
    EXPECT_EQ(seen.text, QStringLiteral("You need to set the current machine!"));
    EXPECT_EQ(app->Window(MachineWindow::Alarms), nullptr);
    EXPECT_EQ(built, 0);

    app->ShowWindow(MachineWindow::MachineList, true);
    EXPECT_NE(app->Window(MachineWindow::MachineList), nullptr);

    // Making machine 3 current renames the machine label, after which Alarms can open.
    AddMachine(3);
    project.Machines().SetCurrentMachine(3, true);
    EXPECT_EQ(LabelText("MachineLabel"), QStringLiteral("[ Machine 3 ]"));
    app->ShowWindow(MachineWindow::Alarms, true);
    EXPECT_NE(app->Window(MachineWindow::Alarms), nullptr);

    // Without a current machine only the machine list stays open.
    project.Machines().SetCurrentMachine(3, false);
    EXPECT_EQ(LabelText("MachineLabel"), QStringLiteral("[ No machine ]"));
    // Clearing the current machine closes Alarms on its own.
    EXPECT_EQ(app->Window(MachineWindow::Alarms), nullptr);
    EXPECT_NE(app->Window(MachineWindow::MachineList), nullptr);
}

TEST_F(ApplicationTest, ThePortFollowsTheCurrentMachine)
{
    // The third argument is the port, which the link later receives as port 4.
    AddMachine(2, QString(), 4);
    EXPECT_EQ(LabelText("CommLabel"), QStringLiteral("[ COM OFF ]"));

    project.Machines().SetCurrentMachine(2, true);
    // Each change of current machine records a call on the link; the last entry describes the
    // newest open or close.
    ASSERT_FALSE(link->calls.empty());
    EXPECT_TRUE(link->calls.back().hadMachine);
    EXPECT_EQ(link->calls.back().port, 4);
    EXPECT_TRUE(link->calls.back().open);
    EXPECT_EQ(LabelText("CommLabel"), QStringLiteral("[ COM ON ]"));

    project.Machines().SetCurrentMachine(2, false);
    EXPECT_FALSE(link->calls.back().open);
    EXPECT_EQ(LabelText("CommLabel"), QStringLiteral("[ COM OFF ]"));

    // With openSucceeds false the next open fails, and the label shows the error instead of COM
    // ON.
    link->openSucceeds = false;
    project.Machines().SetCurrentMachine(2, true);
    EXPECT_EQ(LabelText("CommLabel"), QStringLiteral("[ COM OPEN ERROR ]"));
}

TEST_F(ApplicationTest, ClosingTheFirmwareWindowDuringATransferTellsTheUserFirst)
{
    InstallFake(MachineWindow::MachineFirmware);
    AddMachine(1);
    project.Machines().SetCurrentMachine(1, true);
    app->ShowWindow(MachineWindow::MachineFirmware, true);
    // The window's title becomes the title of the warning box.
    Fake(MachineWindow::MachineFirmware)->setWindowTitle(QStringLiteral("Machine firmware"));
    Fake(MachineWindow::MachineFirmware)->transferring = true;

    UiTest::MessageSeen seen;
    UiTest::AnswerNextMessage(QMessageBox::Ok, &seen);
    // CloseAllWindows warns about the transfer, then closes the window anyway once the box is
    // answered.
    app->CloseAllWindows();
    EXPECT_EQ(seen.title, QStringLiteral("Machine firmware"));
    EXPECT_EQ(seen.text,
              QStringLiteral("Sending firmware... Wait for transmission to be terminated before closing "
                             "this message box!"));
    EXPECT_EQ(app->Window(MachineWindow::MachineFirmware), nullptr);
}

TEST_F(ApplicationTest, NewCurrentMachineIsSignalledOnlyWhileSignalsAreEnabled)
{
    QSignalSpy spy(app.get(), &CVarenMixApp::SignalNewCurrentMachine);
    app->SetCurrentMachineName(QStringLiteral("[ Mixer 1 ]"));
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(LabelText("MachineLabel"), QStringLiteral("[ Mixer 1 ]"));

    // With signals disabled the label still changes but no signal is emitted, so the count stays
    // 1.
    app->EnableSignals(false);
    app->SetCurrentMachineName(QStringLiteral("[ Mixer 2 ]"));
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(LabelText("MachineLabel"), QStringLiteral("[ Mixer 2 ]"));
}

TEST_F(ApplicationTest, StatusTextsReachTheMainWindowLabels)
{
    // The comm text gets brackets added, giving [ COM ON ], while the user text is shown as given.
    app->SetCommStatusText(QStringLiteral("COM ON"));
    app->SetUserText(QStringLiteral("[ Installer ]"));
    EXPECT_EQ(LabelText("CommLabel"), QStringLiteral("[ COM ON ]"));
    EXPECT_EQ(LabelText("UserLabel"), QStringLiteral("[ Installer ]"));
}

TEST_F(ApplicationTest, ARememberedGeometryIsRestoredOnlyWhenComplete)
{
    const QString name = QStringLiteral("DialogAlarms");
    // A zero in any of the four stored values leaves the window at its built size; only the first
    // case, all non-zero, is restored.
    const struct
    {
        int left, top, width, height;
        bool restored;
    } cases[] = {
        {40, 50, 300, 200, true}, {0, 50, 300, 200, false}, {40, 0, 300, 200, false},
        {40, 50, 0, 200, false},  {40, 50, 300, 0, false},
    };
    for (const auto& c : cases) {
        UiTest::WriteSetting(QStringLiteral("WindowSize/DialogAlarmsLeft"), c.left);
        UiTest::WriteSetting(QStringLiteral("WindowSize/DialogAlarmsTop"), c.top);
        UiTest::WriteSetting(QStringLiteral("WindowSize/DialogAlarmsWidth"), c.width);
        UiTest::WriteSetting(QStringLiteral("WindowSize/DialogAlarmsHeight"), c.height);
        // The window restores its geometry while it is being built, so each case needs a new
        // window after its settings are written.
        auto window = std::make_unique<FakeWindow>(nullptr, name);
        if (c.restored) {
            EXPECT_EQ(window->pos(), QPoint(c.left, c.top));
            EXPECT_EQ(window->size(), QSize(c.width, c.height));
        } else {
            // Streaming the four values names the failing case in the message.
            EXPECT_EQ(window->size(), QSize(200, 100)) << c.left << " " << c.top << " " << c.width << " " << c.height;
        }
    }
}

TEST_F(ApplicationTest, ADialogWritesItsGeometryBackWhenDestroyed)
{
    {
        // Leaving this scope destroys the window, and its destructor writes the last position and
        // size.
        FakeWindow window(nullptr, QStringLiteral("DialogMachineList"));
        window.move(70, 80);
        window.resize(420, 310);
    }
    EXPECT_EQ(SettingsStore::getWindowSize(QStringLiteral("DialogMachineListLeft")), 70);
    EXPECT_EQ(SettingsStore::getWindowSize(QStringLiteral("DialogMachineListTop")), 80);
    EXPECT_EQ(SettingsStore::getWindowSize(QStringLiteral("DialogMachineListWidth")), 420);
    EXPECT_EQ(SettingsStore::getWindowSize(QStringLiteral("DialogMachineListHeight")), 310);

    {
        FakeWindow unnamed(nullptr);
        unnamed.move(1, 2);
    }
    // A window with no name writes nothing; a key made from an empty name, the bare Left, still
    // reads 0.
    EXPECT_EQ(SettingsStore::getWindowSize(QStringLiteral("Left")), 0);
}

} // namespace
