// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Course.h"
#include "KeyFigures.h"

#include <QAbstractTableModel>

#include <optional>
#include <vector>

// A row per key pressed in the period: the key, its layout, presses, median, error share, grade,
// the character most often typed in its place and, where the key log holds a course, whether the
// key is mastered in it. Weakest first, the keys without a grade last; any column sorts.
class KeyTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // CourseVerdict is last: without a course the table has no such column, and the others keep
    // their places.
    enum Column { Key, Layout, Presses, Median, ErrorShare, Grade, CommonWrong, CourseVerdict, ColumnCount };

    // A key's figures, and its mastery where a course has it open.
    struct Row {
        KeyFigure figure;
        std::optional<KeyMastery> course;
    };

    explicit KeyTableModel(QObject* parent = nullptr);

    // The courses begun: none leaves out the column "Курс".
    void setFigures(const KeyFigures& figures, const std::vector<Course>& courses = {});

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

private:
    void sortRows();

    // In the figures' order, weakest first; rows_ holds the order shown.
    std::vector<Row> keys_;
    std::vector<std::size_t> rows_;
    bool courseShown_ = false;
    int sortColumn_ = -1;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
};
