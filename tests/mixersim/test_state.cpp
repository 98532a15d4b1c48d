// The JSON the simulator reads and writes: its own reader and writer, the
// machine memory and fault settings as JSON, the control commands and the
// state file.
#include "Json.h"
#include "SimTestSupport.h"
#include "Simulator.h"
#include "StateJson.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace mixersim;

namespace {

MachineMemory fullMemory()
{
    MachineMemory m;
    m.unitAddress = 12;
    m.ce = CeMode::TwoCharacters;
    m.ceTwoCharacters = "10";
    m.unavailable = {"RD", "SPO"};
    m.protocolVersion = {2, 7};
    m.version = {1, 2, 3};
    m.versionLetter = 'q';
    m.versionMinor = {4, 15};
    // Quotes and the byte 0xE9 make the writer escape characters in an identity string.
    m.typeText = "TYPE \"18\" \xE9 CHARS";
    m.statusWord = 0xC0000001;
    m.alarmWord = 0x00100000;
    m.inputWord = 0x3FF;
    m.outputWord = 0x1FF;
    m.reading0 = 4095;
    m.readings = {1, 2, 3, 255};
    m.encoderCount = 0xFFFFFFFF;
    m.rpm = 1450;
    m.switchByte = 0xD2;
    m.functionWord = 0x3F;
    m.language = 11;
    m.decimalValue = 99;
    m.encoderParameters = {0xFFFFFFFF, 2, 3, 4};
    m.lines[15] = {1, 2, 3, 0xFFFF};
    m.manualParameters = {10, 200};
    m.floats = {{0, 0x3F800000}, {255, 1}};
    // 0xFFFFFF is the largest first counter merge accepts; 16777216 is refused under "counters".
    m.counters = {0xFFFFFF, 0xFFFFFFF, 1};
    m.thresholds = {1, 2, 0xFFFFFFF};
    m.checksums = {{3, {0xDEADBEEF, 0x12345678}}};
    m.keys = {{0, KeyMemory{1, {1, 2, 3, 4, 5, 6, 7, 8}}}, {254, KeyMemory{2, {}}}};
    m.devices[1] = DeviceMemory{true, 3, "A;B;C;\r\n"};
    m.generalMessages = {"ONE", "", "THREE           ", "\x01\x7F\xFF"};
    m.translatedCapacity = 256;
    m.translatedMaxLength = 12;
    m.translatedMessages = {{0, "ZERO"}, {255, "LAST"}};
    SequenceMemory s;
    s.options = 0x21;
    s.speed = 200;
    s.accelerationTime = 4;
    s.agitationTime = 65535;
    s.clampingForce = 400;
    s.phases = {{0, PhaseMemory{0x1FF, 255, 65535}}, {15, PhaseMemory{0, 0, 0}}};
    s.messages = {{0, "FIRST MESSAGE   "}, {1, "second"}};
    m.sequences = {{255, s}, {1, SequenceMemory{}}};
    m.firmware.downloadEnabled = false;
    return m;
}

}  // namespace

TEST(Json, ReadsAndWritesValues)
{
    const std::pair<std::string, std::string> cases[] = {
        {R"( {"b":[1, -2.5, true, false, null], "a":"x\"\\\/\n"} )", R"({"a":"x\"\\/\n","b":[1,-2.5,true,false,null]})"},
        {R"("\u00e9\u20ac\ud83d\ude00")", "\"\\u00E9\\u00E2\\u0082\\u00AC\\u00F0\\u009F\\u0098\\u0080\""},
        {"4294967295", "4294967295"},
        {"[]", "[]"},
        {"{}", "{}"},
    };
    for (const auto& [text, dumped] : cases) {
        std::string error;
        const std::optional<Json> json = Json::parse(text, &error);
        ASSERT_TRUE(json) << text << ": " << error;
        EXPECT_EQ(json->dump(), dumped) << text;
        // The second parse sees only single-byte escapes, so a second round trip gives the same
        // text.
        EXPECT_EQ(Json::parse(json->dump())->dump(), dumped) << "round trip of " << text;
    }
    // An 8-bit character is one byte, written back as the same escape.
    EXPECT_EQ(Json::parse(R"("\u00e9")")->asString(), "\xE9");
}

