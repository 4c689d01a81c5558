// SPDX-License-Identifier: GPL-3.0-or-later
#include "TrainerCore.h"

#include "CharSets.h"
#include "FormControls.h"
#include "Grading.h"
#include "KeyLog.h"
#include "RecordLines.h"
#include "RecordStamp.h"
#include "ResultsLog.h"
#include "ShowKeyHint.h"

#include <QElapsedTimer>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

template <std::size_t N>
void fill(std::array<QChar, N>& target, std::u16string_view source)
{
    std::copy(source.begin(), source.end(), target.begin());
}

quint64 systemSeed()
{
    std::random_device device;
    return (quint64(device()) << 32) ^ device() ^ quint64(QDateTime::currentMSecsSinceEpoch());
}

}  // namespace

static_assert(CharSets::Rus.size() == std::tuple_size_v<decltype(TrainerState::RusChars)>);
static_assert(CharSets::Lat.size() == std::tuple_size_v<decltype(TrainerState::LatChars)>);
static_assert(CharSets::Special.size() == std::tuple_size_v<decltype(TrainerState::SpecChars)>);

TrainerCore::TrainerCore(TrainerState& state, WindowOps& ops, TrainerSeams seams)
    : state_(state), ops_(ops), seams_(std::move(seams)), numbers_(seams_.locale)
{
    if (!seams_.freshSeed)
        seams_.freshSeed = systemSeed;
    if (!seams_.now)
        seams_.now = [] { return QDateTime::currentDateTime(); };
    if (!seams_.steadyMilliseconds) {
        seams_.steadyMilliseconds = [clock = std::make_shared<QElapsedTimer>()] {
            if (!clock->isValid())
                clock->start();
            return clock->elapsed();
        };
    }
}

void TrainerCore::FillCharSets()
{
    fill(state_.RusChars, CharSets::Rus);
    fill(state_.LatChars, CharSets::Lat);
    fill(state_.SpecChars, CharSets::Special);
}

void TrainerCore::StartExercise()
{
    using namespace Form2Controls;
    FillCharSets();
    state_.ElapsedTime = 0;
    state_.AverageTime = 0;
    state_.Grade = 0;
    ops_.hideForm(FormId::Form1);
    ops_.showForm(FormId::Form2);
    ops_.setText(Label8, QString::number(ExerciseLength));
    ops_.setText(Label10, QStringLiteral("0"));
    ops_.setText(Label5, numbers_.zeroTenths());
    ops_.setText(Edit1, QString());
    presses_.start();
    GenerateExercise();
    ShowNextChar();
    // After an abandoned exercise the clock is still running and keeps its rhythm.
    ops_.setTimerEnabled(Timer1, true);
}

QChar TrainerCore::drawFrom(std::u16string_view set)
{
    std::uniform_int_distribution<std::size_t> index(0, set.size() - 1);
    return QChar(set[index(random_)]);
}

void TrainerCore::GenerateExercise()
{
    using namespace Form1Controls;
    static constexpr std::array<std::u16string_view, 3> mixedSets{CharSets::Lat, CharSets::Rus, CharSets::Special};
    random_.seed(seams_.freshSeed());
    for (QChar& character : state_.Exercise) {
        if (ops_.isChecked(RadioButton1))
            character = drawFrom(CharSets::Lat);
        if (ops_.isChecked(RadioButton2))
            character = drawFrom(CharSets::Rus);
        if (ops_.isChecked(RadioButton3))
            character = drawFrom(CharSets::Special);
        if (ops_.isChecked(RadioButton4)) {
            std::uniform_int_distribution<std::size_t> set(0, mixedSets.size() - 1);
            character = drawFrom(mixedSets[set(random_)]);
        }
    }
}

void TrainerCore::ShowNextChar()
{
    using namespace Form2Controls;
    state_.Remaining = TextToInt(ops_.text(Label8));
    if (state_.Remaining < 1 || state_.Remaining > ExerciseLength)
        throw std::out_of_range("Range check error");
    ops_.setText(Edit1, QString(state_.Exercise[state_.Remaining - 1]));
    presses_.shown(seams_.steadyMilliseconds());
    ShowKeyHint(ops_);
}

QString TrainerCore::resultMessage() const
{
    using namespace Form2Controls;
    const QString average = ops_.text(Label5);
    const QString errors = ops_.text(Label10);
    if (!ops_.isChecked(Form1Controls::RadioButton4)) {
        return QStringLiteral("Средняя скорость на один символ: ") + average + QStringLiteral(" секунд\r")
               + QStringLiteral("Допущенно ошибок: ") + errors;
    }
    if (TextToInt(errors) > 1)
        return QStringLiteral("Результат не засчитан, у вас больше одной ошибки. Попробуйте ещё...");
    return QStringLiteral("Средняя скорость на один символ: ") + average + QStringLiteral(" сек.\r")
           + QStringLiteral("Ваша оценка: ") + QString::number(state_.Grade);
}

void TrainerCore::FinishExercise()
{
    ops_.setTimerEnabled(Form2Controls::Timer1, false);
    // The grade is taken from the average the last key left, ElapsedTime / ExerciseLength: the
    // average the learner was shown, not fifteen sixteenths of it.
    state_.Grade = GradeFor(state_.AverageTime, state_.GradeLimits);
    ops_.showMessage(resultMessage());
    ops_.showForm(FormId::Form1);
    ops_.hideForm(FormId::Form2);
    // Both logs date the exercise alike, so its key-log line can be found by its record.
    const QDateTime when = seams_.now();
    appendResultsRecord(when);
    appendKeyLogLine(when);
}

void TrainerCore::recordKeyPress(QChar typed)
{
    const QString shown = ops_.text(Form2Controls::Edit1);
    if (!shown.isEmpty())
        presses_.pressed(shown.front(), typed, seams_.steadyMilliseconds());
}

void TrainerCore::appendResultsRecord(const QDateTime& when)
{
    using namespace Form2Controls;
    if (state_.AverageTime == 0)
        state_.Grade = 0;
    ResultsLog(state_.DataDir + QStringLiteral("Rezyltat.txt"))
        .append(RecordLines::OfExercise(FormatRecordStamp(when, seams_.locale), ops_.text(Label5),
                                        TextToInt(ops_.text(Label10)), state_.Grade));
}

ExerciseMode TrainerCore::checkedMode() const
{
    using namespace Form1Controls;
    if (ops_.isChecked(RadioButton2))
        return ExerciseMode::Russian;
    if (ops_.isChecked(RadioButton3))
        return ExerciseMode::Special;
    if (ops_.isChecked(RadioButton4))
        return ExerciseMode::Mixed;
    return ExerciseMode::Latin;
}

void TrainerCore::appendKeyLogLine(const QDateTime& when) const
{
    if (!presses_.complete())
        return;
    const QDateTime second = when.addMSecs(-when.time().msec());
    KeyLog(state_.DataDir + QStringLiteral("Klavishi.jsonl"))
        .append({second.toMSecsSinceEpoch(), second.offsetFromUtc(), checkedMode(), false, {}, presses_.presses()});
}
