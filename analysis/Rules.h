// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <cstddef>

// The numbers the learner's rules go by, each named once: the key and letter-pair figures, when a
// key is mastered, the course, where the course places a learner, and the weak-key practice. The
// trainer, the progress window and their texts quote them from here. An exercise's own numbers, its length and
// the errors it may hold and count, are the logs' and stand in records/ (ExerciseLength.h,
// ExerciseAccepted.h); the grade limits are the learner's, in help.txt.

inline constexpr qint64 MillisecondsPerDay = 24LL * 60 * 60 * 1000;

// The recent days of the key log the learner's keys are judged over: the weak-key practice picks
// its keys from them, the course judges mastery over them, and the progress window offers them as
// a period of its own.
namespace RecentPractice {
inline constexpr int Days = 30;
inline constexpr qint64 Milliseconds = Days * MillisecondsPerDay;
}  // namespace RecentPractice

// Which presses a key's figures count, and from how many they grade it.
namespace KeyFigureRules {
// A press slower than 5 s is a pause, not typing, and is not counted.
inline constexpr quint32 SlowestCounted = 5000;
// A key is graded from this many counted presses on.
inline constexpr int GradedFrom = 5;
}  // namespace KeyFigureRules

// Which letter pairs the key page tells.
namespace LetterPairRules {
// Presses a pair needs to be told.
inline constexpr int CountedFrom = 5;
// Pairs told at most, the slowest.
inline constexpr std::size_t Told = 5;
}  // namespace LetterPairRules

// When a key counts as mastered: the course opens the next key by it, and the progress window
// tells the learner by the same rule. The presses judged are a key's last counted ones in the key
// log's recent days, presses of every mode alike.
namespace MasteryRules {
// The presses judged: a key's last this many.
inline constexpr int WindowPresses = 20;
// Among them at least this many...
inline constexpr int LeastPresses = 10;
// ...at most this many wrong...
inline constexpr int MostWrong = 1;
// ...and their weakness graded at least this under help.txt's limits.
inline constexpr int LeastGrade = 7;
}  // namespace MasteryRules

// How the course opens its keys and draws its exercises.
namespace CourseRules {
// The next key opens after this many exercises at one level, whatever the keys show.
inline constexpr int ExercisesToOpen = 10;
// Besides the newest open key, at most this many focus keys.
inline constexpr std::size_t MoreFocusKeys = 2;
// No character of an exercise stands more than this many times in a row...
inline constexpr int MostInARow = 2;
// ...nor more than this many times in all: the four keys open at the start fill fifteen places.
inline constexpr int MostRepeats = 6;
}  // namespace CourseRules

// How far the key log places a learner ahead of the course's level.
namespace PlacementRules {
// Keys typed too few times to judge (and not shown weak) passed over at most on the way to a
// mastered one. The plain Russian set has no capital Ы, Ь or Ъ: a plain drill gives those keys
// about half the presses of the others.
inline constexpr int MostPassedOver = 3;
}  // namespace PlacementRules

// How the weak-key practice draws its exercises; the course draws around its focus keys as often.
namespace PracticeRules {
// The focus keys an exercise is drawn around: the practice picks them, the learner chooses up to
// this many.
inline constexpr std::size_t FocusKeys = 5;
// Positions of the fifteen that draw from the focus keys' characters.
inline constexpr int FocusPositions = 5;
// No character stands more often than this in one of the practice's exercises.
inline constexpr int MostRepeats = 3;
}  // namespace PracticeRules
