// The Intel HEX record check that guards every firmware download.

#include "IntelHex.h"

#include <gtest/gtest.h>

#include <string>

// One record line with the fault expected and, for lines that pass, the record type.
struct RecordCase {
    const char* name;
    const char* line;
    IntelHexFault fault;
    int type;
};

class IntelHexRecordTest : public ::testing::TestWithParam<RecordCase> {};

TEST_P(IntelHexRecordTest, Check)
{
    const RecordCase& c = GetParam();
    int type = -1;
    // The message calls the one-argument form again to print the text of the fault actually found.
    EXPECT_EQ(CheckIntelHexRecord(c.line, &type), c.fault) << IntelHexFaultText(CheckIntelHexRecord(c.line));
    // The type is checked only for accepted lines; for rejected ones it is not checked.
    if (c.fault == IntelHexFault::None) {
        EXPECT_EQ(type, c.type);
    }
}

// "tooShort" has 8 digits, fewer than the 10 needed for count, address, type and checksum.
// "countTooBig" claims 0x11 bytes but has 16. Type 01 with one data byte and type 04 with one byte
// instead of two are both refused as bad record types. A trailing space is refused, while a CR LF
// or LF end is accepted.
INSTANTIATE_TEST_SUITE_P(
    Records, IntelHexRecordTest,
    ::testing::Values(
        RecordCase{"data", ":10010000214601360121470136007EFE09D2190140", IntelHexFault::None, 0},
        RecordCase{"dataLowerCase", ":10010000214601360121470136007efe09d2190140", IntelHexFault::None, 0},
        RecordCase{"withCrLf", ":00000001FF\r\n", IntelHexFault::None, 1},
        RecordCase{"withLf", ":00000001FF\n", IntelHexFault::None, 1},
        RecordCase{"segment02", ":020000021200EA", IntelHexFault::None, 2},
        RecordCase{"start03", ":0400000300003800C1", IntelHexFault::None, 3},
        RecordCase{"linear04", ":02000004FFFFFC", IntelHexFault::None, 4},
        RecordCase{"start05", ":04000005000000CD2A", IntelHexFault::None, 5},
        RecordCase{"noColon", "10010000214601360121470136007EFE09D2190140", IntelHexFault::MissingColon, 0},
        RecordCase{"empty", "", IntelHexFault::MissingColon, 0},
        RecordCase{"space", ":00000001FF ", IntelHexFault::BadHexDigit, 0},
        RecordCase{"oddDigits", ":00000001F", IntelHexFault::OddLength, 0},
        RecordCase{"tooShort", ":000001FF", IntelHexFault::TooShort, 0},
        RecordCase{"countTooBig", ":11010000214601360121470136007EFE09D219013F", IntelHexFault::LengthMismatch, 0},
        RecordCase{"type06", ":00000006FA", IntelHexFault::BadRecordType, 0},
        RecordCase{"eofWithData", ":01000001AA54", IntelHexFault::BadRecordType, 0},
        RecordCase{"linearShort", ":01000004FFFC", IntelHexFault::BadRecordType, 0},
        RecordCase{"checksum", ":10010000214601360121470136007EFE09D2190141", IntelHexFault::BadChecksum, 0}),
    [](const ::testing::TestParamInfo<RecordCase>& info) { return info.param.name; });

TEST(IntelHexText, WholeFilesWithEitherLineEnd)
{
    const std::string lf = ":020000040800F2\n:0400000001020304F2\n\n:00000001FF\n";
    IntelHexTextCheck check = CheckIntelHexText(lf);
    EXPECT_TRUE(check.ok());
    // The blank line is skipped and not counted, which leaves three records.
    EXPECT_EQ(check.records, 3);

    std::string crlf;
    for (char c : lf)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_TRUE(CheckIntelHexText(crlf).ok());
    // A last line without a line end still counts.
    EXPECT_TRUE(CheckIntelHexText(":00000001FF").ok());   // no final line end

    check = CheckIntelHexText(":0400000001020304F2\n");
    EXPECT_EQ(check.fault, IntelHexFault::MissingEndOfFile);
    EXPECT_EQ(check.line, 0);

    check = CheckIntelHexText(":0400000001020304F2\n:0400000001020304F3\n:00000001FF\n");
    EXPECT_EQ(check.fault, IntelHexFault::BadChecksum);
    EXPECT_EQ(check.line, 2);

    EXPECT_EQ(CheckIntelHexText("").fault, IntelHexFault::MissingEndOfFile);
    // A file that is not text fails on its first line for lack of a colon.
    EXPECT_EQ(CheckIntelHexText("\x7f" "ELF\n").fault, IntelHexFault::MissingColon);
}
