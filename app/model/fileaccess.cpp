#include "fileaccess.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FileAccess {

namespace {

// Writes are gathered up to this size: the writers hand over a few bytes at a
// time, and one system call per field would make large projects slow.
constexpr qsizetype PendingLimit = 64 * 1024;
// As the kernel does, a chain of links longer than this is taken as a loop.
constexpr int MostLinksFollowed = 40;
constexpr int NameAttempts = 100;

bool WriteFully(int descriptor, const char* data, qint64 size, int& error)
{
    while (size > 0) {
        const ssize_t written = ::write(descriptor, data, static_cast<size_t>(size));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            error = written < 0 ? errno : EIO;
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

// The file a save through `path` really replaces: renaming over a link would
// turn the link into a file of its own, so links are followed to the end
// (also a link whose target does not exist yet: the save creates it).
QString FinalTarget(const QString& path)
{
    QString target = QFileInfo(path).absoluteFilePath();
    for (int hop = 0; hop < MostLinksFollowed; ++hop) {
        const QFileInfo info(target);
        if (!info.isSymLink())
            break;
        target = info.symLinkTarget();
    }
    return target;
}

// A rename is durable only once the folder entry itself reached the disk;
// without this a crash right after a save could bring back the old file.
void SyncFolderOf(const QByteArray& file)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(file)).absolutePath());
    const int descriptor = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
}

} // namespace

Replacement::Replacement(const QString& path) : Target(QFile::encodeName(FinalTarget(path)))
{
    struct stat existing {};
    const bool exists = ::stat(Target.constData(), &existing) == 0;
    if (!exists && errno != ENOENT) {
        Fail(errno);
        return;
    }
    // The temporary file sits beside the target so that the final rename
    // stays within one file system. A fresh name is taken with O_EXCL rather
    // than mkstemp: the mode 0666 then gets the user's umask, as any new file.
    for (int attempt = 0; attempt < NameAttempts && Descriptor < 0; ++attempt) {
        Temporary = Target + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        Descriptor = ::open(Temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (Descriptor < 0 && errno != EEXIST)
            break;
    }
    if (Descriptor < 0) {
        Temporary.clear();
        Fail(errno);
        return;
    }
    if (exists) {
        // The new file takes the place of the old one with its permissions;
        // its owner can only be kept by root, and is kept when possible.
        ::fchmod(Descriptor, existing.st_mode & 07777);
        if (::fchown(Descriptor, existing.st_uid, existing.st_gid) != 0) {
            // Not ours to give away: the new file belongs to the user saving it.
        }
    }
}

Replacement::~Replacement()
{
    if (Descriptor >= 0)
        ::close(Descriptor);
    if (!Committed && !Temporary.isEmpty())
        ::unlink(Temporary.constData());
}

bool Replacement::Fail(int error)
{
    if (!Failed) {
        Failed = true;
        FailureReason = qt_error_string(error);
    }
    return false;
}

bool Replacement::Write(const char* data, qint64 size)
{
    if (Failed || Committed)
        return false;
    Pending.append(data, static_cast<qsizetype>(size));
    return Pending.size() < PendingLimit || WritePending();
}

bool Replacement::WritePending()
{
    int error = 0;
    if (!WriteFully(Descriptor, Pending.constData(), Pending.size(), error))
        return Fail(error);
    Pending.clear();
    return true;
}

bool Replacement::Commit()
{
    if (Failed || Committed)
        return false;
    if (!WritePending())
        return false;
    // A full disk may only show when the file system gives the blocks out, at
    // the sync; and close() can report a late write error of its own. Either
    // keeps the old file. (EINVAL: a file system that cannot sync at all.)
    if (::fsync(Descriptor) != 0 && errno != EINVAL)
        return Fail(errno);
    const int closed = ::close(Descriptor);
    Descriptor = -1;
    if (closed != 0)
        return Fail(errno);
    if (::rename(Temporary.constData(), Target.constData()) != 0)
        return Fail(errno);
    Committed = true;
    // The new content is in place whatever the folder sync says: a failure
    // there is not a failed save.
    SyncFolderOf(Target);
    return true;
}

} // namespace FileAccess
