// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyTableModel.h"

#include "CourseTexts.h"
#include "KeyTexts.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace {

// A column: its header, its text and what it sorts by (the weakness order breaks ties, and a key
// without a value sorts below every key with one).
struct KeyColumn {
    QString header;
    // Plain function pointers, so the lambdas in Columns can capture nothing and must work from
    // the row alone.
    QString (*text)(const KeyTableModel::Row&);
    double (*key)(const KeyTableModel::Row&);
};

// Lies below the character codes and the mastery values, which start at 0, so a row without a
// value comes first ascending and last descending.
constexpr double None = -1;

// The farther from mastered, the lower: by the condition failed first, in the order they are tried,
// then by how near it is met; mastered keys above all.
double NearMastered(const KeyMastery& key)
{
    const KeyFigure& figure = key.figure;
    // Each shortfall has its own band: too few presses from 0 towards 1, errors above 1 up to 2,
    // slowness from 2, mastered 4.
    switch (key.shortfall) {
    case MasteryShortfall::FewPresses:
        return double(figure.presses) / MasteryRules::LeastPresses;
    case MasteryShortfall::ManyErrors:
        // Fewer wrong presses rank higher: 1 gives 2.0, 4 gives 1.25. This verdict has to come
        // with at least one wrong press.
        return 1 + 1.0 / figure.wrong;
    case MasteryShortfall::Slow:
        // The grade is read unchecked, so this verdict has to come with one; grade 7 gives 2.7.
        return 2 + *figure.grade / 10.0;
    case MasteryShortfall::None:
        break;
    }
    return 4;
}

using Row = KeyTableModel::Row;

// Indexed by Column, so the entries must keep the enum's order. The sort value is separate from
// the text: 3 errors in 40 presses sort above 7 in 100 by the exact quotient, however the
// percentages are rounded. That quotient needs a row to have at least one press.
const std::array<KeyColumn, KeyTableModel::ColumnCount> Columns{{
    {QStringLiteral("Клавиша"), [](const Row& r) { return r.figure.half.label(); },
     [](const Row& r) { return double(r.figure.half.name().unicode()); }},
    {QStringLiteral("Раскладка"), [](const Row& r) { return LayoutAbbreviation(r.figure.half.layout); },
     [](const Row& r) { return double(r.figure.half.layout); }},
    {QStringLiteral("Нажатий"), [](const Row& r) { return QString::number(r.figure.presses); },
     [](const Row& r) { return double(r.figure.presses); }},
    {QStringLiteral("Медиана, мс"), [](const Row& r) { return QString::number(r.figure.medianMilliseconds()); },
     [](const Row& r) { return double(r.figure.twiceMedian); }},
    {QStringLiteral("Ошибок, %"), [](const Row& r) { return QString::number(r.figure.errorPercent()); },
     [](const Row& r) { return double(r.figure.wrong) / r.figure.presses; }},
    {QStringLiteral("Оценка"), [](const Row& r) { return r.figure.grade ? QString::number(*r.figure.grade) : QStringLiteral("—"); },
     [](const Row& r) { return r.figure.grade ? double(*r.figure.grade) : None; }},
    {QStringLiteral("Чаще всего вместо неё"), [](const Row& r) { return KeyTexts::CommonWrong(r.figure); },
     [](const Row& r) { return r.figure.commonWrong ? double(r.figure.commonWrong->unicode()) : None; }},
    {QStringLiteral("Курс"), [](const Row& r) { return r.course ? CourseTexts::Verdict(*r.course) : QString(); },
     [](const Row& r) { return r.course ? NearMastered(*r.course) : None; }},
}};

}  // namespace

KeyTableModel::KeyTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void KeyTableModel::setFigures(const KeyFigures& figures, const std::vector<Course>& courses)
{
    beginResetModel();
    keys_.clear();
    for (const KeyFigure& figure : figures.keys) {
        // FindOpenKey gives a pointer, null where no course has the key open; the mastery is
        // copied into the row so that it doesn't depend on the caller's courses.
        const KeyMastery* course = Course::FindOpenKey(courses, figure.half);
        keys_.push_back({figure, course ? std::optional(*course) : std::nullopt});
    }
    courseShown_ = !courses.empty();
    // Must come before the reset ends: rows_ still holds the old indices, and rowCount and data go
    // through it. The column chosen earlier still applies.
    sortRows();
    endResetModel();
}

int KeyTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

int KeyTableModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    // CourseVerdict doubles as the count of the columns before it: 7 without a course, 8 with one.
    return courseShown_ ? ColumnCount : CourseVerdict;
}

QVariant KeyTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || std::size_t(index.row()) >= rows_.size())
        return {};
    // The view's row is a place in rows_, not in keys_: with rows_ 2, 0, 1 the top row shows
    // keys_[2].
    const Row& row = keys_[rows_[index.row()]];
    if (role == Qt::DisplayRole)
        return Columns.at(index.column()).text(row);
    if (role == Qt::ToolTipRole)
        return CourseTexts::Describe(row.figure.half, &row.figure, row.course ? &*row.course : nullptr);
    // The two columns left out keep the view's default alignment.
    if (role == Qt::TextAlignmentRole && index.column() != Key && index.column() != CommonWrong)
        return int(Qt::AlignCenter);
    return {};
}

QVariant KeyTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::ToolTipRole) {
        if (section == Grade)
            return courseShown_ ? CourseTexts::GradeBesideCourse() : KeyTexts::GradeColumn();
        if (section == CourseVerdict)
            return CourseTexts::CourseColumn();
        return {};
    }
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
    sortColumn_ = column;
    sortOrder_ = order;
    sortRows();
    endResetModel();
}

// Without a column chosen, the figures' own order: weakest first.
void KeyTableModel::sortRows()
{
    // Begins again from 0, 1, 2, … instead of the order last shown, so ties fall back to weakest
    // first and not to an earlier column's order.
    rows_.resize(keys_.size());
    std::iota(rows_.begin(), rows_.end(), 0);
    if (sortColumn_ < 0 || sortColumn_ >= ColumnCount)
        return;
    const auto key = Columns.at(sortColumn_).key;
    const bool descending = sortOrder_ == Qt::DescendingOrder;
    // Descending swaps the comparison instead of reversing the result, so with the stable sort two
    // keys of 40 presses each stay weakest first in both directions.
    std::ranges::stable_sort(rows_, [&](std::size_t a, std::size_t b) {
        const double left = key(keys_[a]);
        const double right = key(keys_[b]);
        return descending ? left > right : left < right;
    });
}
