// A bare serial client for the simulator's tests: opens a port by path in raw
// mode, writes frames and reads answers with a time-out. It shares nothing
// with the protocol library.
#pragma once

#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace simtest {

// Owns one descriptor from construction to destruction; copying is deleted so that two objects
// never close the same descriptor.
class LineClient {
public:
    explicit LineClient(const std::string& path)
    {
        // O_NOCTTY keeps the terminal from becoming this process's controlling terminal; when the
        // open fails, fd_ stays negative and isOpen() reports false.
        fd_ = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (fd_ >= 0) {
            // Raw mode turns off echo, line editing and CR translation, so the "\r" ending each
            // frame goes out and comes back exactly as written.
            termios settings {};
            ::tcgetattr(fd_, &settings);
            ::cfmakeraw(&settings);
            ::tcsetattr(fd_, TCSANOW, &settings);
        }
    }
    ~LineClient()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    LineClient(const LineClient&) = delete;
    LineClient& operator=(const LineClient&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    int fd() const { return fd_; }

    bool write(const std::string& bytes) const
    {
        // A short write counts as a failure; the rest is not retried.
        return ::write(fd_, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    }

    // Reads until `count` characters came or `timeout` passed.
    std::string read(std::size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(20)) const
    {
        std::string out;
        // The deadline is fixed once, so the whole read waits at most `timeout` in total, not
        // `timeout` for each chunk.
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (out.size() < count) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            if (left.count() <= 0)
                break;
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(left.count())) <= 0)
                break;
            char buffer[256];
            // Asks only for the characters still missing so that bytes of a later answer stay
            // queued; for example, with count 21 and 15 already read, at most 6 are taken.
            const ssize_t n = ::read(fd_, buffer, std::min(sizeof buffer, count - out.size()));
            if (n <= 0)
                break;
            out.append(buffer, static_cast<std::size_t>(n));
        }
        return out;
    }

    std::string transact(const std::string& request, std::size_t answerLength,
                         std::chrono::milliseconds timeout = std::chrono::seconds(20)) const
    {
        ::tcflush(fd_, TCIFLUSH);
        // Input still queued, such as a late answer, was flushed just before, so the read sees
        // only the answer to this request; a failed write gives an empty string, like a time-out.
        return write(request) ? read(answerLength, timeout) : std::string();
    }

private:
    int fd_ = -1;
};

}  // namespace simtest
