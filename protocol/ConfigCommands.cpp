// Machine configuration: options and switches, encoder, lines, manual
// parameters, float slots, counters and thresholds, checksums, keys, devices.

#include "CMixerCommand.h"

#include "CommandHelpers.h"
#include "CommandTable.h"
#include "Frame.h"
#include "RecordBits.h"

#include <cstring>

using kovrin::AnswerFields;
using kovrin::Hex;
using kovrin::InByteRange;
using kovrin::Put;

namespace {

// Widths of the three counters (and of the three thresholds).
constexpr size_t kCounterWidths[] = {6, 7, 7};
// The largest values that fit six and seven hexadecimal digits, the widths of the first and of the
// other two thresholds.
constexpr long kMaxThreshold1 = 0xFFFFFF;
constexpr long kMaxThreshold23 = 0xFFFFFFF;
// ReadDevice takes exactly this many characters of text from the answer, and SetDevice refuses
// longer texts, so a caller's text buffer needs room for 33 characters with the terminator.
constexpr size_t kDeviceTextLength = 32;
// The device count travels as one hexadecimal digit, which caps it at 15.
constexpr int kMaxDeviceCount = 15;

// Only the low three switch bits choose the mixer type. For example, switches 0x12 keep 0x2 and
// give PELLIX; any pattern not listed gives UNKNOWN_MIXER.
MIXER_TYPE MixerTypeOfSwitches(unsigned long switches)
{
    switch (switches & 0x7) {
    case 0x7: return DUNA;
    case 0x0: return ORBA;
    case 0x2: return PELLIX;
    default: return UNKNOWN_MIXER;
    }
}

// Bits 5 and 6 index the four speeds. For example, 0x40 gives (0x40 >> 5) & 0x3 = 2, so
// BAUDRATE_115200; 0x60 gives 3, so UNKNOWN_SPPED.
FM_DOWN_SPEED DownloadSpeedOfSwitches(unsigned long switches)
{
    static constexpr FM_DOWN_SPEED kSpeeds[] = {BAUDRATE_19200, BAUDRATE_38400, BAUDRATE_115200, UNKNOWN_SPPED};
    return kSpeeds[(switches >> 5) & 0x3];
}

// The complete ";"-ended items of a device text, up to its first carriage
// return, and how many there are.
std::string DeviceItems(const std::string& text, int* itemCount)
{
    // Without a carriage return, find gives npos and the whole text is scanned.
    const std::string scanned = text.substr(0, text.find('\r'));
    *itemCount = 0;
    // End stays 0 when no ";" is found, so the result is empty; anything after the last ";" is
    // dropped. For example, "A;B;xx" gives 2 items and "A;B;".
    size_t end = 0;
    for (size_t i = 0; i < scanned.size(); ++i) {
        if (scanned[i] == ';') {
            ++*itemCount;
            end = i + 1;
        }
    }
    return scanned.substr(0, end);
}

} // namespace

// Outputs are written from the answer whatever the result, so callers must check the result before
// trusting them.
int CMixerCommand::ReadOptionMachine(Mixer_Options* options, DISPLAY_LANGAUGE* language, int* decimalValue)
{
    AnswerFields fields;
    // The fields are consumed in answer order: 8 hexadecimal digits of function bits, 2 of
    // language, 2 decimal digits, then 2 hexadecimal digits of switches. Reordering these reads
    // would shift every later field.
    const int result = kovrin::Run(m_link.get(), READ_OPTIONMACHINE, "", &fields);
    const unsigned long functions = fields.Hex(8);
    Put(language, fields.Hex(2));
    Put(decimalValue, fields.Decimal(2));
    const unsigned long switches = fields.Hex(2);
    if (options != nullptr) {
        kovrin::DecodeBits(functions, kovrin::kFunctionBits, options);
        options->MixerType = MixerTypeOfSwitches(switches);
        options->StartingRotation = (switches & 0x10) != 0;
        options->DefaultValues = (switches & 0x40) != 0;   // bit 6 also counts for the download speed
        options->DownloadFirmware = (switches & 0x80) != 0;
        options->Fm_Speed = DownloadSpeedOfSwitches(switches);
    }
    return result;
}

