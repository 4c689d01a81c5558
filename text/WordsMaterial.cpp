// SPDX-License-Identifier: GPL-3.0-or-later
#include "WordsMaterial.h"

#include "Course.h"
#include "CourseLayout.h"
#include "CourseOrder.h"
#include "LetterPairs.h"
#include "OffensiveWords.h"
#include "PracticeFocus.h"
#include "PseudoWords.h"

#include <QDir>

// Turns the key log into words to type. The constructor reads the log once, filling the course and
// the practice and pair tallies in the same pass, then settles the focus keys, the faded keys and
// the word choice. Drawing a line afterwards changes none of this and uses the stored focus.
QString WordListFile(const QString& dataFolder, Layout layout)
{
    return QDir(dataFolder).filePath(layout == Layout::Russian ? QStringLiteral("words/russian.txt")
                                                               : QStringLiteral("words/english.txt"));
}

QString OffensiveWordsFile(const QString& dataFolder)
{
    return QDir(dataFolder).filePath(QStringLiteral("words/offensive.txt"));
}

WordsMaterial::WordsMaterial(const QString& dataFolder, Layout layout, const QString& keyLogPath, const QDateTime& now,
                             const GradeLimits& gradeLimits)
    : layout_(layout), list_(WordList::Load(WordListFile(dataFolder, layout)))
{
    const ExerciseMode mode = LayoutMode(layout);
    // The course's reading of the key log hands the practice and the pairs the recent stretch.
    PracticeFocus practice;
    LetterPairsBuilder pairs;
    const Course course = Course::Read(keyLogPath, layout, now, gradeLimits, std::nullopt,
                                       [&](const KeyLogRecord& exercise) {
                                           practice.add(exercise);
                                           // Practice takes in each record handed over, while the
                                           // pairs count only those of this layout's mode.
                                           if (exercise.mode == mode)
                                               pairs.add(exercise);
                                       });
    // The layout's whole key order stays open unless a course under way narrows it below.
    std::span<const KeyHalf> open = CourseOrder::Keys(layout);
    if (course.begun() && !course.passed()) {
        open = course.openKeys();
        focusKeys_ = course.focusKeys();
        const std::span<const KeyHalf> closed = course.closedKeys();
        // Copied, as a span owns nothing and course ends with the constructor.
        fadedKeys_.assign(closed.begin(), closed.end());
    } else {
        ExerciseRandom random(std::random_device{}());
        focusKeys_ = practice.pick(ModeSets(mode), random);
        for (const LetterPairFigure& pair : pairs.finish())
            focus_.pairs.append(pair.letters);
    }
    focus_.letters = LettersOf(focusKeys_);
    choice_ = std::make_unique<WordChoice>(list_, LettersOf(open),
                                           PseudoWords(list_, OffensiveWords::Load(OffensiveWordsFile(dataFolder))));
}

QString WordsMaterial::drawLine(ExerciseRandom& random) const
{
    // join puts spaces only between words, so the last word's is added here; even an empty draw
    // gives a line of one character.
    return choice_->drawLine(focus_, random).join(u' ') + u' ';
}
