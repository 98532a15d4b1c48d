#include "PseudoTerminal.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace mixersim {

namespace {

std::string systemError(const std::string& what)
{
    return what + ": " + std::strerror(errno);
}

std::string readLink(const std::string& path)
{
    char target[PATH_MAX];
    const ssize_t n = ::readlink(path.c_str(), target, sizeof target - 1);
    return n > 0 ? std::string(target, static_cast<std::size_t>(n)) : std::string();
}

}  // namespace

PseudoTerminal::~PseudoTerminal()
{
    close();
}

bool PseudoTerminal::open(std::string& error)
{
    master_.reset(::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (!master_.valid() || ::grantpt(master_.get()) != 0 || ::unlockpt(master_.get()) != 0) {
        error = systemError("cannot create a pseudo-terminal");
        close();
        return false;
    }
    char name[PATH_MAX];
    if (::ptsname_r(master_.get(), name, sizeof name) != 0) {
        error = systemError("cannot name the pseudo-terminal");
        close();
        return false;
    }
    device_ = name;

    slave_.reset(::open(device_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (!slave_.valid()) {
        error = systemError("cannot open " + device_);
        close();
        return false;
    }
    // Raw from the start: a client that does not configure the port must not
    // get its frames echoed back or its carriage returns turned into line feeds.
    termios settings {};
    if (::tcgetattr(slave_.get(), &settings) == 0) {
        ::cfmakeraw(&settings);
        ::cfsetispeed(&settings, B9600);
        ::cfsetospeed(&settings, B9600);
        ::tcsetattr(slave_.get(), TCSANOW, &settings);
    }

    watch_.reset(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
    if (!watch_.valid() || ::inotify_add_watch(watch_.get(), device_.c_str(), IN_OPEN | IN_CLOSE) < 0) {
        error = systemError("cannot watch " + device_);
        close();
        return false;
    }
    clients_ = 0;
    return true;
}

bool PseudoTerminal::linkReplaceable(const std::string& linkPath, const std::string& ownDevice, std::string& error)
{
    struct stat info {};
    if (::lstat(linkPath.c_str(), &info) != 0)
        return true;
    if (!S_ISLNK(info.st_mode)) {
        error = linkPath + " exists and is not a link; not replacing it";
        return false;
    }
    // A terminal exists only while someone holds its master side: a link
    // whose terminal is there is served, unless that someone is us.
    struct stat target {};
    if (::stat(linkPath.c_str(), &target) != 0)
        return true;
    struct stat own {};
    if (!ownDevice.empty() && ::stat(ownDevice.c_str(), &own) == 0 && own.st_rdev == target.st_rdev)
        return true;
    error = linkPath + " already links to " + readLink(linkPath)
        + " (another simulator?); remove the link if it is stale";
    return false;
}

bool PseudoTerminal::linkIsFree(const std::string& linkPath, std::string& error)
{
    return linkReplaceable(linkPath, std::string(), error);
}

bool PseudoTerminal::link(const std::string& linkPath, std::string& error)
{
    if (!linkReplaceable(linkPath, device_, error))
        return false;
    // A new link under a temporary name renamed over the old one: the name
    // never points nowhere while another process looks it up.
    const std::string temporary = linkPath + ".new" + std::to_string(::getpid());
    ::unlink(temporary.c_str());
    if (::symlink(device_.c_str(), temporary.c_str()) != 0) {
        error = systemError("cannot create " + temporary);
        return false;
    }
    if (::rename(temporary.c_str(), linkPath.c_str()) != 0) {
        error = systemError("cannot create " + linkPath);
        ::unlink(temporary.c_str());
        return false;
    }
    link_ = linkPath;
    return true;
}

void PseudoTerminal::unlink()
{
    if (!link_.empty() && readLink(link_) == device_)
        ::unlink(link_.c_str());
    link_.clear();
}

void PseudoTerminal::close()
{
    unlink();
    watch_.reset();
    slave_.reset();
    master_.reset();
    device_.clear();
    clients_ = 0;
}

void PseudoTerminal::handleWatchEvents()
{
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(watch_.get(), buffer, sizeof buffer);
        if (n <= 0)
            return;
        bool overflow = false;
        for (char* at = buffer; at < buffer + n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            if (event->mask & IN_OPEN)
                ++clients_;
            if (event->mask & (IN_CLOSE_WRITE | IN_CLOSE_NOWRITE))
                --clients_;
            if (event->mask & IN_Q_OVERFLOW)
                overflow = true;
            at += sizeof(inotify_event) + event->len;
        }
        // Lost events leave the count unknown; treat the port as free, which
        // at worst lets a second client in that its own lock would stop.
        if (overflow || clients_ <= 0) {
            clients_ = 0;
            lastClientGone();
        }
    }
}

void PseudoTerminal::lastClientGone()
{
    ::ioctl(slave_.get(), TIOCNXCL);
    ::tcflush(slave_.get(), TCIOFLUSH);
}

}  // namespace mixersim
