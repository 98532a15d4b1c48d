#include "console.h"

#include <unistd.h>

namespace {

void Write(std::FILE* stream, const QString& text)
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
    Write(out, line + QLatin1Char('\n'));
}

void Console::Message(const QString& line) const
{
    Write(err, line + QLatin1Char('\n'));
}

void Console::Raw(const QString& text) const
{
    Write(err, text);
}

bool Console::ErrorIsTerminal() const
{
    return ::isatty(fileno(err)) == 1;
}
