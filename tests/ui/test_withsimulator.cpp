#include "listtesthelpers.h"
#include "uisimulatorfixture.h"

#include "lists/dialogprjelementlist.h"
#include "shell/varenmix.h"
#include "shell/varenmixapp.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

using WithSimulatorTest = UiTest::SimulatorFixture;

TEST_F(WithSimulatorTest, TheSampleMachinesPortOpensWhenItBecomesCurrent)
{
    main->OpenProjectFile(WriteSampleProject(1));
    EXPECT_EQ(ShownTitle(), QStringLiteral("sample.vmp - VarenMIX"));
    EXPECT_EQ(LabelText("CommLabel"), QStringLiteral("[ COM OFF ]"));

    ASSERT_TRUE(project.Machines().SetCurrentMachine(1, true));
    EXPECT_EQ(LabelText("MachineLabel"), QStringLiteral("[ Sample mixer ]"));
    EXPECT_EQ(LabelText("CommLabel"), QStringLiteral("[ COM ON ]"));

    project.Machines().SetCurrentMachine(1, false);
    EXPECT_EQ(LabelText("CommLabel"), QStringLiteral("[ COM OFF ]"));

    // A simulator that is gone leaves a link to nowhere: the port cannot be
    // opened.
    simulator->stop();
    QFile::link(QStringLiteral("/nonexistent/varenmix-pty"), QDir(PortFolder()).filePath(QStringLiteral("COM1")));
    project.Machines().SetCurrentMachine(1, true);
    EXPECT_EQ(LabelText("CommLabel"), QStringLiteral("[ COM OPEN ERROR ]"));
}

// As a technician does it: the project opens with its machine list, and
// "Connect" on the machine opens its port on the (simulated) mixer.
TEST_F(WithSimulatorTest, ConnectInTheMachineListOpensThePort)
{
    main->OpenProjectFile(WriteSampleProject(1));
    auto* list = qobject_cast<CDialogPrjElementList*>(app->Window(MachineWindow::MachineList));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->isVisible());
    UiTest::Find<QTableWidget>(list, "PrjListElementsTable")->selectRow(0);
    UiTest::Click(list, "PrjListCurrentButton");
    EXPECT_EQ(LabelText("CommLabel"), QStringLiteral("[ COM ON ]"));
    EXPECT_EQ(LabelText("MachineLabel"), QStringLiteral("[ Sample mixer ]"));

    UiTest::Click(list, "PrjListCurrentOffButton");
    EXPECT_EQ(LabelText("CommLabel"), QStringLiteral("[ COM OFF ]"));
    EXPECT_EQ(LabelText("MachineLabel"), QStringLiteral("[ No machine ]"));
}

} // namespace
