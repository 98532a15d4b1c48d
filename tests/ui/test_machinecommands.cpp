/*
 * Tests the start/stop and alarms windows against a simulated mixer. After the base SetUp, each
 * test starts with a sample machine connected. Windows are opened through the application, and
 * buttons are pressed with the keyboard while the message that reports the outcome is answered.
 * Results are checked three ways: on the window, in the simulator's memory, and in the frames the
 * simulator recorded, filtered by their two-character mnemonic. Control sends JSON lines to the
 * simulator to flip bits of its status and alarm words, so the alarms window can be watched as
 * they change.
 */
#include "comminterface.h"
#include "uisimulatorfixture.h"
#include "uitesthelpers.h"

#include "machine/dialogalarms.h"
#include "machine/dialogstartstopsequence.h"
#include "shell/machinewindows.h"
#include "shell/varenmix.h"
#include "shell/varenmixapp.h"

#include <QComboBox>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The windows that drive the machine, on a simulated mixer: what they send
// is checked on the frames the simulator received.
class MachineCommandsTest : public UiTest::SimulatorFixture
{
protected:
    void SetUp() override
    {
        UiTest::SimulatorFixture::SetUp();
        ConnectSampleMachine();
    }

    // Runs the event loop until done returns true, giving true, or until kLongWorkMs has passed,
    // giving false.
    static bool WaitFor(const std::function<bool()>& done) { return QTest::qWaitFor(done, UiTest::kLongWorkMs); }

    template <typename Window>
    Window* Open(MachineWindow which)
    {
        app->ShowWindow(which, true);
        // qobject_cast yields null if the window is not open or is of another class, which is why
        // every caller asserts on the result.
        return qobject_cast<Window*>(app->Window(which));
    }

    // The commands of the given mnemonics the simulator received, in order,
    // from the mnemonic on: "SC" + parameters and check characters.
    std::vector<std::string> Received(std::initializer_list<const char*> mnemonics) const
    {
        std::vector<std::string> found;
        // Frame order is kept; the order of the mnemonics asked for does not matter, so {"SC",
        // "AS", "AT"} gives the frames as they arrived.
        for (const std::string& frame : simulator->receivedFrames()) {
            for (const char* mnemonic : mnemonics)
                if (frame.compare(3, 2, mnemonic) == 0)
                    found.push_back(frame.substr(3, frame.find('*') - 3));
        }
        return found;
    }

    // Presses the button and answers the message that reports the outcome.
    QString PressAndRead(QPushButton* button)
    {
        UiTest::MessageSeen seen;
        // The answer is armed before the key press because the press itself brings up the outcome
        // message.
        UiTest::AnswerNextMessage(QMessageBox::Ok, &seen, UiTest::kLongWorkMs);
        QTest::keyClick(button, Qt::Key_Space);
        // With EXPECT rather than ASSERT, a timeout still returns, with empty text, so the
        // caller's comparison fails as well.
        EXPECT_TRUE(WaitFor([&] { return !seen.text.isEmpty(); }));
        return seen.text;
    }

    void Control(const std::string& line)
    {
        const std::string answer = simulator->control(line);
        // An ASSERT inside a helper ends only the helper, not the test that called it.
        ASSERT_NE(answer.find("\"ok\":true"), std::string::npos) << answer;
    }
};

TEST_F(MachineCommandsTest, StartAndStopSendTheirCommands)
{
    simulator->updateMemory([](mixersim::MachineMemory& m) {
        // Both cycles are stored so that the two starts below are accepted: combo index 2 selects
        // cycle 3, and the last entry selects 255.
        for (int number : {3, 255}) {
            m.sequences[number].options = 0x05;
            m.sequences[number].agitationTime = 50000;
            m.sequences[number].phases[0] = {0x07, 10, 50000};
        }
    });
    auto* window = Open<CDialogStartStopSequence>(MachineWindow::StartStop);
    ASSERT_NE(window, nullptr);
    auto* cycles = window->findChild<QComboBox*>(QStringLiteral("StartStopCycleCombo"));
    // 22 numbered cycles plus the temporary one; the temporary entry at index 22 is the one whose
    // SelectedCycle is 255.
    ASSERT_EQ(cycles->count(), 23);
    EXPECT_EQ(cycles->itemText(0), QStringLiteral("Machine cycle 1"));
    EXPECT_EQ(cycles->itemText(21), QStringLiteral("Machine cycle 22"));
    EXPECT_EQ(cycles->itemText(22), QStringLiteral("Temporary machine cycle"));
    EXPECT_EQ(cycles->accessibleName(), QStringLiteral("Cycle"));
    auto* start = window->findChild<QPushButton*>(QStringLiteral("StartStopStartButton"));
    auto* stop = window->findChild<QPushButton*>(QStringLiteral("StartStopStopButton"));
    auto* stopNow = window->findChild<QPushButton*>(QStringLiteral("StartStopStopNowButton"));
    EXPECT_EQ(stopNow->accessibleName(), QStringLiteral("Stop now"));

    const QString done = QStringLiteral("Action correctly executed");
    cycles->setCurrentIndex(2);
    EXPECT_EQ(PressAndRead(start), done);
    EXPECT_TRUE(simulator->memory().cycle.running);
    EXPECT_EQ(PressAndRead(stop), done);
    // The keyboard reaches the last entry.
    cycles->setFocus();
    QTest::keyClick(cycles, Qt::Key_End);
    EXPECT_EQ(window->SelectedCycle(), 255);
    // The next start is only pressed once the simulator reports the previous cycle as no longer
    // running.
    ASSERT_TRUE(WaitFor([&] { return !simulator->memory().cycle.running; }));
    EXPECT_EQ(PressAndRead(start), done);
    EXPECT_EQ(PressAndRead(stopNow), done);
    EXPECT_FALSE(simulator->memory().cycle.running);

    const std::vector<std::string> sent = Received({"SC", "AS", "AT"});
    // One frame per press, in press order: start, stop, start, stop now.
    ASSERT_EQ(sent.size(), 4u);
    // The cycle number travels as three hex digits: 3, then 255.
    EXPECT_EQ(sent[0].substr(0, 5), "SC003");
    EXPECT_EQ(sent[1].substr(0, 2), "AS");
    EXPECT_EQ(sent[2].substr(0, 5), "SC0FF");
    EXPECT_EQ(sent[3].substr(0, 2), "AT");
}

