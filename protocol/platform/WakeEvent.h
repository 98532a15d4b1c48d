#pragma once

#include <chrono>

namespace kovrin {

// A flag that ends waits at once when raised: the link's "stop" signal.
// It is a Linux eventfd, readable while raised, so the serial port can watch
// it in the same wait as the line and a pause can wait on it; nothing has
// to wake up now and then to look at a flag.
//
// Raise() and Lower() make one system call each and touch no lock, so they
// may be called from any thread and from a signal handler.
class WakeEvent {
public:
    WakeEvent();
    ~WakeEvent();
    WakeEvent(const WakeEvent&) = delete;
    WakeEvent& operator=(const WakeEvent&) = delete;

    void Raise();
    void Lower();
    // For poll(): readable while raised; -1 when the system gave no
    // descriptor (then waits end only by their time).
    int Descriptor() const { return m_fd; }
    // Waits until raised or `duration` passed; true when raised.
    bool WaitFor(std::chrono::milliseconds duration) const;

private:
    int m_fd = -1;
};

} // namespace kovrin
