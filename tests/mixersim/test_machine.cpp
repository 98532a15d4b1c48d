// The machine behind the line, driven frame by frame in-process: answer
// lengths, result codes, the availability query, faults, stored sequences
// and cycles, configuration and messages, and firmware download.
#include "CommandTable.h"
#include "CycleRunner.h"
#include "FirmwareImage.h"
#include "Responder.h"
#include "SimTestSupport.h"

#include <gtest/gtest.h>

#include <map>

using namespace mixersim;
using simtest::Answer;
using simtest::frame;
using simtest::parseAnswer;

namespace {

// Fixture for driving the responder in-process. The members are constructed in declaration order,
// so memory and faults exist before the responder is built on them. The tests change memory and
// faults directly after construction and expect the very next answer to reflect those changes.
class MachineTest : public ::testing::Test {
protected:
    // The whole answer text, or "" when the machine stays silent.
    std::string send(const std::string& text)
    {
        const std::optional<Outgoing> out = responder.respond(text);
        // A delay of -1 ms marks a silent machine, so a test can tell silence apart from an answer
        // sent with no delay (0 ms); AnswerFaults reads this after each raw call.
        lastDelay = out ? out->delay : std::chrono::milliseconds(-1);
        return out ? out->bytes : std::string();
    }
    // Unit 5 is the default so that every answer can be checked for the unit text "05"; frame
    // builds the request, including its checksum and terminator.
    std::string raw(const std::string& mnemonic, const std::string& data = "", int unit = 5)
    {
        return send(frame(unit, mnemonic, data));
    }
    // Parses whatever came back. A silent machine yields an empty string, which parseAnswer then
    // receives unchanged.
    Answer ask(const std::string& mnemonic, const std::string& data = "")
    {
        return parseAnswer(raw(mnemonic, data));
    }
    // Writes the sequence straight into memory, without an SS command, so a test can set up a
    // cycle without going through the line or its result codes.
    void storeSequence(int number, uint8_t options, uint8_t speed, uint8_t acceleration, uint16_t time)
    {
        SequenceMemory s;
        s.options = options;
        s.speed = speed;
        s.accelerationTime = acceleration;
        s.agitationTime = time;
        memory.sequences[number] = s;
    }
    // PhaseMemory is filled positionally: options, then speed, then time. The sequence is indexed
    // with [] rather than looked up, so the phase is written into whatever entry that index gives.
    void storePhase(int sequence, int phase, uint16_t options, uint8_t speed, uint16_t time)
    {
        memory.sequences[sequence].phases[phase] = PhaseMemory{options, speed, time};
    }

    MachineMemory memory;
    Faults faults;
    Responder responder{memory, faults};
    // Starts at 0 and is overwritten by every send, so it only describes the most recent request.
    std::chrono::milliseconds lastDelay{0};
};

// Looks a command up in the table so a test can compare an answer against that command's declared
// answer length.
const CommandInfo& command(const std::string& mnemonic)
{
    const CommandInfo* info = findCommand(mnemonic);
    EXPECT_NE(info, nullptr) << mnemonic;
    return *info;
}

}  // namespace

