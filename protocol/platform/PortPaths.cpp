// Where ports and per-user files are found on Linux.

#include "KovrinPlatform.h"
#include "PortEnumeration.h"

#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

std::string HomeDirectory()
{
    std::string home = Environment("HOME");
    if (home.empty()) {
        // Services and cron jobs may run without HOME.
        if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_dir != nullptr)
            home = entry->pw_dir;
    }
    return home.empty() ? std::string("/tmp") : home;
}

// $variable when set, else the XDG default below the home folder.
std::string XdgDirectory(const char* variable, const char* homeRelative)
{
    std::string base = Environment(variable);
    if (base.empty())
        base = HomeDirectory() + "/" + homeRelative;
    return base;
}

std::string WithoutTrailingSlash(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

struct FixedRange {
    int firstPort;
    const char* devicePrefix;
};

// COM numbers for the devices Linux names by driver: on-board UARTs, USB
// adapters, and USB modems/CDC devices, 32 of each.
constexpr FixedRange kFixedRanges[] = {
    {1, "/dev/ttyS"},
    {33, "/dev/ttyUSB"},
    {65, "/dev/ttyACM"},
};
constexpr int kPortsPerRange = 32;

} // namespace

std::string PortDirectory()
{
    const std::string configured = Environment("MIXPORTDIR");
    if (!configured.empty())
        return WithoutTrailingSlash(configured);
    return WithoutTrailingSlash(XdgDirectory("XDG_CONFIG_HOME", ".config")) + "/varenmix/ports";
}

std::string kovrin::FixedPortDevicePath(int comNumber)
{
    for (const FixedRange& range : kFixedRanges) {
        if (comNumber >= range.firstPort && comNumber < range.firstPort + kPortsPerRange)
            return range.devicePrefix + std::to_string(comNumber - range.firstPort);
    }
    return {};
}

std::string kovrin::LinkTarget(const std::string& path)
{
    // The kernel's own limit on links in one path; a loop ends here too.
    constexpr int kMaxLinks = 40;
    fs::path current = path;
    std::error_code error;
    for (int i = 0; i < kMaxLinks && fs::is_symlink(fs::symlink_status(current, error)); ++i) {
        const fs::path target = fs::read_symlink(current, error);
        if (error)
            break;
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    return current.lexically_normal().string();
}

std::string PortDevicePath(int comNumber)
{
    if (comNumber <= 0)
        return {};
    const std::string entry = PortDirectory() + "/COM" + std::to_string(comNumber);
    std::error_code error;
    if (fs::is_symlink(fs::symlink_status(entry, error)) || fs::exists(fs::symlink_status(entry, error)))
        return entry;
    return kovrin::FixedPortDevicePath(comNumber);
}

std::string StateDirectory()
{
    std::string folder = Environment("MIXLOGDIR");
    if (folder.empty())
        folder = WithoutTrailingSlash(XdgDirectory("XDG_STATE_HOME", ".local/state")) + "/varenmix";
    folder = WithoutTrailingSlash(folder);
    std::error_code error;
    fs::create_directories(folder, error);   // a failure shows when a file is opened there
    return folder;
}
