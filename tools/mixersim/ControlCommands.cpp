/*
 * Parses one JSON control line, finds its "cmd" string in a fixed table and runs the matching
 * handler on the target with the whole command object. Every handler answers an object whose "ok"
 * member says whether it worked, with "error" added on failure, and runControl dumps it as a
 * single line. Handlers reach the simulated machine only through ControlTarget: its memory,
 * faults, recorded frames, clock and saving. Changes that can fail partway, "set" and the "set"
 * part of "faults", are built on a copy and written back only when the whole merge succeeds.
 */
#include "ControlCommands.h"

#include "CycleRunner.h"
#include "FirmwareImage.h"
#include "Json.h"
#include "StateJson.h"

#include <functional>
#include <map>

namespace mixersim {

namespace {

Json okAnswer()
{
    Json json;
    json["ok"] = Json(true);
    return json;
}

Json errorAnswer(const std::string& message)
{
    Json json;
    json["ok"] = Json(false);
    json["error"] = Json(message);
    return json;
}

// Fails on a missing member, a non-number, a fraction or a value outside min..max, leaving out
// untouched; with the range 0..255, 255 passes while 3.5 and 256 fail.
bool wholeNumber(const Json* value, int64_t min, int64_t max, int64_t& out)
{
    if (value == nullptr || !value->isNumber())
        return false;
    const double number = value->asNumber();
    if (number != static_cast<double>(static_cast<int64_t>(number)) || number < static_cast<double>(min)
        || number > static_cast<double>(max))
        return false;
    out = static_cast<int64_t>(number);
    return true;
}

Json getState(ControlTarget& target, const Json&)
{
    Json answer = okAnswer();
    answer["state"] = memoryToJson(target.memory());
    return answer;
}

// The merge works on a copy of memory, so a state object that fails halfway leaves the machine
// exactly as it was.
Json setState(ControlTarget& target, const Json& command)
{
    const Json* state = command.find("state");
    if (state == nullptr)
        return errorAnswer("\"set\" needs a \"state\" object");
    MachineMemory changed = target.memory();
    std::string error;
    if (!mergeMemory(*state, changed, error))
        return errorAnswer(error);
    target.memory() = std::move(changed);
    return okAnswer();
}

// Back to a new machine's memory; how it sits on the line stays.
Json resetState(ControlTarget& target, const Json&)
{
    // These four fields are taken from the current memory before it is replaced, so they survive
    // the reset while everything else gets the defaults of a new MachineMemory.
    MachineMemory& current = target.memory();
    MachineMemory fresh;
    fresh.unitAddress = current.unitAddress;
    fresh.ce = current.ce;
    fresh.ceTwoCharacters = current.ceTwoCharacters;
    fresh.unavailable = current.unavailable;
    current = std::move(fresh);
    return okAnswer();
}

// The words are copied into uint32_t locals so that one pointer type can serve all five; the
// narrower ones are cast back when stored.
Json setBit(ControlTarget& target, const Json& command)
{
    MachineMemory& m = target.memory();
    uint32_t status = m.statusWord, alarms = m.alarmWord, inputs = m.inputWord, outputs = m.outputWord,
             switches = m.switchByte;
    const std::map<std::string, std::pair<uint32_t*, int>> wordBits = {
        {"status", {&status, 32}}, {"alarms", {&alarms, 32}}, {"inputs", {&inputs, 12}},
        {"outputs", {&outputs, 12}}, {"switches", {&switches, 8}},
    };
    const Json* word = command.find("word");
    // A missing or non-string "word" falls to end(), so word is known to be a non-null string
    // wherever found is valid, including in the "bit" error message.
    const auto found = word != nullptr && word->isString() ? wordBits.find(word->asString()) : wordBits.end();
    if (found == wordBits.end())
        return errorAnswer("\"word\" must be status, alarms, inputs, outputs or switches");
    int64_t bit = 0;
    // The width gives the highest bit allowed: inputs and outputs accept 0 to 11, switches 0 to 7,
    // status and alarms 0 to 31.
    if (!wholeNumber(command.find("bit"), 0, found->second.second - 1, bit))
        return errorAnswer("\"bit\" out of range for " + word->asString());
    const Json* on = command.find("on");
    // Without "on" the bit is set; a false or non-boolean "on" clears it, so
    // {"word":"inputs","bit":3,"on":false} clears bit 3 of the input word.
    const bool set = on == nullptr || (on->isBool() && on->asBool());
    uint32_t& value = *found->second.first;
    value = set ? (value | (1u << bit)) : (value & ~(1u << bit));
    m.statusWord = status;
    m.alarmWord = alarms;
    m.inputWord = static_cast<uint16_t>(inputs);
    m.outputWord = static_cast<uint16_t>(outputs);
    m.switchByte = static_cast<uint8_t>(switches);
    return okAnswer();
}

Json faultCommand(ControlTarget& target, const Json& command)
{
    const Json* clear = command.find("clear");
    const Json* set = command.find("set");
    // Clearing runs before merging, so a command carrying both ends with exactly the faults in
    // "set"; if that merge then fails, the clear has already taken effect and faultsChanged has
    // already been called.
    if (clear != nullptr && clear->isBool() && clear->asBool()) {
        target.faults() = Faults{};
        target.faultsChanged();
    }
    if (set != nullptr) {
        Faults changed = target.faults();
        std::string error;
        if (!mergeFaults(*set, changed, error))
            return errorAnswer(error);
        target.faults() = std::move(changed);
        target.faultsChanged();
    }
    Json answer = okAnswer();
    answer["faults"] = faultsToJson(target.faults());
    return answer;
}

Json listFrames(ControlTarget& target, const Json&)
{
    Json::Array frames;
    for (const std::string& frame : target.frames())
        frames.emplace_back(frame);
    Json answer = okAnswer();
    answer["frames"] = Json(std::move(frames));
    return answer;
}

Json clearFrames(ControlTarget& target, const Json&)
{
    target.frames().clear();
    return okAnswer();
}

// A refusal from startCycle still answers ok true; the machine's result code is reported in
// "result".
Json startCommand(ControlTarget& target, const Json& command)
{
    int64_t sequence = 0;
    if (!wholeNumber(command.find("sequence"), 0, 255, sequence))
        return errorAnswer("\"sequence\" must be 0 to 255");
    Json answer = okAnswer();
    answer["result"] = Json(startCycle(target.memory(), static_cast<int>(sequence)));
    return answer;
}

Json stopCommand(ControlTarget& target, const Json&)
{
    stopCycle(target.memory());
    return okAnswer();
}

Json haltCommand(ControlTarget& target, const Json&)
{
    haltCycle(target.memory());
    return okAnswer();
}

Json tickCommand(ControlTarget& target, const Json& command)
{
    int64_t count = 0;
    // count covers the full uint32_t range, so 0 is accepted as a tick count.
    if (!wholeNumber(command.find("count"), 0, 0xFFFFFFFF, count))
        return errorAnswer("\"count\" must be a whole number of ticks");
    target.advance(static_cast<uint32_t>(count));
    return okAnswer();
}

Json firmwareCommand(ControlTarget& target, const Json&)
{
    const FirmwareMemory& firmware = target.memory().firmware;
    uint32_t base = 0;
    // flattenImage fills base, which goes into the answer next to the image size.
    const std::vector<uint8_t> image = flattenImage(firmware, &base);
    Json answer = okAnswer();
    answer["downloadMode"] = Json(firmware.downloadMode);
    answer["records"] = Json(firmware.receivedRecords);
    answer["downloads"] = Json(firmware.completedDownloads);
    answer["lastError"] = Json(static_cast<uint32_t>(firmware.lastError));
    answer["size"] = Json(static_cast<uint64_t>(image.size()));
    answer["base"] = Json(base);
    if (firmware.hasStartAddress)
        answer["startAddress"] = Json(firmware.startAddress);
    return answer;
}

Json saveCommand(ControlTarget& target, const Json&)
{
    std::string error;
    return target.save(error) ? okAnswer() : errorAnswer(error);
}

using Command = Json (*)(ControlTarget&, const Json&);

const std::map<std::string, Command>& commands()
{
    // Built on the first call and shared by every later one.
    static const std::map<std::string, Command> table = {
        {"get", getState},          {"set", setState},         {"reset", resetState},
        {"bit", setBit},            {"faults", faultCommand},  {"frames", listFrames},
        {"clearFrames", clearFrames}, {"start", startCommand}, {"stop", stopCommand},
        {"halt", haltCommand},      {"tick", tickCommand},     {"firmware", firmwareCommand},
        {"save", saveCommand},
    };
    return table;
}

}  // namespace

std::string runControl(ControlTarget& target, const std::string& line)
{
    std::string error;
    const std::optional<Json> command = Json::parse(line, &error);
    if (!command)
        return errorAnswer("not JSON: " + error).dump();
    const Json* name = command->find("cmd");
    if (name == nullptr || !name->isString())
        return errorAnswer("expected an object with \"cmd\"").dump();
    const auto found = commands().find(name->asString());
    if (found == commands().end())
        return errorAnswer("unknown command \"" + name->asString() + "\"").dump();
    return found->second(target, *command).dump();
}

}  // namespace mixersim
