// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeyHalf.h"

#include <QString>

#include <span>

// The trainer's options for the weak-key practice and the course, which the progress window passes
// it too.
inline const QString WeakKeysOption = QStringLiteral("--weak-keys");
inline const QString CourseOption = QStringLiteral("--course");

// The argument that asks for the practice: "--weak-keys", or around chosen keys, each as it spells
// itself, "--weak-keys=rжl;".
QString WeakKeysArgument(std::span<const KeyHalf> chosen);
