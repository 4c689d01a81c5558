// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyLogLine.h"
#include "KeyLogSamples.h"
#include "KeyLogScanner.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <string>

namespace {

// --- The trainer's lines read back ---

struct WrittenExercise {
    // It ends up in the GoogleTest name of the case, so it has to be made of letters and digits
    // and to differ from the other names in the same instantiation.
    const char* name;
    // Serves both as the input to Compose and as the result expected from the three ways of
    // reading the line back, so one value states the whole round trip.
    KeyLogRecord record;
};

class WrittenExercises : public testing::TestWithParam<WrittenExercise> {};

// Writes the record as a line, cuts off the line end and reads the rest in three ways. Scan is
// checked apart from Parse because Parse can fall back on QJsonDocument: if the fast path gave up
// on a trainer's line, Parse would still return the right record and only the Scan check would
// show it.
TEST_P(WrittenExercises, ReadBackAsWritten)
{
    const QByteArray line = KeyLogLine::Compose(GetParam().record);
    // An assertion that stops the test, since chopped(1) below would cut off the closing brace
    // instead if there were no line end.
    ASSERT_TRUE(line.endsWith('\n'));
    // One record is one line, so control characters that were typed have to appear as escapes
    // inside the line and must not break it.
    ASSERT_EQ(line.count('\n'), 1);
    // A view into the bytes of `line`, which has to stay alive and unchanged until the last check.
    const QByteArrayView withoutLineEnd = QByteArrayView(line).chopped(1);
    EXPECT_EQ(KeyLogScanner::Scan(withoutLineEnd), GetParam().record) << "the fast path reads the trainer's line itself";
    EXPECT_EQ(KeyLogLine::ParseDocument(withoutLineEnd), GetParam().record);
    EXPECT_EQ(KeyLogLine::Parse(withoutLineEnd), GetParam().record);
}

// Works on its own copy and changes only the kind and the focus keys. The mode, stamp and presses
// stay as they came, so the same RussianExercise() can be the base of plain, weak-key and course
// records.
KeyLogRecord Weak(KeyLogRecord record, QList<KeyHalf> focus)
{
    record.kind = ExerciseKind::WeakKeys;
    record.focus = std::move(focus);
    return record;
}

// A course exercise at the level given, around the keys given, that opened what is given.
KeyLogRecord Course(KeyLogRecord record, int level, QList<KeyHalf> focus, std::optional<QString> opened)
{
    record.kind = ExerciseKind::Course;
    record.focus = std::move(focus);
    record.course = level;
    // An empty optional stands for a line without the "opened" member, which is how an exercise
    // that opened nothing is recorded.
    record.opened = std::move(opened);
    return record;
}

// The first presses timed as given.
KeyLogRecord Timed(KeyLogRecord record, std::initializer_list<quint32> milliseconds)
{
    // Counts presses from the first. The list must not be longer than the record's presses; those
    // beyond the list keep their times. With {0, 600000} press 0 takes 0 ms, press 1 takes 600000
    // ms, the two ends of the accepted range, and the rest stay as Exercise() timed them.
    std::size_t i = 0;
    for (const quint32 ms : milliseconds)
        record.keys[i++].milliseconds = ms;
    return record;
}

// A text line of the material given and its number of presses, every one right, in the layout
// of the mode; the n-th (from 0) shows the n-th letter of a sentence.
KeyLogRecord TextLine(ExerciseMode mode, TextMaterial material, int presses)
{
    // Any mode but the Russian one gets the Latin sentence. The sentences contain spaces, a full
    // stop and, in the Russian one, a comma, so text lines also cover presses that are not
    // letters.
    const std::u16string_view letters = mode == ExerciseMode::Russian ? u"съешь же ещё этих мягких французских булок, да выпей чаю. "
                                                                      : u"the quick brown fox jumps over the lazy dog. ";
    // Starts without presses, unlike a trainer's exercise of fixed length, so that the loop below
    // decides how many there are.
    KeyLogRecord record{SampleEnd.toMSecsSinceEpoch(), SampleEnd.offsetFromUtc(), mode, ExerciseKind::Text};
    // The index wraps at the end of the sentence, so a line can be longer than it. The Latin
    // sentence has 45 characters: press 44 is its closing space at 194 ms and press 45 is "t"
    // again at 195 ms. A different time for each press makes a lost or swapped press visible in
    // the comparison.
    for (int i = 0; i < presses; ++i)
        record.keys.append({letters[std::size_t(i) % letters.size()], letters[std::size_t(i) % letters.size()], quint32(150 + i)});
    record.text = material;
    return record;
}

// Adds the stage and leaves the material alone, so the record passed in should already be a text
// line of TextMaterial::Sentences. With any other material the reader drops the stage and marks
// the record damaged, as the StageOfTheWords case shows.
KeyLogRecord Sentences(KeyLogRecord record, int stage)
{
    record.stage = stage;
    return record;
}

// Each of the three values is optional by itself, because the reader judges them one by one.
// BadFileTheOthersKept, for example, expects no name but a size of 12 and a start of 3.
KeyLogRecord FromFile(KeyLogRecord record, std::optional<QString> name, std::optional<qint64> size, std::optional<qint64> from)
{
    record.file = std::move(name);
    record.size = size;
    record.from = from;
    return record;
}

// A local time one second before midnight at the end of a month, so a stamp written in UTC by
// mistake could show another day. With -(3 * 3600 + 1800) = -12600 seconds the offset is -03:30
// and the moment in UTC is already 03:29:59 on 1 July; 5 * 3600 + 2700 = 20700 seconds gives
// +05:45.
QDateTime Offset(int seconds)
{
    return QDateTime(QDate(2026, 6, 30), QTime(23, 59, 59), Qt::OffsetFromUTC, seconds);
}

// The cases go through each mode and kind and the forms of text line, with the values hardest to
// write: characters that need escapes, offsets with half and quarter hours, both ends of the press
// time and file positions from 0 up to 999999999. The function at the end names a test after its
// case, so a failure shows the case and not just an index.
INSTANTIATE_TEST_SUITE_P(
    Exercises, WrittenExercises,
    testing::Values(
        WrittenExercise{"Russian", RussianExercise()},
        // Wrong presses, Backspace, Enter and Escape typed, a control character; the fastest and
        // slowest presses
        WrittenExercise{"LatinWithWrongPresses",
                        Timed(Exercise(ExerciseMode::Latin, u"qwertyuiopASDFG", u"q\be\rt\x1bu\x01opASDFф", Offset(-(3 * 3600 + 1800))),
                              {0, 600000})},
        // Quotes, backslashes and slashes are escaped in the line
        WrittenExercise{"SpecialCharactersEscaped",
                        Exercise(ExerciseMode::Special, u"\"\\/1234567890`~", u"\\\"/1234567890`~", Offset(0))},
        WrittenExercise{"MixedSets", Exercise(ExerciseMode::Mixed, u"qЖ%№wжe;&Ё,.Zz?", u"qЖ%№wжe;&Ё,.Zz?", Offset(5 * 3600 + 2700))},
        WrittenExercise{"WeakKeyPractice", Weak(RussianExercise(), {Rus(u'ж'), Rus(u'э'), Rus(u'ъ')})},
        // Halves of one key, and halves of two keys that share a name
        WrittenExercise{"WeakKeyPracticeInBothLayouts",
                        Weak(Exercise(ExerciseMode::Mixed, u"qЖ%№wжe;&Ё,.Zz?", u"qЖ%№wжe;&Ё,.Zz?"),
                             {Lat(u';'), Rus(u'ж'), Lat(u'3'), Rus(u'3'), Lat(u'/')})},
        WrittenExercise{"CourseOpeningAKey", Course(RussianExercise(), 5, {Rus(u'ы'), Rus(u'а')}, QStringLiteral("rы"))},
        WrittenExercise{"CoursePassed", Course(RussianExercise(), 33, {Rus(u'ё')}, CoursePassed.toString())},
        WrittenExercise{"CourseAtALevel", Course(Exercise(ExerciseMode::Latin, u"qqqqqqqqqqqqqqq", u"qqqqqqqqqqqqqqq"), 4, {Lat(u'k')}, {})},
        WrittenExercise{"TypedBeyondTheKeyboard", Exercise(ExerciseMode::Latin, u"qqqqqqqqqqqqqqq", u"€éß\x7f\u00a0qqqqqqqqqq")},
        // Text lines of any number of presses
        WrittenExercise{"TextOfOnePress", TextLine(ExerciseMode::Russian, TextMaterial::Words, 1)},
        WrittenExercise{"TextWordsOfALine", TextLine(ExerciseMode::Latin, TextMaterial::Words, 37)},
        WrittenExercise{"TextSentences", Sentences(TextLine(ExerciseMode::Russian, TextMaterial::Sentences, 37), 4)},
        WrittenExercise{"TextOfALearnersFile",
                        FromFile(TextLine(ExerciseMode::Russian, TextMaterial::File, 200), QStringLiteral("Мой «текст» 1.txt"), 10485760, 0)},
        WrittenExercise{"TextLatinOfALearnersFile",
                        FromFile(TextLine(ExerciseMode::Latin, TextMaterial::File, 60), QStringLiteral("a"), 0, 999999999)}),
    [](const testing::TestParamInfo<WrittenExercise>& info) { return std::string(info.param.name); });

// Compares a whole line byte for byte, so a change in member order, spacing, escaping or number
// format fails here even if the readers would accept it. Exercise() gives the first press 812 ms
// and each later one 100 ms more, so the fifteenth has 812 + 14 * 100 = 2212 ms.
TEST(KeyLogLine, ComposesTheMembersInAlphabeticalOrder)
{
    // The second and third presses are typed wrong, as Backspace and a quotation mark, to pin down
    // their short escapes \b and \" while the Russian letters stay as plain UTF-8.
    const KeyLogRecord record = Weak(Exercise(ExerciseMode::Russian, u"жжжжжжжжжжжжжжж", u"ж\b\"жжжжжжжжжжжж"), {Rus(u'ж')});
    EXPECT_EQ(KeyLogLine::Compose(record),
              QByteArray(R"({"at":"2026-12-15T14:20:33+03:00","focus":["rж"],"keys":[["ж","ж",812],["ж","\b",912],)"
                         R"(["ж","\"",1012],["ж","ж",1112],["ж","ж",1212],["ж","ж",1312],["ж","ж",1412],["ж","ж",1512],)"
                         R"(["ж","ж",1612],["ж","ж",1712],["ж","ж",1812],["ж","ж",1912],["ж","ж",2012],["ж","ж",2112],)"
                         R"(["ж","ж",2212]],"mode":"rus+weak","v":1})"
                         "\n"));
}

