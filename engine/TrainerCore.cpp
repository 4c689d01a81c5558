// SPDX-License-Identifier: GPL-3.0-or-later
#include "TrainerCore.h"

#include "ExerciseAccepted.h"
#include "FingerHint.h"
#include "FormControls.h"
#include "KeyLog.h"
#include "KeyboardGeometry.h"
#include "LearnerFiles.h"
#include "ModeButtons.h"
#include "RecordLines.h"
#include "RecordStamp.h"
#include "ResultsLog.h"
#include "ShowKeyHint.h"

#include <chrono>
#include <stdexcept>

namespace {

// Runs an exercise from START to its log lines, working on the windows only through WindowOps.
// StartExercise resets the state, has the source draw the characters and puts the first on
// display; after that press() counts a key and ShowNextChar() shows the character that follows.
// FinishExercise stops the clock, shows the result and writes both logs. The state, the marks and
// the random generator are shared by these steps, so their order matters.
quint64 systemSeed()
{
    std::random_device device;
    // One draw fills the high 32 bits and another the low ones; the clock mixed in still varies
    // the seed where random_device yields the same sequence on each run.
    return (quint64(device()) << 32) ^ device() ^ quint64(QDateTime::currentMSecsSinceEpoch());
}

// The mixed mode alone shows a grade, and only when the errors let the exercise count; the other
// modes show the average and the errors whatever their number.
QString ModeMessage(ExerciseMode mode, const QString& average, int errors, int grade)
{
    if (mode != ExerciseMode::Mixed) {
        return QStringLiteral("Средняя скорость на один символ: ") + average + QStringLiteral(" секунд\r")
               + QStringLiteral("Допущенно ошибок: ") + QString::number(errors);
    }
    if (!ExerciseAccepted(errors))
        return QStringLiteral("Результат не засчитан, у вас больше одной ошибки. Попробуйте ещё...");
    return QStringLiteral("Средняя скорость на один символ: ") + average + QStringLiteral(" сек.\r")
           + QStringLiteral("Ваша оценка: ") + QString::number(grade);
}

}  // namespace

