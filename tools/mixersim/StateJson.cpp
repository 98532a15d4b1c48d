/*
 * Converts the simulator's MachineMemory and Faults to JSON and merges JSON back into them.
 * memoryToJson and faultsToJson write every field in fixed groups; mergeMemory and mergeFaults
 * read the same names, but only the keys present, checking the type and range of each through a
 * Reader. The Reader keeps only the first error, and after it every helper skips its work, so
 * reading stops at the first problem. Fields merged before that point keep their new values, so a
 * caller that needs all or nothing merges into a copy and keeps it only on success.
 */
#include "StateJson.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace mixersim {

namespace {

// Largest values that fit one, two and four bytes, used as range limits when merging.
constexpr uint64_t kByte = 0xFF;
constexpr uint64_t kWord = 0xFFFF;
constexpr uint64_t kLong = 0xFFFFFFFF;

struct CeName {
    CeMode mode;
    const char* name;
};
// Both directions of the mode-to-name mapping search this table, so each mode needs exactly one
// entry here.
constexpr CeName kCeNames[] = {
    {CeMode::Off, "off"},
    {CeMode::Available, "available"},
    {CeMode::AlwaysZero, "zero"},
    {CeMode::TwoCharacters, "two"},
};

// ---------------------------------------------------------------- writing

template <typename Container>
Json numberArray(const Container& values)
{
    // Every element goes out as a JSON number through double, which holds values of up to 32 bits
    // exactly.
    Json::Array items;
    for (auto value : values)
        items.emplace_back(static_cast<double>(value));
    return Json(std::move(items));
}

template <typename Map, typename Convert>
Json numberedMap(const Map& map, Convert convert)
{
    // Map keys become decimal text members, so sequence 3 sits under "3"; Reader::numberedMap
    // parses them back.
    Json::Object members;
    for (const auto& [number, value] : map)
        members[std::to_string(number)] = convert(value);
    return Json(std::move(members));
}

Json sequenceToJson(const SequenceMemory& s)
{
    Json json;
    // These names match those mergeSequence reads: acceleration, time and force stand for
    // accelerationTime, agitationTime and clampingForce.
    json["options"] = Json(static_cast<uint32_t>(s.options));
    json["speed"] = Json(static_cast<uint32_t>(s.speed));
    json["acceleration"] = Json(static_cast<uint32_t>(s.accelerationTime));
    json["time"] = Json(static_cast<uint32_t>(s.agitationTime));
    json["force"] = Json(static_cast<uint32_t>(s.clampingForce));
    json["phases"] = numberedMap(s.phases, [](const PhaseMemory& p) {
        Json phase;
        phase["options"] = Json(static_cast<uint32_t>(p.options));
        phase["speed"] = Json(static_cast<uint32_t>(p.speed));
        phase["time"] = Json(static_cast<uint32_t>(p.time));
        return phase;
    });
    json["messages"] = numberedMap(s.messages, [](const std::string& text) { return Json(text); });
    return json;
}

// ---------------------------------------------------------------- reading

std::string join(const std::string& path, const std::string& key)
{
    // Builds error paths: join("line", "unit") gives "line.unit", and an empty path gives just the
    // key.
    return path.empty() ? key : path + "." + key;
}

// Wraps the caller's error string, where empty means no failure so far. Each reading method leaves
// its target untouched when the key is missing, when an earlier error is recorded, or when its own
// value fails.
class Reader {
public:
    explicit Reader(std::string& error) : error_(error) {}

    bool ok() const { return error_.empty(); }

    bool fail(const std::string& path, const std::string& message)
    {
        // Keeps only the first message, so the reported path points at the earliest bad value;
        // returns false so callers can return it directly.
        if (error_.empty())
            error_ = path + ": " + message;
        return false;
    }

