// Takes the documentation's pictures of the configuration windows with the
// tests' own program set-up: the machine configuration data polled from the
// simulated mixer, the operating data dialog on its clamping-force tab, the
// options dialog, and the communication monitor with a retry after an
// answer the simulator held back. The windows are the program's, rendered
// without a screen. Not a test: docs/make-config-screenshots.sh builds and runs it,
// with VARENMIX_PICTURES naming the folder to write into.

#include "commandtask.h"
#include "cthreadcomm.h"
#include "listtesthelpers.h"
#include "machine.h"
#include "machinecontainer.h"
#include "uisimulatorfixture.h"

#include "config/dialogmachineworkingdata.h"
#include "config/dialogoption.h"
#include "machine/commmonitormodel.h"
#include "machine/windowcommmonitor.h"
#include "shell/machinewindows.h"
#include "shell/varenmix.h"
#include "shell/varenmixapp.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace UiTest;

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
        });
        ConnectSampleMachine();
    }

    void Grab(QWidget& window, const char* file)
    {
        window.show();
        // The offscreen screen is small (800 x 600): a window is shown there
        // at no more than two thirds of it. On a desktop it has the size its
        // form asks for.
        window.resize(window.sizeHint().expandedTo(window.size()));
        QApplication::processEvents();
        const QString path = QDir(output).filePath(QLatin1String(file));
        ASSERT_TRUE(window.grab().save(path, "PNG")) << path.toStdString();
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

TEST_F(DocPictures, Options)
{
    CDialogOption dialog(*app, main.get());
    Grab(dialog, "screenshot-options.png");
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
