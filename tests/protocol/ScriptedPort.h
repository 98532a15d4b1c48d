#pragma once

// A serial port whose answers come from a script instead of a machine: the
// fuzzer's way to put arbitrary bytes behind every command without the
// waits of a real line, and the tests' way to send answers no sane machine
// (nor the simulator) would send.

#include "platform/SerialPortBase.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

class ScriptedPort final : public kovrin::SerialPortBase {
public:
    // Each frame written puts the next queued answer on the line, as a
    // machine answers each request once; reads take from the line what is
    // there. With echoMnemonic set, the answer is prefixed with "@99" and the
    // mnemonic of that frame, so that arbitrary bytes get past the echo check
    // and reach the fields.
    struct Answer {
        bool echoMnemonic = false;
        std::string bytes;
    };

    void Queue(Answer answer) { m_answers.push_back(std::move(answer)); }
    // Writes fail (return 0) from now on.
    void FailWrites() { m_failWrites = true; }
    const std::deque<std::string>& Written() const { return m_written; }
    // The flags of every purge, in order.
    const std::vector<unsigned long>& Purges() const { return m_purges; }

    int Read(char* buffer, int count) override { return Take(buffer, count); }
    int ReadAvailable(char* buffer, int count, std::chrono::steady_clock::time_point) override
    {
        return Take(buffer, count);
    }
    int Write(const char* data, int count) override
    {
        const std::string frame(data, static_cast<size_t>(count));
        m_written.push_back(frame);
        // "@", unit (2), then the mnemonic up to the "0" that follows it.
        const std::string mnemonic = frame.size() >= 5 ? frame.substr(3, 2) : std::string();
        if (!m_answers.empty()) {
            const Answer& answer = m_answers.front();
            m_line += answer.echoMnemonic ? "@99" + mnemonic + answer.bytes : answer.bytes;
            m_answers.pop_front();
        }
        return m_failWrites ? 0 : count;
    }
    bool IsValid() const override { return true; }
    int SetBaudRate(int) override { return 1; }
    int SetParityDataStop(int, int, int) override { return 1; }
    int SetFlowControl(int, int, int, char, char) override { return 1; }
    int SetReadTimeouts(int, int, int) override { return 1; }
    int SetWriteTimeouts(int, int) override { return 1; }
    int PurgeComm(unsigned long flags) override
    {
        m_purges.push_back(flags);
        if ((flags & (kovrin::PURGE_RXCLEAR | kovrin::PURGE_RXABORT)) != 0)
            m_line.clear();
        return 1;
    }
    int ClearCommError(kovrin::CommStatus*, unsigned long*) override { return 1; }
    bool HasPendingError() const override { return false; }
    int GetCommTimeouts(kovrin::CommTimeouts* timeouts) const override
    {
        *timeouts = {};
        return 1;
    }
    const kovrin::SerialPortData& GetCommConfigData() const override { return m_config; }

private:
    int Take(char* buffer, int count)
    {
        const size_t n = std::min(m_line.size(), static_cast<size_t>(std::max(count, 0)));
        std::memcpy(buffer, m_line.data(), n);
        m_line.erase(0, n);
        return static_cast<int>(n);
    }

    std::deque<Answer> m_answers;
    std::string m_line;   // answered and not yet read
    std::deque<std::string> m_written;
    std::vector<unsigned long> m_purges;
    bool m_failWrites = false;
    kovrin::SerialPortData m_config;
};
