#include "clilog.h"

#include "KovrinPlatform.h"
#include "logfile.h"
#include "modellog.h"

#include <QDateTime>
#include <QFile>

namespace {

// The program and the tool append to the same file, in the one record
// format of the program's log writer.
void Append(const char* sourceFile, int line, const char* text)
{
    LogFile::Append(CliLog::Path(), QDateTime::currentDateTime(), LogFile::SourceName(sourceFile), line,
                    QString::fromLatin1(text));
}

} // namespace

CliLog::CliLog()
{
    ModelLog::SetSink(Append);
}

CliLog::~CliLog()
{
    ModelLog::SetSink({});
}

QString CliLog::Path()
{
    return QFile::decodeName(StateDirectory().c_str()) + QStringLiteral("/varenmix.log");
}
