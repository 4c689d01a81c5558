// SPDX-License-Identifier: GPL-3.0-or-later
#include "CourseLayout.h"
#include "CourseOrder.h"
#include "CourseSamples.h"
#include "FingerHint.h"
#include "FormControls.h"
#include "KeyLogBlocked.h"
#include "KeyLogLine.h"
#include "KeyMap.h"
#include "KeyboardGeometry.h"
#include "ModeButtons.h"
#include "TestProgram.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace {

using namespace Form1Controls;
using namespace Qt::Literals::StringLiterals;
using Form2Controls::ExerciseForm;
using Form2Controls::KeyboardPicture;
using Form2Controls::ShiftLabel;

// Failure messages are streamed into GoogleTest, which takes a std::string as it is, so QString
// texts pass through here first and stay readable as UTF-8.
std::string utf8(const QString& text)
{
    return text.toStdString();
}

// A course exercise of the layout at the level, that opened what `opened` spells; its presses are
// all of "5", so it masters no letter.
KeyLogRecord CourseLine(int level, std::optional<QString> opened = std::nullopt, Layout layout = Layout::Russian)
{
    // The record starts as an ordinary exercise in the layout's own mode. The three members set
    // after it make it a course line: the kind, the level it was drawn at and what it opened,
    // which stays empty when it opened nothing.
    KeyLogRecord record =
        TypingExercise(u'5', {}, 0, LayoutMode(layout));
    record.kind = ExerciseKind::Course;
    record.course = level;
    record.opened = std::move(opened);
    return record;
}

// The copies are identical, their times included; CourseProgram::log gives each its own minute
// when it writes them.
std::vector<KeyLogRecord> Repeated(int count, const KeyLogRecord& line)
{
    return std::vector<KeyLogRecord>(std::size_t(count), line);
}

// Fixes the seed and the locale, so that two programs over the same key log draw the same exercise
// and word their messages alike. The constructor does not call create(): a test can still write
// key log lines or another help file first.
struct CourseProgram : TestProgram {
    explicit CourseProgram(TrainerOptions options = CourseTrainer{})
        : TestProgram(20241214, QLocale(QLocale::Russian, QLocale::Russia), std::move(options))
    {
        writeHelpFile(exampleLimits());
    }

    // The lines, a minute apart, the last a minute before now.
    void log(const std::vector<KeyLogRecord>& lines) const
    {
        // Appending lets a test call this more than once. Each call counts its minutes anew: nine
        // lines run from nine minutes to one minute before now, and a single line logged after
        // them gets that last minute too, so only its place in the file makes it the newer one.
        QFile file(keyLogPath());
        ASSERT_TRUE(file.open(QIODevice::Append));
        for (std::size_t i = 0; i < lines.size(); ++i) {
            KeyLogRecord line = lines[i];
            // The cast keeps the product signed: the difference of two unsigned sizes, times -60,
            // would otherwise be computed unsigned. With three lines the offsets are -180, -120
            // and -60 seconds.
            line.at = now.addSecs(-60 * qint64(lines.size() - i)).toMSecsSinceEpoch();
            line.offsetFromUtc = now.offsetFromUtc();
            file.write(KeyLogLine::Compose(line));
        }
    }

    // Types the exercise through and returns the key log's line for it.
    KeyLogRecord typeThrough()
    {
        for (int i = 0; i < ExerciseLength; ++i)
            typeShown();
        // The line is read back from the file, so this works only where the key log can be
        // written. Trimming drops the final newline, which would otherwise leave an empty last
        // piece after the split.
        const std::optional<KeyLogRecord> record = KeyLogLine::Parse(keyLog().trimmed().split('\n').last());
        EXPECT_TRUE(record);
        // A line that does not parse fails the test above, and the caller then gets an empty
        // record instead of reading an empty optional. ASSERT_TRUE cannot be used here, since it
        // needs a function that returns void.
        return record.value_or(KeyLogRecord{});
    }

    QByteArray lastLine() const { return keyLog().trimmed().split('\n').last(); }
    // The lines of a message are separated by carriage returns. At least one message must have
    // been shown before this is called.
    QString lastMessageLine() const { return windows.messages.last().split(u'\r').last(); }
    const KeyboardMarks& marks() const { return windows.control(KeyboardPicture).marks; }

