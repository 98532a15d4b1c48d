// The frame engine's pure pieces: request building, checksum, answer
// parsing, field cutting, the command table and the error texts.

#include "AnswerFields.h"
#include "CMixerCommand.h"
#include "CommandTable.h"
#include "Frame.h"

#include <gtest/gtest.h>

#include <string>

using namespace kovrin;

// A frame is '@', the unit as two decimal digits, the mnemonic, '0', the data, two hex checksum
// digits, '*' and CR.
TEST(Frame, RequestFramesOfTheExamples)
{
    // ReadVersion to unit 1: "@01RV0" + "75" + "*" + CR.
    EXPECT_EQ(BuildRequest(1, "RV", ""), "@01RV075*\r");
    // Unit 5, no data: 10 characters, checksum = XOR of "@05RV0". The
    // checksums here were worked out apart from the code.
    EXPECT_EQ(BuildRequest(5, "RV", ""), "@05RV071*\r");
    // The data part is part of the checksum, and so is a three-letter
    // mnemonic.
    EXPECT_EQ(BuildRequest(99, "SS", "03##0A02012C0032"), "@99SS003##0A02012C003271*\r");
    // A three-letter mnemonic takes the same place as a two-letter one, with no padding.
    EXPECT_EQ(BuildRequest(0, "SPO", ""), "@00SPO03C*\r");
}

TEST(Frame, ChecksumIsTheExclusiveOrOfAllCharacters)
{
    // Equal characters cancel, so "@@" gives 0. 0xFF ^ 0x0F is 0xF0, which shows bytes above 0x7F
    // count as unsigned values.
    EXPECT_EQ(FrameChecksum(""), 0u);
    EXPECT_EQ(FrameChecksum("@"), 0x40u);
    EXPECT_EQ(FrameChecksum("@@"), 0u);
    EXPECT_EQ(FrameChecksum("\xff\x0f"), 0xF0u);
}

TEST(Frame, NumbersTakeTheirFieldWidthAndWidenWhenTooBig)
{
    // Zero-padded upper-case digits up to the width; a value that needs more digits keeps them
    // all.
    EXPECT_EQ(Hex(10, 2), "0A");
    EXPECT_EQ(Hex(300, 2), "12C");           // no range check: the field grows
    // -1 as a 32-bit unsigned value needs eight digits although two were asked for.
    EXPECT_EQ(Hex(static_cast<std::uint32_t>(-1), 2), "FFFFFFFF");
    EXPECT_EQ(Hex(0xABCDEF, 6), "ABCDEF");
    EXPECT_EQ(Decimal(5, 2), "05");
    EXPECT_EQ(Decimal(123, 2), "123");
}

// One answer to parse against the command table row at index command, with the result code and
// data part expected from it.
struct ParseCase {
    const char* name;
    int command;
    std::string answer;
    int expectedResult;
    std::string expectedData;
};

class ParseAnswerTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseAnswerTest, EchoResultAndDataPart)
{
    const ParseCase& c = GetParam();
    // The data starts non-empty, so the failing cases show ParseAnswer clears it to "".
    std::string data = "stale";
    EXPECT_EQ(ParseAnswer(c.answer, CommandAt(c.command), &data), c.expectedResult);
    EXPECT_EQ(data, c.expectedData);
}

// Layout from "good": '@', "99", the echo "PV", a two-hex-digit result "00", '0', the data, then
// "12*\r". In "machineCodeIsHex" the result "32" reads as 50. The echo must equal the row's
// mnemonic in its two slots, so the three-letter "SPO" never matches. A cut answer gives whatever
// data it holds, and the explicit length 21 keeps the NUL inside the data.
INSTANTIATE_TEST_SUITE_P(
    Answers, ParseAnswerTest,
    ::testing::Values(
        ParseCase{"good", READ_PROT_VER, "@99PV000" "00010002ABCDE" "12*\r", 0, "00010002ABCDE"},
        ParseCase{"machineCodeIsHex", READ_PROT_VER, "@99PV320" "00010002ABCDE" "12*\r", 50, "00010002ABCDE"},
        ParseCase{"lowerCaseHex", READ_PROT_VER, "@99PV3a0" "0001000200000" "12*\r", 0x3A, "0001000200000"},
        ParseCase{"wrongEcho", READ_PROT_VER, "@99RV000" "00010002ABCDE" "12*\r", 2, ""},
        ParseCase{"echoIsCaseSensitive", START_DOWNLOAD_FW, "@99WI000" "12*\r", 2, ""},
        ParseCase{"threeLetterNeverMatches", SET_SEQUENCE_OPTIONS, "@99SPO00" "12*\r", 2, ""},
        ParseCase{"resultNotHex", READ_PROT_VER, "@99PVx00" "00010002ABCDE" "12*\r", 4, ""},
        ParseCase{"cutBeforeResult", READ_PROT_VER, "@99PV0", 4, ""},
        ParseCase{"tooShortForEcho", READ_PROT_VER, "@9", 2, ""},
        ParseCase{"shortAnswerGivesWhatItHas", READ_PROT_VER, "@99PV000" "0001", 0, "0001"},
        ParseCase{"noDataPartCommand", RESET, "@99RT000" "12*\r", 0, ""},
        ParseCase{"nulInsideDataKept", READ_VERSION, std::string("@99RV000" "0102\0" "3A45" "12*\r", 21), 0,
                  std::string("0102\0" "3A45", 9)}),
    [](const ::testing::TestParamInfo<ParseCase>& info) { return info.param.name; });