TEST_F(MachineCommandsTest, ARefusedStartShowsTheMachinesReason)
{
    auto* window = Open<CDialogStartStopSequence>(MachineWindow::StartStop);
    ASSERT_NE(window, nullptr);
    // No cycle is stored in the simulator here, so the refusal text comes from the machine's
    // answer, and nothing runs.
    window->findChild<QComboBox*>()->setCurrentIndex(6); // cycle 7: not in the machine
    EXPECT_EQ(PressAndRead(window->findChild<QPushButton*>(QStringLiteral("StartStopStartButton"))),
              QStringLiteral("Communication error: cycle not valid for execution!"));
    EXPECT_FALSE(simulator->memory().cycle.running);
}

TEST_F(MachineCommandsTest, AlarmsComeAndGoInTheOrderTheyWereRaised)
{
    auto* window = Open<CDialogAlarms>(MachineWindow::Alarms);
    ASSERT_NE(window, nullptr);
    const QStringList idleStatus{QStringLiteral("Machine NOT in emergency mode (emergency button released)"),
                                 QStringLiteral("Door closed")};
    ASSERT_TRUE(WaitFor([&] { return window->StatusTexts() == idleStatus; }))
        << window->StatusTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(window->AlarmTexts().isEmpty());

    const QString door = QStringLiteral("Door open. Impossible to execute cycle");
    const QString emergency = QStringLiteral("Emergency button pressed");
    // Alarm bit 1 gives the door text and bit 0 the emergency text.
    Control(R"({"cmd":"bit","word":"alarms","bit":1,"on":true})");
    ASSERT_TRUE(WaitFor([&] { return window->AlarmTexts() == QStringList{door}; }));
    Control(R"({"cmd":"bit","word":"alarms","bit":0,"on":true})");
    // Clearing status bit 4 drops "Door closed" from the status list, leaving only the first idle
    // line.
    Control(R"({"cmd":"bit","word":"status","bit":4,"on":false})");
    // Bit 1 was raised before bit 0, and the list follows that order, not the bit order.
    ASSERT_TRUE(WaitFor([&] { return window->AlarmTexts() == (QStringList{door, emergency}); }));
    ASSERT_TRUE(WaitFor([&] { return window->StatusTexts() == QStringList{idleStatus[0]}; }));

    // Each block is a heading, lines numbered from "1) ", and an empty line.
    EXPECT_EQ(window->ReportLines(),
              (QStringList{QStringLiteral("Active alarms:"), QStringLiteral("1) ") + door,
                           QStringLiteral("2) ") + emergency, QString(), QStringLiteral("Current machine status:"),
                           QStringLiteral("1) ") + idleStatus[0], QString()}));

    Control(R"({"cmd":"bit","word":"alarms","bit":1,"on":false})");
    EXPECT_TRUE(WaitFor([&] { return window->AlarmTexts() == QStringList{emergency}; }));
    // Raised again, the door alarm comes after the one still active.
    Control(R"({"cmd":"bit","word":"alarms","bit":1,"on":true})");
    EXPECT_TRUE(WaitFor([&] { return window->AlarmTexts() == (QStringList{emergency, door}); }));
    EXPECT_EQ(window->findChild<QListWidget*>(QStringLiteral("AlarmsAlarmList"))->accessibleName(),
              QStringLiteral("Active alarms"));
}

TEST_F(MachineCommandsTest, ResetSendsTheResetCommand)
{
    auto* window = Open<CDialogAlarms>(MachineWindow::Alarms);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(PressAndRead(window->findChild<QPushButton*>(QStringLiteral("AlarmsResetButton"))),
              QStringLiteral("Action correctly executed"));
    // One press gives exactly one reset in the simulator and one RT frame.
    EXPECT_EQ(simulator->memory().resets, 1u);
    EXPECT_EQ(Received({"RT"}).size(), 1u);
}

TEST_F(MachineCommandsTest, TheWindowsCloseWithoutACurrentMachine)
{
    for (MachineWindow which : {MachineWindow::StartStop, MachineWindow::Alarms, MachineWindow::Status})
        app->ShowWindow(which, true);
    for (MachineWindow which : {MachineWindow::StartStop, MachineWindow::Alarms, MachineWindow::Status})
        ASSERT_NE(app->Window(which), nullptr);
    // After this call each of the three windows is expected to close; each one is waited for in
    // turn rather than checked at once.
    project.Machines().SetCurrentMachine(1, false);
    for (MachineWindow which : {MachineWindow::StartStop, MachineWindow::Alarms, MachineWindow::Status})
        EXPECT_TRUE(WaitFor([&] { return app->Window(which) == nullptr; }));
}

} // namespace
