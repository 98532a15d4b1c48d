// The send and receive window driven through its widgets against a
// simulated mixer: whole transfers, the temporary cycle, a window closed in
// the middle, failures, and the configuration code dialog.
#include "../comm/richmachine.h"

#include "comminterface.h"
#include "cthreadcomm.h"
#include "machinecontainer.h"
#include "uisimulatorfixture.h"
#include "uitesthelpers.h"

#include "machine/dialogcommsequence.h"
#include "machine/dialogconfigcode.h"
#include "shell/machinewindows.h"
#include "shell/varenmix.h"
#include "shell/varenmixapp.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

using namespace richmachine;

namespace {

// Each test starts connected to the simulated mixer, with machine 1 replaced by the sample machine
// with gaps and the send and receive window open. The backup before a send is switched off by
// default.
class CommSequenceWindowTest : public UiTest::SimulatorFixture
{
protected:
    void SetUp() override
    {
        UiTest::SimulatorFixture::SetUp();
        // The backup before a send has tests of its own below.
        UiTest::WriteSetting("Transfer/BackupBeforeSend", false);
        ConnectSampleMachine();
        SetCurrentMachine(*MachineWithGaps());
        // The window is opened only once the link reports it is on; otherwise a transfer would not
        // reach the simulator.
        ASSERT_EQ(LabelText("CommLabel"), QStringLiteral("[ COM ON ]"));
        app->ShowWindow(MachineWindow::CommSequence, true);
        window = qobject_cast<CDialogCommSequence*>(app->Window(MachineWindow::CommSequence));
        ASSERT_NE(window, nullptr);
    }

    void SetCurrentMachine(const Machine& machine)
    {
        // The modified flag is cleared after the replacement, so a later IsModified check sees
        // only what a transfer changed.
        project.Machines().ReplaceMachine(1, machine);
        project.SetModified(false);
    }
    // Returns an owned machine, which tests keep as a snapshot to compare with after a transfer.
    std::unique_ptr<Machine> Current() const { return project.Machines().CurrentMachine(); }

