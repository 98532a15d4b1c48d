#include "clilog.h"

#include "KovrinPlatform.h"
#include "modellog.h"

#include <QDateTime>
#include <QFile>

namespace {

// The program's log file: a header line when the file is made, then one line
// per record, each ended by CR LF. The program and the tool append to the
// same file, so both write exactly this.
const char kHeader[] = "VarenMIX 3.4.0 Log File\r\n";

QByteArray Record(const char* sourceFile, int line, const char* text)
{
    QByteArray record = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss ")).toLatin1();
    record += "\"./" + QByteArray(sourceFile) + "\" " + QByteArray::number(line);
    if (text && *text)
        record += ' ' + QByteArray(text);
    return record + "\r\n";
}

// A file that cannot be written loses the record: logging never becomes a
// failure of the command.
void Append(const char* sourceFile, int line, const char* text)
{
    QFile file(CliLog::Path());
    const bool existed = file.exists();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    if (!existed && file.write(kHeader) != qint64(sizeof kHeader - 1))
        return;
    file.write(Record(sourceFile, line, text));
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
