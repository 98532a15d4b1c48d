/*
 * Reads a running machine's flags, measurements, texts and version through the link, and sends the
 * start, stop and reset commands. FlagBits packs records of named booleans into words, and the
 * field tables fix the bit order. The scale constants turn raw readings into volts, amperes and
 * seconds. Each read passes its result through Keep and stops at the first refusal. Demonstration
 * mode makes up values within the same bits and ranges.
 */
#include "CMixerCommand.h"
#include "comminterface.h"
#include "commlink.h"

#include <array>

// What the status and alarm windows read of a running machine, and the
// commands of the start/stop and alarm windows.

using namespace CommInterface::Detail;

namespace {

// Bit i is set when the i-th listed field is true: with fields {a, b, c} and only c true, the
// result is 4. N comes from the table's size, and the words hold 32 bits.
template <typename Record, std::size_t N>
quint32 FlagBits(const Record& record, bool Record::*const (&fields)[N])
{
    quint32 bits = 0;
    for (std::size_t i = 0; i < N; ++i)
        if (record.*fields[i])
            bits |= 1u << i;
    return bits;
}

// Field order of the records, which is the bit order of the machine's words.
constexpr bool Mixer_Alarms::*const kAlarmFields[] = {
    &Mixer_Alarms::EmergencyPressed,    &Mixer_Alarms::DoorOpen,           &Mixer_Alarms::MaxCoverPlatesSensor,
    &Mixer_Alarms::NullAgiTime,         &Mixer_Alarms::ChargedPlane,       &Mixer_Alarms::SQSensorBlocked,
    &Mixer_Alarms::SQSensorNotFound,    &Mixer_Alarms::SQSensorLost,       &Mixer_Alarms::MixerNotInitCond,
    &Mixer_Alarms::MechaincTimeElapsed, &Mixer_Alarms::InverterError,      &Mixer_Alarms::NailEngineBlocked,
    &Mixer_Alarms::FixingGenericError,  &Mixer_Alarms::EngineShortCircuit, &Mixer_Alarms::EngineOverload,
    &Mixer_Alarms::BrideHError,         &Mixer_Alarms::SpeedError,         &Mixer_Alarms::BridgeHIntegrity,
    &Mixer_Alarms::PlatesClosingError,  &Mixer_Alarms::CanNotFound,        &Mixer_Alarms::RotationWarning,
};
// These nine fields fill bits 0..8; busy and simulating are set apart, at bits 30 and 31.
constexpr bool Machine_Status::*const kStatusFields[] = {
    &Machine_Status::Cycling,        &Machine_Status::Repositioning, &Machine_Status::Not_Stable,
    &Machine_Status::Not_Emergency,  &Machine_Status::Door_Closed,   &Machine_Status::Clockwise,
    &Machine_Status::CountClockwise, &Machine_Status::Plate_Closing, &Machine_Status::Plate_Opening,
};
// Ten inputs at bits 0..9, with J26 at bit 8 and J25 at bit 9.
constexpr bool PhisicalJ_In::*const kInputFields[] = {
    &PhisicalJ_In::J7,  &PhisicalJ_In::J8,  &PhisicalJ_In::J9,  &PhisicalJ_In::J10, &PhisicalJ_In::J11,
    &PhisicalJ_In::J12, &PhisicalJ_In::J13, &PhisicalJ_In::J14, &PhisicalJ_In::J26, &PhisicalJ_In::J25,
};
// Nine outputs at bits 0..8, with the two bridge enables last.
constexpr bool PhisicalJ_Out::*const kOutputFields[] = {
    &PhisicalJ_Out::J23,
    &PhisicalJ_Out::J22,
    &PhisicalJ_Out::J24,
    &PhisicalJ_Out::J21,
    &PhisicalJ_Out::J20_Pin_1_3,
    &PhisicalJ_Out::J20_Pin_2_4,
    &PhisicalJ_Out::J19_Pin_4_5,
    &PhisicalJ_Out::BridgeH_Engine_Enabled,
    &PhisicalJ_Out::BridgeH_Rotation_Enabled,
};

// These bits sit far above the nine status bits, so they never overlap them.
constexpr quint32 kBusyBit = 1u << 30;
constexpr quint32 kSimulatingBit = 1u << 31;

// Scales of the raw readings of the machine's measuring inputs.
constexpr double kTrimmerVoltsPerStep = 0.004887585532746823; // 5 V over 1023 steps
// One scale serves both the motor current and the bridge's maximum current.
constexpr double kAmperesPerStep = 0.122549;
constexpr double kBridgeVoltsPerStep = 0.19804;
constexpr double kPwmVoltsPerStep = 10.0 * 0.003921569; // 10 V over 255 steps
// 20 ms per tick: a remaining count of 1500 ticks gives 30 s.
constexpr double kSecondsPerTick = 0.02;

} // namespace

