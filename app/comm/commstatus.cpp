#include "comminterface.h"

#include "CMixerCommand.h"
#include "commlink.h"
#include "machinetext.h"
#include "modeltr.h"

#include <algorithm>
#include <array>

using namespace CommInterface::Detail;

namespace {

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
    &Mixer_Alarms::EmergencyPressed,   &Mixer_Alarms::DoorOpen,           &Mixer_Alarms::MaxCoverPlatesSensor,
    &Mixer_Alarms::NullAgiTime,        &Mixer_Alarms::ChargedPlane,       &Mixer_Alarms::SQSensorBlocked,
    &Mixer_Alarms::SQSensorNotFound,   &Mixer_Alarms::SQSensorLost,       &Mixer_Alarms::MixerNotInitCond,
    &Mixer_Alarms::MechaincTimeElapsed, &Mixer_Alarms::InverterError,     &Mixer_Alarms::NailEngineBlocked,
    &Mixer_Alarms::FixingGenericError, &Mixer_Alarms::EngineShortCircuit, &Mixer_Alarms::EngineOverload,
    &Mixer_Alarms::BrideHError,        &Mixer_Alarms::SpeedError,         &Mixer_Alarms::BridgeHIntegrity,
    &Mixer_Alarms::PlatesClosingError, &Mixer_Alarms::CanNotFound,        &Mixer_Alarms::RotationWarning,
};
constexpr bool Machine_Status::*const kStatusFields[] = {
    &Machine_Status::Cycling,       &Machine_Status::Repositioning,  &Machine_Status::Not_Stable,
    &Machine_Status::Not_Emergency, &Machine_Status::Door_Closed,    &Machine_Status::Clockwise,
    &Machine_Status::CountClockwise, &Machine_Status::Plate_Closing, &Machine_Status::Plate_Opening,
};
constexpr bool PhisicalJ_In::*const kInputFields[] = {
    &PhisicalJ_In::J7,  &PhisicalJ_In::J8,  &PhisicalJ_In::J9,  &PhisicalJ_In::J10, &PhisicalJ_In::J11,
    &PhisicalJ_In::J12, &PhisicalJ_In::J13, &PhisicalJ_In::J14, &PhisicalJ_In::J26, &PhisicalJ_In::J25,
};
constexpr bool PhisicalJ_Out::*const kOutputFields[] = {
    &PhisicalJ_Out::J23,         &PhisicalJ_Out::J22,         &PhisicalJ_Out::J24,
    &PhisicalJ_Out::J21,         &PhisicalJ_Out::J20_Pin_1_3, &PhisicalJ_Out::J20_Pin_2_4,
    &PhisicalJ_Out::J19_Pin_4_5, &PhisicalJ_Out::BridgeH_Engine_Enabled, &PhisicalJ_Out::BridgeH_Rotation_Enabled,
};

constexpr quint32 kBusyBit = 1u << 30;
constexpr quint32 kSimulatingBit = 1u << 31;

// Scales of the raw readings of the machine's measuring inputs.
constexpr double kTrimmerVoltsPerStep = 0.004887585532746823;  // 5 V over 1023 steps
constexpr double kAmperesPerStep = 0.122549;
constexpr double kBridgeVoltsPerStep = 0.19804;
constexpr double kPwmVoltsPerStep = 10.0 * 0.003921569;        // 10 V over 255 steps
constexpr double kSecondsPerTick = 0.02;

EncoderParameters RandomEncoder()
{
    return {RandomBits(), quint16(RandomBits()), quint16(RandomBits()), quint16(RandomBits())};
}

struct ErrorEntry {
    int code;
    const char* text;
};

const ErrorEntry kErrorTexts[] = {
    {1, QT_TRANSLATE_NOOP("StringTable", "checksum error!")},
    {2, QT_TRANSLATE_NOOP("StringTable", "unknown command!")},
    {3, QT_TRANSLATE_NOOP("StringTable", "wrong package length!")},
    {4, QT_TRANSLATE_NOOP("StringTable", "wrong package format!")},
    {5, QT_TRANSLATE_NOOP("StringTable", "wrong field value!")},
    {6, QT_TRANSLATE_NOOP("StringTable", "answer too long!")},
    {7, QT_TRANSLATE_NOOP("StringTable", "invalid error number!")},
    {50, QT_TRANSLATE_NOOP("StringTable", "wrong unit number!")},
    {51, QT_TRANSLATE_NOOP("StringTable", "wrong language number!")},
    {52, QT_TRANSLATE_NOOP("StringTable", "wrong cycle number!")},
    {53, QT_TRANSLATE_NOOP("StringTable", "wrong phase number!")},
    {54, QT_TRANSLATE_NOOP("StringTable", "missing line number!")},
    {55, QT_TRANSLATE_NOOP("StringTable", "wrong clamping force value!")},
    {57, QT_TRANSLATE_NOOP("StringTable", "firmware update not enabled!")},
    {58, QT_TRANSLATE_NOOP("StringTable", "cycle not valid for execution!")},
    {59, QT_TRANSLATE_NOOP("StringTable", "data writing not enabled!")},
    {60, QT_TRANSLATE_NOOP("StringTable", "write-protected data!")},
    {61, QT_TRANSLATE_NOOP("StringTable", "missing key ID!")},
    {62, QT_TRANSLATE_NOOP("StringTable", "missing key function!")},
    {100, QT_TRANSLATE_NOOP("StringTable", "invalid command!")},
    {101, QT_TRANSLATE_NOOP("StringTable", "wrong setting!")},
    {102, QT_TRANSLATE_NOOP("StringTable", "no answer received!")},
    {200, QT_TRANSLATE_NOOP("StringTable", "invalid firmware file!")},
    {201, QT_TRANSLATE_NOOP("StringTable", "failed to read firmware file!")},
    {998, QT_TRANSLATE_NOOP("StringTable", "impossible to open communication port!")},
    {999, QT_TRANSLATE_NOOP("StringTable", "impossible to use data received!")},
};

}  // namespace