// Memory is prepared so that no command in the table is refused. CE is made available, sequence 3
// with phase 1 serves the sequence, phase, message and cycle commands, key 4 serves RK, and
// download is enabled for Wi.
TEST_F(MachineTest, EveryCommandAnswersWithItsExactLength)
{
    memory.ce = CeMode::Available;
    storeSequence(3, 0x01, 100, 0, 500);
    storePhase(3, 1, 0x07, 50, 100);
    memory.keys[4] = KeyMemory{2, {1, 2, 3}};
    memory.firmware.downloadEnabled = true;
    // A valid request data part for every command of the table.
    const std::map<std::string, std::string> requests = {
        {"RG", "0"}, {"RS", "03"}, {"RM", "031"}, {"RP", "031"}, {"RL", "4"}, {"SG", "2HELLO           "},
        {"SO", "000000080305"}, {"SN", "00000100000020000003"}, {"SS", "03##0A02012C0032"},
        {"SM", "031MESSAGE ONE     "}, {"SP", "031####0A012C"}, {"SH", "00010002000000030004"}, {"SC", "03"},
        {"SPO", "0310000A012C"}, {"SSO", "0301640A0001F40046"}, {"SL", "40001000200030004"}, {"Rc", "03"},
        {"Rf", "09"}, {"RK", "04"}, {"Rm", "0A"}, {"Sc", "0311223344AABBCCDD"}, {"Sf", "09DEADBEEF"},
        {"MP", "0A14"}, {"SK", "0402030A0B0C"}, {"Sm", "0A03ABC"}, {"Sn", "00000100000020000003"}, {"CE", "RV"},
        {"SD", "012A;B;"}, {"RD", "0"},
    };
    // Pinning the count to 49 means that adding a command to the table fails this test until a
    // request for it is added to the map above.
    int count = 0;
    const CommandInfo* table = commandTable(&count);
    ASSERT_EQ(count, 49);
    for (int i = 0; i < count; ++i) {
        const std::string mnemonic(table[i].mnemonic);
        if (mnemonic == "WI")
            continue;   // needs download mode; below
        const auto found = requests.find(mnemonic);
        // Commands missing from the map are queries and are sent with an empty data part.
        const std::string answer = raw(mnemonic, found != requests.end() ? found->second : "");
        SCOPED_TRACE(mnemonic + " -> " + answer);
        EXPECT_EQ(answer.size(), static_cast<std::size_t>(table[i].answerLength));
        const Answer a = parseAnswer(answer);
        EXPECT_EQ(a.result, 0);
        // The echo is only the first two characters, so three-letter mnemonics such as SPO and SSO
        // are expected to echo "SP" and "SS".
        EXPECT_EQ(a.echo, mnemonic.substr(0, 2));
        EXPECT_EQ(a.unit, "05");
        EXPECT_TRUE(a.checksumOk);
        // Halting right after SC keeps the rest of the loop running against an idle machine.
        if (mnemonic == "SC")
            haltCycle(memory);  // "Wi" is refused while a cycle runs
    }
    ASSERT_EQ(ask("Wi").result, 0);     // "RT" above left download mode
    // ":00000001FF" is the Intel HEX end-of-file record: byte count 00, address 0000, type 01,
    // checksum FF.
    const std::string line = raw("WI", ":00000001FF\r\n");
    EXPECT_EQ(line.size(), static_cast<std::size_t>(command("WI").answerLength));
    EXPECT_EQ(parseAnswer(line).result, 0);
}

// Covers the result codes for damaged frames: 1 for a checksum mismatch, 2 for an unknown
// mnemonic, 3 for a wrong data length and 4 for a malformed field. It also covers when the machine
// stays silent.
TEST_F(MachineTest, FrameErrorsAndUnknownCommands)
{
    std::string corrupted = frame(5, "RS", "03");
    // "@05RS0" occupies indices 0 to 5, so index 7 is the second data digit, which turns "03" into
    // "04".
    corrupted[7] = '4';     // the data changed on the line; the checksum no longer fits
    const std::string checksumError = send(corrupted);
    // Result 1 still comes back at RS's full 28 characters, because the mnemonic was recognised.
    EXPECT_EQ(checksumError.size(), 28u) << "a known mnemonic keeps its answer length";
    EXPECT_EQ(parseAnswer(checksumError).result, 1);

    // An unknown mnemonic gets a short 12-character answer that still echoes the mnemonic it did
    // not recognise.
    const std::string unknown = raw("XX");
    EXPECT_EQ(unknown.size(), 12u);
    EXPECT_EQ(parseAnswer(unknown).result, 2);
    EXPECT_EQ(parseAnswer(unknown).echo, "XX");

    const std::string body = "@05RV1";     // no "0" after the mnemonic
    // The checksum is computed over the faulty body, so the missing "0" after the mnemonic is the
    // only error and yields result 4, not result 1.
    EXPECT_EQ(parseAnswer(send(body + simtest::xorDigits(body) + "*\r")).result, 4);
    EXPECT_EQ(ask("RV", "00").result, 3) << "a query with a data part has the wrong length";
    EXPECT_EQ(ask("RS", "0G").result, 4);
    EXPECT_EQ(raw("RV", "", 5).substr(1, 2), "05") << "every unit is answered by default";
    // Without a checksum and "*\r" terminator the text is not taken as a frame at all, so no
    // answer comes back.
    EXPECT_EQ(send("@05RV0"), "") << "a runt is line noise";

    // Once an address is set, only frames for that unit get an answer; RV's normal answer is 21
    // characters.
    memory.unitAddress = 7;
    EXPECT_EQ(raw("RV", "", 5), "");
    EXPECT_EQ(raw("RV", "", 7).size(), 21u);
}