    // A whole number within [min, max], from a number or a "0x..." string.
    bool integer(const Json& value, int64_t min, int64_t max, int64_t& out, const std::string& path)
    {
        // Hexadecimal strings need "0x" and one to sixteen digits: "0x1F" reads as 31, while "0x"
        // alone or "0xG1" fail.
        double number = 0;
        if (value.isNumber()) {
            number = value.asNumber();
        } else if (value.isString() && value.asString().rfind("0x", 0) == 0 && value.asString().size() > 2
                   && value.asString().size() <= 18) {
            char* end = nullptr;
            number = static_cast<double>(std::strtoull(value.asString().c_str() + 2, &end, 16));
            if (*end != '\0')
                return fail(path, "not a hexadecimal number");
        } else {
            return fail(path, "expected a number");
        }
        // Fractions and values outside [min, max] fail, e.g. 2.5 anywhere, or 256 against a byte
        // limit.
        if (number != std::floor(number) || number < static_cast<double>(min) || number > static_cast<double>(max))
            return fail(path, "expected a whole number from " + std::to_string(min) + " to " + std::to_string(max));
        out = static_cast<int64_t>(number);
        return true;
    }

    template <typename T>
    void number(const Json& parent, const std::string& key, T& target, int64_t max, const std::string& path,
                int64_t min = 0)
    {
        // A missing key changes nothing, so a state may hold only the parts it changes.
        const Json* value = parent.find(key);
        int64_t read = 0;
        // ok() is tested before reading, so after one failure no further field changes.
        if (value != nullptr && ok() && integer(*value, min, max, read, join(path, key)))
            target = static_cast<T>(read);
    }

    void flag(const Json& parent, const std::string& key, bool& target, const std::string& path)
    {
        const Json* value = parent.find(key);
        if (value == nullptr || !ok())
            return;
        // Only true or false are accepted; 0 and 1 are rejected.
        if (!value->isBool()) {
            fail(join(path, key), "expected true or false");
            return;
        }
        target = value->asBool();
    }

    void text(const Json& parent, const std::string& key, std::string& target, std::size_t maxLength,
              const std::string& path)
    {
        const Json* value = parent.find(key);
        if (value == nullptr || !ok())
            return;
        textValue(*value, target, maxLength, join(path, key));
    }

    bool textValue(const Json& value, std::string& target, std::size_t maxLength, const std::string& path)
    {
        if (!value.isString())
            return fail(path, "expected a text");
        // Length is counted in bytes of the string.
        if (value.asString().size() > maxLength)
            return fail(path, "longer than " + std::to_string(maxLength) + " characters");
        target = value.asString();
        return true;
    }

    template <typename T, std::size_t N>
    void numbers(const Json& parent, const std::string& key, std::array<T, N>& target, int64_t max,
                 const std::string& path)
    {
        const Json* value = parent.find(key);
        if (value == nullptr || !ok())
            return;
        numberList(*value, target, max, join(path, key));
    }

    template <typename T, std::size_t N>
    bool numberList(const Json& value, std::array<T, N>& target, int64_t max, const std::string& path)
    {
        // The list must have exactly N items and is read into a temporary, so a bad item leaves
        // the whole target as it was.
        if (!value.isArray() || value.asArray().size() != N)
            return fail(path, "expected a list of " + std::to_string(N) + " numbers");
        std::array<T, N> read{};
        for (std::size_t i = 0; i < N; ++i) {
            int64_t item = 0;
            if (!integer(value.asArray()[i], 0, max, item, path + "[" + std::to_string(i) + "]"))
                return false;
            read[i] = static_cast<T>(item);
        }
        target = read;
        return true;
    }

    // Returns nullptr for a missing key, after an earlier error, or for a value that is not an
    // object, which also records an error; callers only test for null.
    const Json* group(const Json& parent, const std::string& key, const std::string& path)
    {
        const Json* value = parent.find(key);
        if (value == nullptr || !ok())
            return nullptr;
        if (!value->isObject()) {
            fail(join(path, key), "expected an object");
            return nullptr;
        }
        return value;
    }

