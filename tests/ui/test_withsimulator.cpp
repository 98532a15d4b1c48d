#include "project.h"
#include "sampleproject.h"
#include "Simulator.h"
#include "uitesthelpers.h"
#include "userscontainer.h"

#include "shell/varenmix.h"
#include "shell/varenmixapp.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The program as scripts/run starts it: the sample project, its machine on
// COM1, and a simulated mixer linked as COM1, reached through the program's
// own communication gateway.
class WithSimulatorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UiTest::ClearSettings();
        qputenv("MIXPORTDIR", QDir(folder.path()).filePath(QStringLiteral("ports")).toLocal8Bit());
        mixersim::Options options;
        options.comNumber = 1;
        options.portDir = QDir(folder.path()).filePath(QStringLiteral("ports")).toStdString();
        simulator = std::make_unique<mixersim::Simulator>(options);
        ASSERT_TRUE(simulator->start()) << simulator->lastError();

        Project sample;
        ASSERT_EQ(SampleProject::Build(sample, 1), QString());
        QString error;
        samplePath = QDir(folder.path()).filePath(QStringLiteral("sample.vmp"));
        ASSERT_TRUE(sample.SaveAs(samplePath, error)) << error.toStdString();

        app = std::make_unique<CVarenMixApp>(project, users);
        app->SetApplication(qApp);
        app->EnableSignals(true);
        main = std::make_unique<VarenMix>(*app);
    }
    void TearDown() override
    {
        main.reset();
        app.reset();
        simulator.reset();
        qunsetenv("MIXPORTDIR");
    }

    QString CommLabel() const { return main->findChild<QLabel*>(QStringLiteral("CommLabel"))->text(); }

    QTemporaryDir folder;
    QString samplePath;
    std::unique_ptr<mixersim::Simulator> simulator;
    Project project;
    CUsersContainer users;
    std::unique_ptr<CVarenMixApp> app;
    std::unique_ptr<VarenMix> main;
};

TEST_F(WithSimulatorTest, TheSampleMachinesPortOpensWhenItBecomesCurrent)
{
    main->OpenProjectFile(samplePath);
    EXPECT_EQ(main->windowTitle(), QStringLiteral("sample.vmp - VarenMIX"));
    EXPECT_EQ(CommLabel(), QStringLiteral("[ COM OFF ]"));

    ASSERT_TRUE(project.Machines().SetCurrentMachine(1, true));
    EXPECT_EQ(main->findChild<QLabel*>(QStringLiteral("MachineLabel"))->text(), QStringLiteral("[ Sample mixer ]"));
    EXPECT_EQ(CommLabel(), QStringLiteral("[ COM ON ]"));

    project.Machines().SetCurrentMachine(1, false);
    EXPECT_EQ(CommLabel(), QStringLiteral("[ COM OFF ]"));

    // A simulator that is gone leaves a link to nowhere: the port cannot be
    // opened.
    simulator->stop();
    QFile::link(QStringLiteral("/nonexistent/varenmix-pty"),
                QDir(folder.path()).filePath(QStringLiteral("ports/COM1")));
    project.Machines().SetCurrentMachine(1, true);
    EXPECT_EQ(CommLabel(), QStringLiteral("[ COM OPEN ERROR ]"));
}

} // namespace