// The CE query: unknown when CE is off, a yes/no answer per mnemonic when it is available, and the
// two fixed modes.
TEST_F(MachineTest, AvailabilityQuery)
{
    const std::string off = raw("CE", "CE");
    EXPECT_EQ(parseAnswer(off).result, 2) << "off: the machine does not know CE";
    EXPECT_EQ(off.size(), 13u) << "but answers at the command's length";

    // With CE available, "1" is answered for known commands, including three-letter and lowercase
    // ones. "0" is answered for a command listed as unavailable, an unknown mnemonic, and "rv",
    // because mnemonics are case-sensitive.
    memory.ce = CeMode::Available;
    memory.unavailable = {"RD"};
    const std::map<std::string, std::string> expected = {
        {"CE", "1"}, {"RV", "1"}, {"SPO", "1"}, {"Wi", "1"}, {"RD", "0"}, {"ZZ", "0"}, {"rv", "0"},
    };
    for (const auto& [asked, data] : expected)
        EXPECT_EQ(ask("CE", asked).data, data) << asked;
    // RD is refused with result 2 like an unknown command, but at RD's own 47-character length
    // rather than the 12 of an unrecognised mnemonic.
    const std::string unavailable = raw("RD", "0");
    EXPECT_EQ(parseAnswer(unavailable).result, 2) << "an unavailable command is unknown to the machine";
    EXPECT_EQ(unavailable.size(), 47u);

    memory.ce = CeMode::AlwaysZero;
    EXPECT_EQ(ask("CE", "CE").data, "0");

    // The two-character mode lengthens the CE answer by one, from 13 to 14 characters.
    memory.ce = CeMode::TwoCharacters;
    const std::string two = raw("CE", "CE");
    EXPECT_EQ(two.size(), 14u);
    EXPECT_EQ(parseAnswer(two).data, "11");
}

TEST_F(MachineTest, SilenceFaults)
{
    // Traced pattern: silenceNext silences frames 1 and 2. silenceEvery 4 silences frames 4 and 8,
    // so the count runs from the first frame, including those already silenced. restartFaults is
    // called after the settings change, before the first frame is counted.
    faults.silenceNext = 2;
    faults.silenceEvery = 4;
    responder.restartFaults();
    std::string pattern;
    for (int i = 0; i < 9; ++i)
        pattern += raw("RV").empty() ? 'S' : 'A';
    EXPECT_EQ(pattern, "SSASAAASA");

    // A random share of frames, the same for the same seed.
    auto draw = [this](int percent, uint32_t seed) {
        faults = Faults{};
        faults.silencePercent = percent;
        faults.silenceSeed = seed;
        responder.restartFaults();
        std::string p;
        for (int i = 0; i < 200; ++i)
            p += raw("RV").empty() ? 'S' : 'A';
        return p;
    };
    const std::string first = draw(30, 7);
    EXPECT_EQ(first, draw(30, 7));
    EXPECT_NE(first, draw(30, 8));
    const auto silent = std::count(first.begin(), first.end(), 'S');
    EXPECT_GT(silent, 30);
    EXPECT_LT(silent, 90);
    EXPECT_EQ(draw(100, 1), std::string(200, 'S'));
}