    // One-way check: no character may come from outside the keys, but a key that was never drawn
    // goes unnoticed. Every character must have a KeyHalf, because the result of Of is
    // dereferenced unchecked.
    bool drawsOnlyFrom(std::span<const KeyHalf> keys) const
    {
        return std::ranges::all_of(program.state.Exercise.characters(),
                                   [&](QChar c) { return std::ranges::count(keys, *KeyHalf::Of(c)) > 0; });
    }
};

// The weak-key practice's program over the same key log and with the same seed.
struct SamePractice : CourseProgram {
    // The log is copied as it stands at this moment, so construct this before the course program
    // types anything that should not be shared. The copy comes before create() and before anything
    // is logged here, as QFile::copy does not replace an existing file.
    explicit SamePractice(const CourseProgram& course) : CourseProgram(WeakKeyTrainer{})
    {
        QFile::copy(course.keyLogPath(), keyLogPath());
        create();
    }
};

// Spans have no equality operator, so the slices of the course's order become vectors before they
// are compared with the keyboard's marks.
std::vector<KeyHalf> Keys(std::span<const KeyHalf> keys)
{
    return {keys.begin(), keys.end()};
}

// --- a course begun afresh

struct FirstExerciseCase {
    // One row per layout. The mode word is what the key log writes for the mode, and it also names
    // the row in test output.
    ControlRef mode;
    Layout layout;
    const char* title;
    // The newest key, then the two first in the course's order: none of them judged yet.
    std::vector<char16_t> focus;
    const char* modeWord;
};

void PrintTo(const FirstExerciseCase& c, std::ostream* out)
{
    *out << c.modeWord;
}

class FirstExercise : public testing::TestWithParam<FirstExerciseCase> {};

