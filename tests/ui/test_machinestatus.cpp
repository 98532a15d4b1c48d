/*
 * Tests the machine status window against a simulator whose tick rate is 0, so time moves only
 * when the test calls advanceTicks and every value shown is exact. SetUp resets the CommInterface
 * state, opens a sample project, makes machine 1 current and opens the window. Shows waits for a
 * field to reach a text. Tests trace a two-phase cycle to its end and check number and version
 * formats and pin and switch flags. They also check, with a paint-counting event filter, that an
 * idle machine causes no repaints. Finally, they check that the window's recording, saved as CSV,
 * matches what the window displayed after each poll, and that it stands still while paused.
 */
#include "comminterface.h"
#include "cthreadcomm.h"
#include "uisimulatorfixture.h"
#include "uitesthelpers.h"

#include "common/graph.h"
#include "machine/dialogmachinestatus.h"
#include "machine/platedistancepicture.h"
#include "machine/switch.h"
#include "shell/machinewindows.h"
#include "shell/varenmix.h"
#include "shell/varenmixapp.h"

#include <QAbstractSlider>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

// Counts the paint events of the widgets it watches.
class PaintCounter : public QObject
{
public:
    // The counter sees the widget's paint events from now on.
    void Watch(QWidget* widget) { widget->installEventFilter(this); }
    // Widgets never painted, or never watched, give 0.
    int Of(const QObject* widget) const
    {
        const auto found = counts.find(widget);
        return found == counts.end() ? 0 : found->second;
    }
    int Total() const
    {
        int total = 0;
        for (const auto& [widget, count] : counts)
            total += count;
        return total;
    }

protected:
    // Returning false lets every event, paint included, go on to the widget, so counting never
    // changes what is drawn.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++counts[watched];
        return false;
    }

private:
    // Keyed by object, so each watched widget keeps its own count.
    std::map<const QObject*, int> counts;
};

// The status window on a simulated mixer whose clock stands still: the
// test moves a running cycle on itself, so each step shows exact values.
class MachineStatusTest : public UiTest::SimulatorFixture
{
protected:
    // Set before any SetUp runs; with a rate of 0 the simulated clock stands still until
    // advanceTicks.
    MachineStatusTest() { simulatorTickRate = 0; }

    void SetUp() override
    {
        UiTest::SimulatorFixture::SetUp();
        CommInterface::ResetState();
        main->OpenProjectFile(WriteSampleProject(1));
        ASSERT_TRUE(project.Machines().SetCurrentMachine(1, true));
        app->ShowWindow(MachineWindow::Status, true);
        window = qobject_cast<CDialogMachineStatus*>(app->Window(MachineWindow::Status));
        ASSERT_NE(window, nullptr);
    }

    static bool WaitFor(const std::function<bool()>& done) { return QTest::qWaitFor(done, UiTest::kLongWorkMs); }

    QLineEdit* Edit(const char* name) const { return window->findChild<QLineEdit*>(QLatin1String(name)); }
    QString Text(const char* name) const { return Edit(name)->text(); }
    // Waits until the window shows text in the field; false after the limit.
    bool Shows(const char* name, const QString& text) const
    {
        // The lambda holds name and text by reference, which stay valid because WaitFor returns
        // before Shows does.
        return WaitFor([&] { return Text(name) == text; });
    }

    // A machine cycle of two phases of 100 ticks (2 s) each, at speeds 30
    // and 60 (300 and 600 RPM), reached at once.
    void StoreCycle(int number)
    {
        // Two phases of 100 ticks make the agitation time of 200 ticks; at 50 ticks a second that
        // is 4.00 s, shown as "4.00" and "00:04".
        simulator->updateMemory([number](mixersim::MachineMemory& m) {
            mixersim::SequenceMemory sequence;
            sequence.options = 0x05;
            sequence.speed = 60;
            sequence.accelerationTime = 255;
            sequence.agitationTime = 200;
            sequence.clampingForce = 100;
            sequence.phases[0] = {0x07, 30, 100};
            sequence.phases[1] = {0x07, 60, 100};
            // The messages are 16 characters long and appear verbatim, trailing spaces included.
            sequence.messages[0] = "MIXING          ";
            sequence.messages[1] = "PLEASE WAIT     ";
            m.sequences[number] = sequence;
        });
    }
    void Control(const std::string& line)
    {
        const std::string answer = simulator->control(line);
        ASSERT_NE(answer.find("\"ok\":true"), std::string::npos) << answer;
    }

