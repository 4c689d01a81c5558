// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GradeLimits.h"
#include "KeyHalf.h"
#include "ModeDraw.h"
#include "WordChoice.h"
#include "WordList.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <vector>

// The words of a layout to type, as the key log calls for them: where it holds a course of that
// layout not yet passed, words of the course's open letters around its focus keys, the letters not
// open yet faded on the keyboard; otherwise words of all letters around the five weakest keys and
// the slowest letter pairs.
class WordsMaterial {
public:
    // Throws as ReadFileBytes does when the shipped word lists cannot be read.
    WordsMaterial(const QString& dataFolder, Layout layout, const QString& keyLogPath, const QDateTime& now,
                  const GradeLimits& gradeLimits);

    Layout layout() const { return layout_; }
    // One line of words, each followed by its space.
    QString drawLine(ExerciseRandom& random) const;
    // The keys the lines dwell on, dotted on the keyboard, and the keys faded there.
    const std::vector<KeyHalf>& focusKeys() const { return focusKeys_; }
    const std::vector<KeyHalf>& fadedKeys() const { return fadedKeys_; }

private:
    Layout layout_;
    WordList list_;
    std::unique_ptr<WordChoice> choice_;
    WordFocus focus_;
    std::vector<KeyHalf> focusKeys_;
    std::vector<KeyHalf> fadedKeys_;
};

// The shipped file of the layout's words, and of the fragments no word may hold, in the data folder.
QString WordListFile(const QString& dataFolder, Layout layout);
QString OffensiveWordsFile(const QString& dataFolder);
