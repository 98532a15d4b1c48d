/*
 * Keeps the monitor's lines in a deque capped at a fixed capacity and presents them as a flat
 * table model. Append first removes the oldest rows with their own remove notification, then
 * inserts the new batch at the end, so views get two separate row changes. Clear resets the whole
 * model. data serves the cell text, the mnemonic role used for filtering, and the styling roles
 * for flagged lines. headerData serves the titles that RetranslateHeaders caches.
 */
#include "machine/commmonitormodel.h"

#include <QBrush>
#include <QColor>
#include <QFont>

#include <algorithm>
#include <iterator>

namespace {

// Light amber: visible on the usual light and dark table backgrounds, and
// the text on it stays dark enough to read.
const QColor FlaggedBackground(255, 214, 153);

} // namespace

// A capacity of 0 becomes 1, so every non-empty batch keeps at least its newest line.
CommMonitorModel::CommMonitorModel(std::size_t capacity, QObject* parent)
    : QAbstractTableModel(parent)
    , capacity(std::max<std::size_t>(capacity, 1))
    , headers(CommMonitorHeaders())
{
}

void CommMonitorModel::Append(std::vector<CommMonitorLine> added)
{
    if (added.empty())
        return;
    // Of a batch larger than the whole capacity only its newest lines stay.
    if (added.size() > capacity)
        added.erase(added.begin(), added.end() - std::ptrdiff_t(capacity));
    // Capacity 100 with 95 lines held and 10 added gives an overflow of 5: rows 0 to 4 go, 90
    // remain, and the batch becomes rows 90 to 99. The sum is compared before subtracting because
    // the size_t difference would wrap below zero when the total is under capacity.
    const std::size_t overflow = lines.size() + added.size() > capacity ? lines.size() + added.size() - capacity : 0;
    if (overflow > 0) {
        // The removal is announced and completed before the insertion starts, so the two begin/end
        // pairs never nest.
        beginRemoveRows(QModelIndex(), 0, int(overflow) - 1);
        lines.erase(lines.begin(), lines.begin() + std::ptrdiff_t(overflow));
        endRemoveRows();
    }
    // The insert range is computed from the size after the removal, so its first row is right
    // after the last kept line.
    beginInsertRows(QModelIndex(), int(lines.size()), int(lines.size() + added.size()) - 1);
    std::move(added.begin(), added.end(), std::back_inserter(lines));
    endInsertRows();
}

void CommMonitorModel::Clear()
{
    beginResetModel();
    lines.clear();
    endResetModel();
}

const CommMonitorLine& CommMonitorModel::Line(int row) const
{
    // at() throws std::out_of_range for a row outside the lines; a negative row becomes a huge
    // index and throws the same way.
    return lines.at(std::size_t(row));
}

void CommMonitorModel::RetranslateHeaders()
{
    headers = CommMonitorHeaders();
    // Every column is reported as changed, so the views repaint all the titles in the new
    // language.
    emit headerDataChanged(Qt::Horizontal, 0, CommMonitorLine::ColumnCount - 1);
}

int CommMonitorModel::rowCount(const QModelIndex& parent) const
{
    // Flat table: a valid parent has no children.
    return parent.isValid() ? 0 : int(lines.size());
}

int CommMonitorModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : CommMonitorLine::ColumnCount;
}

QVariant CommMonitorModel::data(const QModelIndex& index, int role) const
{
    // An invalid index or a row past the end gives an empty variant, which the views treat as no
    // data.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const CommMonitorLine& line = Line(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return line.cells.at(std::size_t(index.column()));
    case MnemonicRole:
        return line.mnemonic;
    case Qt::BackgroundRole:
        // The three styling roles work together on a flagged line: amber background, black text so
        // it stays readable on that background, and a bold font. An empty variant lets the view
        // use its default.
        return line.flagged ? QVariant(QBrush(FlaggedBackground)) : QVariant();
    case Qt::ForegroundRole:
        return line.flagged ? QVariant(QBrush(Qt::black)) : QVariant();
    case Qt::FontRole:
        if (!line.flagged)
            return {};
        {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
    case Qt::TextAlignmentRole:
        // Only Time and RoundTrip are right-aligned; every other column keeps the view's default
        // alignment.
        if (index.column() == CommMonitorLine::Time || index.column() == CommMonitorLine::RoundTrip)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default:
        return {};
    }
}

QVariant CommMonitorModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and other roles go to the base class, which gives the row numbers (section
    // + 1) for display.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0
        || section >= CommMonitorLine::ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    return headers.at(std::size_t(section));
}