    // Map entries are keyed by their number as decimal text; a null value
    // removes the entry, anything else is merged by `mergeEntry`.
    template <typename Map, typename MergeEntry>
    void numberedMap(const Json& parent, const std::string& key, Map& map, int maxNumber, const std::string& path,
                     MergeEntry mergeEntry)
    {
        const Json* members = group(parent, key, path);
        if (members == nullptr)
            return;
        for (const auto& [name, value] : members->asObject()) {
            const std::string itemPath = join(join(path, key), name);
            char* end = nullptr;
            // Keys must be decimal numbers from 0 to maxNumber; "-1", "x" and "" fail and stop the
            // whole map.
            const long number = std::strtol(name.c_str(), &end, 10);
            if (name.empty() || *end != '\0' || number < 0 || number > maxNumber) {
                fail(itemPath, "expected a number from 0 to " + std::to_string(maxNumber));
                return;
            }
            // null deletes, e.g. {"sequences":{"4":null}} removes sequence 4; deleting a number
            // that is not there is not an error.
            if (value.isNull()) {
                map.erase(static_cast<int>(number));
                continue;
            }
            // A new number is created by operator[] with default values and then merged, so its
            // unnamed fields keep those defaults; entries merged before a failing one stay
            // changed.
            if (!mergeEntry(value, map[static_cast<int>(number)], itemPath))
                return;
        }
    }

private:
    std::string& error_;
};

bool mergePhase(Reader& r, const Json& json, PhaseMemory& phase, const std::string& path)
{
    if (!json.isObject())
        return r.fail(path, "expected an object");
    // Phase options take nine bits, up to 0x1FF; speed takes one byte and time two.
    r.number(json, "options", phase.options, 0x1FF, path);
    r.number(json, "speed", phase.speed, kByte, path);
    r.number(json, "time", phase.time, kWord, path);
    return r.ok();
}

bool mergeSequence(Reader& r, const Json& json, SequenceMemory& s, const std::string& path)
{
    if (!json.isObject())
        return r.fail(path, "expected an object");
    r.number(json, "options", s.options, kByte, path);
    r.number(json, "speed", s.speed, kByte, path);
    r.number(json, "acceleration", s.accelerationTime, kByte, path);
    r.number(json, "time", s.agitationTime, kWord, path);
    r.number(json, "force", s.clampingForce, kWord, path);
    // Phases and messages are numbered 0 to 15; message texts hold at most 16 characters.
    r.numberedMap(json, "phases", s.phases, 15, path,
                  [&r](const Json& value, PhaseMemory& phase, const std::string& p) { return mergePhase(r, value, phase, p); });
    r.numberedMap(json, "messages", s.messages, 15, path,
                  [&r](const Json& value, std::string& text, const std::string& p) { return r.textValue(value, text, 16, p); });
    return r.ok();
}

bool mergeKey(Reader& r, const Json& json, KeyMemory& key, const std::string& path)
{
    if (!json.isObject())
        return r.fail(path, "expected an object");
    r.number(json, "code", key.code, kByte, path);
    // A given values list replaces the old one as a whole, up to 255 bytes, and only after every
    // item was read.
    if (const Json* values = json.find("values")) {
        if (!values->isArray() || values->asArray().size() > kByte)
            return r.fail(path + ".values", "expected a list of at most 255 numbers");
        std::vector<uint8_t> read;
        for (const Json& item : values->asArray()) {
            int64_t value = 0;
            if (!r.integer(item, 0, kByte, value, path + ".values"))
                return false;
            read.push_back(static_cast<uint8_t>(value));
        }
        key.values = std::move(read);
    }
    return r.ok();
}

void mergeLine(Reader& r, const Json& json, MachineMemory& m)
{
    const std::string path = "line";
    // The unit address runs from -1 to 99; -1 is the only value below zero that this field takes.
    r.number(json, "unit", m.unitAddress, 99, path, -1);
    if (const Json* ce = json.find("ce")) {
        // ce is given by its name from kCeNames, not as a number.
        if (!ce->isString() || !ceModeFromName(ce->asString(), m.ce))
            r.fail(path + ".ce", "expected \"off\", \"available\", \"zero\" or \"two\"");
    }
    r.text(json, "ceTwoCharacters", m.ceTwoCharacters, 8, path);
    // The list replaces the set as a whole only when every name (up to three characters) was read,
    // and repeated names collapse into one; the loop tests ok() first, so a value that is not a
    // list is never indexed.
    if (const Json* list = json.find("unavailable")) {
        std::set<std::string> names;
        if (!list->isArray())
            r.fail(path + ".unavailable", "expected a list of mnemonics");
        for (std::size_t i = 0; r.ok() && i < list->asArray().size(); ++i) {
            std::string name;
            if (r.textValue(list->asArray()[i], name, 3, path + ".unavailable"))
                names.insert(name);
        }
        if (r.ok())
            m.unavailable = std::move(names);
    }
    r.numbers(json, "protocolVersion", m.protocolVersion, kWord, path);
}

void mergeIdentity(Reader& r, const Json& json, MachineMemory& m)
{
    const std::string path = "identity";
    r.numbers(json, "version", m.version, kByte, path);
    r.numbers(json, "minor", m.versionMinor, 15, path);
    // Starts from the current letter and reads at most one character; an empty string passes that
    // length check but is rejected below, so the letter stays exactly one character.
    std::string letter(1, m.versionLetter);
    r.text(json, "letter", letter, 1, path);
    if (r.ok() && letter.size() == 1)
        m.versionLetter = letter[0];
    else if (r.ok())
        r.fail(path + ".letter", "expected one character");
    r.text(json, "type", m.typeText, 18, path);
}

void mergeStatus(Reader& r, const Json& json, MachineMemory& m)
{
    const std::string path = "status";
    r.number(json, "word", m.statusWord, kLong, path);
    r.number(json, "alarms", m.alarmWord, kLong, path);
    // The input, output and reading0 words take twelve bits, up to 0xFFF.
    r.number(json, "inputs", m.inputWord, 0xFFF, path);
    r.number(json, "outputs", m.outputWord, 0xFFF, path);
    r.number(json, "reading0", m.reading0, 0xFFF, path);
    r.numbers(json, "readings", m.readings, kByte, path);
    r.number(json, "encoder", m.encoderCount, kLong, path);
    r.number(json, "rpm", m.rpm, kWord, path);
    r.number(json, "rpmPerSpeedUnit", m.rpmPerSpeedUnit, kWord, path);
    r.number(json, "maxSpeed", m.maxSpeed, kByte, path);
    r.number(json, "switches", m.switchByte, kByte, path);
}

void mergeConfiguration(Reader& r, const Json& json, MachineMemory& m)
{
    if (const Json* options = r.group(json, "options", "")) {
        // Fields in the options group report errors under "options." rather than under a path
        // built from json.
        r.number(*options, "functions", m.functionWord, kLong, "options");
        r.number(*options, "language", m.language, 11, "options");
        r.number(*options, "decimal", m.decimalValue, 99, "options");
    }
    r.numbers(json, "encoderParameters", m.encoderParameters, kLong, "");
    if (const Json* lines = json.find("lines"); lines != nullptr && r.ok()) {
        // Up to m.lines.size() lines by position; each given line must be a full list, and lines
        // past the end of the given list stay as they were.
        if (!lines->isArray() || lines->asArray().size() > m.lines.size())
            r.fail("lines", "expected a list of at most 16 lines");
        for (std::size_t i = 0; r.ok() && i < lines->asArray().size(); ++i)
            r.numberList(lines->asArray()[i], m.lines[i], kWord, "lines[" + std::to_string(i) + "]");
    }
    r.numbers(json, "manual", m.manualParameters, kByte, "");
    // Float slots hold 32-bit numbers, keyed 0 to 255.
    r.numberedMap(json, "floats", m.floats, 255, "",
                  [&r](const Json& value, uint32_t& slot, const std::string& p) {
                      int64_t read = 0;
                      if (!r.integer(value, 0, kLong, read, p))
                          return false;
                      slot = static_cast<uint32_t>(read);
                      return true;
                  });
    if (const Json* counters = json.find("counters"); counters != nullptr && r.ok()) {
        std::array<uint32_t, 3> read{};
        if (r.numberList(*counters, read, kLong, "counters")) {
            // The counters must fit 6, 7 and 7 hexadecimal digits: 0xFFFFFF is the largest first
            // counter, so 0x1000000 fails and all three keep their old values.
            if (read[0] > 0xFFFFFF || read[1] > 0xFFFFFFF || read[2] > 0xFFFFFFF)
                r.fail("counters", "wider than 6, 7 and 7 hexadecimal digits");
            else
                m.counters = read;
        }
    }
    if (const Json* thresholds = json.find("thresholds"); thresholds != nullptr && r.ok()) {
        std::array<uint32_t, 3> read{};
        // Thresholds are held to the same widths as the counters.
        if (r.numberList(*thresholds, read, kLong, "thresholds")) {
            if (read[0] > 0xFFFFFF || read[1] > 0xFFFFFFF || read[2] > 0xFFFFFFF)
                r.fail("thresholds", "wider than 6, 7 and 7 hexadecimal digits");
            else
                m.thresholds = read;
        }
    }
    // Each checksum entry is a pair of 32-bit numbers, keyed 0 to 255.
    r.numberedMap(json, "checksums", m.checksums, 255, "",
                  [&r](const Json& value, std::array<uint32_t, 2>& pair, const std::string& p) {
                      return r.numberList(value, pair, kLong, p);
                  });
    r.numberedMap(json, "keys", m.keys, 255, "",
                  [&r](const Json& value, KeyMemory& key, const std::string& p) { return mergeKey(r, value, key, p); });
    if (const Json* devices = json.find("devices"); devices != nullptr && r.ok()) {
        // Up to m.devices.size() devices by position; each is merged field by field, and an item
        // that is not an object stops the list.
        if (!devices->isArray() || devices->asArray().size() > m.devices.size())
            r.fail("devices", "expected a list of at most 2 devices");
        for (std::size_t i = 0; r.ok() && i < devices->asArray().size(); ++i) {
            const Json& device = devices->asArray()[i];
            const std::string path = "devices[" + std::to_string(i) + "]";
            if (!device.isObject()) {
                r.fail(path, "expected an object");
                break;
            }
            r.flag(device, "enabled", m.devices[i].enabled, path);
            r.number(device, "count", m.devices[i].count, 15, path);
            r.text(device, "text", m.devices[i].text, 32, path);
        }
    }
}

void mergeMessages(Reader& r, const Json& json, MachineMemory& m)
{
    if (const Json* general = json.find("generalMessages"); general != nullptr && r.ok()) {
        // General messages are set by position up to m.generalMessages.size(), each at most 16
        // characters; those past the given list stay.
        if (!general->isArray() || general->asArray().size() > m.generalMessages.size())
            r.fail("generalMessages", "expected a list of at most 4 texts");
        for (std::size_t i = 0; r.ok() && i < general->asArray().size(); ++i)
            r.textValue(general->asArray()[i], m.generalMessages[i], 16, "generalMessages[" + std::to_string(i) + "]");
    }
    if (const Json* translated = r.group(json, "translated", "")) {
        // Capacity goes up to 256 and the maximum length up to 16; translated texts are checked
        // against 16 characters.
        r.number(*translated, "capacity", m.translatedCapacity, 256, "translated");
        r.number(*translated, "maxLength", m.translatedMaxLength, 16, "translated");
        r.numberedMap(*translated, "messages", m.translatedMessages, 255, "translated",
                      [&r](const Json& value, std::string& text, const std::string& p) { return r.textValue(value, text, 16, p); });
    }
}

}  // namespace