    template <typename Widget>
    Widget* Child(const char* name) const
    {
        auto* widget = window->findChild<Widget*>(QLatin1String(name));
        // A missing widget is recorded as a failure with its name, and null is returned.
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QString StepText() const { return Child<QLabel>("CommSeqStepLabel")->text(); }

    // Clicks a transfer button, answers its question with yes (and the
    // configuration code dialog with OK), and waits for the closing message.
    UiTest::MessageSeen Transfer(const char* button, bool withCodeDialog = false)
    {
        // The handlers answer boxes in the order registered: yes to the question, then the code
        // dialog if asked for, then the closing message.
        UiTest::AnswerNextMessage(QMessageBox::Yes);
        if (withCodeDialog)
            UiTest::OnNextModal([](QWidget* modal) {
                auto* ok = modal->findChild<QPushButton*>(QStringLiteral("CfgCodeOkButton"));
                ASSERT_NE(ok, nullptr);
                ok->click();
            });
        UiTest::MessageSeen seen;
        // The closing message may only appear after a whole transfer, hence the long wait.
        UiTest::AnswerNextMessage(QMessageBox::Ok, &seen, UiTest::kLongWorkMs);
        Child<QPushButton>(button)->click();
        // Waits until the closing box has been answered, since the click returns while the
        // transfer still runs.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !seen.text.isEmpty(); }, UiTest::kLongWorkMs));
        return seen;
    }

    std::vector<std::string> Mnemonics() const
    {
        std::vector<std::string> mnemonics;
        for (const std::string& frame : simulator->receivedFrames())
            mnemonics.push_back(frame.substr(3, 2));
        return mnemonics;
    }
    long Count(const char* mnemonic) const
    {
        const auto all = Mnemonics();
        return std::count(all.begin(), all.end(), mnemonic);
    }

    void RefuseWith(const std::string& mnemonic, int code)
    {
        // Makes the simulator answer every frame with this mnemonic with the given result code, so
        // the step fails.
        simulator->updateFaults([&](mixersim::Faults& faults) { faults.resultCodes[mnemonic] = {code, -1}; });
    }

    CDialogCommSequence* window = nullptr;
};

TEST_F(CommSequenceWindowTest, SendThenReceiveIntoAResetMachineGivesBackEveryCycleAndKey)
{
    UiTest::WriteSetting("Settings/ConfigCode", true);
    const auto sent = Current();
    // The configuration code setting is on, so the send first shows the code dialog, which
    // Transfer accepts with OK.
    ASSERT_EQ(Transfer("CommSeqSendButton", true).text, QStringLiteral("Action correctly executed"));
    // Without "Send also calibration data": neither line 4 nor the encoder.
    EXPECT_EQ(Count("SH"), 0);
    EXPECT_EQ(Count("SL"), 3);

    Machine reset(*sent);
    reset.Reset(true);
    SetCurrentMachine(reset);
    ASSERT_EQ(Transfer("CommSeqReceiveButton").text, QStringLiteral("Action correctly executed"));
    // A round trip into a reset machine gives back the same image as the machine that was sent.
    EXPECT_EQ(MachineImage(*Current(), false), MachineImage(*sent, false));
    // A receive changes the project, so it is marked modified.
    EXPECT_TRUE(project.IsModified());
    EXPECT_EQ(StepText(), QString());
}

TEST_F(CommSequenceWindowTest, CalibrationDataGoOnlyWhenAsked)
{
    UiTest::WriteSetting("Settings/ConfigCode", false);
    Child<QCheckBox>("CommSeqCalibrationCheck")->setChecked(true);
    ASSERT_EQ(Transfer("CommSeqSendButton").text, QStringLiteral("Action correctly executed"));
    EXPECT_EQ(Count("SH"), 1);
    EXPECT_EQ(Count("SL"), 4);
    EXPECT_EQ(Count("SG"), 0) << "the configuration code is off";
}

TEST_F(CommSequenceWindowTest, TemporaryCycleGoesToSlot255WithItsNewTotalTimeAndNothingElse)
{
    auto* send = Child<QPushButton>("CommSeqTemporarySendButton");
    EXPECT_FALSE(send->isEnabled());
    Child<QCheckBox>("CommSeqTemporaryCheck")->setChecked(true);
    EXPECT_TRUE(send->isEnabled());
    auto* cycles = Child<QComboBox>("CommSeqCycleCombo");
    // Cycle 11 is chosen by its item data, not by its place in the list.
    const int index = cycles->findData(11u);
    ASSERT_GE(index, 0);
    cycles->setCurrentIndex(index);
    // Emitted by hand because a programmatic index change does not emit activated.
    emit cycles->activated(index);
    auto* totalTime = Child<QDoubleSpinBox>("CommSeqTotalTimeSpin");
    // 30 s is 1500 ticks, 50 ticks a second, so the 40 s set next goes out as 2000.
    EXPECT_DOUBLE_EQ(totalTime->value(), 30.0);  // 1500 ticks
    totalTime->setValue(40.0);

    ASSERT_EQ(Transfer("CommSeqTemporarySendButton").text, QStringLiteral("Action correctly executed"));
    const mixersim::MachineMemory memory = simulator->memory();
    ASSERT_EQ(memory.sequences.size(), 1u);
    EXPECT_EQ(memory.sequences.at(255).agitationTime, 2000);
    for (const std::string& frame : simulator->receivedFrames()) {
        const std::string mnemonic = frame.substr(3, 2);
        if (mnemonic == "CE")
            continue;  // the link's availability probe
        EXPECT_TRUE(mnemonic == "SS" || mnemonic == "SM" || mnemonic == "Sc" || mnemonic == "SP") << frame;
        // Characters 6 and 7 carry the slot; each frame names FF, slot 255 in hex.
        EXPECT_EQ(frame.substr(6, 2), "FF") << frame;
    }
    // The project keeps its own total time.
    EXPECT_EQ(Current()->FindCycle(11)->TotalTime(), 1500);
}

TEST_F(CommSequenceWindowTest, ClosingDuringAReceiveLeavesTheProjectAndIgnoresFurtherButtons)
{
    UiTest::WriteSetting("Settings/ConfigCode", false);
    // A send first puts the project on the simulator, so the receive below has data to read.
    ASSERT_EQ(Transfer("CommSeqSendButton").text, QStringLiteral("Action correctly executed"));
    const auto before = Current();

    UiTest::AnswerNextMessage(QMessageBox::Yes);
    Child<QPushButton>("CommSeqReceiveButton")->click();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return StepText() == QStringLiteral("Receiving keys data..."); }, UiTest::kLongWorkMs));
    EXPECT_GT(Child<QLabel>("CommSeqTimeLabel")->text().size(), 0);

    // While it runs, Send and Receive ask nothing (a box would be closed
    // here and noted).
    bool asked = false;
    QTimer closer;
    // Every 100 ms any open modal box is closed and noted, so a question from the clicks below
    // would show up as a failure.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            asked = true;
            modal->close();
        }
    });
    closer.start(100);
    const std::size_t framesBefore = simulator->receivedFrames().size();
    Child<QPushButton>("CommSeqSendButton")->click();
    Child<QPushButton>("CommSeqReceiveButton")->click();
    EXPECT_FALSE(asked);

    Child<QPushButton>("CommSeqCloseButton")->click();
    // Lets events and the stopping transfer run before the project is checked.
    QTest::qWait(300);
    EXPECT_FALSE(asked) << "no message after Close";
    EXPECT_TRUE(*Current() == *before);
    EXPECT_FALSE(project.IsModified());
    for (std::size_t i = framesBefore; i < simulator->receivedFrames().size(); ++i)
        EXPECT_EQ(simulator->receivedFrames()[i].substr(3, 1), "R") << "nothing was sent";
    const std::size_t framesAfterClose = simulator->receivedFrames().size();
    QTest::qWait(200);
    // No frame arrives in the 200 ms after Close, so the transfer thread has stopped.
    EXPECT_EQ(simulator->receivedFrames().size(), framesAfterClose) << "the receive stopped";
}

