// Stored cycles and phases on the simulated machine: the frames of the
// examples, option bits, round trips, options-only changes, missing items,
// and a cycle seen running and ending.

#include "RecordNames.h"
#include "SimulatorFixture.h"


#include <gtest/gtest.h>

using Names = std::vector<std::string>;

namespace {

// Fixture for the cycle tests; its one change from DirectSimulatorTest is the simulator option set
// in Configure, so in CycleRunsThroughItsPhasesAndEnds the only time that passes is what
// advanceTicks adds.
class CycleTest : public DirectSimulatorTest {
protected:
    // Receives the simulator options to adjust; tickRate is the only field changed.
    void Configure(mixersim::Options& options) override
    {
        options.tickRate = 0;   // the machine's clock moves only when the test says so
    }
};

} // namespace

// Checks the exact request text of each command, with the sequence fields traced as SetSequence(3,
// 10, 2, 300, 50) gives "SS 03##0A02012C0032": 03 for the number, "##" where null options would
// go, then 10 as 0A, 2 as 02, 300 as 012C and 50 as 0032.
TEST_F(CycleTest, FramesOfTheExamples)
{
    CMixerCommand& mixer = OpenLink();
    EXPECT_EQ(mixer.SetSequence(3, 10, 2, 300, 50, nullptr), PROT_OK);
    // "SP 031####0A012C": sequence 03, phase 1 as a single character, four "#" for the null phase
    // options, speed 0A and time 012C.
    EXPECT_EQ(mixer.SetProgram(3, 1, 10, 300, nullptr), PROT_OK);
    // The request "SC 1F" still goes out; the refusal comes back from the machine, because no
    // valid sequence 0x1F is stored.
    EXPECT_EQ(mixer.StartCycle(0x1F), PROT_SEQ_NO_VALID);
    EXPECT_EQ(mixer.ControlStop(), PROT_OK);
    EXPECT_EQ(mixer.AltImmediate(), PROT_OK);
    // A command with no data part still has the space after its mnemonic, as in "AS " and "AT ".
    EXPECT_EQ(TakeRequests(), (Names{"SS 03##0A02012C0032", "SP 031####0A012C", "SC 1F", "AS ", "AT "}));
}

// Sends each named sequence option alone, checks it is stored as exactly one bit, and checks that
// reading decodes that bit to the same single name.
TEST_F(CycleTest, SequenceOptionBitsBothWays)
{
    CMixerCommand& mixer = OpenLink();
    const auto& names = NamesOf(static_cast<const SequenceCMD*>(nullptr));
    // The table's order is the bit order: entry number bit must land in memory as 1u << bit.
    for (size_t bit = 0; bit < names.size(); ++bit) {
        SCOPED_TRACE(names[bit].first);
        const SequenceCMD sent = WithFields<SequenceCMD>({names[bit].first});
        ASSERT_EQ(mixer.SetSequence(7, 1, 2, 3, 4, &sent), PROT_OK);
        EXPECT_EQ(sim().memory().sequences.at(7).options, 1u << bit);
        // Starting with two other fields set proves ReadSequence clears every field whose bit is
        // clear, instead of only setting the ones found.
        SequenceCMD read = WithFields<SequenceCMD>({"Bit8", "SeqValid"});
        // Null outputs for speed, acceleration, agitation and force are accepted, so only the
        // options are read.
        ASSERT_EQ(mixer.ReadSequence(7, nullptr, nullptr, nullptr, nullptr, &read), PROT_OK);
        EXPECT_EQ(SetFields(read), Names{names[bit].first});
    }
    // "21" read back: valid and multiple.
    Memory([](mixersim::MachineMemory& m) { m.sequences[7].options = 0x21; });
    SequenceCMD read;
    ASSERT_EQ(mixer.ReadSequence(7, nullptr, nullptr, nullptr, nullptr, &read), PROT_OK);
    // 0x21 has bits 0 and 5 set, which decode to SeqValid and SeqTimeEnd.
    EXPECT_EQ(SetFields(read), (Names{"SeqValid", "SeqTimeEnd"}));
}