// The course members fall on both sides of the presses: "course" and "focus" come before "keys",
// "opened" after "mode". So only the start and the end of the line are compared, each reaching as
// far as one press to prove where the list lies.
TEST(KeyLogLine, ComposesTheCourseMembersInAlphabeticalOrder)
{
    const QByteArray line = KeyLogLine::Compose(
        Course(Exercise(ExerciseMode::Latin, u"fffffffffffffff", u"fffffffffffffff"), 4, {Lat(u'k'), Lat(u'f')}, QStringLiteral("lk")));
    EXPECT_TRUE(line.startsWith(R"({"at":"2026-12-15T14:20:33+03:00","course":4,"focus":["lk","lf"],"keys":[["f","f",812],)"));
    EXPECT_TRUE(line.endsWith(R"(["f","f",2212]],"mode":"lat+course","opened":"lk","v":1})" "\n"));
}

// --- Lines as the trainer writes them and others, read by the fast path and by QJsonDocument ---

// A line's members, in order, with their values as JSON text.
using Members = QList<std::pair<QByteArray, QByteArray>>;

// The keys member: the triples given first, then the trainer's own for RussianExercise.
QByteArray Keys(const QList<QByteArray>& first = {}, const QByteArray& gap = {})
{
    // The record is the source of the filler presses, so the text built here stays in step with
    // what the expected records hold.
    const KeyLogRecord exercise = RussianExercise();
    QList<QByteArray> triples = first;
    // Starts after the triples given, so they replace the first presses and are not added to them.
    // Three given triples leave twelve from the exercise, and the list keeps its fifteen presses,
    // which a trainer's line must have to be readable.
    for (qsizetype i = first.size(); i < ExerciseLength; ++i) {
        const KeyPress& press = exercise.keys[i];
        // The shown character is written as the typed one too, which holds because
        // RussianExercise() has no wrong press; TestLinesAreTheTrainers would fail otherwise.
        const QByteArray character = QString(QChar(press.shown)).toUtf8();
        triples.append("[\"" + character + "\",\"" + character + "\"," + QByteArray::number(press.milliseconds) + ']');
    }
    // Pads the finished text, with no knowledge of JSON, so a comma or bracket inside quotation
    // marks would be padded as well; use a gap only with triples that have none. With a gap of one
    // space ["ж","ж",812] becomes [ "ж" , "ж" , 812 ]. An empty gap changes nothing.
    for (QByteArray& triple : triples)
        triple.replace(",", gap + ',' + gap).replace("[", '[' + gap).replace("]", gap + ']');
    return '[' + gap + triples.join(gap + ',' + gap) + gap + ']';
}

