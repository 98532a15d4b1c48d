/*
 * Runs one simulated mixer per test. SetUp points the port and log folders into the test's own
 * temporary folder through scoped environment variables and then starts the simulator on COM1
 * there. OpenLink creates the client link later, and TearDown destroys that link before it stops
 * the simulator. TakeFrames drains the simulator's record of received frames, so each call sees
 * only the frames that arrived since the previous one.
 */
#include "SimulatorFixture.h"

#include <chrono>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <thread>
#include <unistd.h>

using namespace std::chrono_literals;

void SimulatorTest::SetUp()
{
    // An empty path means the folder could not be made; without this stop, the ports would go to
    // "/ports".
    ASSERT_FALSE(m_dir.path().empty());
    m_portDir = std::make_unique<ScopedEnv>("MIXPORTDIR", (m_dir / "ports").c_str());
    m_logDir = std::make_unique<ScopedEnv>("MIXLOGDIR", (m_dir / "state").c_str());
    // No trace texts unless a test listens for them.
    m_trace = std::make_unique<ScopedEnv>("MIXTRACE", "");
    mixersim::Options options;
    options.portDir = m_dir / "ports";
    options.comNumber = 1;
    Configure(options);
    m_sim = std::make_unique<mixersim::Simulator>(options);
    ASSERT_TRUE(m_sim->start()) << m_sim->lastError();
}

void SimulatorTest::TearDown()
{
    // The link is destroyed while the simulator is still running; only then is the simulator
    // stopped.
    m_mixer.reset();
    if (m_sim)
        m_sim->stop();
}

CMixerCommand& SimulatorTest::OpenLink(int attempts, int readTotalConstant, int readInterval)
{
    m_mixer = std::make_unique<CMixerCommand>();
    EXPECT_TRUE(m_mixer->OpenCommunication(1, 19200, 0, 8, 0, 0, 0, readTotalConstant, readInterval, attempts));
    return *m_mixer;
}

void SimulatorTest::ExpectSilence(int attempts)
{
    ASSERT_TRUE(m_mixer);
    // Same line settings as OpenLink; only the time-out changes, to kSilenceWaitMs with no gap
    // limit.
    EXPECT_TRUE(m_mixer->SetCommunication(19200, 0, 8, 0, 0, 0, kSilenceWaitMs, 0, attempts));
}

bool SimulatorTest::WaitUntilClientCanRead(int count)
{
    // A descriptor of its own on the client's terminal: root is not kept out
    // by the client's TIOCEXCL, and FIONREAD counts what waits for any reader.
    const int fd = ::open((m_dir / "ports/COM1").c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    // Polls every millisecond for up to 20 s; false means the count was never reached.
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    bool holds = false;
    while (!holds && std::chrono::steady_clock::now() < deadline) {
        int waiting = 0;
        holds = ::ioctl(fd, FIONREAD, &waiting) == 0 && waiting >= count;
        if (!holds)
            std::this_thread::sleep_for(1ms);
    }
    ::close(fd);
    return holds;
}

std::vector<std::string> SimulatorTest::TakeFrames(size_t expected)
{
    // After the expected count, it waits for idle so a frame still arriving is complete before the
    // list is copied and cleared.
    m_sim->waitForFrames(expected, 20s);
    m_sim->waitUntilIdle(20s);
    std::vector<std::string> frames = m_sim->receivedFrames();
    m_sim->clearReceivedFrames();
    return frames;
}

std::vector<std::string> SimulatorTest::TakeRequests(size_t expected)
{
    std::vector<std::string> requests;
    for (const std::string& frame : TakeFrames(expected))
        requests.push_back(RequestOf(frame));
    return requests;
}

// A complete frame has at least 10 characters: "@", 2 unit, 2 mnemonic, "0", 2 checksum, "*" and
// CR. So a 10-character frame yields "RV " with empty data. A shorter frame comes back marked with
// "?" so that it stands out in a comparison.
std::string RequestOf(const std::string& frame)
{
    // "@", unit (2), mnemonic (2), "0", data, checksum (2), "*", CR.
    if (frame.size() < 10)
        return "?" + frame;
    return frame.substr(3, 2) + " " + frame.substr(6, frame.size() - 10);
}
