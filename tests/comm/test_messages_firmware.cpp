// Display messages and firmware through their tasks, against a simulated
// machine, the way the messages and firmware windows drive them.
#include "cthreadcomm.h"
#include "firmwaretask.h"
#include "machinetextcontainer.h"
#include "messageswindow.h"
#include "simulatorfixture.h"
#include "windowstandin.h"

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// A separate name for the simulator fixture, so these tests are grouped apart.
struct TaskTest : SimulatorThreadFixture {};

TEST_F(TaskTest, MessagesGoToTheMachineUpToItsCapacityInFileOrder)
{
    // A capacity of 15 against 20 texts: only the first 15 in container order reach the machine,
    // and MachineCount reports the capacity.
    sim->updateMemory([](mixersim::MachineMemory& m) { m.translatedCapacity = 15; });
    MessagesWindow window(*thread);
    for (int i = 0; i < 20; ++i)
        window.container.Add(MachineText(quint32(i), QStringLiteral("TEXT %1").arg(i)));
    ASSERT_TRUE(window.Send()) << CommInterface::ErrorText().toStdString();
    EXPECT_EQ(window.task.MachineCount(), 15);
    const auto stored = sim->memory().translatedMessages;
    ASSERT_EQ(stored.size(), 15u);
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(stored.at(i), QStringLiteral("TEXT %1").arg(i).toStdString());
}

TEST_F(TaskTest, MessagesComeBackFromTheMachine)
{
    sim->updateMemory([](mixersim::MachineMemory& m) {
        m.translatedCapacity = 30;
        for (int i = 0; i < 30; ++i)
            m.translatedMessages[i] = "MSG " + std::to_string(i);
    });
    MessagesWindow window(*thread);
    ASSERT_TRUE(window.Receive());
    ASSERT_EQ(window.container.Count(), 30);
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(*window.container.At(i), MachineText(quint32(i), QStringLiteral("MSG %1").arg(i)));

    // A machine without messages: nothing exchanged, and still a success.
    sim->updateMemory([](mixersim::MachineMemory& m) { m.translatedCapacity = 0; });
    // Clearing the frames limits Mnemonics to the second Receive. With capacity 0, only the "Dm"
    // exchange takes place, the container is emptied, and the result is still a success.
    sim->clearReceivedFrames();
    ASSERT_TRUE(window.Receive());
    EXPECT_EQ(window.container.Count(), 0);
    EXPECT_EQ(Mnemonics(), (std::vector<std::string>{"Dm"}));
}

TEST_F(TaskTest, ARefusedMessageStopsTheSendAndKeepsWhatWasSent)
{
    MessagesWindow window(*thread);
    // The simulator refuses number 300 with "wrong setting!". Numbers 1 and 2 are stored, and 4 is
    // never sent.
    for (quint32 number : {1u, 2u, 300u, 4u})
        window.container.Add(MachineText(number, "X"));
    EXPECT_FALSE(window.Send());
    EXPECT_EQ(CommInterface::ErrorText(), "wrong setting!");
    EXPECT_EQ(sim->memory().translatedMessages.size(), 2u);
}

// The firmware window: after the start command it reads the file a line at a
// time and hands each line to the task.
class FirmwareWindow
{
public:
    FirmwareWindow(CThreadComm& thread, const QString& path)
        : window(thread, "CDialogMachineFirmware"), task(thread, &window), file(path), thread(thread)
    {
        window.SetTask(&task);
        window.SetDisplayUpdate([this] { Update(); });
        thread.AddTask(&task, true);
    }
    ~FirmwareWindow() { thread.AddTask(&task, false); }

    // Sets Start and pumps the event loop for up to 60000 ms until End sets done. The result is
    // whatever End recorded.
    bool Send()
    {
        done = false;
        task.SetMode(FirmwareTask::Start);
        EXPECT_TRUE(SpinUntil([this] { return done; }, 60000));
        return result;
    }

    int linesSent = 0;

private:
    // Runs after each task execution. The first call after Start opens the file and switches to
    // SendLine without counting. Each later call counts the line just sent, then reads the next
    // one. readLine(1000) takes at most 999 bytes, and an empty read is end of file, which ends
    // with success.
    void Update()
    {
        if (task.GetMode() == FirmwareTask::Idle)
            return;
        // A failed exchange ends the update before the line is counted, so linesSent holds only
        // the lines the machine accepted.
        if (!task.Result())
            return End(false);
        if (task.GetMode() == FirmwareTask::Start) {
            if (!file.open(QIODevice::ReadOnly))
                return End(false);
            task.SetMode(FirmwareTask::SendLine);
        } else {
            ++linesSent;
        }
        const QByteArray line = file.readLine(1000);
        if (line.isEmpty())
            return End(true);
        task.SetLine(QString::fromLatin1(line));
    }

