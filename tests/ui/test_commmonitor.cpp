// The communication monitor on a simulated mixer: the lines of a sequence of
// commands with a silenced answer and its retry, a window that takes its
// time never holding the link back, and Pause, Clear, the command filter and
// Save driven through the window's controls.
#include "comminterface.h"
#include "cthreadcomm.h"
#include "listtesthelpers.h"
#include "oneshottask.h"
#include "uisimulatorfixture.h"

#include "machine/commmonitormodel.h"
#include "machine/windowcommmonitor.h"
#include "shell/varenmix.h"
#include "shell/varenmixapp.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <sys/resource.h>

namespace {

using namespace UiTest;
using namespace std::chrono_literals;

// Work run once on the communication thread, as a window's command is; the
// future is ready when it has run.
class WorkTask : public OneShotTask
{
public:
    WorkTask(CThreadComm& thread, const QObject* owner, std::function<void()> work)
        : OneShotTask(thread, owner)
        , work(std::move(work))
    {
    }
    std::future<void> Done() { return done.get_future(); }
    void Execute() override
    {
        work();
        StoreResult(true);
        done.set_value();
    }

private:
    std::function<void()> work;
    std::promise<void> done;
};

// The monitor's lines as (direction, command, result, note); the availability
// queries the program makes of its own accord are left out.
using Row = std::array<QString, 4>;

class CommMonitorTest : public SimulatorFixture
{
protected:
    void SetUp() override
    {
        SimulatorFixture::SetUp();
        ConnectSampleMachine();
        main->Action(VarenMix::ActionId::CommMonitor)->trigger();
        window = main->findChild<CWindowCommMonitor*>();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->isVisible());
    }

    // Runs `work` on the communication thread; the future tells when it ended.
    std::future<void> OnCommThread(std::function<void()> work)
    {
        auto task = std::make_unique<WorkTask>(*app->ThreadComm(), &owner, std::move(work));
        std::future<void> done = task->Done();
        app->ThreadComm()->AddTask(std::move(task));
        return done;
    }
    // Runs `work` there and waits, the window's events going on meanwhile.
    void RunOnCommThread(std::function<void()> work)
    {
        std::future<void> done = OnCommThread(std::move(work));
        ASSERT_TRUE(QTest::qWaitFor([&] { return done.wait_for(0s) == std::future_status::ready; }, 30000));
    }

    static void ResetAndStop()
    {
        CommInterface::ResetMachine();
        CommInterface::ExecuteCycleCommand(0, false, true, false);
    }

    void Silence(const char* mnemonic)
    {
        const std::string answer = simulator->control(
            std::string(R"({"cmd":"faults","set":{"silenceNext":1,"onlyMnemonics":[")") + mnemonic + "\"]}}");
        ASSERT_NE(answer.find("\"ok\":true"), std::string::npos) << answer;
    }

    std::vector<Row> Rows() const
    {
        std::vector<Row> rows;
        const CommMonitorModel& lines = window->Lines();
        for (int i = 0; i < lines.rowCount(); ++i) {
            const CommMonitorLine& line = lines.Line(i);
            if (line.mnemonic == QLatin1String("CE"))
                continue;
            rows.push_back({line.cells[CommMonitorLine::Direction], line.cells[CommMonitorLine::Command],
                            line.cells[CommMonitorLine::Result], line.cells[CommMonitorLine::Note]});
        }
        return rows;
    }
    bool WaitForRows(std::size_t count) const
    {
        return QTest::qWaitFor([&] { return Rows().size() >= count; }, 30000);
    }

    QObject owner;
    CWindowCommMonitor* window = nullptr;
};