    CDialogMachineStatus* window = nullptr;
};

TEST_F(MachineStatusTest, FollowsARunningCycleToItsEnd)
{
    ASSERT_TRUE(Shows("StatusCycleEdit", QStringLiteral("0")));
    EXPECT_EQ(Text("StatusMessage1Edit"), QString()) << "no cycle runs";
    EXPECT_EQ(Text("StatusMessage2Edit"), QString());

    StoreCycle(4);
    Control(R"({"cmd":"start","sequence":4})");
    ASSERT_TRUE(Shows("StatusCycleEdit", QStringLiteral("4")));
    ASSERT_TRUE(Shows("StatusRemainingEdit", QStringLiteral("4.00")));
    EXPECT_EQ(Text("StatusRemainingClockEdit"), QStringLiteral("00:04"));
    EXPECT_EQ(Text("StatusPhaseEdit"), QStringLiteral("0"));
    EXPECT_EQ(Text("StatusMessage1Edit"), QStringLiteral("MIXING          "));

    // Tick 50, still in phase 0: 150 ticks remain (3.00 s), and speed 30 is shown as 300 RPM.
    simulator->advanceTicks(50);
    ASSERT_TRUE(Shows("StatusRemainingEdit", QStringLiteral("3.00")));
    ASSERT_TRUE(Shows("StatusSpeedEdit", QStringLiteral("300")));
    EXPECT_EQ(window->findChild<QProgressBar*>(QStringLiteral("StatusSpeedBar"))->value(), 300);

    // Tick 150 falls in phase 1, which runs from tick 100 to 199: 50 ticks remain (1.00 s), at 600
    // RPM.
    simulator->advanceTicks(100);
    ASSERT_TRUE(Shows("StatusPhaseEdit", QStringLiteral("1")));
    ASSERT_TRUE(Shows("StatusRemainingEdit", QStringLiteral("1.00")));
    ASSERT_TRUE(Shows("StatusSpeedEdit", QStringLiteral("600")));
    // Beyond its range the bar stands at its end.
    EXPECT_EQ(window->findChild<QProgressBar*>(QStringLiteral("StatusSpeedBar"))->value(), 300);

    // Tick 250 is past the 200-tick cycle, so the cycle is over and every value returns to zero.
    simulator->advanceTicks(100);
    ASSERT_TRUE(Shows("StatusCycleEdit", QStringLiteral("0")));
    ASSERT_TRUE(Shows("StatusSpeedEdit", QStringLiteral("0")));
    EXPECT_EQ(Text("StatusRemainingEdit"), QStringLiteral("0.00"));
    EXPECT_EQ(Text("StatusRemainingClockEdit"), QStringLiteral("00:00"));
    EXPECT_EQ(Text("StatusMessage1Edit"), QString());
}

TEST_F(MachineStatusTest, ShowsTheMachinesValuesInTheirFormats)
{
    const struct
    {
        std::array<uint8_t, 3> version;
        char letter;
        std::array<uint8_t, 2> minor;
        uint32_t pulses;
        uint32_t height;
        uint32_t divider;
        const char* versionText;
        const char* millimetres;
    } cases[] = {
        {{3, 1, 0}, 'A', {2, 7}, 1000, 300, 10, "3.1 A 2 7 ", "200.00"},
        {{3, 1, 4}, 'A', {2, 7}, 1000, 300, 0, "3.1 \u00DF4 A 2 7 ", "0.00"},
        {{1, 0, 0}, 'C', {0, 9}, 2500, 120, 40, "1.0 C 0 9 ", "57.50"},
    };
    for (const auto& c : cases) {
        simulator->updateMemory([&](mixersim::MachineMemory& m) {
            m.version = c.version;
            m.versionLetter = c.letter;
            m.versionMinor = c.minor;
            m.encoderCount = c.pulses;
            m.encoderParameters[1] = c.height;
            m.encoderParameters[2] = c.divider;
        });
        const QString version = QString::fromUtf8(c.versionText);
        // Shows waits, because the new memory reaches the window only through its next poll.
        EXPECT_TRUE(Shows("StatusVersionEdit", version)) << c.versionText << " shown: " << Text("StatusVersionEdit").toStdString();
        EXPECT_TRUE(Shows("StatusMmEdit", QLatin1String(c.millimetres)))
            << c.millimetres << " shown: " << Text("StatusMmEdit").toStdString();
        EXPECT_EQ(Text("StatusPulsesEdit"), QString::number(c.pulses));
    }

    // 6275 ticks of 1/50 s.
    simulator->updateMemory([](mixersim::MachineMemory& m) {
        m.sequences[2].options = 0x05;
        m.sequences[2].agitationTime = 6275;
        m.sequences[2].phases[0] = {0x07, 10, 6275};
    });
    Control(R"({"cmd":"start","sequence":2})");
    // 6275 / 50 = 125.5 s, so the text is "125.50".
    EXPECT_TRUE(Shows("StatusRemainingEdit", QStringLiteral("125.50")));
    // The clock shows 125 s as 02:05, dropping the half second.
    EXPECT_EQ(Text("StatusRemainingClockEdit"), QStringLiteral("02:05"));
}

