// Machine configuration against the simulated machine: the options word and
// dip switches, the range checks made before any traffic, and round trips of
// every kind of configuration data.

#include "RecordNames.h"
#include "SimulatorFixture.h"


#include <gtest/gtest.h>

#include <cstring>

using Names = std::vector<std::string>;

namespace {

// Commands go straight out, with no pending probe in front of them.
class ConfigTest : public DirectSimulatorTest {};

} // namespace

TEST_F(ConfigTest, SwitchByteDecoding)
{
    // One switch byte, with the mixer type, download speed and switch-driven option flags the
    // library must decode from it.
    struct SwitchCase {
        uint8_t switches;
        MIXER_TYPE type;
        FM_DOWN_SPEED speed;
        Names set;
    };
    const SwitchCase cases[] = {
        {0xD2, PELLIX, BAUDRATE_115200, {"StartingRotation", "DefaultValues", "DownloadFirmware"}},
        {0x07, DUNA, BAUDRATE_19200, {}},
        {0x00, ORBA, BAUDRATE_19200, {}},
        {0x28, ORBA, BAUDRATE_38400, {}},   // bit 3 is not interpreted here
        {0x60, ORBA, UNKNOWN_SPPED, {"DefaultValues"}},
        {0x05, UNKNOWN_MIXER, BAUDRATE_19200, {}},
        {0x01, UNKNOWN_MIXER, BAUDRATE_19200, {}},
    };
    // Set once for all cases; each case then changes only the switch byte, so the function-word
    // flags, language and decimal value stay the same throughout.
    Memory([](mixersim::MachineMemory& m) {
        m.functionWord = 0x29;   // door opening, full keyboard, manual working
        m.language = 3;
        m.decimalValue = 42;
    });
    CMixerCommand& mixer = OpenLink();
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.switches));
        Memory([&c](mixersim::MachineMemory& m) { m.switchByte = c.switches; });
        // J21_Pwm starts true but is absent from the expected list, so the read must overwrite
        // every option field, not just set the ones it finds.
        Mixer_Options options = WithFields<Mixer_Options>({"J21_Pwm"});
        DISPLAY_LANGAUGE language = ENGLISH;
        int decimal = 0;
        ASSERT_EQ(mixer.ReadOptionMachine(&options, &language, &decimal), PROT_OK);
        EXPECT_EQ(options.MixerType, c.type);
        EXPECT_EQ(options.Fm_Speed, c.speed);
        Names expected = c.set;
        // Appended after the switch flags because SetFields reports table order, where
        // StartingRotation, DefaultValues and DownloadFirmware come before PlatesOpeningWithDoor.
        expected.insert(expected.end(), {"PlatesOpeningWithDoor", "FullKeyboard", "ManualWorking"});
        EXPECT_EQ(SetFields(options), expected);
        // The machine's language value 3 reads back as GERMAN.
        EXPECT_EQ(language, GERMAN);
        EXPECT_EQ(decimal, 42);   // sent as two decimal digits
    }
}

TEST_F(ConfigTest, OptionsWriteOnlyTheOptionalFunctions)
{
    CMixerCommand& mixer = OpenLink();
    Mixer_Options options = WithFields<Mixer_Options>({"FullKeyboard", "DownloadFirmware"});
    options.MixerType = DUNA;
    EXPECT_EQ(mixer.SetOptionMachine(&options, GERMAN, 5), PROT_OK);
    // A null options pointer is refused before any traffic, so the next check sees exactly one
    // request.
    EXPECT_EQ(mixer.SetOptionMachine(nullptr, GERMAN, 5), PROT_NULL_POINTER);
    // "00000008" carries FullKeyboard alone; DownloadFirmware and MixerType do not reach the
    // options word. Then come "03" for GERMAN and "05" for the decimal value.
    EXPECT_EQ(TakeRequests(), Names{"SO 000000080305"});

    const Mixer_Options all = WithFields<Mixer_Options>(
        {"PlatesOpeningWithDoor", "PellixPlatesOpening", "J21_Pwm", "FullKeyboard", "TrimmerWorking", "ManualWorking"});
    EXPECT_EQ(mixer.SetOptionMachine(&all, JAPANESE, 99), PROT_OK);
    const mixersim::MachineMemory m = sim().memory();
    // All six optional functions together make 0x3F, and JAPANESE is stored as 11.
    EXPECT_EQ(m.functionWord, 0x3Fu);
    EXPECT_EQ(m.language, 11);
    EXPECT_EQ(m.decimalValue, 99);
    Mixer_Options read;
    ASSERT_EQ(mixer.ReadOptionMachine(&read, nullptr, nullptr), PROT_OK);
    // Reading the word back yields the same six flags, so writing and reading agree bit for bit.
    EXPECT_EQ(SetFields(read), SetFields(all));
}