// A silenced request must not be executed; sequence 3 stays absent from memory.
TEST_F(MachineTest, SilencedRequestsChangeNothing)
{
    faults.silenceNext = 1;
    EXPECT_EQ(raw("SS", "03010A02012C0032"), "");
    EXPECT_EQ(memory.sequences.count(3), 0u);
}

// Each answer fault applies for its count of answers and then the machine answers normally again.
TEST_F(MachineTest, AnswerFaults)
{
    faults.wrongEcho = "RX";
    faults.wrongEchoCount = 1;
    const Answer echoed = ask("RV");
    EXPECT_EQ(echoed.echo, "RX");
    // The checksum still fits, so it is computed after the wrong echo has been put in.
    EXPECT_TRUE(echoed.checksumOk);
    EXPECT_EQ(ask("RV").echo, "RV");

    // 0x32 is 50; with a count of 2 the fault hits two answers and the third answer is 0.
    faults.resultCodes["RV"] = ResultCodeFault{0x32, 2};
    EXPECT_EQ(ask("RV").result, 50);
    EXPECT_EQ(ask("RV").result, 50);
    EXPECT_EQ(ask("RV").result, 0);

    // A count of -1 keeps the fault active without limit, and the command is refused before it
    // runs.
    faults.resultCodes["SS"] = ResultCodeFault{59, -1};
    EXPECT_EQ(ask("SS", "03010A02012C0032").result, 59);
    EXPECT_EQ(memory.sequences.count(3), 0u) << "a refused command is not executed";

    // The answer is cut to 9 characters once; RV's full answer is 21 characters.
    faults.truncateTo = 9;
    faults.truncateCount = 1;
    EXPECT_EQ(raw("RV").size(), 9u);
    EXPECT_EQ(raw("RV").size(), 21u);

    // The three garbage bytes are put in front of the answer: 3 + 21 = 24.
    faults.garbage = "\x7F#@";
    faults.garbageCount = 1;
    const std::string noisy = raw("RV");
    EXPECT_EQ(noisy.substr(0, 3), "\x7F#@");
    EXPECT_EQ(noisy.size(), 24u);

    // Without onlyMnemonics every answer would be delayed; here RV shows 0 ms, which is not the -1
    // of silence.
    faults.delayMs = 250;
    faults.onlyMnemonics = {"MS"};
    raw("RV");
    EXPECT_EQ(lastDelay.count(), 0) << "faults limited to other mnemonics";
    raw("MS");
    EXPECT_EQ(lastDelay.count(), 250);
}

// Classification: 9 characters is a cut answer; 10 is a cut answer with the single "~" put in
// front, so garbage is added after truncation; a leading "~" at full length is noise alone. The
// seed field shared with silence drives these rates too. At 20% and 40% of 200, about 40 cut and
// 80 noisy answers are expected.
TEST_F(MachineTest, AnswerFaultsHitTheirShareRepeatably)
{
    // Cut and noisy answers at a rate, the pattern fixed by the seed; a
    // count still limits how many answers are hit.
    auto pattern = [this](uint32_t seed, int count) {
        faults = Faults{};
        faults.silenceSeed = seed;
        faults.truncateTo = 9;
        faults.truncatePercent = 20;
        faults.truncateCount = count;
        faults.garbage = "~";
        faults.garbagePercent = 40;
        responder.restartFaults();
        std::string p;
        for (int i = 0; i < 200; ++i) {
            const std::string answer = raw("RV");
            p += answer.size() == 9 ? 'C' : answer.size() == 10 ? 'X' : answer[0] == '~' ? 'G' : 'A';
        }
        return p;
    };
    const std::string first = pattern(3, -1);
    EXPECT_EQ(first, pattern(3, -1));
    EXPECT_NE(first, pattern(4, -1));
    const auto cut = std::count(first.begin(), first.end(), 'C') + std::count(first.begin(), first.end(), 'X');
    const auto noisy = std::count(first.begin(), first.end(), 'G') + std::count(first.begin(), first.end(), 'X');
    EXPECT_GT(cut, 15);
    EXPECT_LT(cut, 70);
    EXPECT_GT(noisy, 50);
    EXPECT_LT(noisy, 110);
    // With a count of 2 only two answers are cut, even though the 20% rate would hit many more.
    const std::string limited = pattern(3, 2);
    EXPECT_EQ(std::count(limited.begin(), limited.end(), 'C') + std::count(limited.begin(), limited.end(), 'X'), 2);
}

