// SPDX-License-Identifier: GPL-3.0-or-later
#include "LineFigureTexts.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct FigureCase {
    const char* name;
    QString text;
    QString expected;
};

class Figures : public testing::TestWithParam<FigureCase> {};

TEST_P(Figures, ReadAsTheWindowShowsThem)
{
    EXPECT_EQ(GetParam().text, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, Figures, testing::Values(
    FigureCase{"LineFinished", LineFigureTexts::Finished(164.4, 1, 7), u"Строка: 164 зн./мин, ошибок 1, оценка 7"_s},
    // Speeds are whole, halves rounded up.
    FigureCase{"HalfRoundsUp", LineFigureTexts::Finished(163.5, 0, 10), u"Строка: 164 зн./мин, ошибок 0, оценка 10"_s},
    FigureCase{"LiveLine", LineFigureTexts::Live(97.6, 2), u"Скорость: 98 зн./мин, ошибок 2"_s},
    // One press has no speed yet: it is the time between presses that counts.
    FigureCase{"LiveBeforeTheSecondPress", LineFigureTexts::Live(std::nullopt, 1), u"Скорость: —, ошибок 1"_s},
    FigureCase{"SessionShareToATenth", LineFigureTexts::Session(12, 158.2, 11, 600),
               u"Строк: 12, средняя скорость 158 зн./мин, ошибок 1,8 %"_s},
    // No digit group in a large speed, no trailing ",0" in a whole share.
    FigureCase{"SessionShareWhole", LineFigureTexts::Session(3, 1200, 3, 150),
               u"Строк: 3, средняя скорость 1200 зн./мин, ошибок 2 %"_s},
    FigureCase{"SessionWithoutErrors", LineFigureTexts::Session(1, 60, 0, 59),
               u"Строк: 1, средняя скорость 60 зн./мин, ошибок 0 %"_s},
    FigureCase{"SessionBeforeTheFirstLine", LineFigureTexts::Session(0, 0, 0, 0), u"Строк: 0"_s}),
    [](const testing::TestParamInfo<FigureCase>& info) { return info.param.name; });

}  // namespace