TEST_F(ConfigTest, RangeChecksSendNothing)
{
    CMixerCommand& mixer = OpenLink();
    int a = 0, b = 0, c = 0, d = 0, count = 0;
    unsigned long u = 0;
    // Only the middle value, 256, is out of range, so the check has to look at every value, not
    // just the first.
    const int values[] = {1, 256, 3};
    // Elements of a braced list are evaluated in order, so index i in the failure message is the
    // i-th call here. The first threshold is rejected at 16777216 and the other two at 268435456,
    // one past the maxima that NumbersRoundTrip accepts.
    const int checks[] = {
        mixer.ReadLine(16, &a, &b, &c, &d),
        mixer.ReadLine(-1, &a, &b, &c, &d),
        mixer.SetManualParam(256, 0),
        mixer.SetManualParam(0, 256),
        mixer.ReadFloat(256, &u),
        mixer.SetFloat(256, 1),
        mixer.SetFloat(-1, 1),
        mixer.SetThreshold(16777216, 0, 0),
        mixer.SetThreshold(0, 268435456, 0),
        mixer.SetThreshold(0, 0, 268435456),
        mixer.SetThreshold(-1, 0, 0),
        mixer.ReadChecksum(256, &u, &u),
        mixer.SetChecksum(256, 1, 2),
        mixer.ReadKey(256, 10, &a, &count, nullptr),
        mixer.SetKey(256, 0, 0, nullptr),
        mixer.SetKey(1, 256, 0, nullptr),
        mixer.SetKey(1, 0, 256, nullptr),
        mixer.SetKey(1, 0, 3, values),   // the second value is too big
        mixer.SetDevice(static_cast<MIXER_DEVICE_TYPE>(2), true, 1, "A;"),
        mixer.SetDevice(MIXER_DEVICE_0, true, 16, "A;"),
        mixer.SetDevice(MIXER_DEVICE_0, true, 1, "123456789012345678901234567890123"),
    };
    for (size_t i = 0; i < std::size(checks); ++i)
        EXPECT_EQ(checks[i], PROT_PARAMETER_ERROR) << "check " << i;
    EXPECT_EQ(mixer.ReadKey(1, 10, &a, nullptr, nullptr), PROT_NULL_POINTER);
    EXPECT_EQ(mixer.SetDevice(MIXER_DEVICE_0, true, 1, nullptr), PROT_NULL_POINTER);
    EXPECT_EQ(mixer.SetKey(1, 0, 2, nullptr), PROT_NULL_POINTER);
    // Any frame here would show a check that let a call reach the line.
    EXPECT_TRUE(TakeFrames().empty());
}

