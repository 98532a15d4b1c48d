#pragma once

#include <QStringList>

#include <functional>

// Where the tool's text reports go, one line at a time.
using LineSink = std::function<void(const QString& line)>;

// Lays out rows of cells in columns as wide as their widest cell, for the
// lists the tool prints. The rows are asked for twice, once to measure and
// once to write, so that no list is ever held whole.
void WriteTable(const QStringList& titles, qsizetype rowCount, const std::function<QStringList(qsizetype row)>& cells,
                const QString& indent, const LineSink& write);
