// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CourseHistory.h"
#include "GradeLimits.h"
#include "KeyHalf.h"
#include "KeyLogRecord.h"
#include "KeyMastery.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <optional>
#include <span>
#include <vector>

// What a course exercise opens: the next key, or at the last level the end of the course.
struct CourseOpening {
    // None: the course is passed.
    std::optional<KeyHalf> key;

    // As the key log's member "opened" spells it: "rы", or "все" for the passed course.
    QString spelled() const;
};

// A layout's course as the key log leaves it: the level the next START finds, its keys, and what an
// exercise typed at that level opens. The trainer's course and the progress window both ask it.
class Course {
public:
    // The level is found from the key log alone, in this order:
    // 1. the level of the layout's latest course line, one more if that line opened a key ("все"
    //    there: the course is passed); CourseOrder::FirstOpen without a course line;
    // 2. one more if that line opened nothing, and every open key is mastered now or
    //    CourseRules::ExercisesToOpen course lines stand at that level (at the last level: passed);
    // 3. further by what the key log shows of the keys not open yet (CoursePlacement::PlacedLevel),
    //    so an experienced typist starts ahead.
    // A level the learner chose is taken as it is instead, ahead of the log or behind it, even
    // where the course was passed; the key log still tells the mastery and the lines at that level.
    // `inPeriod`: see CourseHistory::Read.
    static Course Read(const QString& keyLogPath, Layout layout, const QDateTime& now,
                       const GradeLimits& gradeLimits, std::optional<int> chosenLevel = std::nullopt,
                       const std::function<void(const KeyLogRecord&)>& inPeriod = {});

    Layout layout() const { return layout_; }
    // Whether the key log holds a course line of the layout.
    bool begun() const { return history_.latest.has_value(); }
    // The number of open keys: CourseOrder::FirstOpen up to the layout's number of keys.
    int level() const { return level_; }
    bool passed() const { return passed_; }
    // The first level() keys of the course's order.
    std::span<const KeyHalf> openKeys() const;
    // The last key opened.
    KeyHalf newestKey() const { return openKeys().back(); }
    // The rest of the course's order, not open yet: the keyboard picture fades them.
    std::span<const KeyHalf> closedKeys() const;
    // The key the course opens next; none once every key is open.
    std::optional<KeyHalf> nextKey() const;
    // The open keys not mastered, in the course's order, each with what keeps it from being so.
    std::vector<KeyMastery> notMastered() const;
    // The key's mastery where it is open; null for a key not open.
    const KeyMastery* openKey(KeyHalf half) const;
    // The key's mastery in whichever of the courses has it open; null where none does.
    static const KeyMastery* FindOpenKey(const std::vector<Course>& courses, KeyHalf half);
    // The keys an exercise is drawn around: see CourseDrawing::PickFocusKeys.
    std::vector<KeyHalf> focusKeys() const;

    // What an exercise just typed at this level opens, its presses counted with the key log's: the
    // next key where every open key is mastered now or it is the level's CourseRules::ExercisesToOpen-th
    // exercise; the end of the course where that holds at the last level, and ever after.
    std::optional<CourseOpening> openedBy(const KeyLogRecord& exercise) const;

private:
    Course(Layout layout, CourseHistory history, const GradeLimits& gradeLimits, std::optional<int> chosenLevel);
    // The level the key log leaves, by the rules above.
    void findLevel();

    bool allMastered(const MasteryWindow& window) const;
    KeyMastery mastery(const MasteryWindow& window, KeyHalf half) const;
    // Opens the next key, or passes the course at the last level.
    void openNext();

    Layout layout_;
    CourseHistory history_;
    GradeLimits gradeLimits_;
    int level_;
    bool passed_ = false;
    std::vector<KeyMastery> open_;
};
