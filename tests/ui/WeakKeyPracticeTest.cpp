// SPDX-License-Identifier: GPL-3.0-or-later
#include "CharSets.h"
#include "FormControls.h"
#include "KeyLogLine.h"
#include "PeriodEdge.h"
#include "SyntheticKeyLog.h"
#include "TestProgram.h"
#include "WeakKeyDrawing.h"
#include "WeakKeyPractice.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

using Form1Controls::LatinButton;
using Form1Controls::RussianButton;
using Form2Controls::ExerciseForm;

// Runs the trainer with its weak-key option and checks that window titles, drawn characters,
// keyboard marks and key log lines agree on the same focus keys. Most tests write a synthetic key
// log, create the program, start a mode and read the exercise window's title, where each focus key
// stands in «». Ages in the log count back from the harness's now, so the log must be written
// before the start whose choice it is to sway. A finished exercise adds its own line, which the
// next start takes into account. The last tests compare the draw with the plain trainer's for
// equal seeds.
constexpr qint64 Day = 24 * 3600;

// The name must be one the Russian layout has, as the result is dereferenced unchecked.
KeyHalf Rus(char16_t name)
{
    return *KeyHalf::Named(QChar(name), Layout::Russian);
}

// Slowest first: Slowest and SlowestTitle repeat this order, so the three change together.
constexpr std::u16string_view SlowFirst = u"жэъхю";

// With no chosen keys the focus comes from the key log; chosen keys take its place. The help file
// is written here, before a test can call create().
struct PracticeProgram : TestProgram {
    explicit PracticeProgram(std::vector<KeyHalf> chosen = {})
        : TestProgram(20241214, QLocale(QLocale::Russian, QLocale::Russia), WeakKeyTrainer{std::move(chosen)})
    {
        writeHelpFile(exampleLimits());
    }

    // Russian exercises with the slow keys, from `fromDays` to `toDays` days before now.
    void logSlowKeys(int exercises, qint64 fromDays, qint64 toDays) const
    {
        slowKeys(exercises, fromDays, toDays).appendTo(keyLogPath());
    }

    // fromDays is the older end, so it is the larger number. The log is returned unwritten so that
    // a test can replace its characters before appending it.
    SyntheticKeyLog slowKeys(int exercises, qint64 fromDays, qint64 toDays) const
    {
        return SyntheticKeyLog::RussianWithSlowKeys(std::u16string(SlowFirst), now.addSecs(-fromDays * Day),
                                                    now.addSecs(-toDays * Day), exercises);
    }

    // Exercises of «ф» and «ы» alone, far slower than the slow keys.
    void logSlowerStill(qint64 fromDays, qint64 toDays) const
    {
        // The timing function ignores its arguments: each press takes 4000, so these two letters
        // would lead the title if the lines counted.
        SyntheticKeyLog{now.addSecs(-fromDays * Day), now.addSecs(-toDays * Day), 50, ExerciseMode::Russian, u"фы",
                        [](QChar, qint64) { return quint32(4000); }}
            .appendTo(keyLogPath());
    }

    // Adds no line break, so the bytes must bring their own. A failed ASSERT leaves this helper
    // only, and the calling test runs on.
    void appendRaw(const QByteArray& bytes) const
    {
        QFile file(keyLogPath());
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write(bytes);
    }

    // Types the exercise through and returns the key log's line for it.
    KeyLogRecord typeThrough()
    {
        for (int i = 0; i < ExerciseLength; ++i)
            typeShown();
        // Without trimmed() a final line break would make the last element of the split empty.
        const QList<QByteArray> lines = keyLog().trimmed().split('\n');
        const std::optional<KeyLogRecord> record = KeyLogLine::Parse(lines.last());
        // ASSERT cannot be used in a function that returns a value, so an unreadable line is
        // reported here and an empty record goes back to the caller.
        EXPECT_TRUE(record);
        return record.value_or(KeyLogRecord{});
    }

    // Counts positions, not different characters: a focus letter drawn three times adds three.
    // Each character of the exercise must belong to a key half, as Of() is dereferenced unchecked.
    int charactersOf(std::span<const KeyHalf> keys) const
    {
        return int(std::ranges::count_if(program.state.Exercise.characters(),
                                         [&](QChar c) { return std::ranges::count(keys, *KeyHalf::Of(c)) > 0; }));
    }
};

