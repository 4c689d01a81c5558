// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeysWindow.h"

#include <QComboBox>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QDateTime Now = KeysWindow::Now;

// An exercise of the mode showing `shown`, every press right in `milliseconds`, ended a day ago.
KeyLogRecord Typed(ExerciseMode mode, std::u16string_view shown, quint32 milliseconds)
{
    const QDateTime when = Now.addDays(-1);
    KeyLogRecord record{when.toMSecsSinceEpoch(), when.offsetFromUtc(), mode};
    for (std::size_t i = 0; i < record.keys.size(); ++i)
        record.keys[i] = {shown[i], shown[i], milliseconds};
    return record;
}

// Each pair below with 7 presses or more; «ээ» the sixth slowest.
struct PairsWindow : KeysWindow {
    PairsWindow()
    {
        append(Typed(ExerciseMode::Russian, u"сТсТсТсТсТсТсТс", 600));
        append(Typed(ExerciseMode::Latin, u"thththththththt", 500));
        append(Typed(ExerciseMode::Russian, u"жжжжжжжжжжжжжжж", 400));
        append(Typed(ExerciseMode::Russian, u"эээээээээээээээ", 300));
    }
};

TEST(SlowPairs, TheKeyPageNamesTheFiveSlowestOfTheModeChosen)
{
    PairsWindow t;
    t.open();
    ASSERT_TRUE(t.shown("slowPairs"));
    EXPECT_EQ(t.label("slowPairs"), u"Медленные сочетания: «ст» 600 мс, «тс» 600 мс, «ht» 500 мс, «th» 500 мс, «жж» 400 мс"_s);
    auto* mode = t.find<QComboBox>("mode");
    mode->setCurrentIndex(1);
    EXPECT_EQ(t.label("slowPairs"), u"Медленные сочетания: «ht» 500 мс, «th» 500 мс"_s);
    // The special characters hold no letters.
    mode->setCurrentIndex(3);
    EXPECT_FALSE(t.shown("slowPairs"));
}

TEST(SlowPairs, NoLineUntilAPairHasFivePresses)
{
    KeysWindow t;
    // «ст» four times, then a fifth.
    t.append(Typed(ExerciseMode::Russian, u"-ст-ст-ст-ст---", 500));
    t.open();
    EXPECT_FALSE(t.shown("slowPairs"));
    t.append(Typed(ExerciseMode::Russian, u"-ст------------", 500));
    t.update();
    ASSERT_TRUE(t.shown("slowPairs"));
    EXPECT_EQ(t.label("slowPairs"), u"Медленные сочетания: «ст» 500 мс"_s);
}

}  // namespace