TEST_F(ConfigTest, NumbersRoundTrip)
{
    CMixerCommand& mixer = OpenLink();
    // Encoder parameters travel in the order 3, 2, 1, 4.
    ASSERT_EQ(mixer.SetEncoderParameters(0x1111, 0x2222, 0x33334444, 0x5555), PROT_OK);
    EXPECT_EQ(TakeRequests(), Names{"SH 11112222333344445555"});
    EXPECT_EQ(sim().memory().encoderParameters, (std::array<uint32_t, 4>{0x33334444, 0x2222, 0x1111, 0x5555}));
    unsigned long p1 = 0, p2 = 0, p3 = 0, p4 = 0;
    ASSERT_EQ(mixer.ReadEncoderParameters(&p1, &p2, &p3, &p4), PROT_OK);
    // Reading returns the stored order, so p1 receives what was passed as the third argument.
    EXPECT_EQ((std::vector<unsigned long>{p1, p2, p3, p4}),
              (std::vector<unsigned long>{0x33334444, 0x2222, 0x1111, 0x5555}));

    for (int line : {0, 4, 15}) {
        ASSERT_EQ(mixer.SetLine(line, line, 0xFFFF, 2, 0x1234), PROT_OK);
        int v[4] = {-1, -1, -1, -1};
        ASSERT_EQ(mixer.ReadLine(line, &v[0], &v[1], &v[2], &v[3]), PROT_OK);
        EXPECT_EQ(std::vector<int>(v, v + 4), (std::vector<int>{line, 0xFFFF, 2, 0x1234})) << line;
    }

    int manual1 = 0, manual2 = 0;
    ASSERT_EQ(mixer.SetManualParam(12, 255), PROT_OK);
    ASSERT_EQ(mixer.ReadManualParam(&manual1, &manual2), PROT_OK);
    EXPECT_EQ(manual1, 12);
    EXPECT_EQ(manual2, 255);

    for (int slot : {0, 9, 255}) {
        unsigned long value = 0;
        // Subtracting the slot gives each slot its own value, so a read from the wrong slot would
        // show.
        ASSERT_EQ(mixer.SetFloat(slot, 0xDEADBEEFul - slot), PROT_OK);
        ASSERT_EQ(mixer.ReadFloat(slot, &value), PROT_OK);
        EXPECT_EQ(value, 0xDEADBEEFul - slot);
    }

    unsigned long c1 = 0, c2 = 0, c3 = 0;
    ASSERT_EQ(mixer.SetNumberCycle(0xFFFFFF, 0xFFFFFFF, 1), PROT_OK);
    ASSERT_EQ(mixer.ReadNumberCycle(&c1, &c2, &c3), PROT_OK);
    EXPECT_EQ((std::vector<unsigned long>{c1, c2, c3}), (std::vector<unsigned long>{0xFFFFFF, 0xFFFFFFF, 1}));
    int t1 = 0, t2 = 0, t3 = 0;
    ASSERT_EQ(mixer.SetThreshold(16777215, 268435455, 7), PROT_OK);
    ASSERT_EQ(mixer.ReadThreshold(&t1, &t2, &t3), PROT_OK);
    EXPECT_EQ((std::vector<int>{t1, t2, t3}), (std::vector<int>{16777215, 268435455, 7}));
    // The last request of the batch is the threshold read, sent with an empty data part.
    EXPECT_EQ(TakeRequests().back(), "Rn ");

    unsigned long s1 = 0, s2 = 0;
    ASSERT_EQ(mixer.SetChecksum(255, 0x89ABCDEF, 0x01234567), PROT_OK);
    ASSERT_EQ(mixer.ReadChecksum(255, &s1, &s2), PROT_OK);
    EXPECT_EQ(s1, 0x89ABCDEFul);
    EXPECT_EQ(s2, 0x01234567ul);
}

