#pragma once

#include <QString>

#include <stdexcept>

// How the tool ends, for the scripts that call it.
enum class ExitCode : int {
    Success = 0,
    Refused = 1,    // a cycle failed validation, or the machine or the line failed
    Usage = 2,      // the command line itself is wrong
    FileError = 3,  // a file could not be read, understood or written
    // Ended by a signal before the command's end: 128 + the signal's number,
    // as a shell reports a program the signal ended.
    SignalBase = 128,
};

// Ends a command with a sentence for the technician and the exit code that
// tells a script what kind of failure it was. Thrown only from plain code,
// never through the event loop.
class CliFailure : public std::runtime_error
{
public:
    CliFailure(ExitCode code, const QString& message)
        : std::runtime_error(message.toStdString())
        , code(code)
        , text(message)
    {
    }

    ExitCode Code() const { return code; }
    const QString& Message() const { return text; }

private:
    ExitCode code;
    QString text;
};

inline CliFailure UsageFailure(const QString& message)
{
    return CliFailure(ExitCode::Usage, message);
}

inline CliFailure FileFailure(const QString& message)
{
    return CliFailure(ExitCode::FileError, message);
}

inline CliFailure RefusedFailure(const QString& message)
{
    return CliFailure(ExitCode::Refused, message);
}

// A file's failure as the model tells it, followed by the system's reason in
// brackets when there is one: "Error in writing file! (No space left on device)".
inline QString FileErrorText(const QString& text, const QString& reason)
{
    return reason.isEmpty() ? text : QStringLiteral("%1 (%2)").arg(text, reason);
}