    void End(bool ok)
    {
        // Idle is set first, so any further display update returns at once.
        task.SetMode(FirmwareTask::Idle);
        file.close();
        result = ok;
        done = true;
    }

    WindowStandIn window;
    FirmwareTask task;
    QFile file;
    bool done = false;
    bool result = false;
    CThreadComm& thread;
};

// An Intel HEX file of random bytes made by objcopy, with the line ends given.
QByteArray MakeHexFile(const QTemporaryDir& dir, const QByteArray& image, const QByteArray& lineEnd)
{
    QFile binary(dir.filePath("image.bin"));
    // Every failure returns an empty array, which the caller takes as objcopy being unavailable
    // and skips the test.
    if (!binary.open(QIODevice::WriteOnly) || binary.write(image) != image.size())
        return {};
    binary.close();
    const QString objcopy = QStandardPaths::findExecutable("objcopy");
    if (objcopy.isEmpty())
        return {};
    QProcess process;
    process.start(objcopy, {"-I", "binary", "-O", "ihex", binary.fileName(), dir.filePath("image.hex")});
    if (!process.waitForFinished() || process.exitCode() != 0)
        return {};
    QFile hex(dir.filePath("image.hex"));
    if (!hex.open(QIODevice::ReadOnly))
        return {};
    QByteArray text = hex.readAll();
    // Line ends are first reduced to LF, then widened, so the result has exactly lineEnd whatever
    // objcopy wrote.
    text.replace("\r\n", "\n").replace("\n", lineEnd);
    return text;
}

class FirmwareTest : public TaskTest, public testing::WithParamInterface<const char*> {
};

TEST_P(FirmwareTest, AnObjcopyHexFileArrivesWholeWhateverItsLineEnds)
{
    QTemporaryDir dir;
    QByteArray image(1500, Qt::Uninitialized);
    // The fixed seed 42 makes the same 1500 bytes on every run.
    QRandomGenerator generator(42);
    for (char& byte : image)
        byte = char(generator.bounded(256));
    const QByteArray hex = MakeHexFile(dir, image, GetParam());
    if (hex.isEmpty())
        GTEST_SKIP() << "objcopy is not available";
    QFile file(dir.filePath("firmware.hex"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(hex);
    file.close();

    FirmwareWindow window(*thread, file.fileName());
    ASSERT_TRUE(window.Send()) << CommInterface::ErrorText().toStdString();
    // Each line, CRLF or LF, holds one '\n', so this is the number of lines in the file, each
    // counted once after it is accepted.
    EXPECT_EQ(window.linesSent, hex.count('\n'));
    const std::vector<uint8_t> received = sim->firmwareImage();
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(received.data()), int(received.size())), image);
    EXPECT_EQ(sim->memory().firmware.completedDownloads, 1u);
    // The task strips line ends before sending, so no frame carries '\n'.
    for (const std::string& frame : sim->receivedFrames())
        EXPECT_EQ(frame.find('\n'), std::string::npos) << "line ends never travel";
}

INSTANTIATE_TEST_SUITE_P(LineEnds, FirmwareTest, testing::Values("\r\n", "\n"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // Names the instances "LF" and "CRLF" after their line end.
                             return std::string(info.param) == "\n" ? "LF" : "CRLF";
                         });

TEST_F(TaskTest, ARefusedFirmwareLineEndsTheUpdateWithItsItem)
{
    QTemporaryDir dir;
    QFile file(dir.filePath("firmware.hex"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(":0400000001020304F2\r\n:00000001FF\r\n");
    file.close();
    // The simulator refuses the "WI" exchange with code 5. The first line is sent after Start, its
    // result is false at the next Update, and End runs before counting, so linesSent stays 0.
    RefuseWith("WI", 5);
    FirmwareWindow window(*thread, file.fileName());
    EXPECT_FALSE(window.Send());
    EXPECT_EQ(window.linesSent, 0);
    EXPECT_EQ(CommInterface::ErrorText(), "send firmware - wrong field value!");
}

}  // namespace
