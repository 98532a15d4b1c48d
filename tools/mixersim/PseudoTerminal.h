// The simulator's side of the line: a pseudo-terminal whose slave is what a
// client opens as its serial port, and the COMn link that names it.
//
// The simulator keeps its own descriptor on the slave open for its whole
// life. Without it, the master reports a hang-up as soon as a client closes
// the port, and poll() would wake up for ever. Keeping the slave open has a
// price: the terminal is never closed for good, so the exclusive mode a
// client sets (TIOCEXCL) would outlive the client and lock out the next one,
// and answers nobody read would wait for the next client. So when the last
// client is gone, the exclusive mode is cleared and the unread answers are
// dropped, as a real port's final close does.
//
// An inotify watch on the slave tells when some client closed it; who still
// holds it is then looked up in /proc rather than counted from the events:
// the kernel merges identical events in a row, so two clients' opens can
// arrive as one, and a count would reach zero while a client is still there.
#pragma once

#include "UniqueFd.h"

#include <string>

namespace mixersim {

class PseudoTerminal {
public:
    PseudoTerminal() = default;
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    // Whether `linkPath` may be made this simulator's link: nothing is
    // there, or a link left by a simulator that is gone (its terminal no
    // longer exists). Asked before open(): the kernel gives a new terminal
    // the lowest free number, often the very one a killed simulator's link
    // still names, which would then look alive.
    static bool linkIsFree(const std::string& linkPath, std::string& error);
    bool open(std::string& error);
    // Links `linkPath` to the slave, replacing a free one (see linkIsFree;
    // a link to this very terminal counts as free too); anything else is
    // kept and reported.
    bool link(const std::string& linkPath, std::string& error);
    // Removes the link if it still points at this terminal.
    void unlink();
    void close();

    int masterFd() const { return master_.get(); }
    int watchFd() const { return watch_.get(); }
    const std::string& devicePath() const { return device_; }
    const std::string& linkPath() const { return link_; }

    // Reads the pending close events of the slave and tidies the terminal
    // when no client holds it any more.
    void handleWatchEvents();

private:
    // linkIsFree, where a link to `ownDevice` (this terminal) is free too.
    static bool linkReplaceable(const std::string& linkPath, const std::string& ownDevice, std::string& error);
    void lastClientGone();

    UniqueFd master_;
    UniqueFd slave_;
    UniqueFd watch_;
    std::string device_;
    std::string link_;
};

}  // namespace mixersim