namespace CommInterface {

bool DemoMode()
{
    return Demo();
}

int LastResult()
{
    return Result();
}

QString CurrentItem()
{
    return Snapshot().currentItem;
}

quint32 LastCycleChecksum()
{
    return Snapshot().lastCycleChecksum;
}

quint32 LastDataChecksum()
{
    return Snapshot().lastDataChecksum;
}

ReadCycleValues LastReadCycleValues()
{
    return Snapshot().lastReadCycleValues;
}

void ResetState()
{
    Update([](GatewayState& state) {
        const bool demo = state.demoMode;
        state = GatewayState();
        state.demoMode = demo;
    });
}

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
        flags.alarms = RandomBits() & 0x1FFFFFu;
        flags.status = RandomBits() & (0x1FFu | kBusyBit | kSimulatingBit);
        return true;
    }
    Machine_Status status;
    Mixer_Alarms alarms;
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

}  // namespace

bool ReadMachineState(MachineState& state)
{
    if (Demo()) {
        FillRandomState(state);
        return true;
    }
    CMixerCommand& link = Link();
    MachineState read;

    long reading0 = 0;
    int reading1 = 0, reading2 = 0, reading3 = 0, reading4 = 0;
    PhisicalJ_In inputs;
    PhisicalJ_Out outputs;
    if (!Keep(link.ReadStatusPhisicsMachine(&reading0, &reading1, &reading2, &reading3, &reading4, &inputs,
                                            &outputs)))
        return false;
    read.inputFlags = FlagBits(inputs, kInputFields);
    read.outputFlags = FlagBits(outputs, kOutputFields);
    read.trimmerVoltage = reading0 * kTrimmerVoltsPerStep;
    read.motorCurrent = reading1 * kAmperesPerStep;
    read.bridgeVoltage = reading2 * kBridgeVoltsPerStep;
    read.bridgeMaxCurrent = reading4 * kAmperesPerStep;
    read.pwm = reading3 * kPwmVoltsPerStep;

    std::array<int, 8> switches{};
    if (!Keep(link.ReadDeepSwitch(&switches[0], &switches[1], &switches[2], &switches[3], &switches[4],
                                  &switches[5], &switches[6], &switches[7])))
        return false;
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

    if (read.runningCycle >= 1) {
        TextBuffer first, second;
        if (!Keep(link.ReadMessage(read.runningCycle, 0, kTextMax, first.data()))
            || !Keep(link.ReadMessage(read.runningCycle, 1, kTextMax, second.data())))
            return false;
        read.message1 = first.Text();
        read.message2 = second.Text();
    }

    if (!Keep(link.ReadVersion(&read.version[0], &read.version[1], &read.version[2], &read.versionLetter,
                               &read.version[3], &read.version[4])))
        return false;
    TextBuffer type;
    if (!Keep(link.ReadTypeMachine(kTextMax, type.data())))
        return false;
    read.machineType = type.Text();
    if (!ReadEncoderRecord(read.encoder))
        return false;
    state = read;
    return true;
}

bool ReadBasicData(BasicData& data)
{
    if (Demo()) {
        data.decimalValue = quint8(RandomNumber(100));
        for (quint16& v : data.line4)
            v = quint16(RandomBits());
        data.encoder = RandomEncoder();
        return true;
    }
    BasicData read;
    int decimalValue = 0;
    if (!Keep(Link().ReadOptionMachine(nullptr, nullptr, &decimalValue)))
        return false;
    read.decimalValue = quint8(decimalValue);
    std::array<int, 4> line{};
    if (!Keep(Link().ReadLine(4, &line[0], &line[1], &line[2], &line[3])))
        return false;
    std::transform(line.begin(), line.end(), read.line4.begin(), [](int v) { return quint16(v); });
    if (!ReadEncoderRecord(read.encoder))
        return false;
    data = read;
    return true;
}

