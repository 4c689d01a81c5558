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

#include <algorithm>
#include <array>
#include <chrono>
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

TrainerCore::TrainerCore(TrainerState& state, WindowOps& ops, TrainerSeams seams, TrainerOptions options)
    : state_(state), ops_(ops), seams_(std::move(seams)), numbers_(seams_.locale)
{
    if (options.weakKeys)
        practice_.emplace(std::move(options.chosenKeys));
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
    ops_.setText(RemainingLabel, QString::number(ExerciseLength));
    ops_.setText(ErrorsLabel, QStringLiteral("0"));
    ops_.setText(AverageLabel, numbers_.zeroTenths());
    ops_.setText(Edit1, QString());
    presses_.start();
    if (practice_)
        GenerateWeakKeyExercise();
    else
        GenerateExercise();
    ShowNextChar();
    // After an abandoned exercise the clock is still running and keeps its rhythm.
    ops_.setTimerEnabled(Timer1, true);
}

void TrainerCore::GenerateExercise()
{
    random_.seed(seams_.freshSeed());
    if (const std::optional<ExerciseMode> mode = checkedMode())
        state_.Exercise = DrawModeExercise(ModeSets(*mode), random_);
}

void TrainerCore::GenerateWeakKeyExercise()
{
    random_.seed(seams_.freshSeed());
    WeakKeyPractice::Exercise drawn =
        practice_->draw(keyLogPath(), checkedMode().value_or(ExerciseMode::Latin), seams_.now(), random_);
    state_.Exercise = drawn.characters;
    focus_ = std::move(drawn.focus);
    ops_.setText(Form2Controls::Form2, WeakKeyPractice::ExerciseWindowTitle(focus_));
}

void TrainerCore::ShowNextChar()
{
    using namespace Form2Controls;
    state_.Remaining = TextToInt(ops_.text(RemainingLabel));
    if (state_.Remaining < 1 || state_.Remaining > ExerciseLength)
        throw std::out_of_range("Range check error");
    ops_.setText(Edit1, QString(state_.Exercise[state_.Remaining - 1]));
    presses_.shown(seams_.steadyMilliseconds());
    ShowKeyHint(ops_);
}

QString TrainerCore::resultMessage() const
{
    using namespace Form2Controls;
    const QString average = ops_.text(AverageLabel);
    const QString errors = ops_.text(ErrorsLabel);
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

void TrainerCore::recordKeyPress(QChar shown, QChar typed)
{
    presses_.pressed(shown, typed, seams_.steadyMilliseconds());
}

void TrainerCore::appendResultsRecord(const QDateTime& when)
{
    using namespace Form2Controls;
    if (state_.AverageTime == 0)
        state_.Grade = 0;
    ResultsLog(state_.DataDir + QStringLiteral("Rezyltat.txt"))
        .append(RecordLines::OfExercise(FormatRecordStamp(when, seams_.locale), ops_.text(AverageLabel),
                                        TextToInt(ops_.text(ErrorsLabel)), state_.Grade));
}

std::optional<ExerciseMode> TrainerCore::checkedMode() const
{
    using namespace Form1Controls;
    static constexpr std::array<std::pair<ControlRef, ExerciseMode>, 4> modeButtons{{
        {RadioButton1, ExerciseMode::Latin},
        {RadioButton2, ExerciseMode::Russian},
        {RadioButton3, ExerciseMode::Special},
        {RadioButton4, ExerciseMode::Mixed},
    }};
    for (const auto& [button, mode] : modeButtons) {
        if (ops_.isChecked(button))
            return mode;
    }
    return std::nullopt;
}

QString TrainerCore::keyLogPath() const
{
    return state_.DataDir + QStringLiteral("Klavishi.jsonl");
}

void TrainerCore::appendKeyLogLine(const QDateTime& when) const
{
    if (!presses_.complete())
        return;
    const QDateTime second = when.addMSecs(-when.time().msec());
    KeyLog(keyLogPath()).append({second.toMSecsSinceEpoch(), second.offsetFromUtc(),
                                 checkedMode().value_or(ExerciseMode::Latin),
                                 practice_ ? ExerciseKind::WeakKeys : ExerciseKind::Plain,
                                 QList<KeyHalf>(focus_.begin(), focus_.end()), presses_.presses()});
}
