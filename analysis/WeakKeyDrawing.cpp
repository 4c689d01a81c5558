// SPDX-License-Identifier: GPL-3.0-or-later
#include "WeakKeyDrawing.h"

#include "Rules.h"

#include <algorithm>
#include <map>
#include <numeric>

namespace WeakKeyDrawing {

namespace {

// Builds the weak-key exercise in two stages. The sets' characters are first reduced to distinct
// key halves and ranked by the learner's figures into a short list of focus keys. The exercise
// then mixes characters of those keys, at randomly picked positions, with characters drawn as the
// mode draws them, under one shared cap on repeats. The caller's random source runs through all
// the stages, so adding, dropping or reordering a draw changes the exercises that a given seed
// yields.
bool Contains(std::span<const KeyHalf> halves, KeyHalf half)
{
    return std::ranges::find(halves, half) != halves.end();
}

// The sets' characters that belong to the focus keys, each once.
std::vector<QChar> FocusCharacters(std::span<const KeyHalf> focus, std::span<const std::u16string_view> sets)
{
    std::vector<QChar> characters;
    for (const std::u16string_view set : sets) {
        for (const char16_t c : set) {
            const std::optional<KeyHalf> half = KeyHalf::Of(QChar(c));
            // A character that belongs to no key half is passed over; repeats are dropped so that
            // a later draw by index is uniform over the characters.
            if (half && Contains(focus, *half) && !std::ranges::count(characters, QChar(c)))
                characters.push_back(QChar(c));
        }
    }
    return characters;
}

// Counts the characters drawn so far and draws again what would stand a fourth time.
class CappedDraw {
public:
    template <class Draw>
    QChar draw(Draw&& once)
    {
        QChar c;
        // Ends only if once() can still give a character below the cap, which DrawAround checks
        // before it draws from the focus.
        do {
            c = once();
        } while (full(c));
        ++counts_[c.unicode()];
        return c;
    }

    bool full(QChar c) const
    {
        // Looked up with find, as operator[] would add a counter for a character merely asked
        // about.
        const auto found = counts_.find(c.unicode());
        return found != counts_.end() && found->second >= PracticeRules::MostRepeats;
    }

private:
    std::map<char16_t, int> counts_;
};

}  // namespace

std::array<bool, ExerciseLength> PickFocusPositions(ExerciseRandom& random)
{
    std::array<int, ExerciseLength> positions{};
    std::iota(positions.begin(), positions.end(), 0);
    std::array<bool, ExerciseLength> picked{};
    // The first steps of a Fisher-Yates shuffle: step i swaps in one of the positions from i on,
    // so no position is picked twice.
    for (int i = 0; i < PracticeRules::FocusPositions; ++i) {
        std::uniform_int_distribution<int> next(i, ExerciseLength - 1);
        std::swap(positions[i], positions[next(random)]);
        picked[positions[i]] = true;
    }
    return picked;
}

std::vector<KeyHalf> HalvesOf(std::span<const std::u16string_view> sets)
{
    std::vector<KeyHalf> halves;
    for (const std::u16string_view set : sets) {
        for (const char16_t c : set) {
            const std::optional<KeyHalf> half = KeyHalf::Of(QChar(c));
            if (half && !Contains(halves, *half))
                halves.push_back(*half);
        }
    }
    return halves;
}

std::vector<KeyHalf> PickFocusKeys(std::span<const std::u16string_view> sets, const KeyFigures& figures,
                                   ExerciseRandom& random)
{
    std::vector<KeyFigure> graded;
    std::vector<KeyHalf> fewPresses;
    for (const KeyHalf half : HalvesOf(sets)) {
        const KeyFigure* figure = figures.find(half);
        // A half without a figure is treated like one whose figure is not graded yet.
        if (figure && figure->graded())
            graded.push_back(*figure);
        else
            fewPresses.push_back(half);
    }
    std::ranges::sort(graded, IsWeaker);
    std::ranges::shuffle(fewPresses, random);
    std::vector<KeyHalf> focus;
    for (const KeyFigure& figure : graded)
        focus.push_back(figure.half);
    focus.insert(focus.end(), fewPresses.begin(), fewPresses.end());
    // The resize can only shorten the list: with three graded halves and ten others, five places
    // go to the three and the first two shuffled ones, while sets of four halves give four keys.
    focus.resize(std::min(focus.size(), PracticeRules::FocusKeys));
    return focus;
}

std::vector<KeyHalf> KeysInSets(std::span<const KeyHalf> chosen, std::span<const std::u16string_view> sets)
{
    const std::vector<KeyHalf> halves = HalvesOf(sets);
    std::vector<KeyHalf> kept;
    std::ranges::copy_if(chosen, std::back_inserter(kept), [&](KeyHalf half) { return Contains(halves, half); });
    return kept;
}

std::array<QChar, ExerciseLength> DrawAround(std::span<const KeyHalf> focus, std::span<const std::u16string_view> sets,
                                             ExerciseRandom& random)
{
    // Returns before any random number is taken, so the mode's own draw sees the source untouched.
    if (focus.empty())
        return DrawModeExercise(sets, random);
    const std::vector<QChar> focusCharacters = FocusCharacters(focus, sets);
    const std::array<bool, ExerciseLength> focusAt = PickFocusPositions(random);
    CappedDraw capped;
    const auto fromFocus = [&] {
        // With no focus characters the upper bound would wrap around; focusLeft is false then, so
        // this is not called.
        std::uniform_int_distribution<std::size_t> index(0, focusCharacters.size() - 1);
        return focusCharacters[index(random)];
    };
    const auto asTheModeDraws = [&] { return DrawModeCharacter(sets, random); };
    std::array<QChar, ExerciseLength> exercise{};
    for (int i = 0; i < ExerciseLength; ++i) {
        // Without this check, a focus draw whose characters are all at the cap would repeat for
        // ever.
        const bool focusLeft = std::ranges::any_of(focusCharacters, [&](QChar c) { return !capped.full(c); });
        // Both kinds of draw count in the same capped, so a focus character that the mode's draw
        // put in uses up its repeats too.
        exercise[i] = focusAt[i] && focusLeft ? capped.draw(fromFocus) : capped.draw(asTheModeDraws);
    }
    return exercise;
}

}  // namespace WeakKeyDrawing