const char* ceModeName(CeMode mode)
{
    for (const CeName& entry : kCeNames) {
        if (entry.mode == mode)
            return entry.name;
    }
    // A mode missing from the table is written as "off".
    return "off";
}

bool ceModeFromName(const std::string& name, CeMode& mode)
{
    for (const CeName& entry : kCeNames) {
        if (name == entry.name) {
            mode = entry.mode;
            return true;
        }
    }
    // An unknown name leaves mode unchanged and returns false.
    return false;
}

Json memoryToJson(const MachineMemory& m)
{
    Json json;

    // Each group is created by operator[] on first use and filled in place through the reference.
    Json& line = json["line"];
    line["unit"] = Json(m.unitAddress);
    line["ce"] = Json(ceModeName(m.ce));
    line["ceTwoCharacters"] = Json(m.ceTwoCharacters);
    Json::Array unavailable;
    for (const std::string& name : m.unavailable)
        unavailable.emplace_back(name);
    line["unavailable"] = Json(std::move(unavailable));
    // Fixed-size arrays are written in full, so their lists have the lengths numberList demands
    // when they are read back.
    line["protocolVersion"] = numberArray(m.protocolVersion);

    Json& identity = json["identity"];
    identity["version"] = numberArray(m.version);
    identity["letter"] = Json(std::string(1, m.versionLetter));
    identity["minor"] = numberArray(m.versionMinor);
    identity["type"] = Json(m.typeText);

    Json& status = json["status"];
    status["word"] = Json(m.statusWord);
    status["alarms"] = Json(m.alarmWord);
    status["inputs"] = Json(static_cast<uint32_t>(m.inputWord));
    status["outputs"] = Json(static_cast<uint32_t>(m.outputWord));
    status["reading0"] = Json(static_cast<uint32_t>(m.reading0));
    status["readings"] = numberArray(m.readings);
    status["encoder"] = Json(m.encoderCount);
    status["rpm"] = Json(static_cast<uint32_t>(m.rpm));
    status["rpmPerSpeedUnit"] = Json(static_cast<uint32_t>(m.rpmPerSpeedUnit));
    status["maxSpeed"] = Json(static_cast<uint32_t>(m.maxSpeed));
    status["switches"] = Json(static_cast<uint32_t>(m.switchByte));

    Json& options = json["options"];
    options["functions"] = Json(m.functionWord);
    options["language"] = Json(static_cast<uint32_t>(m.language));
    options["decimal"] = Json(static_cast<uint32_t>(m.decimalValue));
    json["encoderParameters"] = numberArray(m.encoderParameters);
    Json::Array lines;
    for (const auto& values : m.lines)
        lines.push_back(numberArray(values));
    json["lines"] = Json(std::move(lines));
    json["manual"] = numberArray(m.manualParameters);
    json["floats"] = numberedMap(m.floats, [](uint32_t value) { return Json(value); });
    json["counters"] = numberArray(m.counters);
    json["thresholds"] = numberArray(m.thresholds);
    json["checksums"] = numberedMap(m.checksums, [](const std::array<uint32_t, 2>& pair) { return numberArray(pair); });
    json["keys"] = numberedMap(m.keys, [](const KeyMemory& key) {
        Json item;
        item["code"] = Json(static_cast<uint32_t>(key.code));
        item["values"] = numberArray(key.values);
        return item;
    });
    Json::Array devices;
    for (const DeviceMemory& device : m.devices) {
        Json item;
        item["enabled"] = Json(device.enabled);
        item["count"] = Json(static_cast<uint32_t>(device.count));
        item["text"] = Json(device.text);
        devices.push_back(std::move(item));
    }
    json["devices"] = Json(std::move(devices));

    Json::Array general;
    for (const std::string& text : m.generalMessages)
        general.emplace_back(text);
    json["generalMessages"] = Json(std::move(general));
    Json& translated = json["translated"];
    translated["capacity"] = Json(m.translatedCapacity);
    translated["maxLength"] = Json(m.translatedMaxLength);
    translated["messages"] = numberedMap(m.translatedMessages, [](const std::string& text) { return Json(text); });

    json["sequences"] = numberedMap(m.sequences, sequenceToJson);
    // Of the firmware state only downloadEnabled goes here; the rest appears under "running".
    json["firmware"]["downloadEnabled"] = Json(m.firmware.downloadEnabled);

    // What the machine is doing; shown by "get", ignored when merged.
    Json& running = json["running"];
    running["cycle"] = Json(m.cycle.running);
    running["sequence"] = Json(m.cycle.sequence);
    running["phase"] = Json(m.cycle.phase);
    running["remaining"] = Json(m.cycle.remainingTicks);
    running["speed"] = Json(m.cycle.speed);
    running["downloadMode"] = Json(m.firmware.downloadMode);
    running["firmwareRecords"] = Json(m.firmware.receivedRecords);
    running["firmwareDownloads"] = Json(m.firmware.completedDownloads);
    running["firmwareError"] = Json(static_cast<uint32_t>(m.firmware.lastError));
    running["resets"] = Json(m.resets);
    return json;
}

