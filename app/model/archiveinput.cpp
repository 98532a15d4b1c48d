/*
 * Serves a reading archive's bytes from one window: the caller's whole buffer, or the latest piece
 * read from a file. Take and TakeLine copy from the window and call Refill when it is used up.
 * Remaining counts every byte still to come, window included, starting from the size found when
 * reading began.
 */
#include "archiveinput.h"

#include <QFile>

#include <algorithm>
#include <cstring>

namespace {

// Large enough that a project costs a few hundred reads, small enough to
// stay in the cache while its fields are taken apart.
constexpr qint64 PieceSize = 64 * 1024;

} // namespace

ArchiveInput::ArchiveInput(const QByteArray& content) : Window(content), Remaining(content.size())
{
}

ArchiveInput::ArchiveInput(std::unique_ptr<QFile> file) : File(std::move(file))
{
    // Counted from the current position; a file positioned past its end gives a negative size,
    // which is held at 0.
    const qint64 size = File->size() - File->pos();
    Remaining = std::max<qint64>(size, 0);
}

ArchiveInput::~ArchiveInput() = default;

bool ArchiveInput::Refill()
{
    if (!File || Remaining == 0)
        return false;
    // The window never grows past what is left: with 100 KiB remaining, the first piece is 64 KiB
    // and the next 36 KiB.
    Window.resize(std::min(PieceSize, Remaining));
    const qint64 got = File->read(Window.data(), Window.size());
    if (got <= 0) {
        // Shorter than it was at the start, or unreadable: either way the
        // rest cannot be had.
        Window.clear();
        Position = 0;
        Remaining = 0;
        return false;
    }
    Window.resize(got);
    Position = 0;
    return true;
}

bool ArchiveInput::Take(char* data, qint64 size)
{
    // A request for more than is left drops the whole rest at once, so AtEnd() becomes true.
    if (size > Remaining) {
        Position = Window.size();
        Remaining = 0;
        return false;
    }
    while (size > 0) {
        if (Position == Window.size() && !Refill())
            return false;
        const qint64 part = std::min(size, Window.size() - Position);
        std::memcpy(data, Window.constData() + Position, static_cast<size_t>(part));
        data += part;
        size -= part;
        Position += part;
        Remaining -= part;
    }
    return true;
}

qint64 ArchiveInput::TakeLine(char* data, qint64 capacity)
{
    qint64 copied = 0;
    while (copied < capacity && Remaining > 0) {
        if (Position == Window.size() && !Refill())
            return -1;
        const char* start = Window.constData() + Position;
        const qint64 span = std::min(capacity - copied, Window.size() - Position);
        const char* end = static_cast<const char*>(std::memchr(start, '\n', static_cast<size_t>(span)));
        // A newline ends the line and is copied with it; without one the whole span is taken, and
        // the loop goes on until capacity is reached or the input runs out.
        const qint64 part = end ? end - start + 1 : span;
        std::memcpy(data + copied, start, static_cast<size_t>(part));
        copied += part;
        Position += part;
        Remaining -= part;
        if (end)
            break;
    }
    return copied;
}