namespace CommInterface {

// Only the first flag that is set is acted on, in the order start, stop, stop now. With no flag
// set, nothing is sent and the answer says whether the last kept result was success.
bool ExecuteCycleCommand(int cycle, bool start, bool stop, bool stopNow)
{
    if (Demo())
        return true;
    if (start)
        return Keep(Link().StartCycle(cycle));
    if (stop)
        return Keep(Link().ControlStop());
    if (stopNow)
        return Keep(Link().AltImmediate());
    return Result() == PROT_OK;
}

bool ResetMachine()
{
    return Demo() || Keep(Link().ResetMixer());
}

bool ReadStatusFlags(StatusFlags& flags)
{
    if (Demo()) {
        // The masks keep the made-up flags on the real bits: 21 alarm bits (0x1FFFFF), and status
        // bits 0..8 plus busy and simulating.
        flags.alarms = RandomBits() & 0x1FFFFFu;
        flags.status = RandomBits() & (0x1FFu | kBusyBit | kSimulatingBit);
        return true;
    }
    Machine_Status status;
    Mixer_Alarms alarms;
    // Status is read before alarms. If the status read is refused, the alarm read is not sent and
    // flags is left unwritten.
    if (!Keep(Link().ReadStatusMachine(&status)) || !Keep(Link().ReadStatusError(&alarms)))
        return false;
    flags.alarms = FlagBits(alarms, kAlarmFields);
    flags.status = FlagBits(status, kStatusFields);
    if (status.IsMixerBusy)
        flags.status |= kBusyBit;
    if (status.Simulating)
        flags.status |= kSimulatingBit;
    return true;
}

namespace {

void FillRandomState(MachineState& state)
{
    // Made-up values go through the same scales as real readings: up to 1023 trimmer steps gives
    // at most about 5 V.
    for (int& v : state.version)
        v = RandomNumber(10);
    state.versionLetter = char('A' + RandomNumber(26));
    state.inputFlags = RandomBits() & 0x3FFu;
    state.outputFlags = RandomBits() & 0x1FFu;
    state.dipSwitchFlags = RandomBits() & 0xFFu;
    state.runningCycle = RandomNumber(23);
    state.runningPhase = RandomNumber(16);
    state.trimmerVoltage = RandomNumber(1024) * kTrimmerVoltsPerStep;
    state.motorCurrent = RandomNumber(256) * kAmperesPerStep;
    state.bridgeVoltage = RandomNumber(256) * kBridgeVoltsPerStep;
    state.bridgeMaxCurrent = RandomNumber(256) * kAmperesPerStep;
    state.pwm = RandomNumber(256) * kPwmVoltsPerStep;
    state.distancePulses = RandomNumber(100000);
    state.speedRpm = RandomNumber(3000);
    state.remainingTime = RandomNumber(65536) * kSecondsPerTick;
    state.message1 = RandomText();
    state.message2 = RandomText();
    state.machineType = RandomText();
    state.encoder = RandomEncoder();
}

} // namespace

bool ReadMachineState(MachineState& state)
{
    if (Demo()) {
        FillRandomState(state);
        return true;
    }
    CMixerCommand& link = Link();
    // The reads fill a local copy, which is assigned to state only at the end, so a read that
    // fails midway leaves the caller's state as it was.
    MachineState read;

    long reading0 = 0;
    int reading1 = 0, reading2 = 0, reading3 = 0, reading4 = 0;
    PhisicalJ_In inputs;
    PhisicalJ_Out outputs;
    if (!Keep(link.ReadStatusPhisicsMachine(&reading0, &reading1, &reading2, &reading3, &reading4, &inputs, &outputs)))
        return false;
    read.inputFlags = FlagBits(inputs, kInputFields);
    read.outputFlags = FlagBits(outputs, kOutputFields);
    // The fourth reading is the PWM and the fifth the bridge's maximum current. A raw 512 on the
    // trimmer gives about 2.50 V.
    read.trimmerVoltage = reading0 * kTrimmerVoltsPerStep;
    read.motorCurrent = reading1 * kAmperesPerStep;
    read.bridgeVoltage = reading2 * kBridgeVoltsPerStep;
    read.bridgeMaxCurrent = reading4 * kAmperesPerStep;
    read.pwm = reading3 * kPwmVoltsPerStep;

    std::array<int, 8> switches{};
    if (!Keep(link.ReadDeepSwitch(&switches[0], &switches[1], &switches[2], &switches[3], &switches[4], &switches[5],
                                  &switches[6], &switches[7])))
        return false;
    // Any nonzero switch sets its bit, switch 1 at bit 0: switches 1 and 3 on give 5.
    for (std::size_t i = 0; i < switches.size(); ++i)
        if (switches[i] != 0)
            read.dipSwitchFlags |= 1u << i;

    long remaining = 0;
    if (!Keep(link.ReadSequenceInExecution(&read.runningCycle, &read.runningPhase, &remaining)))
        return false;
    read.remainingTime = remaining * kSecondsPerTick;

    unsigned long distance = 0;
    if (!Keep(link.ReadEncoder(&distance)))
        return false;
    read.distancePulses = quint32(distance);

    long rpm = 0;
    if (!Keep(link.ReadRpmVelocity(&rpm)))
        return false;
    read.speedRpm = rpm;

    // The two message lines, 0 and 1 of the running cycle, are read only when the cycle number is
    // 1 or above; otherwise both messages stay empty.
    if (read.runningCycle >= 1) {
        TextBuffer first, second;
        if (!Keep(link.ReadMessage(read.runningCycle, 0, kTextMax, first.data()))
            || !Keep(link.ReadMessage(read.runningCycle, 1, kTextMax, second.data())))
            return false;
        read.message1 = first.Text();
        read.message2 = second.Text();
    }

    // In the machine's answer the letter comes after the third number and before the fourth and
    // fifth.
    if (!Keep(link.ReadVersion(&read.version[0], &read.version[1], &read.version[2], &read.versionLetter,
                               &read.version[3], &read.version[4])))
        return false;
    TextBuffer type;
    if (!Keep(link.ReadTypeMachine(kTextMax, type.data())))
        return false;
    read.machineType = type.Text();
    // ReadEncoderRecord keeps its own result, and it alone knows the encoder command's parameter
    // order.
    if (!ReadEncoderRecord(read.encoder))
        return false;
    state = read;
    return true;
}

} // namespace CommInterface