TEST_P(FirstExercise, DrawsTheFourFirstKeysOnAPictureTintedByFingerAndWritesTheLevel)
{
    const FirstExerciseCase& c = GetParam();
    CourseProgram t;
    t.create();
    EXPECT_EQ(t.text(StartForm), QStringLiteral("Обучающая программа — курс"));
    t.start(c.mode);
    EXPECT_EQ(t.text(ExerciseForm), QString::fromUtf8(c.title));
    // With an empty key log the course begins at level 4, so the first four keys of the order are
    // open and everything from the fifth on must be faded.
    const std::span<const KeyHalf> order = CourseOrder::Keys(c.layout);
    EXPECT_TRUE(t.drawsOnlyFrom(order.first(4)));
    std::vector<KeyHalf> focus;
    for (const char16_t name : c.focus)
        focus.push_back(*KeyHalf::Named(QChar(name), c.layout));
    // The marks are compared whole, so any mark not listed here must keep its default value. The
    // order of the focus keys counts as well.
    EXPECT_EQ(t.marks(), (KeyboardMarks{.fingerZones = true,
                                        .faded = Keys(order.subspan(4)),
                                        .focus = focus,
                                        .fingerHint = FingerHint(t.shown().front()),
                                        .fingerHints = true}));

    const KeyLogRecord line = t.typeThrough();
    // The record is checked after parsing, and the mode also in the raw text, which pins the exact
    // word written to the file.
    EXPECT_EQ(line.kind, ExerciseKind::Course);
    EXPECT_EQ(line.course, 4);
    EXPECT_EQ(line.focus, QList<KeyHalf>(focus.begin(), focus.end()));
    EXPECT_FALSE(line.opened);
    EXPECT_TRUE(t.lastLine().contains(QByteArray(R"("mode":")") + c.modeWord + '"')) << t.lastLine().toStdString();
    ASSERT_EQ(t.windows.messages.size(), 1);
    // One carriage return means two lines, so the course has added no line of its own when nothing
    // opened.
    EXPECT_EQ(t.windows.messages[0].count(u'\r'), 1) << "the mode's message alone";
}

// The Russian order begins а о в л, so «л» is the newest key at level 4 and «а» and «о» fill up
// the focus. The Latin order begins f j d k, which gives k, f and j in the same way.
INSTANTIATE_TEST_SUITE_P(Table, FirstExercise,
                         testing::Values(FirstExerciseCase{RussianButton, Layout::Russian,
                                                           "Пальцебег V2.2 — курс: 4 из 33, новая «л»",
                                                           {u'л', u'а', u'о'}, "rus+course"},
                                         FirstExerciseCase{LatinButton, Layout::Latin,
                                                           "Пальцебег V2.2 — курс: 4 из 26, новая «k»",
                                                           {u'k', u'f', u'j'}, "lat+course"}));

// Three exercises at level 4 show only а о в л, each START reading the level afresh.
TEST(CourseSource, ABeginnerSeesOnlyTheFirstKeysExerciseAfterExercise)
{
    CourseProgram t;
    t.create();
    for (int exercise = 1; exercise <= 3; ++exercise) {
        t.start(RussianButton);
        ASSERT_EQ(t.text(ExerciseForm), QStringLiteral("Пальцебег V2.2 — курс: 4 из 33, новая «л»"));
        ASSERT_TRUE(t.drawsOnlyFrom(CourseOrder::Keys(Layout::Russian).first(4)));
        ASSERT_EQ(t.typeThrough().course, 4);
        // Another seed makes the next exercise a different draw, so the key check is not repeated
        // on the same characters.
        t.seed += 1;
    }
    EXPECT_EQ(t.keyLog().count("\"course\":4"), 3);
}

// --- a key opens, or the course is passed

struct TenthCase {
    // The level is both the one the logged lines carry and the one the exercise is drawn at. The
    // opened text is the layout's letter, r or l, followed by the key, or «все» once there is no
    // key left to open.
    ControlRef mode;
    Layout layout;
    int level;
    const char* title;
    const char* opened;
    // Names the key opened and the finger that types it.
    const char* messageLine;
};

void PrintTo(const TenthCase& c, std::ostream* out)
{
    *out << c.opened << " at level " << c.level;
}

class TenthExercise : public testing::TestWithParam<TenthCase> {};

TEST_P(TenthExercise, AtALevelOpensTheNextKeyAndSaysSo)
{
    const TenthCase& c = GetParam();
    CourseProgram t;
    // Nine lines at the level are in the log and the test types the tenth. The presses in them
    // master no letter, so it is the count of ten that opens the key.
    t.log(Repeated(9, CourseLine(c.level, std::nullopt, c.layout)));
    t.create();
    t.start(c.mode);
    EXPECT_EQ(t.text(ExerciseForm), QString::fromUtf8(c.title));
    const KeyLogRecord line = t.typeThrough();
    // The line keeps the level the exercise was drawn at, even though it opens the next one: at
    // level 4 it says 4 and «ы», not 5.
    EXPECT_EQ(line.course, c.level);
    EXPECT_EQ(line.opened, QString::fromUtf8(c.opened));
    // The comma closes the number, so that level 4 could not be matched by a longer number that
    // begins with 4.
    EXPECT_TRUE(t.lastLine().contains(QStringLiteral(R"("course":%1,)").arg(c.level).toUtf8()))
        << t.lastLine().toStdString();
    EXPECT_TRUE(t.lastLine().contains(QStringLiteral(R"("opened":"%1")").arg(QString::fromUtf8(c.opened)).toUtf8()))
        << t.lastLine().toStdString();
    ASSERT_EQ(t.windows.messages.size(), 1);
    EXPECT_TRUE(t.windows.messages[0].startsWith(QStringLiteral("Средняя скорость на один символ: ")));
    // Two carriage returns make three lines: the speed, the errors and the line that tells what
    // opened.
    EXPECT_EQ(t.windows.messages[0].count(u'\r'), 2);
    EXPECT_EQ(t.lastMessageLine(), QString::fromUtf8(c.messageLine));
}

// The level is also the place of the newest key in the order. At level 7 the title names «ф», the
// seventh key, and the tenth exercise opens the eighth, «ж». Level 33 has no next key, so the
// course is passed instead.
INSTANTIATE_TEST_SUITE_P(
    Table, TenthExercise,
    testing::Values(TenthCase{RussianButton, Layout::Russian, 4, "Пальцебег V2.2 — курс: 4 из 33, новая «л»", "rы",
                              "Новая клавиша: «ы», левый безымянный палец."},
                    TenthCase{RussianButton, Layout::Russian, 7, "Пальцебег V2.2 — курс: 7 из 33, новая «ф»", "rж",
                              "Новая клавиша: «ж», правый мизинец."},
                    TenthCase{RussianButton, Layout::Russian, 11, "Пальцебег V2.2 — курс: 11 из 33, новая «э»", "rе",
                              "Новая клавиша: «е», левый указательный палец."},
                    TenthCase{LatinButton, Layout::Latin, 8, "Пальцебег V2.2 — курс: 8 из 26, новая «g»", "lh",
                              "Новая клавиша: «h», правый указательный палец."},
                    TenthCase{RussianButton, Layout::Russian, 33, "Пальцебег V2.2 — курс: 33 из 33, новая «ё»", "все",
                              "Курс пройден."}));

TEST(CourseSource, TheKeyOpenedIsTitledAndDrawnAtTheNextStart)
{
    CourseProgram t;
    t.log(Repeated(9, CourseLine(4)));
    // This tenth line records the opening, so the next START reads level 5. It has the same time
    // as the ninth line and follows it only by its place in the file.
    t.log({CourseLine(4, QStringLiteral("rы"))});
    t.create();
    t.start(RussianButton);
    EXPECT_EQ(t.text(ExerciseForm), QStringLiteral("Пальцебег V2.2 — курс: 5 из 33, новая «ы»"));
    EXPECT_TRUE(t.drawsOnlyFrom(CourseOrder::Keys(Layout::Russian).first(5)));
    // Drawing from the five open keys would hold even if «ы» never came up, so its presence is
    // checked separately.
    EXPECT_TRUE(std::ranges::count(t.program.state.Exercise.characters(), QChar(u'ы')));
    EXPECT_EQ(t.marks().focus.front(), Rus(u'ы'));
    EXPECT_FALSE(std::ranges::count(t.marks().faded, Rus(u'ы')));
    const KeyLogRecord line = t.typeThrough();
    EXPECT_EQ(line.course, 5);
    // The count of exercises starts again with each level: the ten lines at level 4 do not help to
    // open the sixth key, and this is the first line at level 5.
    EXPECT_FALSE(line.opened);
    EXPECT_EQ(t.windows.messages.last().count(u'\r'), 1) << "nothing opened";
}

// An opening the key log cannot take did not happen: the next START finds the same level.
TEST(CourseSource, AnOpeningTheKeyLogCannotTakeIsNotAnnounced)
{
    CourseProgram t;
    t.log(Repeated(9, CourseLine(4)));
    const QByteArray before = t.keyLog();
    // The blockage starts after the nine lines are written and their text is saved for comparison,
    // and it lasts until the object goes out of scope. Where permissions do not stop the user, the
    // test is skipped, because the write would succeed.
    const KeyLogBlocked blocked(t.workDir(), KeyLogBlockage::ReadOnlyFile);
    if (!blocked.holds())
        GTEST_SKIP() << "this user writes past file permissions";
    t.create();
    // The second round shows that the program keeps no opening in memory: it finds nine lines
    // again and draws level 4 again.
    for (int round = 0; round < 2; ++round) {
        t.start(RussianButton);
        EXPECT_EQ(t.text(ExerciseForm), QStringLiteral("Пальцебег V2.2 — курс: 4 из 33, новая «л»"));
        // The characters are typed here directly because typeThrough would parse the last line of
        // the log, and this exercise adds none.
        for (int i = 0; i < ExerciseLength; ++i)
            t.typeShown();
        // The notice that the log was not written takes the place of the line about the new key.
        // Both together would make three carriage returns.
        EXPECT_EQ(t.windows.messages.last().count(u'\r'), 2) << "one last line";
        EXPECT_EQ(t.lastMessageLine(), QStringLiteral("Журнал клавиш не записан: упражнение не учтено в курсе."));
    }
    EXPECT_EQ(t.keyLog(), before);
}

// The other layout's course lines are another course.
TEST(CourseSource, EachLayoutHasItsOwnCourse)
{
    CourseProgram t;
    // Nine Russian lines leave the tenth exercise due at level 7, while the single Latin line
    // opens s and so puts the Latin course at level 5.
    t.log(Repeated(9, CourseLine(7)));
    t.log({CourseLine(4, QStringLiteral("ls"), Layout::Latin)});
    t.create();
    t.start(LatinButton);
    EXPECT_EQ(t.text(ExerciseForm), QStringLiteral("Пальцебег V2.2 — курс: 5 из 26, новая «s»"));
    // This Latin line comes after the Russian ones in the log, and the Russian exercise below must
    // still count as the tenth at its level.
    t.typeThrough();
    t.start(RussianButton);
    EXPECT_EQ(t.text(ExerciseForm), QStringLiteral("Пальцебег V2.2 — курс: 7 из 33, новая «ф»"));
    EXPECT_EQ(t.typeThrough().opened, QStringLiteral("rж"));
}

TEST(CourseSource, APassedCourseDrawsAsThePracticeWithTheFingersShown)
{
    CourseProgram t;
    t.log(Repeated(9, CourseLine(33)));
    t.log({CourseLine(33, QStringLiteral("все"))});
    t.create();
    // Made before either program types, so both draw from the same log with the same seed, and the
    // characters can be compared one by one.
    SamePractice practice(t);
    t.start(RussianButton);
    practice.start(RussianButton);
    EXPECT_EQ(t.text(ExerciseForm), QStringLiteral("Пальцебег V2.2 — курс пройден"));
    EXPECT_EQ(t.program.state.Exercise.characters(), practice.program.state.Exercise.characters());
    EXPECT_TRUE(std::ranges::any_of(t.program.state.Exercise.characters(), [](QChar c) { return c.isUpper(); }))
        << "capitals included";
    // The expected marks are the practice's own, with only the finger colours and finger names
    // added. The passed course therefore fades and focuses the same keys as the practice.
    KeyboardMarks marks = practice.marks();
    marks.fingerZones = true;
    marks.fingerHints = true;
    marks.fingerHint = FingerHint(t.shown().front());
    EXPECT_EQ(t.marks(), marks);
    EXPECT_EQ(marks.focus.size(), 5u);

    const KeyLogRecord line = t.typeThrough();
    EXPECT_EQ(line.kind, ExerciseKind::Course);
    EXPECT_EQ(line.course, 33);
    EXPECT_EQ(line.focus, QList<KeyHalf>(marks.focus.begin(), marks.focus.end()));
    EXPECT_EQ(line.opened, QStringLiteral("все")) << "a passed course stays so";
    EXPECT_TRUE(t.lastLine().contains(R"("mode":"rus+course")")) << t.lastLine().toStdString();
    ASSERT_EQ(t.windows.messages.size(), 1);
    EXPECT_EQ(t.windows.messages[0].count(u'\r'), 1) << "said once, when it was passed";
}

// --- the hint box

struct HintCase {
    const char* name;
    ControlRef mode;
    // The lines the log holds before the mode is chosen; an empty list stands for a course not yet
    // begun.
    std::vector<KeyLogRecord> log;
    const char* hint;
};

void PrintTo(const HintCase& c, std::ostream* out)
{
    *out << c.name;
}

class ModeHint : public testing::TestWithParam<HintCase> {};

// The help file has no mode's text: what the memo shows is the course's own.
TEST_P(ModeHint, ChoosingALetterModeTellsTheCourseAsTheKeyLogLeavesIt)
{
    const HintCase& c = GetParam();
    CourseProgram t;
    t.log(c.log);
    t.create();
    // Only the mode is clicked, without START, so the text must come from reading the log at the
    // moment of the choice.
    t.windows.click(c.mode);
    EXPECT_EQ(t.text(HintMemo), QString::fromUtf8(c.hint)) << utf8(t.text(HintMemo));
    EXPECT_FALSE(t.windows.isTimerEnabled(HintTimer)) << "the introduction is over";
    EXPECT_TRUE(t.windows.isTimerEnabled(BlinkTimer)) << "START blinks";
}

// The two rows for level 8 reach it in different ways: one line at level 7 that says it opened
// «ж», and ten lines at level 7 of which none says so. In the Latin row the Russian line at level
// 12 is left out, and the opening of s at level 4 gives 5.
INSTANTIATE_TEST_SUITE_P(
    Table, ModeHint,
    testing::Values(
        HintCase{"level4", RussianButton, {},
                 "Курс русских букв: открыто 4 из 33 (а о в л). Следующая клавиша «ы», левый безымянный палец. "
                 "Она откроется, когда каждая открытая клавиша наберётся не медленнее оценки 7 и почти без "
                 "ошибок, или после 10 упражнений."},
        HintCase{"level8",
                 RussianButton,
                 {CourseLine(7, QStringLiteral("rж"))},
                 "Курс русских букв: открыто 8 из 33 (а о в л ы д ф ж). Следующая клавиша «п», левый "
                 "указательный палец. Она откроется, когда каждая открытая клавиша наберётся не медленнее оценки 7 "
                 "и почти без ошибок, или после 10 упражнений."},
        HintCase{"level8AfterTenExercisesAtLevel7",
                 RussianButton,
                 Repeated(10, CourseLine(7)),
                 "Курс русских букв: открыто 8 из 33 (а о в л ы д ф ж). Следующая клавиша «п», левый "
                 "указательный палец. Она откроется, когда каждая открытая клавиша наберётся не медленнее оценки 7 "
                 "и почти без ошибок, или после 10 упражнений."},
        HintCase{"latin",
                 LatinButton,
                 {CourseLine(12, QStringLiteral("ru")), CourseLine(4, QStringLiteral("ls"), Layout::Latin)},
                 "Курс латинских букв: открыто 5 из 26 (f j d k s). Следующая клавиша «l», правый безымянный "
                 "палец. Она откроется, когда каждая открытая клавиша наберётся не медленнее оценки 7 и почти без "
                 "ошибок, или после 10 упражнений."},
        HintCase{"lastLevel",
                 RussianButton,
                 {CourseLine(32, QStringLiteral("rё"))},
                 "Курс русских букв: открыто 33 из 33 (а о в л ы д ф ж п р э е н т и к г с м у ш я ь ч б з й х ю "
                 "ц щ ъ ё). Новых клавиш больше нет. Курс будет пройден, когда каждая открытая клавиша наберётся не "
                 "медленнее оценки 7 и почти без ошибок, или после 10 упражнений."},
        HintCase{"passed",
                 RussianButton,
                 {CourseLine(33, QStringLiteral("все"))},
                 "Курс русских букв пройден: открыто 33 из 33. Упражнения идут дальше как тренировка слабых "
                 "клавиш: вокруг клавиш, которые по журналу нажатий набираются хуже всего, с заглавными буквами."}));

// Each choice reads the key log afresh: the key the exercise just opened is open in the text.
TEST(CourseSource, TheHintBoxSaysWhatTheNextStartFinds)
{
    CourseProgram t;
    t.log(Repeated(9, CourseLine(4)));
    t.create();
    t.start(RussianButton);
    ASSERT_EQ(t.typeThrough().opened, QStringLiteral("rы"));
    // Choosing the Latin mode in between replaces the text, so what is compared afterwards was
    // written by the second choice of the Russian mode, after the exercise had reached the log.
    t.windows.click(LatinButton);
    t.windows.click(RussianButton);
    EXPECT_TRUE(t.text(HintMemo).startsWith(QStringLiteral("Курс русских букв: открыто 5 из 33 (а о в л ы). Следующая "
                                                        "клавиша «д», правый безымянный палец.")))
        << utf8(t.text(HintMemo));
    t.start(RussianButton);
    EXPECT_EQ(t.text(ExerciseForm), QStringLiteral("Пальцебег V2.2 — курс: 5 из 33, новая «ы»"));
}

// --- the modes without a layout of their own

class ModeWithoutLayout : public testing::TestWithParam<ControlRef> {};

// These modes have no course, so the course program must behave exactly as the weak-key practice
// does: the same titles, characters, marks, messages and log.
TEST_P(ModeWithoutLayout, IsThePracticesToTheByte)
{
    CourseProgram t;
    t.log(Repeated(3, TypingExercise(u'5', {.milliseconds = 2000}, 0, ExerciseMode::Special)));
    t.create();
    SamePractice practice(t);
    // The second exercise is drawn but not typed. It shows that both programs take the first one's
    // result into account in the same way, and the log's last line is still that of the first.
    const auto twoExercises = [this](CourseProgram& program) {
        program.start(GetParam());
        program.typeThrough();
        program.windows.click(StartButton);
    };
    twoExercises(t);
    twoExercises(practice);
    EXPECT_EQ(t.text(ExerciseForm), practice.text(ExerciseForm));
    EXPECT_TRUE(t.text(ExerciseForm).startsWith(QStringLiteral("Пальцебег V2.2 — слабые клавиши")))
        << utf8(t.text(ExerciseForm));
    EXPECT_EQ(t.program.state.Exercise.characters(), practice.program.state.Exercise.characters());
    EXPECT_EQ(t.marks(), practice.marks());
    EXPECT_EQ(t.windows.messages, practice.windows.messages);
    EXPECT_EQ(t.keyLog(), practice.keyLog());
    EXPECT_TRUE(t.lastLine().contains("+weak\"")) << t.lastLine().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Table, ModeWithoutLayout, testing::Values(SpecialButton, MixedButton));

// --- the finger named

TEST(CourseSource, TheSpaceBarNamesTheFingerOfEachCharacter)
{
    // Only the four keys open at level 4 are listed. The lookup with at() throws for any other
    // character, so a key drawn too early fails the test as well.
    const std::map<QChar, QString> fingers{{u'а', QStringLiteral("левый указательный")},
                                           {u'о', QStringLiteral("правый указательный")},
                                           {u'в', QStringLiteral("левый средний")},
                                           {u'л', QStringLiteral("правый средний")}};
    CourseProgram t;
    t.create();
    t.start(RussianButton);
    std::set<QString> named;
    for (int i = 0; i < ExerciseLength; ++i) {
        // The hint belongs to the character now shown and must be read before typing, which moves
        // on to the next one.
        ASSERT_EQ(t.marks().fingerHint, fingers.at(t.shown().front())) << utf8(t.shown());
        named.insert(t.marks().fingerHint);
        t.typeShown();
    }
    EXPECT_GT(named.size(), 1u) << "it follows the character";
}

constexpr int Left = KeyboardGeometry::LeftShiftLabelLeft;
constexpr int Right = KeyboardGeometry::RightShiftLabelLeft;

// Over a passed course every capital shows "Shift" on the other hand's key; the special characters
// that follow in the same run find it on the left one again.
TEST(CourseSource, ShiftGoesToTheOtherHandInTheCourseAndBackAfterIt)
{
    CourseProgram t;
    t.log({CourseLine(33, QStringLiteral("все"))});
    t.create();
    t.start(RussianButton);
    std::set<int> places;
    for (int i = 0; i < ExerciseLength; ++i) {
        const QChar shown = t.shown().front();
        const KeyMap::Entry* entry = KeyMap::entry(shown);
        ASSERT_TRUE(entry);
        // The label is visible just for the characters whose key map entry asks for Shift, so its
        // place is checked for those alone.
        EXPECT_EQ(t.windows.control(ShiftLabel).visible, entry->hint.shift) << utf8(t.shown());
        if (entry->hint.shift) {
            // A capital on a left-hand key needs the right Shift, and the other way round.
            const bool leftHand = KeyMap::keys()[entry->key].hand() == Hand::Left;
            EXPECT_EQ(t.windows.control(ShiftLabel).left, leftHand ? Right : Left) << utf8(t.shown());
            places.insert(t.windows.control(ShiftLabel).left);
        }
        t.typeShown();
    }
    // This depends on the seed. Both places must occur, and the last capital must leave the label
    // on the right, or the return to the left checked below could pass without the label having
    // moved.
    ASSERT_EQ(places, (std::set<int>{Left, Right})) << "the seed shows capitals of both hands, the left last";
    ASSERT_EQ(t.windows.control(ShiftLabel).left, Right);

    t.start(SpecialButton);
    EXPECT_EQ(t.windows.control(ShiftLabel).left, Left);
    EXPECT_EQ(t.marks().fingerHint, QString());
}

// --- the course opened in a mode, or from a key

CourseStart From(Layout layout, std::optional<char16_t> key = std::nullopt)
{
    // The key must exist on the layout, as the lookup is dereferenced unchecked. Without a key
    // only the layout is set, and the level comes from the log.
    return {layout, key ? std::optional(*KeyHalf::Named(QChar(*key), layout)) : std::nullopt};
}

struct OpenedCase {
    std::optional<CourseStart> start;
    // The mode button checked; none: no mode chosen, as the plain trainer opens.
    std::optional<ControlRef> checked;
};

void PrintTo(const OpenedCase& c, std::ostream* out)
{
    *out << CourseArgument(c.start).toStdString();
}

class OpenedCourse : public testing::TestWithParam<OpenedCase> {};

// As if the learner had clicked the mode: the hint box as the click leaves it, the introduction
// ended, START blinking, and START at once draws the course.
TEST_P(OpenedCourse, ChecksTheLayoutsModeAsAClickDoesAndBlinksStart)
{
    const OpenedCase& c = GetParam();
    // The help file also has texts for the two modes. The test does not spell out which text the
    // hint box shows; it asks only that opening the program in a mode and clicking that mode give
    // the same one.
    const QStringList help = TestProgram::exampleLimits() + QStringList{u"#4"_s, u"Латиница"_s, u"#5"_s, u"Кириллица"_s};
    CourseProgram t(CourseTrainer{c.start});
    t.writeHelpFile(help);
    t.create();
    // The reference program opens without a mode and is then clicked. In the row without a mode
    // nothing is clicked, so two plain openings are compared.
    CourseProgram clicked;
    clicked.writeHelpFile(help);
    clicked.create();
    if (c.checked)
        clicked.windows.click(*c.checked);
    // An empty optional equals no button, so the row without a mode requires every button to be
    // unchecked.
    for (const auto& [button, mode] : ModeButtons)
        EXPECT_EQ(t.windows.isChecked(button), c.checked == button) << button.name;
    EXPECT_EQ(t.text(HintMemo), clicked.text(HintMemo));
    EXPECT_EQ(t.text(HintMemo).isEmpty(), !c.checked);
    EXPECT_EQ(t.windows.isTimerEnabled(HintTimer), !c.checked);
    EXPECT_EQ(t.windows.isTimerEnabled(BlinkTimer), c.checked.has_value());
    // With no mode chosen, START must leave the exercise form closed.
    t.windows.click(StartButton);
    EXPECT_EQ(t.windows.isFormVisible(FormId::Form2), c.checked.has_value());
    if (c.checked)
        EXPECT_TRUE(t.text(ExerciseForm).startsWith(u"Пальцебег V2.2 — курс: 4 из "_s)) << utf8(t.text(ExerciseForm));
}

INSTANTIATE_TEST_SUITE_P(Table, OpenedCourse,
                         testing::Values(OpenedCase{From(Layout::Russian), RussianButton},
                                         OpenedCase{From(Layout::Latin), LatinButton},
                                         OpenedCase{std::nullopt, std::nullopt}));

// The first member only names the row; the second holds the lines written to the log.
struct FromKeyCase {
    const char* log;
    std::vector<KeyLogRecord> lines;
};

void PrintTo(const FromKeyCase& c, std::ostream* out)
{
    *out << c.log;
}

class CourseFromAKey : public testing::TestWithParam<FromKeyCase> {};

// «п» is the ninth key: its level is drawn whatever the log says, until an exercise is typed to
// its end; its line carries the level, and the course reads it back from there on.
TEST_P(CourseFromAKey, DrawsAtTheKeysLevelAndWritesItForTheNextStart)
{
    const char* const title = "Пальцебег V2.2 — курс: 9 из 33, новая «п»";
    // The program is told to begin at «п» before it sees the log, so each row sets this choice
    // against a different state of the course.
    CourseProgram t(CourseTrainer{From(Layout::Russian, u'п')});
    t.log(GetParam().lines);
    t.create();
    EXPECT_TRUE(t.text(HintMemo).startsWith(u"Курс русских букв: открыто 9 из 33 (а о в л ы д ф ж п)."_s))
        << utf8(t.text(HintMemo));
    t.windows.click(StartButton);
    ASSERT_EQ(t.text(ExerciseForm), QString::fromUtf8(title));
    EXPECT_TRUE(t.drawsOnlyFrom(CourseOrder::Keys(Layout::Russian).first(9)));
    EXPECT_EQ(t.marks().faded, Keys(CourseOrder::Keys(Layout::Russian).subspan(9)));
    // Closing the form before the last character writes no line. The chosen level must therefore
    // survive this, and the Latin exercise begun in between must not use it up.
    t.windows.close(FormId::Form2);
    t.start(LatinButton);
    EXPECT_TRUE(t.text(ExerciseForm).startsWith(u"Пальцебег V2.2 — курс: "_s)) << "the Latin course is its own";
    t.windows.close(FormId::Form2);
    t.start(RussianButton);
    ASSERT_EQ(t.text(ExerciseForm), QString::fromUtf8(title)) << "an abandoned exercise keeps the level chosen";
    const KeyLogRecord line = t.typeThrough();
    EXPECT_EQ(line.course, 9);
    // This is the first exercise at level 9. Nine earlier lines at level 5 do not make it the
    // tenth, so nothing opens.
    EXPECT_FALSE(line.opened);
    t.seed += 1;
    // From here the level comes from the line just written and no longer from the choice at the
    // start. It is 9 even where the older lines say 20 or that the course was passed.
    t.windows.click(StartButton);
    EXPECT_EQ(t.text(ExerciseForm), QString::fromUtf8(title));
    EXPECT_EQ(t.typeThrough().course, 9);
}

// The rows cover a log that is empty, ahead of the chosen key, behind it with an opening due, and
// finished.
INSTANTIATE_TEST_SUITE_P(Table, CourseFromAKey,
                         testing::Values(FromKeyCase{"no course yet", {}},
                                         FromKeyCase{"further on", Repeated(3, CourseLine(20))},
                                         FromKeyCase{"behind, its tenth exercise due", Repeated(9, CourseLine(5))},
                                         FromKeyCase{"passed", {CourseLine(33, QStringLiteral("все"))}}));

}  // namespace
