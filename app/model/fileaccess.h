#ifndef FILEACCESS_H
#define FILEACCESS_H

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// The program's own files on disk (project, language, firmware and text
// files), with every system call about them in this one place.
//
// Every failure carries the system's own reason ("No space left on device",
// ...), which the callers show beside their own text.
namespace FileAccess {

// A new content for a file, written beside it and moved over it only when it
// is complete and on disk: until Commit() has succeeded the previous file
// stays exactly as it was, and a replacement given up (destroyed without a
// successful commit, or failed) removes its temporary file.
//
// The file replaced is the one `path` finally names: a link is followed to
// its target, and stays a link.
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
