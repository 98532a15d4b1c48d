/*
 * Formats the log's header and record lines, and appends one record per call, opening and closing
 * the file each time.
 */
#include "logfile.h"

#include "programversion.h"

#include <QFile>
#include <QFileInfo>

namespace LogFile {

namespace {
const char LineEnd[] = "\r\n";
}

QByteArray HeaderLine()
{
    return QByteArray(ProgramName) + ' ' + ProgramVersion + " Log File" + LineEnd;
}

QByteArray RecordLine(const QDateTime& when, const QString& sourceFile, int line, const QString& text)
{
    QString record = when.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss ")) + QLatin1Char('"') + sourceFile
        + QLatin1Char('"') + QLatin1Char(' ') + QString::number(line);
    if (!text.isEmpty())
        record += QLatin1Char(' ') + text;
    return record.toLatin1() + LineEnd;
}

void Append(const QString& path, const QDateTime& when, const QString& sourceFile, int line, const QString& text)
{
    // Checked before opening, because opening in append mode creates the file, which would then
    // always exist.
    const bool existed = QFileInfo::exists(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    if (!existed) {
        const QByteArray header = HeaderLine();
        // A header that did not go out whole drops the record too, so a record never starts a file
        // without its header.
        if (file.write(header) != header.size())
            return;
    }
    file.write(RecordLine(when, sourceFile, line, text));
}

QString SourceName(const char* compilerPath)
{
    // "/build/src/main.cpp" gives "./main.cpp".
    return QStringLiteral("./") + QFileInfo(QString::fromLocal8Bit(compilerPath)).fileName();
}

} // namespace LogFile
