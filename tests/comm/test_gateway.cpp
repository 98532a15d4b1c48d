// The gateway's operations against a simulated machine over a real
// pseudo-terminal: what goes out, what comes back, and how failures read.
#include "CMixerCommand.h"
#include "comminterface.h"
#include "machinetext.h"
#include "simulatorfixture.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cmath>

using namespace richmachine;

namespace {

// Reports whether a command mnemonic appears in the given list, a linear search that returns false
// on an empty list.
bool Sent(const std::vector<std::string>& mnemonics, const std::string& mnemonic)
{
    return std::find(mnemonics.begin(), mnemonics.end(), mnemonic) != mnemonics.end();
}

// Runs the simulator fixture's setup, then opens the gateway on the simulator's port, so every
// GatewayTest starts connected.
struct GatewayTest : SimulatorFixture {
    void SetUp() override
    {
        SimulatorFixture::SetUp();
        OpenGatewayPort();
    }
};

TEST_F(GatewayTest, MonitorReadsDecodeEveryFlagAndScaleTheReadings)
{
    // Machine memory is set directly inside the simulator, so the test checks only how the gateway
    // decodes what it reads.
    sim->updateMemory([](mixersim::MachineMemory& m) {
        m.statusWord = 0xC0000101u;  // cycling, plate opening, busy, simulating
        m.alarmWord = 0x00100005u;   // emergency, cover plates sensor, rotation warning
        m.inputWord = 0x201;         // J7 and J25
        m.outputWord = 0x180;        // motor enable and direction
        m.reading0 = 1023;
        m.readings = {10, 200, 255, 50};
        m.switchByte = 0x90;
        m.encoderCount = 1000;
        m.rpm = 1500;
        m.version = {3, 1, 4};
        m.versionLetter = 'B';
        m.versionMinor = {2, 7};
        m.typeText = "DUNA 2000";
        m.encoderParameters = {123456, 300, 10, 7};
    });

    StatusFlags flags;
    ASSERT_TRUE(CommInterface::ReadStatusFlags(flags));
    // The status and alarm words arrive unchanged, with every bit kept.
    EXPECT_EQ(flags.status, 0xC0000101u);
    EXPECT_EQ(flags.alarms, 0x00100005u);

    MachineState state;
    ASSERT_TRUE(CommInterface::ReadMachineState(state));
    EXPECT_EQ(state.inputFlags, 0x201u);
    EXPECT_EQ(state.outputFlags, 0x180u);
    EXPECT_EQ(state.dipSwitchFlags, 0x90u);
    // Raw readings are scaled by fixed factors. A reading0 of 1023 gives 5.0, motor current 10
    // gives 1.22549, and PWM 255 gives 255 × 10 × 0.003921569 ≈ 10.0.
    EXPECT_DOUBLE_EQ(state.trimmerVoltage, 1023 * 0.004887585532746823);
    EXPECT_DOUBLE_EQ(state.motorCurrent, 10 * 0.122549);
    EXPECT_DOUBLE_EQ(state.bridgeVoltage, 200 * 0.19804);
    EXPECT_DOUBLE_EQ(state.pwm, 255 * 10.0 * 0.003921569);
    EXPECT_DOUBLE_EQ(state.bridgeMaxCurrent, 50 * 0.122549);
    // The encoder count and rpm are passed through without scaling.
    EXPECT_DOUBLE_EQ(state.distancePulses, 1000);
    EXPECT_DOUBLE_EQ(state.speedRpm, 1500);
    // The three major version parts and two minor parts are joined into one five-element array.
    EXPECT_EQ(state.version, (std::array<int, 5>{3, 1, 4, 2, 7}));
    EXPECT_EQ(state.versionLetter, 'B');
    EXPECT_EQ(state.machineType, "DUNA 2000");
    EXPECT_EQ(state.encoder, (EncoderParameters{123456, 300, 10, 7}));
    // A running cycle of 0 means no cycle is active, so both messages stay empty and the RM read
    // is never issued.
    EXPECT_EQ(state.runningCycle, 0);
    EXPECT_TRUE(state.message1.isEmpty());
    EXPECT_TRUE(state.message2.isEmpty());
    EXPECT_FALSE(Sent(Mnemonics(), "RM")) << "no cycle runs: its messages are not read";
}

TEST_F(GatewayTest, MessagesOfTheRunningCycleAreRead)
{
    sim->updateMemory([](mixersim::MachineMemory& m) {
        mixersim::SequenceMemory sequence;
        // The sequence is stored at slot 3, so the command below starts a cycle that has a phase
        // and two messages.
        sequence.options = 0x05;
        sequence.speed = 100;
        sequence.accelerationTime = 4;
        sequence.agitationTime = 6000;
        sequence.clampingForce = 100;
        sequence.phases[0] = {0x07, 100, 5000};
        sequence.messages[0] = "FIRST MESSAGE   ";
        sequence.messages[1] = "SECOND          ";
        m.sequences[3] = sequence;
    });
    // Cycle 3 is started with the first flag set, and on failure the gateway's error text is
    // printed.
    ASSERT_TRUE(CommInterface::ExecuteCycleCommand(3, true, false, false)) << CommInterface::ErrorText().toStdString();
    MachineState state;
    ASSERT_TRUE(CommInterface::ReadMachineState(state));
    EXPECT_EQ(state.runningCycle, 3);
    // The messages come back with their trailing spaces kept, 16 characters each.
    EXPECT_EQ(state.message1, "FIRST MESSAGE   ");
    EXPECT_EQ(state.message2, "SECOND          ");
    EXPECT_GT(state.remainingTime, 0.0);
    ASSERT_TRUE(CommInterface::ExecuteCycleCommand(0, false, false, true));
}

TEST_F(GatewayTest, BasicDataKeepsTheMachinesOptionsAndLanguage)
{
    sim->updateMemory([](mixersim::MachineMemory& m) {
        // These values are planted beforehand; WriteBasicData must leave the function word and
        // language alone while replacing the decimal value.
        m.functionWord = 0x2A;
        m.language = 3;
        m.decimalValue = 12;
    });
    BasicData written;
    written.decimalValue = 7;
    written.line4 = {11, 22, 333, 4444};
    // 4000000000 exceeds the signed 32-bit range and 65535 is the 16-bit maximum, so these values
    // check that each field travels at full unsigned width.
    written.encoder = {4000000000u, 65535, 2, 3};
    ASSERT_TRUE(CommInterface::WriteBasicData(written)) << CommInterface::ErrorText().toStdString();
    const mixersim::MachineMemory memory = sim->memory();
    EXPECT_EQ(memory.functionWord, 0x2Au);
    EXPECT_EQ(memory.language, 3);
    EXPECT_EQ(memory.decimalValue, 7);
    EXPECT_EQ(memory.encoderParameters, (std::array<uint32_t, 4>{4000000000u, 65535, 2, 3}));

    BasicData read;
    ASSERT_TRUE(CommInterface::ReadBasicData(read));
    // Reading back must give a BasicData equal to the one written.
    EXPECT_EQ(read, written);
}

TEST_F(GatewayTest, WorkingDataRoundTrip)
{
    WorkingData written;
    // The all-ones 24-bit and 28-bit values test the widest numbers the fields carry.
    written.numbers = {0xFFFFFF, 0xFFFFFF, 0xFFFFFFF, 12, 1, 0};
    written.generalMessages = {"GOOD MORNING", "", "1234567890123456", "CODE"};
    ASSERT_TRUE(CommInterface::WriteWorkingData(written)) << CommInterface::ErrorText().toStdString();
    WorkingData read;
    ASSERT_TRUE(CommInterface::ReadWorkingData(read));
    EXPECT_EQ(read.numbers, written.numbers);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(read.generalMessages[i], written.generalMessages[i].leftJustified(16)) << i;
}

TEST_F(GatewayTest, CycleSettingsComeBackAndATamperedChecksumGives999)
{
    const auto sent = MakeRichMachine();
    ASSERT_TRUE(CommInterface::SendCycleSettings(*sent));
    // Float slot 8 holds the data checksum and slot 0 holds the bit pattern of the RPM factor.
    EXPECT_EQ(sim->memory().floats.at(8), sent->DataChecksum());
    EXPECT_EQ(sim->memory().floats.at(0), Bits(sent->RpmFactor()));

    Machine received;
    ASSERT_TRUE(CommInterface::ReadCycleSettings(received));
    EXPECT_EQ(received.CycleParams(), sent->CycleParams());

    // Flipping the lowest bit of the stored checksum makes the next read fail with 999.
    sim->updateMemory([](mixersim::MachineMemory& m) { m.floats[8] ^= 1; });
    Machine tampered;
    EXPECT_FALSE(CommInterface::ReadCycleSettings(tampered));
    EXPECT_EQ(CommInterface::LastResult(), 999);
    EXPECT_EQ(CommInterface::ErrorText(), "settings of cycles - impossible to use data received!");
    // Even when the read fails, the values it received have already been copied into the machine.
    EXPECT_EQ(tampered.CycleParams(), sent->CycleParams()) << "the values read stay in the machine";
}

TEST_F(GatewayTest, ManualDataIsGuardedByBothChecksums)
{
    const auto sent = MakeRichMachine();
    ASSERT_TRUE(CommInterface::SendCycleSettings(*sent));
    ASSERT_TRUE(CommInterface::SendManualData(*sent));
    Machine received;
    // The sent speed lines are copied into the receiving machine before the read, which is
    // expected to succeed with them in place.
    received.SetSpeedLineValues(sent->SpeedLineValues());
    ASSERT_TRUE(CommInterface::ReadManualData(received)) << CommInterface::ErrorText().toStdString();
    EXPECT_EQ(received.ManualMinSpeedByte(), 30);
    EXPECT_EQ(received.ManualMaxSpeedByte(), 200);

    // Raising the stored maximum speed from 200 to 201 makes the read fail under the "data
    // checksum" item, yet the new value 201 is still stored.
    sim->updateMemory([](mixersim::MachineMemory& m) { m.manualParameters[1] = 201; });
    EXPECT_FALSE(CommInterface::ReadManualData(received));
    EXPECT_EQ(CommInterface::ErrorText(), "data checksum - impossible to use data received!");
    EXPECT_EQ(received.ManualMaxSpeedByte(), 201);
}

TEST_F(GatewayTest, LinesWithoutCalibrationLeaveLine4AndNeverTouchLine2)
{
    const auto sent = MakeRichMachine();
    sim->updateMemory([](mixersim::MachineMemory& m) {
        m.lines[2] = {2, 2, 2, 2};
        m.lines[4] = {4, 4, 4, 4};
    });
    ASSERT_TRUE(CommInterface::SendLines(*sent, false));
    mixersim::MachineMemory memory = sim->memory();
    EXPECT_EQ(memory.lines[0], (std::array<uint16_t, 4>{10, 20, 300, 400})) << "truncated toward zero";
    EXPECT_EQ(memory.lines[3], (std::array<uint16_t, 4>{100, 50, 3000, 200}));
    EXPECT_EQ(memory.lines[4], (std::array<uint16_t, 4>{4, 4, 4, 4}));

    ASSERT_TRUE(CommInterface::SendLines(*sent, true));
    EXPECT_EQ(sim->memory().lines[4], (std::array<uint16_t, 4>{55, 66, 77, 88}));

    Machine received;
    ASSERT_TRUE(CommInterface::ReadLines(received));
    EXPECT_EQ(received.Line4(), (LineValues{55, 66, 77, 88}));
    EXPECT_EQ(received.SpeedLineValues(), sent->SpeedLineValues());
    EXPECT_TRUE(received.AutoSpeedEnabled());
    EXPECT_EQ(sim->memory().lines[2], (std::array<uint16_t, 4>{2, 2, 2, 2}));
    for (const std::string& frame : sim->receivedFrames()) {
        const std::string mnemonic = frame.substr(3, 2);
        if (mnemonic == "SL" || mnemonic == "RL") {
            EXPECT_NE(frame[6], '2') << frame;
        }
    }
}

TEST_F(GatewayTest, OptionsDevicesAndConfigurationCodeRoundTrip)
{
    sim->updateMemory([](mixersim::MachineMemory& m) {
        m.language = 5;
        m.decimalValue = 42;
    });
    const auto sent = MakeRichMachine();
    ASSERT_TRUE(CommInterface::SendOptions(*sent));
    ASSERT_TRUE(CommInterface::SendDevices(*sent));
    ASSERT_TRUE(CommInterface::SendConfigCode(*sent));
    const mixersim::MachineMemory memory = sim->memory();
    // Stored order 1,0,1,1,0,1 travels in bits 0, 1, 2, 5, 3, 4.
    EXPECT_EQ(memory.functionWord, 0b110101u);
    EXPECT_EQ(memory.language, 5);
    EXPECT_EQ(memory.decimalValue, 42);
    // The pull-out plate steps 0x2A travel as the hex text "2A" followed by ';', and the device is
    // stored as enabled.
    EXPECT_EQ(memory.devices[0].text, "2A;");
    EXPECT_TRUE(memory.devices[0].enabled);

    Machine received;
    ASSERT_TRUE(CommInterface::ReadOptions(received));
    ASSERT_TRUE(CommInterface::ReadDevices(received));
    ASSERT_TRUE(CommInterface::ReadConfigCode(received));
    EXPECT_EQ(received.OptionFlags(), sent->OptionFlags());
    EXPECT_TRUE(received.PullOutPlateEnabled());
    EXPECT_EQ(received.PullOutPlateSteps(), 0x2Au);
    // The configuration code comes back padded to 16 characters.
    EXPECT_EQ(received.ConfigurationCode(), QString("CFG-0042").leftJustified(16));
}

TEST_F(GatewayTest, CommandsTheMachineDoesNotKnowCountAsSuccess)
{
    const auto sent = MakeRichMachine();
    // A refusal with 104 for these four commands, or with 63 for SC, is counted as success and
    // leaves the last result at 0.
    for (const char* mnemonic : {"SD", "RD", "SG", "RG"})
        RefuseWith(mnemonic, 104);
    RefuseWith("SC", 63);
    EXPECT_TRUE(CommInterface::SendDevices(*sent));
    EXPECT_TRUE(CommInterface::SendConfigCode(*sent));
    Machine received;
    EXPECT_TRUE(CommInterface::ReadDevices(received));
    EXPECT_TRUE(CommInterface::ReadConfigCode(received));
    EXPECT_TRUE(CommInterface::ExecuteCycleCommand(1, true, false, false));
    EXPECT_EQ(CommInterface::LastResult(), 0);
}

TEST_F(GatewayTest, AMachineRefusalNamesTheItem)
{
    const auto sent = MakeRichMachine();
    // Refusing SS with 52 gives an error text that names the cycle item.
    RefuseWith("SS", 52);
    EXPECT_FALSE(CommInterface::SendCycle(*sent->FindCycle(11), 1));
    EXPECT_EQ(CommInterface::ErrorText(), "cycle data - wrong cycle number!");
    RefuseWith("SC", 58);
    // A refusal of the execute command is also reported under "cycle data".
    EXPECT_FALSE(CommInterface::ExecuteCycleCommand(1, true, false, false));
    EXPECT_EQ(CommInterface::CommErrorMessage(),
              "Communication error: cycle data - cycle not valid for execution!");
}

TEST_F(GatewayTest, ItemsTheMachineDoesNotHaveEndReadsWithoutError)
{
    Machine machine;
    Sequence cycle(&machine);
    Program phase(&cycle);
    bool exists = true, isPhase = true, isKey = true;
    int function = 0;
    std::vector<quint8> codes;
    // Cycle 9 does not exist, so the read succeeds with exists set to false.
    EXPECT_TRUE(CommInterface::ReadCycle(cycle, 9, exists));
    EXPECT_FALSE(exists);
    // Cycle 9 now has only its first phase, so reading phase 2 finds nothing.
    sim->updateMemory([](mixersim::MachineMemory& m) { m.sequences[9].phases[0] = {0x07, 100, 50}; });
    EXPECT_TRUE(CommInterface::ReadPhase(phase, 9, 2, isPhase));
    EXPECT_FALSE(isPhase);
    EXPECT_TRUE(CommInterface::ReadKey(1, function, codes, isKey));
    EXPECT_FALSE(isKey);
    EXPECT_EQ(CommInterface::LastResult(), 0);

    // Nothing lies beyond the machine's numbering: no frame is sent for it.
    sim->clearReceivedFrames();
    // Phase 17 and key 256 lie past the machine's numbering and are answered as absent without any
    // frame.
    EXPECT_TRUE(CommInterface::ReadPhase(phase, 9, 17, isPhase));
    EXPECT_TRUE(CommInterface::ReadKey(256, function, codes, isKey));
    EXPECT_FALSE(isPhase || isKey);
    EXPECT_TRUE(sim->receivedFrames().empty());
}

TEST_F(GatewayTest, SixteenPhasesFillTheMachinesListWithoutAClosingRecord)
{
    Machine machine;
    Sequence cycle(&machine);
    Program phase(&cycle);
    // The sixteenth phase (index 15) is accepted. The list is then full, so closing it sends
    // nothing, and a seventeenth phase is rejected as a wrong setting before any frame is sent.
    ASSERT_TRUE(CommInterface::SendCycle(cycle, 1));
    EXPECT_TRUE(CommInterface::SendPhase(phase, 1, 15)) << CommInterface::ErrorText().toStdString();
    sim->clearReceivedFrames();
    EXPECT_TRUE(CommInterface::SendFinalPhase(1, 16));
    EXPECT_FALSE(CommInterface::SendPhase(phase, 1, 16));
    EXPECT_EQ(CommInterface::ErrorText(), "phase - wrong setting!");
    EXPECT_TRUE(sim->receivedFrames().empty());
}

TEST_F(GatewayTest, MessagesAreCutToTheLongestTextTheMachineTakes)
{
    // The machine reports a maximum text length of 5, so sending "OPEN DOOR" stores only its first
    // five characters, "OPEN ".
    sim->updateMemory([](mixersim::MachineMemory& m) { m.translatedMaxLength = 5; });
    int count = 0, maxLength = 0;
    ASSERT_TRUE(CommInterface::ReadMessageInfo(count, maxLength));
    EXPECT_EQ(count, 100);
    EXPECT_EQ(maxLength, 5);
    ASSERT_TRUE(CommInterface::SendTranslatedText(MachineText(12, "OPEN DOOR"), maxLength));
    MachineText read;
    ASSERT_TRUE(CommInterface::ReadTranslatedText(12, read));
    EXPECT_EQ(read, MachineText(12, "OPEN "));
}

// Unlike GatewayTest, this fixture leaves the port closed so each test can open ports itself.
struct PortTest : SimulatorFixture {
};

TEST_F(PortTest, APortThatCannotBeOpenedGives998)
{
    // The port folder comes from MIXPORTDIR, and COM9 is made a link to a device that does not
    // exist, so opening port 9 fails.
    const QString portDir = qEnvironmentVariable("MIXPORTDIR");
    QFile::remove(portDir + "/COM9");
    ASSERT_TRUE(QFile::link("/nonexistent/tty", portDir + "/COM9"));
    Machine unreachable;
    richmachine::SetLine(unreachable, 9);
    EXPECT_FALSE(CommInterface::OpenPort(&unreachable, true));
    EXPECT_EQ(CommInterface::ErrorText(), "impossible to open communication port!");

    Machine badUnit;
    richmachine::SetLine(badUnit);
    // Unit address 100 is outside 0 to 99, so opening fails with 998 even on a working line.
    badUnit.SetUnitAddress(100);
    CommInterface::ResetState();
    EXPECT_FALSE(CommInterface::OpenPort(&badUnit, true));
    EXPECT_EQ(CommInterface::LastResult(), 998);

    // A machine set up for the simulator's line opens normally and clears the result to 0.
    EXPECT_TRUE(CommInterface::OpenPort(&lineMachine, true));
    EXPECT_EQ(CommInterface::LastResult(), 0);

    // The simulator's port is listed; the dangling COM9 is not.
    std::vector<quint8> ports;
    // ListPorts returns the port numbers in ascending order.
    EXPECT_TRUE(CommInterface::ListPorts(ports));
    EXPECT_NE(std::find(ports.begin(), ports.end(), 1), ports.end());
    EXPECT_EQ(std::find(ports.begin(), ports.end(), 9), ports.end());
    EXPECT_TRUE(std::is_sorted(ports.begin(), ports.end()));
}

}  // namespace
