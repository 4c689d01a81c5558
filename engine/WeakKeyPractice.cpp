// SPDX-License-Identifier: GPL-3.0-or-later
#include "WeakKeyPractice.h"

#include "WeakKeyDrawing.h"
#include "WindowCaptions.h"

#include <QList>

namespace {

// Draws each weak-key exercise and carries its focus keys into the title, the marks and the key
// log's line. Both draw overloads go through drawAround, which leaves the keys it settled on in
// focus_. describe copies them from there, so it must run after the draw of its exercise and
// before the next one.
const QString PracticeSuffix = QStringLiteral(" — слабые клавиши");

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
    return drawAround(context, [&context] { return PracticeFocus::Read(context.keyLogPath, context.now); });
}

DrawnExercise WeakKeyPractice::draw(const SourceContext& context, PracticeFocus fromKeyLog)
{
    // The move empties the parameter, so drawAround may call this function once at most.
    return drawAround(context, [&fromKeyLog] { return std::move(fromKeyLog); });
}

DrawnExercise WeakKeyPractice::drawAround(const SourceContext& context, const std::function<PracticeFocus()>& fromKeyLog)
{
    const std::span<const std::u16string_view> sets = ModeSets(context.mode);
    // Decided anew at each draw, since the mode may have changed: chosen_ itself stays whole.
    focus_ = WeakKeyDrawing::KeysInSets(chosen_, sets);
    if (focus_.empty())
        focus_ = fromKeyLog().pick(sets, context.random);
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
