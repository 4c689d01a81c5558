// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextHistory.h"

#include "CourseLayout.h"
#include "RecentKeyLog.h"

namespace {

SentenceStages::TypedLine Typed(const KeyLogRecord& line)
{
    return {int(line.keys.size()), line.wrongPresses()};
}

bool IsFileLine(const KeyLogRecord& line)
{
    return line.text == TextMaterial::File && line.file && line.size && line.from;
}

}  // namespace

TextHistory TextHistory::Read(const QString& keyLogPath)
{
    TextHistory history;
    RecentKeyLog::ReadBackTo(keyLogPath, 0, [&history](const KeyLogRecord& line) { history.addOlder(line); });
    return history;
}

TextHistory::StageLines& TextHistory::stageLines(const KeyLogRecord& line)
{
    return stages_[{*CourseLayout(line.mode), *line.stage}];
}

void TextHistory::addOlder(const KeyLogRecord& line)
{
    if (line.kind != ExerciseKind::Text || !line.text)
        return;
    if (!latest_)
        latest_ = line;
    if (line.text == TextMaterial::Sentences && line.stage) {
        StageLines& lines = stageLines(line);
        if (lines.size() < std::size_t(SentenceStages::LinesToOpen))
            lines.insert(lines.begin(), Typed(line));
    }
    if (IsFileLine(line))
        files_.try_emplace({*line.file, *line.size}, *line.from + line.keys.size());
}

void TextHistory::addNewer(const KeyLogRecord& line)
{
    if (line.kind != ExerciseKind::Text || !line.text)
        return;
    latest_ = line;
    if (line.text == TextMaterial::Sentences && line.stage) {
        StageLines& lines = stageLines(line);
        lines.push_back(Typed(line));
        if (lines.size() > std::size_t(SentenceStages::LinesToOpen))
            lines.erase(lines.begin());
    }
    if (IsFileLine(line))
        files_[{*line.file, *line.size}] = *line.from + line.keys.size();
}

int TextHistory::sentenceStage(Layout layout) const
{
    int stage = FirstSentenceStage;
    while (stage < LastSentenceStage) {
        const auto lines = stages_.find({layout, stage});
        if (lines == stages_.end() || !SentenceStages::NextStageOpens(lines->second))
            break;
        ++stage;
    }
    return stage;
}

qint64 TextHistory::resumeAt(const QString& file, qint64 size) const
{
    const auto found = files_.find({file, size});
    return found == files_.end() ? 0 : found->second;
}