int CMixerCommand::SetOptionMachine(const Mixer_Options* options, DISPLAY_LANGAUGE language, int decimalValue)
{
    // The options pointer is checked before anything is sent, so nothing goes to the machine for a
    // null pointer.
    if (options == nullptr)
        return PROT_NULL_POINTER;
    // The dip-switch fields are the machine's own and are not sent.
    const std::string data = Hex(kovrin::EncodeBits(*options, kovrin::kFunctionBits), 8) + Hex(language, 2) +
                             kovrin::Decimal(decimalValue, 2);
    return kovrin::Run(m_link.get(), SET_OPTIONMACHINE, data);
}

int CMixerCommand::ReadEncoderParameters(unsigned long* parameter1, unsigned long* parameter2,
                                         unsigned long* parameter3, unsigned long* parameter4)
{
    AnswerFields fields;
    const int result = kovrin::Run(m_link.get(), READ_ENCODER_PARAMETERS, "", &fields);
    // The machine sends them in the order 3, 2, 1, 4.
    Put(parameter3, fields.Hex(4));
    Put(parameter2, fields.Hex(4));
    Put(parameter1, fields.Hex(8));
    Put(parameter4, fields.Hex(4));
    return result;
}

int CMixerCommand::SetEncoderParameters(int parameter3, int parameter2, unsigned long parameter1, int parameter4)
{
    // Parameter1 is narrowed to 32 bits so that it fills exactly the 8-digit field.
    const std::string data =
        Hex(parameter3, 4) + Hex(parameter2, 4) + Hex(static_cast<std::uint32_t>(parameter1), 8) + Hex(parameter4, 4);
    return kovrin::Run(m_link.get(), SET_ENCODER_PARAMETERS, data);
}

int CMixerCommand::ReadLine(int line, int* value1, int* value2, int* value3, int* value4)
{
    // The line travels as one hexadecimal digit, so only 0..15 can be asked for.
    if (line < 0 || line > 15)
        return PROT_PARAMETER_ERROR;
    AnswerFields fields;
    const int result = kovrin::Run(m_link.get(), READ_LINE, Hex(line, 1), &fields);
    // Unlike ReadFloat, the echoed line is skipped here, not compared with the request.
    fields.Skip(1);   // the line number echoed
    for (int* value : {value1, value2, value3, value4})
        Put(value, fields.Hex(4));
    return result;
}

int CMixerCommand::SetLine(int line, int value1, int value2, int value3, int value4)
{
    // The frame is 1 digit of line followed by four values of 4 digits each, 17 characters in all.
    const std::string data = Hex(line, 1) + Hex(value1, 4) + Hex(value2, 4) + Hex(value3, 4) + Hex(value4, 4);
    return kovrin::Run(m_link.get(), SET_LINE, data);   // its 6 answer characters mean nothing to us
}

int CMixerCommand::ReadManualParam(int* parameter1, int* parameter2)
{
    AnswerFields fields;
    const int result = kovrin::Run(m_link.get(), READ_MANUAL_PARAM, "", &fields);
    Put(parameter1, fields.Hex(2));
    Put(parameter2, fields.Hex(2));
    return result;
}

int CMixerCommand::SetManualParam(int parameter1, int parameter2)
{
    // Each parameter is sent as two hexadecimal digits, so it must lie in 0..255.
    if (!InByteRange(parameter1) || !InByteRange(parameter2))
        return PROT_PARAMETER_ERROR;
    return kovrin::Run(m_link.get(), SET_MANUAL_PARAM, Hex(parameter1, 2) + Hex(parameter2, 2));
}

