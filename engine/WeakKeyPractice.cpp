// SPDX-License-Identifier: GPL-3.0-or-later
#include "WeakKeyPractice.h"

#include "KeyFigures.h"
#include "PracticeRules.h"
#include "RecentKeyLog.h"
#include "WeakKeyDrawing.h"
#include "WindowCaptions.h"

#include <QStringList>

namespace {

const QString PracticeSuffix = QStringLiteral(" — слабые клавиши");

// The focus keys that the key log's last 30 days call for; none when it holds no readable
// exercise of that stretch.
std::vector<KeyHalf> FocusFromKeyLog(const QString& keyLogPath, std::span<const std::u16string_view> sets,
                                     const QDateTime& now, ExerciseRandom& random)
{
    KeyFiguresBuilder builder;
    const qint64 since = now.toMSecsSinceEpoch() - PracticeRules::PeriodMilliseconds;
    const int exercises =
        RecentKeyLog::ReadBackTo(keyLogPath, since, [&builder](const KeyLogRecord& record) { builder.add(record); });
    if (exercises == 0)
        return {};
    // The order of the keys does not depend on the grade limits.
    return WeakKeyDrawing::PickFocusKeys(sets, builder.finish({}), random);
}

}  // namespace

WeakKeyPractice::Exercise WeakKeyPractice::draw(const QString& keyLogPath, ExerciseMode mode, const QDateTime& now,
                                                ExerciseRandom& random) const
{
    const std::span<const std::u16string_view> sets = ModeSets(mode);
    std::vector<KeyHalf> focus = WeakKeyDrawing::KeysInSets(chosen_, sets);
    if (focus.empty())
        focus = FocusFromKeyLog(keyLogPath, sets, now, random);
    Exercise exercise{std::move(focus)};
    exercise.characters = WeakKeyDrawing::DrawAround(exercise.focus, sets, random);
    return exercise;
}

QString WeakKeyPractice::StartWindowTitle()
{
    return QString::fromUtf8(StartWindowCaption) + PracticeSuffix;
}

QString WeakKeyPractice::ExerciseWindowTitle(std::span<const KeyHalf> focus)
{
    const QString title = QString::fromUtf8(ExerciseWindowCaption) + PracticeSuffix;
    if (focus.empty())
        return title;
    return title + QStringLiteral(": ") + QuotedNames(focus);
}
