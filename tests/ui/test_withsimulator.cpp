#include "uisimulatorfixture.h"

#include "shell/varenmix.h"

#include <QDir>
#include <QFile>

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

} // namespace
