// Machine configuration: options and language, encoder parameters, parameter
// lines, manual parameters, float slots, counters and thresholds, checksum
// pairs, keys and devices.
#include "MachineCommands.h"
#include "ResultCodes.h"
#include "WireFields.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace mixersim {

namespace {

constexpr uint32_t kLastLanguage = 11;
constexpr std::size_t kKeyValuesInAnswer = 7;
constexpr std::size_t kDeviceTextLength = 32;

// Reads numbers of the given widths that must fill the data part exactly.
// Returns 0, or the result code the machine answers for a bad data part.
int readNumbers(std::string_view data, std::initializer_list<int> widths, std::vector<uint32_t>& values)
{
    std::size_t total = 0;
    for (int width : widths)
        total += static_cast<std::size_t>(width);
    if (data.size() != total)
        return result::kLength;
    FieldReader fields(data);
    values.clear();
    for (int width : widths) {
        uint32_t value = 0;
        if (!fields.hex(static_cast<std::size_t>(width), value))
            return result::kFormat;
        values.push_back(value);
    }
    return result::kOk;
}

// The one-byte index of a slot command ("Rf", "Rc", "RK").
int readIndex(std::string_view data, uint32_t& index)
{
    std::vector<uint32_t> values;
    const int code = readNumbers(data, {2}, values);
    if (code == result::kOk)
        index = values[0];
    return code;
}

Reply readOptions(MachineContext& context, std::string_view data)
{
    if (!data.empty())
        return refuse(result::kLength);
    const MachineMemory& m = context.memory;
    return answer(hexField(m.functionWord, 8) + hexField(m.language, 2) + decimalField(m.decimalValue, 2)
                  + hexField(m.switchByte, 2));
}

Reply setOptions(MachineContext& context, std::string_view data)
{
    if (data.size() != 12)
        return refuse(result::kLength);
    FieldReader fields(data);
    uint32_t functions = 0, language = 0, decimal = 0;
    if (!fields.hex(8, functions) || !fields.hex(2, language) || !fields.decimal(2, decimal))
        return refuse(result::kFormat);
    if (language > kLastLanguage)
        return refuse(result::kLanguage);
    MachineMemory& m = context.memory;
    m.functionWord = functions;
    m.language = static_cast<uint8_t>(language);
    m.decimalValue = static_cast<uint8_t>(decimal);
    return answer({});
}

// Wire order of the encoder parameters: third, second, first, fourth.
constexpr int kEncoderWireOrder[] = {2, 1, 0, 3};
constexpr int kEncoderWireWidth[] = {4, 4, 8, 4};

Reply readEncoderParameters(MachineContext& context, std::string_view data)
{
    if (!data.empty())
        return refuse(result::kLength);
    std::string fields;
    for (int i = 0; i < 4; ++i)
        fields += hexField(context.memory.encoderParameters[kEncoderWireOrder[i]], kEncoderWireWidth[i]);
    return answer(fields);
}

Reply setEncoderParameters(MachineContext& context, std::string_view data)
{
    std::vector<uint32_t> values;
    if (const int code = readNumbers(data, {4, 4, 8, 4}, values))
        return refuse(code);
    for (int i = 0; i < 4; ++i)
        context.memory.encoderParameters[kEncoderWireOrder[i]] = values[static_cast<std::size_t>(i)];
    return answer({});
}

Reply readLine(MachineContext& context, std::string_view data)
{
    std::vector<uint32_t> values;
    if (const int code = readNumbers(data, {1}, values))
        return refuse(code);
    std::string fields = hexField(values[0], 1);
    for (uint16_t value : context.memory.lines[values[0]])
        fields += hexField(value, 4);
    return answer(fields + "0");   // one reserved character closes the answer
}

Reply setLine(MachineContext& context, std::string_view data)
{
    std::vector<uint32_t> values;
    if (const int code = readNumbers(data, {1, 4, 4, 4, 4}, values))
        return refuse(code);
    auto& line = context.memory.lines[values[0]];
    for (std::size_t i = 0; i < line.size(); ++i)
        line[i] = static_cast<uint16_t>(values[i + 1]);
    // The answer carries six reserved characters: the line and zeros.
    return answer(hexField(values[0], 1) + "00000");
}

Reply readManual(MachineContext& context, std::string_view data)
{
    if (!data.empty())
        return refuse(result::kLength);
    const auto& p = context.memory.manualParameters;
    return answer(hexField(p[0], 2) + hexField(p[1], 2));
}

Reply setManual(MachineContext& context, std::string_view data)
{
    std::vector<uint32_t> values;
    if (const int code = readNumbers(data, {2, 2}, values))
        return refuse(code);
    context.memory.manualParameters = {static_cast<uint8_t>(values[0]), static_cast<uint8_t>(values[1])};
    return answer({});
}

Reply readFloat(MachineContext& context, std::string_view data)
{
    uint32_t index = 0;
    if (const int code = readIndex(data, index))
        return refuse(code);
    const auto found = context.memory.floats.find(static_cast<int>(index));
    const uint32_t value = found != context.memory.floats.end() ? found->second : 0;
    return answer(hexField(index, 2) + hexField(value, 8));
}

Reply setFloat(MachineContext& context, std::string_view data)
{
    std::vector<uint32_t> values;
    if (const int code = readNumbers(data, {2, 8}, values))
        return refuse(code);
    context.memory.floats[static_cast<int>(values[0])] = values[1];
    return answer({});
}

// Counters and thresholds share one layout: 6, 7 and 7 digits.
std::string tripleField(const std::array<uint32_t, 3>& values)
{
    return hexField(values[0], 6) + hexField(values[1], 7) + hexField(values[2], 7);
}

int setTriple(std::string_view data, std::array<uint32_t, 3>& target)
{
    std::vector<uint32_t> values;
    if (const int code = readNumbers(data, {6, 7, 7}, values))
        return code;
    std::copy(values.begin(), values.end(), target.begin());
    return result::kOk;
}

Reply readCounters(MachineContext& context, std::string_view data)
{
    return data.empty() ? answer(tripleField(context.memory.counters)) : refuse(result::kLength);
}

Reply setCounters(MachineContext& context, std::string_view data)
{
    return resultOnly(setTriple(data, context.memory.counters));
}

Reply readThresholds(MachineContext& context, std::string_view data)
{
    return data.empty() ? answer(tripleField(context.memory.thresholds)) : refuse(result::kLength);
}

Reply setThresholds(MachineContext& context, std::string_view data)
{
    return resultOnly(setTriple(data, context.memory.thresholds));
}

Reply readChecksum(MachineContext& context, std::string_view data)
{
    uint32_t index = 0;
    if (const int code = readIndex(data, index))
        return refuse(code);
    const auto found = context.memory.checksums.find(static_cast<int>(index));
    const std::array<uint32_t, 2> pair = found != context.memory.checksums.end() ? found->second
                                                                                : std::array<uint32_t, 2>{0, 0};
    return answer(hexField(index, 2) + hexField(pair[0], 8) + hexField(pair[1], 8));
}

Reply setChecksum(MachineContext& context, std::string_view data)
{
    std::vector<uint32_t> values;
    if (const int code = readNumbers(data, {2, 8, 8}, values))
        return refuse(code);
    context.memory.checksums[static_cast<int>(values[0])] = {values[1], values[2]};
    return answer({});
}

Reply readKey(MachineContext& context, std::string_view data)
{
    uint32_t index = 0;
    if (const int code = readIndex(data, index))
        return refuse(code);
    const auto found = context.memory.keys.find(static_cast<int>(index));
    if (found == context.memory.keys.end())
        return refuse(result::kNoKey);
    const KeyMemory& key = found->second;
    std::string fields = hexField(index, 2) + hexField(key.code, 2) + hexField(key.values.size(), 2);
    for (std::size_t i = 0; i < std::min(key.values.size(), kKeyValuesInAnswer); ++i)
        fields += hexField(key.values[i], 2);
    return answer(fields);
}

Reply setKey(MachineContext& context, std::string_view data)
{
    FieldReader fields(data);
    uint32_t index = 0, code = 0, count = 0;
    if (data.size() < 6)
        return refuse(result::kLength);
    if (!fields.hex(2, index) || !fields.hex(2, code) || !fields.hex(2, count))
        return refuse(result::kFormat);
    if (fields.remaining() != 2 * count)
        return refuse(result::kLength);
    KeyMemory key;
    key.code = static_cast<uint8_t>(code);
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t value = 0;
        if (!fields.hex(2, value))
            return refuse(result::kFormat);
        key.values.push_back(static_cast<uint8_t>(value));
    }
    context.memory.keys[static_cast<int>(index)] = std::move(key);
    return answer({});
}

