#include "FileUtil.h"

#include "UniqueFd.h"

#include <atomic>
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

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a save replaces: `path`, or the last target of the symbolic
// links it is (so the links stay links). A path that names nothing yet is
// a new file. Anything but a regular file is refused: renaming over a
// folder, a pipe or a device would replace it with a plain file.
bool saveTarget(const std::string& path, std::string& target, std::string& error)
{
    constexpr int kMostLinks = 40;   // the kernel's own limit
    std::string current = path;
    for (int links = 0; links <= kMostLinks; ++links) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0) {
            if (errno != ENOENT) {
                error = systemError("cannot look at " + current);
                return false;
            }
            target = current;
            return true;
        }
        if (!S_ISLNK(info.st_mode)) {
            if (!S_ISREG(info.st_mode)) {
                error = current + " is not a regular file; not saved over";
                return false;
            }
            target = current;
            return true;
        }
        std::string link(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 1, '\0');
        const ssize_t length = ::readlink(current.c_str(), link.data(), link.size());
        if (length < 0 || static_cast<std::size_t>(length) >= link.size()) {
            error = systemError("cannot read the link " + current);
            return false;
        }
        link.resize(static_cast<std::size_t>(length));
        current = link.front() == '/' ? link : folderOf(current) + "/" + link;
    }
    error = path + ": too many symbolic links";
    return false;
}

// A new, empty file beside `target`, named after it. Exclusive creation:
// never an existing file, whoever left it there.
UniqueFd createSibling(const std::string& target, std::string& name, std::string& error)
{
    static std::atomic<unsigned> counter{0};
    for (int tries = 0; tries < 100; ++tries) {
        name = target + "." + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp";
        UniqueFd fd(::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
        if (fd.valid() || errno != EEXIST) {
            if (!fd.valid())
                error = systemError("cannot create " + name);
            return fd;
        }
    }
    error = "cannot create a temporary file beside " + target;
    return UniqueFd();
}

bool writeAll(int fd, std::string_view contents)
{
    std::size_t written = 0;
    while (written < contents.size()) {
        const ssize_t n = ::write(fd, contents.data() + written, contents.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// Makes the folder's entries (a rename) as durable as a file's data.
bool syncFolder(const std::string& folder, std::string& error)
{
    UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.valid() || ::fsync(fd.get()) != 0) {
        error = systemError("cannot sync the folder " + folder);
        return false;
    }
    return true;
}

// Removes a file when it goes out of scope, unless told to keep it.
class RemoveUnlessKept {
public:
    explicit RemoveUnlessKept(std::string path) : path_(std::move(path)) {}
    ~RemoveUnlessKept()
    {
        if (!kept_)
            ::unlink(path_.c_str());
    }
    RemoveUnlessKept(const RemoveUnlessKept&) = delete;
    RemoveUnlessKept& operator=(const RemoveUnlessKept&) = delete;
    void keep() { kept_ = true; }

private:
    std::string path_;
    bool kept_ = false;
};

}  // namespace

std::optional<std::string> readWholeFile(const std::string& path, std::string& error)
{
    // O_NONBLOCK: opening a FIFO would wait for a writer otherwise. A regular
    // file reads the same with it.
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!fd.valid()) {
        error = systemError("cannot open " + path);
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        error = systemError("cannot look at " + path);
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        error = path + " is not a regular file";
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
    std::string target;
    if (!saveTarget(path, target, error))
        return false;
    std::string temporary;
    UniqueFd fd = createSibling(target, temporary, error);
    if (!fd.valid())
        return false;
    RemoveUnlessKept cleanup(temporary);
    // The replacement keeps the permissions the file had.
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0 && ::fchmod(fd.get(), old.st_mode & 07777) != 0) {
        error = systemError("cannot set the permissions of " + temporary);
        return false;
    }
    if (!writeAll(fd.get(), contents)) {
        error = systemError("cannot write " + temporary);
        return false;
    }
    if (::fsync(fd.get()) != 0) {
        error = systemError("cannot flush " + temporary);
        return false;
    }
    // Some file systems report a failed write only at close. The descriptor
    // is gone after close() whatever it returns, so it is not tried again.
    if (::close(fd.release()) != 0) {
        error = systemError("cannot close " + temporary);
        return false;
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        error = systemError("cannot replace " + target);
        return false;
    }
    cleanup.keep();
    return syncFolder(folderOf(target), error);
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
