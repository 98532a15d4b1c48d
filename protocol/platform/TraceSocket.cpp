#include "TraceSocket.h"

#include "KovrinPlatform.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

std::string TraceSocketPath()
{
    if (const char* configured = std::getenv("MIXTRACE"); configured != nullptr)
        return configured;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && *runtime != '\0')
        return std::string(runtime) + "/varenmix-trace.sock";
    // Without a runtime folder, the user's own state folder: a fixed name in
    // /tmp could be taken first by another user, who would then get the
    // traces.
    return StateDirectory() + "/trace.sock";
}

namespace kovrin {

TraceSocket::TraceSocket(std::string path) : m_path(std::move(path))
{
    // A path that does not fit a socket address can never be listened on.
    if (m_path.empty() || m_path.size() >= sizeof(sockaddr_un::sun_path))
        return;
    m_fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
}

TraceSocket::~TraceSocket()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

namespace {
constexpr std::chrono::milliseconds kRetryAfterNobody{500};
}

void TraceSocket::Send(std::string_view text)
{
    if (m_fd < 0)
        return;
    const auto now = std::chrono::steady_clock::now();
    if (now < m_quietUntil)
        return;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, m_path.c_str(), m_path.size() + 1);
    // MSG_DONTWAIT: a listener that stopped reading must not stall the line.
    const ssize_t sent = ::sendto(m_fd, text.data(), text.size(), MSG_DONTWAIT | MSG_NOSIGNAL,
                                  reinterpret_cast<const sockaddr*>(&address), sizeof address);
    // Nobody bound there (or a dead socket file): pause. A full queue
    // (EAGAIN) only drops this text.
    if (sent < 0 && (errno == ENOENT || errno == ECONNREFUSED || errno == ENOTDIR))
        m_quietUntil = now + kRetryAfterNobody;
}

} // namespace kovrin
