#pragma once

#include <QDateTime>
#include <QString>

// The program log records branches that ordinary operation never reaches (an
// object that could not be created, an empty list slot, a missing folder):
// a time stamp and the place in the source. Service staff send the file in,
// and the place is enough to find the fault; the model's records add a short
// text after it, so that the file also says what was found. The program and
// the command-line tool append to the same file, both through these
// functions, so that its format is spelled once.
namespace LogFile {

// The header line a new log file starts with.
QByteArray HeaderLine();
// "dd/MM/yyyy hh:mm:ss \"<source>\" <line>", then " <text>" when there is
// a text, followed by CR LF.
QByteArray RecordLine(const QDateTime& when, const QString& sourceFile, int line, const QString& text = QString());
// Appends one record to path, writing the header first when the file is new.
// A file that cannot be opened loses the record silently: logging must never
// become a failure of its own.
void Append(const QString& path, const QDateTime& when, const QString& sourceFile, int line,
            const QString& text = QString());

// The name a call site reports for itself: "./" and the file name the
// compiler was given, without the folders of the build machine.
QString SourceName(const char* compilerPath);

} // namespace LogFile
