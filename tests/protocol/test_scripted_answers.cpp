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

// A whole answer frame as "@99", mnemonic, result, spare, data, trailer.
std::string AnswerFrame(const std::string& mnemonic, const std::string& result, const std::string& data)
{
    return "@99" + mnemonic + result + "0" + data + "00*\r";
}

struct EchoCase {
    const char* name;
    std::vector<std::string> answers;   // all on the line after the request
    int expectedResult;
    unsigned long expectedValue;
};

class EchoTest : public ScriptedTest, public ::testing::WithParamInterface<EchoCase> {};

// The slot an answer repeats decides whether it answers this request: one for
// another slot is a late answer to an earlier request and is skipped.
TEST_P(EchoTest, ReadFloatOfSlot9)
{
    const EchoCase& c = GetParam();
    std::string line;
    for (const std::string& answer : c.answers)
        line += answer;
    m_port->Queue({false, line});
    unsigned long value = 7;
    EXPECT_EQ(m_mixer.ReadFloat(9, &value), c.expectedResult);
    EXPECT_EQ(value, c.expectedValue);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, EchoTest,
    ::testing::Values(
        EchoCase{"ownSlot", {AnswerFrame("Rf", "00", "0912345678")}, PROT_OK, 0x12345678},
        EchoCase{"lateAnswerOfAnotherSlotFirst",
                 {AnswerFrame("Rf", "00", "0A11111111"), AnswerFrame("Rf", "00", "0912345678")}, PROT_OK, 0x12345678},
        EchoCase{"lateAnswerOfAnotherCommandFirst",
                 {AnswerFrame("Sf", "00", "0A11111111"), AnswerFrame("Rf", "00", "0912345678")}, PROT_OK, 0x12345678},
        EchoCase{"onlyAnotherSlot", {AnswerFrame("Rf", "00", "0A11111111")}, PROT_UNKNOWN_COMMAND_ERROR, 0},
        EchoCase{"refusalOfThisSlot", {AnswerFrame("Rf", "05", "0900000000")}, PROT_VALUE_ERROR, 0},
        EchoCase{"refusalWithoutTheSlot", {AnswerFrame("Rf", "05", "0000000000")}, PROT_VALUE_ERROR, 0},
        EchoCase{"refusalOfAnotherSlot", {AnswerFrame("Rf", "05", "0A00000000")}, PROT_UNKNOWN_COMMAND_ERROR, 0}),
    [](const ::testing::TestParamInfo<EchoCase>& info) { return info.param.name; });

TEST_F(ScriptedTest, DeviceOfAnotherAnswerIsSkipped)
{
    bool enabled = false;
    int count = -1;
    char text[KOVRIN_DEVICE_TEXT_SIZE] = "old";
    m_port->Queue({false, AnswerFrame("RD", "00", "111" "A;" + std::string(30, ' ')) +
                              AnswerFrame("RD", "00", "012" "A;B;" + std::string(28, ' '))});
    EXPECT_EQ(m_mixer.ReadDevice(MIXER_DEVICE_0, &enabled, &count, text), PROT_OK);
    EXPECT_EQ(count, 2);
    EXPECT_STREQ(text, "A;B;");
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
