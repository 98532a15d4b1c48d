#include "WakeEvent.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace kovrin {

namespace {

using Clock = std::chrono::steady_clock;

} // namespace

WakeEvent::WakeEvent() : m_fd(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
{
}

WakeEvent::~WakeEvent()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void WakeEvent::Raise()
{
    // The counter only grows; any value above zero keeps the descriptor
    // readable, so raising twice is harmless.
    const std::uint64_t one = 1;
    if (m_fd >= 0 && ::write(m_fd, &one, sizeof one) < 0) {
        // Only a counter at its maximum refuses, and that is raised already.
    }
}

void WakeEvent::Lower()
{
    // Reading a non-blocking eventfd returns the counter and sets it to
    // zero; an already lowered one answers EAGAIN.
    std::uint64_t count = 0;
    if (m_fd >= 0 && ::read(m_fd, &count, sizeof count) < 0) {
        // EAGAIN: it was not raised.
    }
}

bool WakeEvent::WaitFor(std::chrono::milliseconds duration) const
{
    const Clock::time_point end = Clock::now() + duration;
    pollfd entry{m_fd, POLLIN, 0};
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now()).count();
        const int timeoutMs = static_cast<int>(std::clamp<long long>(left, 0, 24LL * 3600 * 1000));
        // Without a descriptor poll() with no entries is a plain sleep.
        const int ready = ::poll(&entry, m_fd >= 0 ? 1 : 0, timeoutMs);
        if (ready > 0)
            return true;
        if (ready < 0 && errno != EINTR)
            return false;
        // A signal (perhaps the one that raises us) or the longest single
        // poll() ended the wait early: wait on for what is left.
        if (Clock::now() >= end)
            return false;
    }
}

} // namespace kovrin
