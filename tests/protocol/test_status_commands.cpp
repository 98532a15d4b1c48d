// Identity and status queries against the simulated machine: fields, widths
// and the bit layouts of the status, alarm, input and output words.

#include "RecordNames.h"
#include "SimulatorFixture.h"


#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

using Names = std::vector<std::string>;

namespace {

// Each test talks to the simulated machine directly; OpenLink gives the link, Memory sets what the
// machine answers, and TakeRequests and TakeFrames collect what was sent.
class StatusTest : public DirectSimulatorTest {};

} // namespace

// Version fields come back in the order the machine memory holds them, with the letter on its own.
// The type text goes into caller-sized room: 255 and 18 are accepted, but 17 is refused, although
// "DUNA 40" needs only eight bytes with its terminator.
TEST_F(StatusTest, VersionAndTypeText)
{
    Memory([](mixersim::MachineMemory& m) {
        m.version = {0x12, 0x03, 0xAB};
        m.versionLetter = 'K';
        m.versionMinor = {7, 0xE};
        m.typeText = "DUNA 40";
    });
    CMixerCommand& mixer = OpenLink();
    int v1 = 0, v2 = 0, v3 = 0, v4 = 0, v5 = 0;
    char letter = 0;
    EXPECT_EQ(mixer.ReadVersion(&v1, &v2, &v3, &letter, &v4, &v5), PROT_OK);
    EXPECT_EQ((std::vector<int>{v1, v2, v3, v4, v5}), (std::vector<int>{0x12, 0x03, 0xAB, 7, 0xE}));
    EXPECT_EQ(letter, 'K');

    char text[256];
    EXPECT_EQ(mixer.ReadTypeMachine(255, text), PROT_OK);
    EXPECT_STREQ(text, "DUNA 40");
    EXPECT_EQ(mixer.ReadTypeMachine(18, text), PROT_OK);
    // Refilled so the refused read below can be shown to leave the buffer alone.
    std::strcpy(text, "untouched");
    EXPECT_EQ(mixer.ReadTypeMachine(17, text), PROT_PARAMETER_ERROR);   // after the command was made
    EXPECT_STREQ(text, "untouched");
    // One version read and three type reads, so the room check on 17 runs only after its request
    // went out, unlike the null-record checks in MissingRecordsSendNothing.
    EXPECT_EQ(TakeRequests().size(), 4u);   // the refused read was sent too
}

// One simulated word and the names SetFields must report after decoding it; an empty set means
// every field must read clear.
struct WordCase {
    uint32_t word;
    Names set;
};

TEST_F(StatusTest, StatusWordBits)
{
    CMixerCommand& mixer = OpenLink();
    // The 0x000001FF case lists bits 0 to 8 in order, so 0x00000018 (bits 3 and 4) gives the
    // fourth and fifth names, and 0xC0000001 adds bits 30 and 31 to bit 0.
    const WordCase cases[] = {
        {0xC0000001, {"Cycling", "Simulating", "IsMixerBusy"}},
        {0x000001FF,
         {"Cycling", "Repositioning", "Not_Stable", "Not_Emergency", "Door_Closed", "Clockwise", "CountClockwise",
          "Plate_Closing", "Plate_Opening"}},
        {0x3FFFFE00, {}},   // bits 9 to 29 mean nothing to the library
        {0x00000018, {"Not_Emergency", "Door_Closed"}},
    };
    for (const WordCase& c : cases) {
        Memory([&c](mixersim::MachineMemory& m) { m.statusWord = c.word; });
        // Repositioning is preset, so a field the read failed to clear would show in every case
        // whose word lacks bit 1.
        Machine_Status status = WithFields<Machine_Status>({"Repositioning"});
        EXPECT_EQ(mixer.ReadStatusMachine(&status), PROT_OK);
        EXPECT_EQ(SetFields(status), c.set) << std::hex << c.word;
    }
}

TEST_F(StatusTest, AlarmWordBits)
{
    CMixerCommand& mixer = OpenLink();
    // Every field name of Mixer_Alarms, expected when all 21 low bits are set.
    Names all21;
    for (const auto& [name, field] : NamesOf(static_cast<const Mixer_Alarms*>(nullptr)))
        all21.emplace_back(name);
    // In these cases HasErrorWarning comes with any nonzero alarm bit and stays clear when only
    // bits 21 to 31 are set, or none.
    const WordCase cases[] = {
        {0x00100000, {"RotationWarning", "HasErrorWarning"}},
        {0x00010002, {"DoorOpen", "SpeedError", "HasErrorWarning"}},
        {0x001FFFFF, all21},
        {0xFFE00000, {}},   // bits 21 to 31 raise nothing
        {0x00000000, {}},
    };
    for (const WordCase& c : cases) {
        Memory([&c](mixersim::MachineMemory& m) { m.alarmWord = c.word; });
        // CanNotFound is preset, so the expected sets also prove the read rewrites fields whose
        // bit is clear.
        Mixer_Alarms alarms = WithFields<Mixer_Alarms>({"CanNotFound"});
        EXPECT_EQ(mixer.ReadStatusError(&alarms), PROT_OK);
        EXPECT_EQ(SetFields(alarms), c.set) << std::hex << c.word;
    }
}

