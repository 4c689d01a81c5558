// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormControls.h"
#include "ResultsLogReader.h"
#include "TestProgram.h"

#include <gtest/gtest.h>

// The trainer's own records, under the settings they were written with or others, read back by
// the progress window's reader.
namespace {

using Form1Controls::LatinButton;
using Form1Controls::MixedButton;

const QLocale Russian(QLocale::Russian, QLocale::Russia);
const QLocale American(QLocale::English, QLocale::UnitedStates);
const QLocale German(QLocale::German, QLocale::Germany);

// A learner's system may have run under English settings for a while: the records of that time
// read under any settings, stamps and seconds alike.
struct WrittenUnder {
    const char* name;
    QLocale locale;
    QLocale readUnder;
    // Whether the trainer's date and time survive Windows-1251 and can be read back.
    bool datesReadable;
};

class WriterOutput : public testing::TestWithParam<WrittenUnder> {};

TEST_P(WriterOutput, EveryRecordReadsBackAsWritten)
{
    TestProgram t(20241214, GetParam().locale);
    t.writeHelpFile(TestProgram::exampleLimits());
    t.create();
    const QDateTime first = t.now;
    t.exercise(MixedButton, 120, 1);
    t.now = first.addSecs(75);
    t.exercise(LatinButton, 45, 0);
    t.now = first.addDays(40);
    t.exercise(LatinButton, 30, 2);
    t.now = first.addDays(41);
    t.exercise(MixedButton, 0, 0);

    ResultsLogReader reader(GetParam().readUnder);
    const QList<ResultsRecord> records = reader.read(t.log());
    ASSERT_EQ(records.size(), 4);
    EXPECT_EQ(reader.unreadRuns(), 0);
    const QList<QDateTime> times{first, first.addSecs(75), first.addDays(40), first.addDays(41)};
    const QList<double> seconds{0.8, 0.3, 0.2, 0};
    const QList<int> errors{1, 0, 2, 0};
    const QList<std::optional<int>> grades{8, 10, std::nullopt, 0};
    for (qsizetype i = 0; i < 4; ++i) {
        const ResultsRecord& record = records[i];
        SCOPED_TRACE(i);
        if (GetParam().datesReadable) {
            EXPECT_EQ(record.time, times[i].toMSecsSinceEpoch());
            EXPECT_TRUE(record.unreadStamp.isEmpty());
        } else {
            EXPECT_FALSE(record.time.has_value());
            EXPECT_FALSE(record.unreadStamp.isEmpty());
        }
        EXPECT_DOUBLE_EQ(record.secondsPerCharacter, seconds[i]);
        EXPECT_EQ(record.errors, errors[i]);
        EXPECT_EQ(record.grade, grades[i]);
    }
    EXPECT_DOUBLE_EQ(*records[0].speed(), 75);
    EXPECT_FALSE(records[3].speed().has_value());
}

const QLocale Hungarian(QLocale::Hungarian, QLocale::Hungary);
const QLocale Japanese(QLocale::Japanese, QLocale::Japan);

INSTANTIATE_TEST_SUITE_P(
    Settings, WriterOutput,
    testing::Values(WrittenUnder{"Russian", Russian, Russian, true},
                    // A period in the number, a two-digit year, AM/PM
                    WrittenUnder{"American", American, American, true},
                    WrittenUnder{"German", German, German, true},
                    // Spaces inside the date
                    WrittenUnder{"Hungarian", Hungarian, Hungarian, true},
                    // Time units in letters Windows-1251 does not have: the file holds '?' for them
                    WrittenUnder{"Japanese", Japanese, Japanese, false},
                    WrittenUnder{"AmericanReadUnderRussian", American, Russian, true},
                    WrittenUnder{"AmericanReadUnderC", American, QLocale::c(), true},
                    // Month names in English: "15 Dec 2026 14:57:57"
                    WrittenUnder{"CReadUnderRussian", QLocale::c(), Russian, true},
                    WrittenUnder{"CReadUnderAmerican", QLocale::c(), American, true},
                    WrittenUnder{"RussianReadUnderC", Russian, QLocale::c(), true},
                    WrittenUnder{"RussianReadUnderAmerican", Russian, American, true},
                    WrittenUnder{"RussianReadUnderGerman", Russian, German, true}),
    [](const testing::TestParamInfo<WrittenUnder>& info) { return std::string(info.param.name); });

}  // namespace