const std::vector<KeyHalf> Slowest{Rus(u'ж'), Rus(u'э'), Rus(u'ъ'), Rus(u'х'), Rus(u'ю')};
const QString SlowestTitle = QStringLiteral("Пальцебег V2.2 — слабые клавиши: «ж», «э», «ъ», «х», «ю»");

TEST(WeakKeyPractice, TheTitlesTheKeyLogAndTheDrawFollowTheSlowestKeys)
{
    PracticeProgram t;
    t.logSlowKeys(200, 20, 1);
    t.create();
    EXPECT_EQ(t.text(Form1Controls::StartForm), QStringLiteral("Обучающая программа — слабые клавиши"));
    t.start(RussianButton);
    EXPECT_EQ(t.text(ExerciseForm), SlowestTitle);
    EXPECT_GE(t.charactersOf(Slowest), PracticeRules::FocusPositions);

    const KeyLogRecord line = t.typeThrough();
    EXPECT_EQ(line.mode, ExerciseMode::Russian);
    EXPECT_EQ(line.kind, ExerciseKind::WeakKeys);
    EXPECT_EQ(line.focus, QList<KeyHalf>(Slowest.begin(), Slowest.end()));
    // The raw text is checked besides the parsed record, since a change made alike in writing and
    // parsing would go unseen in the record.
    EXPECT_TRUE(t.keyLog().trimmed().split('\n').last().contains(R"("focus":["rж","rэ","rъ","rх","rю"],)"));
    EXPECT_TRUE(t.keyLog().trimmed().split('\n').last().contains(R"("mode":"rus+weak")"));
    // The rest of both windows is as ever.
    EXPECT_TRUE(t.windows.isFormVisible(FormId::Form1));
    EXPECT_EQ(t.text(Form1Controls::StartForm), QStringLiteral("Обучающая программа — слабые клавиши"));
    // ASSERT, because the next line indexes the first message.
    ASSERT_EQ(t.windows.messages.size(), 1);
    EXPECT_TRUE(t.windows.messages[0].startsWith(QStringLiteral("Средняя скорость на один символ: ")));
}

TEST(WeakKeyPractice, ThePlainTrainerKeepsItsTitlesAndItsLines)
{
    TestProgram t;
    t.writeHelpFile(TestProgram::exampleLimits());
    t.create();
    EXPECT_EQ(t.text(Form1Controls::StartForm), QStringLiteral("Обучающая программа"));
    t.exercise(RussianButton, 10, 0);
    EXPECT_EQ(t.text(ExerciseForm), QStringLiteral("Пальцебег V2.2"));
    // The plain trainer's lines lack the field altogether, while the practice writes an empty list
    // when it has no focus.
    EXPECT_FALSE(t.keyLog().contains("weak"));
    EXPECT_FALSE(t.keyLog().contains("focus"));
}

// The keyboard picture marks the focus keys; the plain trainer's picture is the plain one.
TEST(WeakKeyPractice, TheKeyboardPictureMarksTheFocusKeys)
{
    PracticeProgram t({Rus(u'ъ'), Rus(u'ж')});
    TestProgram plain;
    t.create();
    plain.create();
    t.start(RussianButton);
    plain.start(RussianButton);
    // The whole struct is compared, so any other mark switched on by the practice fails here too.
    // The keys stand in the order chosen.
    EXPECT_EQ(t.windows.control(Form2Controls::KeyboardPicture).marks,
              (KeyboardMarks{.focus = {Rus(u'ъ'), Rus(u'ж')}}));
    EXPECT_EQ(plain.windows.control(Form2Controls::KeyboardPicture).marks, KeyboardMarks{});
}

