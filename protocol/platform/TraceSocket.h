#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace kovrin {

// Offers live trace texts to a listener on a Unix datagram socket (the
// kovrin-trace tool, or any debugger of the user's choice). Sending never
// blocks and never fails loudly: with nobody bound at the path the texts are
// simply dropped, as tracing must not slow down or break the link. After
// such a drop the socket is tried again only after a short pause, so a
// listener started later misses at most that pause's texts.
class TraceSocket {
public:
    explicit TraceSocket(std::string path);
    ~TraceSocket();
    TraceSocket(const TraceSocket&) = delete;
    TraceSocket& operator=(const TraceSocket&) = delete;

    void Send(std::string_view text);
    // Whether a text sent now would be offered to a listener: false during
    // the pause after nobody listened, so that no text is made in vain.
    bool Enabled() const { return m_fd >= 0 && std::chrono::steady_clock::now() >= m_quietUntil; }

private:
    std::string m_path;
    int m_fd = -1;
    // After a send found nobody listening, the next tries wait this long:
    // a failed send costs a system call on every frame otherwise.
    std::chrono::steady_clock::time_point m_quietUntil{};
};

} // namespace kovrin