// Result 52 means the sequence is not stored, result 53 means the phase is not stored, and 3 means
// a short data part.
TEST_F(MachineTest, SequencesAndPhases)
{
    EXPECT_EQ(ask("RS", "03").result, 52);
    EXPECT_EQ(ask("RS", "03").data, "03" + std::string(14, '0')) << "a refusal still repeats the slot it was asked about";
    EXPECT_EQ(ask("RP", "071").data, "071" + std::string(10, '0')) << "...sequence and phase";
    EXPECT_EQ(ask("SP", "031000F0A012C").result, 52) << "phases belong to a stored sequence";

    // "##" in the options keeps what is stored: nothing for a new sequence.
    EXPECT_EQ(ask("SS", "03##0A02012C0032").result, 0);
    // Layout traced: sequence "03", options "##" (stored as 00), speed 0A, acceleration 02, time
    // 012C and a last four-digit field 0032.
    EXPECT_EQ(ask("RS", "03").data, "03000A02012C0032");
    EXPECT_EQ(ask("SS", "03210A02012C0032").result, 0);
    // What SetSequenceOptions sends: new options, "##" for the acceleration.
    EXPECT_EQ(ask("SS", "03010B##01F40046").result, 0);
    // Options 01 and speed 0B are new, while acceleration 02 was kept by "##", time is 01F4 and
    // the last field is 0046.
    EXPECT_EQ(ask("RS", "03").data, "03010B0201F40046");
    EXPECT_EQ(ask("SS", "03####0A02012C").result, 3) << "a short data part";

    EXPECT_EQ(ask("RP", "031").result, 53);
    EXPECT_EQ(ask("SP", "031FF010A012C").result, 0);
    // Options FF01 & 0x1FF = 0x0101.
    EXPECT_EQ(ask("RP", "031").data, "03101010A012C") << "bits 9 to 15 are not kept";
    EXPECT_EQ(ask("SP", "031####14012C").result, 0);
    // "####" kept options 0101, while speed 14 and time 012C were written.
    EXPECT_EQ(ask("RP", "031").data, "031010114012C");
    EXPECT_EQ(ask("RP", "03F").result, 53);
    EXPECT_EQ(ask("RS", "04").result, 52);
}

// In the phase options, 0x40 makes the cycle skip the phase, 0x10 turns counter-clockwise, and
// options 0 end the cycle. The cycle's length is the sum of its phases' ticks (10 + 20 = 30), not
// the sequence time of 1000.
TEST_F(MachineTest, CycleRunsThroughItsPhasesAndEnds)
{
    // Phase 0: 10 ticks at speed value 40; phase 1 skipped; phase 2: 20 ticks at
    // -60; phase 3 not valid (the end marker).
    storeSequence(7, 0x01, 100, 0, 1000);
    storePhase(7, 0, 0x0007, 40, 10);
    storePhase(7, 1, 0x0047, 90, 50);
    storePhase(7, 2, 0x0017, 60, 20);
    storePhase(7, 3, 0x0000, 0, 0);
    memory.rpmPerSpeedUnit = 10;

    // The RI answer is sequence, phase and remaining ticks in hex; idle, it reads all zeros. After
    // the start it reads 07, phase 0, 001E = 30.
    EXPECT_EQ(ask("RI").data, "0000000");
    ASSERT_EQ(ask("SC", "07").result, 0);
    EXPECT_EQ(ask("SC", "07").result, 58) << "a cycle already runs";
    // The status word's leading 4 is set while cycling and its low bit while busy. Turning adds
    // 0x20 when clockwise and 0x40 when counter-clockwise.
    EXPECT_EQ(ask("MS").data, "40000019") << "cycling and busy; not turning yet";
    EXPECT_EQ(ask("RI").data, "070001E");

    advanceCycle(memory, 1);
    // The speed is 40 × rpmPerSpeedUnit 10 = 400 rpm = 0x0190.
    EXPECT_EQ(ask("RR").data, "0190") << "400 rpm";
    EXPECT_EQ(ask("MS").data, "40000039") << "turning clockwise";
    advanceCycle(memory, 9);
    // After 10 ticks phase 1 has been skipped, and phase 2 has 0x14 = 20 ticks left.
    EXPECT_EQ(ask("RI").data, "0720014");
    advanceCycle(memory, 1);
    EXPECT_EQ(ask("MS").data, "40000059") << "counter-clockwise in phase 2";
    const uint32_t counted = memory.counters[0];
    advanceCycle(memory, 19);
    // At the end the cycling and busy bits clear (19 becomes 18), and counters[0] goes up by
    // exactly one.
    EXPECT_EQ(ask("MS").data, "00000018") << "the cycle ended by itself";
    EXPECT_EQ(ask("RI").data, "0000000");
    EXPECT_EQ(memory.counters[0], counted + 1);
    EXPECT_GT(memory.encoderCount, 0u);
}

