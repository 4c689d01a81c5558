// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextHistory.h"

#include "CourseLayout.h"
#include "KeyLogLine.h"
#include "RecentKeyLog.h"

#include <string>
#include <string_view>

namespace {

// Rebuilds from the key log where the learner stands and keeps it current as lines are typed. Read
// walks the log from the newest line to the oldest, so addOlder lets the first value found stand
// and puts stage lines in front, while addNewer overwrites and appends. Both fill the same maps,
// which sentenceStage and resumeAt query, so older lines have to be added before newer ones.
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
    // Every text line holds its mode word, and the trainer's lines, most of a long log, hold neither:
    // they are passed over unparsed, as the whole log is read for the files' and stages' latest lines.
    const std::string russian = ModeWord{ExerciseMode::Russian, ExerciseKind::Text}.text().toStdString();
    const std::string latin = ModeWord{ExerciseMode::Latin, ExerciseKind::Text}.text().toStdString();
    TextHistory history;
    RecentKeyLog::ReadLinesBack(keyLogPath, [&](QByteArrayView bytes) {
        const std::string_view line(bytes.data(), std::size_t(bytes.size()));
        if (line.find(russian) == std::string_view::npos && line.find(latin) == std::string_view::npos)
            return true;
        if (const std::optional<KeyLogRecord> record = KeyLogLine::Parse(bytes))
            history.addOlder(*record);
        return true;
    });
    return history;
}

TextHistory::StageLines& TextHistory::stageLines(const KeyLogRecord& line)
{
    // The caller must have checked that line.stage is set; a pair of layout and stage not seen
    // before gets an empty list.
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
        // Once the list is full, lines further back are passed over, as only the latest count.
        if (lines.size() < std::size_t(SentenceStages::LinesToOpen))
            lines.insert(lines.begin(), Typed(line));
    }
    // try_emplace leaves an existing entry alone, since it came from a newer line. A line that
    // starts at 120 and has 40 presses resumes at 160.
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
    // Climbs one stage at a time and stops at the first with no lines or with lines that do not
    // open the next, so lines of a later stage alone do not raise the result.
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