// Without a key log the first exercise is the trainer's own; its line is the log's first, so the
// next START finds every key unexplored and picks five of them.
TEST(WeakKeyPractice, WithoutAKeyLogTheExerciseIsTheTrainersOwn)
{
    PracticeProgram t;
    TestProgram plain;
    t.create();
    plain.create();
    t.start(RussianButton);
    plain.start(RussianButton);
    // Holds only while both programs draw from the same seed.
    EXPECT_EQ(t.program.state.Exercise.characters(), plain.program.state.Exercise.characters());
    EXPECT_EQ(t.text(ExerciseForm), QStringLiteral("Пальцебег V2.2 — слабые клавиши"));
    const KeyLogRecord line = t.typeThrough();
    EXPECT_EQ(line.kind, ExerciseKind::WeakKeys);
    EXPECT_TRUE(line.focus.isEmpty());
    EXPECT_TRUE(t.keyLog().contains(R"("focus":[],)"));

    t.windows.click(Form1Controls::StartButton);
    // Each key in the title is quoted, so counting « counts the focus keys.
    EXPECT_EQ(t.text(ExerciseForm).count(u'«'), 5) << t.text(ExerciseForm).toStdString();
    EXPECT_EQ(t.typeThrough().focus.size(), 5);
}

// Only the key log's last 30 × 24 hours count, to the second.
struct PeriodCase {
    qint64 secondsAgo;
    bool counts;
};

void PrintTo(const PeriodCase& c, std::ostream* out)
{
    *out << c.secondsAgo << " s ago";
}

class Period : public testing::TestWithParam<PeriodCase> {};

TEST_P(Period, EndsThirtyDaysBeforeStart)
{
    PracticeProgram t;
    // A Latin exercise grades no Russian key. If it counts, the Russian start finds a log with all
    // its keys unexplored and names five; if it is too old, the log is as good as empty and the
    // title names none.
    KeyLogRecord record{t.now.addSecs(-GetParam().secondsAgo).toMSecsSinceEpoch(), t.now.offsetFromUtc(),
                        ExerciseMode::Latin};
    record.keys.fill({u'q', u'q', 400}, ExerciseLength);
    t.appendRaw(KeyLogLine::Compose(record));
    t.create();
    t.start(RussianButton);
    EXPECT_EQ(t.text(ExerciseForm).count(u'«'), GetParam().counts ? 5 : 0) << t.text(ExerciseForm).toStdString();
}

// The edge itself still counts: 30 days are 2,592,000 seconds, and an exercise 2,592,001 seconds
// old is out.
INSTANTIATE_TEST_SUITE_P(Table, Period,
                         testing::Values(PeriodCase{0, true}, PeriodCase{30 * Day, true},
                                         PeriodCase{30 * Day + 1, false}, PeriodCase{400 * Day, false}));

TEST(WeakKeyPractice, OlderExercisesAndUnreadableLinesCountForNothing)
{
    PracticeProgram t;
    // Long ago «ф» and «ы» were the slowest: too old to count.
    t.logSlowerStill(60, 31);
    t.logSlowKeys(100, 20, 10);
    // An object without presses, plain text and an empty line, set between two good batches so
    // that reading has to pass over them.
    t.appendRaw("{\"at\":\"2024-12-14T10:00:00+03:00\",\"keys\":[]}\nnot a line\n\n");
    t.logSlowKeys(100, 9, 1);
    t.create();
    t.start(RussianButton);
    EXPECT_EQ(t.text(ExerciseForm), SlowestTitle);
}

// The log is in time order, but a line may be misdated: reading back, a run of old lines ends the
// period, whatever lies above, and fewer hide nothing.
TEST(WeakKeyPractice, ARunOfOldLinesEndsThePeriodAStrayOneDoesNot)
{
    // From the top the file holds the slower keys of 5 days ago, the old lines, then the recent
    // ones. Reading back, one line short of OldLinesToEnd still reaches «ф»; the full run stops
    // before it.
    for (const int oldLines : {1, PeriodEdge::OldLinesToEnd - 1, PeriodEdge::OldLinesToEnd}) {
        PracticeProgram t;
        t.logSlowerStill(5, 5);
        t.logSlowKeys(oldLines, 40, 40);
        t.logSlowKeys(200, 20, 1);
        t.create();
        t.start(RussianButton);
        if (oldLines < PeriodEdge::OldLinesToEnd)
            EXPECT_TRUE(t.text(ExerciseForm).contains(QStringLiteral("«ф»")))
                << oldLines << " old lines: " << t.text(ExerciseForm).toStdString();
        else
            EXPECT_EQ(t.text(ExerciseForm), SlowestTitle);
    }
}

