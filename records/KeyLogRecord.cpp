// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyLogRecord.h"

#include "CourseLayout.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <string_view>

namespace {
// Turns modes, kinds and text materials into the key log's words and back, and derives times and
// wrong presses from a record's list of presses. The name tables are indexed by enum value in both
// directions, so their order must follow the enumerators. ModeWord joins a mode's name to a kind's
// suffix, and reading splits them again.
const std::array<QString, 4> ModeNames{QStringLiteral("lat"), QStringLiteral("rus"), QStringLiteral("spec"),
                                       QStringLiteral("mix")};
// By ExerciseKind.
constexpr std::array<std::u16string_view, ExerciseKinds> KindSuffixes{u"", u"+weak", u"+course", u"+text"};
// By TextMaterial.
const std::array<QString, 3> MaterialNames{QStringLiteral("слова"), QStringLiteral("предложения"), QStringLiteral("файл")};

// The text program types one layout's text: the mode of that layout's letters.
bool KindHasMode(ExerciseKind kind, ExerciseMode mode)
{
    // CourseLayout gives a layout for Latin and Russian only, so "mix+text" is refused.
    return kind != ExerciseKind::Text || CourseLayout(mode).has_value();
}
}  // namespace

QString ModeName(ExerciseMode mode)
{
    return ModeNames.at(std::size_t(mode));
}

std::optional<ExerciseMode> ModeNamed(QStringView name)
{
    for (std::size_t i = 0; i < ModeNames.size(); ++i) {
        if (ModeNames[i] == name)
            return ExerciseMode(i);
    }
    return std::nullopt;
}

QString ModeWord::text() const
{
    const std::u16string_view suffix = KindSuffixes.at(std::size_t(kind));
    return ModeName(mode).append(QStringView(suffix));
}

// The plain kind's empty suffix comes first and fits every word: the others are tried before it.
std::optional<ModeWord> ModeWord::Read(QStringView text)
{
    // The index is unsigned: it is compared before it is decremented, so the loop ends after 0
    // without wrapping.
    for (std::size_t kind = KindSuffixes.size(); kind-- > 0;) {
        if (text.endsWith(KindSuffixes[kind])) {
            // "rus+weak" loses its five-character suffix and leaves "rus"; an unknown ending fits
            // only the empty suffix, and the whole word then fails as a mode name.
            const std::optional<ExerciseMode> mode = ModeNamed(text.chopped(qsizetype(KindSuffixes[kind].size())));
            if (!mode || !KindHasMode(ExerciseKind(kind), *mode))
                return std::nullopt;
            return ModeWord{*mode, ExerciseKind(kind)};
        }
    }
    return std::nullopt;
}

qint64 KeyLogRecord::totalMilliseconds() const
{
    // The qint64 start value keeps the sum in 64 bits.
    return std::accumulate(keys.begin(), keys.end(), qint64(0),
                           [](qint64 sum, const KeyPress& press) { return sum + press.milliseconds; });
}

double KeyLogRecord::secondsPerCharacter() const
{
    // Fifteen presses of 6000 ms in all give 6000 / 15000 = 0.4.
    return double(totalMilliseconds()) / double(1000 * keys.size());
}

double KeyLogRecord::secondsPerPressAfterFirst() const
{
    // Presses of 0, 300 and 500 ms give 800 / 2000 = 0.4; a single press would divide by zero
    // here.
    return keys.size() > 1 ? double(totalMilliseconds()) / double(1000 * (keys.size() - 1)) : secondsPerCharacter();
}

int KeyLogRecord::wrongPresses() const
{
    // Backspace, Enter and Escape count too when typed for another character.
    return int(std::ranges::count_if(keys, [](const KeyPress& press) { return press.typed != press.shown; }));
}

bool HoldsPresses(ExerciseKind kind, qsizetype presses)
{
    return kind == ExerciseKind::Text ? presses >= 1 : presses == ExerciseLength;
}

QString TextMaterialName(TextMaterial material)
{
    return MaterialNames.at(std::size_t(material));
}

std::optional<TextMaterial> TextMaterialNamed(QStringView name)
{
    const auto found = std::ranges::find(MaterialNames, name);
    // The position found is the enum value: "файл" at 2 is File.
    return found == MaterialNames.end() ? std::nullopt : std::optional<TextMaterial>(TextMaterial(found - MaterialNames.begin()));
}
