#ifndef ARCHIVEINPUT_H
#define ARCHIVEINPUT_H

#include <QByteArray>
#include <QtGlobal>

#include <memory>

class QFile;

// The bytes a reading archive takes, in order: a caller's buffer, or a file
// read in large pieces.
//
// A loader asks for a few bytes at a time and, before every string, for the
// bytes left (a damaged count must be refused before anything is allocated
// for it). Asking the file each time costs a system call per string, so the
// size is learnt once, when reading begins, and what is left is counted
// here. Bytes the file gains after that are not read; bytes it loses make a
// later take fail as a short file would.
class ArchiveInput
{
public:
    // Reads the caller's content (shared, not copied).
    explicit ArchiveInput(const QByteArray& content);
    // Reads an open file from its current position.
    explicit ArchiveInput(std::unique_ptr<QFile> file);
    ~ArchiveInput();

    ArchiveInput(const ArchiveInput&) = delete;
    ArchiveInput& operator=(const ArchiveInput&) = delete;

    qint64 Left() const { return Remaining; }
    bool AtEnd() const { return Remaining == 0; }

    // Copies the next `size` bytes; false when there are fewer left or the
    // file cannot be read (what was there is consumed all the same).
    bool Take(char* data, qint64 size);
    // Copies bytes up to and including the next '\n', at most `capacity` of
    // them; the count copied, 0 at the end, -1 when the file cannot be read
    // (or has lost bytes since reading began).
    qint64 TakeLine(char* data, qint64 capacity);

private:
    // Makes the next piece of the file the window; false when none came,
    // which ends the input.
    bool Refill();

    std::unique_ptr<QFile> File;
    QByteArray Window;     // the caller's content, or the last piece of the file
    qint64 Position = 0;   // in Window
    qint64 Remaining = 0;  // from the position to the end, window included
};

#endif // ARCHIVEINPUT_H
