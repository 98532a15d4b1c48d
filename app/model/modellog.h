#ifndef MODELLOG_H
#define MODELLOG_H

#include <functional>

// Internal faults of the model (an object that could not be created, an empty
// list slot, an element missing from its list, a text cut to fit) become a
// record of the program log: the place in the source and nothing else. The
// model has no log file of its own; the program installs the sink that writes
// it. Without a sink the records are dropped, which suits tests and tools.
using ModelLogSink = std::function<void(const char* sourceFile, int line)>;

void SetModelLogSink(ModelLogSink sink);
void ModelLog(const char* sourceFile, int line);

#define MODEL_LOG() ModelLog(__FILE__, __LINE__)

#endif // MODELLOG_H
