#pragma once

#include <QList>
#include <QStringList>

// Lays out rows of cells in columns as wide as their widest cell, for the
// lists the tool prints.
QStringList FormatTable(const QStringList& titles, const QList<QStringList>& rows, const QString& indent);