TEST(Json, RefusesMalformedText)
{
    // One hundred nested arrays are refused, so the reader limits nesting depth below that.
    const std::string deep = std::string(100, '[') + std::string(100, ']');
    for (const std::string& text : {std::string("{"), std::string("[1,]"), std::string("nul"), std::string("\"abc"),
                                    std::string("{\"a\" 1}"), std::string("1 2"), std::string("\"\\x\""),
                                    std::string("\"\\ud800\""), std::string("-"), std::string(""), deep}) {
        std::string error;
        // Every refusal must also leave a non-empty error message.
        EXPECT_FALSE(Json::parse(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(StateJson, MemoryRoundTripsThroughText)
{
    const MachineMemory original = fullMemory();
    // The text is indented with dump(2), so the reader has to accept whitespace; the comparison
    // uses the compact dumps.
    const std::string text = memoryToJson(original).dump(2);
    MachineMemory loaded;
    std::string error;
    ASSERT_TRUE(mergeMemory(*Json::parse(text), loaded, error)) << error;
    EXPECT_EQ(memoryToJson(loaded).dump(), memoryToJson(original).dump());
    // Control bytes and 0xFF in a string survive the trip.
    EXPECT_EQ(loaded.generalMessages[3], "\x01\x7F\xFF");
    EXPECT_EQ(loaded.sequences.at(255).phases.at(0).options, 0x1FF);
}

TEST(StateJson, MergeChangesOnlyWhatItNamesAndReportsBadValues)
{
    MachineMemory m = fullMemory();
    std::string error;
    // A null deletes an entry (sequence 1, phase 15). A number may also be given as a hex string
    // such as "0xC0000001".
    ASSERT_TRUE(mergeMemory(*Json::parse(R"({"sequences":{"1":null,"255":{"speed":7,"phases":{"15":null}}},
                                             "status":{"word":"0xC0000001"},"keys":{"0":{"code":9}}})"),
                            m, error)) << error;
    EXPECT_EQ(m.sequences.count(1), 0u);
    EXPECT_EQ(m.sequences.at(255).speed, 7);
    EXPECT_EQ(m.sequences.at(255).clampingForce, 400) << "not named, not changed";
    EXPECT_EQ(m.sequences.at(255).phases.count(15), 0u);
    EXPECT_EQ(m.keys.at(0).code, 9);
    // Changing a key's code leaves its values alone.
    EXPECT_EQ(m.keys.at(0).values.size(), 8u);

    const std::pair<std::string, std::string> bad[] = {
        {R"({"sequences":{"256":{}}})", "sequences.256"},
        {R"({"sequences":{"3":{"phases":{"16":{}}}}})", "sequences.3.phases.16"},
        {R"({"status":{"alarms":-1}})", "status.alarms"},
        {R"({"status":{"alarms":1.5}})", "status.alarms"},
        {R"({"identity":{"type":"NINETEEN CHARACTERS"}})", "identity.type"},
        {R"({"line":{"ce":"sometimes"}})", "line.ce"},
        {R"({"counters":[16777216,0,0]})", "counters"},
        {R"({"lines":[[1,2,3]]})", "lines[0]"},
        {R"({"options":{"language":12}})", "options.language"},
        {R"({"devices":[{"enabled":1}]})", "devices[0].enabled"},
        {R"({"translated":{"messages":{"1":"SEVENTEEN CHARS!!"}}})", "translated.messages.1"},
        {R"([1])", "state"},
    };
    for (const auto& [text, path] : bad) {
        MachineMemory target;
        EXPECT_FALSE(mergeMemory(*Json::parse(text), target, error)) << text;
        // rfind with position 0 is a prefix test: the error must start with the path and a colon.
        // Object members are joined by dots, and array items use [i]. A root that is not an object
        // is reported as "state".
        EXPECT_EQ(error.rfind(path + ":", 0), 0u) << text << " -> " << error;
    }
}

TEST(StateJson, FaultSettings)
{
    Faults f;
    std::string error;
    ASSERT_TRUE(mergeFaults(*Json::parse(R"({"resultCodes":{"RV":50,"SS":{"code":59,"count":2}},
                                             "silenceEvery":3,"onlyMnemonics":["RV"],"garbage":"\u0000x"})"),
                            f, error)) << error;
    EXPECT_EQ(f.resultCodes.at("RV").code, 50);
    EXPECT_EQ(f.resultCodes.at("RV").count, -1);
    EXPECT_EQ(f.resultCodes.at("SS").count, 2);
    EXPECT_EQ(f.garbage, std::string("\0x", 2));
    ASSERT_TRUE(mergeFaults(*Json::parse(R"({"resultCodes":{"RV":null}})"), f, error));
    EXPECT_EQ(f.resultCodes.count("RV"), 0u);
    Faults copy;
    // Writing the faults out and merging them into default Faults gives the same JSON back.
    ASSERT_TRUE(mergeFaults(faultsToJson(f), copy, error)) << error;
    EXPECT_EQ(faultsToJson(copy).dump(), faultsToJson(f).dump());
    // Percentages above 100 are refused while 0 is accepted, and result codes above 255 are
    // refused.
    EXPECT_FALSE(mergeFaults(*Json::parse(R"({"silencePercent":101})"), f, error));
    EXPECT_FALSE(mergeFaults(*Json::parse(R"({"garbagePercent":101})"), f, error));
    ASSERT_TRUE(mergeFaults(*Json::parse(R"({"truncatePercent":0})"), f, error));
    EXPECT_EQ(f.truncatePercent, 0);
    EXPECT_FALSE(mergeFaults(*Json::parse(R"({"resultCodes":{"RV":256}})"), f, error));
}

TEST(Control, CommandsAndTheirErrors)
{
    // Answers are compact JSON with sorted keys, so "error" precedes "ok".
    Simulator sim;  // control works without the line
    const std::pair<std::string, std::string> cases[] = {
        {R"({"cmd":"set","state":{"sequences":{"4":{"options":1,"time":10}}}})", R"({"ok":true})"},
        {R"({"cmd":"start","sequence":4})", R"({"ok":true,"result":0})"},
        {R"({"cmd":"start","sequence":9})", R"({"ok":true,"result":58})"},
        {R"({"cmd":"tick","count":5})", R"({"ok":true})"},
        {R"({"cmd":"bit","word":"inputs","bit":9,"on":true})", R"({"ok":true})"},
        {R"({"cmd":"bit","word":"inputs","bit":12})", R"({"error":"\"bit\" out of range for inputs","ok":false})"},
        {R"({"cmd":"bit","word":"nothing","bit":1})",
         R"({"error":"\"word\" must be status, alarms, inputs, outputs or switches","ok":false})"},
        {R"({"cmd":"set","state":{"status":{"rpm":5},"sequences":{"4":{"speed":999}}}})",
         R"({"error":"sequences.4.speed: expected a whole number from 0 to 255","ok":false})"},
        {R"({"cmd":"save"})", R"({"error":"no state file given","ok":false})"},
        {R"({"cmd":"launch"})", R"({"error":"unknown command \"launch\"","ok":false})"},
        {R"({"command":"get"})", R"({"error":"expected an object with \"cmd\"","ok":false})"},
    };
    for (const auto& [request, answer] : cases)
        EXPECT_EQ(sim.control(request), answer) << request;
    // Sequence 4 has time 10, and five ticks leave 5; bit 9 sets inputWord to 0x200.
    const MachineMemory m = sim.memory();
    EXPECT_TRUE(m.cycle.running);
    EXPECT_EQ(m.cycle.remainingTicks, 5u);
    EXPECT_EQ(m.inputWord, 1u << 9);
    // The valid rpm part of the refused set was not applied either, so a set is all or nothing.
    EXPECT_EQ(m.rpm, 0) << "a refused set changes nothing";

    EXPECT_EQ(sim.control(R"({"cmd":"halt"})"), R"({"ok":true})");
    EXPECT_FALSE(sim.memory().cycle.running);
    EXPECT_NE(sim.control(R"({"cmd":"faults","set":{"silenceNext":2}})").find(R"("silenceNext":2)"), std::string::npos);
    EXPECT_EQ(sim.faults().silenceNext, 2);
    sim.control(R"({"cmd":"faults","clear":true})");
    EXPECT_EQ(sim.faults().silenceNext, 0);

    sim.updateMemory([](MachineMemory& memory) { memory.ce = CeMode::Available; });
    // Reset empties the machine memory but keeps the line settings such as the CE mode.
    EXPECT_EQ(sim.control(R"({"cmd":"reset"})"), R"({"ok":true})");
    EXPECT_TRUE(sim.memory().sequences.empty());
    EXPECT_EQ(sim.memory().ce, CeMode::Available) << "the line settings stay";
}

TEST(Control, StateFileIsSavedAndLoadedAgain)
{
    // The temporary directory holds both the port files and the state file.
    simtest::TempDir dir;
    Options options;
    options.portDir = dir.path();
    options.stateFile = dir.file("state.json");
    std::string saved;
    {
        Simulator sim(options);
        ASSERT_TRUE(sim.start()) << sim.lastError();
        sim.setMemory(fullMemory());
        EXPECT_EQ(sim.control(R"({"cmd":"save"})"), R"({"ok":true})");
        saved = memoryToJson(sim.memory()).dump();
    }
    Simulator again(options);
    ASSERT_TRUE(again.start()) << again.lastError();
    // The second simulator loads the saved file on start and reproduces the memory exactly.
    EXPECT_EQ(memoryToJson(again.memory()).dump(), saved);

    // A truncated object makes start fail, and lastError names the file as not a valid state file.
    std::ofstream(options.stateFile) << "{\"status\": ";
    Simulator broken(options);
    EXPECT_FALSE(broken.start());
    EXPECT_NE(broken.lastError().find("not a valid state file"), std::string::npos) << broken.lastError();
}
