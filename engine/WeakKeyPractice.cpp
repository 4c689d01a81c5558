// SPDX-License-Identifier: GPL-3.0-or-later
#include "WeakKeyPractice.h"

#include "KeyFigures.h"
#include "RecentKeyLog.h"
#include "Rules.h"
#include "WeakKeyDrawing.h"
#include "WindowCaptions.h"

#include <QList>

namespace {

const QString PracticeSuffix = QStringLiteral(" — слабые клавиши");

// The focus keys that the key log's last 30 days call for; none when it holds no readable
// exercise of that stretch.
std::vector<KeyHalf> FocusFromKeyLog(const SourceContext& context, std::span<const std::u16string_view> sets)
{
    KeyFiguresBuilder builder;
    const qint64 since = context.now.toMSecsSinceEpoch() - RecentPractice::Milliseconds;
    const int exercises = RecentKeyLog::ReadBackTo(context.keyLogPath, since,
                                                   [&builder](const KeyLogRecord& record) { builder.add(record); });
    if (exercises == 0)
        return {};
    // The order of the keys does not depend on the grade limits.
    return WeakKeyDrawing::PickFocusKeys(sets, builder.finish({}), context.random);
}

QString ExerciseWindowTitle(std::span<const KeyHalf> focus)
{
    const QString title = QString::fromUtf8(ExerciseWindowCaption) + PracticeSuffix;
    if (focus.empty())
        return title;
    return title + QStringLiteral(": ") + QuotedNames(focus);
}

}  // namespace

std::optional<QString> WeakKeyPractice::startWindowTitle() const
{
    return QString::fromUtf8(StartWindowCaption) + PracticeSuffix;
}

DrawnExercise WeakKeyPractice::draw(const SourceContext& context)
{
    const std::span<const std::u16string_view> sets = ModeSets(context.mode);
    focus_ = WeakKeyDrawing::KeysInSets(chosen_, sets);
    if (focus_.empty())
        focus_ = FocusFromKeyLog(context, sets);
    return {.characters = WeakKeyDrawing::DrawAround(focus_, sets, context.random),
            .title = ExerciseWindowTitle(focus_),
            .marks = {.focus = focus_},
            .layoutWarnings = true};
}

void WeakKeyPractice::describe(KeyLogRecord& line, const SourceContext& /*context*/) const
{
    line.kind = ExerciseKind::WeakKeys;
    line.focus = QList<KeyHalf>(focus_.begin(), focus_.end());
}