// A sequence whose options lack bit 0x01, or a number that is not stored, both get result 58 on
// SC, the same as an already running cycle.
TEST_F(MachineTest, StopsAndRefusals)
{
    storeSequence(1, 0x01, 100, 20, 500);     // ramps 20 speed units per tick
    storeSequence(2, 0x00, 100, 0, 500);      // not valid
    EXPECT_EQ(ask("SC", "02").result, 58);
    EXPECT_EQ(ask("SC", "09").result, 58);

    ASSERT_EQ(ask("SC", "01").result, 0);
    // Ramping at 20 per tick, the speed reaches 100 after 5 ticks, so it is at full speed by tick
    // 10.
    advanceCycle(memory, 10);
    EXPECT_EQ(memory.cycle.speed, 100);
    EXPECT_EQ(ask("AS").result, 0);
    advanceCycle(memory, 2);
    EXPECT_TRUE(memory.cycle.running) << "ramping down after an ordinary stop";
    // After an ordinary stop the speed ramps down at the same rate: 100 to 80 to 60 over two
    // ticks, then 40, 20 and 0 over three more, and the cycle ends.
    EXPECT_EQ(memory.cycle.speed, 60);
    advanceCycle(memory, 3);
    EXPECT_FALSE(memory.cycle.running);

    ASSERT_EQ(ask("SC", "01").result, 0);
    advanceCycle(memory, 10);
    // AT stops at once, with no ramp, and the rpm reads 0.
    EXPECT_EQ(ask("AT").result, 0);
    EXPECT_FALSE(memory.cycle.running) << "an immediate stop";
    EXPECT_EQ(ask("RR").data, "0000");
}

// Options 0x21 add the multiple-mode bit 0x20 to the valid bit 0x01. Phase 1 differs from phase 0
// by bit 0x04 and takes its time as a share of 255. The trace runs 20+16+20+16+20 = 92, so the
// last phase-1 pass is cut to 8 ticks to total 100.
TEST_F(MachineTest, MultipleModeRepeatsPhasesAndPercentTimesShareTheRest)
{
    // 100 ticks in all; phase 0 has 20 ticks of its own, phase 1 gets 51/255
    // of the 80 left = 16 ticks; in "multiple" mode they repeat until 100.
    storeSequence(5, 0x21, 200, 0, 100);
    storePhase(5, 0, 0x0007, 30, 20);
    storePhase(5, 1, 0x0003, 60, 51);
    ASSERT_EQ(ask("SC", "05").result, 0);
    std::string phases;
    // The phase is recorded before each tick, and the loop stops as soon as the cycle ends.
    for (int t = 0; t < 100 && memory.cycle.running; ++t) {
        phases += static_cast<char>('0' + memory.cycle.phase);
        advanceCycle(memory, 1);
    }
    EXPECT_EQ(phases, std::string(20, '0') + std::string(16, '1') + std::string(20, '0') + std::string(16, '1')
                          + std::string(20, '0') + std::string(8, '1'));
    EXPECT_FALSE(memory.cycle.running);
}

