// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SentenceStages.h"

#include <QByteArrayView>
#include <QString>

#include <array>
#include <vector>

// A language's sentences by stage, as assets/sentences keeps them: UTF-8, one "STAGE<TAB>sentence"
// a line.
class SentenceList {
public:
    // The sound lines of the bytes, in their order; a line without a stage from 1 to
    // SentenceStages::Count, a tab and a sentence is passed over.
    static SentenceList Parse(QByteArrayView bytes);
    // The list in the file; throws as ReadFileBytes does.
    static SentenceList Load(const QString& path);

    // The sentences of the stage, 1 to SentenceStages::Count.
    const std::vector<QString>& atStage(int stage) const { return stages_[std::size_t(stage - 1)]; }

private:
    std::array<std::vector<QString>, SentenceStages::Count> stages_;
};