TEST_F(CommSequenceWindowTest, AFailedStepShowsTheCommunicationErrorWithItsItem)
{
    UiTest::WriteSetting("Settings/ConfigCode", false);
    // The simulator answers every SP frame with code 53, so the send fails at a phase.
    RefuseWith("SP", 53);
    const UiTest::MessageSeen seen = Transfer("CommSeqSendButton");
    EXPECT_EQ(seen.title, QStringLiteral("Send and receive project"));
    EXPECT_EQ(seen.text, QStringLiteral("Communication error: phase - wrong phase number!"));
    // After the failure the progress bar is back at 0.
    EXPECT_EQ(Child<QProgressBar>("CommSeqProgress")->value(), 0);
}

TEST_F(CommSequenceWindowTest, ACycleNoMachineHoldsIsRefusedBeforeAnyFrame)
{
    auto machine = MachineWithGaps();
    Sequence& cycle = *machine->FindCycle(11);
    // Phases 4 to 17 are added to cycle 11, more than the machine can hold; the refusal names the
    // count of 17.
    for (quint32 id = 4; id <= 17; ++id) {
        auto phase = std::make_unique<Program>(&cycle);
        phase->SetId(id);
        phase->SetSpeed(100);
        phase->SetDuration(10);
        cycle.AppendPhase(std::move(phase));
    }
    SetCurrentMachine(*machine);
    // Cleared first, so any frame from the refused send would show up below.
    simulator->clearReceivedFrames();
    UiTest::MessageSeen seen;
    UiTest::AnswerNextMessage(QMessageBox::Yes);
    UiTest::AnswerNextMessage(QMessageBox::Ok, &seen);
    Child<QPushButton>("CommSeqSendButton")->click();
    EXPECT_TRUE(seen.text.contains(QStringLiteral("17 phases"))) << seen.text.toStdString();
    QTest::qWait(100);
    EXPECT_TRUE(Mnemonics().empty());
}