bool mergeMemory(const Json& json, MachineMemory& m, std::string& error)
{
    // The error string is cleared first, since the Reader treats any text in it as an earlier
    // failure.
    error.clear();
    Reader r(error);
    if (!json.isObject())
        return r.fail("state", "expected an object");
    // Groups are merged in a fixed order (line, identity, status, configuration, messages,
    // sequences, firmware), and an error in one leaves the later ones untouched.
    if (const Json* line = r.group(json, "line", ""))
        mergeLine(r, *line, m);
    if (const Json* identity = r.group(json, "identity", ""))
        mergeIdentity(r, *identity, m);
    if (const Json* status = r.group(json, "status", ""))
        mergeStatus(r, *status, m);
    mergeConfiguration(r, json, m);
    mergeMessages(r, json, m);
    // Sequences are numbered 0 to 255.
    r.numberedMap(json, "sequences", m.sequences, 255, "",
                  [&r](const Json& value, SequenceMemory& s, const std::string& p) { return mergeSequence(r, value, s, p); });
    if (const Json* firmware = r.group(json, "firmware", ""))
        r.flag(*firmware, "downloadEnabled", m.firmware.downloadEnabled, "firmware");
    return r.ok();
}

Json faultsToJson(const Faults& f)
{
    // Writes every fault setting under the names mergeFaults reads; each result code becomes an
    // object with code and count.
    Json json;
    Json::Array only;
    for (const std::string& name : f.onlyMnemonics)
        only.emplace_back(name);
    json["onlyMnemonics"] = Json(std::move(only));
    json["silenceNext"] = Json(f.silenceNext);
    json["silenceEvery"] = Json(f.silenceEvery);
    json["silencePercent"] = Json(f.silencePercent);
    json["silenceSeed"] = Json(f.silenceSeed);
    json["wrongEcho"] = Json(f.wrongEcho);
    json["wrongEchoCount"] = Json(f.wrongEchoCount);
    Json::Object codes;
    for (const auto& [mnemonic, fault] : f.resultCodes) {
        Json item;
        item["code"] = Json(fault.code);
        item["count"] = Json(fault.count);
        codes[mnemonic] = std::move(item);
    }
    json["resultCodes"] = Json(std::move(codes));
    json["truncateTo"] = Json(f.truncateTo);
    json["truncateCount"] = Json(f.truncateCount);
    json["truncatePercent"] = Json(f.truncatePercent);
    json["garbage"] = Json(f.garbage);
    json["garbageCount"] = Json(f.garbageCount);
    json["garbagePercent"] = Json(f.garbagePercent);
    json["delayMs"] = Json(f.delayMs);
    json["baudRate"] = Json(f.baudRate);
    return json;
}

