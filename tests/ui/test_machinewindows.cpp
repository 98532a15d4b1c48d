/*
 * Checks the table that describes every machine window, and how the main window and the
 * application use it. The table test requires each window id and each close rank to appear exactly
 * once, with a text, a status tip and a loadable icon, and requires RowOf to return the table's
 * own row. The fixture tests log on with every right. They check that each row's action is in the
 * View menu and the tool bar, is enabled only when the row can be built, and that a built window
 * opens at least as large as its form. A counting window replaces every factory to record the
 * order in which CloseAllWindows destroys them.
 */
#include "uifixture.h"

#include "common/dialogex.h"
#include "shell/machinewindows.h"
#include "shell/varenmix.h"
#include "shell/varenmixapp.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

namespace {

// A new machine window is one row of the table; these checks make sure a row
// cannot be left half filled in.
TEST(MachineWindowTable, EveryWindowHasExactlyOneCompleteRow)
{
    std::set<int> ids;
    std::set<int> closeRanks;
    for (const MachineWindowRow& row : MachineWindowTable()) {
        const int id = static_cast<int>(row.id);
        // insert(...).second is false on a duplicate, which reports the id held by two rows.
        EXPECT_TRUE(ids.insert(id).second) << "window " << id << " has two rows";
        EXPECT_TRUE(closeRanks.insert(row.closeRank).second) << "close rank " << row.closeRank << " used twice";
        ASSERT_NE(row.action.text, nullptr) << "window " << id;
        EXPECT_NE(row.action.statusTip, nullptr) << row.action.text;
        ASSERT_NE(row.action.icon, nullptr) << row.action.text;
        // The icon name is resolved under the ":/Resources/" prefix; a null 24x24 pixmap means the
        // image did not load.
        EXPECT_FALSE(QIcon(QStringLiteral(":/Resources/") + QLatin1String(row.action.icon)).pixmap(24, 24).isNull())
            << row.action.icon;
        // Compared by address: RowOf must give back the row held in the table, not a copy.
        EXPECT_EQ(&RowOf(row.id), &row);
    }
    // With the uniqueness checks above, each value from 0 to MachineWindowCount - 1 must appear
    // once as an id and once as a close rank.
    for (int id = 0; id < static_cast<int>(MachineWindowCount); ++id) {
        EXPECT_EQ(ids.count(id), 1u) << "window " << id << " has no row";
        EXPECT_EQ(closeRanks.count(id), 1u) << "no window closes at rank " << id;
    }
}

using MachineWindowsTest = UiTest::Fixture;

TEST_F(MachineWindowsTest, EveryWindowHasItsActionInTheViewMenuAndTheToolBar)
{
    // Menu 1 of the menu bar is View.
    const QMenu* view = main->menuBar()->actions().at(1)->menu();
    const QToolBar* toolBar = main->findChild<QToolBar*>();
    // A user with every right: no window refuses to be built, nor warns.
    ASSERT_EQ(users.Logon(QStringLiteral("Administrator"), QStringLiteral("KLMVtarnEbsol")),
              CUsersContainer::LogonResult::Accepted);
    for (const MachineWindowRow& row : MachineWindowTable()) {
        QAction* action = main->Action(row.id);
        ASSERT_NE(action, nullptr) << row.action.text;
        EXPECT_TRUE(view->actions().contains(action)) << row.action.text;
        EXPECT_TRUE(toolBar->actions().contains(action)) << row.action.text;
        // A window that is built can be opened; one that is not yet part of
        // the program is shown, but cannot be chosen.
        EXPECT_EQ(action->isEnabled(), row.build != nullptr) << row.action.text;
        if (row.build) {
            // The build function is called directly and must return a window.
            EXPECT_NE(row.build(app->ThreadComm(), main.get()), nullptr) << row.action.text;
        }
    }
}

// A fixed-size window keeps the size it has when first shown: that size must
// hold its whole form.
TEST_F(MachineWindowsTest, EveryWindowOpensLargeEnoughForItsForm)
{
    ASSERT_EQ(users.Logon(QStringLiteral("Administrator"), QStringLiteral("KLMVtarnEbsol")),
              CUsersContainer::LogonResult::Accepted);
    AddMachine(1);
    ASSERT_TRUE(project.Machines().SetCurrentMachine(1, true));
    for (const MachineWindowRow& row : MachineWindowTable()) {
        if (!row.build)
            continue;
        app->ShowWindow(row.id, true);
        const CDialogEx* window = app->Window(row.id);
        ASSERT_NE(window, nullptr) << row.action.text;
        // The window's actual size must be at least its form's minimum size hint in both
        // directions.
        const QSize needed = window->minimumSizeHint();
        EXPECT_GE(window->width(), needed.width()) << row.action.text;
        EXPECT_GE(window->height(), needed.height()) << row.action.text;
    }
}

// Records when it is destroyed.
class CountedWindow : public CDialogEx
{
public:
    CountedWindow(QWidget* parent, std::function<void()> destroyed)
        : CDialogEx(parent)
        , destroyed(std::move(destroyed))
    {
    }
    ~CountedWindow() override { destroyed(); }

private:
    std::function<void()> destroyed;
};

TEST_F(MachineWindowsTest, AllWindowsCloseInTheProgramsOrder)
{
    std::vector<MachineWindow> closed;
    for (const MachineWindowRow& row : MachineWindowTable()) {
        const MachineWindow window = row.id;
        // Each factory captures its window id by value and the list by reference; each window adds
        // its id when destroyed, so closed records the order of destruction.
        app->SetWindowFactory(window, [&closed, window](CThreadComm*, QWidget* parent) {
            return std::make_unique<CountedWindow>(parent, [&closed, window] { closed.push_back(window); });
        });
    }
    AddMachine(1);
    project.Machines().SetCurrentMachine(1, true);
    for (const MachineWindowRow& row : MachineWindowTable())
        app->ShowWindow(row.id, true);

    app->CloseAllWindows();
    using W = MachineWindow;
    // The windows were shown in table order; closing must follow this fixed order instead.
    EXPECT_EQ(closed,
              (std::vector<W>{W::MachineList, W::StartStop, W::CommSequence, W::Alarms, W::Status, W::MachineDataFirst,
                              W::MachineDataSecond, W::MachineText, W::MachineFirmware}));
}

} // namespace