// A null record is refused before anything is sent, and each method returns its own code for it.
TEST_F(StatusTest, MissingRecordsSendNothing)
{
    CMixerCommand& mixer = OpenLink();
    EXPECT_EQ(mixer.ReadStatusMachine(nullptr), PROT_COMMAND_ERROR);
    EXPECT_EQ(mixer.ReadStatusError(nullptr), PROT_NULL_POINTER);
    EXPECT_TRUE(TakeFrames().empty());
}

TEST_F(StatusTest, PinsAndReadings)
{
    Memory([](mixersim::MachineMemory& m) {
        m.inputWord = 0x201;    // J7 and J25
        m.outputWord = 0x181;   // J23 and both H-bridge enables
        m.reading0 = 4095;
        m.readings = {1, 0x80, 0xFE, 255};
    });
    CMixerCommand& mixer = OpenLink();
    long reading0 = 0;
    int r1 = 0, r2 = 0, r3 = 0, r4 = 0;
    // After the read, the preset J22 is gone but both NotPresent fields remain, so only the
    // decoded pin fields are rewritten.
    PhisicalJ_In inputs = WithFields<PhisicalJ_In>({"NotPresent2"});
    PhisicalJ_Out outputs = WithFields<PhisicalJ_Out>({"J22", "NotPresent3"});
    EXPECT_EQ(mixer.ReadStatusPhisicsMachine(&reading0, &r1, &r2, &r3, &r4, &inputs, &outputs), PROT_OK);
    EXPECT_EQ(reading0, 4095);
    EXPECT_EQ((std::vector<int>{r1, r2, r3, r4}), (std::vector<int>{1, 0x80, 0xFE, 255}));
    EXPECT_EQ(SetFields(inputs), (Names{"J7", "J25", "NotPresent2"}));   // never written by the library
    EXPECT_EQ(SetFields(outputs),
              (Names{"J23", "BridgeH_Engine_Enabled", "BridgeH_Rotation_Enabled", "NotPresent3"}));
    // Every output optional.
    EXPECT_EQ(mixer.ReadStatusPhisicsMachine(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), PROT_OK);
}

TEST_F(StatusTest, SpeedEncoderAndSwitches)
{
    Memory([](mixersim::MachineMemory& m) {
        m.rpm = 0xFFFF;
        m.encoderCount = 0xFFFFFFFF;
        m.switchByte = 0x90;   // switches 5 and 8
    });
    CMixerCommand& mixer = OpenLink();
    long rpm = 0;
    unsigned long count = 0;
    EXPECT_EQ(mixer.ReadRpmVelocity(&rpm), PROT_OK);
    EXPECT_EQ(rpm, 0xFFFF);   // unsigned
    EXPECT_EQ(mixer.ReadEncoder(&count), PROT_OK);
    EXPECT_EQ(count, 0xFFFFFFFFul);
    // Filled with -1 so any switch the read did not write would stand out.
    int s[8];
    std::fill(std::begin(s), std::end(s), -1);
    EXPECT_EQ(mixer.ReadDeepSwitch(&s[0], &s[1], &s[2], &s[3], &s[4], &s[5], &s[6], &s[7]), PROT_OK);
    // 0x90 sets bits 4 and 7, and each switch receives its bit's mask (16 and 128) rather than 1.
    EXPECT_EQ(std::vector<int>(s, s + 8), (std::vector<int>{0, 0, 0, 0, 16, 0, 0, 128}));
    // One request per read, in call order.
    EXPECT_EQ(TakeRequests(), (Names{"RR ", "RE ", "RO "}));
}

TEST_F(StatusTest, NoAnswerLeavesZerosAndEmptyRecords)
{
    // Every bit is set in memory, so any value decoded from a stray answer would show in the
    // records.
    Memory([](mixersim::MachineMemory& m) {
        m.alarmWord = 0x1FFFFF;
        m.statusWord = 0xFFFFFFFF;
    });
    CMixerCommand& mixer = OpenLink(1, kSilenceWaitMs);
    Faults([](mixersim::Faults& f) { f.silenceNext = 100; });
    // Records and outputs start non-empty; a read that gets no answer must clear them, not leave
    // them as they were.
    Mixer_Alarms alarms = WithFields<Mixer_Alarms>({"DoorOpen", "HasErrorWarning"});
    EXPECT_EQ(mixer.ReadStatusError(&alarms), PROT_NO_REPONSE);
    EXPECT_TRUE(SetFields(alarms).empty());
    Machine_Status status = WithFields<Machine_Status>({"Cycling"});
    EXPECT_EQ(mixer.ReadStatusMachine(&status), PROT_NO_REPONSE);
    EXPECT_TRUE(SetFields(status).empty());
    int v1 = 5;
    char letter = 'x';
    EXPECT_EQ(mixer.ReadVersion(&v1, nullptr, nullptr, &letter, nullptr, nullptr), PROT_NO_REPONSE);
    EXPECT_EQ(v1, 0);
    EXPECT_EQ(letter, '\0');
    char text[32] = "old";
    EXPECT_EQ(mixer.ReadTypeMachine(17, text), PROT_NO_REPONSE);   // nothing taken: fits any room
    EXPECT_STREQ(text, "");
}
