// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeyHalf.h"

#include <QString>

#include <optional>
#include <span>

// The trainer's option for the weak-key practice, which the progress window passes it too.
inline const QString WeakKeysOption = QStringLiteral("--weak-keys");

// A chosen key's layout, as its letter in the list of keys: l for Latin, r for Russian.
QChar LayoutLetter(Layout layout);
std::optional<Layout> LayoutOfLetter(QChar letter);

// The argument that asks for the practice: "--weak-keys", or around chosen keys "--weak-keys=rжl;".
QString WeakKeysArgument(std::span<const KeyHalf> chosen);