TEST_F(CommMonitorTest, ShowsEachRequestAndAnswerWithATimeOutAndItsRetry)
{
    ExpectEveryControlNamed(window);
    Silence("AS");
    RunOnCommThread(ResetAndStop);
    ASSERT_TRUE(WaitForRows(6));

    const QString ok = QStringLiteral("0 OK");
    const std::vector<Row> expected{
        {"TX", "RT ResetMixer", "", ""},
        {"RX", "RT ResetMixer", ok, ""},
        {"TX", "AS ControlStop", "", ""},
        {"RX", "AS ControlStop", "102 no answer received!", "time-out"},
        {"TX", "AS ControlStop", "", "retry 2 of 5"},
        {"RX", "AS ControlStop", ok, ""},
    };
    EXPECT_EQ(Rows(), expected);

    // The time-out and the retry stand out, in more than colour.
    const CommMonitorModel& lines = window->Lines();
    for (int i = 0; i < lines.rowCount(); ++i) {
        const QModelIndex cell = lines.index(i, CommMonitorLine::Note);
        const bool flagged = !cell.data().toString().isEmpty();
        EXPECT_EQ(cell.data(Qt::BackgroundRole).isValid(), flagged) << i;
        EXPECT_EQ(cell.data(Qt::FontRole).value<QFont>().bold(), flagged) << i;
    }

    // The filter offers the commands seen, in mnemonic order.
    const auto* combo = Find<QComboBox>(window, "CommMonFilterCombo");
    QStringList offered;
    for (int i = 0; i < combo->count(); ++i)
        offered << combo->itemText(i);
    EXPECT_EQ(offered, (QStringList{"All commands", "AS ControlStop", "CE isCommandEnabled", "RT ResetMixer"}));
}

// The window's thread is held up (here: the test's own, which waits without
// handling events) until the communication thread has finished a whole
// exchange of several commands. If the link had to wait for the window, the
// exchange could never finish and the wait would run out.
TEST_F(CommMonitorTest, AWindowThatTakesItsTimeNeverHoldsTheLinkBack)
{
    std::future<void> done = OnCommThread([] {
        for (int i = 0; i < 3; ++i)
            ResetAndStop();
    });
    if (done.wait_for(30s) != std::future_status::ready) {
        // The communication thread is stuck in the window's code: neither the
        // thread nor the window can be ended cleanly now.
        ADD_FAILURE() << "the exchange waited for the window";
        std::fflush(stdout);
        std::_Exit(EXIT_FAILURE);
    }
    ASSERT_TRUE(WaitForRows(12));
    EXPECT_EQ(Rows().size(), 12u);
}

TEST_F(CommMonitorTest, PauseClearFilterAndSaveThroughTheControls)
{
    RunOnCommThread(ResetAndStop);
    ASSERT_TRUE(WaitForRows(4));
    const int before = window->Lines().rowCount();

    // Paused, new lines are dropped and counted.
    auto* pause = Find<QPushButton>(window, "CommMonPauseButton");
    const auto* status = Find<QLabel>(window, "CommMonStatusLabel");
    pause->click();
    EXPECT_EQ(pause->text(), QStringLiteral("&Resume"));
    EXPECT_EQ(pause->accessibleName(), QStringLiteral("Resume"));
    RunOnCommThread(ResetAndStop);
    ASSERT_TRUE(QTest::qWaitFor([&] { return status->text() == QStringLiteral("Lines not shown while paused: 4"); },
                                10000))
        << status->text().toStdString();
    EXPECT_EQ(window->Lines().rowCount(), before);
    pause->click();
    EXPECT_EQ(pause->text(), QStringLiteral("&Pause"));
    RunOnCommThread([] { CommInterface::ResetMachine(); });
    ASSERT_TRUE(WaitForRows(6));

    // The filter keeps the lines of one command, and Save writes what is shown.
    auto* combo = Find<QComboBox>(window, "CommMonFilterCombo");
    const auto* table = Find<QTableView>(window, "CommMonTable");
    combo->setFocus();
    combo->setCurrentIndex(combo->findText(QStringLiteral("RT ResetMixer")));
    ASSERT_EQ(table->model()->rowCount(), 4);
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(table->model()->index(row, CommMonitorLine::Command).data().toString(),
                  QStringLiteral("RT ResetMixer"));
    const QString path = PathOf(QStringLiteral("monitor.txt"));
    OnNextDialog<QFileDialog>([path](QFileDialog* dialog) { SelectFileAndAccept(dialog, path); });
    Click(window, "CommMonSaveButton");
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QStringList savedLines = QString::fromUtf8(saved.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(savedLines, window->ShownTexts());
    ASSERT_EQ(savedLines.size(), 4);
    EXPECT_TRUE(savedLines[0].contains(QLatin1String("  TX  RT ResetMixer  @")));
    EXPECT_TRUE(savedLines[1].contains(QLatin1String("  RX  RT ResetMixer  @")));

    combo->setCurrentIndex(0);
    EXPECT_EQ(table->model()->rowCount(), window->Lines().rowCount());

    Click(window, "CommMonClearButton");
    EXPECT_EQ(window->Lines().rowCount(), 0);
    EXPECT_EQ(status->text(), QString());
}

// The file system refuses the new content half way (a file-size limit, which
// also works without the rights to mount a small file system): the user is
// told why, and the earlier file stays as it was, without a leftover.
TEST_F(CommMonitorTest, ASaveThatFailsShowsWhyAndKeepsTheEarlierFile)
{
    RunOnCommThread(ResetAndStop);
    ASSERT_TRUE(WaitForRows(4));
    const QString path = PathOf(QStringLiteral("kept.txt"));
    {
        QFile earlier(path);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier lines\n");
    }
    struct rlimit normal {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &normal), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    OnNextDialog<QFileDialog>([path, normal](QFileDialog* dialog) {
        struct rlimit small = normal;
        small.rlim_cur = 64;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        SelectFileAndAccept(dialog, path);
    });
    MessageSeen replace;
    AnswerNextMessage(QMessageBox::Yes, &replace);
    const MessageSeen seen = ClickAndAnswer(window, "CommMonSaveButton");
    setrlimit(RLIMIT_FSIZE, &normal);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_TRUE(replace.text.contains(QLatin1String("already exists"))) << replace.text.toStdString();
    EXPECT_EQ(seen.title, QStringLiteral("Communication monitor"));
    EXPECT_TRUE(seen.text.startsWith(QLatin1String("Cannot save the lines: "))) << seen.text.toStdString();
    EXPECT_GT(seen.text.size(), QStringLiteral("Cannot save the lines: ").size()) << "the reason is given";
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("earlier lines\n"));
    EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("kept*")}, QDir::Files), QStringList{"kept.txt"});
}

