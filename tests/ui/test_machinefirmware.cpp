/*
 * Tests the machine firmware window. The fixture opens a one-machine sample project, makes machine
 * 1 current, opens the window and clears the simulator's frames, so each test sees only its own
 * traffic. Helpers build Intel HEX files with objcopy from seeded random bytes (tests skip when
 * objcopy is absent), start an update by setting the send path and answering the confirmation, and
 * turn the received frames into a list of mnemonics. Tests check a full transfer byte for byte
 * with both line endings, the refusal of files that are not a whole image before any frame is
 * sent, the Send and stop guards during a slowed transfer, closing the program mid-transfer, and
 * the window's defaults and accessible names.
 */
#include "uisimulatorfixture.h"
#include "uitesthelpers.h"

#include "machine/dialogmachinefirmware.h"
#include "shell/machinewindows.h"
#include "shell/varenmix.h"
#include "shell/varenmixapp.h"

#include <QAccessible>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The mnemonics of the frames the machine received, in order: "Wi" starts a
// download, "WI" carries one line. The link's own questions whether the
// machine knows a command ("CE") are left out.
std::vector<std::string> Mnemonics(const std::vector<std::string>& frames)
{
    std::vector<std::string> mnemonics;
    for (const std::string& frame : frames) {
        // Frames shorter than 5 characters have no mnemonic at offset 3 and are kept whole.
        const std::string mnemonic = frame.size() >= 5 ? frame.substr(3, 2) : frame;
        if (mnemonic != "CE")
            mnemonics.push_back(mnemonic);
    }
    return mnemonics;
}

long Count(const std::vector<std::string>& mnemonics, const char* which)
{
    // std::count gives a difference type, converted to long to match the expected values written
    // as long.
    return std::count(mnemonics.begin(), mnemonics.end(), std::string(which));
}

class FirmwareWindowTest : public UiTest::SimulatorFixture
{
protected:
    void SetUp() override
    {
        UiTest::SimulatorFixture::SetUp();
        main->OpenProjectFile(WriteSampleProject(1));
        ASSERT_TRUE(project.Machines().SetCurrentMachine(1, true));
        app->ShowWindow(MachineWindow::MachineFirmware, true);
        window = qobject_cast<CDialogMachineFirmware*>(app->Window(MachineWindow::MachineFirmware));
        ASSERT_NE(window, nullptr);
        // Cleared after opening, so frames sent while connecting and opening the window are not
        // counted by any test.
        simulator->clearReceivedFrames();
    }