TEST_F(MachineTest, ConfigurationRoundTrips)
{
    // Sequence 3 is stored so that SM and RM have a sequence to attach the message to.
    storeSequence(3, 0x01, 1, 1, 1);
    // The switch byte is not set by SO, but RO reports it as "90" after the twelve digits SO
    // wrote.
    memory.switchByte = 0x90;
    struct Case {
        std::string set, setData, read, readData, expected;
    };
    // Only the first expected.size() characters of each read answer are compared, so trailing
    // fields the set command does not touch are ignored.
    const Case cases[] = {
        {"SO", "000000080305", "RO", "", "00000008030590"},
        {"SH", "000100020000000300FF", "RH", "", "000100020000000300FF"},
        {"SL", "4000100020003FFFF", "RL", "4", "4000100020003FFFF0"},
        {"MP", "0A14", "MR", "", "0A14"},
        {"Sf", "09DEADBEEF", "Rf", "09", "09DEADBEEF"},
        {"SN", "FFFFFF0000002FFFFFFF", "RN", "", "FFFFFF0000002FFFFFFF"},
        {"Sn", "00000100000020000003", "Rn", "", "00000100000020000003"},
        {"Sc", "0311223344AABBCCDD", "Rc", "03", "0311223344AABBCCDD"},
        {"SK", "04020301020A", "RK", "04", "04020301020A00000000"},
        {"SK", "05010801020304050607FF", "RK", "05", "05010801020304050607"},
        {"SD", "012A;B;", "RD", "0", "012A;B;\r" + std::string(27, ' ')},
        {"SG", "2HELLO           ", "RG", "2", "02HELLO           0"},
        {"SM", "031A MESSAGE 16 CHR", "RM", "031", "031A MESSAGE 16 CHR"},
        {"Sm", "0A03ABC", "Rm", "0A", "0A03ABC" + std::string(13, ' ')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set + c.setData);
        EXPECT_EQ(ask(c.set, c.setData).result, 0);
        EXPECT_EQ(ask(c.read, c.readData).data.substr(0, c.expected.size()), c.expected);
    }
    EXPECT_EQ(memory.encoderParameters[0], 3u) << "the eight-digit field is parameter 1";
    EXPECT_EQ(memory.keys[5].values.size(), 8u) << "the machine keeps every value it was given";
    EXPECT_EQ(ask("RK", "05").data.size(), 20u) << "but reports seven";
}

// Result codes: 51 an unknown language, 4 a non-decimal or non-hex digit, 61 no such key, 3 a
// length mismatch, 50 an index out of range, 5 a bad value, 52 no such sequence.
TEST_F(MachineTest, ConfigurationRefusals)
{
    struct Case {
        std::string mnemonic, data;
        int result;
    };
    const Case cases[] = {
        {"SO", "000000080C05", 51},         // language 12 does not exist
        {"SO", "0000000803A5", 4},          // the decimal value is decimal
        {"RK", "09", 61},                   // no such key
        {"SK", "0402030102", 3},            // three values announced, two sent
        {"SD", "212A;B;", 50},              // device 2
        {"SD", "022A;B;", 5},               // enabled is 0 or 1
        {"SD", "012" + std::string(33, 'x'), 3},
        {"RG", "4", 50},
        {"SM", "031SEVENTEEN CHARS!!", 3},   // one character too many
        {"SM", "091A MESSAGE 16 CHR", 52},    // no sequence 9
        {"RM", "091", 52},
        {"Sm", "FF03ABC", 50},              // beyond the table's 100 messages
        {"Sm", "0A05ABC", 3},               // length field and text disagree
        {"RL", "G", 4},
    };
    // Sequence 3 is stored, so the SM refusal for sequence 9 shows that only the sequence number
    // is at fault.
    storeSequence(3, 0x01, 1, 1, 1);
    for (const Case& c : cases)
        EXPECT_EQ(ask(c.mnemonic, c.data).result, c.result) << c.mnemonic << c.data;

    // Lowering translatedMaxLength to 3 makes a four-character text a bad value (5), not a length
    // mismatch.
    memory.translatedMaxLength = 3;
    EXPECT_EQ(ask("Sm", "0A04ABCD").result, 5) << "longer than the machine accepts";
    // Dm reports the capacity 0x64 = 100 messages and the maximum length 03.
    EXPECT_EQ(ask("Dm").data, "6403");
    // An empty slot reads as length 00 followed by 16 spaces.
    EXPECT_EQ(ask("Rm", "0B").data, "0B00" + std::string(16, ' ')) << "an empty slot";
}