TEST_F(CycleTest, PhaseOptionBitsBothWays)
{
    CMixerCommand& mixer = OpenLink();
    // The phase is stored inside the entry for sequence 7, so that sequence is created first.
    ASSERT_EQ(mixer.SetSequence(7, 1, 2, 3, 4, nullptr), PROT_OK);
    const auto& names = NamesOf(static_cast<const ProgramCMD*>(nullptr));
    for (size_t bit = 0; bit < names.size(); ++bit) {
        SCOPED_TRACE(names[bit].first);
        const ProgramCMD sent = WithFields<ProgramCMD>({names[bit].first});
        ASSERT_EQ(mixer.SetProgram(7, 15, 9, 10, &sent), PROT_OK);
        EXPECT_EQ(sim().memory().sequences.at(7).phases.at(15).options, 1u << bit);
        // ProgTimeExt starts set so that each read must clear it unless it is the bit just sent.
        ProgramCMD read = WithFields<ProgramCMD>({"ProgTimeExt"});
        ASSERT_EQ(mixer.ReadProgram(7, 15, nullptr, nullptr, &read), PROT_OK);
        EXPECT_EQ(SetFields(read), Names{names[bit].first});
    }
    // "0101": valid and change of cycle; bits 9 to 15 are ignored.
    Memory([](mixersim::MachineMemory& m) { m.sequences[7].phases[15].options = 0xFF01 & 0x0101; });
    ProgramCMD read;
    ASSERT_EQ(mixer.ReadProgram(7, 15, nullptr, nullptr, &read), PROT_OK);
    // 0xFF01 & 0x0101 is 0x0101, bits 0 and 8, which decode to these two names.
    EXPECT_EQ(SetFields(read), (Names{"ProgValid", "ProgChangeSeq"}));
    Memory([](mixersim::MachineMemory& m) { m.sequences[7].phases[15].options = 0xFE00; });
    ASSERT_EQ(mixer.ReadProgram(7, 15, nullptr, nullptr, &read), PROT_OK);
    // 0xFE00 has only bits 9 to 15 set, so an empty result shows none of those bits maps to a
    // name.
    EXPECT_TRUE(SetFields(read).empty());
}

// Writes and reads back sequences and phases at the lowest values, the largest values and the
// example values, with fixed option sets.
TEST_F(CycleTest, SequencesAndPhasesRoundTrip)
{
    CMixerCommand& mixer = OpenLink();
    struct SequenceCase {
        int number, speed, acceleration;
        unsigned long agitation;
        int force;
    };
    // 255 is the largest value of the two-digit fields and 65535 of the four-digit fields, as the
    // frame "SS 03##0A02012C0032" lays them out.
    for (const SequenceCase& c : {SequenceCase{0, 0, 0, 0, 0}, SequenceCase{255, 255, 255, 65535, 65535},
                                  SequenceCase{3, 10, 2, 300, 50}}) {
        const SequenceCMD options = WithFields<SequenceCMD>({"SeqValid", "SeqForce"});
        ASSERT_EQ(mixer.SetSequence(c.number, c.speed, c.acceleration, c.agitation, c.force, &options), PROT_OK);
        // The outputs start at values that differ from what the first case reads back, so a read
        // that wrote nothing would fail even for the all-zero case.
        int speed = -1, acceleration = -1, force = -1;
        unsigned long agitation = 1;
        SequenceCMD read;
        ASSERT_EQ(mixer.ReadSequence(c.number, &speed, &acceleration, &agitation, &force, &read), PROT_OK);
        EXPECT_EQ(speed, c.speed);
        EXPECT_EQ(acceleration, c.acceleration);
        EXPECT_EQ(agitation, c.agitation);
        EXPECT_EQ(force, c.force);
        EXPECT_EQ(SetFields(read), (Names{"SeqValid", "SeqForce"}));

        // Phase 0, a middle phase and phase 15 are each written into every sequence case.
        for (int phase : {0, 9, 15}) {
            const ProgramCMD phaseOptions = WithFields<ProgramCMD>({"ProgValid", "ProgDirection"});
            // The phase time reuses the agitation value, so phase times also reach 0 and 65535.
            ASSERT_EQ(mixer.SetProgram(c.number, phase, c.speed, static_cast<long>(c.agitation), &phaseOptions),
                      PROT_OK);
            int phaseSpeed = -1;
            unsigned long time = 1;
            ProgramCMD readPhase;
            ASSERT_EQ(mixer.ReadProgram(c.number, phase, &phaseSpeed, &time, &readPhase), PROT_OK);
            EXPECT_EQ(phaseSpeed, c.speed);
            EXPECT_EQ(time, c.agitation);
            EXPECT_EQ(SetFields(readPhase), (Names{"ProgValid", "ProgDirection"}));
        }
    }
}

