#include "modellog.h"

#include <QtGlobal>

#include <utility>

namespace ModelLog {

namespace {

Sink& InstalledSink()
{
    static Sink sink;
    return sink;
}

// The record names the file, not the build machine's folder layout.
const char* BaseName(const char* path)
{
    const char* base = path;
    for (const char* c = path; *c != '\0'; ++c) {
        if (*c == '/' || *c == '\\')
            base = c + 1;
    }
    return base;
}

} // namespace

void SetSink(Sink sink)
{
    InstalledSink() = std::move(sink);
}

void Write(const char* sourceFile, int line, const char* text)
{
    const char* name = BaseName(sourceFile);
    if (InstalledSink())
        InstalledSink()(name, line, text);
    else
        qWarning("\"%s\" %i %s", name, line, text);
}

} // namespace ModelLog
