// How the communication monitor and the command line's trace show the
// events of the machine link.
#include "commmonitorline.h"

#include "LinkObserver.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Kind = kovrin::LinkEvent::Kind;
using Clock = std::chrono::steady_clock;

// The inputs of one link event and the line the monitor is expected to show for it.
struct LineCase
{
    const char* name;
    Kind kind;
    int attempt;
    std::string frame;
    int result;
    // -1 in the sent cases, whose lines show no round-trip time; answers show it in milliseconds,
    // for example 2049 as "2.0 ms".
    std::int64_t roundTripMicroseconds;
    const char* text; // the whole line as one text
    // Whether the line is highlighted; the test also requires that every flagged line, and only a
    // flagged one, carries a note.
    bool flagged;
};

class MonitorLineTest : public testing::TestWithParam<LineCase>
{
};

TEST_P(MonitorLineTest, ColumnsAndText)
{
    const LineCase& c = GetParam();
    const Clock::time_point origin{};
    kovrin::LinkEvent event;
    event.kind = c.kind;
    // 1234567 microseconds after the origin appear in the time column as milliseconds with one
    // decimal, "1234.6".
    event.time = origin + std::chrono::microseconds(1234567);
    event.mnemonic = "RV";
    event.methodName = "ReadVersion";
    event.attempt = c.attempt;
    // Five attempts in all give the "of 5" in the retry notes.
    event.attempts = 5;
    event.frame = c.frame;
    event.result = c.result;
    event.roundTripMicroseconds = c.roundTripMicroseconds;

    // The formatted line must agree with the case both as a whole text and in its separate cells.
    const CommMonitorLine line = FormatLinkEvent(event, origin);
    EXPECT_EQ(CommMonitorText(line), QString::fromUtf8(c.text));
    EXPECT_EQ(line.flagged, c.flagged);
    EXPECT_EQ(line.flagged, !line.cells[CommMonitorLine::Note].isEmpty()) << "a highlight always says why";
    EXPECT_EQ(line.mnemonic, QStringLiteral("RV"));
    EXPECT_EQ(line.cells[CommMonitorLine::Time], QStringLiteral("1234.6"));
    EXPECT_EQ(line.cells[CommMonitorLine::Command], QStringLiteral("RV ReadVersion"));
}

// A first attempt that is sent or answered with result 0 is plain; a later attempt, a refusal, a
// time-out, a cut answer, another request's answer or an interruption is flagged with a bracketed
// note.
INSTANTIATE_TEST_SUITE_P(
    Events, MonitorLineTest,
    testing::Values(
        LineCase{"request", Kind::Sent, 1, "@01RV075*\r", 0, -1, "   1234.6 ms  TX  RV ReadVersion  @01RV075*<CR>",
                 false},
        LineCase{"retry", Kind::Sent, 2, "@01RV075*\r", 0, -1,
                 "   1234.6 ms  TX  RV ReadVersion  @01RV075*<CR>  [retry 2 of 5]", true},
        LineCase{"failedWriteOfARetry", Kind::SendFailed, 3, "@01RV075*\r", 0, -1,
                 "   1234.6 ms  TX  RV ReadVersion  @01RV075*<CR>  [write failed, retry 3 of 5]", true},
        LineCase{"answer", Kind::Answer, 1, "@01RV000010203A0405XX*\r", 0, 2049,
                 "   1234.6 ms  RX  RV ReadVersion  @01RV000010203A0405XX*<CR>  0 OK  2.0 ms", false},
        LineCase{"refusal", Kind::Answer, 1, "@01RV32000000000000XX*\r", 50, 1500,
                 "   1234.6 ms  RX  RV ReadVersion  @01RV32000000000000XX*<CR>  50 wrong unit number!  1.5 ms  "
                 "[refused]",
                 true},
        LineCase{"timeOut", Kind::NoAnswer, 1, "", 102, 1000260,
                 "   1234.6 ms  RX  RV ReadVersion  102 no answer received!  1000.3 ms  [time-out]", true},
        LineCase{"onlyOtherAnswersCame", Kind::NoAnswer, 2, "", 2, 1000000,
                 "   1234.6 ms  RX  RV ReadVersion  2 unknown command!  1000.0 ms  [time-out]", true},
        LineCase{"cutShort", Kind::Incomplete, 1, "@01RV00\x15", 6, 30000,
                 "   1234.6 ms  RX  RV ReadVersion  @01RV00<0x15>  6 answer too long!  30.0 ms  [answer cut short]",
                 true},
        LineCase{"lateAnswerOfAnother", Kind::OtherAnswer, 1, "@01RS00\r", 2, 800,
                 "   1234.6 ms  RX  RV ReadVersion  @01RS00<CR>  2 unknown command!  0.8 ms  "
                 "[answer to another request, skipped]",
                 true},
        LineCase{"interrupted", Kind::Interrupted, 1, "", 105, 12000,
                 "   1234.6 ms  RX  RV ReadVersion  105 error code 105  12.0 ms  [interrupted]", true}),
    [](const testing::TestParamInfo<LineCase>& info) { return info.param.name; });

// Carriage return and line feed are shown by name, and other control bytes, 0x7F and bytes above
// it as "<0x" and two upper-case hex digits.
TEST(VisibleFrameTest, ControlCharactersReadBackToTheBytes)
{
    const struct
    {
        std::string bytes;
        const char* shown;
    } cases[] = {
        {"@99RV071*\r", "@99RV071*<CR>"},
        {"", ""},
        {"A\nB", "A<LF>B"},
        {std::string("\0\x1b\x7f", 3), "<0x00><0x1B><0x7F>"},
        {"\xe9\xff", "<0xE9><0xFF>"},
        // A "<" of the text itself could be read as the start of a control
        // character: it is written as its code too.
        {"<CR>\r", "<0x3C>CR><CR>"},
    };
    // The expected texts are plain ASCII, so reading them as Latin-1 gives the same characters.
    for (const auto& c : cases)
        EXPECT_EQ(VisibleFrame(c.bytes), QString::fromLatin1(c.shown)) << c.shown;
}

} // namespace