TEST_F(ConfigTest, KeysWithTheirValues)
{
    CMixerCommand& mixer = OpenLink();
    const int eight[] = {1, 2, 3, 4, 5, 6, 7, 255};
    ASSERT_EQ(mixer.SetKey(0x10, 5, 8, eight), PROT_OK);
    const Names requests = TakeRequests();
    ASSERT_EQ(requests.size(), 1u);
    // Key 10, code 05 and count 08 take 6 characters, and the eight values take two hex digits
    // each, 16 more.
    EXPECT_EQ(requests[0], "SK 10050801020304050607FF");   // 22 characters of data

    const int three[] = {9, 8, 7};
    ASSERT_EQ(mixer.SetKey(1, 0x22, 3, three), PROT_OK);
    int code = 0, count = 0;
    int values[4] = {-1, -1, -1, -1};
    ASSERT_EQ(mixer.ReadKey(1, 3, &code, &count, values), PROT_OK);
    EXPECT_EQ(code, 0x22);
    EXPECT_EQ(count, 3);
    // With 3 values and room for 3, the fourth element is left as it was.
    EXPECT_EQ(std::vector<int>(values, values + 4), (std::vector<int>{9, 8, 7, -1}));

    const int five[] = {1, 2, 3, 4, 5};
    ASSERT_EQ(mixer.SetKey(2, 1, 5, five), PROT_OK);
    std::fill(std::begin(values), std::end(values), -1);
    // Five stored values do not fit a room of 4. The count is still reported, but no value is
    // written.
    EXPECT_EQ(mixer.ReadKey(2, 4, &code, &count, values), PROT_PARAMETER_ERROR);
    EXPECT_EQ(count, 5);
    EXPECT_EQ(std::vector<int>(values, values + 4), (std::vector<int>{-1, -1, -1, -1}));   // untouched

    // Key 200 passes the range check that rejects 256, yet gets PROT_NUM_KEY_ERROR rather than
    // PROT_OK.
    EXPECT_EQ(mixer.ReadKey(200, 100, &code, &count, values), PROT_NUM_KEY_ERROR);
}

TEST_F(ConfigTest, DeviceTextsAndTheirCounts)
{
    CMixerCommand& mixer = OpenLink();
    Memory([](mixersim::MachineMemory& m) { m.devices[0] = {true, 2, "A;B;"}; });
    bool enabled = false;
    int count = -1;
    char text[KOVRIN_DEVICE_TEXT_SIZE] = "old";
    ASSERT_EQ(mixer.ReadDevice(MIXER_DEVICE_0, &enabled, &count, text), PROT_OK);
    EXPECT_TRUE(enabled);
    EXPECT_EQ(count, 2);
    EXPECT_STREQ(text, "A;B;");

    Memory([](mixersim::MachineMemory& m) { m.devices[0].count = 3; });
    // A count of 3 against a text holding two items is refused.
    EXPECT_EQ(mixer.ReadDevice(MIXER_DEVICE_0, &enabled, &count, text), PROT_VALUE_ERROR);

    // Items end at the first carriage return; an unfinished item is dropped.
    Memory([](mixersim::MachineMemory& m) { m.devices[1] = {false, 2, "12;x;\r9;half"}; });
    ASSERT_EQ(mixer.ReadDevice(MIXER_DEVICE_1, &enabled, &count, text), PROT_OK);
    EXPECT_FALSE(enabled);
    EXPECT_STREQ(text, "12;x;");

    const std::string full = "abcdefg;abcdefg;abcdefg;abcdefg;";   // 32 characters, 4 items
    // 32 characters is the longest text accepted, since 33 fails in RangeChecksSendNothing.
    ASSERT_EQ(mixer.SetDevice(MIXER_DEVICE_1, true, 4, full.c_str()), PROT_OK);
    // The three digits after "SD " come from device 1, enabled and count 4, followed by the text.
    EXPECT_EQ(TakeRequests().back(), "SD 114" + full);
    ASSERT_EQ(mixer.ReadDevice(MIXER_DEVICE_1, &enabled, &count, text), PROT_OK);
    EXPECT_EQ(std::string(text), full);
    EXPECT_EQ(count, 4);

    // Without an answer the failure keeps its own code for either device.
    Faults([](mixersim::Faults& f) { f.silenceNext = 100; });
    // The machine will not answer, so the short wait keeps the two failing reads cheap.
    ExpectSilence();
    std::strcpy(text, "old");
    EXPECT_EQ(mixer.ReadDevice(MIXER_DEVICE_0, &enabled, &count, text), PROT_NO_REPONSE);
    // With no answer, the outputs are reset to false, 0 and an empty text rather than left as they
    // were.
    EXPECT_FALSE(enabled);
    EXPECT_EQ(count, 0);
    EXPECT_STREQ(text, "");
    EXPECT_EQ(mixer.ReadDevice(MIXER_DEVICE_1, &enabled, &count, text), PROT_NO_REPONSE);
}