// A seam left empty gets the system's own clock or seed here, so the other methods call all three
// without testing them. The number texts read the locale from the member, not from the moved-from
// parameter, which relies on seams_ being declared before numbers_.
TrainerCore::TrainerCore(TrainerState& state, WindowOps& ops, TrainerSeams seams,
                         std::unique_ptr<ExerciseSource> source)
    : state_(state), ops_(ops), seams_(std::move(seams)), numbers_(seams_.locale), source_(std::move(source))
{
    if (!seams_.freshSeed)
        seams_.freshSeed = systemSeed;
    if (!seams_.now)
        seams_.now = [] { return QDateTime::currentDateTime(); };
    if (!seams_.steadyMilliseconds) {
        seams_.steadyMilliseconds = [] {
            using namespace std::chrono;
            return qint64(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
        };
    }
}

void TrainerCore::StartExercise()
{
    using namespace Form2Controls;
    // ElapsedTime := 0, with nothing typed and no error.
    state_.Exercise.restart();
    state_.AverageTime = state_.Exercise.AverageTime();
    state_.Grade = 0;
    ops_.hideForm(FormId::Form1);
    ops_.showForm(FormId::Form2);
    ops_.setText(RemainingLabel, QString::number(state_.Exercise.Remaining()));
    ops_.setText(ErrorsLabel, QString::number(state_.Exercise.errors()));
    ops_.setText(AverageLabel, averageText());
    ops_.setText(CharacterDisplay, QString());
    // The characters and the marks must be in place before the first character is shown, since
    // ShowNextChar reads both.
    GenerateExercise();
    ShowNextChar();
    // After an abandoned exercise the clock is still running and keeps its rhythm.
    ops_.setTimerEnabled(ClockTimer, true);
}

// Built anew for each call, so the time is current. The random generator goes in by reference:
// what a source draws advances the engine's own.
SourceContext TrainerCore::context(ExerciseMode mode)
{
    return {mode, keyLogPath(), state_.GradeLimits, seams_.now(), random_};
}

std::optional<QString> TrainerCore::modeHint(ExerciseMode mode)
{
    return source_->modeHint(context(mode));
}

// The source draws the characters and names the exercise; a source without a title of its own
// leaves the window's caption as it is.
void TrainerCore::GenerateExercise()
{
    // Seeded before the source draws, so with a fixed seed from the seams the generator starts
    // each exercise from the same state.
    random_.seed(seams_.freshSeed());
    const std::optional<ExerciseMode> mode = CheckedMode(ops_);
    // With no mode chosen nothing is drawn: the characters, the title and the marks stay as they
    // were.
    if (!mode)
        return;
    const DrawnExercise drawn = source_->draw(context(*mode));
    state_.Exercise.setCharacters(drawn.characters, *mode);
    if (drawn.title)
        ops_.setText(Form2Controls::ExerciseForm, *drawn.title);
    // An exercise without finger hints finds "Shift" where the layout puts it.
    if (marks_.fingerHints && !drawn.marks.fingerHints)
        ops_.setLeft(Form2Controls::ShiftLabel, KeyboardGeometry::LeftShiftLabelLeft);
    // Replaced only after the test above, which compares the marks of the exercise before with the
    // new ones.
    marks_ = drawn.marks;
    ops_.setKeyboardMarks(Form2Controls::KeyboardPicture, marks_);
    layoutWarnings_ = drawn.layoutWarnings;
    layoutWarning_.reset(ops_);
}

void TrainerCore::ShowNextChar()
{
    using namespace Form2Controls;
    const int remaining = state_.Exercise.Remaining();
    // Positions run from ExerciseLength down to 1. At 0 the exercise is typed to its end and there
    // is no character to show, so the caller must finish it instead.
    if (remaining < 1 || remaining > ExerciseLength)
        throw std::out_of_range("Range check error");
    ops_.setText(CharacterDisplay, QString(state_.Exercise.onDisplay()));
    // The press is timed from this moment on the same monotonic clock: shown at 1000 and pressed
    // at 1250 makes 250 ms, whatever happens to the wall clock.
    state_.Exercise.shown(seams_.steadyMilliseconds());
    if (layoutWarnings_)
        layoutWarning_.follow(ops_, state_.Exercise.onDisplay());
    if (marks_.fingerHints)
        showFingers();
    else
        ShowKeyHint(ops_);
}

void TrainerCore::showFingers()
{
    ShowKeyHint(ops_, ShiftLabelPlace::OtherHand);
    // The hint belongs to one character, so it is renewed in the kept marks and the whole set is
    // sent to the picture again for each character.
    marks_.fingerHint = FingerHint(state_.Exercise.onDisplay());
    ops_.setKeyboardMarks(Form2Controls::KeyboardPicture, marks_);
}

QString TrainerCore::averageText() const
{
    return numbers_.averageShown(state_.AverageTime);
}

bool TrainerCore::press(QChar typed)
{
    // Told before the exercise takes the press, because afterwards onDisplay() is already the next
    // character.
    if (layoutWarnings_)
        layoutWarning_.pressed(ops_, state_.Exercise.onDisplay(), typed);
    const bool wrong = state_.Exercise.press(typed, seams_.steadyMilliseconds());
    state_.AverageTime = state_.Exercise.AverageTime();
    return wrong;
}

// A key opened by a line the key log cannot take is not open at the next START, so where the line
// cannot be written that is all the message says of the source's exercise.
std::optional<QString> TrainerCore::resultLine(const KeyLogRecord& line) const
{
    if (source_->goesOnFromKeyLog() && KeyLog(keyLogPath()).blocked())
        return QStringLiteral("Журнал клавиш не записан: упражнение не учтено в курсе.");
    return source_->resultLine(line);
}

QString TrainerCore::resultMessage(const KeyLogRecord& line) const
{
    const QString message = ModeMessage(line.mode, averageText(), state_.Exercise.errors(), state_.Grade);
    const std::optional<QString> last = resultLine(line);
    return last ? message + u'\r' + *last : message;
}

void TrainerCore::FinishExercise()
{
    ops_.setTimerEnabled(Form2Controls::ClockTimer, false);
    // The message and the results log quote the average as the exercise window shows it.
    state_.Grade = state_.Exercise.Grade(state_.GradeLimits);
    // The source describes the line before the message is composed, since the message's last line
    // is made from what the source wrote there.
    const KeyLogRecord line = keyLogLine();
    ops_.showMessage(resultMessage(line));
    ops_.showForm(FormId::Form1);
    ops_.hideForm(FormId::Form2);
    // Both logs date the exercise alike, so its key-log line can be found by its record.
    const QDateTime when = seams_.now();
    appendResultsRecord(when);
    appendKeyLogLine(line, when);
}

KeyLogRecord TrainerCore::keyLogLine()
{
    KeyLogRecord line = state_.Exercise.keyLogRecord();
    source_->describe(line, context(line.mode));
    return line;
}

void TrainerCore::appendResultsRecord(const QDateTime& when)
{
    // Overwrites the grade that the message showed, so this must come after resultMessage().
    state_.Grade = state_.Exercise.RecordedGrade(state_.GradeLimits);
    ResultsLog(state_.DataDir + LearnerFiles::ResultsLog)
        .append(RecordLines::OfExercise(FormatRecordStamp(when, seams_.locale), averageText(),
                                        state_.Exercise.errors(), state_.Grade));
}

QString TrainerCore::keyLogPath() const
{
    return state_.DataDir + LearnerFiles::KeyLog;
}

void TrainerCore::appendKeyLogLine(KeyLogRecord line, const QDateTime& when) const
{
    // An exercise not typed to its end lacks some of its presses, so it leaves no line in the key
    // log.
    if (!state_.Exercise.complete())
        return;
    // The key log's moment is cut to the whole second: 12:00:05.730 is written as 12:00:05.000.
    const QDateTime second = when.addMSecs(-when.time().msec());
    line.at = second.toMSecsSinceEpoch();
    line.offsetFromUtc = second.offsetFromUtc();
    KeyLog(keyLogPath()).append(line);
}
