#include "modellog.h"

#include <utility>

namespace {

ModelLogSink& Sink()
{
    static ModelLogSink sink;
    return sink;
}

} // namespace

void SetModelLogSink(ModelLogSink sink)
{
    Sink() = std::move(sink);
}

void ModelLog(const char* sourceFile, int line)
{
    if (const ModelLogSink& sink = Sink())
        sink(sourceFile, line);
}
