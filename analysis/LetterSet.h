// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QStringView>

#include <algorithm>
#include <bitset>
#include <concepts>
#include <ranges>

// Letters one after another, as a QString or a word read in place from a list.
template <typename Word>
concept Letters = std::ranges::input_range<Word> && std::same_as<std::ranges::range_value_t<Word>, QChar>;

// A set of characters with a look-up as cheap as an index, for filtering tens of thousands of
// words by their letters.
class LetterSet {
public:
    LetterSet() = default;
    explicit LetterSet(QStringView letters)
    {
        for (const QChar c : letters)
            bits_.set(c.unicode());
    }

    bool contains(QChar c) const { return bits_.test(c.unicode()); }
    bool containsAll(const Letters auto& word) const
    {
        return std::ranges::all_of(word, [this](QChar c) { return contains(c); });
    }
    bool containsAny(const Letters auto& word) const
    {
        return std::ranges::any_of(word, [this](QChar c) { return contains(c); });
    }
    bool empty() const { return bits_.none(); }

private:
    std::bitset<0x10000> bits_;
};
