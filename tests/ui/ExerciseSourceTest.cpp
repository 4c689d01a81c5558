// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExerciseSource.h"
#include "FormControls.h"
#include "TestProgram.h"

#include <gtest/gtest.h>

namespace {

using Form1Controls::RussianButton;
using Form2Controls::ExerciseForm;
using Form2Controls::KeyboardPicture;

// The name must be a key of the Russian layout; the lookup is dereferenced unchecked.
KeyHalf Rus(char16_t name)
{
    return *KeyHalf::Named(QChar(name), Layout::Russian);
}

// What the source was told.
struct Told {
    // A copy of the context's values, kept so that the test can compare them after the call has
    // returned.
    ExerciseMode mode;
    QString keyLogPath;
    GradeLimits gradeLimits;
    QDateTime now;
    // The random source's first draw.
    ExerciseRandom::result_type firstDraw;
};

// A way of drawing of the test's own, added as a new one would be: the engine takes the exercise,
// the titles, the key log's members, the message's last line and the keyboard's marks from it.
class Ladder : public ExerciseSource {
public:
    // Must hold at least ExerciseLength characters, since draw copies that many without looking at
    // the array's size.
    static constexpr char16_t Characters[] = u"ывапролджэфывап";

    std::optional<QString> startWindowTitle() const override { return QStringLiteral("Лесенка"); }

    DrawnExercise draw(const SourceContext& context) override
    {
        // Taking one number from the random source here lets the test compare it with the first
        // number of a fresh generator.
        drawn.push_back({context.mode, context.keyLogPath, context.gradeLimits, context.now, context.random()});
        DrawnExercise exercise{{}, QStringLiteral("Лесенка: ступень 1"), {true, {Rus(u'ы')}, {Rus(u'э')}}};
        std::copy_n(Characters, ExerciseLength, exercise.characters.begin());
        return exercise;
    }

    void describe(KeyLogRecord& line, const SourceContext& context) const override
    {
        // The zero fills the place of the first draw, because describing a line takes nothing from
        // the random source.
        described.push_back({context.mode, context.keyLogPath, context.gradeLimits, context.now, 0});
        line.kind = ExerciseKind::WeakKeys;
        line.focus = {Rus(u'ы')};
    }

    std::optional<QString> resultLine(const KeyLogRecord& line) const override
    {
        // Relies on describe having set the focus, as front() needs a list that is not empty.
        return QStringLiteral("Новая клавиша: «%1».").arg(line.focus.front().name());
    }

    std::vector<Told> drawn;
    // Mutable because describe is const and still has to record its call.
    mutable std::vector<Told> described;
};

TEST(ExerciseSource, TheEngineTakesTheExerciseItsNamesAndMarksFromItsSource)
{
    auto source = std::make_unique<Ladder>();
    // The reference is taken before the source is moved into the program, which then owns it; it
    // stays valid as long as the program keeps the source.
    Ladder& ladder = *source;
    TestProgram t(std::move(source));
    t.writeHelpFile(TestProgram::exampleLimits());
    t.create();
    EXPECT_EQ(t.text(Form1Controls::StartForm), QStringLiteral("Лесенка"));

    t.start(RussianButton);
    ASSERT_EQ(ladder.drawn.size(), 1u);
    const Told& drawn = ladder.drawn.front();
    EXPECT_EQ(drawn.mode, ExerciseMode::Russian);
    EXPECT_EQ(drawn.keyLogPath, t.keyLogPath());
    EXPECT_EQ(drawn.gradeLimits, t.program.state.GradeLimits);
    // A known value from the help file shows that the limits were really read, which two equal
    // sets of defaults would not.
    EXPECT_EQ(drawn.gradeLimits[9], 0.6);
    EXPECT_EQ(drawn.now, t.now);
    EXPECT_EQ(drawn.firstDraw, ExerciseRandom(t.seed)()) << "seeded afresh for the exercise";
    EXPECT_EQ(t.text(ExerciseForm), QStringLiteral("Лесенка: ступень 1"));
    EXPECT_EQ(t.windows.control(KeyboardPicture).marks, (KeyboardMarks{true, {Rus(u'ы')}, {Rus(u'э')}}));
    EXPECT_EQ(t.shown(), QStringLiteral("п")) << "the last character first";

    // The time passes before the first character is typed, and the message below reports it as 0,3
    // seconds per character.
    t.tick(45);
    for (int i = 0; i < ExerciseLength; ++i)
        t.typeShown();
    ASSERT_EQ(ladder.described.size(), 1u);
    EXPECT_EQ(ladder.described.front().mode, ExerciseMode::Russian);
    EXPECT_EQ(ladder.described.front().keyLogPath, t.keyLogPath());
    ASSERT_EQ(t.windows.messages.size(), 1);
    // The first two lines are the engine's; the third is what resultLine made from the focus that
    // describe had set.
    EXPECT_EQ(t.windows.messages.front(), QStringLiteral("Средняя скорость на один символ: 0,3 секунд\r"
                                                         "Допущенно ошибок: 0\rНовая клавиша: «ы»."));
    EXPECT_TRUE(t.keyLog().contains(R"("focus":["rы"],)"));
    EXPECT_TRUE(t.keyLog().contains(R"("mode":"rus+weak")"));
}

}  // namespace
