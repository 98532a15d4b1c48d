/*
 * Runs the "Export data" action and the windows' report lines against a simulated mixer whose
 * memory is seeded before connecting. The export answers three windows in the order they open: the
 * window-data selection, the file dialog and the result message. Each handler is armed before the
 * action is triggered. The second test checks that blocks come in alarms, status, configuration
 * order whatever order is asked for, and only from windows that are visible.
 */
#include "../model/filetestsupport.h"
#include "listtesthelpers.h"
#include "uisimulatorfixture.h"
#include "uitesthelpers.h"

#include "machine/dialogalarms.h"
#include "report/dialogwindowdataselection.h"
#include "report/windowdata.h"
#include "shell/machinewindows.h"
#include "shell/varenmix.h"
#include "shell/varenmixapp.h"

#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace UiTest;

// The data of the open machine windows, on a simulated mixer.
class WindowDataReportTest : public SimulatorFixture
{
protected:
    void SetUp() override
    {
        SimulatorFixture::SetUp();
        simulator->updateMemory([](mixersim::MachineMemory& memory) {
            memory.decimalValue = 42;
            memory.encoderParameters = {100000, 1200, 30, 40};
            memory.lines[4] = {10, 20, 30, 40};
        });
        ConnectSampleMachine();
    }

    // Values arrive over the simulated line, so waits use the long-work timeout.
    static bool WaitFor(const std::function<bool()>& done) { return QTest::qWaitFor(done, UiTest::kLongWorkMs); }

    CDialogEx* Open(MachineWindow which)
    {
        app->ShowWindow(which, true);
        return app->Window(which);
    }

    // Sends one JSON command to the simulator; an answer without "ok":true fails and prints the
    // answer.
    void Control(const std::string& line)
    {
        const std::string answer = simulator->control(line);
        ASSERT_NE(answer.find("\"ok\":true"), std::string::npos) << answer;
    }
};

