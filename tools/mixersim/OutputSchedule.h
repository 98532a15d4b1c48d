// What the machine still has to send, and when each character leaves. With
// pacing on, character i of an answer is due one character time after
// character i-1 (the first one a character time after the answer starts), so
// a fast pty carries the answer no faster than the real line would. Answers
// never overlap: one starts after the previous one has left.
#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <optional>
#include <string>

namespace mixersim {

class OutputSchedule {
public:
    using Clock = std::chrono::steady_clock;

    // Queues `bytes` to start no earlier than `start` (and not before the
    // answers already queued have left), one character per `perChar`.
    void add(std::string bytes, Clock::time_point start, Clock::duration perChar);

    // The characters due at `now`, from the front; mark how many were
    // actually written with consumed().
    std::string due(Clock::time_point now) const;
    void consumed(std::size_t count);

    std::optional<Clock::time_point> nextDue() const;
    // When the last queued character will have left (now, if nothing queued).
    Clock::time_point lineFreeAt(Clock::time_point now) const;
    bool empty() const { return items_.empty(); }
    std::size_t pendingBytes() const;
    void clear() { items_.clear(); }

private:
    struct Item {
        std::string bytes;
        std::size_t sent = 0;
        Clock::time_point start;
        Clock::duration perChar{};

        Clock::time_point dueAt(std::size_t index) const
        {
            return start + perChar * static_cast<long>(perChar.count() > 0 ? index + 1 : 0);
        }
    };

    std::deque<Item> items_;
};

}  // namespace mixersim
