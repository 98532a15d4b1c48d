#include "OpenFiles.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <linux/kcmp.h>
#include <memory>
#include <sys/syscall.h>
#include <unistd.h>

namespace mixersim {

namespace {

struct DirCloser {
    void operator()(DIR* dir) const { ::closedir(dir); }
};
using Dir = std::unique_ptr<DIR, DirCloser>;

// The descriptors of one process, or null when it is gone or not ours to see.
Dir openDescriptors(int procFolder, const char* pid)
{
    const std::string fdFolder = std::string(pid) + "/fd";
    const int fd = ::openat(procFolder, fdFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    Dir dir(::fdopendir(fd));
    if (!dir)
        ::close(fd);
    return dir;
}

// Whether descriptor `fd` of process `pid` is the very open file that our
// `ownDescriptor` is. The kernel compares them; where it cannot (no kcmp, or
// no permission) only our own descriptor number is known for sure.
bool isOwnFile(pid_t pid, int fd, int ownDescriptor)
{
    const pid_t self = ::getpid();
    if (pid == self && fd == ownDescriptor)
        return true;
    return ::syscall(SYS_kcmp, self, pid, KCMP_FILE, ownDescriptor, fd) == 0;
}

bool linkNames(int folder, const char* name, const std::string& path)
{
    char target[PATH_MAX];
    const ssize_t n = ::readlinkat(folder, name, target, sizeof target);
    return n == static_cast<ssize_t>(path.size()) && path.compare(0, path.size(), target, path.size()) == 0;
}

}  // namespace

bool isOpenElsewhere(const std::string& path, int ownDescriptor)
{
    Dir processes(::opendir("/proc"));
    if (!processes)
        return true;
    while (const dirent* process = ::readdir(processes.get())) {
        char* end = nullptr;
        const long pid = std::strtol(process->d_name, &end, 10);
        if (end == process->d_name || *end != '\0')
            continue;   // not a process
        const Dir descriptors = openDescriptors(::dirfd(processes.get()), process->d_name);
        if (!descriptors)
            continue;
        while (const dirent* entry = ::readdir(descriptors.get())) {
            if (entry->d_name[0] == '.' || !linkNames(::dirfd(descriptors.get()), entry->d_name, path))
                continue;
            if (!isOwnFile(static_cast<pid_t>(pid), std::atoi(entry->d_name), ownDescriptor))
                return true;
        }
    }
    return false;
}

}  // namespace mixersim
