// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyFigures.h"
#include "KeyMap.h"
#include "WrongPress.h"

#include <gtest/gtest.h>

namespace {

// Checks how a wrong press is classed, how characters map to key halves, and how presses add up to
// a median, an error share and a grade. The figure tests share one path: Press and Exercise build
// a KeyLogRecord, a KeyFiguresBuilder takes in one or more of them, and finish grades the sums
// under Limits. Exercise pads its record with filler presses that are themselves counted, so
// changing the filler changes expected counts and list positions. The two tables run one test per
// row, and their PrintTo functions make a failing row readable.
std::string Utf8(QChar c)
{
    return QString(c).toStdString();
}

// --- what a wrong press was

struct Slip {
    char16_t shown;
    char16_t typed;
    WrongPress kind;
};

// GoogleTest finds this overload through the type of its argument, so it must stay in the same
// namespace as Slip. Without it a failure would show the raw bytes of the row.
void PrintTo(const Slip& s, std::ostream* out)
{
    *out << Utf8(QChar(s.shown)) << " typed as " << Utf8(QChar(s.typed));
}

class Slips : public testing::TestWithParam<Slip> {};

TEST_P(Slips, AreClassedInOrder)
{
    // Of gives an empty optional for a character that names no half, so the assertion has to come
    // before the dereference.
    const std::optional<KeyHalf> wanted = KeyHalf::Of(QChar(GetParam().shown));
    ASSERT_TRUE(wanted);
    EXPECT_EQ(ClassifyWrongPress(*wanted, QChar(GetParam().typed)), GetParam().kind);
}

// The groups follow the order in which the kinds are tried, and a pair that fits two kinds belongs
// to the earlier one. The last group mixes keys too far apart with typed characters that are no
// letter, such as backspace, Enter and 27.
INSTANTIATE_TEST_SUITE_P(
    Table, Slips,
    testing::Values(
        // The same key in the other layout, either Shift.
        Slip{u'ж', u';', WrongPress::OtherLayout}, Slip{u'ж', u':', WrongPress::OtherLayout},
        Slip{u'e', u'у', WrongPress::OtherLayout}, Slip{u'E', u'у', WrongPress::OtherLayout},
        Slip{u'ё', u'`', WrongPress::OtherLayout}, Slip{u'~', u'Ё', WrongPress::OtherLayout},
        Slip{u'№', u'3', WrongPress::OtherLayout}, Slip{u'№', u'#', WrongPress::OtherLayout},
        // The Russian layout's own signs on the digit row, the "/" and the "\" keys.
        Slip{u'@', u'"', WrongPress::OtherLayout}, Slip{u'$', u';', WrongPress::OtherLayout},
        Slip{u'^', u':', WrongPress::OtherLayout}, Slip{u'&', u'?', WrongPress::OtherLayout},
        Slip{u'\\', u'/', WrongPress::OtherLayout},
        // "." is also the key left of "/": the layout is tried first.
        Slip{u'/', u'.', WrongPress::OtherLayout}, Slip{u'?', u',', WrongPress::OtherLayout},
        // The other Shift state in the same layout.
        Slip{u'ж', u'Ж', WrongPress::Shift}, Slip{u'A', u'a', WrongPress::Shift}, Slip{u'@', u'2', WrongPress::Shift},
        // Faces at most 4 px apart across and down, diagonals included.
        Slip{u'ж', u'д', WrongPress::Neighbour}, Slip{u'ж', u'э', WrongPress::Neighbour},
        Slip{u'ж', u'з', WrongPress::Neighbour}, Slip{u'ж', u'х', WrongPress::Neighbour},
        Slip{u'ж', u'ю', WrongPress::Neighbour}, Slip{u'ж', u'.', WrongPress::Neighbour},
        Slip{u'q', u'1', WrongPress::Neighbour}, Slip{u'q', u'@', WrongPress::Neighbour},
        Slip{u'a', u'Z', WrongPress::Neighbour}, Slip{u'ё', u'1', WrongPress::Neighbour},
        // Everything else.
        Slip{u'q', u'3', WrongPress::Other}, Slip{u'ж', u'б', WrongPress::Other}, Slip{u'ж', u'ф', WrongPress::Other},
        Slip{u'ж', u'\b', WrongPress::Other}, Slip{u'ж', u'\r', WrongPress::Other}, Slip{u'ж', 27, WrongPress::Other},
        Slip{u'ж', u' ', WrongPress::Other}, Slip{u'ж', u'\'', WrongPress::Other}));

TEST(Neighbours, AreSymmetricAndFewOnEachKey)
{
    const auto keys = KeyMap::keys();
    // A quint8 index ends this loop only while the map has at most 255 keys; with 256 it would
    // wrap to 0 and run on.
    for (quint8 a = 0; a < keys.size(); ++a) {
        int count = 0;
        for (quint8 b = 0; b < keys.size(); ++b) {
            EXPECT_EQ(AreNeighbours(a, b), AreNeighbours(b, a));
            // The bool adds 0 or 1. The inner loop also meets b == a, so a key taken for its own
            // neighbour would use up part of the bound of 6.
            count += AreNeighbours(a, b);
        }
        // Left, right, two above and two below at most.
        EXPECT_GE(count, 1);
        // The cast makes the message show a number, as a quint8 would be streamed as a character.
        EXPECT_LE(count, 6) << int(a);
    }
}

// --- key halves

TEST(KeyHalves, AreNamedByTheirPlainCharacterAndLabelledWithTheLayout)
{
    EXPECT_EQ(KeyHalf::Of(u'Ж')->label(), QStringLiteral("«ж» (рус.)"));
    EXPECT_EQ(KeyHalf::Of(u':')->label(), QStringLiteral("«;» (лат.)"));
    EXPECT_EQ(KeyHalf::Of(u'C')->label(), QStringLiteral("«c» (лат.)"));
    EXPECT_EQ(KeyHalf::Of(u'!')->label(), QStringLiteral("«1» (лат.)"));
    EXPECT_EQ(KeyHalf::Of(u'"')->label(), QStringLiteral("«'» (лат.)"));
    EXPECT_EQ(KeyHalf::Of(u'№')->label(), QStringLiteral("«3» (рус.)"));
    // The apostrophe gives no half here, although the half found through the double quote is named
    // by it. Of and Named therefore accept different sets of characters.
    EXPECT_FALSE(KeyHalf::Of(u'\''));
    // 47 Latin halves, and a Russian half on the 32 keys of the other Russian letters, the key of
    // "ё" and the key of "№".
    EXPECT_EQ(KeyHalf::All().size(), 47u + 34u);
    // Name and layout together must lead back to the same half, so no two halves may share both.
    // An empty result also fails, since an empty optional equals no half.
    for (const KeyHalf& half : KeyHalf::All())
        EXPECT_EQ(KeyHalf::Named(half.name(), half.layout), half) << half.label().toStdString();
}

TEST(KeyHalves, AreSpelledWithTheirLayoutsLetterBeforeTheirName)
{
    EXPECT_EQ(KeyHalf::Of(u'Ж')->spelling(), QStringLiteral("rж"));
    EXPECT_EQ(KeyHalf::Of(u':')->spelling(), QStringLiteral("l;"));
    EXPECT_EQ(KeyHalf::Of(u'!')->spelling(), QStringLiteral("l1"));
    EXPECT_EQ(KeyHalf::Of(u'№')->spelling(), QStringLiteral("r3"));
    EXPECT_EQ(KeyHalf::Of(u'"')->spelling(), QStringLiteral("l'"));
    for (const KeyHalf& half : KeyHalf::All())
        EXPECT_EQ(KeyHalf::FromSpelling(half.spelling()), half) << half.label().toStdString();
    // Rejected in turn: nothing at all, a layout letter alone, a name alone, two characters as the
    // name, a capital or unknown layout letter, a name from the other layout (both ways), a
    // shifted character as the name, and a space.
    for (const QStringView spelling : {u"", u"r", u"ж", u"rжж", u"Rж", u"xж", u"lж", u"rq", u"rЖ", u"l "})
        EXPECT_EQ(KeyHalf::FromSpelling(spelling), std::nullopt) << spelling.toString().toStdString();
}

// --- figures

KeyPress Press(char16_t shown, char16_t typed, quint32 milliseconds)
{
    return {shown, typed, milliseconds};
}

// An exercise whose first press (never counted) is a slow "q", then the given presses, filled up
// with quick "q"s.
KeyLogRecord Exercise(std::initializer_list<KeyPress> presses)
{
    KeyLogRecord record;
    // Filling with a size also sets the length, so the assignment and the copy below write into
    // existing elements.
    record.keys.fill(Press(u'q', u'q', 100), ExerciseLength);
    record.keys[0] = Press(u'ж', u'x', 4000);
    // The copy starts at index 1 and does not check the room left: more than ExerciseLength - 1
    // presses would write past the end.
    std::ranges::copy(presses, record.keys.begin() + 1);
    return record;
}

const GradeLimits Limits{2.0, 1.8, 1.6, 1.4, 1.2, 1.0, 0.9, 0.8, 0.7, 0.6};

TEST(KeyFigures, CountPressesOfTheKeysCharactersButTheFirstAndThePauses)
{
    KeyFiguresBuilder builder;
    builder.add(Exercise({Press(u'ж', u'ж', 600), Press(u'Ж', u'Ж', 5000), Press(u'ж', u'ж', 5001),
                          Press(u'ж', u'ж', 700), Press(u'ж', u';', 900)}));
    const KeyFigures figures = builder.finish(Limits);
    const KeyFigure* zh = figures.find(*KeyHalf::Of(u'ж'));
    ASSERT_TRUE(zh);
    EXPECT_EQ(zh->presses, 4);  // 5001 ms is a pause, the first press a start
    EXPECT_EQ(zh->wrong, 1);
    // The counted times sort to 600, 700, 900 and 5000, and the two in the middle are kept as a
    // sum so that no half is lost. The wrong press's 900 ms is among them.
    EXPECT_EQ(zh->twiceMedian, 700 + 900);
    EXPECT_EQ(zh->medianMilliseconds(), 800);
    EXPECT_FALSE(zh->grade) << "fewer than five presses";
    EXPECT_EQ(zh->commonWrong, QChar(u';'));
    EXPECT_EQ(zh->commonWrongKind, WrongPress::OtherLayout);
    // The first slot belongs to OtherLayout. The exercise's opening press, «ж» typed as "x", is
    // wrong too but adds nothing to the other slots.
    EXPECT_EQ(figures.wrongByKind, (std::array<int, 4>{1, 0, 0, 0}));
    // Fourteen presses follow the first, and five of them are the ones given above; the pause
    // takes a place as well, so nine fillers remain.
    EXPECT_EQ(figures.find(*KeyHalf::Of(u'q'))->presses, 14 - 5);
}

struct Graded {
    // Becomes part of the test's name through the lambda below the table, so it must be unique and
    // hold just letters, digits or underscores.
    const char* name;
    std::vector<quint32> times;
    // The first this many presses are typed wrong, the rest right.
    int wrong;
    qint64 median;
    int errorPercent;
    // In seconds, while the times and the median are in milliseconds.
    double weakness;
    int grade;
};

void PrintTo(const Graded& g, std::ostream* out)
{
    *out << g.name;
}

class Grades : public testing::TestWithParam<Graded> {};

// Weakness = median × (presses + 2 × wrong) ÷ presses, graded as an exercise's average.
TEST_P(Grades, FollowTheWeaknessUnderTheTrainersLimits)
{
    const Graded& c = GetParam();
    KeyLogRecord exercise = Exercise({});
    for (std::size_t i = 0; i < c.times.size(); ++i)
        exercise.keys[i + 1] = Press(u'ф', int(i) < c.wrong ? u'a' : u'ф', c.times[i]);
    KeyFiguresBuilder builder;
    builder.add(exercise);
    const KeyFigures figures = builder.finish(Limits);
    // The pointer is dereferenced unchecked, which holds because each row gives at least five
    // counted presses of «ф».
    const KeyFigure& f = *figures.find(*KeyHalf::Of(u'ф'));
    EXPECT_EQ(f.medianMilliseconds(), c.median);
    EXPECT_EQ(f.errorPercent(), c.errorPercent);
    EXPECT_DOUBLE_EQ(f.weakness(), c.weakness);
    EXPECT_EQ(f.grade, c.grade);
}

// EvenCountRoundsHalfUp sorts to 600 and 601 in the middle: the median shows 601, but the weakness
// keeps 0.6005 and so misses the limit of 0.6. SharesRoundHalfUp has 1 wrong in 8, 12.5 %, shown
// as 13, and a weakness of 1 × (8 + 2) ÷ 8 = 1.25. ErrorsWeighTwice gives 0.6 × 7 ÷ 5 = 0.84.
INSTANTIATE_TEST_SUITE_P(
    Table, Grades,
    testing::Values(Graded{"OnTheLimitOfTen", {600, 500, 700, 600, 600}, 0, 600, 0, 0.6, 10},
                    Graded{"JustAboveIt", {601, 601, 601, 601, 601}, 0, 601, 0, 0.601, 9},
                    Graded{"EvenCountRoundsHalfUp", {600, 601, 100, 900, 500, 700}, 0, 601, 0, 0.6005, 9},
                    Graded{"ErrorsWeighTwice", {600, 600, 600, 600, 600}, 1, 600, 20, 0.84, 7},
                    // 0.2 × (15 / 5) is a little over 0.6 in doubles; 200 × 15 / 5000 is 0.6.
                    Graded{"OneDivision", {200, 200, 200, 200, 200}, 5, 200, 100, 0.6, 10},
                    Graded{"SharesRoundHalfUp", {1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000}, 1, 1000, 13, 1.25, 4},
                    Graded{"SlowerThanEveryLimit", {2500, 2500, 2500, 2500, 2500}, 5, 2500, 100, 7.5, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KeyFigures, ListTheWeakestFirstAndTheUngradedLast)
{
    // One builder sums both exercises. «ж» has 0.7 and «э» 0.5 × 7 ÷ 5 = 0.7, so the error share
    // decides between them. The filler "q" is pressed three times in the first exercise and four
    // in the second, enough for a grade only when added up; «ю» with its single press has none and
    // comes last although it is slow.
    KeyFiguresBuilder builder;
    // ж and э equally weak, э with the larger error share; д and л equal in all but the name.
    builder.add(Exercise({Press(u'ж', u'ж', 700), Press(u'ж', u'ж', 700), Press(u'ж', u'ж', 700), Press(u'ж', u'ж', 700),
                          Press(u'ж', u'ж', 700), Press(u'э', u'э', 500), Press(u'э', u'x', 500), Press(u'э', u'э', 500),
                          Press(u'э', u'э', 500), Press(u'э', u'э', 500), Press(u'ю', u'ю', 900)}));
    builder.add(Exercise({Press(u'л', u'л', 300), Press(u'л', u'л', 300), Press(u'л', u'л', 300), Press(u'л', u'л', 300),
                          Press(u'л', u'л', 300), Press(u'д', u'д', 300), Press(u'д', u'д', 300), Press(u'д', u'д', 300),
                          Press(u'д', u'д', 300), Press(u'д', u'д', 300)}));
    QStringList order;
    for (const KeyFigure& key : builder.finish(Limits).keys)
        order.append(key.half.label());
    EXPECT_EQ(order, (QStringList{QStringLiteral("«э» (рус.)"), QStringLiteral("«ж» (рус.)"), QStringLiteral("«д» (рус.)"),
                                  QStringLiteral("«л» (рус.)"), QStringLiteral("«q» (лат.)"), QStringLiteral("«ю» (рус.)")}));
}

}  // namespace
