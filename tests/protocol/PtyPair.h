#pragma once

// A raw pseudo-terminal pair for tests that need a line without a machine on
// the other end: the test plays the machine on the master side.

#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <string>
#include <sys/ioctl.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

class PtyPair {
public:
    PtyPair()
    {
        termios raw{};
        ::cfmakeraw(&raw);
        char name[128] = {};
        if (::openpty(&m_master, &m_slave, name, &raw, nullptr) == 0)
            m_slavePath = name;
    }
    ~PtyPair()
    {
        CloseMaster();
        if (m_slave >= 0)
            ::close(m_slave);
    }
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    bool ok() const { return m_master >= 0 && !m_slavePath.empty(); }
    const std::string& slavePath() const { return m_slavePath; }
    int master() const { return m_master; }

    void Send(const std::string& bytes) const
    {
        size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(m_master, bytes.data() + done, bytes.size() - done);
            if (n <= 0)
                return;
            done += static_cast<size_t>(n);
        }
    }
    // Waits until `count` characters wait on the port's side. What the
    // master writes reaches it through the kernel's buffer worker, not by
    // the time Send returns. The limit only guards against a hang.
    bool WaitUntilPortHolds(int count, std::chrono::milliseconds limit = std::chrono::seconds(20)) const
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        for (;;) {
            int waiting = 0;
            if (::ioctl(m_slave, FIONREAD, &waiting) == 0 && waiting >= count)
                return true;
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // Reads what arrived within timeoutMs (until `count` characters).
    std::string Receive(size_t count, int timeoutMs) const
    {
        std::string got;
        while (got.size() < count) {
            pollfd entry{m_master, POLLIN, 0};
            if (::poll(&entry, 1, timeoutMs) <= 0)
                break;
            char buffer[256];
            const ssize_t n = ::read(m_master, buffer, std::min(sizeof buffer, count - got.size()));
            if (n <= 0)
                break;
            got.append(buffer, static_cast<size_t>(n));
        }
        return got;
    }
    void CloseMaster()
    {
        if (m_master >= 0)
            ::close(m_master);
        m_master = -1;
    }

private:
    int m_master = -1;
    int m_slave = -1;   // kept open so the line does not hang up between opens
    std::string m_slavePath;
};
