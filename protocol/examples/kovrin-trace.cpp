// kovrin-trace [PATH]
// Listens on the trace socket (default: what the library uses, see
// TraceSocketPath) and prints every trace text the mixer links of this user
// send, as they come. Stop it with Ctrl-C.

#include "KovrinPlatform.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t g_stop = 0;

void RequestStop(int)
{
    g_stop = 1;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string path = argc > 1 ? argv[1] : TraceSocketPath();
    sockaddr_un address{};
    if (path.empty() || path.size() >= sizeof address.sun_path) {
        std::fprintf(stderr, "kovrin-trace: unusable socket path \"%s\"\n", path.c_str());
        return 2;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);

    const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        std::perror("kovrin-trace: socket");
        return 1;
    }
    // A socket file left by a listener that was killed would block the bind;
    // it is ours (same path) and dead, so it goes.
    ::unlink(path.c_str());
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        std::perror("kovrin-trace: bind");
        ::close(fd);
        return 1;
    }
    struct sigaction action {};
    action.sa_handler = RequestStop;   // no SA_RESTART: recv must return on Ctrl-C
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);

    std::fprintf(stderr, "kovrin-trace: listening on %s\n", path.c_str());
    char buffer[65536];
    while (!g_stop) {
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n < 0)
            continue;   // interrupted: the loop condition decides
        std::fwrite(buffer, 1, static_cast<size_t>(n), stdout);
        std::fflush(stdout);
    }
    ::close(fd);
    ::unlink(path.c_str());
    return 0;
}
