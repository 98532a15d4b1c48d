/*
 * Serves the control socket from the simulator's own poll loop instead of a thread. listen() binds
 * a nonblocking Unix stream socket, collect() adds the listener and every client to a pollfd list,
 * and dispatch() reads the poll results from that same list, accepting connections and serving
 * clients by matching descriptors. Each client keeps an input buffer that is split into
 * newline-ended lines for the handler and an output buffer that is sent as fast as the socket
 * takes it. Clients marked closing during a pass are removed only after the pass ends.
 */
#include "ControlServer.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace mixersim {

namespace {

// A control line longer than this is not a control command; the client is
// dropped rather than buffered without end.
constexpr std::size_t kMaxLine = 1u << 20;
// Connections beyond this count are still accepted, so the backlog drains, but they are not kept
// as clients.
constexpr std::size_t kMaxClients = 32;

bool fillAddress(const std::string& path, sockaddr_un& address)
{
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    // sun_path must also hold the terminating NUL, so the path has to be at least one byte shorter
    // than the array.
    if (path.empty() || path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

bool someoneListens(const sockaddr_un& address)
{
    // A successful connect means a live server still owns the path; a refused one marks a stale
    // socket file that can be replaced.
    UniqueFd probe(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    return probe.valid() && ::connect(probe.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

}  // namespace

ControlServer::~ControlServer()
{
    close();
}

bool ControlServer::listen(const std::string& path, std::string& error)
{
    sockaddr_un address {};
    if (!fillAddress(path, address)) {
        error = "control socket path is empty or too long: " + path;
        return false;
    }
    struct stat info {};
    // lstat examines a symbolic link itself rather than its target, so a link at the path counts
    // as "not a socket" and is left in place.
    if (::lstat(path.c_str(), &info) == 0) {
        if (!S_ISSOCK(info.st_mode) || someoneListens(address)) {
            error = path + " is in use or is not a socket; not replacing it";
            return false;
        }
        ::unlink(path.c_str());
    }
    // The listener is nonblocking so the accept loop ends when accept4 fails with no connection
    // left, instead of blocking the poll loop.
    listener_.reset(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!listener_.valid() || ::bind(listener_.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        error = "cannot create control socket " + path + ": " + std::strerror(errno);
        listener_.reset();
        return false;
    }
    path_ = path;
    // The channel changes the machine at will: only its owner may use it.
    // Nobody can connect before listen(), so there is no window here.
    if (::chmod(path.c_str(), 0600) != 0 || ::listen(listener_.get(), 8) != 0) {
        error = "cannot open control socket " + path + ": " + std::strerror(errno);
        close();
        return false;
    }
    return true;
}

void ControlServer::close()
{
    clients_.clear();
    // The path is unlinked only when this server holds a listener, so a close() after a failed
    // listen() never removes a file it did not create.
    if (listener_.valid()) {
        listener_.reset();
        ::unlink(path_.c_str());
    }
    path_.clear();
}

void ControlServer::collect(std::vector<pollfd>& fds) const
{
    if (!listener_.valid())
        return;
    fds.push_back(pollfd{listener_.get(), POLLIN, 0});
    for (const Client& client : clients_) {
        // A client whose input has ended is polled for output only, until its remaining answers
        // have gone out.
        short events = client.inputEnded ? 0 : POLLIN;
        if (!client.output.empty())
            events = static_cast<short>(events | POLLOUT);
        fds.push_back(pollfd{client.fd.get(), events, 0});
    }
}

void ControlServer::dispatch(const std::vector<pollfd>& fds, const Handler& handler)
{
    for (const pollfd& entry : fds) {
        if (entry.revents == 0)
            continue;
        if (entry.fd == listener_.get()) {
            // accept() loops until no connection is pending, so one readiness event on the
            // listener takes every waiting client.
            accept();
            continue;
        }
        for (Client& client : clients_) {
            if (client.fd.get() == entry.fd && !serve(client, entry.revents, handler))
                client.closing = true;
        }
    }
    // Removal waits until after the loop, so erasing never disturbs the iteration over clients_.
    clients_.erase(std::remove_if(clients_.begin(), clients_.end(), [](const Client& c) { return c.closing; }),
                   clients_.end());
}

void ControlServer::accept()
{
    for (;;) {
        UniqueFd fd(::accept4(listener_.get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
        if (!fd.valid())
            return;
        if (clients_.size() < kMaxClients)
            clients_.push_back(Client{std::move(fd), {}, {}, false, false});
    }
}

// false when the client is to be dropped.
bool ControlServer::serve(Client& client, short events, const Handler& handler)
{
    // One recv per event; the lines are scanned even when recv reports end of input or EAGAIN, so
    // lines received earlier still get answered.
    if (events & POLLIN) {
        char buffer[4096];
        const ssize_t n = ::recv(client.fd.get(), buffer, sizeof buffer, 0);
        if (n == 0)
            client.inputEnded = true;
        else if (n < 0 && errno != EAGAIN && errno != EINTR)
            return false;
        if (n > 0)
            client.input.append(buffer, static_cast<std::size_t>(n));
        std::size_t end;
        while ((end = client.input.find('\n')) != std::string::npos) {
            std::string line = client.input.substr(0, end);
            client.input.erase(0, end + 1);
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            // Blank or whitespace-only lines get no answer; a trailing CR is stripped first, so
            // CRLF clients work too.
            if (line.find_first_not_of(" \t") == std::string::npos)
                continue;
            client.output += handler(line);
            client.output += '\n';
        }
        // Only an unfinished line is left in input by this point, so this limit caps a single
        // line, not the total traffic.
        if (client.input.size() > kMaxLine)
            return false;
    } else if (events & (POLLERR | POLLNVAL)) {
        return false;
    }
    if (!client.output.empty()) {
        // MSG_NOSIGNAL turns a write to a vanished peer into an error return instead of SIGPIPE; a
        // partial send leaves the rest for the next POLLOUT.
        const ssize_t n = ::send(client.fd.get(), client.output.data(), client.output.size(), MSG_NOSIGNAL);
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            return false;
        if (n > 0)
            client.output.erase(0, static_cast<std::size_t>(n));
    }
    // A client whose input has ended stays until all of its output has been sent.
    return !(client.inputEnded && client.output.empty());
}

}  // namespace mixersim