TEST_F(WindowDataReportTest, ExportDataWithOnlyTheAlarmsWindowOpenOffersAndWritesOnlyThem)
{
    auto* alarms = qobject_cast<CDialogAlarms*>(Open(MachineWindow::Alarms));
    ASSERT_NE(alarms, nullptr);
    const QString door = QStringLiteral("Door open. Impossible to execute cycle");
    const QStringList idleStatus{QStringLiteral("Machine NOT in emergency mode (emergency button released)"),
                                 QStringLiteral("Door closed")};
    // Sets bit 1 of the alarms word, which the window shows as the door alarm. The wait keeps the
    // export from reading the window before it has updated.
    Control(R"({"cmd":"bit","word":"alarms","bit":1,"on":true})");
    ASSERT_TRUE(
        WaitFor([&] { return alarms->AlarmTexts() == QStringList{door} && alarms->StatusTexts() == idleStatus; }));

    // Chosen from the keyboard: the only box that can be ticked has the
    // focus, the space bar ticks it and Enter confirms.
    std::vector<bool> offered;
    // Modal handlers answer windows in the order they were armed, so this one must come before the
    // file-dialog and message handlers.
    OnNextModal([&offered](QWidget* modal) {
        auto* dialog = qobject_cast<CDialogWindowDataSelection*>(modal);
        ASSERT_NE(dialog, nullptr) << modal->metaObject()->className();
        ExpectEveryControlNamed(dialog);
        // Records each box's enabled state in child order. With only the alarms window open, only
        // the first box can be ticked.
        for (const QCheckBox* box : dialog->findChildren<QCheckBox*>())
            offered.push_back(box->isEnabled());
        auto* focused = qobject_cast<QCheckBox*>(dialog->focusWidget());
        ASSERT_NE(focused, nullptr);
        EXPECT_EQ(focused->text(), QStringLiteral("Machine alarms"));
        QTest::keyClick(focused, Qt::Key_Space);
        QTest::keyClick(focused, Qt::Key_Return);
    });
    const QString path = PathOf(QStringLiteral("alarms.txt"));
    OnNextModal([path](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr) << modal->metaObject()->className();
        SelectFileAndAccept(dialog, path);
    });
    MessageSeen seen;
    AnswerNextMessage(QMessageBox::Ok, &seen);
    // The dialogs run inside trigger(), so every handler has run by the time it returns.
    main->Action(VarenMix::ActionId::ExportData)->trigger();

    EXPECT_EQ(offered, (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(seen.title, QStringLiteral("Export data"));
    EXPECT_EQ(seen.text, QStringLiteral("Action correctly executed"));
    // Each block has a title, numbered lines and a blank line, with CRLF endings, compared as
    // Latin-1 bytes.
    EXPECT_EQ(ReadAll(path),
              (QStringLiteral("Active alarms:\r\n1) %1\r\n\r\n"
                              "Current machine status:\r\n1) %2\r\n2) %3\r\n\r\n")
                   .arg(door, idleStatus[0], idleStatus[1])
                   .toLatin1()));
}

// Each window lists what it shows; the blocks come in the order alarms,
// status, configuration data whatever the order chosen, and only from
// windows still open and visible.
TEST_F(WindowDataReportTest, TheWindowsListWhatTheyShowInReportOrder)
{
    // The windows open in report order; the list below asks for them reversed.
    auto* alarms = qobject_cast<CDialogAlarms*>(Open(MachineWindow::Alarms));
    CDialogEx* status = Open(MachineWindow::Status);
    CDialogEx* configuration = Open(MachineWindow::MachineDataFirst);
    ASSERT_TRUE(alarms && status && configuration);
    // Both the status flags and the seeded address must have arrived before the report is read.
    ASSERT_TRUE(WaitFor([&] {
        return !alarms->StatusTexts().isEmpty()
            && configuration->ReportLines().contains(QStringLiteral("Machine address = 42"));
    }));
    const std::vector<MachineWindow> backwards{MachineWindow::MachineDataFirst, MachineWindow::Status,
                                               MachineWindow::Alarms};
    // OpenReportWindows lists the open windows in report order, not opening order.
    EXPECT_EQ(
        OpenReportWindows(*app),
        (std::vector<MachineWindow>{MachineWindow::Alarms, MachineWindow::Status, MachineWindow::MachineDataFirst}));

    const QStringList lines = WindowDataLines(*app, backwards);
    // No alarm is active: the alarm window lists its status flags alone.
    const auto alarmsAt = lines.indexOf(QStringLiteral("Current machine status:"));
    const auto statusAt = lines.indexOf(QStringLiteral("Machine status:"));
    const auto configurationAt = lines.indexOf(QStringLiteral("Machine configuration data:"));
    EXPECT_TRUE(alarmsAt == 0 && alarmsAt < statusAt && statusAt < configurationAt)
        << lines.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(lines.mid(configurationAt),
              (QStringList{QStringLiteral("Machine configuration data:"), QStringLiteral("Machine address = 42"),
                           QStringLiteral("Can missing signal pulses = 100000"),
                           QStringLiteral("Maximum height (mm) = 1200"), QStringLiteral("Divider = 30"),
                           QStringLiteral("Divider without encoder = 40"), QStringLiteral("Line 4 - P1 X (kg) = 10"),
                           QStringLiteral("Line 4 - P1 Y (calib.) = 20"), QStringLiteral("Line 4 - P2 X (kg) = 30"),
                           QStringLiteral("Line 4 - P2 Y (calib.) = 40"), QString()}));
    // The status window: its values, its pins and its switches, each a
    // "label = value" line.
    const QStringList statusBlock = lines.mid(statusAt + 1, configurationAt - statusAt - 2);
    for (const QString& line : statusBlock)
        EXPECT_TRUE(line.contains(QStringLiteral(" = "))) << line.toStdString();
    for (const char* expected :
         {"Input status - J7 = OFF", "Output status - Motor enable = OFF", "DIP switches - 8 = OFF"})
        EXPECT_TRUE(statusBlock.contains(QLatin1String(expected))) << expected;

    // A hidden window drops out of both the open list and the report.
    status->hide();
    EXPECT_EQ(OpenReportWindows(*app),
              (std::vector<MachineWindow>{MachineWindow::Alarms, MachineWindow::MachineDataFirst}));
    EXPECT_FALSE(WindowDataLines(*app, backwards).contains(QStringLiteral("Machine status:")));
}

} // namespace