Reply readDevice(MachineContext& context, std::string_view data)
{
    std::vector<uint32_t> values;
    if (const int code = readNumbers(data, {1}, values))
        return refuse(code);
    if (values[0] >= context.memory.devices.size())
        return refuse(result::kOutOfRange);
    const DeviceMemory& device = context.memory.devices[values[0]];
    // A carriage return ends the stored text; spaces fill the field.
    std::string text = device.text.substr(0, kDeviceTextLength);
    if (text.size() < kDeviceTextLength)
        text += '\r';
    return answer(hexField(values[0], 1) + (device.enabled ? "1" : "0") + hexField(device.count, 1)
                  + textField(text, kDeviceTextLength));
}

Reply setDevice(MachineContext& context, std::string_view data)
{
    if (data.size() < 3 || data.size() > 3 + kDeviceTextLength)
        return refuse(result::kLength);
    FieldReader fields(data);
    uint32_t index = 0, enabled = 0, count = 0;
    if (!fields.hex(1, index) || !fields.hex(1, enabled) || !fields.hex(1, count))
        return refuse(result::kFormat);
    if (index >= context.memory.devices.size())
        return refuse(result::kOutOfRange);
    if (enabled > 1)
        return refuse(result::kValue);
    DeviceMemory& device = context.memory.devices[index];
    device.enabled = enabled == 1;
    device.count = static_cast<uint8_t>(count);
    device.text = std::string(fields.rest());
    return answer({});
}

}  // namespace

void addConfigurationCommands(HandlerMap& handlers)
{
    handlers["RO"] = readOptions;
    handlers["SO"] = setOptions;
    handlers["RH"] = readEncoderParameters;
    handlers["SH"] = setEncoderParameters;
    handlers["RL"] = readLine;
    handlers["SL"] = setLine;
    handlers["MR"] = readManual;
    handlers["MP"] = setManual;
    handlers["Rf"] = readFloat;
    handlers["Sf"] = setFloat;
    handlers["RN"] = readCounters;
    handlers["SN"] = setCounters;
    handlers["Rn"] = readThresholds;
    handlers["Sn"] = setThresholds;
    handlers["Rc"] = readChecksum;
    handlers["Sc"] = setChecksum;
    handlers["RK"] = readKey;
    handlers["SK"] = setKey;
    handlers["RD"] = readDevice;
    handlers["SD"] = setDevice;
}

}  // namespace mixersim
