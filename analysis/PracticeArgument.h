// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeyHalf.h"

#include <QString>

#include <optional>
#include <span>

// The trainer's options for the weak-key practice and the course, which the progress window passes
// it too.
inline const QString WeakKeysOption = QStringLiteral("--weak-keys");
inline const QString CourseOption = QStringLiteral("--course");

// The argument that asks for the practice: "--weak-keys", or around chosen keys, each as it spells
// itself, "--weak-keys=rжl;".
QString WeakKeysArgument(std::span<const KeyHalf> chosen);

// Where the course opens: with the layout's mode chosen, and with a key from the level at which
// that key is the newest.
struct CourseStart {
    Layout layout = Layout::Russian;
    std::optional<KeyHalf> from;

    friend bool operator==(const CourseStart&, const CourseStart&) = default;
};

// The argument that asks for the course: "--course", "--course=rus", or from a key "--course=rus:п",
// the key named as the course's order names it.
QString CourseArgument(std::optional<CourseStart> start);
// The start that the value after "--course=" spells: "rus", "lat", "rus:п", "lat:f"; none for
// another layout, a key outside the layout's course order, or anything more.
std::optional<CourseStart> ParseCourseStart(QStringView value);
