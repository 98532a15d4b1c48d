// The availability gate: one "CE" probe per process, then a "CE" query in
// front of every command on a machine that knows the query.

#include "SimulatorFixture.h"

#include "MixerLink.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using mixersim::CeMode;
using Requests = std::vector<std::string>;

namespace {

// Fixture that resets the process-wide probe state and lets each test choose how the simulator
// answers "CE".
class GateTest : public SimulatorTest {
protected:
    void SetUp() override
    {
        SimulatorTest::SetUp();
        // The probe flag is shared by every link in the process; without this reset, a probe made
        // by an earlier test would hide the "CE CE" these tests expect.
        kovrin::MixerLink::SetProbePending(true);   // as when the library was just loaded
    }
    void Ce(CeMode mode)
    {
        Memory([mode](mixersim::MachineMemory& m) { m.ce = mode; });
    }
};

} // namespace

// With "CE" known, the first command sends the probe "CE CE" once, then a "CE <mnemonic>" query
// goes before each command.
TEST_F(GateTest, KnownQueryPrecedesEveryCommandButFirmware)
{
    Ce(CeMode::Available);
    Memory([](mixersim::MachineMemory& m) { m.unavailable = {"SPO"}; });
    CMixerCommand& mixer = OpenLink();
    EXPECT_EQ(mixer.ResetMixer(), PROT_OK);
    EXPECT_EQ(mixer.ControlStop(), PROT_OK);
    // Traced: ResetMixer gives "CE CE", "CE RT", "RT "; ControlStop gives "CE AS", "AS " and no
    // second probe.
    EXPECT_EQ(TakeRequests(), (Requests{"CE CE", "CE RT", "RT ", "CE AS", "AS "}));

    bool enabled = true;
    // isCommandEnabled is gated like any command, so its own "CE CE" query goes before each "CE
    // SPO" or "CE RT".
    EXPECT_EQ(mixer.isCommandEnabled("SPO", &enabled), PROT_OK);   // asked although nothing sends it
    EXPECT_FALSE(enabled);
    EXPECT_EQ(mixer.isCommandEnabled("RT", &enabled), PROT_OK);
    EXPECT_TRUE(enabled);
    EXPECT_EQ(TakeRequests(), (Requests{"CE CE", "CE SPO", "CE CE", "CE RT"}));

    // Download mode runs the boot loader, which knows only "Wi" and "WI".
    EXPECT_EQ(mixer.StartDownloadFw(), PROT_OK);
    // Firmware commands skip the gate, so no "CE" query goes before "Wi" or "WI".
    EXPECT_EQ(mixer.DownloadFwString(":00000001FF\n"), PROT_OK);
    EXPECT_EQ(TakeRequests(), (Requests{"Wi ", "WI :00000001FF\n"}));
}

TEST_F(GateTest, CommandReportedUnavailableIsNotSent)
{
    Ce(CeMode::Available);
    Memory([](mixersim::MachineMemory& m) { m.unavailable = {"RD"}; });
    CMixerCommand& mixer = OpenLink();
    bool enabled = true;
    int count = -1;
    // RD is never sent; the command returns PROT_CMD_UNSUPPORTED after the query alone.
    EXPECT_EQ(mixer.ReadDevice(MIXER_DEVICE_0, &enabled, &count, nullptr), PROT_CMD_UNSUPPORTED);
    EXPECT_EQ(TakeRequests(), (Requests{"CE CE", "CE RD"}));
}

TEST_F(GateTest, UnansweredQueryStopsTheCommand)
{
    Ce(CeMode::Available);
    // Two attempts, so each failing query below is sent twice.
    CMixerCommand& mixer = OpenLink(2);
    EXPECT_EQ(mixer.ResetMixer(), PROT_OK);
    TakeRequests();
    Faults([](mixersim::Faults& f) {
        f.onlyMnemonics = {"CE"};
        f.silenceNext = 2;
    });
    ExpectSilence(2);
    // Both query attempts go unanswered, so "RT" itself is never sent.
    EXPECT_EQ(mixer.ResetMixer(), PROT_PARAMETER_ERROR);   // not 102: the query failed
    EXPECT_EQ(TakeRequests(2), (Requests{"CE RT", "CE RT"}));

    ASSERT_TRUE(mixer.SetCommunication(19200, 0, 8, 0, 0, 0, kAnswerWaitMs, 0, 2));
    Faults([](mixersim::Faults& f) {
        f = mixersim::Faults();
        // Both attempts get this code, so "RT" is not sent and ResetMixer returns the code.
        f.resultCodes["CE"] = {0x3B, 2};
    });
    EXPECT_EQ(mixer.ResetMixer(), PROT_WRITE_DATA_NO_ENABLED);   // the query's own code
    EXPECT_EQ(TakeRequests(), (Requests{"CE RT", "CE RT"}));

    Faults([](mixersim::Faults& f) { f = mixersim::Faults(); });
    Ce(CeMode::TwoCharacters);   // an answer longer than it must be fails each attempt
    EXPECT_EQ(mixer.ResetMixer(), PROT_PARAMETER_ERROR);
    EXPECT_EQ(TakeRequests(), (Requests{"CE RT", "CE RT"}));
}