// The first line fixes the places of "file", "from", "size" and "text" among the other members,
// and its two presses at 150 and 151 ms show that a text line may be shorter than an exercise. The
// second fixes "stage", which a line of a learner's file does not have.
TEST(KeyLogLine, ComposesTheTextMembersInAlphabeticalOrder)
{
    const QByteArray line =
        KeyLogLine::Compose(FromFile(TextLine(ExerciseMode::Russian, TextMaterial::File, 2), QStringLiteral("Рассказ.txt"), 5678, 1234));
    EXPECT_EQ(line.toStdString(), QByteArray(R"({"at":"2026-12-15T14:20:33+03:00","file":"Рассказ.txt","from":1234,"keys":[["с","с",150],["ъ","ъ",151]],)"
                               R"("mode":"rus+text","size":5678,"text":"файл","v":1})"
                               "\n").toStdString());
    EXPECT_TRUE(KeyLogLine::Compose(Sentences(TextLine(ExerciseMode::Latin, TextMaterial::Sentences, 1), 2))
                    .endsWith(R"(]],"mode":"lat+text","stage":2,"text":"предложения","v":1})" "\n"));
}

// The members stand in the order in which Compose writes them, since TestLinesAreTheTrainers
// compares the bytes. Tests vary this list through its keys or through With, Without and Reversed,
// so that a case differs from a good line in just the point it is about.
Members Trainers(QByteArray keys = Keys())
{
    return {{"at", R"("2026-12-15T14:20:33+03:00")"}, {"keys", keys}, {"mode", R"("rus")"}, {"v", "1"}};
}

// Values go in as they are, without quoting or checks, so a case can hold text that is not valid
// JSON. Strings must therefore bring their own quotation marks. The gap goes inside the braces and
// around colons and commas, not outside the object, and no line end is added.
QByteArray Line(const Members& members = Trainers(), const QByteArray& gap = {})
{
    QList<QByteArray> written;
    for (const auto& [name, value] : members)
        written.append('"' + name + '"' + gap + ':' + gap + value);
    return '{' + gap + written.join(gap + ',' + gap) + gap + '}';
}

Members Reversed()
{
    // Kept in a variable because both iterators must come from the same list; two calls of
    // Trainers() would give iterators into two different ones.
    const Members members = Trainers();
    return {members.rbegin(), members.rend()};
}

// Replaces the value where the member stands, or appends the member after the last one. With("v",
// "2") thus changes the version in place, while With("next", ...) puts a new member behind "v". It
// adds no repeated member; the cases that need one join two lists with + instead.
Members With(QByteArray name, QByteArray value, Members members = Trainers())
{
    const auto member = std::ranges::find(members, name, &std::pair<QByteArray, QByteArray>::first);
    if (member == members.end())
        members.append({name, value});
    else
        member->second = value;
    return members;
}

// Starts from the trainer's members and takes out one that a readable line must have: the cases
// for "v", "at", "mode" and "keys" all expect no record.
Members Without(const QByteArray& name)
{
    Members members = Trainers();
    members.removeIf([&](const auto& member) { return member.first == name; });
    return members;
}

// The other fourteen presses are good ones, so whether the line can be read depends on this triple
// alone. FirstPress() builds the matching record.
QByteArray WithFirstPress(const QByteArray& triple)
{
    return Line(Trainers(Keys({triple})));
}

// The trainer's line, padded with spaces to the length given.
QByteArray Padded(qsizetype length)
{
    // The spaces go before the closing brace, where JSON allows them, so the padded line means the
    // same. For a line of n bytes the parts are n - 1, length - n and 1, which add up to the
    // length asked for. That length counts bytes, not characters, and must not be below n.
    const QByteArray line = Line();
    return line.chopped(1) + QByteArray(length - line.size(), ' ') + '}';
}

// The expected side of WithFirstPress(): the same first press, with the rest of the exercise
// untouched.
KeyLogRecord FirstPress(KeyPress press)
{
    KeyLogRecord record = RussianExercise();
    record.keys[0] = press;
    return record;
}

// One line with the outcome of both readers. `scanned` says more than `record`: a line can be
// readable and still be left to QJsonDocument, as with a version written 1.0, while an unreadable
// line has `scanned` false.
struct LineCase {
    const char* name;
    // Holds no line feed at the end, as the readers get the line without it; a carriage return
    // there is accepted as whitespace.
    QByteArray line;
    // None for an unreadable line.
    std::optional<KeyLogRecord> record;
    // Whether the fast path reads the line itself rather than leave it to QJsonDocument.
    bool scanned;
};

class Lines : public testing::TestWithParam<LineCase> {};

// ParseDocument sets the meaning of the line, Parse must agree with it, and Scan must either give
// the same record or nothing. A fast path that accepted more than QJsonDocument, or read a value
// differently, would make the result depend on the path taken, and that is what these three checks
// rule out.
TEST_P(Lines, ReadTheSameByBothPaths)
{
    const LineCase& c = GetParam();
    EXPECT_EQ(KeyLogLine::ParseDocument(c.line), c.record);
    EXPECT_EQ(KeyLogLine::Parse(c.line), c.record);
    // Scan gives the same empty result for a line it cannot read and one it leaves to
    // QJsonDocument, so the flag and not the record decides what is expected here.
    EXPECT_EQ(KeyLogScanner::Scan(c.line), c.scanned ? c.record : std::nullopt);
}

