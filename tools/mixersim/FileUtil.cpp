#include "FileUtil.h"

#include "UniqueFd.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mixersim {

namespace {

std::string systemError(const std::string& what)
{
    return what + ": " + std::strerror(errno);
}

const char* environment(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

}  // namespace

std::optional<std::string> readWholeFile(const std::string& path, std::string& error)
{
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.valid()) {
        error = systemError("cannot open " + path);
        return std::nullopt;
    }
    std::string contents;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            error = systemError("cannot read " + path);
            return std::nullopt;
        }
        if (n == 0)
            return contents;
        contents.append(buffer, static_cast<std::size_t>(n));
    }
}

bool writeFileAtomically(const std::string& path, std::string_view contents, std::string& error)
{
    const std::string temporary = path + ".tmp" + std::to_string(::getpid());
    UniqueFd fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!fd.valid()) {
        error = systemError("cannot create " + temporary);
        return false;
    }
    std::size_t written = 0;
    while (written < contents.size()) {
        const ssize_t n = ::write(fd.get(), contents.data() + written, contents.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            error = systemError("cannot write " + temporary);
            ::unlink(temporary.c_str());
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(fd.get()) != 0) {
        error = systemError("cannot flush " + temporary);
        ::unlink(temporary.c_str());
        return false;
    }
    fd.reset();
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        error = systemError("cannot replace " + path);
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

bool makeDirectories(const std::string& path, std::string& error)
{
    std::string partial;
    std::size_t at = 0;
    while (at != std::string::npos) {
        at = path.find('/', at + 1);
        partial = path.substr(0, at);
        if (partial.empty())
            continue;
        if (::mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST) {
            error = systemError("cannot create " + partial);
            return false;
        }
    }
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        error = path + " is not a directory";
        return false;
    }
    return true;
}

std::string portDirectory(const std::string& configured)
{
    if (!configured.empty())
        return configured;
    if (const char* dir = environment("MIXPORTDIR"))
        return dir;
    if (const char* config = environment("XDG_CONFIG_HOME"))
        return std::string(config) + "/varenmix/ports";
    const char* home = environment("HOME");
    return std::string(home != nullptr ? home : ".") + "/.config/varenmix/ports";
}

}  // namespace mixersim
