#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Reports in files. A text file holds each line as 8-bit characters
// (ISO 8859-1, the same conversion as the program's other text files)
// followed by CR LF; a file whose name ends in ".pdf" holds the lines on
// pages, as they would be printed. A file is replaced only once the whole
// report is on disk: a failed export leaves the file that was there before.
//
// A text file cannot hold a character outside ISO 8859-1: a report with
// one is refused with the line it stands on (nothing is written), rather
// than written with the character silently changed. PDF files hold any
// character.

// Writes lines into path; empty on success, otherwise the error text: the
// file writer's own (with the system's reason) or the refusal above.
QString WriteReportFile(const QString& path, const QStringList& lines);

// The first line (from 0) holding a character that 8-bit text cannot
// hold; -1 when there is none.
int FirstLineBeyondEightBits(const QStringList& lines);

// Asks for a file ("Save as", text or PDF file, starting in the folder of
// the last export, else in the program's data folder) and writes lines into
// it. False when the user cancelled; otherwise errorText is empty on
// success, or says why the file could not be written.
bool ExportLines(const QStringList& lines, QString& errorText, QWidget* parent);
