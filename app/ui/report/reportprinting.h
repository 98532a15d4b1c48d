#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class PrintTarget;
class QPagedPaintDevice;
class QPainter;

// Reports on paper: one line of text under the other in the painter's
// font, from the top of the printable area, a new page when the next line
// would pass its bottom. There is no layout beyond that: long lines run off
// the page's right edge as they would on any line printer.
void PaintReportLines(QPagedPaintDevice& device, QPainter& painter, const QStringList& lines);

// Prints lines as a document named documentName through target (the
// program's: the print preview over the main window). False when the user
// cancelled, or the printer could not start.
bool PrintLines(const QStringList& lines, const QString& documentName);
bool PrintLines(const QStringList& lines, const QString& documentName, PrintTarget& target);

// The lines as a PDF document, paginated as on the default printer's paper.
QByteArray ReportPdf(const QStringList& lines, const QString& documentName);