// Every control in a row of Tab presses, and the buttons on their Alt keys.
TEST_F(CommMonitorTest, WorksFromTheKeyboard)
{
    QApplication::setActiveWindow(window);
    Find<QComboBox>(window, "CommMonFilterCombo")->setFocus();
    QStringList order;
    for (int i = 0; i < 6; ++i) {
        order << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(order, (QStringList{"CommMonFilterCombo", "CommMonPauseButton", "CommMonClearButton",
                                  "CommMonSaveButton", "CommMonTable", "CommMonCloseButton"}));

    // A button's Alt key clicks it as the mouse would, a moment later.
    const auto* pause = Find<QPushButton>(window, "CommMonPauseButton");
    QTest::keyClick(window, Qt::Key_P, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return pause->text() == QStringLiteral("&Resume"); }));
    QTest::keyClick(window, Qt::Key_R, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return pause->text() == QStringLiteral("&Pause"); }));
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

// Reopened from the menu, the one window comes back with its lines.
TEST_F(CommMonitorTest, OneWindowThatKeepsItsLinesWhenReopened)
{
    RunOnCommThread([] { CommInterface::ResetMachine(); });
    ASSERT_TRUE(WaitForRows(2));
    const int lines = window->Lines().rowCount();
    Click(window, "CommMonCloseButton");
    EXPECT_FALSE(window->isVisible());
    // Closed, it does not watch: nothing arrives while it is away.
    RunOnCommThread([] { CommInterface::ResetMachine(); });
    main->Action(VarenMix::ActionId::CommMonitor)->trigger();
    EXPECT_EQ(main->findChildren<CWindowCommMonitor*>().size(), 1);
    EXPECT_TRUE(window->isVisible());
    QTest::qWait(50);
    EXPECT_EQ(window->Lines().rowCount(), lines);
}

TEST(CommMonitorModelTest, KeepsTheNewestLinesUpToItsCapacity)
{
    CommMonitorModel model(3);
    auto batch = [](std::initializer_list<const char*> times) {
        std::vector<CommMonitorLine> lines;
        for (const char* time : times) {
            CommMonitorLine line;
            line.cells[CommMonitorLine::Time] = QLatin1String(time);
            lines.push_back(line);
        }
        return lines;
    };
    auto times = [&model] {
        QStringList shown;
        for (int row = 0; row < model.rowCount(); ++row)
            shown << model.index(row, CommMonitorLine::Time).data().toString();
        return shown;
    };
    model.Append(batch({"1", "2"}));
    model.Append(batch({"3", "4"}));
    EXPECT_EQ(times(), (QStringList{"2", "3", "4"}));
    model.Append(batch({"5", "6", "7", "8", "9"}));
    EXPECT_EQ(times(), (QStringList{"7", "8", "9"}));
    model.Clear();
    EXPECT_EQ(model.rowCount(), 0);
}

} // namespace
