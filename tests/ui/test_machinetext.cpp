/*
 * Drives the machine messages window against the simulated mixer. It covers sending a messages
 * file to a machine with room for fewer messages, sending a file that holds only its header, and
 * receiving from a machine with no messages, in demonstration mode, or into a path that cannot be
 * written. The fixture opens a sample project, makes machine 1 current, opens the window and
 * clears the simulator's frame log, so each test sees only the frames of its own transfer. Each
 * message box is answered ahead with AnswerNextMessage before Start is pressed. WaitForEnd then
 * polls until the closing box's text has been recorded.
 */
#include "machinetextcontainer.h"
#include "uisimulatorfixture.h"
#include "uitesthelpers.h"

#include "machine/dialogmachinetextex.h"
#include "shell/machinewindows.h"
#include "shell/varenmix.h"
#include "shell/varenmixapp.h"

#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class MessagesWindowTest : public UiTest::SimulatorFixture
{
protected:
    void SetUp() override
    {
        UiTest::SimulatorFixture::SetUp();
        main->OpenProjectFile(WriteSampleProject(1));
        // The window is opened only once machine 1 is current; if the machine cannot be made
        // current, the ASSERT ends SetUp here.
        ASSERT_TRUE(project.Machines().SetCurrentMachine(1, true));
        OpenWindow();
    }

    void OpenWindow()
    {
        app->ShowWindow(MachineWindow::MachineText, true);
        window = qobject_cast<CDialogMachineTextEx*>(app->Window(MachineWindow::MachineText));
        ASSERT_NE(window, nullptr);
        // Frames exchanged while the window opened are dropped, so FramesOf and SentNumbers count
        // only the transfer a test starts.
        simulator->clearReceivedFrames();
    }

    // Controls are found by object name, so these helpers depend on the names in the window's
    // form.
    void ChooseTab(int index) { window->findChild<QTabWidget*>(QStringLiteral("DlgMacTxtTabWidget"))->setCurrentIndex(index); }
    void PressStart() { window->findChild<QPushButton*>(QStringLiteral("DlgMacTxtSendReceiveButton"))->click(); }
    QString ProgressText() const { return window->findChild<QLabel*>(QStringLiteral("DlgMacTxtProgressLabel"))->text(); }

    // A machine language file of the given numbers, each with text "Msg <n>".
    QString WriteMessages(const QString& name, const std::vector<int>& numbers)
    {
        // Messages are added in the order given, so {3, 1} writes "Msg 3" and then "Msg 1"; a
        // failed save streams its error text into the failure message.
        MachineTextContainer messages;
        for (int number : numbers) {
            MachineText text;
            text.SetNumber(quint32(number));
            text.SetText(QStringLiteral("Msg %1").arg(number));
            messages.Add(text);
        }
        messages.SetFilePath(PathOf(name));
        QString error;
        EXPECT_TRUE(messages.Save(error)) << error.toStdString();
        return messages.FilePath();
    }
    QByteArray ReadFile(const QString& path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    int FramesOf(const char* mnemonic) const
    {
        // The frame log is copied once; a frame matches when its two characters from offset 3
        // equal mnemonic, such as "Dm" or "Sm".
        const auto frames = simulator->receivedFrames();
        return int(std::count_if(frames.begin(), frames.end(),
                                 [&](const std::string& frame) { return frame.compare(3, 2, mnemonic) == 0; }));
    }
    // The message numbers of the "Sm" frames, in the order sent.
    std::vector<int> SentNumbers() const
    {
        std::vector<int> numbers;
        for (const std::string& frame : simulator->receivedFrames()) {
            // The size check keeps short frames out; the two characters at offset 6 are parsed as
            // hexadecimal, so "0E" gives 14.
            if (frame.size() > 8 && frame.compare(3, 2, "Sm") == 0)
                numbers.push_back(std::stoi(frame.substr(6, 2), nullptr, 16));
        }
        return numbers;
    }
    // Waits for the closing message of a transfer, noting the texts shown
    // beside the progress bar on the way.
    void WaitForEnd(const UiTest::MessageSeen& end, QStringList* progress = nullptr)
    {
        // On each poll, every new non-empty progress text is kept once, in the order it first
        // appears; polling stops when the end message's text is filled in, or after kLongWorkMs.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                if (progress && !ProgressText().isEmpty() && !progress->contains(ProgressText()))
                    progress->append(ProgressText());
                return !end.text.isEmpty();
            },
            UiTest::kLongWorkMs));
    }

    // Receives into path; returns the message the receive ended with.
    UiTest::MessageSeen Receive(const QString& path)
    {
        // Index 1 selects the receive tab; the answer is queued before Start because the closing
        // box comes up during the transfer.
        ChooseTab(1);
        window->SetReceivePath(path);
        UiTest::MessageSeen end;
        UiTest::AnswerNextMessage(QMessageBox::Ok, &end, UiTest::kLongWorkMs);
        PressStart();
        WaitForEnd(end);
        return end;
    }

    // The exact bytes of a language file with no messages, CRLF line ends included; received files
    // are compared with these byte for byte.
    static QByteArray HeaderOnly() { return "\r\nVarenMIX machine language file (version 01)\r\n\r\n"; }

    CDialogMachineTextEx* window = nullptr;
};

