#include "PseudoTerminal.h"

#include "OpenFiles.h"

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
    if (!watch_.valid() || ::inotify_add_watch(watch_.get(), device_.c_str(), IN_CLOSE) < 0) {
        error = systemError("cannot watch " + device_);
        close();
        return false;
    }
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
}

void PseudoTerminal::handleWatchEvents()
{
    // What the events say is only that someone closed the slave (or, on an
    // overflow, that events were lost); how many are left is asked anew.
    bool closed = false;
    alignas(inotify_event) char buffer[4096];
    while (::read(watch_.get(), buffer, sizeof buffer) > 0)
        closed = true;
    if (closed && !isOpenElsewhere(device_, slave_.get()))
        lastClientGone();
}

void PseudoTerminal::lastClientGone()
{
    ::ioctl(slave_.get(), TIOCNXCL);
    // Only the answers nobody read. Flushing the other way would throw away
    // what the kernel still holds of the client's last writes, which a real
    // port's close sends before it lets go, and perhaps the first request
    // of a client that opened since /proc was read.
    ::tcflush(slave_.get(), TCIFLUSH);
}

}  // namespace mixersim
