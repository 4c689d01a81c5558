// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyLogRecord.h"

#include <array>
#include <numeric>

namespace {
const std::array<QString, 4> ModeNames{QStringLiteral("lat"), QStringLiteral("rus"), QStringLiteral("spec"),
                                       QStringLiteral("mix")};
}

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

qint64 KeyLogRecord::totalMilliseconds() const
{
    return std::accumulate(keys.begin(), keys.end(), qint64(0),
                           [](qint64 sum, const KeyPress& press) { return sum + press.milliseconds; });
}
