// SPDX-License-Identifier: GPL-3.0-or-later
#include "SimulatedLearner.h"

#include "KeyMap.h"
#include "WrongPress.h"

#include <cmath>
#include <vector>

// Plays a learner at the trainer without waiting: type() shows each character, asks press() what
// is struck and after how long, and feeds that to the exercise on a clock it advances itself.
// press() draws the time, then the slip, and leaves the choice of wrong key to NeighbourTyped. The
// random engine and the counts per key carry over from one exercise to the next, so a learner's
// results depend on everything it typed before.
SimulatedLearner::SimulatedLearner(LearnerModel model, quint64 seed) : model_(std::move(model)), random_(seed) {}

qint64 SimulatedLearner::type(Exercise& exercise, qint64 start)
{
    qint64 at = start;
    while (!exercise.complete()) {
        exercise.shown(at);
        const Press press = this->press(exercise.onDisplay());
        at += press.milliseconds;
        exercise.press(press.typed, at);
        ++presses_;
    }
    return at;
}

SimulatedLearner::Press SimulatedLearner::press(QChar shown)
{
    const KeyHalf half = *KeyHalf::Of(shown);
    // A key not met before starts at 0. The count goes up only after the time and the slip chance
    // are both taken from it.
    int& earlier = earlier_[half];
    // The exponential of a normal draw is above zero with median 1, so it stretches or shortens a
    // time without turning it negative; at noise 0 the factor is exactly 1.
    const double noise = std::exp(model_.noise * std::normal_distribution<double>()(random_));
    const qint64 milliseconds = std::llround(1000 * model_.seconds(half, earlier) * noise);
    const bool slip = std::bernoulli_distribution(model_.wrongChance(half, earlier))(random_);
    ++earlier;
    const std::optional<QChar> neighbour = slip ? NeighbourTyped(shown, random_) : std::nullopt;
    // A slip that finds no neighbour ends as the right key, with its time kept.
    return {neighbour.value_or(shown), milliseconds};
}

namespace {

// What the key types with or without Shift in the layout, or else in the other one, where the two
// share it (the digits); none unless the key log would read it as a press of that key.
std::optional<QChar> KeyTypes(KeyHalf half, bool shift)
{
    for (const KeyHalf layout : {half, half.otherLayout()}) {
        const QChar character = shift ? layout.shifted() : layout.plain();
        if (!character.isNull()) {
            // The first layout with a character here decides: if the key log reads that character
            // as another key, the other layout is not tried.
            const KeyMap::Entry* entry = KeyMap::entry(character);
            return entry && entry->key == half.key ? std::optional(character) : std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<QChar> NeighbourTyped(QChar shown, std::mt19937_64& random)
{
    const KeyHalf half = *KeyHalf::Of(shown);
    const bool shift = KeyMap::find(shown)->shift;
    std::vector<QChar> typed;
    for (quint8 key = 0; key < KeyMap::keys().size(); ++key) {
        if (const std::optional<QChar> character = KeyTypes({key, half.layout}, shift); character && AreNeighbours(half.key, key))
            typed.push_back(*character);
    }
    if (typed.empty())
        return std::nullopt;
    // Both bounds are inclusive, hence the - 1, which would wrap round on an empty list.
    return typed[std::uniform_int_distribution<std::size_t>(0, typed.size() - 1)(random)];
}