// Traced addresses: the type 04 record sets the upper address 0x0001, so DEADBEEF lands at 0x10000
// and 01020304 at 0x10004. The type 02 record sets segment 0x2000 × 16 = 0x20000, which replaces
// the linear base, so AA55 lands at 0x20000. The image then spans 0x10000 to 0x20001, which is
// 0x10002 bytes.
TEST_F(MachineTest, FirmwareDownloadAssemblesTheImage)
{
    int completed = 0;
    // The callback counts completions; it must run exactly once, when the end record arrives.
    responder.setFirmwareComplete([&] { ++completed; });
    EXPECT_EQ(ask("WI", ":00000001FF").result, 57) << "not in download mode";
    ASSERT_EQ(ask("Wi").result, 0);
    // Records with their line ends, a long one in two pieces, an extended
    // linear address (04), an extended segment address (02) and a start
    // address (05).
    const std::string lines[] = {
        ":020000040001F9\r\n",
        ":04000000DEADBEEFC4\r\n",
        ":0400040001",
        "020304EE\n",
        ":020000022000DC",
        ":02000000AA55FF",
        ":0400000500010203F1",
        ":00000001FF\r\n",
    };
    for (const std::string& line : lines)
        ASSERT_EQ(ask("WI", line).result, 0) << line;
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(memory.firmware.downloadMode);
    EXPECT_EQ(memory.firmware.startAddress, 0x00010203u);

    uint32_t base = 0;
    // flattenImage writes the lowest address to base and returns the bytes from there, with
    // unwritten addresses set to 0xFF.
    const std::vector<uint8_t> image = flattenImage(memory.firmware, &base);
    EXPECT_EQ(base, 0x10000u);
    ASSERT_EQ(image.size(), 0x10002u);
    EXPECT_EQ(std::vector<uint8_t>(image.begin(), image.begin() + 8),
              (std::vector<uint8_t>{0xDE, 0xAD, 0xBE, 0xEF, 0x01, 0x02, 0x03, 0x04}));
    EXPECT_EQ(image[8], 0xFF) << "gaps read as erased flash";
    EXPECT_EQ(image[0x10000], 0xAA);
    EXPECT_EQ(image[0x10001], 0x55);
}

// Any bad record ends download mode at once, so a following end record is refused with 57. The
// loop therefore re-enters download mode for each case.
TEST_F(MachineTest, BadRecordEndsTheDownload)
{
    struct Case {
        std::string record;
        int result;
    };
    const Case cases[] = {
        {":04000000DEADBEEFC5", 1},     // checksum
        {"04000000DEADBEEFC4", 4},      // no colon
        {":0400000GDEADBEEFC4", 4},     // not hexadecimal
        {":00000006FA", 4},             // no such record type
        {":020000040001F9AA", 3},       // longer than its byte count
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        ASSERT_EQ(ask("Wi").result, 0);
        EXPECT_EQ(ask("WI", c.record).result, c.result);
        EXPECT_FALSE(memory.firmware.downloadMode);
        EXPECT_EQ(ask("WI", ":00000001FF").result, 57);
    }
    // Wi is refused with 57 when download is disabled and also while a cycle runs.
    memory.firmware.downloadEnabled = false;
    EXPECT_EQ(ask("Wi").result, 57);
    memory.firmware.downloadEnabled = true;
    storeSequence(1, 0x01, 100, 0, 500);
    ASSERT_EQ(ask("SC", "01").result, 0);
    EXPECT_EQ(ask("Wi").result, 57) << "not while a cycle runs";
}
