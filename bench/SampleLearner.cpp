// SPDX-License-Identifier: GPL-3.0-or-later
#include "SampleLearner.h"

#include "ModeDraw.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Draws a made-up practice history: exerciseEnds() sets the times, and exercise() fills one record
// per time by choosing a mode, perhaps focus keys, then a pace and the single presses. All draws
// come from one generator, so the same seed gives the same history only while the calls and the
// draws within them keep their order. The focus keys also carry over from one exercise to the
// next.
const QTime Morning(9, 0);
const QTime Evening(21, 0);
constexpr int ShortestPause = 5 * 60;
constexpr int LongestPause = 60 * 60;
constexpr quint32 FastestPress = 150;
constexpr quint32 SlowestPress = 2500;
constexpr double WrongPress = 0.05;
// A learner's usual time per press in an exercise, and how far single presses stray from it.
constexpr double FastPace = 350;
constexpr double SlowPace = 1200;
constexpr double PaceSpread = 0.35;
constexpr double WeakKeyPractice = 0.1;
// How many exercises of the weak-key practice keep the same focus keys, on average.
constexpr int FocusKept = 50;

struct ModeShare {
    ExerciseMode mode;
    int percent;
};
// The shares have to add up to 100, or practice() could run past the last entry and dereference
// the end.
constexpr std::array<ModeShare, 4> ModeShares{{
    {ExerciseMode::Russian, 50},
    {ExerciseMode::Latin, 25},
    {ExerciseMode::Mixed, 15},
    {ExerciseMode::Special, 10},
}};

}  // namespace

SampleLearner::SampleLearner(quint32 seed) : random_(seed) {}

QList<QDateTime> SampleLearner::exerciseEnds(int count, const QDateTime& until)
{
    std::uniform_int_distribution<int> pause(ShortestPause, LongestPause);
    QList<QDateTime> ends;
    ends.reserve(count);
    QDateTime end = until.time() > Evening ? QDateTime(until.date(), Evening) : until;
    while (ends.size() < count) {
        end = end.addSecs(-pause(random_));
        // A step from 9:20 back by 30 minutes gives 8:50, so the exercise moves to the evening
        // before, a newly drawn pause ahead of 21:00.
        if (end.time() < Morning)
            end = QDateTime(end.date().addDays(-1), Evening).addSecs(-pause(random_));
        ends.append(end);
    }
    std::ranges::reverse(ends);
    return ends;
}

KeyLogRecord SampleLearner::exercise(const QDateTime& end)
{
    const Practice practice = this->practice();
    KeyLogRecord record{end.toMSecsSinceEpoch(), end.offsetFromUtc(), practice.mode,
                        practice.weak ? ExerciseKind::WeakKeys : ExerciseKind::Plain};
    if (practice.weak)
        record.focus = weakKeys(ModeSets(practice.mode).front());
    const double pace = std::uniform_real_distribution<double>(FastPace, SlowPace)(random_);
    for (int i = 0; i < ExerciseLength; ++i)
        record.keys.append(press(practice, record.focus, pace));
    return record;
}

SampleLearner::Practice SampleLearner::practice()
{
    int percent = std::uniform_int_distribution<int>(0, 99)(random_);
    // Takes the shares off the number until it turns negative: 80 goes to 30, 5 and then −10,
    // which picks Mixed.
    const auto share = std::ranges::find_if(ModeShares, [&](const ModeShare& s) { return (percent -= s.percent) < 0; });
    const bool weak = (share->mode == ExerciseMode::Russian || share->mode == ExerciseMode::Latin) && chance(WeakKeyPractice);
    return {share->mode, weak};
}

// In the weak-key practice half the characters shown are focus keys; mixed exercises draw each
// character from one of the mode's sets.
KeyPress SampleLearner::press(const Practice& practice, const QList<KeyHalf>& focus, double pace)
{
    const std::span<const std::u16string_view> sets = ModeSets(practice.mode);
    const std::u16string_view characters = sets.size() == 1 ? sets.front() : sets[index(sets.size())];
    KeyPress press;
    press.shown = !focus.isEmpty() && chance(0.5) ? focus[index(focus.size())].name().unicode() : draw(characters);
    // The wrong draw may hit the shown character again, which then counts as right.
    press.typed = chance(WrongPress) ? draw(characters) : press.shown;
    const long milliseconds = std::lround(pace * std::normal_distribution<double>(1, PaceSpread)(random_));
    // The normal draw can fall below zero: at a pace of 1000, three spreads under the mean give
    // −50. Clamping before the cast makes that 150 instead of a huge unsigned number.
    press.milliseconds = quint32(std::clamp(milliseconds, long(FastestPress), long(SlowestPress)));
    return press;
}

char16_t SampleLearner::draw(std::u16string_view characters)
{
    return characters[index(characters.size())];
}

std::size_t SampleLearner::index(std::size_t size)
{
    // `size` must be at least 1, as 0 − 1 would wrap round to the largest value.
    return std::uniform_int_distribution<std::size_t>(0, size - 1)(random_);
}

bool SampleLearner::chance(double probability)
{
    return std::uniform_real_distribution<double>()(random_) < probability;
}

// Two or three keys of the set, the same for a while.
QList<KeyHalf> SampleLearner::weakKeys(std::u16string_view characters)
{
    // Looking up the first focus key is enough, since all were drawn from one set; a change
    // between Russian and Latin thus brings new keys.
    const bool keep = !focus_.isEmpty() && characters.find(focus_.front().name().unicode()) != std::u16string_view::npos
        && !chance(1.0 / FocusKept);
    if (keep)
        return focus_;
    focus_.clear();
    const int count = std::uniform_int_distribution<int>(2, 3)(random_);
    // Both cases of a letter count as one key and repeats are drawn again, so the set needs at
    // least three different keys for the loop to be sure to end.
    while (focus_.size() < count) {
        const KeyHalf key = *KeyHalf::Of(QChar(draw(characters)).toLower());
        if (!focus_.contains(key))
            focus_.append(key);
    }
    return focus_;
}
