#include "LinkObserver.h"

#include <utility>

namespace kovrin {

LinkObserver::~LinkObserver() = default;

LinkEventQueue::LinkEventQueue(std::size_t capacity) : m_capacity(capacity)
{
}

LinkEventQueue::~LinkEventQueue() = default;

void LinkEventQueue::OnLinkEvent(const LinkEvent& event)
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_events.size() >= m_capacity) {
        ++m_dropped;
        return;
    }
    m_events.push_back(event);
    // One notice per batch: the reader takes everything queued when it
    // comes, so further notices before then would only wake it in vain.
    if (m_events.size() == 1 && m_wake)
        m_wake();
}

void LinkEventQueue::SetWake(Wake wake)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_wake = std::move(wake);
}

void LinkEventQueue::Take(Batch& batch)
{
    // The old events are destroyed here, outside the lock the link takes.
    batch.events.clear();
    std::lock_guard<std::mutex> lock(m_lock);
    batch.events.swap(m_events);
    batch.dropped = std::exchange(m_dropped, 0);
}

} // namespace kovrin