TEST_F(CommSequenceWindowTest, ConfigurationCodeDialogRefusesTooLongAndEmptyCodesAndSendsTheOneTyped)
{
    UiTest::WriteSetting("Settings/ConfigCode", true);
    const struct
    {
        QString code;
        const char* refusal;
    } cases[] = {
        {QStringLiteral("ABCDEFGHIJKLMNOPQ"), "Invalid value. Configuration code has to be shorter than 16 characters!"},
        {QString(), "Invalid value. Empty configuration code!"},
        {QStringLiteral("ABCDEFGHIJKLMNOP"), nullptr},
    };
    for (const auto& c : cases) {
        Machine sending(*Current());
        CDialogConfigCode dialog(project.Machines(), sending, window);
        dialog.show();
        dialog.findChild<QLineEdit*>(QStringLiteral("CfgCodeEdit"))->setText(c.code);
        UiTest::MessageSeen seen;
        if (c.refusal)
            UiTest::AnswerNextMessage(QMessageBox::Ok, &seen);
        dialog.findChild<QPushButton*>(QStringLiteral("CfgCodeOkButton"))->click();
        if (c.refusal) {
            EXPECT_EQ(seen.title, QStringLiteral("Configuration code"));
            EXPECT_EQ(seen.text, QLatin1String(c.refusal));
            EXPECT_TRUE(dialog.isVisible());
            // After a refusal the dialog stays open and the current machine keeps its code.
            EXPECT_EQ(Current()->ConfigurationCode(), QStringLiteral("CFG-0042"));
        } else {
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
            EXPECT_EQ(Current()->ConfigurationCode(), c.code);
            EXPECT_EQ(sending.ConfigurationCode(), c.code);
            // The accepted code goes to both the current machine and the machine being sent, but
            // the project is not marked modified.
            EXPECT_FALSE(project.IsModified()) << "the code is not saved with the project";
        }
    }

    // Typed before a send, the code reaches the machine.
    UiTest::AnswerNextMessage(QMessageBox::Yes);
    UiTest::OnNextModal([](QWidget* modal) {
        modal->findChild<QLineEdit*>(QStringLiteral("CfgCodeEdit"))->setText(QStringLiteral("NEW-CODE"));
        modal->findChild<QPushButton*>(QStringLiteral("CfgCodeOkButton"))->click();
    });
    UiTest::MessageSeen done;
    UiTest::AnswerNextMessage(QMessageBox::Ok, &done, UiTest::kLongWorkMs);
    Child<QPushButton>("CommSeqSendButton")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !done.text.isEmpty(); }, UiTest::kLongWorkMs));
    // The typed code arrives in general message 3 of the simulator's memory, padded, hence the
    // trim.
    EXPECT_EQ(QString::fromStdString(simulator->memory().generalMessages.at(3)).trimmed(), QStringLiteral("NEW-CODE"));

    // Cancel: nothing is sent.
    simulator->clearReceivedFrames();
    UiTest::AnswerNextMessage(QMessageBox::Yes);
    UiTest::OnNextModal([](QWidget* modal) {
        modal->findChild<QPushButton*>(QStringLiteral("CfgCodeCancelButton"))->click();
    });
    // Cancelling the code dialog stops the send before any frame.
    Child<QPushButton>("CommSeqSendButton")->click();
    QTest::qWait(200);
    EXPECT_TRUE(Mnemonics().empty());
}

// What a message box showed below its text.
struct BoxSeen
{
    QString text;
    // The box's informative text, where the backup path and the compare details appear.
    QString informative;
};

// Answers the next box with OK and keeps its two texts. seen is captured by reference, so it must
// live until the box appears.
void AnswerNextBox(BoxSeen& seen)
{
    UiTest::OnNextModal(
        [&seen](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            seen = {box->text(), box->informativeText()};
            box->button(QMessageBox::Ok)->click();
        },
        UiTest::kLongWorkMs);
}

QString BackupFolder()
{
    // The backups lie under the sandbox's data folder; the tests clear it first so only their own
    // file is found.
    return UiTest::SandboxPath() + QStringLiteral("/data/varenmix/backups");
}

TEST_F(CommSequenceWindowTest, ASendKeepsTheMachineInABackupAndVerifiesWhatItWrote)
{
    UiTest::WriteSetting("Settings/ConfigCode", false);
    QDir(BackupFolder()).removeRecursively();
    Child<QCheckBox>("CommSeqBackupCheck")->setChecked(true);
    Child<QCheckBox>("CommSeqVerifyCheck")->setChecked(true);
    BoxSeen done;
    UiTest::AnswerNextMessage(QMessageBox::Yes);
    AnswerNextBox(done);
    Child<QPushButton>("CommSeqSendButton")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !done.text.isEmpty(); }, UiTest::kLongWorkMs));
    EXPECT_EQ(done.text, QStringLiteral("Action correctly executed"));
    // Exactly one backup of machine 1 is written, named after the pattern, and the closing box
    // names its full path.
    const QStringList backups = QDir(BackupFolder()).entryList({QStringLiteral("machine-1_*.vmp")}, QDir::Files);
    ASSERT_EQ(backups.size(), 1);
    EXPECT_EQ(done.informative,
              QStringLiteral("The machine as it was is kept in %1.").arg(QDir(BackupFolder()).filePath(backups[0])));
}

