#include "ownedtempfolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The temporary folder may be shared with other users: only folders of this
// user, and real folders rather than links to elsewhere, are looked at.
int OpenOwnFolder(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || info.st_uid != ::geteuid()) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// flock on the folder itself: there is no lock file to create, so there is
// no moment in which a folder exists without the means to tell it is used.
bool TryLock(int fd)
{
    return ::flock(fd, LOCK_EX | LOCK_NB) == 0;
}

void RemoveStaleFolders(const QString& prefix)
{
    const QDir temporary(QDir::tempPath());
    const QStringList names =
        temporary.entryList({prefix + QStringLiteral("*")}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& name : names) {
        const QString path = temporary.filePath(name);
        const int fd = OpenOwnFolder(path);
        if (fd < 0)
            continue;
        // Held while the folder goes, so that nobody takes it over meanwhile.
        if (TryLock(fd))
            QDir(path).removeRecursively();
        ::close(fd);
    }
}

// Whether `path` is still the folder open as `fd`: another process's sweep
// may have taken it between its creation and the lock.
bool StillThere(const QString& path, int fd)
{
    struct stat byPath {}, byFd {};
    return ::stat(QFile::encodeName(path).constData(), &byPath) == 0 && ::fstat(fd, &byFd) == 0
        && byPath.st_dev == byFd.st_dev && byPath.st_ino == byFd.st_ino;
}

}  // namespace

OwnedTempFolder::OwnedTempFolder(const QString& prefix)
{
    RemoveStaleFolders(prefix);
    // A sweep by another process can only take a folder in the instant
    // before it is locked; then a new one is made.
    constexpr int kTries = 3;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        auto made = std::make_unique<QTemporaryDir>(QDir::tempPath() + QLatin1Char('/') + prefix + QStringLiteral("XXXXXX"));
        if (!made->isValid()) {
            error = made->errorString();
            return;
        }
        const int fd = OpenOwnFolder(made->path());
        if (fd < 0) {
            error = QString::fromLocal8Bit(std::strerror(errno));
            return;
        }
        if (TryLock(fd) && StillThere(made->path(), fd)) {
            folder = std::move(made);
            lockFd = fd;
            return;
        }
        ::close(fd);
    }
    error = QStringLiteral("another process kept removing it");
}

OwnedTempFolder::~OwnedTempFolder()
{
    folder.reset();  // removes the folder while it is still locked
    if (lockFd >= 0)
        ::close(lockFd);
}

bool OwnedTempFolder::IsValid() const
{
    return folder != nullptr;
}

QString OwnedTempFolder::Path() const
{
    return folder ? folder->path() : QString();
}

QString OwnedTempFolder::ErrorString() const
{
    return error;
}