// Traced on "0A1234zz5": 0A gives 10, then the field "1234". "zz" gives 0 but is still used up,
// "5" gives 5 when four digits were asked, and the empty rest gives "" and 0.
TEST(AnswerFields, CutsFromTheLeftAndRunsDryQuietly)
{
    AnswerFields fields("0A1234zz5");
    EXPECT_EQ(fields.Hex(2), 0x0Au);
    EXPECT_EQ(fields.TakeField(4), "1234");
    EXPECT_EQ(fields.Hex(2), 0u);            // not hexadecimal
    EXPECT_EQ(fields.Hex(4), 5u);            // fewer characters than asked
    EXPECT_EQ(fields.TakeField(3), "");
    EXPECT_EQ(fields.Hex(8), 0u);
    // Reading stops at the first character that is not a hex digit, and the digits before it
    // count.
    EXPECT_EQ(AnswerFields("3G").Hex(2), 3u);   // leading digits count
    EXPECT_EQ(AnswerFields("07").Decimal(2), 7);
    EXPECT_EQ(AnswerFields("1A").Decimal(2), 1);
}

// Checks the mnemonic, answer length and method name of chosen rows against their index.
TEST(CommandTable, RowsHaveTheirFixedShape)
{
    struct Row {
        int index;
        const char* mnemonic;
        int answerLength;
        const char* method;
    };
    const Row rows[] = {
        {READ_VERSION, "RV", 21, "ReadVersion"},       {SET_SEQUENCE_OPTIONS, "SPO", 12, "SetProgramOptions"},
        {SET_PROGRAM_OPTIONS, "SSO", 12, "SetSequenceOptions"},
        {START_DOWNLOAD_FW, "Wi", 12, "StartDownloadFw"}, {DOWNLOAD_FW, "WI", 12, "DownloadFw"},
        {READ_TRANSLATED_MESS, "Rm", 32, "ReadTranslatedMessage"},
        {READ_TRANSLATED_STRUCT, "Dm", 16, "TranslatedMessageStruct"},
        {READ_PROT_VER, "PV", 25, "ReadProtVersion"},  {COMMAND_ENABLED, "CE", 13, "isCommandEnabled"},
        {RESET, "RT", 12, "ResetMixer"},              {47, "SD", 12, "SetDevice"},
        {48, "RD", 47, "ReadDevice"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.index);
        EXPECT_STREQ(CommandAt(row.index).mnemonic, row.mnemonic);
        EXPECT_EQ(CommandAt(row.index).answerLength, row.answerLength);
        EXPECT_STREQ(CommandAt(row.index).methodName, row.method);
    }
    // Every row's answer must be at least kAnswerFrameOverhead long, and the longest over all
    // MIXER_COMMAND_COUNT rows must equal kLongestAnswer exactly.
    int longest = 0;
    for (int i = 0; i < MIXER_COMMAND_COUNT; ++i) {
        EXPECT_GE(CommandAt(i).answerLength, kAnswerFrameOverhead) << i;
        longest = std::max(longest, CommandAt(i).answerLength);
    }
    EXPECT_EQ(longest, kLongestAnswer);
}

TEST(ProtocolErrors, TextsIncludingTheMachinesOwnSpelling)
{
    // The texts are compared character for character with the machine's own wording.
    EXPECT_STREQ(ProtocolErrorText(PROT_OK), "No error.");
    EXPECT_STREQ(ProtocolErrorText(PROT_UNKNOWN_COMMAND_ERROR), "Unkown command error.");
    EXPECT_STREQ(ProtocolErrorText(PROT_LENGTH_ERROR), "Frame lenght error.");
    EXPECT_STREQ(ProtocolErrorText(PROT_NUM_SEQUENCE_ERROR), "Non-exixtent sequence.");
    EXPECT_STREQ(ProtocolErrorText(PROT_NO_REPONSE), "No response by the mixer.");
    EXPECT_STREQ(ProtocolErrorText(FW_FILE_ERROR), "Reading from firmware file failed.");
    // Codes with no entry, negative and large ones included, all give the same fallback text.
    for (int code : {56, 57, 62, 103, 104, 300, -1, 9999})
        EXPECT_STREQ(ProtocolErrorText(code), "Unkown error code.") << code;
}
