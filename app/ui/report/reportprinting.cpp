#include "report/reportprinting.h"

#include "programversion.h"

#include "common/printtarget.h"
#include "report/busycursor.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

void PaintReportLines(QPagedPaintDevice& device, QPainter& painter, const QStringList& lines)
{
    // The painter's origin is the top left corner of the printable area.
    const int pageHeight = device.pageLayout().paintRectPixels(device.logicalDpiY()).height();
    const int lineHeight = QFontMetrics(painter.font(), &device).height();
    // y is the base line of the next line of text.
    int y = lineHeight;
    for (const QString& line : lines) {
        if (y + lineHeight > pageHeight + 1) {
            device.newPage();
            y = lineHeight;
        }
        painter.drawText(0, y, line);
        y += lineHeight;
    }
}

bool PrintLines(const QStringList& lines, const QString& documentName)
{
    return PrintLines(lines, documentName, ProgramPreviewPrintTarget());
}

bool PrintLines(const QStringList& lines, const QString& documentName, PrintTarget& target)
{
    return PrintDocument(target, documentName, [&lines](QPrinter& printer, QPainter& painter) {
        const BusyCursor busy;
        PaintReportLines(printer, painter, lines);
    });
}

QByteArray ReportPdf(const QStringList& lines, const QString& documentName)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        // The pages of the printer the print dialog would offer first, at
        // its resolution: the lines fall on the same pages as on paper.
        const QPrinter paper;
        QPdfWriter writer(&buffer);
        writer.setCreator(QString::fromLatin1(ProgramName));
        writer.setTitle(documentName);
        writer.setResolution(paper.resolution());
        writer.setPageLayout(paper.pageLayout());
        QPainter painter(&writer);
        PaintReportLines(writer, painter, lines);
    }
    return pdf;
}
