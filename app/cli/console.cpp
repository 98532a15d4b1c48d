/*
 * Sends text to the two streams as UTF-8. Print and Message add a line end and flush at once, Raw
 * flushes without one, and Write leaves bulk bytes buffered until Flush or a later Print.
 */
#include "console.h"

#include <unistd.h>

namespace {

void WriteFlushed(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
    std::fflush(stream);
}

}  // namespace

Console::Console(std::FILE* out, std::FILE* err)
    : out(out)
    , err(err)
{
}

void Console::Print(const QString& line) const
{
    WriteFlushed(out, line + QLatin1Char('\n'));
}

void Console::Write(const QByteArray& bytes) const
{
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), out);
}

void Console::Flush() const
{
    std::fflush(out);
}

void Console::Message(const QString& line) const
{
    WriteFlushed(err, line + QLatin1Char('\n'));
}

void Console::Raw(const QString& text) const
{
    WriteFlushed(err, text);
}

// isatty returns 1 only when standard error is a terminal, and 0 for a pipe or a file.
bool Console::ErrorIsTerminal() const
{
    return ::isatty(fileno(err)) == 1;
}