TEST_F(MachineStatusTest, PinsAndSwitchesShowTheirFlags)
{
    Control(R"({"cmd":"bit","word":"inputs","bit":9,"on":true})");
    Control(R"({"cmd":"bit","word":"outputs","bit":7,"on":true})");
    Control(R"({"cmd":"bit","word":"switches","bit":2,"on":true})");
    QLineEdit* j25 = Edit("StatusPinJ25");
    // Input bit 9 maps to pin J25, output bit 7 to the motor enable pin, and switch bit 2 to
    // IsOn(2).
    ASSERT_TRUE(Shows("StatusPinJ25", QStringLiteral("ON")));
    // ON fields are drawn green and OFF fields white.
    EXPECT_EQ(j25->palette().color(QPalette::Base), QColor(Qt::green));
    EXPECT_EQ(j25->accessibleName(), QStringLiteral("J25"));
    EXPECT_TRUE(Shows("StatusPinMotorenable", QStringLiteral("ON")));
    EXPECT_EQ(Text("StatusPinJ26"), QStringLiteral("OFF"));
    EXPECT_EQ(Edit("StatusPinJ26")->palette().color(QPalette::Base), QColor(Qt::white));
    const auto* switches = window->findChild<Switch*>();
    ASSERT_NE(switches, nullptr);
    EXPECT_TRUE(WaitFor([&] { return switches->IsOn(2); }));
    EXPECT_FALSE(switches->IsOn(1));
}

// The machine stands still: the window goes on polling and recording, and
// draws nothing. A change then redraws only the field whose text changed.
TEST_F(MachineStatusTest, AnUnchangedStateRedrawsNothing)
{
    ASSERT_TRUE(Shows("StatusCycleEdit", QStringLiteral("0")));
    // Three recorded samples show the polling is under way before the widgets are watched.
    ASSERT_TRUE(WaitFor([&] { return window->Recording().Size() >= 3; }));
    QTest::qWait(200); // the first layout and paint of the window are over

    PaintCounter paints;
    for (QLineEdit* field : window->findChildren<QLineEdit*>())
        paints.Watch(field);
    for (QProgressBar* bar : window->findChildren<QProgressBar*>())
        paints.Watch(bar);
    for (QAbstractSlider* slider : window->findChildren<QAbstractSlider*>())
        paints.Watch(slider);
    paints.Watch(window->findChild<Switch*>());
    paints.Watch(window->findChild<PlateDistancePicture*>());

    const std::size_t before = window->Recording().Size();
    // Ten polls that change nothing must cause no paint at all.
    ASSERT_TRUE(WaitFor([&] { return window->Recording().Size() >= before + 10; }));
    QTest::qWait(1100); // the chart's own redraw comes round as well
    EXPECT_EQ(paints.Total(), 0);

    // Input bit 0 maps to pin J7.
    Control(R"({"cmd":"bit","word":"inputs","bit":0,"on":true})");
    ASSERT_TRUE(Shows("StatusPinJ7", QStringLiteral("ON")));
    QTest::qWait(100);
    EXPECT_GT(paints.Of(Edit("StatusPinJ7")), 0);
    // The total equals J7's count, so no other watched widget was painted.
    EXPECT_EQ(paints.Total(), paints.Of(Edit("StatusPinJ7")));
}

