// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyLogRecord.h"

#include <array>
#include <numeric>
#include <string_view>

namespace {
// Indexed by ExerciseMode: ModeName and ModeNamed both cast between position and enumerator, so
// the order must stay that of the enum.
const std::array<QString, 4> ModeNames{QStringLiteral("lat"), QStringLiteral("rus"), QStringLiteral("spec"),
                                       QStringLiteral("mix")};
// By ExerciseKind.
constexpr std::array<std::u16string_view, 3> KindSuffixes{u"", u"+weak", u"+course"};
}  // namespace

QString ModeName(ExerciseMode mode)
{
    // at() throws std::out_of_range for a value beyond the enumerators.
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
    // Counts 2, 1, 0: the test lowers the unsigned index before the body uses it, so it stops
    // without wrapping into the table.
    for (std::size_t kind = KindSuffixes.size(); kind-- > 0;) {
        if (text.endsWith(KindSuffixes[kind])) {
            // "rus+weak" does not end in "+course" but does in "+weak"; chopping those 5
            // characters leaves "rus", hence Russian and WeakKeys.
            const std::optional<ExerciseMode> mode = ModeNamed(text.chopped(qsizetype(KindSuffixes[kind].size())));
            return mode ? std::optional<ModeWord>(ModeWord{*mode, ExerciseKind(kind)}) : std::nullopt;
        }
    }
    return std::nullopt;
}

qint64 KeyLogRecord::totalMilliseconds() const
{
    // The qint64 start value sets the type std::accumulate sums in.
    return std::accumulate(keys.begin(), keys.end(), qint64(0),
                           [](qint64 sum, const KeyPress& press) { return sum + press.milliseconds; });
}