    template <typename Widget>
    Widget* Child(const char* name) const
    {
        auto* child = window->findChild<Widget*>(QLatin1String(name));
        // A missing child records a failure naming it, but null is still returned to the caller.
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    QPushButton* SendButton() const { return Child<QPushButton>("DlgMacTxtSendReceiveButton"); }
    QPushButton* CloseButton() const { return Child<QPushButton>("DlgMacTxtCloseButton"); }

    // An Intel HEX file of the given bytes, made by objcopy, with the line
    // ends given; empty when objcopy is missing.
    QString MakeHexFile(const QByteArray& image, const QByteArray& lineEnd)
    {
        const QString objcopy = QStandardPaths::findExecutable(QStringLiteral("objcopy"));
        QFile binary(PathOf(QStringLiteral("image.bin")));
        // Any failure along the way, from a missing objcopy to a short write, returns an empty
        // path, which the tests take as a reason to skip.
        if (objcopy.isEmpty() || !binary.open(QIODevice::WriteOnly) || binary.write(image) != image.size())
            return {};
        binary.close();
        const QString hexPath = PathOf(QStringLiteral("image.hex"));
        QProcess process;
        // Converts the raw binary into ihex records.
        process.start(objcopy, {"-I", "binary", "-O", "ihex", binary.fileName(), hexPath});
        // A timeout or a non-zero exit both count as failure.
        if (!process.waitForFinished() || process.exitCode() != 0)
            return {};
        QFile hex(hexPath);
        if (!hex.open(QIODevice::ReadOnly))
            return {};
        QByteArray text = hex.readAll();
        hex.close();
        // CRLF is first folded to LF so the second replace sees one form. Without that step, with
        // lineEnd CRLF, an objcopy CRLF would become CR CR LF.
        text.replace("\r\n", "\n").replace("\n", lineEnd);
        return WriteFile(QStringLiteral("firmware.hex"), text);
    }
    QString WriteFile(const QString& name, const QByteArray& content)
    {
        QFile file(PathOf(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            return {};
        // The path of the written file, or empty if it could not be written in full.
        return file.fileName();
    }
    static QByteArray RandomBytes(int size)
    {
        // Left uninitialised because every byte is overwritten below.
        QByteArray bytes(size, Qt::Uninitialized);
        // A fixed seed of 7 gives the same bytes on every run, so a failed comparison repeats.
        QRandomGenerator generator(7);
        for (char& byte : bytes)
            byte = char(generator.bounded(256));
        return bytes;
    }

    // Starts an update of path, answering the confirmation with yes.
    void StartUpdate(const QString& path, UiTest::MessageSeen* question = nullptr)
    {
        window->SetSendPath(path);
        // Armed before the click because the click brings up the confirmation question; question
        // may be null when the caller does not read it.
        UiTest::AnswerNextMessage(QMessageBox::Yes, question);
        SendButton()->click();
    }
    // Runs an update of path to its end; returns the closing message.
    UiTest::MessageSeen RunUpdate(const QString& path, UiTest::MessageSeen* question = nullptr)
    {
        UiTest::MessageSeen end;
        StartUpdate(path, question);
        // Armed after the question has been answered; the closing message comes only when the
        // transfer ends, hence the long timeout.
        UiTest::AnswerNextMessage(QMessageBox::Ok, &end, UiTest::kLongWorkMs);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !end.text.isEmpty(); }, UiTest::kLongWorkMs));
        // If the wait timed out, the returned message has empty text.
        return end;
    }
    // Slows the machine down, so that an update lasts while the test acts.
    void SlowMachine() { simulator->updateFaults([](mixersim::Faults& faults) { faults.delayMs = 15; }); }
    // Counts every frame received, including CE frames.
    std::size_t Frames() const { return simulator->receivedFrames().size(); }

    CDialogMachineFirmware* window = nullptr;
};

class FirmwareLineEndsTest : public FirmwareWindowTest, public testing::WithParamInterface<const char*>
{
};

