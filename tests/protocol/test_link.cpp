// The serial link against the simulated mixer over a real pseudo-terminal:
// frames on the wire, every result-code path, retries, recovery, the unit
// address, transmission off, the trace file and the trace socket, and the
// link's ownership rules.

#include "SimulatorFixture.h"


#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>

using namespace std::chrono_literals;

namespace {

class LinkTest : public DirectSimulatorTest {};

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

} // namespace

TEST_F(LinkTest, FramesOfTheExamplesByteForByte)
{
    Memory([](mixersim::MachineMemory& m) { m.protocolVersion = {0x0102, 0xBEEF}; });
    CMixerCommand& mixer = OpenLink();
    ASSERT_TRUE(mixer.SetMixerUnit(5));
    int version1 = -1;
    EXPECT_EQ(mixer.ReadVersion(&version1, nullptr, nullptr, nullptr, nullptr, nullptr), PROT_OK);
    int first = 0;
    int second = 0;
    EXPECT_EQ(mixer.ReadProtVersion(&first, &second), PROT_OK);
    EXPECT_EQ(first, 0x0102);
    EXPECT_EQ(second, 0xBEEF);
    ASSERT_TRUE(mixer.SetMixerUnit(1));
    EXPECT_EQ(mixer.ResetMixer(), PROT_OK);
    EXPECT_EQ(TakeFrames(), (std::vector<std::string>{"@05RV071*\r", "@05PV073*\r", "@01RT077*\r"}));
    EXPECT_EQ(sim().memory().resets, 1u);
    EXPECT_EQ(mixer.ReadDLLVersion(), 1);
}

struct FailureCase {
    const char* name;
    std::function<void(mixersim::Faults&)> fault;
    int expectedResult;
    size_t expectedFrames;   // with 3 attempts
    // How long each attempt waits: briefly where the machine stays silent to
    // the end, long enough for a late answer otherwise.
    int waitMs = kAfterSilenceWaitMs;
};