int CMixerCommand::ReadFloat(int index, unsigned long* value)
{
    if (!InByteRange(index))
        return PROT_PARAMETER_ERROR;
    AnswerFields fields;
    const int result = kovrin::Run(m_link.get(), READ_FLOAT, Hex(index, 2), &fields);
    // The echo comes before the value in the answer, so it must be read first.
    const unsigned long echo = fields.Hex(2);
    Put(value, fields.Hex(8));
    // A value of another slot must not be taken for this one. Only a good
    // answer is checked: a failure keeps its own code ("no answer" stays
    // "no answer" instead of turning into a parameter error).
    if (result == PROT_OK && echo != static_cast<unsigned long>(index))
        return PROT_PARAMETER_ERROR;
    // On a failed command the value has still been written from the empty answer, and the failure
    // code tells the caller to ignore it.
    return result;
}

int CMixerCommand::SetFloat(int index, unsigned long value)
{
    if (!InByteRange(index))
        return PROT_PARAMETER_ERROR;
    return kovrin::Run(m_link.get(), SET_FLOAT, Hex(index, 2) + Hex(static_cast<std::uint32_t>(value), 8));
}

int CMixerCommand::ReadNumberCycle(unsigned long* counter1, unsigned long* counter2, unsigned long* counter3)
{
    AnswerFields fields;
    const int result = kovrin::Run(m_link.get(), READ_NUMBERCYCLE, "", &fields);
    // The loop uses widths of 6, 7 and 7 digits in turn, matching what SetNumberCycle sends.
    unsigned long* const counters[] = {counter1, counter2, counter3};
    for (int i = 0; i < 3; ++i)
        Put(counters[i], fields.Hex(kCounterWidths[i]));
    return result;
}

int CMixerCommand::SetNumberCycle(unsigned long counter1, unsigned long counter2, unsigned long counter3)
{
    // Each counter is narrowed to 32 bits before formatting; this call does not check that a value
    // fits its 6- or 7-digit field.
    const std::string data = Hex(static_cast<std::uint32_t>(counter1), 6) +
                             Hex(static_cast<std::uint32_t>(counter2), 7) +
                             Hex(static_cast<std::uint32_t>(counter3), 7);
    return kovrin::Run(m_link.get(), SET_NUMBERCYCLE, data);
}

int CMixerCommand::ReadThreshold(int* threshold1, int* threshold2, int* threshold3)
{
    AnswerFields fields;
    const int result = kovrin::Run(m_link.get(), READ_THRESHOLD, "", &fields);
    // Thresholds share the counters' widths but are read into int.
    int* const thresholds[] = {threshold1, threshold2, threshold3};
    for (int i = 0; i < 3; ++i)
        Put(thresholds[i], fields.Hex(kCounterWidths[i]));
    return result;
}

int CMixerCommand::SetThreshold(int threshold1, int threshold2, int threshold3)
{
    // Each must fit its field: 6 hexadecimal digits for the first, 7 for the
    // others. Negative values fit none.
    if (threshold1 < 0 || threshold1 > kMaxThreshold1 || threshold2 < 0 || threshold2 > kMaxThreshold23 ||
        threshold3 < 0 || threshold3 > kMaxThreshold23)
        return PROT_PARAMETER_ERROR;
    // The range check above guarantees that each value fills its field without overflowing it.
    return kovrin::Run(m_link.get(), SET_THRESHOLD, Hex(threshold1, 6) + Hex(threshold2, 7) + Hex(threshold3, 7));
}

int CMixerCommand::ReadChecksum(int index, unsigned long* checksum1, unsigned long* checksum2)
{
    if (!InByteRange(index))
        return PROT_PARAMETER_ERROR;
    AnswerFields fields;
    const int result = kovrin::Run(m_link.get(), READ_CHECKSUM, Hex(index, 2), &fields);
    // As in ReadLine, the echoed index is skipped without being compared.
    fields.Skip(2);   // the index echoed
    Put(checksum1, fields.Hex(8));
    Put(checksum2, fields.Hex(8));
    return result;
}

int CMixerCommand::SetChecksum(int index, unsigned long checksum1, unsigned long checksum2)
{
    if (!InByteRange(index))
        return PROT_PARAMETER_ERROR;
    const std::string data =
        Hex(index, 2) + Hex(static_cast<std::uint32_t>(checksum1), 8) + Hex(static_cast<std::uint32_t>(checksum2), 8);
    return kovrin::Run(m_link.get(), SET_CHECKSUM, data);
}

