// Takes the documentation's pictures of the windows the lists and the
// technician's day do not reach, with the tests' own program set-up: the
// machine configuration data and its protected part polled from the
// simulated mixer, the operating data dialog on its clamping-force tab, the
// cycle parameters, the options, the machine properties with the port
// dialog, the logon and the configuration code dialogs, the cycle chart of
// the sample project's "Heavy paste", and the communication monitor with a
// retry after an answer the simulator held back. The windows are the
// program's, rendered without a screen. Not a test: docs/make-config-screenshots.sh
// builds and runs it, with VARENMIX_PICTURES naming the folder to write into.

#include "commandtask.h"
#include "cthreadcomm.h"
#include "listtesthelpers.h"
#include "machine.h"
#include "machinecontainer.h"
#include "sequence.h"
#include "uisimulatorfixture.h"
#include "userscontainer.h"

#include "config/dialogmachineworkingdata.h"
#include "config/dialogoption.h"
#include "config/dialogsequenceparameters.h"
#include "config/machinesettingslock.h"
#include "lists/dialogcomselection.h"
#include "lists/dialogmachineproperties.h"
#include "lists/dialogprjelementlist.h"
#include "machine/dialogconfigcode.h"
#include "shell/dialoguserconnection.h"
#include "machine/commmonitormodel.h"
#include "machine/windowcommmonitor.h"
#include "shell/machinewindows.h"
#include "shell/varenmix.h"
#include "shell/varenmixapp.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace UiTest;

// What the machine's service counters and display texts hold after a few
// years in a paint shop; general message 4 carries its configuration code.
const QString ConfigurationCode = QStringLiteral("VMX-3074-B");

class DocPictures : public SimulatorFixture
{
protected:
    void SetUp() override
    {
        output = qEnvironmentVariable("VARENMIX_PICTURES");
        if (output.isEmpty())
            GTEST_SKIP() << "VARENMIX_PICTURES names no folder to write the pictures into";
        SimulatorFixture::SetUp();
        SetProgramDirectory(QStringLiteral(VARENMIX_PROGRAM_DIR));
        simulator->updateMemory([](mixersim::MachineMemory& memory) {
            memory.decimalValue = 7;
            memory.encoderParameters = {200, 350, 32, 48};
            memory.lines[4] = {0, 180, 900, 620};
            memory.counters = {12458, 6204310, 1371240};
            memory.thresholds = {15000, 10000000, 1800000};
            memory.generalMessages = {"SERVICE CENTRE", "TEL 0800 555 012", "PAINT SHOP 2",
                                      ConfigurationCode.toStdString()};
        });
        ConnectSampleMachine();
    }
    void TearDown() override
    {
        SetDipSwitchReader(nullptr);
        SimulatorFixture::TearDown();
    }

    void LogOn(const char* name, const char* password)
    {
        ASSERT_EQ(users.Logon(QString::fromLatin1(name), QString::fromLatin1(password)),
                  CUsersContainer::LogonResult::Accepted);
    }

    // The sample machine as the program holds it once it has received the
    // machine: with the machine's configuration code.
    Machine SampleMachine()
    {
        Machine copy(*project.Machines().Machines().front());
        copy.SetConfigurationCode(ConfigurationCode);
        return copy;
    }

    void Grab(QWidget& window, const char* file)
    {
        window.show();
        // The offscreen screen is small (800 x 600): a window is shown there
        // at no more than two thirds of it. On a desktop it has the size its
        // form asks for.
        window.resize(window.sizeHint().expandedTo(window.size()));
        QApplication::processEvents();
        Save(window, file);
    }

    void Save(QWidget& shown, const char* file)
    {
        const QString path = QDir(output).filePath(QLatin1String(file));
        ASSERT_TRUE(shown.grab().save(path, "PNG")) << path.toStdString();
        std::printf("%s\n", qPrintable(path));
    }

    QString output;
};

TEST_F(DocPictures, MachineConfigurationData)
{
    app->ShowWindow(MachineWindow::MachineDataFirst, true);
    QWidget* window = app->Window(MachineWindow::MachineDataFirst);
    ASSERT_NE(window, nullptr);
    const QLineEdit* height = Find<QLineEdit>(window, "MacDat1Encoder2Edit");
    ASSERT_TRUE(QTest::qWaitFor([&] { return height->text() == QStringLiteral("350"); }, 20000));
    Grab(*window, "screenshot-configurationdata.png");
}

// The installer's view: the counters and messages may be read and changed.
TEST_F(DocPictures, ProtectedConfigurationData)
{
    LogOn("Installer", "quorvel");
    app->ShowWindow(MachineWindow::MachineDataSecond, true);
    QWidget* window = app->Window(MachineWindow::MachineDataSecond);
    ASSERT_NE(window, nullptr);
    const QLineEdit* code = Find<QLineEdit>(window, "MacDat2Message4Edit");
    ASSERT_TRUE(QTest::qWaitFor([&] { return code->text() == ConfigurationCode; }, 20000));
    Grab(*window, "screenshot-configurationdataprotected.png");
}