class LinkFailureTest : public LinkTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(LinkFailureTest, ResultAfterTheAttemptsMade)
{
    const FailureCase& c = GetParam();
    Faults(c.fault);
    // The interval ends a cut answer's attempt soon after its last character.
    CMixerCommand& mixer = OpenLink(3, c.waitMs, 50);
    int first = -1;
    int second = -1;
    EXPECT_EQ(mixer.ReadProtVersion(&first, &second), c.expectedResult);
    const std::vector<std::string> frames = TakeFrames(c.expectedFrames);
    EXPECT_EQ(frames.size(), c.expectedFrames);
    for (const std::string& frame : frames)
        EXPECT_EQ(RequestOf(frame), "PV ");   // every retry is the same frame
    if (c.expectedResult == PROT_NO_REPONSE || c.expectedResult == PROT_UNKNOWN_COMMAND_ERROR ||
        c.expectedResult == PROT_ANSWER_LENGTH_ERROR) {
        EXPECT_EQ(first, 0);   // no usable answer: outputs read 0
        EXPECT_EQ(second, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, LinkFailureTest,
    ::testing::Values(
        FailureCase{"silence", [](mixersim::Faults& f) { f.silenceNext = 100; }, PROT_NO_REPONSE, 3, kSilenceWaitMs},
        FailureCase{"wrongEcho", [](mixersim::Faults& f) { f.wrongEcho = "RV"; }, PROT_UNKNOWN_COMMAND_ERROR, 3},
        FailureCase{"machineCodeReadAsHex", [](mixersim::Faults& f) { f.resultCodes["PV"] = {0x32, -1}; },
                    PROT_NUM_UNIT_ERROR, 3},
        FailureCase{"machineCodeOnceThenGood", [](mixersim::Faults& f) { f.resultCodes["PV"] = {0x32, 1}; },
                    PROT_OK, 2},
        FailureCase{"silentOnceThenGood", [](mixersim::Faults& f) { f.silenceNext = 1; }, PROT_OK, 2},
        FailureCase{"noiseBeforeEveryAnswerIsSkipped", [](mixersim::Faults& f) { f.garbage = "\x15z*\r"; },
                    PROT_OK, 1},
        FailureCase{"cutOnceThenGood",
                    [](mixersim::Faults& f) {
                        f.truncateTo = 20;
                        f.truncateCount = 1;
                    },
                    PROT_OK, 2},
        FailureCase{"cutEveryTime", [](mixersim::Faults& f) { f.truncateTo = 20; }, PROT_ANSWER_LENGTH_ERROR, 3}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

TEST_F(LinkTest, NoPortMeansNoResponse)
{
    CMixerCommand mixer;
    int value = -1;
    EXPECT_EQ(mixer.ReadProtVersion(&value, nullptr), PROT_NO_REPONSE);
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(mixer.SetCommunication(19200, 0, 8, 0, 0, 0, 100, 0, 1));
    EXPECT_FALSE(mixer.GetCommParam(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                    nullptr, nullptr));
    EXPECT_FALSE(mixer.OpenCommunication(97, 19200, 0, 8, 0, 0, 0, 100, 0, 1));   // no such port
    EXPECT_EQ(mixer.ReadProtVersion(&value, nullptr), PROT_NO_REPONSE);
    EXPECT_TRUE(TakeFrames().empty());
}

TEST_F(LinkTest, UnitAddressOutsideTwoDigitsIsRefused)
{
    CMixerCommand& mixer = OpenLink();
    EXPECT_EQ(mixer.ReadMixerUnit(), 99);
    ASSERT_TRUE(mixer.SetMixerUnit(0));
    EXPECT_FALSE(mixer.SetMixerUnit(100));
    EXPECT_FALSE(mixer.SetMixerUnit(-1));
    EXPECT_EQ(mixer.ReadMixerUnit(), 0);
    EXPECT_EQ(mixer.ResetMixer(), PROT_OK);
    const std::vector<std::string> frames = TakeFrames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].substr(0, 3), "@00");
}

TEST_F(LinkTest, ZeroAttemptsSendNothing)
{
    CMixerCommand mixer;
    ASSERT_TRUE(mixer.OpenCommunication(1, 19200, 0, 8, 0, 0, 0, 100, 0, 0));
    EXPECT_EQ(mixer.ResetMixer(), PROT_PARAMETER_ERROR);
    ASSERT_TRUE(mixer.SetCommunication(19200, 0, 8, 0, 0, 0, 100, 0, -2));
    EXPECT_EQ(mixer.ResetMixer(), PROT_PARAMETER_ERROR);
    EXPECT_TRUE(TakeFrames().empty());
}

TEST_F(LinkTest, RefusedSettingKeepsThePortButNotTheAttempts)
{
    CMixerCommand mixer;
    EXPECT_FALSE(mixer.OpenCommunication(1, 14400, 0, 8, 0, 0, 0, 100, 0, 3));
    int attempts = -1;
    char name[KOVRIN_PORT_NAME_SIZE] = {};
    ASSERT_TRUE(mixer.GetCommParam(nullptr, name, nullptr, nullptr, nullptr, nullptr, nullptr, &attempts, nullptr,
                                   nullptr, nullptr));
    EXPECT_STREQ(name, "COM1");
    EXPECT_EQ(attempts, 0);   // the step that stores them was never reached
    ASSERT_TRUE(mixer.SetCommunication(9600, 0, 8, 0, 0, 0, kAnswerWaitMs, 0, 2));
    EXPECT_EQ(mixer.ResetMixer(), PROT_OK);
}

TEST_F(LinkTest, CommParametersAsConfigured)
{
    CMixerCommand mixer;
    ASSERT_TRUE(mixer.SetMixerUnit(7));
    ASSERT_TRUE(mixer.OpenCommunication(1, 38400, 2, 7, 2, 0, 120, 100, 20, 5));
    int unit = 0, baud = 0, parity = 0, dataBits = 0, stopBits = 0, flow = -1, attempts = 0;
    int multiplier = 0, constant = 0, interval = 0;
    char name[KOVRIN_PORT_NAME_SIZE] = {};
    ASSERT_TRUE(mixer.GetCommParam(&unit, name, &baud, &parity, &dataBits, &stopBits, &flow, &attempts, &multiplier,
                                   &constant, &interval));
    EXPECT_EQ(unit, 7);
    EXPECT_STREQ(name, "COM1");
    EXPECT_EQ(baud, 38400);
    EXPECT_EQ(parity, 2);
    EXPECT_EQ(dataBits, 7);
    EXPECT_EQ(stopBits, 2);
    EXPECT_EQ(flow, 0);
    EXPECT_EQ(attempts, 5);
    EXPECT_EQ(multiplier, 120);
    EXPECT_EQ(constant, 100);
    EXPECT_EQ(interval, 20);
    mixer.CloseCommunication();
    EXPECT_FALSE(mixer.GetCommParam(&unit, name, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                    nullptr, nullptr));
}

TEST_F(LinkTest, SecondLinkCannotTakeAnOpenPort)
{
    CMixerCommand& first = OpenLink();
    CMixerCommand second;
    EXPECT_FALSE(second.OpenCommunication(1, 19200, 0, 8, 0, 0, 0, 100, 0, 1));
    EXPECT_EQ(second.ResetMixer(), PROT_NO_REPONSE);
    EXPECT_EQ(first.ResetMixer(), PROT_OK);
    // Reopening on the same link releases its own lock first.
    EXPECT_TRUE(first.OpenCommunication(1, 19200, 0, 8, 0, 0, 0, 300, 0, 1));
    first.CloseCommunication();
    EXPECT_TRUE(second.OpenCommunication(1, 19200, 0, 8, 0, 0, 0, kAfterSilenceWaitMs, 0, 1));
    EXPECT_EQ(second.ResetMixer(), PROT_OK);
}

TEST_F(LinkTest, NoiseOrACutAnswerSpoilsNoLaterCommand)
{
    // The machine's answers leave at the line's own pace, so an answer is
    // still arriving while the link reads it. The link waits 120 ms a
    // character and up to 2 s between two: a simulator left unscheduled
    // while it pays an answer out must not cut it.
    Faults([](mixersim::Faults& f) { f.baudRate = 19200; });
    CMixerCommand mixer;
    ASSERT_TRUE(mixer.OpenCommunication(1, 19200, 0, 8, 0, 0, 120, 100, 2000, 1));
    int first = -1;
    const auto readFiveTimes = [&mixer, &first] {
        for (int i = 0; i < 5; ++i) {
            first = -1;
            EXPECT_EQ(mixer.ReadProtVersion(&first, nullptr), PROT_OK) << i;
            EXPECT_EQ(first, 1) << i;
        }
    };

    // A burst of noise once: skipped, and nothing of that answer is left
    // to be read as the start of the next one.
    Faults([](mixersim::Faults& f) {
        f.garbage = "\x15zz";
        f.garbageCount = 1;
    });
    readFiveTimes();

    // A cut answer fails its own attempt only.
    Faults([](mixersim::Faults& f) {
        f.truncateTo = 15;
        f.truncateCount = 1;
    });
    EXPECT_EQ(mixer.ReadProtVersion(&first, nullptr), PROT_ANSWER_LENGTH_ERROR);
    EXPECT_EQ(first, 0);
    readFiveTimes();

    // Noise that looks like the start of a frame costs that attempt.
    Faults([](mixersim::Faults& f) {
        f.garbage = std::string(40, '@');
        f.garbageCount = 1;
    });
    EXPECT_EQ(mixer.ReadProtVersion(&first, nullptr), PROT_ANSWER_LENGTH_ERROR);
    readFiveTimes();

    // An answer that comes too late is purged before the next command
    // instead of being taken for its answer. It comes after 350 ms to a read
    // that gives up after 200; a link thread that woke only after it came
    // would still take it in time, and is then asked again.
    ASSERT_TRUE(mixer.SetCommunication(19200, 0, 8, 0, 0, 0, 200, 0, 1));
    Faults([](mixersim::Faults& f) {
        f.delayMs = 350;
        f.onlyMnemonics = {"PV"};
    });
    int late = PROT_OK;
    for (int tries = 0; tries < 5 && late != PROT_NO_REPONSE; ++tries)
        late = mixer.ReadProtVersion(&first, nullptr);
    EXPECT_EQ(late, PROT_NO_REPONSE);
    Faults([](mixersim::Faults& f) { f = mixersim::Faults(); });
    ASSERT_TRUE(sim().waitUntilIdle(20s));   // the late answer is on its way
    ASSERT_TRUE(WaitUntilClientCanRead(25));   // and waits to be read
    ASSERT_TRUE(mixer.SetCommunication(19200, 0, 8, 0, 0, 0, kAnswerWaitMs, 0, 1));
    unsigned long encoder = 7;
    Memory([](mixersim::MachineMemory& m) { m.encoderCount = 0x12345678; });
    EXPECT_EQ(mixer.ReadEncoder(&encoder), PROT_OK);
    EXPECT_EQ(encoder, 0x12345678u);
}

struct NoiseCase {
    const char* name;
    int garbagePercent;
    int truncatePercent;
};

class NoisyTransferTest : public LinkTest, public ::testing::WithParamInterface<NoiseCase> {};

// Cycles, phases and their messages written and read back as a project
// transfer does, over a paced line that now and then carries noise before
// an answer or cuts one short. Every command must end well within its five
// attempts and every value must come back as it was sent.
TEST_P(NoisyTransferTest, EverythingArrivesAndReadsBackUnchanged)
{
    const NoiseCase& c = GetParam();
    Faults([&c](mixersim::Faults& f) {
        f.baudRate = 19200;
        f.silenceSeed = 11;
        f.garbage = "\x15\xFFz";
        f.garbagePercent = c.garbagePercent;
        f.truncateTo = 10;   // shorter than every answer, the 12 of a write included
        f.truncatePercent = c.truncatePercent;
    });
    CMixerCommand mixer;
    ASSERT_TRUE(mixer.OpenCommunication(1, 19200, 0, 8, 0, 0, 120, 100, kPacedGapMs, 5));
    const auto sequenceOptions = [](int n) {
        SequenceCMD options;
        options.SeqValid = true;
        options.SeqForce = n % 2 == 0;
        return options;
    };
    const auto phaseOptions = [](int n, int phase) {
        ProgramCMD options;
        options.ProgValid = true;
        options.ProgDirection = (n + phase) % 2 == 0;
        return options;
    };
    const auto message = [](int n, int number) { return "CYCLE " + std::to_string(n) + " TEXT " + std::to_string(number); };
    constexpr int kSequences = 5;
    for (int n = 1; n <= kSequences; ++n) {
        const SequenceCMD options = sequenceOptions(n);
        ASSERT_EQ(mixer.SetSequence(n, 10 + n, 2, 300 + n, 50 + n, &options), PROT_OK) << n;
        for (int phase = 0; phase < 2; ++phase) {
            const ProgramCMD phaseFlags = phaseOptions(n, phase);
            ASSERT_EQ(mixer.SetProgram(n, phase, 20 + n + phase, 100 * n + phase, &phaseFlags), PROT_OK) << n;
        }
        for (int number = 1; number <= 2; ++number)
            ASSERT_EQ(mixer.SetMessage(n, number, message(n, number).c_str()), PROT_OK) << n;
    }
    for (int n = 1; n <= kSequences; ++n) {
        int speed = 0, acceleration = 0, force = 0;
        unsigned long time = 0;
        SequenceCMD options;
        ASSERT_EQ(mixer.ReadSequence(n, &speed, &acceleration, &time, &force, &options), PROT_OK) << n;
        EXPECT_EQ(std::vector<unsigned long>({unsigned(speed), unsigned(acceleration), time, unsigned(force)}),
                  (std::vector<unsigned long>{10ul + n, 2ul, 300ul + n, 50ul + n}));
        EXPECT_EQ(options.SeqForce, sequenceOptions(n).SeqForce);
        for (int phase = 0; phase < 2; ++phase) {
            ProgramCMD phaseFlags;
            ASSERT_EQ(mixer.ReadProgram(n, phase, &speed, &time, &phaseFlags), PROT_OK) << n;
            EXPECT_EQ(speed, 20 + n + phase);
            EXPECT_EQ(time, 100ul * n + phase);
            EXPECT_EQ(phaseFlags.ProgDirection, phaseOptions(n, phase).ProgDirection);
        }
        for (int number = 1; number <= 2; ++number) {
            char text[32] = {};
            ASSERT_EQ(mixer.ReadMessage(n, number, 31, text), PROT_OK) << n;
            std::string expected = message(n, number);
            expected.resize(16, ' ');
            EXPECT_EQ(std::string(text), expected);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rates, NoisyTransferTest,
                         ::testing::Values(NoiseCase{"noiseOnAThird", 33, 0}, NoiseCase{"cutOneInTen", 0, 10},
                                           NoiseCase{"noiseAndCuts", 25, 10}),
                         [](const ::testing::TestParamInfo<NoiseCase>& info) { return info.param.name; });

// Two slots of every kind that a read names, each holding other values.
void FillTwoSlots(mixersim::MachineMemory& m)
{
    for (int n = 1; n <= 2; ++n) {
        mixersim::SequenceMemory& s = m.sequences[n];
        s.speed = static_cast<uint8_t>(10 * n);
        s.agitationTime = static_cast<uint16_t>(100 * n);
        s.phases[n - 1] = {1, static_cast<uint8_t>(20 * n), static_cast<uint16_t>(30 * n)};
        s.messages[n] = "MESSAGE " + std::to_string(n) + "       ";
        m.lines[n] = {static_cast<uint16_t>(n), 2, 3, 4};
        m.keys[n] = {static_cast<uint8_t>(n), {static_cast<uint8_t>(n)}};
        m.translatedMessages[n] = "TEXT " + std::to_string(n);
        m.checksums[n] = {static_cast<uint32_t>(n), 0xABCD};
        m.floats[n] = static_cast<uint32_t>(0x1000 * n);
        m.devices[n - 1] = {true, 1, std::to_string(n) + ";"};
    }
}

using SlotRead = std::function<std::string(CMixerCommand&, int slot, int* result)>;

struct LateCase {
    const char* mnemonic;
    SlotRead read;   // reads slot 1 or 2 and returns what it read, as text
};

class LateAnswerTest : public LinkTest, public ::testing::WithParamInterface<LateCase> {};

// An answer that missed its request's time-out arrives while the next
// request (another slot) waits for its own: it must not be taken for that
// one's, which follows it on the line.
TEST_P(LateAnswerTest, IsNotTakenForTheNextSlotsAnswer)
{
    const LateCase& c = GetParam();
    Memory(FillTwoSlots);
    CMixerCommand& mixer = OpenLink();
    int result = -1;
    const std::string second = c.read(mixer, 2, &result);
    ASSERT_EQ(result, PROT_OK);
    ASSERT_NE(c.read(mixer, 1, &result), second);
    ASSERT_EQ(result, PROT_OK);

    // Slot 1 is answered after 300 ms, and its read gives up after 150. A link
    // thread that woke only after the answer came would still take it in
    // time; the read is then made again.
    Faults([&c](mixersim::Faults& f) {
        f.delayMs = 300;
        f.onlyMnemonics = {c.mnemonic};
    });
    ASSERT_TRUE(mixer.SetCommunication(19200, 0, 8, 0, 0, 0, 150, 0, 1));
    result = PROT_OK;
    for (int tries = 0; tries < 5 && result != PROT_NO_REPONSE; ++tries)
        c.read(mixer, 1, &result);
    EXPECT_EQ(result, PROT_NO_REPONSE);
    Faults([](mixersim::Faults& f) { f = mixersim::Faults(); });   // slot 1's answer stays on its way
    ASSERT_TRUE(mixer.SetCommunication(19200, 0, 8, 0, 0, 0, kAnswerWaitMs, 0, 1));
    EXPECT_EQ(c.read(mixer, 2, &result), second);
    EXPECT_EQ(result, PROT_OK);
}

std::string Numbers(std::initializer_list<unsigned long> values)
{
    std::string text;
    for (unsigned long value : values)
        text += std::to_string(value) + " ";
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Reads, LateAnswerTest,
    ::testing::Values(
        LateCase{"RS",
                 [](CMixerCommand& m, int slot, int* result) {
                     int speed = 0;
                     unsigned long time = 0;
                     *result = m.ReadSequence(slot, &speed, nullptr, &time, nullptr, nullptr);
                     return Numbers({unsigned(speed), time});
                 }},
        LateCase{"RP",
                 [](CMixerCommand& m, int slot, int* result) {
                     int speed = 0;
                     unsigned long time = 0;
                     *result = m.ReadProgram(slot, slot - 1, &speed, &time, nullptr);
                     return Numbers({unsigned(speed), time});
                 }},
        LateCase{"RM",
                 [](CMixerCommand& m, int slot, int* result) {
                     char text[32] = {};
                     *result = m.ReadMessage(slot, slot, 31, text);
                     return std::string(text);
                 }},
        LateCase{"RL",
                 [](CMixerCommand& m, int slot, int* result) {
                     int value = 0;
                     *result = m.ReadLine(slot, &value, nullptr, nullptr, nullptr);
                     return Numbers({unsigned(value)});
                 }},
        LateCase{"RK",
                 [](CMixerCommand& m, int slot, int* result) {
                     int code = 0, count = 0, values[8] = {};
                     *result = m.ReadKey(slot, 8, &code, &count, values);
                     return Numbers({unsigned(code), unsigned(count), unsigned(values[0])});
                 }},
        LateCase{"Rm",
                 [](CMixerCommand& m, int slot, int* result) {
                     char text[32] = {};
                     *result = m.ReadTranslatedMessage(slot, 31, text);
                     return std::string(text);
                 }},
        LateCase{"Rc",
                 [](CMixerCommand& m, int slot, int* result) {
                     unsigned long first = 0, second = 0;
                     *result = m.ReadChecksum(slot, &first, &second);
                     return Numbers({first, second});
                 }},
        LateCase{"Rf",
                 [](CMixerCommand& m, int slot, int* result) {
                     unsigned long value = 0;
                     *result = m.ReadFloat(slot, &value);
                     return Numbers({value});
                 }},
        LateCase{"RD",
                 [](CMixerCommand& m, int slot, int* result) {
                     bool enabled = false;
                     int count = 0;
                     char text[KOVRIN_DEVICE_TEXT_SIZE] = {};
                     *result = m.ReadDevice(static_cast<MIXER_DEVICE_TYPE>(slot - 1), &enabled, &count, text);
                     return std::string(text);
                 }}),
    [](const ::testing::TestParamInfo<LateCase>& info) { return std::string(info.param.mnemonic); });

TEST_F(LinkTest, TransmissionOffSendsNothingAndSucceeds)
{
    {
        ScopedEnv debug("MIXDEBUG", "256");
        CMixerCommand& mixer = OpenLink();
        int v1 = 9, v2 = 9, v3 = 9, v4 = 9, v5 = 9;
        char letter = 'x';
        EXPECT_EQ(mixer.ReadVersion(&v1, &v2, &v3, &letter, &v4, &v5), PROT_OK);
        EXPECT_EQ(v1 + v2 + v3 + v4 + v5, 0);
        EXPECT_EQ(letter, '\0');
        EXPECT_EQ(mixer.SetSequence(3, 10, 2, 300, 50, nullptr), PROT_OK);
        EXPECT_TRUE(TakeFrames().empty());
    }
    {
        ScopedEnv debug("MIXDEBUG", "2560");   // only exactly "256" switches it
        CMixerCommand& mixer = OpenLink();
        EXPECT_EQ(mixer.ResetMixer(), PROT_OK);
        EXPECT_EQ(TakeFrames().size(), 1u);
    }
}

TEST_F(LinkTest, TraceFileRecordsEveryExchange)
{
    const std::string logPath = m_dir / "state/SerialLog.dat";
    {
        ScopedEnv log("MIXLOG", "256");
        CMixerCommand mixer;
        ASSERT_TRUE(mixer.OpenCommunication(1, 19200, 0, 8, 0, 0, 0, kAnswerWaitMs, 0, 2));
        EXPECT_EQ(mixer.ResetMixer(), PROT_OK);
        Faults([](mixersim::Faults& f) { f.silenceNext = 2; });
        ASSERT_TRUE(mixer.SetCommunication(19200, 0, 8, 0, 0, 0, kSilenceWaitMs, 0, 2));
        EXPECT_EQ(mixer.ResetMixer(), PROT_NO_REPONSE);
    }   // the link's end closes the file
    const std::string time = R"(\[\d\d:\d\d:\d\d\])";
    const std::string tx = time + R"( TX = @99RT0(\w\w)\* \(ResetMixer\) \n)";
    const std::regex expected("^" + tx + time + R"( RX = @99RT00.{4}\r\n)" +   // the answer, CR and all
                              tx + time + " RX = No response error!\n\n" +     //
                              tx + time + " RX = No response error!\n\n" +
                              "#########################################################\n"
                              "#                        END LOG                        #\n"
                              "#########################################################$");
    const std::string content = ReadFile(logPath);
    EXPECT_TRUE(std::regex_match(content, expected)) << content;

    // Constructing a link empties the file; only "256" switches it on.
    {
        ScopedEnv log("MIXLOG", "256");
        CMixerCommand fresh;
    }
    EXPECT_EQ(ReadFile(logPath).substr(0, 5), "#####");
    std::remove(logPath.c_str());
    {
        ScopedEnv log("MIXLOG", "2560");
        CMixerCommand other;
    }
    EXPECT_FALSE(std::ifstream(logPath).good());
}

TEST_F(LinkTest, TraceTextsGoToTheListeningSocket)
{
    const std::string socketPath = m_dir / "trace.sock";
    const int listener = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socketPath.c_str());
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

    std::vector<std::string> texts;
    {
        ScopedEnv trace("MIXTRACE", socketPath.c_str());
        CMixerCommand& mixer = OpenLink(2, kAfterSilenceWaitMs);
        Faults([](mixersim::Faults& f) { f.silenceNext = 1; });
        EXPECT_EQ(mixer.ResetMixer(), PROT_OK);
    }
    // A text is in the listener's queue once the call that traced it has
    // returned: what is not there now never comes.
    char buffer[512];
    for (ssize_t n; (n = ::recv(listener, buffer, sizeof buffer, MSG_DONTWAIT)) > 0;)
        texts.emplace_back(buffer, static_cast<size_t>(n));
    ::close(listener);

    ASSERT_EQ(texts.size(), 4u);
    const std::string time = R"(\d\d:\d\d:\d\d)";
    const std::string tx = "\n" + time + R"( ----> TX\[(\d)\] WriteCommand: ResetMixer \(RT\) @99RT0\w\w\*\r)";
    std::smatch match;
    ASSERT_TRUE(std::regex_match(texts[0], match, std::regex(tx))) << texts[0];
    EXPECT_EQ(match[1], "1");
    EXPECT_EQ(texts[1], "\tNo response error!\n\n");
    ASSERT_TRUE(std::regex_match(texts[2], match, std::regex(tx))) << texts[2];
    EXPECT_EQ(match[1], "2");
    EXPECT_TRUE(std::regex_match(texts[3], std::regex("\nAnswer: @99RT00.{4}\r SUCCESS! <---- RX\\[2\\] " + time + "\n")))
        << texts[3];
}

TEST_F(LinkTest, CopiesShareOneLinkAndFreeItOnce)
{
    CMixerCommand& mixer = OpenLink();
    {
        CMixerCommand copy(mixer);
        ASSERT_TRUE(copy.SetMixerUnit(12));
        CMixerCommand assigned;
        assigned = copy;
        EXPECT_EQ(assigned.ResetMixer(), PROT_OK);
    }
    EXPECT_EQ(mixer.ReadMixerUnit(), 12);
    EXPECT_EQ(mixer.ResetMixer(), PROT_OK);   // the copies' end did not close the port
    EXPECT_EQ(TakeFrames().size(), 2u);

    CMixerCommand moved(std::move(mixer));
    EXPECT_EQ(moved.ResetMixer(), PROT_OK);
    EXPECT_EQ(mixer.ReadMixerUnit(), -1);   // NOLINT: the moved-from object has no link
    EXPECT_FALSE(mixer.SetMixerUnit(3));
    EXPECT_EQ(mixer.ResetMixer(), PROT_NO_REPONSE);
    EXPECT_EQ(mixer.StartDownloadFw(), PROT_NO_REPONSE);
}
