#include "common/graphprinting.h"

#include "common/graph.h"
#include "common/printtarget.h"

#include <QPainter>
#include <QPrinter>

#include <algorithm>

bool PrintGraph(PrintTarget& target, const QString& documentName, const CGraph& shown)
{
    return PrintDocument(target, documentName, [&shown](QPrinter& printer, QPainter& painter) {
        CGraph page(nullptr, shown.VerticalGridStep(), shown.HorizontalGridStep(), shown.IsTwoSided());
        // The chart is laid out in screen pixels and scaled to the printer's
        // resolution, so that its margins, marks and texts keep the
        // proportions of the window.
        const double scale = std::max(1.0, static_cast<double>(printer.logicalDpiX()) / page.logicalDpiX());
        const int width = static_cast<int>(printer.width() / scale);
        page.resize(width, width / 2);
        page.CopyContentFrom(shown);
        painter.scale(scale, scale);
        page.PaintOn(painter);
    });
}