TEST_F(CommSequenceWindowTest, CompareNamesWhatTheMachineHoldsOtherwiseAndWritesNothing)
{
    UiTest::WriteSetting("Settings/ConfigCode", false);
    ASSERT_EQ(Transfer("CommSeqSendButton").text, QStringLiteral("Action correctly executed"));
    simulator->updateMemory([](mixersim::MachineMemory& memory) { memory.lines[1][0] = 5; });
    simulator->clearReceivedFrames();
    BoxSeen seen;
    AnswerNextBox(seen);
    Child<QPushButton>("CommSeqCompareButton")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !seen.text.isEmpty(); }, UiTest::kLongWorkMs));
    EXPECT_EQ(seen.text, QStringLiteral("The machine differs from the project in 1 field(s); nothing was changed."));
    EXPECT_EQ(seen.informative, QStringLiteral("Machine operating data: Line 1 P1 X (mm) 1 \u2260 5"));
    // Compare only reads: no line, sequence or phase is written, and the project stays unmodified.
    EXPECT_EQ(Count("SL") + Count("SS") + Count("SP"), 0);
    EXPECT_FALSE(project.IsModified());
}

TEST_F(CommSequenceWindowTest, ABackupThatCannotBeSavedStopsTheSendBeforeAnyWrite)
{
    UiTest::WriteSetting("Settings/ConfigCode", false);
    QDir(BackupFolder()).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(BackupFolder()).path()));
    QFile blocker(BackupFolder());
    // A plain file takes the backup folder's path, so the backup folder cannot be created.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder would go
    blocker.close();
    Child<QCheckBox>("CommSeqBackupCheck")->setChecked(true);
    simulator->clearReceivedFrames();
    const UiTest::MessageSeen seen = Transfer("CommSeqSendButton");
    // Removed again right away, so later tests can create the folder.
    QFile::remove(BackupFolder());
    EXPECT_TRUE(seen.text.startsWith(QStringLiteral("The machine could not be backed up: "))) << seen.text.toStdString();
    EXPECT_TRUE(seen.text.endsWith(QStringLiteral(" Nothing was sent."))) << seen.text.toStdString();
    for (const std::string& frame : simulator->receivedFrames())
        EXPECT_NE(frame.substr(3, 1), "S") << frame;
}

class DemoCommSequenceWindowTest : public CommSequenceWindowTest
{
protected:
    void SetUp() override
    {
        UiTest::SimulatorFixture::SetUp();
        // Clears the communication state, so the demo setting below takes effect on this run.
        CommInterface::ResetState();
        UiTest::WriteSetting("Settings/CommunicationDemo", 1);
        UiTest::WriteSetting("Settings/ConfigCode", false);
        UiTest::WriteSetting("Transfer/BackupBeforeSend", false);
        // In demo mode the project is opened from a sample file rather than by connecting the
        // sample machine.
        main->OpenProjectFile(WriteSampleProject(1));
        ASSERT_TRUE(project.Machines().SetCurrentMachine(1, true));
        SetCurrentMachine(*MachineWithGaps());
        // The label shows demo mode, in which no frame reaches the simulator.
        ASSERT_EQ(LabelText("CommLabel"), QStringLiteral("[ COM DEMO ]"));
        app->ShowWindow(MachineWindow::CommSequence, true);
        window = qobject_cast<CDialogCommSequence*>(app->Window(MachineWindow::CommSequence));
        ASSERT_NE(window, nullptr);
    }
};

TEST_F(DemoCommSequenceWindowTest, SendSucceedsSilentlyAndReceiveResetsTheMachine)
{
    const auto before = Current();
    EXPECT_EQ(Transfer("CommSeqSendButton").text, QStringLiteral("Action correctly executed"));
    EXPECT_EQ(Transfer("CommSeqReceiveButton").text, QStringLiteral("Action correctly executed"));
    // Neither transfer sends a frame in demo mode.
    EXPECT_TRUE(simulator->receivedFrames().empty());
    Machine expected(*before);
    expected.Reset(true);
    // A demo receive gives the same machine as Reset(true), which leaves it without cycles.
    EXPECT_TRUE(*Current() == expected);
    EXPECT_TRUE(Current()->Cycles().empty());
}

} // namespace