// Changing only the options reads the stored record first and rewrites it with the new options.
TEST_F(CycleTest, OptionsOnlyChangesKeepTheNumbers)
{
    CMixerCommand& mixer = OpenLink();
    ASSERT_EQ(mixer.SetSequence(3, 10, 2, 300, 50, nullptr), PROT_OK);
    ASSERT_EQ(mixer.SetProgram(3, 1, 10, 300, nullptr), PROT_OK);
    // Discards the setup requests, so the count below sees only what SetSequenceOptions sends.
    TakeRequests();

    const SequenceCMD options = WithFields<SequenceCMD>({"SeqValid", "SeqTimeEnd"});
    EXPECT_EQ(mixer.SetSequenceOptions(3, options), PROT_OK);
    const Names requests = TakeRequests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0], "RS 03");
    // Traced: 03 number, 21 options (SeqValid bit 0 plus SeqTimeEnd bit 5), 0A speed 10 from the
    // read, "##" in place of acceleration, 012C agitation 300 and 0032 force 50.
    EXPECT_EQ(requests[1], "SS 03210A##012C0032");   // characters 7 and 8 of the data: "##"
    const mixersim::SequenceMemory stored = sim().memory().sequences.at(3);
    EXPECT_EQ(stored.options, 0x21);
    // Acceleration is still 2 although "##" was sent, so "##" leaves that stored field unchanged.
    EXPECT_EQ(stored.accelerationTime, 2);
    EXPECT_EQ(stored.agitationTime, 300);

    const ProgramCMD phaseOptions = WithFields<ProgramCMD>({"ProgValid", "ProgChangeSeq"});
    EXPECT_EQ(mixer.SetProgramOptions(3, 1, phaseOptions), PROT_OK);
    // "SP 03101010A012C" is sequence 03, phase 1, options 0101 (ProgValid bit 0 plus ProgChangeSeq
    // bit 8), then speed 0A and time 012C as read back by "RP 031".
    EXPECT_EQ(TakeRequests(), (Names{"RP 031", "SP 03101010A012C"}));
}

TEST_F(CycleTest, MissingSequenceOrPhase)
{
    // Two attempts per command. Each failed read is therefore sent twice, and sequence 77 goes out
    // as hex "4D".
    CMixerCommand& mixer = OpenLink(2);
    int speed = -1;
    unsigned long time = 9;
    SequenceCMD sequence = WithFields<SequenceCMD>({"SeqValid"});
    // On failure the speed output is zeroed and every option field is cleared, rather than being
    // left as passed.
    EXPECT_EQ(mixer.ReadSequence(77, &speed, nullptr, &time, nullptr, &sequence), PROT_NUM_SEQUENCE_ERROR);
    EXPECT_EQ(speed, 0);
    EXPECT_TRUE(SetFields(sequence).empty());
    // Fails at its own read of sequence 77, so the two "RS 4D" it sends are not followed by any
    // "SS".
    EXPECT_EQ(mixer.SetSequenceOptions(77, sequence), PROT_NUM_SEQUENCE_ERROR);
    ASSERT_EQ(mixer.SetSequence(4, 1, 1, 1, 1, nullptr), PROT_OK);
    // Sequence 4 now exists but phase 9 was never set, so the phase error is returned rather than
    // the sequence error.
    EXPECT_EQ(mixer.ReadProgram(4, 9, &speed, &time, nullptr), PROT_NUM_PROGRAM_ERROR);
    EXPECT_EQ(mixer.SetProgramOptions(4, 9, ProgramCMD{}), PROT_NUM_PROGRAM_ERROR);
    // Each failed read was retried, and no write followed it.
    EXPECT_EQ(TakeRequests(), (Names{"RS 4D", "RS 4D", "RS 4D", "RS 4D", "SS 04##01010001000" "1", "RP 049",
                                     "RP 049", "RP 049", "RP 049"}));
}