bool WriteBasicData(const BasicData& data)
{
    if (Demo())
        return true;
    // The options word and the language travel in the same command: they are
    // written back as the machine holds them.
    Mixer_Options options;
    DISPLAY_LANGAUGE language = ENGLISH;
    int decimalValue = 0;
    return Keep(Link().ReadOptionMachine(&options, &language, &decimalValue))
        && Keep(Link().SetOptionMachine(&options, language, data.decimalValue))
        && Keep(Link().SetLine(4, data.line4[0], data.line4[1], data.line4[2], data.line4[3]))
        && WriteEncoderRecord(data.encoder);
}

bool ReadWorkingData(WorkingData& data)
{
    if (Demo()) {
        for (quint32& v : data.numbers)
            v = RandomBits() & 0xFFFFFFu;
        for (QString& text : data.generalMessages)
            text = RandomText();
        return true;
    }
    WorkingData read;
    for (int i = 0; i < 4; ++i) {
        TextBuffer text;
        if (!Keep(Link().ReadGeneralMessage(i, 100, text.data())))
            return false;
        read.generalMessages[std::size_t(i)] = text.Text();
    }
    unsigned long counters[3] = {};
    if (!Keep(Link().ReadNumberCycle(&counters[0], &counters[1], &counters[2])))
        return false;
    int thresholds[3] = {};
    if (!Keep(Link().ReadThreshold(&thresholds[0], &thresholds[1], &thresholds[2])))
        return false;
    for (std::size_t i = 0; i < 3; ++i) {
        read.numbers[2 * i] = quint32(counters[i]);
        read.numbers[2 * i + 1] = quint32(thresholds[i]);
    }
    data = read;
    return true;
}

bool WriteWorkingData(const WorkingData& data)
{
    if (Demo())
        return true;
    for (int i = 0; i < 4; ++i)
        if (!Keep(Link().SetGeneralMessage(i, data.generalMessages[std::size_t(i)].toLatin1().constData())))
            return false;
    const auto& n = data.numbers;
    return Keep(Link().SetNumberCycle(n[0], n[2], n[4])) && Keep(Link().SetThreshold(int(n[1]), int(n[3]), int(n[5])));
}

bool ReadMessageInfo(int& count, int& maxLength)
{
    if (Demo()) {
        count = 100;
        maxLength = 3;
        return true;
    }
    int machineCount = 0, machineMaxLength = 0;
    if (!Keep(Link().ReadTranslatedMessageStruct(&machineCount, &machineMaxLength)))
        return false;
    count = machineCount;
    maxLength = machineMaxLength;
    return true;
}

bool SendTranslatedText(const MachineText& message, int maxLength)
{
    if (Demo())
        return true;
    TextBuffer text;
    message.ToChars(text.data(), kTextMax);
    text.chars[std::size_t(std::clamp(maxLength, 0, kTextMax))] = '\0';
    return Keep(Link().SetTranslatedMessage(int(message.GetNumber()), text.data()));
}

bool ReadTranslatedText(int number, MachineText& message)
{
    if (Demo()) {
        message = MachineText(quint32(number), QString::asprintf("Testo %04d", number));
        return true;
    }
    TextBuffer text;
    if (!Keep(Link().ReadTranslatedMessage(number, kTextMax, text.data())))
        return false;
    message = MachineText(quint32(number), text.Text());
    return true;
}

bool StartFirmware()
{
    if (Demo())
        return true;
    SetItem(QT_TRANSLATE_NOOP("StringTable", "command to start sending the firmware"));
    return Keep(Link().StartDownloadFw());
}

bool SendFirmwareLine(const QString& line)
{
    if (Demo())
        return true;
    SetItem(QT_TRANSLATE_NOOP("StringTable", "send firmware"));
    return Keep(Link().DownloadFwString(line.toLatin1().constData()));
}

bool ListPorts(std::vector<quint8>& ports)
{
    constexpr int kMaxPorts = 100;
    std::array<int, kMaxPorts> numbers{};
    // A hundred ports are as many as a port list can offer: a full list is
    // no failure.
    EnumerateSerialPorts(numbers.data(), kMaxPorts);
    ports.clear();
    for (int number : numbers) {
        if (number == -1)
            break;
        // A machine keeps its port number in one byte.
        if (number >= 0 && number <= 255)
            ports.push_back(quint8(number));
    }
    return true;
}

QString ErrorText()
{
    const GatewayState state = Snapshot();
    if (state.lastResult == PROT_OK)
        return QString();
    const auto* entry = std::find_if(std::begin(kErrorTexts), std::end(kErrorTexts),
                                     [&](const ErrorEntry& e) { return e.code == state.lastResult; });
    QString text = entry != std::end(kErrorTexts)
        ? ModelTr(entry->text)
        : ModelTr(QT_TRANSLATE_NOOP("StringTable", "error code ")) + QString::number(state.lastResult);
    if (!state.currentItem.isEmpty())
        text = state.currentItem + QStringLiteral(" - ") + text;
    return text;
}

QString CommErrorMessage()
{
    const QString text = ErrorText();
    if (text.isEmpty())
        return QString();
    return ModelTr(QT_TRANSLATE_NOOP("StringTable", "Communication error: ")) + text;
}

}  // namespace CommInterface