bool mergeFaults(const Json& json, Faults& f, std::string& error)
{
    error.clear();
    Reader r(error);
    if (!json.isObject())
        return r.fail("faults", "expected an object");
    // Counts reach the largest int; those read with a minimum of -1 also take -1.
    constexpr int64_t kCountMax = std::numeric_limits<int>::max();
    const std::string path = "faults";
    // The mnemonic list replaces the old one only after every name was read; a bad name returns at
    // once.
    if (const Json* only = json.find("onlyMnemonics")) {
        std::set<std::string> names;
        if (!only->isArray())
            return r.fail(path + ".onlyMnemonics", "expected a list of mnemonics");
        for (const Json& item : only->asArray()) {
            std::string name;
            if (!r.textValue(item, name, 3, path + ".onlyMnemonics"))
                return false;
            names.insert(name);
        }
        f.onlyMnemonics = std::move(names);
    }
    r.number(json, "silenceNext", f.silenceNext, kCountMax, path);
    r.number(json, "silenceEvery", f.silenceEvery, kCountMax, path);
    r.number(json, "silencePercent", f.silencePercent, 100, path);
    r.number(json, "silenceSeed", f.silenceSeed, kLong, path);
    r.text(json, "wrongEcho", f.wrongEcho, 3, path);
    r.number(json, "wrongEchoCount", f.wrongEchoCount, kCountMax, path, -1);
    if (const Json* codes = r.group(json, "resultCodes", "faults")) {
        for (const auto& [mnemonic, value] : codes->asObject()) {
            const std::string itemPath = path + ".resultCodes." + mnemonic;
            // null removes the fault for that mnemonic; this check comes before the length check.
            if (value.isNull()) {
                f.resultCodes.erase(mnemonic);
                continue;
            }
            if (mnemonic.empty() || mnemonic.size() > 3)
                return r.fail(itemPath, "expected a mnemonic of two or three characters");
            // Starts from the existing fault for this mnemonic, or a default one, so a bare code
            // like {"RV":50} keeps the current count, and an object may change code and count
            // separately.
            ResultCodeFault fault = f.resultCodes.count(mnemonic) ? f.resultCodes[mnemonic] : ResultCodeFault{};
            int64_t code = 0;
            if (value.isNumber() || value.isString()) {
                if (!r.integer(value, 0, kByte, code, itemPath))
                    return false;
                fault.code = static_cast<int>(code);
            } else if (value.isObject()) {
                r.number(value, "code", fault.code, kByte, itemPath);
                r.number(value, "count", fault.count, kCountMax, itemPath, -1);
            } else {
                return r.fail(itemPath, "expected a code or {\"code\":..,\"count\":..}");
            }
            // An error inside the object form stops before the fault is stored.
            if (!r.ok())
                return false;
            f.resultCodes[mnemonic] = fault;
        }
    }
    r.number(json, "truncateTo", f.truncateTo, kCountMax, path, -1);
    r.number(json, "truncateCount", f.truncateCount, kCountMax, path, -1);
    r.number(json, "truncatePercent", f.truncatePercent, 100, path);
    // Garbage text may be up to 1024 characters.
    r.text(json, "garbage", f.garbage, 1024, path);
    r.number(json, "garbageCount", f.garbageCount, kCountMax, path, -1);
    r.number(json, "garbagePercent", f.garbagePercent, 100, path);
    // The delay goes up to 600000 ms and the baud rate up to 10000000; both take 0.
    r.number(json, "delayMs", f.delayMs, 600000, path);
    r.number(json, "baudRate", f.baudRate, 10000000, path);
    return r.ok();
}

}  // namespace mixersim
