// The simulator's own frame code against hand-written frames.
#include "Frame.h"
#include "FrameAssembler.h"
#include "SimTestSupport.h"

#include <gtest/gtest.h>

using namespace mixersim;
using simtest::frame;

TEST(Frame, ChecksumOfTheReadVersionExample)
{
    // ReadVersion to unit 1: "@01RV0" followed by "75", "*" and CR.
    EXPECT_EQ(checksumText("@01RV0"), "75");
    // A frame with no data between the "0" and the checksum gives an empty data field.
    const Request r = parseRequest("@01RV075*\r");
    EXPECT_TRUE(r.checksumOk);
    EXPECT_TRUE(r.wellFormed);
    EXPECT_EQ(r.unit, 1);
    EXPECT_EQ(r.mnemonic, "RV");
    EXPECT_EQ(r.data, "");
}

TEST(Frame, RequestsTakenApart)
{
    struct Case {
        std::string text;
        bool checksumOk, wellFormed;
        int unit;
        std::string mnemonic, data;
    };
    const std::string setSequence = frame(3, "SS", "03##0A02012C0032");
    std::string badChecksum = frame(5, "RV");
    // Index 6 is the first checksum digit, since "@05RV0" is six characters; swapping it between
    // '0' and '1' always changes it.
    badChecksum[6] = badChecksum[6] == '0' ? '1' : '0';
    std::string lowerChecksum = frame(7, "RS", "0A");
    // Lowercases the two checksum digits just before "*\r"; the case expects checksumOk, so the
    // comparison ignores case.
    for (std::size_t i = lowerChecksum.size() - 4; i < lowerChecksum.size() - 2; ++i)
        lowerChecksum[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(lowerChecksum[i])));
    // "A5" is not a unit number, so the unit is -1 and the checksum, computed over "05", fails; in
    // "@05RV1" the checksum matches but a "1" instead of the "0" makes the frame not well formed.
    const Case cases[] = {
        {setSequence, true, true, 3, "SS", "03##0A02012C0032"},
        {frame(99, "SPO", "0310000A012C"), true, true, 99, "SPO", "0310000A012C"},
        // "SP" with data: the character after the mnemonic is the "0", not "O".
        {frame(99, "SP", "031####0A012C"), true, true, 99, "SP", "031####0A012C"},
        {frame(0, "Rm", "0A"), true, true, 0, "Rm", "0A"},
        {badChecksum, false, true, 5, "RV", ""},
        {lowerChecksum, true, true, 7, "RS", "0A"},
        {frame(5, "RV").replace(1, 2, "A5"), false, false, -1, "RV", ""},
        {"@05RV1" + simtest::xorDigits("@05RV1") + "*\r", true, false, 5, "RV", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Request r = parseRequest(c.text);
        EXPECT_EQ(r.checksumOk, c.checksumOk);
        EXPECT_EQ(r.wellFormed, c.wellFormed);
        EXPECT_EQ(r.unit, c.unit);
        EXPECT_EQ(r.mnemonic, c.mnemonic);
        EXPECT_EQ(r.data, c.data);
        EXPECT_EQ(r.raw, c.text);
    }
}

TEST(Frame, AnswerLayout)
{
    // Result codes go out as two hexadecimal digits: 50 is "32".
    const std::string answer = buildAnswer(5, "RV", 50, "ABC");
    EXPECT_EQ(answer, "@05RV320ABC" + simtest::xorDigits("@05RV320ABC") + "*\r");
    // 13 characters: "@00" (3) + "CE" (2) + "00" (2) + "0" (1) + "1" (1) + checksum (2) + "*\r"
    // (2).
    EXPECT_EQ(buildAnswer(0, "CE", 0, "1").size(), 13u);
}

class Assembler : public ::testing::Test {
protected:
    // Without `at`, every call uses the clock's epoch, so all such calls count as the same moment.
    std::vector<std::string> feed(const std::string& bytes, FrameAssembler::Clock::time_point at = {})
    {
        std::vector<FrameAssembler::Frame> frames;
        assembler.feed(bytes, at, frames);
        std::vector<std::string> texts;
        for (const auto& f : frames)
            texts.push_back(f.text);
        return texts;
    }
    FrameAssembler assembler{64, std::chrono::seconds(1)};
};

TEST_F(Assembler, NoiseBeforeAFrameIsDropped)
{
    const std::string rv = frame(1, "RV");
    // The "*\r" in the noise comes before any "@", so it ends no frame.
    EXPECT_EQ(feed("\x00zz*\r\r" + rv), std::vector<std::string>{rv});
}

TEST_F(Assembler, FramesSplitAndJoinedAnyHow)
{
    const std::string a = frame(1, "RV"), b = frame(2, "MS");
    const std::string both = a + b;
    EXPECT_TRUE(feed(both.substr(0, 3)).empty());
    // This slice holds the rest of a plus the first three characters of b; a comes out, and b's
    // start waits for the next call.
    EXPECT_EQ(feed(both.substr(3, a.size())), std::vector<std::string>{a});
    EXPECT_EQ(feed(both.substr(3 + a.size())), std::vector<std::string>{b});
}

TEST_F(Assembler, CarriageReturnInsideAFirmwareLineDoesNotEndTheFrame)
{
    // The inner CR follows "F", not "*", so it does not end the frame.
    const std::string line = frame(99, "WI", ":00000001FF\r\n");
    EXPECT_EQ(feed(line), std::vector<std::string>{line});
}

TEST_F(Assembler, RunawayAndStalledFramesAreDropped)
{
    const std::string rv = frame(1, "RV");
    // "@" plus 100 characters runs past the 64 given to the assembler; nothing comes out, and the
    // next frame is still taken whole.
    EXPECT_TRUE(feed("@" + std::string(100, 'x')).empty());
    EXPECT_EQ(feed(rv), std::vector<std::string>{rv});

    const FrameAssembler::Clock::time_point start{};
    EXPECT_TRUE(feed("@01RV", start).empty());
    // Two seconds after "@01RV", more than the one second given to the assembler, the stalled
    // piece is dropped instead of joined to the new frame.
    EXPECT_EQ(feed(rv, start + std::chrono::seconds(2)), std::vector<std::string>{rv});
}