// Ties the lines built by hand to the real writer. If Compose changes its format, this fails first
// and shows that Trainers(), Keys() and Line() have to follow; without it the reader tests could
// go on passing with lines the trainer no longer writes.
TEST(KeyLogLine, TestLinesAreTheTrainers)
{
    EXPECT_EQ(Line() + '\n', KeyLogLine::Compose(RussianExercise()));
}

// The expected record of the cases whose line is spelled differently but means the same as the
// trainer's own. It is shared, so a case that needs a change makes it on a copy, as Damaged()
// does.
const KeyLogRecord Written = RussianExercise();

TEST(KeyLogLine, LinesWithoutTheCourseMembersHaveNone)
{
    const std::optional<KeyLogRecord> record = KeyLogLine::Parse(Line());
    // Stops the test here if the line could not be read, since the checks below look inside the
    // optional.
    ASSERT_TRUE(record);
    EXPECT_EQ(record->kind, ExerciseKind::Plain);
    EXPECT_EQ(record->course, std::nullopt);
    EXPECT_EQ(record->opened, std::nullopt);
}

// The record with a member left out because it could not be read.
KeyLogRecord Damaged(KeyLogRecord record)
{
    // Sets the flag only. The caller passes the record as it is once the bad member is gone: for a
    // course level of 0 that is CourseRecord(ExerciseMode::Russian, {}), with no level at all
    // rather than a level of 0.
    record.damaged = true;
    return record;
}

// A course line in the mode given at the level given, that opened what is given (nothing: no such
// member), and its record.
LineCase CourseCase(const char* name, const QByteArray& mode, const QByteArray& course, const QByteArray& opened,
                    const KeyLogRecord& record, bool scanned = true)
{
    // The mode "rus" becomes "rus+course". The further members are appended after "v", out of the
    // trainer's order, which the readers accept. The presses stay those of the Russian exercise in
    // the other modes too, as in CourseRecord().
    Members members = With("mode", '"' + mode + "+course\"") + Members{{"course", course}};
    // Empty bytes mean that the member is absent. An empty JSON string would be written as two
    // quotation marks and so is still possible.
    if (!opened.isEmpty())
        members.append({"opened", opened});
    return {name, Line(members), record, scanned};
}

// The record that CourseCase's line should give: no focus keys, since that line has no "focus"
// member, and the Russian presses whatever the mode. Course() takes a plain number, so it gets 0
// for the moment and the level is set below, where it may also be none.
KeyLogRecord CourseRecord(ExerciseMode mode, std::optional<int> level, std::optional<QString> opened = {})
{
    KeyLogRecord record = Course(RussianExercise(), 0, {}, std::move(opened));
    record.mode = mode;
    record.course = level;
    return record;
}

// The keys member of the record's presses.
QByteArray KeysOf(const KeyLogRecord& record)
{
    // Uses the writer's own code for the presses instead of Keys(), which can only fill up from
    // the trainer's exercise. The result is dereferenced, so the record must be one whose keys can
    // be written. The compact form has no line breaks, which a line could not hold.
    return QJsonDocument(KeyLogMembers::WriteKeys(record)->toArray()).toJson(QJsonDocument::Compact);
}

// A Russian text line of 37 presses of the material given.
KeyLogRecord Text(std::optional<TextMaterial> material)
{
    // 37 presses and not fifteen, so that a reader applying the length of a trainer's exercise to
    // text lines would fail these cases.
    KeyLogRecord record = TextLine(ExerciseMode::Russian, TextMaterial::Words, 37);
    // Replaces the material set above, possibly with none, for lines whose "text" member is absent
    // or cannot be read. The presses do not depend on it.
    record.text = material;
    return record;
}

// A line of the mode given, with the presses of Text() (the trainer's in a trainer's mode), its
// text member as given (nothing: no such member) and the further members given; and its record.
LineCase TextCase(const char* name, const QByteArray& text, const Members& more, const KeyLogRecord& record,
                  bool scanned = true, const QByteArray& mode = "rus+text")
{
    // The kind decides which presses are readable: a "+text" mode gets the 37 of Text(), a
    // trainer's mode the usual fifteen. Without this choice TextOnATrainersLine would be
    // unreadable for its number of presses and would not reach the point it tests, a "text" member
    // dropped from a plain line.
    Members members = With("mode", '"' + mode + '"', mode.endsWith("+text") ? Trainers(KeysOf(Text({}))) : Trainers());
    if (!text.isEmpty())
        members.append({"text", text});
    return {name, Line(members + more), record, scanned};
}

// The weak-key practice's line in the mode given, its focus keys as given, and the record read.
LineCase NamedFocus(const char* name, const QByteArray& mode, const QByteArray& focus, ExerciseMode recordMode,
                    QList<KeyHalf> keys)
{
    // The line keeps the Russian exercise's presses in each mode, so only the mode and the focus
    // keys change in the record. The mode settles what a key named alone means: "3" is Rus(u'3')
    // in "rus" but Lat(u'3') in "lat", "spec" and "mix", while "ж" in "mix" is still a Russian
    // half.
    KeyLogRecord record = Weak(RussianExercise(), std::move(keys));
    record.mode = recordMode;
    return {name, Line(With("mode", '"' + mode + "+weak\"") + Members{{"focus", focus}}), record, true};
}