TEST_F(MachineStatusTest, TheRecordingHoldsEveryPollWithTheValuesShown)
{
    StoreCycle(5);
    Control(R"({"cmd":"start","sequence":5})");
    ASSERT_TRUE(Shows("StatusCycleEdit", QStringLiteral("5")));

    // After each of the window's polls, what it shows.
    QStringList shown;
    const auto capture = [&](const QString& owner) {
        // Only tasks whose owner is this window count, so polls from other parts of the program
        // are left out.
        if (owner == window->objectName())
            shown << QStringList{Text("StatusSpeedEdit"), Text("StatusRemainingEdit"), Text("StatusCycleEdit"),
                                 Text("StatusPhaseEdit")}
                         .join(QLatin1Char(','));
    };
    // The recording starts afresh once every poll the window still has to
    // hear of reaches the capture as well: paused, until the capture has seen
    // a poll of its own (the window's reports of earlier polls come first).
    auto* pause = window->findChild<QPushButton*>(QStringLiteral("StatusPauseButton"));
    pause->click();
    // The window is the connection's context, so the capture stops if the window is destroyed.
    const auto connection = QObject::connect(app->ThreadComm(), &CThreadEx::SignalTaskExecuted, window, capture);
    ASSERT_TRUE(WaitFor([&] { return !shown.isEmpty(); }));
    window->findChild<QPushButton*>(QStringLiteral("StatusClearButton"))->click();
    pause->click();
    shown.clear();
    // Each state is held for at least three polls before the clock moves 50 ticks. The state at
    // tick 150 gives "600,1.00,5,1".
    for (int step = 0; step < 5; ++step) {
        const int polls = shown.size();
        ASSERT_TRUE(WaitFor([&] { return shown.size() >= polls + 3; }));
        simulator->advanceTicks(50);
    }
    // Takes the clock well past the 200-tick cycle, so it ends.
    simulator->advanceTicks(100);
    ASSERT_TRUE(Shows("StatusCycleEdit", QStringLiteral("0")));
    QObject::disconnect(connection);

    const QString path = PathOf(QStringLiteral("recording.csv"));
    // An empty string means the file was saved.
    ASSERT_EQ(window->SaveRecording(path), QString());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // SkipEmptyParts drops the empty piece after the final newline.
    QStringList rows = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_TRUE(rows.takeFirst().startsWith(QStringLiteral("time (s),")));
    // One row per captured poll: every poll was recorded exactly once.
    ASSERT_EQ(rows.size(), shown.size());
    QStringList recorded;
    for (const QString& row : rows) {
        const QStringList fields = row.split(QLatin1Char(','));
        ASSERT_EQ(fields.size(), 13) << row.toStdString();
        // Columns 7 to 10 hold speed, remaining time, cycle and phase, in the order the capture
        // joins them.
        recorded << QStringList{fields[7], fields[8], fields[9], fields[10]}.join(QLatin1Char(','));
    }
    EXPECT_EQ(recorded, shown);
    EXPECT_TRUE(shown.contains(QStringLiteral("600,1.00,5,1"))) << shown.join(QLatin1Char(' ')).toStdString();
}

TEST_F(MachineStatusTest, PausedTheRecordingKeepsWhatItHas)
{
    ASSERT_TRUE(WaitFor([&] { return window->Recording().Size() >= 2; }));
    auto* pause = window->findChild<QPushButton*>(QStringLiteral("StatusPauseButton"));
    // Space on the button toggles the pause; paused, the button's accessible name turns to
    // "Resume".
    QTest::keyClick(pause, Qt::Key_Space);
    EXPECT_TRUE(window->IsRecordingPaused());
    EXPECT_EQ(pause->accessibleName(), QStringLiteral("Resume"));
    const std::size_t kept = window->Recording().Size();
    const std::size_t frames = simulator->receivedFrames().size();
    // More than 20 new frames show the window still polls while the recording stands.
    ASSERT_TRUE(WaitFor([&] { return simulator->receivedFrames().size() > frames + 20; }));
    EXPECT_EQ(window->Recording().Size(), kept) << "the window polls on, the recording stands";
    QTest::keyClick(pause, Qt::Key_Space);
    // A second press resumes, and the recording grows again.
    EXPECT_TRUE(WaitFor([&] { return window->Recording().Size() > kept; }));
}

} // namespace
