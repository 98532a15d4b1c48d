/*
 * Moves each configuration block of the Machine model to and from the machine through the link,
 * with one Send/Read function pair per block, plus the reads and writes of the basic and working
 * data records. Every function answers true in demo mode without using the link; the basic and
 * working data reads fill random values instead. Otherwise each function names its block with
 * SetItem, passes its link calls through Keep and stops at the first false. Cycle settings and
 * manual mode data share GatewayState's lastDataChecksum: the settings send or read records it,
 * and the manual data send writes it while the manual read compares with it, so settings go first.
 */
#include "CMixerCommand.h"
#include "comminterface.h"
#include "commlink.h"
#include "machine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

// The machine's configuration blocks between the project's machine and the
// machine itself, and the basic and working data of the configuration
// windows.

using namespace CommInterface::Detail;

namespace {

// The machine's floats travel as their bit patterns.
quint32 FloatBits(float value)
{
    // memcpy copies the float's bytes rather than converting its value, so the 32-bit pattern goes
    // out unchanged; for an IEEE single, 1.0f becomes 0x3F800000.
    quint32 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

float FloatFromBits(quint32 bits)
{
    // The reverse of FloatBits, so words read back give the same floats bit for bit.
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// The settings of cycles in the order of their float slots 0..7; slot 8
// holds the checksum over them.
constexpr int kSettingsSlots = 8;
constexpr int kDataChecksumSlot = 8;
// Slot 9 carries the manual data checksum, and slot 10 carries a copy of the settings' data
// checksum; both are sent and checked with the manual data.
constexpr int kManualChecksumSlot = 9;
constexpr int kManualDataChecksumSlot = 10;

std::array<quint32, kSettingsSlots> SettingsWords(const Machine& machine)
{
    // Slots 0..6 are float bit patterns, while slot 7 carries the phase count as a plain integer
    // word. SetSettingsWords must keep this same order.
    return {FloatBits(machine.RpmFactor()),
            FloatBits(machine.HertzFactor()),
            FloatBits(machine.MinSpeed()),
            FloatBits(machine.NominalSpeed()),
            FloatBits(machine.MaxSpeed()),
            FloatBits(machine.MaxTimeAtMaxSpeed()),
            FloatBits(machine.MaxTimeAboveNominal()),
            machine.PhasesAtLimitSpeed()};
}

void SetSettingsWords(Machine& machine, const std::array<quint32, kSettingsSlots>& words)
{
    machine.SetRpmFactor(FloatFromBits(words[0]));
    machine.SetHertzFactor(FloatFromBits(words[1]));
    machine.SetMinSpeed(FloatFromBits(words[2]));
    machine.SetNominalSpeed(FloatFromBits(words[3]));
    machine.SetMaxSpeed(FloatFromBits(words[4]));
    machine.SetMaxTimeAtMaxSpeed(FloatFromBits(words[5]));
    machine.SetMaxTimeAboveNominal(FloatFromBits(words[6]));
    machine.SetPhasesAtLimitSpeed(words[7]);
}

// The lines of the machine: the two clamping-force lines, the speed line
// (line 3) and the calibration line 4. Line 2 is not the program's.
constexpr int kSpeedLine = 3;
constexpr int kCalibrationLine = 4;
using LineWords = std::array<int, 4>;

// The clamping-force lines of the machine by their number on the machine.
struct ForceLine
{
    int line;
    const LineValues& (Machine::*get)() const;
    void (Machine::*set)(const LineValues&);
};
constexpr ForceLine kForceLines[] = {
    {0, &Machine::Line0, &Machine::SetLine0},
    {1, &Machine::Line1, &Machine::SetLine1},
    {kCalibrationLine, &Machine::Line4, &Machine::SetLine4},
};

const ForceLine* FindForceLine(int line)
{
    for (const ForceLine& forceLine : kForceLines)
        if (forceLine.line == line)
            return &forceLine;
    return nullptr;
}

// The points of a clamping-force line go out truncated toward zero; the speed
// line as the machine keeps it.
LineWords LineToSend(const Machine& machine, int line)
{
    // words starts at zero, so a line that is neither the speed line nor a force line goes out as
    // four zeros.
    LineWords words{};
    if (line == kSpeedLine) {
        const SpeedLineWords speed = machine.SpeedLineValues();
        std::copy(speed.begin(), speed.end(), words.begin());
    } else if (const ForceLine* forceLine = FindForceLine(line)) {
        const LineValues& points = (machine.*forceLine->get)();
        // int() truncates toward zero: 12.9 goes out as 12 and -3.7 as -3.
        std::transform(points.begin(), points.end(), words.begin(), [](float v) { return int(v); });
    }
    return words;
}

void TakeLine(Machine& machine, int line, const LineWords& words)
{
    if (line == kSpeedLine) {
        // Speed words are narrowed to quint16; an unknown line number leaves the machine
        // untouched.
        machine.SetSpeedLineValues({quint16(words[0]), quint16(words[1]), quint16(words[2]), quint16(words[3])});
    } else if (const ForceLine* forceLine = FindForceLine(line)) {
        (machine.*forceLine->set)({float(words[0]), float(words[1]), float(words[2]), float(words[3])});
    }
}

const char* LineItem(int line)
{
    // QT_TRANSLATE_NOOP only marks the text for translation and yields it unchanged, so SetItem
    // receives the source text.
    return line == kSpeedLine ? QT_TRANSLATE_NOOP("StringTable", "speed line")
                              : QT_TRANSLATE_NOOP("StringTable", "clamping force line");
}

// The fields of the machine's option record, in the bit order of its options
// word; the machine model knows which of its options goes in which bit.
constexpr bool Mixer_Options::*const kOptionWordFields[] = {
    &Mixer_Options::PlatesOpeningWithDoor, &Mixer_Options::PellixPlatesOpening, &Mixer_Options::J21_Pwm,
    &Mixer_Options::FullKeyboard,          &Mixer_Options::TrimmerWorking,      &Mixer_Options::ManualWorking,
};

quint32 OptionWord(const Mixer_Options& options)
{
    // Bit i is set when field i is true: with only PlatesOpeningWithDoor and FullKeyboard set, the
    // word is 1 | 8 = 9.
    quint32 word = 0;
    for (std::size_t bit = 0; bit < std::size(kOptionWordFields); ++bit)
        if (options.*kOptionWordFields[bit])
            word |= 1u << bit;
    return word;
}

void SetOptionWord(Mixer_Options& options, quint32 word)
{
    // Only the six listed bits are read, so higher bits of word are ignored, and every listed
    // field is overwritten.
    for (std::size_t bit = 0; bit < std::size(kOptionWordFields); ++bit)
        options.*kOptionWordFields[bit] = (word >> bit) & 1u;
}

// The pull-out plate is device kind 0; its opening steps travel as one item
// of the device text: hexadecimal digits ended by ";".
constexpr MIXER_DEVICE_TYPE kPullOutPlate = MIXER_DEVICE_0;
// Ends the steps text on send; on read, the text is cut at its first occurrence.
constexpr char kDeviceItemEnd = ';';

// Reads float slots first .. first + count - 1, all or nothing.
bool ReadFloats(int first, int count, quint32* values)
{
    // Slot numbers run consecutively from first; the link hands each value as unsigned long, which
    // is narrowed to 32 bits.
    for (int i = 0; i < count; ++i) {
        unsigned long value = 0;
        if (!Keep(Link().ReadFloat(first + i, &value)))
            return false;
        values[i] = quint32(value);
    }
    return true;
}

} // namespace

namespace CommInterface {

bool SendCycleSettings(const Machine& machine)
{
    if (Demo())
        return true;
    SetItem(QT_TRANSLATE_NOOP("StringTable", "settings of cycles"));
    const auto words = SettingsWords(machine);
    // Slots 0..7 are written in order, and a failure stops the send with the later slots
    // unwritten.
    for (int slot = 0; slot < kSettingsSlots; ++slot)
        if (!Keep(Link().SetFloat(slot, words[std::size_t(slot)])))
            return false;
    // The checksum comes from the model and is kept in the gateway state for SendManualData, which
    // repeats it in slot 10.
    const quint32 dataChecksum = machine.DataChecksum();
    Update([&](GatewayState& state) { state.lastDataChecksum = dataChecksum; });
    return Keep(Link().SetFloat(kDataChecksumSlot, dataChecksum));
}

bool ReadCycleSettings(Machine& machine)
{
    if (Demo())
        return true;
    SetItem(QT_TRANSLATE_NOOP("StringTable", "settings of cycles"));
    std::array<quint32, kSettingsSlots + 1> words{};
    // The eight settings and the checksum in slot 8 are read as one run of consecutive slots.
    if (!ReadFloats(0, kSettingsSlots + 1, words.data()))
        return false;
    std::array<quint32, kSettingsSlots> settings{};
    std::copy_n(words.begin(), kSettingsSlots, settings.begin());
    SetSettingsWords(machine, settings);
    // The checksum the machine holds is kept for ReadManualData even when it does not match.
    Update([&](GatewayState& state) { state.lastDataChecksum = words[kDataChecksumSlot]; });
    // The model, now holding the read settings, computes its checksum and compares it with slot 8.
    // On a mismatch the read fails with kChecksumMismatch, although the settings have already been
    // set.
    if (machine.DataChecksum() != words[kDataChecksumSlot]) {
        SetResult(kChecksumMismatch);
        return false;
    }
    return true;
}

bool SendLines(const Machine& machine, bool withCalibration)
{
    if (Demo())
        return true;
    for (int line : {0, 1, kSpeedLine, kCalibrationLine}) {
        if (line == kCalibrationLine && !withCalibration)
            break;
        SetItem(LineItem(line));
        const LineWords v = LineToSend(machine, line);
        if (!Keep(Link().SetLine(line, v[0], v[1], v[2], v[3])))
            return false;
    }
    return true;
}

bool ReadLines(Machine& machine)
{
    if (Demo())
        return true;
    // All four lines are read, the calibration line included, whatever was sent.
    for (int line : {0, 1, kSpeedLine, kCalibrationLine}) {
        SetItem(LineItem(line));
        LineWords v{};
        if (!Keep(Link().ReadLine(line, &v[0], &v[1], &v[2], &v[3])))
            return false;
        TakeLine(machine, line, v);
    }
    return true;
}

bool SendEncoderData(const Machine& machine)
{
    if (Demo())
        return true;
    SetItem(QT_TRANSLATE_NOOP("StringTable", "encoder data"));
    // The four encoder parameters travel as one record.
    return WriteEncoderRecord({machine.EncoderParameter1(), machine.EncoderParameter2(), machine.EncoderParameter3(),
                               machine.EncoderParameter4()});
}

bool ReadEncoderData(Machine& machine)
{
    if (Demo())
        return true;
    SetItem(QT_TRANSLATE_NOOP("StringTable", "encoder data"));
    EncoderParameters encoder;
    // The machine is changed only after the whole record was read.
    if (!ReadEncoderRecord(encoder))
        return false;
    machine.SetEncoderParameter1(encoder.first);
    machine.SetEncoderParameter2(encoder.second);
    machine.SetEncoderParameter3(encoder.third);
    machine.SetEncoderParameter4(encoder.fourth);
    return true;
}

bool SendOptions(const Machine& machine)
{
    if (Demo())
        return true;
    SetItem(QT_TRANSLATE_NOOP("StringTable", "optional functions"));
    // The language and the decimal value share the command: they go back as
    // the machine holds them.
    Mixer_Options options;
    DISPLAY_LANGAUGE language = ENGLISH;
    int decimalValue = 0;
    if (!Keep(Link().ReadOptionMachine(&options, &language, &decimalValue)))
        return false;
    // Only the option flags are replaced from the model's bits; the record's other fields go back
    // as read.
    SetOptionWord(options, machine.OptionBits());
    return Keep(Link().SetOptionMachine(&options, language, decimalValue));
}

bool ReadOptions(Machine& machine)
{
    if (Demo())
        return true;
    SetItem(QT_TRANSLATE_NOOP("StringTable", "optional functions"));
    Mixer_Options options;
    // Only the options record is asked for; the language and decimal value are left out.
    if (!Keep(Link().ReadOptionMachine(&options, nullptr, nullptr)))
        return false;
    // The model's option bits are rebuilt from the six fields alone, so any bit beyond them comes
    // back as zero.
    machine.SetOptionBits(OptionWord(options));
    return true;
}

bool SendDevices(const Machine& machine)
{
    if (Demo())
        return true;
    SetItem(QT_TRANSLATE_NOOP("StringTable", "devices"));
    // The steps go out as Latin-1 text ended by ';', so steps "1A2B" are sent as "1A2B;".
    const QByteArray steps = machine.PullOutPlateStepsText().toLatin1() + kDeviceItemEnd;
    return Keep(Link().SetDevice(kPullOutPlate, machine.PullOutPlateEnabled(), 1, steps.constData()));
}

bool ReadDevices(Machine& machine)
{
    if (Demo())
        return true;
    SetItem(QT_TRANSLATE_NOOP("StringTable", "devices"));
    bool enabled = false;
    int count = 0;
    // A zero-filled buffer of the link's device text size, read as a nul-ended Latin-1 string.
    std::array<char, KOVRIN_DEVICE_TEXT_SIZE> text{};
    if (!Keep(Link().ReadDevice(kPullOutPlate, &enabled, &count, text.data())))
        return false;
    machine.SetPullOutPlateEnabled(enabled);
    const QString items = QString::fromLatin1(text.data());
    // Everything before the first ';' becomes the steps text. With no ';', indexOf gives -1 and
    // left(-1) keeps the whole text.
    machine.SetPullOutPlateStepsText(items.left(items.indexOf(QLatin1Char(kDeviceItemEnd))));
    return true;
}

bool SendConfigCode(const Machine& machine)
{
    if (Demo())
        return true;
    SetItem(QT_TRANSLATE_NOOP("StringTable", "configuration code"));
    // The code is sent as Latin-1 in general message 3.
    return Keep(Link().SetGeneralMessage(3, machine.ConfigurationCode().toLatin1().constData()));
}

bool ReadConfigCode(Machine& machine)
{
    if (Demo())
        return true;
    SetItem(QT_TRANSLATE_NOOP("StringTable", "configuration code"));
    TextBuffer text;
    // At most kTextMax characters are asked for.
    if (!Keep(Link().ReadGeneralMessage(3, kTextMax, text.data())))
        return false;
    machine.SetConfigurationCode(text.Text());
    return true;
}

bool SendManualData(const Machine& machine)
{
    if (Demo())
        return true;
    SetItem(QT_TRANSLATE_NOOP("StringTable", "manual mode data"));
    // The minimum and maximum speeds go out as bytes taken from the model.
    if (!Keep(Link().SetManualParam(machine.ManualMinSpeedByte(), machine.ManualMaxSpeedByte())))
        return false;
    SetItem(QT_TRANSLATE_NOOP("StringTable", "data checksum"));
    // Slot 9 gets the model's manual checksum, and slot 10 gets the data checksum last recorded by
    // SendCycleSettings or ReadCycleSettings; && stops at the first failure.
    return Keep(Link().SetFloat(kManualChecksumSlot, machine.ManualDataChecksum()))
        && Keep(Link().SetFloat(kManualDataChecksumSlot, Snapshot().lastDataChecksum));
}

bool ReadManualData(Machine& machine)
{
    if (Demo())
        return true;
    SetItem(QT_TRANSLATE_NOOP("StringTable", "manual mode data"));
    int minimum = 0, maximum = 0;
    if (!Keep(Link().ReadManualParam(&minimum, &maximum)))
        return false;
    SetItem(QT_TRANSLATE_NOOP("StringTable", "data checksum"));
    quint32 checksums[2] = {};
    // Slots 9 and 10 are read together.
    if (!ReadFloats(kManualChecksumSlot, 2, checksums))
        return false;
    // The speeds are set before the check, so the model's manual checksum covers the values just
    // read.
    machine.SetManualMinSpeed(float(minimum));
    machine.SetManualMaxSpeed(float(maximum));
    // Both must match: slot 9 against the model's manual checksum, and slot 10 against the
    // settings checksum recorded earlier in the gateway state.
    if (machine.ManualDataChecksum() != checksums[0] || Snapshot().lastDataChecksum != checksums[1]) {
        SetResult(kChecksumMismatch);
        return false;
    }
    return true;
}

bool ReadBasicData(BasicData& data)
{
    if (Demo()) {
        // Demo mode fills random values: the decimal value from RandomNumber(100) and each line-4
        // word from random bits narrowed to 16.
        data.decimalValue = quint8(RandomNumber(100));
        for (quint16& v : data.line4)
            v = quint16(RandomBits());
        data.encoder = RandomEncoder();
        return true;
    }
    // Values are gathered in read and copied to data only after every read succeeded, so a failure
    // leaves data as it was.
    BasicData read;
    int decimalValue = 0;
    if (!Keep(Link().ReadOptionMachine(nullptr, nullptr, &decimalValue)))
        return false;
    read.decimalValue = quint8(decimalValue);
    std::array<int, 4> line{};
    if (!Keep(Link().ReadLine(4, &line[0], &line[1], &line[2], &line[3])))
        return false;
    // Each line-4 word is narrowed to quint16.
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
        // Demo numbers keep only their low 24 bits.
        for (quint32& v : data.numbers)
            v = RandomBits() & 0xFFFFFFu;
        for (QString& text : data.generalMessages)
            text = RandomText();
        return true;
    }
    WorkingData read;
    // General messages 0 to 3 are read, each up to 100 characters; message 3 is the configuration
    // code that ReadConfigCode also reads.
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
    // numbers interleaves counters and thresholds: counter i goes to index 2i and threshold i to
    // 2i + 1, so numbers[3] is the second threshold.
    for (std::size_t i = 0; i < 3; ++i) {
        read.numbers[2 * i] = quint32(counters[i]);
        read.numbers[2 * i + 1] = quint32(thresholds[i]);
    }
    // data is assigned only after every read succeeded.
    data = read;
    return true;
}

bool WriteWorkingData(const WorkingData& data)
{
    if (Demo())
        return true;
    // Messages 0 to 3 are written as Latin-1, and a failure stops before the counters and
    // thresholds.
    for (int i = 0; i < 4; ++i)
        if (!Keep(Link().SetGeneralMessage(i, data.generalMessages[std::size_t(i)].toLatin1().constData())))
            return false;
    const auto& n = data.numbers;
    // Undoes the interleaving of ReadWorkingData: counters come from the even indices 0, 2 and 4,
    // and thresholds from the odd ones, narrowed back to int.
    return Keep(Link().SetNumberCycle(n[0], n[2], n[4])) && Keep(Link().SetThreshold(int(n[1]), int(n[3]), int(n[5])));
}

} // namespace CommInterface
