#pragma once

// What the link benchmarks share: the peer that answers every request with a
// valid ReadProtVersion answer, as a process of its own on the master side of
// a pseudo-terminal, the same answer from a port in memory, and the pinning
// of threads to CPUs that makes their rounds comparable.

#include "CMixerCommand.h"
#include "Frame.h"
#include "PtyPair.h"
#include "platform/SerialPortBase.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sched.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace linkbench {

using Clock = std::chrono::steady_clock;

constexpr int kRequestLength = 10;   // "@99PV0" + checksum + "*" + CR
constexpr int kAnswerLength = 25;

inline double Seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// "@99PV" "00" result, spare "0", 13 characters of data (versions 1 and 2),
// checksum, "*", carriage return.
inline std::string PeerAnswer()
{
    const std::string body = "@99PV000" "0001" "0002" "00000";
    return body + kovrin::Hex(kovrin::FrameChecksum(body), 2) + "*\r";
}

// The CPUs this process may run on.
inline std::vector<int> AllowedCpus()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    std::vector<int> cpus;
    if (::sched_getaffinity(0, sizeof set, &set) == 0) {
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
            if (CPU_ISSET(cpu, &set))
                cpus.push_back(cpu);
        }
    }
    return cpus;
}

inline const std::vector<int>& AllowedCpusAtStart()
{
    static const std::vector<int> cpus = AllowedCpus();
    return cpus;
}

// Keeps the calling thread on `cpus`.
inline void RunOn(const std::vector<int>& cpus)
{
    cpu_set_t set;
    CPU_ZERO(&set);
    for (int cpu : cpus)
        CPU_SET(cpu, &set);
    ::sched_setaffinity(0, sizeof set, &set);
}

// The peer: a process of its own, as a machine is, on the master side of the
// pseudo-terminal, kept on one CPU. It only reads and writes, so it is safe
// after fork().
class Peer {
public:
    explicit Peer(int cpu) : m_answer(PeerAnswer())
    {
        if (!m_pty.ok() || m_answer.size() != kAnswerLength)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            RunOn({cpu});
            Serve();
        }
    }
    ~Peer()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    bool ok() const { return m_pid > 0; }
    const std::string& slavePath() const { return m_pty.slavePath(); }

private:
    [[noreturn]] void Serve()
    {
        char buffer[256];
        size_t held = 0;
        for (;;) {
            const ssize_t n = ::read(m_pty.master(), buffer + held, sizeof buffer - held);
            if (n <= 0)
                ::_exit(0);
            held += static_cast<size_t>(n);
            while (const void* end = std::memchr(buffer, '\r', held)) {
                if (::write(m_pty.master(), m_answer.data(), m_answer.size()) != kAnswerLength)
                    ::_exit(1);
                const size_t used = static_cast<size_t>(static_cast<const char*>(end) - buffer) + 1;
                std::memmove(buffer, buffer + used, held - used);
                held -= used;
            }
            if (held == sizeof buffer)
                held = 0;   // no request is this long: drop it
        }
    }

    PtyPair m_pty;
    std::string m_answer;
    pid_t m_pid = -1;
};

// A port in memory: every request written puts the peer's answer on the
// "line" at once; nothing waits and nothing is recorded.
class InstantPort final : public kovrin::SerialPortBase {
public:
    int Read(char* buffer, int count) override { return Take(buffer, count); }
    int ReadAvailable(char* buffer, int count, Clock::time_point) override { return Take(buffer, count); }
    int Write(const char*, int count) override
    {
        m_line = m_answer;
        m_position = 0;
        return count;
    }
    bool IsValid() const override { return true; }
    int SetBaudRate(int) override { return 1; }
    int SetParityDataStop(int, int, int) override { return 1; }
    int SetFlowControl(int, int, int, char, char) override { return 1; }
    int SetReadTimeouts(int, int, int) override { return 1; }
    int SetWriteTimeouts(int, int) override { return 1; }
    int PurgeComm(unsigned long) override { return 1; }
    int ClearCommError(kovrin::CommStatus*, unsigned long*) override { return 1; }
    bool HasPendingError() const override { return false; }
    int GetCommTimeouts(kovrin::CommTimeouts* timeouts) const override
    {
        *timeouts = {};
        timeouts->readTotalConstant = 1000;
        return 1;
    }
    const kovrin::SerialPortData& GetCommConfigData() const override { return m_config; }

private:
    int Take(char* buffer, int count)
    {
        const size_t n = std::min(m_line.size() - m_position, static_cast<size_t>(std::max(count, 0)));
        std::memcpy(buffer, m_line.data() + m_position, n);
        m_position += n;
        return static_cast<int>(n);
    }

    const std::string m_answer = PeerAnswer();
    std::string m_line;
    size_t m_position = 0;
    kovrin::SerialPortData m_config;
};

inline std::string LoadAverage()
{
    double load[3] = {};
    if (::getloadavg(load, 3) != 3)
        return "unknown";
    char text[64];
    std::snprintf(text, sizeof text, "%.2f %.2f %.2f", load[0], load[1], load[2]);
    return text;
}

// The middle value (the upper one of an even count); 0 for none.
inline double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// ReadProtVersion `transactions` times on an open link: transactions per
// second. Failed transactions are counted on standard error (a benchmark of
// failures would measure time-outs).
inline double ReadProtVersionPerSecond(CMixerCommand& mixer, int transactions)
{
    int first = 0;
    int failures = 0;
    const auto start = Clock::now();
    for (int i = 0; i < transactions; ++i)
        failures += mixer.ReadProtVersion(&first, nullptr) != PROT_OK;
    const double elapsed = Seconds(Clock::now() - start);
    if (failures != 0)
        std::fprintf(stderr, "%d of %d transactions failed\n", failures, transactions);
    return transactions / elapsed;
}

} // namespace linkbench