TEST_F(CycleTest, CycleRunsThroughItsPhasesAndEnds)
{
    CMixerCommand& mixer = OpenLink();
    const SequenceCMD valid = WithFields<SequenceCMD>({"SeqValid"});
    // Only SeqValid is set; the same numbers without it are refused at the end of this test.
    ASSERT_EQ(mixer.SetSequence(5, 100, 0, 150, 10, &valid), PROT_OK);
    const ProgramCMD phase = WithFields<ProgramCMD>({"ProgValid", "ProgVelPwm", "ProgTimeSec"});
    ASSERT_EQ(mixer.SetProgram(5, 0, 100, 100, &phase), PROT_OK);   // 2 s at speed 100
    ASSERT_EQ(mixer.SetProgram(5, 1, 50, 50, &phase), PROT_OK);     // then 1 s at speed 50
    ASSERT_EQ(mixer.SetProgram(5, 2, 0, 0, nullptr), PROT_OK);      // the end of the list
    EXPECT_EQ(mixer.StartCycle(5), PROT_OK);

    Machine_Status status;
    int cycle = -1, phaseNumber = -1;
    long remaining = -1;
    ASSERT_EQ(mixer.ReadStatusMachine(&status), PROT_OK);
    EXPECT_TRUE(status.Cycling);
    ASSERT_EQ(mixer.ReadSequenceInExecution(&cycle, &phaseNumber, &remaining), PROT_OK);
    EXPECT_EQ(cycle, 5);
    EXPECT_EQ(phaseNumber, 0);
    // Kept as atStart, so the next read can show that time went down after the ticks.
    EXPECT_GT(remaining, 0);
    const long atStart = remaining;

    // This is the only time that has passed since StartCycle; it is expected to fall inside phase
    // 1 and not past it.
    sim().advanceTicks(110);
    ASSERT_EQ(mixer.ReadSequenceInExecution(&cycle, &phaseNumber, &remaining), PROT_OK);
    EXPECT_EQ(phaseNumber, 1);
    EXPECT_LT(remaining, atStart);
    long rpm = 0;
    ASSERT_EQ(mixer.ReadRpmVelocity(&rpm), PROT_OK);
    // During phase 1 at speed 50 the machine reports a non-zero speed.
    EXPECT_GT(rpm, 0);

    // Far beyond both phases, so the cycle is expected to have reached the empty phase 2 and
    // stopped, with nothing remaining.
    sim().advanceTicks(2000);
    ASSERT_EQ(mixer.ReadStatusMachine(&status), PROT_OK);
    EXPECT_FALSE(status.Cycling);
    ASSERT_EQ(mixer.ReadSequenceInExecution(&cycle, &phaseNumber, &remaining), PROT_OK);
    EXPECT_EQ(remaining, 0);

    // Stopped at once by "AT".
    EXPECT_EQ(mixer.StartCycle(5), PROT_OK);
    // Sent with no ticks in between, so the stop owes nothing to the cycle's own timing.
    EXPECT_EQ(mixer.AltImmediate(), PROT_OK);
    ASSERT_EQ(mixer.ReadStatusMachine(&status), PROT_OK);
    EXPECT_FALSE(status.Cycling);

    // A sequence that is not valid does not start.
    ASSERT_EQ(mixer.SetSequence(6, 100, 0, 150, 10, nullptr), PROT_OK);
    // Same numbers as sequence 5 but null options, so SeqValid is clear and the start is refused.
    EXPECT_EQ(mixer.StartCycle(6), PROT_SEQ_NO_VALID);
}