struct NoCheckCase {
    const char* name;
    CeMode mode;
};

// The three "CE" behaviours that each leave the check off after the probe.
class GateNoCheckTest : public GateTest, public ::testing::WithParamInterface<NoCheckCase> {};

TEST_P(GateNoCheckTest, ProbeOnceThenNeverAgain)
{
    Ce(GetParam().mode);
    CMixerCommand& mixer = OpenLink();
    mixer.ResetMixer();
    mixer.ControlStop();
    // One probe, then every command is sent with no query in front.
    EXPECT_EQ(TakeRequests(), (Requests{"CE CE", "RT ", "AS "}));
    // A later link of the same process does not ask either, even if the
    // machine learns the query meanwhile.
    Ce(CeMode::Available);
    CMixerCommand& second = OpenLink();
    EXPECT_EQ(second.ResetMixer(), PROT_OK);
    // The check state belongs to the process, not the link, so the second link neither probes nor
    // queries.
    EXPECT_EQ(TakeRequests(), (Requests{"RT "}));
}

INSTANTIATE_TEST_SUITE_P(Answers, GateNoCheckTest,
                         ::testing::Values(NoCheckCase{"unknownCommand", CeMode::Off},
                                           NoCheckCase{"answersZero", CeMode::AlwaysZero},
                                           NoCheckCase{"answersTwoCharacters", CeMode::TwoCharacters}),
                         [](const ::testing::TestParamInfo<NoCheckCase>& info) { return info.param.name; });

TEST_F(GateTest, UnansweredProbeLeavesTheCheckOffAndSendsTheCommand)
{
    Ce(CeMode::Available);
    Faults([](mixersim::Faults& f) {
        f.onlyMnemonics = {"CE"};
        f.silenceNext = 1;
    });
    CMixerCommand& mixer = OpenLink(1, kAfterSilenceWaitMs);
    EXPECT_EQ(mixer.ResetMixer(), PROT_OK);
    EXPECT_EQ(mixer.ResetMixer(), PROT_OK);
    // The probe is not tried again on the second command; both "RT " go out with no query.
    EXPECT_EQ(TakeRequests(), (Requests{"CE CE", "RT ", "RT "}));
}

TEST_F(GateTest, LinkWithoutPortLeavesTheProbeToTheNextLink)
{
    Ce(CeMode::Available);
    // A default-constructed CMixerCommand has no open port.
    CMixerCommand unopened;
    EXPECT_EQ(unopened.ResetMixer(), PROT_NO_REPONSE);
    // The failed command did not use up the probe, so the next opened link sends "CE CE".
    EXPECT_TRUE(kovrin::MixerLink::ProbePending());
    CMixerCommand& mixer = OpenLink();
    EXPECT_EQ(mixer.ResetMixer(), PROT_OK);
    EXPECT_EQ(TakeRequests(), (Requests{"CE CE", "CE RT", "RT "}));
}

TEST_F(GateTest, TraceFileNotesTheMissingCheck)
{
    {
        // MIXLOG turns on a trace written to state/SerialLog.dat under m_dir. The inner block ends
        // the link and the variable before the file is read.
        ScopedEnv log("MIXLOG", "256");
        CMixerCommand mixer;
        ASSERT_TRUE(mixer.OpenCommunication(1, 19200, 0, 8, 0, 0, 0, 200, 0, 1));
        mixer.ResetMixer();
    }
    std::ifstream in(m_dir / "state/SerialLog.dat");
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The probe's answer shows as an empty RX followed by the note.
    EXPECT_NE(content.find("] RX = \nisCommandEnabled command (CE) not supported!\n\n["), std::string::npos)
        << content;
}
