// Answers a sane machine never sends, through a scripted port: another
// slot's echo, more values than the data part holds, values outside the
// named ones, a write that fails.

#include "CMixerCommandAccess.h"
#include "ScriptedPort.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

class ScriptedTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        kovrin::MixerLink::SetProbePending(false);
        auto port = std::make_unique<ScriptedPort>();
        m_port = port.get();
        CMixerCommandAccess::Link(m_mixer)->AttachPort(std::move(port));
        ASSERT_TRUE(m_mixer.SetCommunication(19200, 0, 8, 0, 0, 0, 100, 0, 1));
    }
    // Queues "@99" + the command's echo + result "00" + spare + data + trailer.
    void Answer(const std::string& data) { m_port->Queue({true, "000" + data + "00*\r"}); }

    ScopedEnv m_trace{"MIXTRACE", ""};
    CMixerCommand m_mixer;
    ScriptedPort* m_port = nullptr;   // owned by the link
};

} // namespace

TEST_F(ScriptedTest, AnswerForAnotherSlotOrDeviceIsRefused)
{
    unsigned long value = 0;
    Answer("0A12345678");
    EXPECT_EQ(m_mixer.ReadFloat(9, &value), PROT_PARAMETER_ERROR);
    EXPECT_EQ(value, 0x12345678ul);   // stored before the echo is judged
    Answer("0912345678");
    EXPECT_EQ(m_mixer.ReadFloat(9, &value), PROT_OK);

    bool enabled = false;
    int count = -1;
    char text[KOVRIN_DEVICE_TEXT_SIZE] = "old";
    Answer("111A;" + std::string(30, ' '));
    EXPECT_EQ(m_mixer.ReadDevice(MIXER_DEVICE_0, &enabled, &count, text), PROT_VALUE_ERROR);
    EXPECT_EQ(count, -1);   // nothing written
    EXPECT_STREQ(text, "old");
}

TEST_F(ScriptedTest, CountsBeyondTheDataPartReadZeros)
{
    // Count 9, but the answer has room for 7 values only.
    Answer("01050901020304050607");
    int code = 0, count = 0;
    int values[10];
    std::fill(std::begin(values), std::end(values), -1);
    EXPECT_EQ(m_mixer.ReadKey(1, 10, &code, &count, values), PROT_OK);
    EXPECT_EQ(count, 9);
    EXPECT_EQ(std::vector<int>(values, values + 10), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 0, 0, -1}));
}

TEST_F(ScriptedTest, ValuesOutsideTheNamedOnesAreKept)
{
    Answer("00000000" "20" "7X" "00");
    Mixer_Options options;
    DISPLAY_LANGAUGE language = ENGLISH;
    int decimal = -1;
    EXPECT_EQ(m_mixer.ReadOptionMachine(&options, &language, &decimal), PROT_OK);
    EXPECT_EQ(static_cast<int>(language), 0x20);
    EXPECT_EQ(decimal, 7);   // the leading digits of a damaged field
}

TEST_F(ScriptedTest, FailedWriteIsTracedAndTheAnswerStillRead)
{
    TempDir dir;
    const std::string path = dir / "trace.sock";
    const int listener = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

    ScopedEnv trace("MIXTRACE", path.c_str());
    CMixerCommand mixer;
    auto port = std::make_unique<ScriptedPort>();
    port->FailWrites();
    port->Queue({true, "000" "00*\r"});
    CMixerCommandAccess::Link(mixer)->AttachPort(std::move(port));
    ASSERT_TRUE(mixer.SetCommunication(19200, 0, 8, 0, 0, 0, 100, 0, 1));
    EXPECT_EQ(mixer.ResetMixer(), PROT_OK);   // a machine that heard it anyway

    std::vector<std::string> texts;
    char buffer[512];
    for (ssize_t n; (n = ::recv(listener, buffer, sizeof buffer, 0)) > 0;)
        texts.emplace_back(buffer, static_cast<size_t>(n));
    ::close(listener);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[1], "\t**Trasmission FAIL!**");
}
