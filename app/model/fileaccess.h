#ifndef FILEACCESS_H
#define FILEACCESS_H

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <memory>

class QFile;

// The program's own files on disk (project, language, firmware and text
// files), with every system call about them in this one place.
//
// Files the program reads or extends must be regular files: a named pipe
// without a writer would block the open for ever, and a device such as
// /dev/zero never ends. They are opened without blocking and refused with a
// reason instead. Every failure carries the system's own reason ("No space
// left on device", ...), which the callers show beside their own text.
namespace FileAccess {

// Opens `path` to read. A link to a regular file is followed; anything else
// that is not a regular file is refused. Null on failure, with the reason.
std::unique_ptr<QFile> OpenForReading(const QString& path, QString& reason);

// Opens `path` to write at its end, creating it when missing, on the same
// terms. Unbuffered: a write that fails says so at once.
std::unique_ptr<QFile> OpenForAppending(const QString& path, QString& reason);

// Reads a whole regular file of at most `limit` bytes. The limit holds while
// reading: no more than `limit` + 1 bytes are ever read, whatever size the
// file claims.
bool ReadWhole(const QString& path, qint64 limit, QByteArray& content, QString& reason);

// A new content for a file, written beside it and moved over it only when it
// is complete and on disk: until Commit() has succeeded the previous file
// stays exactly as it was, and a replacement given up (destroyed without a
// successful commit, or failed) removes its temporary file.
//
// The file replaced is the one `path` finally names: a link is followed to
// its target, and stays a link. A target that exists but is not a regular
// file (a device, a pipe, a folder) is never replaced: renaming over it
// would turn /dev/null into a file of its own.
class Replacement
{
public:
    explicit Replacement(const QString& path);
    ~Replacement();

    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;

    // False once anything failed; Reason() then says why.
    bool Ok() const { return !Failed; }
    QString Reason() const { return FailureReason; }

    bool Write(const char* data, qint64 size);
    // Writes what is pending, syncs and closes the temporary file, and only
    // then renames it over the target.
    bool Commit();

private:
    bool WritePending();
    bool Fail(int error);
    bool Fail(const QString& reason);

    QByteArray Target;
    QByteArray Temporary;
    int Descriptor = -1;
    QByteArray Pending;
    QString FailureReason;
    bool Failed = false;
    bool Committed = false;
};

} // namespace FileAccess

#endif // FILEACCESS_H
