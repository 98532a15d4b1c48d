#ifndef MODELLOG_H
#define MODELLOG_H

#include <functional>

// Internal faults of the model (a missing element in a list, a factor that
// would divide by zero) are never shown to the user: they become one record in
// the program's log file, made of the source file and the line. The model has
// no access to that file, so the program installs the writer at start-up; until
// then the records go to Qt's warning channel.
namespace ModelLog {

using Sink = std::function<void(const char* sourceFile, int line)>;

// Installs the writer of log records; an empty sink restores the default.
void SetSink(Sink sink);

// Writes one record through the installed sink.
void Write(const char* sourceFile, int line);

} // namespace ModelLog

#define MODEL_LOG() ModelLog::Write(__FILE__, __LINE__)

#endif // MODELLOG_H
