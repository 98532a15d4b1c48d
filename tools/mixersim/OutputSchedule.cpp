/*
 * Holds a queue of answers, each with its own start time and pace per character. add() chains each
 * new answer behind the last character of the one before. due() only collects the characters whose
 * time has come. consumed() then moves the front forward by as many characters as were actually
 * written, and drops answers that are finished, so a partial write is picked up again on the next
 * call.
 */
#include "OutputSchedule.h"

#include <algorithm>

namespace mixersim {

void OutputSchedule::add(std::string bytes, Clock::time_point start, Clock::duration perChar)
{
    if (bytes.empty())
        return;
    // Example: the previous answer has 3 bytes, starts at t0 and paces at 1 ms, so its last byte
    // is due at t0+3ms. A new answer asked for t0+1ms therefore starts at t0+3ms.
    if (!items_.empty())
        start = std::max(start, items_.back().dueAt(items_.back().bytes.size() - 1));
    items_.push_back(Item{std::move(bytes), 0, start, perChar});
}

std::string OutputSchedule::due(Clock::time_point now) const
{
    std::string out;
    for (const Item& item : items_) {
        std::size_t index = item.sent;
        while (index < item.bytes.size() && item.dueAt(index) <= now)
            ++index;
        out.append(item.bytes, item.sent, index - item.sent);
        // A later answer may have bytes due already when this one was started late, but breaking
        // here keeps them from jumping ahead.
        if (index < item.bytes.size())
            break;  // later answers wait for this one
    }
    return out;
}

void OutputSchedule::consumed(std::size_t count)
{
    while (count > 0 && !items_.empty()) {
        Item& item = items_.front();
        const std::size_t take = std::min(count, item.bytes.size() - item.sent);
        item.sent += take;
        count -= take;
        if (item.sent == item.bytes.size())
            items_.pop_front();
    }
}

std::optional<OutputSchedule::Clock::time_point> OutputSchedule::nextDue() const
{
    if (items_.empty())
        return std::nullopt;
    const Item& item = items_.front();
    return item.dueAt(item.sent);
}

OutputSchedule::Clock::time_point OutputSchedule::lineFreeAt(Clock::time_point now) const
{
    if (items_.empty())
        return now;
    const Item& last = items_.back();
    return std::max(now, last.dueAt(last.bytes.size() - 1));
}

std::size_t OutputSchedule::pendingBytes() const
{
    std::size_t total = 0;
    for (const Item& item : items_)
        total += item.bytes.size() - item.sent;
    return total;
}

}  // namespace mixersim