TEST_F(DocPictures, OperatingDataOnTheClampingForceTab)
{
    Machine copy(*project.Machines().Machines().front());
    copy.SetLine0({0, 120, 40, 360});
    copy.SetLine1({10, 60, 80, 200});
    copy.SetLine4({0, 180, 900, 620});
    CDialogMachineWorkingData dialog(copy, main.get());
    auto* tabs = Find<QTabWidget>(&dialog, "MacWrkTabs");
    tabs->setCurrentWidget(Find<QWidget>(&dialog, "MacWrkClampingPage"));
    Grab(dialog, "screenshot-operatingdata.png");
}

// The parameters are set while a new machine is being set up: before it
// has cycles, with the machine's set-up switch on (DIP switch 6) as the
// status window saw it, by the administrator. Only then are they editable.
TEST_F(DocPictures, CycleParametersOfAMachineBeingSetUp)
{
    LogOn("Administrator", "KLMVtarnEbsol");
    SetDipSwitchReader([] { return std::optional<quint32>(1u << SetupSwitchOn); });
    Machine copy = SampleMachine();
    const CycleParameters sampleParameters = copy.CycleParams();
    copy.Reset(true);
    ASSERT_FALSE(copy.ApplyCycleParams(sampleParameters).IsError());
    CDialogSequenceParameters dialog(copy, main.get());
    ASSERT_TRUE(dialog.IsEditable());
    Grab(dialog, "screenshot-cycleparameters.png");
}

TEST_F(DocPictures, Options)
{
    CDialogOption dialog(*app, main.get());
    Grab(dialog, "screenshot-options.png");
}

// The administrator sees the buttons to the machine's parameters and lists.
TEST_F(DocPictures, MachineProperties)
{
    LogOn("Administrator", "KLMVtarnEbsol");
    Machine copy = SampleMachine();
    CDialogMachineProperties dialog(copy, main.get());
    Grab(dialog, "screenshot-machineproperties.png");
}

// The sample machine's port: COM1, which leads to the simulated mixer.
TEST_F(DocPictures, PortOfTheSampleMachine)
{
    const Machine copy = SampleMachine();
    CDialogComSelection dialog(PortSettings::Of(copy), main.get());
    Grab(dialog, "screenshot-port.png");
}

TEST_F(DocPictures, LogonOfTheInstaller)
{
    CDialogUserConnection dialog(users, main.get());
    Find<QLineEdit>(&dialog, "UsrConNameEdit")->setText(QStringLiteral("Installer"));
    Find<QLineEdit>(&dialog, "UsrConPasswordEdit")->setText(QStringLiteral("********"));
    Grab(dialog, "screenshot-logon.png");
}

// Before a send, the code the machine holds is offered, selected for
// retyping.
TEST_F(DocPictures, ConfigurationCodeBeforeASend)
{
    Machine sending = SampleMachine();
    CDialogConfigCode dialog(project.Machines(), sending, main.get());
    Grab(dialog, "screenshot-configcode.png");
}

// The chart of "Heavy paste": clockwise and counter-clockwise phases, as its
// phase list shows it.
TEST_F(DocPictures, CycleChartOfHeavyPaste)
{
    Sequence& cycle = *project.Machines().Machines().front()->FindCycle(3);
    CDialogPrjElementList phases(cycle, QString(), main.get());
    phases.show();
    phases.resize(790, 720);
    QApplication::processEvents();
    Save(*Find<QGroupBox>(&phases, "PrjListChartGroup"), "screenshot-cyclechart.png");
}

TEST_F(DocPictures, CommunicationMonitor)
{
    main->Action(VarenMix::ActionId::CommMonitor)->trigger();
    auto* window = main->findChild<CWindowCommMonitor*>();
    ASSERT_NE(window, nullptr);
    // Some ordinary traffic (the availability query the program makes once
    // cleared away first), then a stop whose first answer never comes.
    app->ShowWindow(MachineWindow::Alarms, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->Lines().rowCount() >= 12; }, 20000));
    Click(window, "CommMonClearButton");
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->Lines().rowCount() >= 8; }, 20000));
    app->ShowWindow(MachineWindow::Alarms, false);
    simulator->control(R"({"cmd":"faults","set":{"silenceNext":1,"onlyMnemonics":["AS"]}})");
    QObject owner;
    auto stop = std::make_unique<CommandTask>(*app->ThreadComm(), &owner, CommandTask::CycleCommand);
    stop->SetCycleCommand(0, false, true, false);
    app->ThreadComm()->AddTask(std::move(stop));
    const auto stopAnswered = [window] {
        const CommMonitorModel& lines = window->Lines();
        const int last = lines.rowCount() - 1;
        return last >= 0 && lines.Line(last).cells[CommMonitorLine::Command] == QLatin1String("AS ControlStop")
            && lines.Line(last).cells[CommMonitorLine::Result] == QLatin1String("0 OK");
    };
    ASSERT_TRUE(QTest::qWaitFor(stopAnswered, 20000));
    // At its picture's size before the newest lines are brought into view:
    // the picture must not change the size again.
    window->resize(window->sizeHint().expandedTo(QSize(1060, 440)));
    QApplication::processEvents();
    Find<QTableView>(window, "CommMonTable")->scrollToBottom();
    Grab(*window, "screenshot-commmonitor.png");
}

} // namespace