// Lines that are read whole, without the damaged mark. Most are the trainer's line in another
// valid spelling, or with one member changed to a value at the edge of its range. The last group
// shows where the fast path gives up although the line is good: decimals and exponents, a negative
// zero, unknown or repeated members and a byte order mark.
INSTANTIATE_TEST_SUITE_P(
    Readable, Lines,
    testing::Values(
        LineCase{"TheTrainers", Line(), Written, true},
        LineCase{"MembersInAnyOrder", Line(Reversed()), Written, true},
        LineCase{"WhitespaceBetweenTokens", Line(Trainers(Keys({}, " \r\n\t")), " \t\r\n"), Written, true},
        LineCase{"WhitespaceAroundTheObject", " \t\r\n" + Line() + "\r\n\t ", Written, true},
        LineCase{"CarriageReturnBeforeTheLineEnd", Line() + '\r', Written, true},
        LineCase{"EscapedMemberName", Line().replace(R"("at")", R"("\u0061t")"), Written, true},
        LineCase{"LineOfMaxLength", Padded(KeyLogLine::MaxLength), Written, true},
        LineCase{"EscapesForShownAndTyped", WithFirstPress(R"(["\u0436","\u0416",812])"), FirstPress({u'ж', u'Ж', 812}), true},
        LineCase{"UpperCaseHexInEscapes", WithFirstPress(R"(["\u044D","\u042D",812])"), FirstPress({u'э', u'Э', 812}), true},
        LineCase{"BackspaceTyped", WithFirstPress(R"(["ж","\b",812])"), FirstPress({u'ж', 8, 812}), true},
        LineCase{"BackspaceTypedAsUnit", WithFirstPress(R"(["ж","\u0008",812])"), FirstPress({u'ж', 8, 812}), true},
        LineCase{"EnterTyped", WithFirstPress(R"(["ж","\r",812])"), FirstPress({u'ж', 13, 812}), true},
        LineCase{"EscapeTyped", WithFirstPress(R"(["ж","\u001b",812])"), FirstPress({u'ж', 27, 812}), true},
        LineCase{"OtherEscapesTyped", Line(Trainers(Keys({R"(["\"","\f",0])", R"(["\\","\n",0])", R"(["\/","\t",0])"}))),
                 [] {
                     // The three triples replace the first three presses. In each the shown
                     // character needs unescaping as well as the typed one, so the record pairs a
                     // quotation mark with a form feed, a backslash with a line feed and a slash
                     // with a tab, each at 0 ms.
                     KeyLogRecord record = RussianExercise();
                     record.keys[0] = {u'"', u'\f', 0};
                     record.keys[1] = {u'\\', u'\n', 0};
                     record.keys[2] = {u'/', u'\t', 0};
                     return record;
                 }(),
                 true},
        LineCase{"NullTyped", WithFirstPress(R"(["ж","\u0000",812])"), FirstPress({u'ж', 0, 812}), true},
        LineCase{"LoneSurrogateTypedIsOneUnit", WithFirstPress(R"(["ж","\ud83d",812])"), FirstPress({u'ж', 0xd83d, 812}), true},
        LineCase{"ThreeByteCharacters", WithFirstPress(R"(["№","€",812])"), FirstPress({u'№', u'€', 812}), true},
        LineCase{"FastestPress", WithFirstPress(R"(["ж","ж",0])"), FirstPress({u'ж', u'ж', 0}), true},
        LineCase{"SlowestPress", WithFirstPress(R"(["ж","ж",600000])"), FirstPress({u'ж', u'ж', 600000}), true},
        LineCase{"StampInUtc", Line(With("at", R"("2026-12-15T11:20:33Z")")),
                 [] {
                     KeyLogRecord record = RussianExercise();
                     // Only the offset differs from the trainer's record: 14:20:33 at +03:00 and
                     // 11:20:33 in UTC are the same moment, so the time in milliseconds stays
                     // equal.
                     record.offsetFromUtc = 0;
                     return record;
                 }(),
                 true},
        LineCase{"WeakKeyPracticeSpelled", Line(With("mode", R"("rus+weak")") + Members{{"focus", R"(["rж","l;"])"}}),
                 Weak(RussianExercise(), {Rus(u'ж'), Lat(u';')}), true},
        // Lines written before the keys were spelled name them alone, in the layout of the mode
        LineCase{"WeakKeyPractice", Line(With("mode", R"("rus+weak")") + Members{{"focus", R"(["ж","\u044d"])"}}),
                 Weak(RussianExercise(), {Rus(u'ж'), Rus(u'э')}), true},
        NamedFocus("NamedKeysInTheRussianMode", "rus", R"(["ж","3"])", ExerciseMode::Russian, {Rus(u'ж'), Rus(u'3')}),
        NamedFocus("NamedKeysInTheLatinMode", "lat", R"([";","3"])", ExerciseMode::Latin, {Lat(u';'), Lat(u'3')}),
        NamedFocus("NamedKeysInTheSpecialMode", "spec", R"(["3","/"])", ExerciseMode::Special, {Lat(u'3'), Lat(u'/')}),
        NamedFocus("NamedKeysInTheMixedMode", "mix", R"(["ж",";","3","ё"])", ExerciseMode::Mixed,
                   {Rus(u'ж'), Lat(u';'), Lat(u'3'), Rus(u'ё')}),
        // Focus keys are read in any mode, as QJsonDocument reads them
        LineCase{"FocusKeysOutsideTheWeakKeyPractice", Line(With("focus", R"(["э"])")),
                 [] {
                     KeyLogRecord record = RussianExercise();
                     // The kind stays plain, as the mode has no "+weak", and the key named alone
                     // is taken as a Russian one from the mode "rus".
                     record.focus = {Rus(u'э')};
                     return record;
                 }(),
                 true},
        // The course's lines
        LineCase{"CourseLine",
                 Line(With("mode", R"("rus+course")") + Members{{"course", "5"}, {"focus", R"(["rы","rа"])"}, {"opened", R"("rы")"}}),
                 Course(RussianExercise(), 5, {Rus(u'ы'), Rus(u'а')}, QStringLiteral("rы")), true},
        LineCase{"CoursePassedLine",
                 Line(With("mode", R"("rus+course")") + Members{{"course", "33"}, {"focus", R"(["rё"])"}, {"opened", R"("все")"}}),
                 Course(RussianExercise(), 33, {Rus(u'ё')}, CoursePassed.toString()), true},
        LineCase{"LatinCourseLine", Line(With("mode", R"("lat+course")") + Members{{"course", "4"}, {"focus", R"(["lk"])"}}),
                 [] {
                     KeyLogRecord record = Course(RussianExercise(), 4, {Lat(u'k')}, {});
                     // The presses remain the Russian ones of the line although the mode is Latin:
                     // the readers do not match the shown characters against the layout of the
                     // mode.
                     record.mode = ExerciseMode::Latin;
                     return record;
                 }(),
                 true},
        LineCase{"CourseLevelAsDecimal", Line(With("course", "5.0")),
                 [] {
                     KeyLogRecord record = RussianExercise();
                     // A level is kept on a plain exercise too, without a damaged mark. 5.0 equals
                     // the whole number 5 and is accepted, but only by way of QJsonDocument.
                     record.course = 5;
                     return record;
                 }(),
                 false},
        LineCase{"EmptyFocus", Line(With("focus", "[]")), Written, true},
        TextCase("TextWords", R"("слова")", {}, Text(TextMaterial::Words)),
        TextCase("TextWithoutMaterial", {}, {}, Text(std::nullopt)),
        TextCase("TextSentencesOfTheFirstStage", R"("предложения")", {{"stage", "1"}}, Sentences(Text(TextMaterial::Sentences), 1)),
        TextCase("TextOfAFile", R"("файл")", {{"file", R"("текст.txt")"}, {"size", "10485760"}, {"from", "0"}},
                 FromFile(Text(TextMaterial::File), QStringLiteral("текст.txt"), 10485760, 0)),
        TextCase("TextSizeOf32Bits", R"("файл")", {{"size", "4294967295"}}, FromFile(Text(TextMaterial::File), {}, 4294967295, {}), false),
        TextCase("TextSizeAsDecimal", R"("файл")", {{"size", "12.0"}}, FromFile(Text(TextMaterial::File), {}, 12, {}), false),
        // What only QJsonDocument reads
        LineCase{"VersionAsDecimal", Line(With("v", "1.0")), Written, false},
        LineCase{"VersionWithExponent", Line(With("v", "1e0")), Written, false},
        LineCase{"MillisecondsAsDecimal", WithFirstPress(R"(["ж","ж",812.0])"), Written, false},
        LineCase{"MillisecondsWithExponent", WithFirstPress(R"(["ж","ж",8.12E2])"), Written, false},
        LineCase{"NegativeZeroMilliseconds", WithFirstPress(R"(["ж","ж",-0])"), FirstPress({u'ж', u'ж', 0}), false},
        LineCase{"UnknownMembersIgnored", Line(With("next", R"({"x":[1,null,true,"\u00e9"]})")), Written, false},
        LineCase{"RepeatedMemberLastCounts", Line(Members{{"v", "2"}} + Trainers()), Written, false},
        LineCase{"RepeatedModeLastCounts", Line(Members{{"mode", R"("lat")"}} + Trainers()), Written, false},
        LineCase{"RepeatedFocusLastCounts", Line(Trainers() + Members{{"focus", R"(["ж"])"}, {"focus", "[]"}}), Written, false},
        LineCase{"ByteOrderMark", "\xef\xbb\xbf" + Line(), Written, false}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

// A member that cannot be read is left out and the line keeps its presses; the fast path reads
// such a line where the value is of the right sort.
INSTANTIATE_TEST_SUITE_P(
    Damaged, Lines,
    testing::Values(
        CourseCase("CourseLevelZero", "rus", "0", {}, Damaged(CourseRecord(ExerciseMode::Russian, {}))),
        CourseCase("CourseLevelBelowTheFirst", "rus", "3", {}, Damaged(CourseRecord(ExerciseMode::Russian, {}))),
        CourseCase("CourseLevelBeyondTheRussianLayout", "rus", "34", {}, Damaged(CourseRecord(ExerciseMode::Russian, {}))),
        CourseCase("CourseLevelBeyondTheLatinLayout", "lat", "27", {}, Damaged(CourseRecord(ExerciseMode::Latin, {}))),
        CourseCase("CourseLevelBeyondAnyLayout", "rus", "999", {}, Damaged(CourseRecord(ExerciseMode::Russian, {}))),
        CourseCase("CourseLevelInAModeWithoutACourse", "spec", "5", {}, Damaged(CourseRecord(ExerciseMode::Special, {}))),
        CourseCase("CourseLevelAsText", "rus", R"("5")", {}, Damaged(CourseRecord(ExerciseMode::Russian, {})), false),
        CourseCase("CourseLevelWithFraction", "rus", "5.5", {}, Damaged(CourseRecord(ExerciseMode::Russian, {})), false),
        CourseCase("CourseLevelBadTheKeyOpenedKept", "rus", "0", R"("rы")",
                   Damaged(CourseRecord(ExerciseMode::Russian, {}, QStringLiteral("rы")))),
        CourseCase("OpenedNoKey", "rus", "5", R"("rq")", Damaged(CourseRecord(ExerciseMode::Russian, 5))),
        CourseCase("OpenedNamedAlone", "rus", "5", R"("ы")", Damaged(CourseRecord(ExerciseMode::Russian, 5))),
        CourseCase("OpenedAsNumber", "rus", "5", "1", Damaged(CourseRecord(ExerciseMode::Russian, 5)), false),
        CourseCase("OpenedKeyOfTheOtherLayout", "rus", "5", R"("lk")", Damaged(CourseRecord(ExerciseMode::Russian, 5))),
        CourseCase("OpenedAllBelowTheLastLevel", "rus", "32", R"("все")", Damaged(CourseRecord(ExerciseMode::Russian, 32))),
        CourseCase("OpenedAllOfTheLatinLayoutAtTheRussiansLastLevel", "lat", "33", R"("все")",
                   Damaged(CourseRecord(ExerciseMode::Latin, {}))),
        // Focus keys of which one names no key name none
        LineCase{"FocusNamedForNoKeyOfTheMode", Line(With("focus", R"(["ж",";"])")), Damaged(Written), true},
        LineCase{"FocusThatIsNoListOfTexts", Line(With("focus", R"(["ж",1])")), Damaged(Written), false},
        LineCase{"FocusThatNamesNoKey", Line(With("focus", R"(["жэ"])")), Damaged(Written), false},
        LineCase{"FocusSpelledForNoKey", Line(With("focus", R"(["rж","lж"])")), Damaged(Written), false},
        LineCase{"FocusNoList", Line(With("focus", R"("rж")")), Damaged(Written), false},
        // Text members that cannot be read, or that the mode or the material has not
        TextCase("TextOfNoMaterial", R"("буквы")", {}, Damaged(Text(std::nullopt))),
        TextCase("TextAsNumber", "1", {}, Damaged(Text(std::nullopt)), false),
        TextCase("TextOnATrainersLine", R"("слова")", {}, Damaged(Written), true, "rus"),
        TextCase("StageZero", R"("предложения")", {{"stage", "0"}}, Damaged(Text(TextMaterial::Sentences))),
        TextCase("StageFive", R"("предложения")", {{"stage", "5"}}, Damaged(Text(TextMaterial::Sentences))),
        TextCase("StageWithFraction", R"("предложения")", {{"stage", "1.5"}}, Damaged(Text(TextMaterial::Sentences)), false),
        TextCase("StageOfTheWords", R"("слова")", {{"stage", "1"}}, Damaged(Text(TextMaterial::Words))),
        TextCase("StageWithoutMaterial", {}, {{"stage", "1"}}, Damaged(Text(std::nullopt))),
        TextCase("FileWithItsFolder", R"("файл")", {{"file", R"("тексты/a.txt")"}}, Damaged(Text(TextMaterial::File))),
        TextCase("FileEmpty", R"("файл")", {{"file", R"("")"}}, Damaged(Text(TextMaterial::File))),
        TextCase("FileAsNumber", R"("файл")", {{"file", "1"}}, Damaged(Text(TextMaterial::File)), false),
        TextCase("FileOfTheSentences", R"("предложения")", {{"file", R"("a.txt")"}}, Damaged(Text(TextMaterial::Sentences))),
        TextCase("SizeNegative", R"("файл")", {{"size", "-1"}}, Damaged(Text(TextMaterial::File)), false),
        TextCase("SizeBeyond32Bits", R"("файл")", {{"size", "4294967296"}}, Damaged(Text(TextMaterial::File)), false),
        TextCase("SizeAsText", R"("файл")", {{"size", R"("12")"}}, Damaged(Text(TextMaterial::File)), false),
        TextCase("SizeOfTheWords", R"("слова")", {{"size", "12"}}, Damaged(Text(TextMaterial::Words))),
        TextCase("FromWithFraction", R"("файл")", {{"from", "0.5"}}, Damaged(Text(TextMaterial::File)), false),
        TextCase("FromOfTheWords", R"("слова")", {{"from", "12"}}, Damaged(Text(TextMaterial::Words))),
        TextCase("BadFileTheOthersKept", R"("файл")", {{"file", R"("/a.txt")"}, {"size", "12"}, {"from", "3"}},
                 Damaged(FromFile(Text(TextMaterial::File), {}, 12, 3)))),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

// The levels' ends are levels.
INSTANTIATE_TEST_SUITE_P(
    CourseLevels, Lines,
    testing::Values(CourseCase("TheFirstLevel", "rus", "4", {}, CourseRecord(ExerciseMode::Russian, 4)),
                    CourseCase("TheLatinLastLevelPassed", "lat", "26", R"("все")",
                               CourseRecord(ExerciseMode::Latin, 26, CoursePassed.toString())),
                    CourseCase("TheLatinLastLevelOpensAKey", "lat", "25", R"("lz")",
                               CourseRecord(ExerciseMode::Latin, 25, QStringLiteral("lz")))),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

// Here the line gives no record at all, in contrast to the damaged lines above. The version,
// stamp, mode and presses have no fallback, so a fault in one of them rejects everything, as does
// text that is not valid JSON or UTF-8, even within an unknown member. Several cases lie one step
// past a readable one: 600001 ms against 600000, or one byte more than MaxLength. TrailingComma
// appends "x":1 and removes it again, which leaves a comma before the closing brace.
INSTANTIATE_TEST_SUITE_P(
    Unreadable, Lines,
    testing::Values(
        LineCase{"Empty", "", std::nullopt, false},
        LineCase{"Whitespace", " \r", std::nullopt, false},
        LineCase{"CutShort", Line().chopped(1), std::nullopt, false},
        LineCase{"NoObject", Keys(), std::nullopt, false},
        LineCase{"TrailingGarbage", Line() + 'x', std::nullopt, false},
        LineCase{"TwoObjects", Line() + Line(), std::nullopt, false},
        LineCase{"FormFeedIsNoWhitespace", Line() + '\f', std::nullopt, false},
        LineCase{"TrailingComma", Line(With("x", "1")).replace(R"("x":1)", ""), std::nullopt, false},
        LineCase{"LongerThanMaxLength", Padded(KeyLogLine::MaxLength + 1), std::nullopt, false},
        LineCase{"VersionTwo", Line(With("v", "2")), std::nullopt, false},
        LineCase{"VersionAsText", Line(With("v", R"("1")")), std::nullopt, false},
        LineCase{"VersionTrue", Line(With("v", "true")), std::nullopt, false},
        LineCase{"VersionMissing", Line(Without("v")), std::nullopt, false},
        LineCase{"RepeatedMemberLastUnreadable", Line(Trainers() + Members{{"v", "2"}}), std::nullopt, false},
        LineCase{"NoSuchDate", Line(With("at", R"("2026-02-29T14:20:33+03:00")")), std::nullopt, false},
        LineCase{"StampWithoutOffset", Line(With("at", R"("2026-12-15T14:20:33")")), std::nullopt, false},
        LineCase{"StampWithMilliseconds", Line(With("at", R"("2026-12-15T14:20:33.000+03:00")")), std::nullopt, false},
        LineCase{"StampAsNumber", Line(With("at", "1797333633")), std::nullopt, false},
        LineCase{"StampMissing", Line(Without("at")), std::nullopt, false},
        LineCase{"UnknownMode", Line(With("mode", R"("eng")")), std::nullopt, false},
        LineCase{"WeakWithoutMode", Line(With("mode", R"("+weak")")), std::nullopt, false},
        LineCase{"CourseWithoutMode", Line(With("mode", R"("+course")")), std::nullopt, false},
        LineCase{"UnknownKind", Line(With("mode", R"("rus+fast")")), std::nullopt, false},
        LineCase{"TwoKinds", Line(With("mode", R"("rus+weak+course")")), std::nullopt, false},
        LineCase{"ModeMissing", Line(Without("mode")), std::nullopt, false},
        LineCase{"FourteenPresses", Line(Trainers(Keys().replace(R"(["ж","ж",812],)", ""))), std::nullopt, false},
        LineCase{"SixteenPresses", Line(Trainers(Keys().replace("]]", R"(],["й","й",1]])"))),
                 std::nullopt, false},
        LineCase{"KeysNoList", Line(With("keys", "{}")), std::nullopt, false},
        // A trainer's exercise holds fifteen presses, a text line at least one
        LineCase{"TextWithoutPresses", Line(With("mode", R"("rus+text")", Trainers("[]"))), std::nullopt, false},
        LineCase{"TrainersOfATextLinesPresses", Line(Trainers(KeysOf(Text({})))), std::nullopt, false},
        LineCase{"CourseOfATextLinesPresses", Line(With("mode", R"("rus+course")", Trainers(KeysOf(Text({}))))), std::nullopt, false},
        LineCase{"TextOfTheSpecialCharacters", Line(With("mode", R"("spec+text")")), std::nullopt, false},
        LineCase{"TextOfTheMixedMode", Line(With("mode", R"("mix+text")")), std::nullopt, false},
        LineCase{"TextWithoutMode", Line(With("mode", R"("+text")")), std::nullopt, false},
        LineCase{"KeysMissing", Line(Without("keys")), std::nullopt, false},
        LineCase{"PressOfTwo", WithFirstPress(R"(["ж","ж"])"), std::nullopt, false},
        LineCase{"PressOfFour", WithFirstPress(R"(["ж","ж",812,0])"), std::nullopt, false},
        LineCase{"PressNoList", WithFirstPress("812"), std::nullopt, false},
        LineCase{"ShownByNoKey", WithFirstPress(R"(["é","é",812])"), std::nullopt, false},
        LineCase{"ShownTwoCharacters", WithFirstPress(R"(["жж","ж",812])"), std::nullopt, false},
        LineCase{"ShownEmpty", WithFirstPress(R"(["","ж",812])"), std::nullopt, false},
        LineCase{"ShownAsNumber", WithFirstPress(R"([1,"1",812])"), std::nullopt, false},
        LineCase{"ShownSurrogatePair", WithFirstPress(R"(["\ud83d\ude00","ж",812])"), std::nullopt, false},
        LineCase{"TypedTwoCharacters", WithFirstPress(R"(["ж","жж",812])"), std::nullopt, false},
        LineCase{"TypedEmpty", WithFirstPress(R"(["ж","",812])"), std::nullopt, false},
        LineCase{"TypedSurrogatePairEscaped", WithFirstPress(R"(["ж","\ud83d\ude00",812])"), std::nullopt, false},
        LineCase{"TypedBeyondTheBasicPlane", WithFirstPress(R"(["ж","😀",812])"), std::nullopt, false},
        LineCase{"MillisecondsBeyondTenMinutes", WithFirstPress(R"(["ж","ж",600001])"), std::nullopt, false},
        LineCase{"MillisecondsNegative", WithFirstPress(R"(["ж","ж",-1])"), std::nullopt, false},
        LineCase{"MillisecondsWithFraction", WithFirstPress(R"(["ж","ж",812.5])"), std::nullopt, false},
        LineCase{"MillisecondsAsText", WithFirstPress(R"(["ж","ж","812"])"), std::nullopt, false},
        LineCase{"MillisecondsWithLeadingZero", WithFirstPress(R"(["ж","ж",0812])"), std::nullopt, false},
        LineCase{"MillisecondsOfManyDigits", WithFirstPress(R"(["ж","ж",1000000000])"), std::nullopt, false},
        LineCase{"MillisecondsBeyondAnyInteger", WithFirstPress(R"(["ж","ж",99999999999999999999])"), std::nullopt, false},
        LineCase{"UnknownEscapeUnfinished", WithFirstPress(R"(["ж","\u04",812])"), std::nullopt, false},
        LineCase{"BrokenUtf8", WithFirstPress("[\"ж\",\"\xd0\x28\",812]"), std::nullopt, false},
        LineCase{"Utf8CutShort", WithFirstPress("[\"ж\",\"\xd0\",812]"), std::nullopt, false},
        LineCase{"OverlongUtf8", WithFirstPress("[\"ж\",\"\xc0\xb6\",812]"), std::nullopt, false},
        LineCase{"SurrogateInUtf8", WithFirstPress("[\"ж\",\"\xed\xa0\x80\",812]"), std::nullopt, false},
        LineCase{"BeyondUnicodeInUtf8", WithFirstPress("[\"ж\",\"\xf4\x90\x80\x80\",812]"), std::nullopt, false},
        LineCase{"BrokenUtf8InAnUnknownMember", Line(With("next", "\"\xff\"")), std::nullopt, false}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

// Lines QJsonDocument reads in a way of its own: the fast path leaves them to it.
class OddLines : public testing::TestWithParam<QByteArray> {};

// Names no expected record, because the reading is left to QJsonDocument whatever it makes of the
// line. What is fixed is that the fast path declines and that Parse then returns exactly what
// ParseDocument does.
TEST_P(OddLines, AreLeftToQJsonDocument)
{
    EXPECT_EQ(KeyLogScanner::Scan(GetParam()), std::nullopt);
    EXPECT_EQ(KeyLogLine::Parse(GetParam()), KeyLogLine::ParseDocument(GetParam()));
}

// A bare tab inside a string, an escape that JSON does not define and a number that ends in its
// decimal point.
INSTANTIATE_TEST_SUITE_P(Lines, OddLines,
                         testing::Values(WithFirstPress("[\"ж\",\"\t\",812]"), WithFirstPress(R"(["ж","\a",812])"),
                                         WithFirstPress(R"(["ж","ж",812.])")));

}  // namespace
