// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordTableModel.h"

#include "ExerciseModes.h"
#include "RussianFormat.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

namespace {

constexpr double Lowest = std::numeric_limits<double>::lowest();

// A column: its header, what it sorts by (a record without a value sorts below every record with
// one) and what it shows.
struct TableColumn {
    QString header;
    double (*key)(const ResultsRecord&);
    QString (*text)(const ResultsRecord&);
};

const std::array<TableColumn, RecordTableModel::ColumnCount> Columns{{
    {QStringLiteral("Дата и время"),
     [](const ResultsRecord& r) { return r.time ? double(*r.time) : Lowest; },
     [](const ResultsRecord& r) { return r.time ? RussianFormat::DateTime(*r.time) : r.unreadStamp; }},
    {QStringLiteral("Скорость, зн/мин"),
     [](const ResultsRecord& r) { return r.speed().value_or(Lowest); },
     [](const ResultsRecord& r) { return r.speed() ? RussianFormat::WholeSpeed(*r.speed()) : QStringLiteral("—"); }},
    {QStringLiteral("Секунд на символ"),
     [](const ResultsRecord& r) { return r.seconds(); },
     [](const ResultsRecord& r) {
         // To the millisecond from the key log, else as the results log cut it to tenths.
         return r.exact() ? RussianFormat::Locale().toString(r.seconds(), 'f', 3) : RussianFormat::Decimal(r.seconds());
     }},
    {QStringLiteral("Ошибок"),
     [](const ResultsRecord& r) { return double(r.errors); },
     [](const ResultsRecord& r) { return QString::number(r.errors); }},
    {QStringLiteral("Оценка"),
     [](const ResultsRecord& r) { return r.grade ? double(*r.grade) : Lowest; },
     [](const ResultsRecord& r) { return r.grade ? QString::number(*r.grade) : QStringLiteral("не засчитан"); }},
    // The modes in the order of the start window's buttons, each before its practice.
    {QStringLiteral("Режим"),
     [](const ResultsRecord& r) { return r.mode ? double(3 * int(*r.mode) + int(r.kind)) : Lowest; },
     &ExerciseModes::DrawnIn},
}};

}  // namespace

RecordTableModel::RecordTableModel(const QList<ResultsRecord>& records, QObject* parent)
    : QAbstractTableModel(parent), records_(records)
{
}

void RecordTableModel::setRows(QList<qsizetype> rows)
{
    beginResetModel();
    rows_ = std::move(rows);
    sortRows();
    endResetModel();
}

int RecordTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

int RecordTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant RecordTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows_.size())
        return {};
    if (role == Qt::DisplayRole)
        return Columns.at(index.column()).text(records_[rows_[index.row()]]);
    if (role == Qt::TextAlignmentRole && index.column() != Date)
        return int(Qt::AlignCenter);
    // Where the speed comes from: each key's time in the key log, or the results log's tenths.
    if (role == Qt::ToolTipRole && (index.column() == Speed || index.column() == SecondsPerCharacter))
        return records_[rows_[index.row()]].exact() ? QStringLiteral("точно") : QStringLiteral("по журналу");
    return {};
}

QVariant RecordTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return Columns.at(section).header;
    return section + 1;
}

void RecordTableModel::sort(int column, Qt::SortOrder order)
{
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    sortColumn_ = column;
    sortOrder_ = order;
    const QModelIndexList before = persistentIndexList();
    QList<qsizetype> rowsBefore;
    for (const QModelIndex& index : before)
        rowsBefore.append(rows_[index.row()]);
    sortRows();
    QHash<qsizetype, int> rowOf;
    for (int row = 0; row < rows_.size(); ++row)
        rowOf.insert(rows_[row], row);
    QModelIndexList after;
    for (qsizetype i = 0; i < before.size(); ++i)
        after.append(this->index(rowOf.value(rowsBefore[i]), before[i].column()));
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// Equal values keep the order of the file, newest first when descending. Each record's key is
// taken once, not at every comparison.
void RecordTableModel::sortRows()
{
    const auto key = Columns.at(sortColumn_).key;
    const bool descending = sortOrder_ == Qt::DescendingOrder;
    std::vector<std::pair<double, qsizetype>> keyed;
    keyed.reserve(rows_.size());
    for (const qsizetype row : rows_)
        keyed.emplace_back(descending ? -key(records_[row]) : key(records_[row]), descending ? -row : row);
    std::sort(keyed.begin(), keyed.end());
    for (qsizetype i = 0; i < rows_.size(); ++i)
        rows_[i] = descending ? -keyed[i].second : keyed[i].second;
}