TEST_F(MessagesWindowTest, TwentyMessagesToAMachineOfFifteenSendTheFirstFifteenAfterAsking)
{
    // A capacity of 15 against 20 messages forces the limit question; the added delay slows the
    // transfer so the progress label can be caught between polls.
    simulator->updateMemory([](mixersim::MachineMemory& memory) { memory.translatedCapacity = 15; });
    simulator->updateFaults([](mixersim::Faults& faults) { faults.delayMs = 5; });
    // File order is not number order: 14 down to 0, then 15 to 19.
    std::vector<int> numbers;
    for (int n = 14; n >= 0; --n)
        numbers.push_back(n);
    for (int n = 15; n < 20; ++n)
        numbers.push_back(n);
    window->SetSendPath(WriteMessages(QStringLiteral("twenty.txt"), numbers));

    UiTest::MessageSeen overwrite, limit, end;
    // Answers are queued in the order the boxes appear: the overwrite question, the limit
    // question, then the closing message.
    UiTest::AnswerNextMessage(QMessageBox::Ok, &overwrite);
    UiTest::AnswerNextMessage(QMessageBox::Ok, &limit, UiTest::kLongWorkMs);
    UiTest::AnswerNextMessage(QMessageBox::Ok, &end, UiTest::kLongWorkMs);
    PressStart();
    QStringList progress;
    WaitForEnd(end, &progress);
    EXPECT_EQ(overwrite.title, QStringLiteral("Machine messages management"));
    EXPECT_EQ(overwrite.text,
              QStringLiteral("Number of available messages =20. Overwrite messages already present on the machine?"));
    EXPECT_EQ(limit.text, QStringLiteral("Number of allowed messages = 15/20. Continue anyway?"));
    EXPECT_EQ(end.text, QStringLiteral("Action correctly executed"));
    // Only the first 15 in file order go out, 14 down to 0 in that sequence; numbers 15 to 19 are
    // dropped.
    EXPECT_EQ(SentNumbers(), std::vector<int>(numbers.begin(), numbers.begin() + 15));
    const auto stored = simulator->memory().translatedMessages;
    ASSERT_EQ(stored.size(), 15u);
    // Number 14 is looked up by its number, although it was the first one sent.
    EXPECT_EQ(stored.at(14), "Msg 14");
    // The progress label counts out of the 15 sent, not the 20 in the file, and is empty once the
    // transfer ends.
    EXPECT_TRUE(progress.contains(QStringLiteral("1 of 15"))) << progress.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(ProgressText().isEmpty());
}

TEST_F(MessagesWindowTest, AHeaderOnlyFileIsAskedAboutWithZeroAndSendsNothing)
{
    QFile file(PathOf(QStringLiteral("empty.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(HeaderOnly());
    file.close();
    window->SetSendPath(file.fileName());
    UiTest::MessageSeen overwrite;
    UiTest::AnswerNextMessage(QMessageBox::Ok, &overwrite);
    PressStart();
    // The question still comes, with a count of zero, but OK sends nothing.
    EXPECT_EQ(overwrite.text,
              QStringLiteral("Number of available messages =0. Overwrite messages already present on the machine?"));
    // No closing message is expected, so the test waits a fixed time; any Dm or Sm frame in it
    // fails the test.
    QTest::qWait(200);
    EXPECT_EQ(FramesOf("Dm") + FramesOf("Sm"), 0);
}

TEST_F(MessagesWindowTest, AMachineWithoutMessagesGivesAHeaderOnlyFile)
{
    simulator->updateMemory([](mixersim::MachineMemory& memory) { memory.translatedCapacity = 0; });
    const QString path = PathOf(QStringLiteral("received.txt"));
    const UiTest::MessageSeen end = Receive(path);
    EXPECT_EQ(end.text, QStringLiteral("Action correctly executed"));
    // The file is still written, holding the header alone.
    EXPECT_EQ(ReadFile(path), HeaderOnly());
    // The message information alone, and no message read.
    EXPECT_EQ(FramesOf("Dm"), 1);
    EXPECT_EQ(FramesOf("Rm"), 0);
}

TEST_F(MessagesWindowTest, InDemonstrationModeAReceiveGivesTheHundredMadeUpMessages)
{
    UiTest::WriteSetting(QStringLiteral("Settings/CommunicationDemo"), true);
    // After the setting is written, the machine is made current again and the window reopened, so
    // both start in demonstration mode.
    project.Machines().SetCurrentMachine(1, false);
    ASSERT_TRUE(project.Machines().SetCurrentMachine(1, true));
    OpenWindow();
    const QString path = PathOf(QStringLiteral("demo.txt"));
    const UiTest::MessageSeen end = Receive(path);
    EXPECT_EQ(end.text, QStringLiteral("Action correctly executed"));
    QByteArray expected = HeaderOnly();
    // Both %1 markers get the same padded value, so n = 7 gives "0007-[Testo 0007]" followed by
    // CRLF.
    for (int n = 0; n < 100; ++n)
        expected += QStringLiteral("%1-[Testo %1]\r\n").arg(n, 4, 10, QLatin1Char('0')).toLatin1();
    EXPECT_EQ(ReadFile(path), expected);
}

TEST_F(MessagesWindowTest, AReceiveFileThatCannotBeWrittenShowsTheWritersError)
{
    simulator->updateMemory([](mixersim::MachineMemory& memory) {
        memory.translatedCapacity = 2;
        memory.translatedMessages = {{0, "OPEN DOOR"}, {1, "CLOSE DOOR"}};
    });
    // The folder does not exist, so the probe's save fails and yields the exact error text the
    // container writes for this path; the window's warning must start with it.
    const QString path = PathOf(QStringLiteral("no-such-folder/received.txt"));
    MachineTextContainer probe;
    probe.SetFilePath(path);
    QString writerError;
    ASSERT_FALSE(probe.Save(writerError));

    const UiTest::MessageSeen warning = Receive(path);
    EXPECT_EQ(warning.title, QStringLiteral("Machine messages management"));
    EXPECT_TRUE(warning.text.startsWith(writerError)) << warning.text.toStdString();
    // The failed receive leaves no file at the path.
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
