// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeyHalf.h"
#include "KeyLogRecord.h"
#include "SentenceStages.h"

#include <QString>

#include <map>
#include <optional>
#include <utility>
#include <vector>

// What the key log's text lines tell the text window as it opens, read in one pass from the log's
// end: the latest text line (whose layout and material it opens on), the sentences' recent lines of
// each stage (which open the next stage) and where each of the learner's files was left.
class TextHistory {
public:
    static TextHistory Read(const QString& keyLogPath);
    // Adds a line, each older than those added before, as the log is read back.
    void addOlder(const KeyLogRecord& line);
    // Adds a line just typed, newer than all.
    void addNewer(const KeyLogRecord& line);

    const std::optional<KeyLogRecord>& latest() const { return latest_; }
    // The stage of the layout's sentences the learner has reached: the first whose recent lines do
    // not open the next (SentenceStages::NextStageOpens), the last stage at most.
    int sentenceStage(Layout layout) const;
    // Where the next line of the file of that name and size starts in its prepared text: after the
    // latest line typed of it; 0 for a file never typed.
    qint64 resumeAt(const QString& file, qint64 size) const;

private:
    using StageLines = std::vector<SentenceStages::TypedLine>;
    // The stage's lines, the most recent last, no more than SentenceStages::LinesToOpen.
    StageLines& stageLines(const KeyLogRecord& line);

    std::optional<KeyLogRecord> latest_;
    std::map<std::pair<Layout, int>, StageLines> stages_;
    std::map<std::pair<QString, qint64>, qint64> files_;
};
