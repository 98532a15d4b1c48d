/*
 * Holds the POSIX file steps behind creating, publishing and removing table files. A new file is
 * made under a unique temporary name next to its final path. It is then published with a rename or
 * link that refuses to overwrite an existing name. Publishing and removal fsync the containing
 * directory.
 */
#include "WdbaseFiles.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wdbasefiles {

namespace {

std::string DirectoryOf(const std::string& path)
{
    // For example, "data/t.db" gives "data", "/t.db" gives "/" and "t.db" gives ".".
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A new name only shows up for good once its directory entry is on disk.
void SyncDirectory(const std::string& path)
{
    const int fd = ::open(DirectoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A failure to open or sync the directory is ignored, and no caller's result depends on it.
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

std::string Join(const std::string& directory, const std::string& name)
{
    // An empty directory leaves the name relative, and a trailing slash is not doubled.
    if (directory.empty() || directory.back() == '/')
        return directory + name;
    return directory + "/" + name;
}

bool Exists(const std::string& path)
{
    struct stat info;
    // Uses lstat, so a dangling symbolic link still counts as an existing name.
    return ::lstat(path.c_str(), &info) == 0;
}

bool IsDirectory(const std::string& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool MakeDirectory(const std::string& path)
{
    // An existing entry is accepted only when it turns out to be a directory.
    if (::mkdir(path.c_str(), 0777) != 0 && errno != EEXIST)
        return false;
    return IsDirectory(path);
}

bool MakeParents(const std::string& path)
{
    // The search starts after the first character so a leading '/' yields no empty name: "/a/b/c"
    // creates "/a" and "/a/b".
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
        if (!MakeDirectory(path.substr(0, slash)))
            return false;
    return true;
}

std::string CreateTemporaryBeside(const std::string& finalPath)
{
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        // The process id plus a process-wide counter keeps names apart across processes and
        // threads, and O_EXCL catches any remaining clash.
        const std::string name = finalPath + ".new-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        // 0666 as for any file the user creates; the umask applies.
        const int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            return name;
        }
        // Only a name clash is retried, at most 100 times in all; any other error gives up at
        // once.
        if (errno != EEXIST)
            return {};
    }
    return {};
}

bool PublishWithoutReplacing(const std::string& temporary, const std::string& finalPath)
{
    // renameat2(RENAME_NOREPLACE) where the file system has it, otherwise a
    // hard link, which fails just the same when the name is taken.
    bool published = ::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, finalPath.c_str(), RENAME_NOREPLACE) == 0;
    if (!published && (errno == EINVAL || errno == ENOSYS))
        published = ::link(temporary.c_str(), finalPath.c_str()) == 0;
    ::unlink(temporary.c_str());
    if (published)
        SyncDirectory(finalPath);
    // Also true when another file already held the name, in which case finalPath keeps that file's
    // content.
    return Exists(finalPath);
}

bool RemoveDatabaseFile(const std::string& path)
{
    // Companion files go first, with their errors ignored; a main file that is already missing
    // counts as removed.
    for (const char* companion : {"-wal", "-shm", "-journal"})
        ::unlink((path + companion).c_str());
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        return false;
    SyncDirectory(path);
    return true;
}

} // namespace wdbasefiles
