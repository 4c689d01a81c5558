// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgressSummary.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace Qt::StringLiterals;

namespace {

// Checks the four summary texts word for word, from hand-built records to the finished strings.
// Two builders make the records, each case passes them through ProgressSummary::Of and then
// SummaryTexts, and the whole list is compared at once. The expected speeds are 60 divided by the
// seconds, so 0.8 gives 75 and 0.1 gives 600. Record order matters, because the last-ten figure
// depends on what stands at the end.
ResultsRecord Accepted(double seconds)
{
    return {std::nullopt, QString(), seconds, 0, 9};
}

// Still takes a time, so that a short one such as 0.1 would show up as 600 if it slipped into a
// speed figure.
ResultsRecord NotAccepted(double seconds)
{
    return {std::nullopt, QString(), seconds, 3, std::nullopt};
}

QList<ResultsRecord> Times(int count, const ResultsRecord& record)
{
    return QList<ResultsRecord>(count, record);
}

struct SummaryCase {
    const char* name;
    QList<ResultsRecord> records;
    QStringList texts;
};

class Summaries : public testing::TestWithParam<SummaryCase> {};

TEST_P(Summaries, ReadExactly)
{
    const QList<ResultsRecord>& records = GetParam().records;
    QList<qsizetype> rows(records.size());
    // Selects every record, 0 to size - 1 in order; with no records the row list stays empty too.
    std::iota(rows.begin(), rows.end(), 0);
    EXPECT_EQ(SummaryTexts(ProgressSummary::Of(records, rows)), GetParam().texts);
}

// In OnlyTheLastTen the 600 is the oldest of eleven, so it sets the best speed but leaves the mean
// at 75. GoogleTest needs the names unique within the suite.
INSTANTIATE_TEST_SUITE_P(
    Cases, Summaries,
    testing::Values(
        SummaryCase{"NoRecords", {}, {u"Упражнений: 0"_s, u"Засчитано: 0"_s, u"Лучшая скорость: —"_s, u"Последние 10: —"_s}},
        // 60 / 0.96 = 62.5
        SummaryCase{"HalvesRoundAwayFromZero", {Accepted(0.96)},
                    {u"Упражнений: 1"_s, u"Засчитано: 1"_s, u"Лучшая скорость: 63 зн/мин"_s, u"Последние 10: 63 зн/мин"_s}},
        SummaryCase{"NotAcceptedIsNoSpeedFigure", {Accepted(0.8), NotAccepted(0.1)},
                    {u"Упражнений: 2"_s, u"Засчитано: 1"_s, u"Лучшая скорость: 75 зн/мин"_s, u"Последние 10: 75 зн/мин"_s}},
        SummaryCase{"OnlyTheLastTen", QList{Accepted(0.1)} + Times(10, Accepted(0.8)),
                    {u"Упражнений: 11"_s, u"Засчитано: 11"_s, u"Лучшая скорость: 600 зн/мин"_s, u"Последние 10: 75 зн/мин"_s}},
        // The unrounded speeds are averaged: (600 + 9 × 62.5) / 10 = 116.25, not (600 + 9 × 63) / 10.
        SummaryCase{"TheMeanOfUnroundedSpeeds", QList{Accepted(0.1)} + Times(9, Accepted(0.96)),
                    {u"Упражнений: 10"_s, u"Засчитано: 10"_s, u"Лучшая скорость: 600 зн/мин"_s, u"Последние 10: 116 зн/мин"_s}},
        // The record without a speed takes no place: the ten are 600 and nine of 75, (600 + 675) / 10.
        SummaryCase{"ARecordWithoutSpeedTakesNoPlace",
                    QList{Accepted(0.1)} + Times(9, Accepted(0.8)) + QList{Accepted(0)},
                    {u"Упражнений: 11"_s, u"Засчитано: 11"_s, u"Лучшая скорость: 600 зн/мин"_s, u"Последние 10: 128 зн/мин"_s}},
        SummaryCase{"AcceptedWithoutSpeed", {Accepted(0), NotAccepted(0.5)},
                    {u"Упражнений: 2"_s, u"Засчитано: 1"_s, u"Лучшая скорость: —"_s, u"Последние 10: —"_s}}),
    [](const testing::TestParamInfo<SummaryCase>& info) { return std::string(info.param.name); });

TEST(Summary, CountsOnlyTheRowsOfThePeriod)
{
    const QList<ResultsRecord> records{Accepted(0.1), NotAccepted(0.5), Accepted(0.8)};
    // Row 0 holds the 600, so a best speed of 75 proves it was left out.
    EXPECT_EQ(SummaryTexts(ProgressSummary::Of(records, {1, 2})),
              (QStringList{u"Упражнений: 2"_s, u"Засчитано: 1"_s, u"Лучшая скорость: 75 зн/мин"_s, u"Последние 10: 75 зн/мин"_s}));
}

}  // namespace