int CMixerCommand::ReadKey(int key, int maxValues, int* code, int* count, int* values)
{
    if (!InByteRange(key))
        return PROT_PARAMETER_ERROR;
    // Count is required because the answer's count must be compared with maxValues before values
    // is filled.
    if (count == nullptr)
        return PROT_NULL_POINTER;
    AnswerFields fields;
    const int result = kovrin::Run(m_link.get(), READ_KEY, Hex(key, 2), &fields);
    fields.Skip(2);   // the key echoed
    Put(code, fields.Hex(2));
    *count = static_cast<int>(fields.Hex(2));
    // Returning here, before the copy, keeps values within the maxValues entries the caller
    // provided. For example, with maxValues 4 and an answered count of 6, the call gives a
    // parameter error with *count set to 6 and values untouched.
    if (*count > maxValues)
        return PROT_PARAMETER_ERROR;
    if (values != nullptr) {
        for (int i = 0; i < *count; ++i)
            values[i] = static_cast<int>(fields.Hex(2));
    }
    return result;
}

int CMixerCommand::SetKey(int key, int code, int count, const int* values)
{
    // Count must fit two hexadecimal digits, just as each value does.
    if (!InByteRange(key) || !InByteRange(code) || !InByteRange(count))
        return PROT_PARAMETER_ERROR;
    if (count > 0 && values == nullptr)
        return PROT_NULL_POINTER;
    std::string data = Hex(key, 2) + Hex(code, 2) + Hex(count, 2);
    for (int i = 0; i < count; ++i) {
        // A value out of range ends the call before anything is sent, even if earlier values were
        // already appended to data.
        if (!InByteRange(values[i]))
            return PROT_PARAMETER_ERROR;
        data += Hex(values[i], 2);
    }
    return kovrin::Run(m_link.get(), SET_KEY, data);
}

int CMixerCommand::ReadDevice(MIXER_DEVICE_TYPE device, bool* enabled, int* count, char* text)
{
    if (count == nullptr)
        return PROT_NULL_POINTER;
    AnswerFields fields;
    const int result = kovrin::Run(m_link.get(), kovrin::kReadDeviceRow, Hex(device, 1), &fields);
    // The echo is a single hexadecimal digit, matching the one-digit request.
    const unsigned long echo = fields.Hex(1);
    // The answer of another device must not be taken for this one. A failed
    // command keeps its own code: its empty answer echoes nothing.
    if (result == PROT_OK && echo != static_cast<unsigned long>(device))
        return PROT_VALUE_ERROR;
    // Enabled is true only for the digit 1; any other digit reads as disabled.
    Put(enabled, fields.Hex(1) == 1);
    *count = static_cast<int>(fields.Hex(1));
    int items = 0;
    // Only complete ";"-ended items within the 32 text characters count, and they are compared
    // with the announced count.
    const std::string itemText = DeviceItems(fields.TakeField(kDeviceTextLength), &items);
    if (items != *count)
        return result != PROT_OK ? result : PROT_VALUE_ERROR;
    kovrin::PutText(text, itemText);
    return result;
}

int CMixerCommand::SetDevice(MIXER_DEVICE_TYPE device, bool enabled, int count, const char* text)
{
    if (text == nullptr)
        return PROT_NULL_POINTER;
    // Device and count each travel as one hexadecimal digit; device is limited to 0 or 1.
    if (device < 0 || device > 1 || count < 0 || count > kMaxDeviceCount || std::strlen(text) > kDeviceTextLength)
        return PROT_PARAMETER_ERROR;
    // The text goes as it is, unpadded: the machine reads up to its items.
    const std::string data = Hex(device, 1) + (enabled ? "1" : "0") + Hex(count, 1) + text;
    // SD has no MIXER_COMMAND name, so its table row constant is used instead.
    return kovrin::Run(m_link.get(), kovrin::kSetDeviceRow, data);
}
