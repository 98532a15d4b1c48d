// The control channel: a Unix stream socket that takes JSON lines and answers
// each with one JSON line. It does no work of its own; every line goes to
// the handler the simulator gives it.
#pragma once

#include "UniqueFd.h"

#include <functional>
#include <poll.h>
#include <string>
#include <vector>

namespace mixersim {

class ControlServer {
public:
    using Handler = std::function<std::string(const std::string& line)>;

    ControlServer() = default;
    ~ControlServer();
    ControlServer(const ControlServer&) = delete;
    ControlServer& operator=(const ControlServer&) = delete;

    // Creates the socket (owner-only permissions). A socket file nobody
    // listens on any more is replaced; a live one or another file is not.
    bool listen(const std::string& path, std::string& error);
    void close();
    bool isOpen() const { return listener_.valid(); }

    // Adds the descriptors to poll; then hands the results back to dispatch().
    void collect(std::vector<pollfd>& fds) const;
    void dispatch(const std::vector<pollfd>& fds, const Handler& handler);

private:
    struct Client {
        UniqueFd fd;
        std::string input;
        std::string output;
        bool inputEnded = false;    // the client sent all it will send; answer, then drop it
        bool closing = false;
    };

    void accept();
    bool serve(Client& client, short events, const Handler& handler);

    UniqueFd listener_;
    std::string path_;
    std::vector<Client> clients_;
};

}  // namespace mixersim
