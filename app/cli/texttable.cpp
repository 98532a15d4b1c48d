#include "texttable.h"

#include <algorithm>

QStringList FormatTable(const QStringList& titles, const QList<QStringList>& rows, const QString& indent)
{
    QList<qsizetype> widths;
    const auto measure = [&widths](const QStringList& cells) {
        for (qsizetype i = 0; i < cells.size(); ++i) {
            if (i >= widths.size())
                widths.append(0);
            widths[i] = std::max(widths[i], cells[i].size());
        }
    };
    measure(titles);
    for (const QStringList& row : rows)
        measure(row);

    const auto line = [&](const QStringList& cells) {
        QString text = indent;
        for (qsizetype i = 0; i < cells.size(); ++i)
            text += i + 1 < cells.size() ? cells[i].leftJustified(widths[i] + 2) : cells[i];
        return text;
    };
    QStringList lines{line(titles)};
    for (const QStringList& row : rows)
        lines << line(row);
    return lines;
}