TEST_P(FirmwareLineEndsTest, AnObjcopyFileArrivesWholeWithItsLinesInOrder)
{
    // 1500 bytes keep the image small enough that objcopy writes no address records, only data
    // records and the end record.
    const QByteArray image = RandomBytes(1500);
    const QString path = MakeHexFile(image, GetParam());
    if (path.isEmpty())
        GTEST_SKIP() << "objcopy (binutils) is not installed";
    UiTest::MessageSeen question;
    const UiTest::MessageSeen end = RunUpdate(path, &question);
    EXPECT_EQ(question.title, QStringLiteral("Machine firmware management"));
    EXPECT_EQ(question.text, QStringLiteral("Are you sure you want to update machine firmware?"));
    EXPECT_EQ(end.text, QStringLiteral("Action correctly executed"));

    const std::vector<uint8_t> received = simulator->firmwareImage();
    // The simulator's reassembled image must equal the source bytes exactly.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(received.data()), int(received.size())), image);
    EXPECT_EQ(simulator->memory().firmware.completedDownloads, 1u);
    const std::vector<std::string> frames = simulator->receivedFrames();
    const std::vector<std::string> mnemonics = Mnemonics(frames);
    ASSERT_FALSE(mnemonics.empty());
    EXPECT_EQ(mnemonics.front(), "Wi");
    EXPECT_EQ(Count(mnemonics, "Wi"), 1);
    // With 16 data bytes per objcopy record: 1500 / 16 = 93 full records, one more of 12 bytes,
    // and the end record, 95 in all.
    EXPECT_EQ(Count(mnemonics, "WI"), long(image.size() / 16 + 2)); // data lines, EOF, and objcopy's none else
    for (const std::string& frame : frames)
        EXPECT_EQ(frame.find('\n'), std::string::npos) << "line ends never travel";

    // Done: the bar is back at 0 and the time taken is shown beside it.
    EXPECT_EQ(Child<QProgressBar>("DlgMacTxtProgressBar")->value(), 0);
    EXPECT_TRUE(Child<QLabel>("DlgMacTxtProgressLabel")->text().startsWith(QStringLiteral("Firmware updated in ")));
    // Send is usable again once the transfer is over.
    EXPECT_FALSE(window->IsTransferRunning());
    EXPECT_TRUE(SendButton()->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(LineEnds, FirmwareLineEndsTest, testing::Values("\r\n", "\n"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // Test names may only hold letters, digits and underscores, so the
                             // raw line ends are replaced by LF and CRLF.
                             return std::string(info.param) == "\n" ? "LF" : "CRLF";
                         });

TEST_F(FirmwareWindowTest, AOneLineFileGivesTheStartCommandAndThatLine)
{
    // The file holds only the end record.
    const UiTest::MessageSeen end = RunUpdate(WriteFile(QStringLiteral("eof.hex"), ":00000001FF\r\n"));
    EXPECT_EQ(end.text, QStringLiteral("Action correctly executed"));
    const std::vector<std::string> frames = simulator->receivedFrames();
    // Exactly one start frame and one line frame, with no other traffic besides CE.
    ASSERT_EQ(Mnemonics(frames), (std::vector<std::string>{"Wi", "WI"}));
    // The last frame carries the record text itself.
    EXPECT_NE(frames.back().find(":00000001FF"), std::string::npos);
}

// A download once started leaves the machine waiting for a whole image: a
// file that cannot give one is refused before anything goes on the line.
TEST_F(FirmwareWindowTest, AFileThatIsNotAWholeImageIsRefusedBeforeTheMachineIsTouched)
{
    const struct
    {
        const char* name;
        QByteArray content; // null: no such file
        const char* says;
    } cases[] = {
        {"checksum.hex", ":0400000001020304F2\r\n:0400040001020304FF\r\n:00000001FF\r\n", "Error in line 2: "},
        {"noend.hex", ":0400000001020304F2\r\n", "not an Intel hexadecimal file"},
        {"empty.hex", "", "The file is empty!"},
        {"missing.hex", QByteArray(), "The file cannot be read"},
    };
    for (const auto& c : cases) {
        // For the missing case only the path is built, and no file is written.
        const QString path = c.content.isNull() ? PathOf(QLatin1String(c.name)) : WriteFile(QLatin1String(c.name), c.content);
        window->SetSendPath(path);
        UiTest::MessageSeen warning;
        UiTest::AnswerNextMessage(QMessageBox::Ok, &warning); // the warning, not the question
        SendButton()->click();
        EXPECT_TRUE(warning.text.contains(QLatin1String(c.says))) << c.name << ": " << warning.text.toStdString();
        EXPECT_TRUE(warning.text.endsWith(QStringLiteral("Nothing has been sent to the machine."))) << c.name;
        EXPECT_FALSE(window->IsTransferRunning()) << c.name;
    }
    // Gives any late frame time to arrive before the check that nothing was sent.
    QTest::qWait(100);
    EXPECT_TRUE(Mnemonics(simulator->receivedFrames()).empty());
}

TEST_F(FirmwareWindowTest, AnUpdateCannotBeStartedTwiceAndTheStopQuestionDecides)
{
    // 4000 bytes on a slowed machine keep the transfer running while the test acts.
    const QString path = MakeHexFile(RandomBytes(4000), "\r\n");
    if (path.isEmpty())
        GTEST_SKIP() << "objcopy (binutils) is not installed";
    SlowMachine();
    StartUpdate(path);
    // Five frames show the transfer has begun and is under way.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Frames() >= 5; }, UiTest::kLongWorkMs));
    EXPECT_TRUE(window->IsTransferRunning());

    // "Send" again: out of use, and pressing it starts nothing.
    EXPECT_FALSE(SendButton()->isEnabled());
    SendButton()->click();
    // Neither the click nor the key press may start a second download; the single Wi counted at
    // the end proves it.
    QTest::keyClick(SendButton(), Qt::Key_Space);

    // No: the update goes on undisturbed.
    UiTest::MessageSeen question;
    UiTest::AnswerNextMessage(QMessageBox::No, &question);
    CloseButton()->click();
    EXPECT_EQ(question.text, QStringLiteral("Are you sure you want to stop sending machine firmware?"));
    const std::size_t afterNo = Frames();
    // Five more frames after the No show that the transfer carried on.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Frames() >= afterNo + 5; }, UiTest::kLongWorkMs));
    EXPECT_EQ(app->Window(MachineWindow::MachineFirmware), window);

    // Yes: the application asks to wait while the last line finishes, then
    // the window goes, and with it the update.
    UiTest::MessageSeen wait;
    // Two answers are armed in the order the messages appear: Yes to the stop question, then Ok to
    // the wait notice.
    UiTest::AnswerNextMessage(QMessageBox::Yes);
    UiTest::AnswerNextMessage(QMessageBox::Ok, &wait);
    // Escape leads to the same stop question as the Close button.
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return app->Window(MachineWindow::MachineFirmware) == nullptr; }, UiTest::kLongWorkMs));
    EXPECT_EQ(wait.text, QStringLiteral("Sending firmware... Wait for transmission to be terminated before "
                                        "closing this message box!"));
    const std::size_t whenGone = Frames();
    QTest::qWait(300);
    // Over 300 ms after the window has gone, no further frame arrives.
    EXPECT_EQ(Frames(), whenGone);
    EXPECT_EQ(Count(Mnemonics(simulator->receivedFrames()), "Wi"), 1);
    // The download was started once and never completed.
    EXPECT_EQ(simulator->memory().firmware.completedDownloads, 0u);
}

