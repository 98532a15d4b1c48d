#ifndef MODELLOG_H
#define MODELLOG_H

#include <functional>

// Internal faults of the model (a missing element in a list, a factor that
// would divide by zero) are never shown to the user as they are: they become
// one record in the program's log file, made of the source file, the line and
// a short text that says what was found, for the service staff who read the
// file. The model has no access to that file, so the program (and the
// command-line tool) install the writer at start-up; until then the records go
// to Qt's warning channel.
namespace ModelLog {

using Sink = std::function<void(const char* sourceFile, int line, const char* text)>;

// Installs the writer of log records; an empty sink restores the default.
void SetSink(Sink sink);

// Writes one record through the installed sink. `text` is plain English for
// the log file, not a message for the user.
void Write(const char* sourceFile, int line, const char* text);

} // namespace ModelLog

#define MODEL_LOG(text) ModelLog::Write(__FILE__, __LINE__, text)

#endif // MODELLOG_H
