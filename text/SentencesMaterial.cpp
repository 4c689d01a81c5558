// SPDX-License-Identifier: GPL-3.0-or-later
#include "SentencesMaterial.h"

#include "TextLines.h"

#include <QDir>

// Loads the one sentence list its layout needs at construction; each draw then picks from that
// list by stage and breaks the sentence into lines.
SentencesMaterial::SentencesMaterial(const QString& dataFolder, Layout layout)
    : layout_(layout),
      list_(SentenceList::Load(QDir(dataFolder).filePath(layout == Layout::Russian ? QStringLiteral("sentences/russian.txt")
                                                                                   : QStringLiteral("sentences/english.txt"))))
{
}

QStringList SentencesMaterial::drawLines(int stage, ExerciseRandom& random) const
{
    const std::vector<QString>& sentences = list_.atStage(stage);
    if (sentences.empty())
        return {};
    // Both bounds are inclusive, hence size - 1, which would wrap round for an empty stage had it
    // not returned above.
    std::uniform_int_distribution<std::size_t> pick(0, sentences.size() - 1);
    return TextLines::Break(sentences[pick(random)]);
}
