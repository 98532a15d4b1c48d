#pragma once

// Reads the machine's answer frames off a line that is not always clean:
// noise before an answer, an answer cut short, the tail or the whole of an
// answer that came too late for its own request.
//
// An answer starts with "@" and is exactly as long as its command's table
// row says. The reader skips whatever comes before an "@", then takes that
// many characters from it; a frame that breaks off, or that does not end in
// "*" and a carriage return at that length, is reported incomplete (the
// reader never reads past its length, so what follows stays on the line).
//
// Time limits are the port's read time-outs, applied to the answer:
// - the total (multiplier x answer length + constant) counts from the
//   reader's construction, over every frame it reads: the budget of one
//   attempt;
// - the interval counts between the characters of a frame once its "@" has
//   come (noise before it does not end the wait for the answer);
// - a negative interval (Windows' MAXDWORD) takes only what is there once
//   the frame has begun, and without a total looks at the line once.

#include "CommandTable.h"
#include "platform/SerialPortBase.h"

#include <array>
#include <atomic>
#include <chrono>
#include <string_view>

namespace kovrin {

class AnswerReader {
public:
    enum class Outcome {
        Frame,         // Text() is a whole frame ending as answers do
        Nothing,       // no "@" came within the budget
        Incomplete,    // Text() is a frame that broke off or ends wrongly
        DeviceError,   // the line is gone
        Interrupted    // stopped from outside
    };

    AnswerReader(SerialPortBase& port, int answerLength, const std::atomic<bool>& interrupted);

    // The next frame within what is left of the budget.
    Outcome Next();
    // Valid until the next call of Next().
    std::string_view Text() const { return std::string_view(m_text.data(), m_size); }

private:
    using Clock = std::chrono::steady_clock;
    // The end of the next wait for characters.
    Clock::time_point WaitLimit(bool frameStarted) const;

    SerialPortBase& m_port;
    const size_t m_length;
    const std::atomic<bool>& m_interrupted;
    CommTimeouts m_timeouts;
    Clock::time_point m_deadline;
    Clock::time_point m_lastCharacter{};
    // The frame read so far, in place: an answer is never longer, and a
    // transaction then allocates nothing for it.
    std::array<char, kLongestAnswer> m_text;
    size_t m_size = 0;
};

// Reads and drops whatever arrives until the line has been quiet for one
// read interval: the rest of a cut or late answer that a slow line is still
// paying out, which a purge made now would miss. The link drains after
// every attempt that got no whole answer to its request. At most as long as a read
// of answerLength characters may take (a second when no total is set); no
// wait at all when no positive interval is set.
void DrainLine(SerialPortBase& port, int answerLength, const std::atomic<bool>& interrupted);

} // namespace kovrin
