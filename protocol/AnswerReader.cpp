/*
 * Reads fixed-length answer frames from the serial port, and drains a line that is still sending.
 * TimeoutsOf supplies the port's time-outs, and the constructor turns their total into one
 * deadline for the whole attempt. Each Next() reads one frame into a fixed buffer, waiting at most
 * until WaitLimit, which tightens to the character interval once an "@" has come. Next() starts a
 * new frame on each call but keeps the deadline, so repeated calls share one budget.
 */
#include "AnswerReader.h"

#include "CommandTable.h"
#include "Frame.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

namespace kovrin {

namespace {

using Clock = std::chrono::steady_clock;

CommTimeouts TimeoutsOf(const SerialPortBase& port)
{
    CommTimeouts timeouts;
    // A port that cannot report its time-outs is treated as having default-constructed ones.
    if (port.GetCommTimeouts(&timeouts) == 0)
        timeouts = CommTimeouts();
    return timeouts;
}

} // namespace

AnswerReader::AnswerReader(SerialPortBase& port, int answerLength, const std::atomic<bool>& interrupted)
    : m_port(port),
      m_length(static_cast<size_t>(std::clamp(answerLength, 1, kLongestAnswer))),
      m_interrupted(interrupted),
      m_timeouts(TimeoutsOf(port))
{
    const Clock::time_point start = Clock::now();
    // When ReadTotal gives a total, the deadline counts from construction. Without one, a negative
    // interval makes the deadline already past, so the line is looked at once; otherwise the wait
    // has no end.
    if (const auto total = ReadTotal(m_timeouts, static_cast<int>(m_length)))
        m_deadline = start + *total;
    else
        m_deadline = m_timeouts.readInterval < 0 ? start : Clock::time_point::max();
}

Clock::time_point AnswerReader::WaitLimit(bool frameStarted) const
{
    if (!frameStarted)
        return m_deadline;
    if (m_timeouts.readInterval > 0)
        return std::min(m_deadline, m_lastCharacter + std::chrono::milliseconds(m_timeouts.readInterval));
    if (m_timeouts.readInterval < 0)
        return std::min(m_deadline, Clock::now());
    return m_deadline;
}

AnswerReader::Outcome AnswerReader::Next()
{
    m_size = 0;
    for (;;) {
        if (m_interrupted.load())
            return Outcome::Interrupted;
        const bool started = m_size > 0;
        // Never more than the frame still needs: what follows it belongs to
        // whatever comes next.
        const size_t wanted = m_length - m_size;
        char* const buffer = m_text.data() + m_size;
        const int got = m_port.ReadAvailable(buffer, static_cast<int>(wanted), WaitLimit(started));
        if (m_interrupted.load())
            return Outcome::Interrupted;
        if (got < 0)
            return Outcome::DeviceError;
        if (got == 0)
            return started ? Outcome::Incomplete : Outcome::Nothing;
        std::string_view piece(buffer, static_cast<size_t>(got));
        if (!started) {
            const size_t frameStart = piece.find('@');
            if (frameStart == std::string_view::npos) {
                // Noise. A line that keeps chattering must still end the
                // attempt when its time is up.
                if (Clock::now() >= m_deadline)
                    return Outcome::Nothing;
                continue;
            }
            // The frame is read into place: its start moves to the front.
            piece.remove_prefix(frameStart);
            // memmove because source and destination lie in the same buffer and may overlap. For
            // example, noise "xx@AB" read at offset 0 moves "@AB" to the front, and m_size becomes
            // 3.
            std::memmove(m_text.data(), piece.data(), piece.size());
        }
        m_size += piece.size();
        m_lastCharacter = Clock::now();
        if (m_size == m_length)
            return EndsAsAnswer(Text()) ? Outcome::Frame : Outcome::Incomplete;
    }
}

void DrainLine(SerialPortBase& port, int answerLength, const std::atomic<bool>& interrupted)
{
    const CommTimeouts timeouts = TimeoutsOf(port);
    if (timeouts.readInterval <= 0)
        return;
    const auto quiet = std::chrono::milliseconds(timeouts.readInterval);
    const Clock::time_point end = Clock::now() + ReadTotal(timeouts, answerLength).value_or(std::chrono::seconds(1));
    std::array<char, 256> sink;
    while (!interrupted.load() && Clock::now() < end) {
        if (port.ReadAvailable(sink.data(), static_cast<int>(sink.size()), std::min(end, Clock::now() + quiet)) <= 0)
            return;
    }
}

} // namespace kovrin
