// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ResultsRecord.h"

#include <QAbstractTableModel>
#include <QList>

// Every record of the period, one row each: date and time, speed, seconds per character, errors,
// grade and mode, in Russian formats. Sorting is the model's own, on the records' values, so a hundred
// thousand rows sort in milliseconds; the order chosen stays when the rows change.
class RecordTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Date, Speed, SecondsPerCharacter, Errors, Grade, Mode, ColumnCount };

    RecordTableModel(const QList<ResultsRecord>& records, QObject* parent = nullptr);

    // The rows to show: indices into the records, in any order.
    void setRows(QList<qsizetype> rows);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

private:
    void sortRows();

    const QList<ResultsRecord>& records_;
    QList<qsizetype> rows_;
    int sortColumn_ = Date;
    Qt::SortOrder sortOrder_ = Qt::DescendingOrder;
};
