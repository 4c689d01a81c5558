// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeyFigures.h"

#include <QAbstractTableModel>

#include <vector>

// A row per key pressed in the period: the key, its layout, presses, median, error share, grade and
// the character most often typed in its place. Weakest first, the keys without a grade last; any
// column sorts.
class KeyTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Key, Layout, Presses, Median, ErrorShare, Grade, CommonWrong, ColumnCount };

    explicit KeyTableModel(QObject* parent = nullptr);

    void setFigures(const KeyFigures& figures);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

private:
    void sortRows();

    // In the figures' order, weakest first; rows_ holds the order shown.
    std::vector<KeyFigure> keys_;
    std::vector<std::size_t> rows_;
    int sortColumn_ = -1;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
};
