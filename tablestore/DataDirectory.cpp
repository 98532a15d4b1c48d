#include "DataDirectory.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace {

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string WithoutTrailingSlashes(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

std::string Under(const std::string& base, const char* relative)
{
    const std::string trimmed = WithoutTrailingSlashes(base);
    return trimmed == "/" ? "/" + std::string(relative) : trimmed + "/" + relative;
}

std::string HomeDirectory()
{
    const std::string home = Environment("HOME");
    if (!home.empty())
        return home;
    const passwd* entry = ::getpwuid(::getuid());
    return entry && entry->pw_dir ? entry->pw_dir : "";
}

} // namespace

std::string DefaultDataDirectory()
{
    // An empty LOCALDIR counts as unset: it would otherwise put the tables at
    // the root of the file system.
    const std::string local = Environment("LOCALDIR");
    if (!local.empty())
        return Under(local, "mixer");
    // XDG_DATA_HOME counts only when absolute (XDG base directory rules).
    const std::string dataHome = Environment("XDG_DATA_HOME");
    if (!dataHome.empty() && dataHome[0] == '/')
        return Under(dataHome, "varenmix/mixer");
    const std::string home = HomeDirectory();
    if (home.empty())
        return {};
    return Under(home, ".local/share/varenmix/mixer");
}
