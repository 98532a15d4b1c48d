/*
 * Lays out a table in two passes over the same row callback: the first widens each column to its
 * longest cell, the second writes the rows padded to those widths.
 */
#include "texttable.h"

#include <algorithm>

void WriteTable(const QStringList& titles, qsizetype rowCount, const std::function<QStringList(qsizetype row)>& cells,
                const QString& indent, const LineSink& write)
{
    QList<qsizetype> widths;
    const auto measure = [&widths](const QStringList& row) {
        for (qsizetype i = 0; i < row.size(); ++i) {
            if (i >= widths.size())
                widths.append(0);
            widths[i] = std::max(widths[i], row[i].size());
        }
    };
    measure(titles);
    for (qsizetype i = 0; i < rowCount; ++i)
        measure(cells(i));

    const auto line = [&](const QStringList& row) {
        QString text = indent;
        for (qsizetype i = 0; i < row.size(); ++i)
            text += i + 1 < row.size() ? row[i].leftJustified(widths[i] + 2) : row[i];
        write(text);
    };
    line(titles);
    for (qsizetype i = 0; i < rowCount; ++i)
        line(cells(i));
}
