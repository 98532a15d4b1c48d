#pragma once

#include "commmonitorline.h"

#include <QAbstractTableModel>

#include <cstddef>
#include <deque>
#include <vector>

// The lines of the communication monitor, oldest first, at most `capacity`:
// when more come, the oldest go, so that a monitor left open for a day uses
// no more memory than one open for a minute. Retries and failed receives are
// shown in bold on a coloured background; their note says why in words.
class CommMonitorModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // The role that gives a row's command mnemonic ("RV"), for filtering.
    static constexpr int MnemonicRole = Qt::UserRole;

    explicit CommMonitorModel(std::size_t capacity, QObject* parent = nullptr);

    void Append(std::vector<CommMonitorLine> added);
    void Clear();
    std::size_t Capacity() const { return capacity; }
    const CommMonitorLine& Line(int row) const;

    // The column titles follow the program's language.
    void RetranslateHeaders();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const std::size_t capacity;
    std::deque<CommMonitorLine> lines;
    std::array<QString, CommMonitorLine::ColumnCount> headers;
};