TEST(WeakKeyPractice, GradedKeysComeBeforeKeysNeverPressed)
{
    PracticeProgram t;
    // Every key but «ё» and «б» is graded.
    SyntheticKeyLog log = t.slowKeys(200, 20, 1);
    // The slow five stand three times in the joined string, the other 26 letters once.
    log.characters = u"йцукенгшщзхъфывапролджэячсмитью" u"жэъхюжэъхю";
    log.appendTo(t.keyLogPath());
    t.create();
    t.start(RussianButton);
    EXPECT_EQ(t.text(ExerciseForm), SlowestTitle);
}

// Only «ж» and «э» are graded: three keys never pressed follow them.
TEST(WeakKeyPractice, KeysNeverPressedFillTheRestWhereFewerThanFiveAreGraded)
{
    PracticeProgram t;
    SyntheticKeyLog log = t.slowKeys(20, 20, 1);
    log.characters = u"жэ";
    log.appendTo(t.keyLogPath());
    t.create();
    t.start(RussianButton);
    const QString title = t.text(ExerciseForm);
    EXPECT_TRUE(title.startsWith(QStringLiteral("Пальцебег V2.2 — слабые клавиши: «ж», «э», «"))) << title.toStdString();
    // Two graded keys and three never pressed make five.
    EXPECT_EQ(title.count(u'«'), 5) << title.toStdString();
}

TEST(WeakKeyPractice, ChosenKeysAreTheFocusLessThoseOutsideTheMode)
{
    // The Latin «;» lies on the same key as «ж», so this shows that halves are told apart, not
    // keys. The chosen order stays, though the log ranks «ж» before «ъ».
    PracticeProgram t({Rus(u'ъ'), *KeyHalf::Named(QChar(u';'), Layout::Latin), Rus(u'ж')});
    t.logSlowKeys(200, 20, 1);
    t.create();
    for (int exercise = 0; exercise < 20; ++exercise) {
        t.start(RussianButton);
        ASSERT_EQ(t.text(ExerciseForm), QStringLiteral("Пальцебег V2.2 — слабые клавиши: «ъ», «ж»"));
        ASSERT_GE(t.charactersOf(std::vector{Rus(u'ъ'), Rus(u'ж')}), PracticeRules::FocusPositions);
        // Counts start at zero for a new character, and the cap holds for focus letters as well,
        // however many positions they must fill.
        std::map<QChar, int> counts;
        for (const QChar c : t.program.state.Exercise.characters())
            ASSERT_LE(++counts[c], PracticeRules::MostRepeats);
        ASSERT_EQ(t.typeThrough().focus, QList<KeyHalf>({Rus(u'ъ'), Rus(u'ж')}));
        // Another seed gives the next round another draw; the focus must not change with it, nor
        // with the lines typeThrough() adds to the log.
        t.seed += 1;
    }
    // None of them is a Latin letter: the key log's slowest Latin letters, of which it has none.
    t.start(LatinButton);
    EXPECT_EQ(t.text(ExerciseForm).count(u'«'), 5);
    EXPECT_FALSE(t.text(ExerciseForm).contains(QStringLiteral("«;»")));
}

// Without focus keys the practice's draw is the plain trainer's.
struct ModeButton {
    ExerciseMode mode;
    ControlRef button;
};

class WithoutFocusKeys : public testing::TestWithParam<ModeButton> {};

TEST_P(WithoutFocusKeys, TheDrawIsTheTrainersOwnForTheSameSeed)
{
    TestProgram t;
    t.windows.click(GetParam().button);
    for (quint64 seed = 1; seed <= 50; ++seed) {
        // Set before GenerateExercise(), so that its draw starts from the same seed as the
        // generator below.
        t.seed = seed;
        t.program.core.GenerateExercise();
        ExerciseRandom random(seed);
        // Equal length and order are both required, so DrawAround must use up random numbers just
        // as the trainer does: one extra would shift all that follows.
        EXPECT_TRUE(std::ranges::equal(WeakKeyDrawing::DrawAround({}, ModeSets(GetParam().mode), random),
                                       t.program.state.Exercise.characters()))
            << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, WithoutFocusKeys,
                         testing::Values(ModeButton{ExerciseMode::Latin, Form1Controls::LatinButton},
                                         ModeButton{ExerciseMode::Russian, Form1Controls::RussianButton},
                                         ModeButton{ExerciseMode::Special, Form1Controls::SpecialButton},
                                         ModeButton{ExerciseMode::Mixed, Form1Controls::MixedButton}));

}  // namespace
