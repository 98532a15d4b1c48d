// Why a port could not be opened, and which device its COM number named.

#include "CMixerCommand.h"
#include "PtyPair.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Each test gets its own temporary folder. MIXPORTDIR points the COM lookup at its "ports"
// subfolder, so COM1 resolves through a link the test makes there.
class OpenFailureTest : public ::testing::Test {
protected:
    // An empty path means no temporary folder exists. The test stops rather than create "ports"
    // relative to the working directory.
    void SetUp() override { ASSERT_FALSE(m_dir.path().empty()); }

    // Makes COM1 of the private port folder a link to target.
    std::string LinkCom1(const std::string& target)
    {
        fs::create_directories(m_dir / "ports");
        // The target is stored as given, so a relative one is resolved against the ports folder.
        fs::create_symlink(target, m_dir / "ports/COM1");
        return m_dir / "ports/COM1";
    }
    bool Open(CMixerCommand& mixer, int port = 1, int baudRate = 19200)
    {
        // Only the port and the rate vary between tests. The other settings are passed the same
        // every time.
        return mixer.OpenCommunication(port, baudRate, 0, 8, 0, 0, 0, 100, 0, 1);
    }

    TempDir m_dir;
    // Declared after m_dir because members initialise in declaration order, so the folder's path
    // is ready here.
    ScopedEnv m_portDir{"MIXPORTDIR", (m_dir / "ports").c_str()};
};

} // namespace

TEST_F(OpenFailureTest, MissingDeviceNamesTheLinkAndWhereItLeads)
{
    const std::string entry = LinkCom1("../gone/pts/77");
    CMixerCommand mixer;
    EXPECT_FALSE(Open(mixer));
    const PortOpenFailure failure = mixer.LastOpenFailure();
    EXPECT_EQ(failure.problem, PortOpenProblem::NoSuchDevice);
    EXPECT_EQ(failure.systemError, ENOENT);
    EXPECT_EQ(failure.portPath, entry);
    // "../gone/pts/77" resolved from the ports folder lands directly inside the temporary folder.
    // portPath stays the link itself.
    EXPECT_EQ(failure.devicePath, m_dir / "gone/pts/77");

    // A number that names no device at all.
    EXPECT_FALSE(Open(mixer, 200));
    EXPECT_EQ(mixer.LastOpenFailure().problem, PortOpenProblem::NoSuchDevice);
    // Port 200 has no link here and no fixed device, so the failure carries an empty portPath
    // while still naming NoSuchDevice.
    EXPECT_EQ(mixer.LastOpenFailure().portPath, "");
}

TEST_F(OpenFailureTest, BusyNotASerialPortSettingsRefusedAndSuccess)
{
    PtyPair line;
    ASSERT_TRUE(line.ok());
    LinkCom1(line.slavePath());
    CMixerCommand holder;
    // holder keeps the pseudo-terminal open, which is why the second open of the same device is
    // refused as Busy.
    ASSERT_TRUE(Open(holder));
    EXPECT_EQ(holder.LastOpenFailure().problem, PortOpenProblem::None);
    EXPECT_EQ(holder.LastOpenFailure().devicePath, line.slavePath());

    CMixerCommand second;
    EXPECT_FALSE(Open(second));
    EXPECT_EQ(second.LastOpenFailure().problem, PortOpenProblem::Busy);
    EXPECT_EQ(second.LastOpenFailure().devicePath, line.slavePath());

    holder.CloseCommunication();
    // With holder closed the device is free, so the rate is the only thing left to fail.
    EXPECT_FALSE(Open(second, 1, 14400));   // a rate termios does not know
    EXPECT_EQ(second.LastOpenFailure().problem, PortOpenProblem::SettingsRefused);
    second.CloseCommunication();

    // create_symlink fails if COM1 already exists, so the old link goes first.
    fs::remove(m_dir / "ports/COM1");
    std::ofstream(m_dir / "plain.txt") << "not a terminal";
    LinkCom1(m_dir / "plain.txt");
    EXPECT_FALSE(Open(second));
    EXPECT_EQ(second.LastOpenFailure().problem, PortOpenProblem::NotASerialPort);
    // A regular file opens but has no terminal settings, reported as NotASerialPort with ENOTTY.
    EXPECT_EQ(second.LastOpenFailure().systemError, ENOTTY);
}

TEST_F(OpenFailureTest, PermissionDenied)
{
    const std::string device = m_dir / "locked";
    std::ofstream(device) << "";
    ::chmod(device.c_str(), 0);
    LinkCom1(device);
    // Root passes every permission check: the open is then made by a child
    // that has given up root for the "nobody" user.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child's exit code carries the result: 100 for a failed drop of root, 101 for an open
    // that succeeded, otherwise the problem's enum value.
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(100);
        CMixerCommand mixer;
        const bool opened = Open(mixer);
        ::_exit(opened ? 101 : static_cast<int>(mixer.LastOpenFailure().problem));
    }
    int status = 0;
    // The parent needs a normal exit, so a crash in the child fails the test instead of being read
    // as a problem code.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), static_cast<int>(PortOpenProblem::PermissionDenied));
}