TEST_F(FirmwareWindowTest, ExitWhileAnUpdateRunsAsksFirst)
{
    const QString path = MakeHexFile(RandomBytes(4000), "\n");
    if (path.isEmpty())
        GTEST_SKIP() << "objcopy (binutils) is not installed";
    SlowMachine();
    StartUpdate(path);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Frames() >= 3; }, UiTest::kLongWorkMs));

    UiTest::MessageSeen question;
    UiTest::AnswerNextMessage(QMessageBox::No, &question);
    // QWidget::close returns false when the close is refused, here by answering No.
    EXPECT_FALSE(main->close());
    EXPECT_EQ(question.text, QStringLiteral("Are you sure you want to stop sending machine firmware?"));
    EXPECT_TRUE(main->isVisible());
    const std::size_t afterNo = Frames();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Frames() >= afterNo + 3; }, UiTest::kLongWorkMs));
    // The refused close left the transfer running.
    EXPECT_TRUE(window->IsTransferRunning());

    // Yes: the update stops with the window, and the program ends.
    UiTest::AnswerNextMessage(QMessageBox::Yes);
    // Ok answers the wait notice that follows the Yes.
    UiTest::AnswerNextMessage(QMessageBox::Ok);
    EXPECT_TRUE(main->close());
    EXPECT_EQ(app->Window(MachineWindow::MachineFirmware), nullptr);
}

TEST_F(FirmwareWindowTest, TheWindowOffersSendingAHexFileFromTheDataFolderWithNamedControls)
{
    app->SetDataFolder(PathOf(QStringLiteral("data")));
    // The window is hidden and shown again so that it takes up the new data folder, and is then
    // fetched again.
    app->ShowWindow(MachineWindow::MachineFirmware, false);
    app->ShowWindow(MachineWindow::MachineFirmware, true);
    window = qobject_cast<CDialogMachineFirmware*>(app->Window(MachineWindow::MachineFirmware));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Machine firmware management"));
    // The default send path is a *.hex pattern in the data folder.
    EXPECT_EQ(window->SendPath(), PathOf(QStringLiteral("data/*.hex")));
    auto* tabs = Child<QTabWidget>("DlgMacTxtTabWidget");
    ASSERT_EQ(tabs->count(), 1);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Send"));
    EXPECT_EQ(SendButton()->text(), QStringLiteral("Send"));
    EXPECT_FALSE(Child<QPushButton>("DlgMacTxtDefaultButton")->isVisible());

    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // Only widgets that are visible and can take focus must carry a name.
        if (!widget->isVisible() || widget->focusPolicy() == Qt::NoFocus)
            continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(accessible, nullptr);
        // On failure the message names the widget by object name, class and accessible name.
        EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty())
            << widget->objectName().toStdString() << " " << widget->metaObject()->className() << " " << widget->accessibleName().toStdString();
    }

    // The keyboard's way out: Escape closes the window through the
    // application.
    QTest::keyClick(window, Qt::Key_Escape);
    // Escape's close goes through the application, so the window's disappearance is waited for.
    EXPECT_TRUE(QTest::qWaitFor([&] { return app->Window(MachineWindow::MachineFirmware) == nullptr; }, 5000));
}

} // namespace
