#include "fileaccess.h"

#include "modeltr.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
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
constexpr qint64 ReadChunk = 64 * 1024;

QString NotRegular(const QString& path)
{
    return ModelTr(QT_TRANSLATE_NOOP("StringTable", "%1 is not a regular file")).arg(path);
}

// Opens a regular file (or a link to one) with `flags`. The open itself
// cannot block: O_NONBLOCK lets a pipe without a writer open at once, so that
// it can be refused. It is looked at before, too, so that a device is not
// even opened (opening some has effects of their own), and after, because
// the name may meanwhile lead somewhere else.
int OpenRegular(const QString& path, int flags, QString& reason)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::stat(name.constData(), &info) == 0 && !S_ISREG(info.st_mode)) {
        reason = NotRegular(path);
        return -1;
    }
    const int descriptor = ::open(name.constData(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    if (descriptor < 0) {
        reason = qt_error_string(errno);
        return -1;
    }
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(descriptor);
        reason = NotRegular(path);
        return -1;
    }
    // Regular files take no notice of O_NONBLOCK; it is cleared all the same
    // so that the descriptor behaves as any ordinary one.
    ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    return descriptor;
}

std::unique_ptr<QFile> AdoptRegular(const QString& path, int flags, QIODevice::OpenMode mode, QString& reason)
{
    const int descriptor = OpenRegular(path, flags, reason);
    if (descriptor < 0)
        return nullptr;
    auto file = std::make_unique<QFile>();
    if (!file->open(descriptor, mode, QFileDevice::AutoCloseHandle)) {
        reason = file->errorString();
        ::close(descriptor);
        return nullptr;
    }
    return file;
}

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

std::unique_ptr<QFile> OpenForReading(const QString& path, QString& reason)
{
    return AdoptRegular(path, O_RDONLY, QIODevice::ReadOnly, reason);
}

std::unique_ptr<QFile> OpenForAppending(const QString& path, QString& reason)
{
    return AdoptRegular(path, O_WRONLY | O_APPEND | O_CREAT,
                        QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered, reason);
}

bool ReadWhole(const QString& path, qint64 limit, QByteArray& content, QString& reason)
{
    const std::unique_ptr<QFile> file = OpenForReading(path, reason);
    if (!file)
        return false;
    content.clear();
    // Read in pieces up to one byte beyond the limit: a file that grows while
    // it is read, or claims a size it does not have, is stopped all the same.
    while (content.size() <= limit) {
        const QByteArray piece = file->read(std::min(ReadChunk, limit + 1 - content.size()));
        if (file->error() != QFileDevice::NoError) {
            reason = file->errorString();
            return false;
        }
        if (piece.isEmpty())
            return true;
        content.append(piece);
    }
    reason = ModelTr(QT_TRANSLATE_NOOP("StringTable", "the file is larger than %1 bytes")).arg(limit);
    return false;
}

Replacement::Replacement(const QString& path) : Target(QFile::encodeName(FinalTarget(path)))
{
    struct stat existing {};
    const bool exists = ::stat(Target.constData(), &existing) == 0;
    if (!exists && errno != ENOENT) {
        Fail(errno);
        return;
    }
    if (exists && !S_ISREG(existing.st_mode)) {
        Fail(NotRegular(QFile::decodeName(Target)));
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
    return Fail(qt_error_string(error));
}

bool Replacement::Fail(const QString& reason)
{
    if (!Failed) {
        Failed = true;
        FailureReason = reason;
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
