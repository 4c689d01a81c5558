// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyTableModel.h"

#include "KeyTexts.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace {

// A column: its header, its text and what it sorts by (the weakness order breaks ties, and a key
// without a value sorts below every key with one).
struct KeyColumn {
    // The column's number is its place in Columns, so a column holds its header, text and sort
    // value together.
    QString header;
    // Plain function pointers, so the lambdas in Columns can capture nothing and work from the
    // figure alone.
    QString (*text)(const KeyFigure&);
    double (*key)(const KeyFigure&);
};

// Below every real sort value, since grades and character codes are not negative: such keys come
// first ascending and last descending.
constexpr double None = -1;

// In the order of KeyTableModel::Column, because a column's number picks its entry here. Numbers
// sort as numbers and not by their text, where 100 would come before 20.
const std::array<KeyColumn, KeyTableModel::ColumnCount> Columns{{
    {QStringLiteral("Клавиша"), [](const KeyFigure& f) { return f.half.label(); },
     [](const KeyFigure& f) { return double(f.half.name().unicode()); }},
    {QStringLiteral("Раскладка"), [](const KeyFigure& f) { return LayoutAbbreviation(f.half.layout); },
     [](const KeyFigure& f) { return double(f.half.layout); }},
    {QStringLiteral("Нажатий"), [](const KeyFigure& f) { return QString::number(f.presses); },
     [](const KeyFigure& f) { return double(f.presses); }},
    {QStringLiteral("Медиана, мс"), [](const KeyFigure& f) { return QString::number(f.medianMilliseconds()); },
     [](const KeyFigure& f) { return double(f.twiceMedian); }},
    {QStringLiteral("Ошибок, %"), [](const KeyFigure& f) { return QString::number(f.errorPercent()); },
     [](const KeyFigure& f) { return double(f.wrong) / f.presses; }},
    {QStringLiteral("Оценка"), [](const KeyFigure& f) { return f.grade ? QString::number(*f.grade) : QStringLiteral("—"); },
     [](const KeyFigure& f) { return f.grade ? double(*f.grade) : None; }},
    {QStringLiteral("Чаще всего вместо неё"), [](const KeyFigure& f) { return KeyTexts::CommonWrong(f); },
     [](const KeyFigure& f) { return f.commonWrong ? double(f.commonWrong->unicode()) : None; }},
}};

}  // namespace

KeyTableModel::KeyTableModel(QObject* parent) : QAbstractTableModel(parent) {}

// The sort chosen earlier is applied again to the new keys, inside the reset, so that views never
// see rows_ pointing into the old keys_.
void KeyTableModel::setFigures(const KeyFigures& figures)
{
    beginResetModel();
    keys_ = figures.keys;
    sortRows();
    endResetModel();
}

int KeyTableModel::rowCount(const QModelIndex& parent) const
{
    // Cells have no children, so any valid parent has no rows.
    return parent.isValid() ? 0 : int(rows_.size());
}

int KeyTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant KeyTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || std::size_t(index.row()) >= rows_.size())
        return {};
    // The shown row goes through rows_ to the figure, as sorting moves only the indexes and keys_
    // stays as given.
    const KeyFigure& figure = keys_[rows_[index.row()]];
    if (role == Qt::DisplayRole)
        return Columns.at(index.column()).text(figure);
    if (role == Qt::ToolTipRole)
        return KeyTexts::Describe(figure.half, &figure);
    if (role == Qt::TextAlignmentRole && index.column() != Key && index.column() != CommonWrong)
        return int(Qt::AlignCenter);
    return {};
}

QVariant KeyTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return Columns.at(section).header;
    return section + 1;
}

void KeyTableModel::sort(int column, Qt::SortOrder order)
{
    // A few dozen rows: a reset costs nothing and leaves no index pointing at another key.
    beginResetModel();
    // Kept for the next setFigures, which sorts by it again.
    sortColumn_ = column;
    sortOrder_ = order;
    sortRows();
    endResetModel();
}

// Without a column chosen, the figures' own order: weakest first.
void KeyTableModel::sortRows()
{
    rows_.resize(keys_.size());
    // Each sort starts from the figures' order, not from the last one shown, so ties do not depend
    // on the columns clicked before.
    std::iota(rows_.begin(), rows_.end(), 0);
    if (sortColumn_ < 0 || sortColumn_ >= ColumnCount)
        return;
    const auto key = Columns.at(sortColumn_).key;
    const bool descending = sortOrder_ == Qt::DescendingOrder;
    // Both comparisons are strict, so equal keys stay weakest first in either direction; reversing
    // an ascending result would turn them round. Grades 3, 7 and none in rows 0, 1, 2 give 2, 0, 1
    // ascending and 1, 0, 2 descending.
    std::ranges::stable_sort(rows_, [&](std::size_t a, std::size_t b) {
        const double left = key(keys_[a]);
        const double right = key(keys_[b]);
        return descending ? left > right : left < right;
    });
}
