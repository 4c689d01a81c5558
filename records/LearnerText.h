// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TypedText.h"

#include <QByteArray>
#include <QString>

#include <optional>

// A text of the learner's own, read from the file they chose, never written: UTF-8 with or without
// a byte-order mark, or Windows-1251, told apart as the help file is; its lines joined by spaces and
// made what the keyboard types (TypedText). Byte 26 ends it, as it ends every text file the program
// reads. A file that cannot be a text to type gives one sentence
// that the window shows instead.
struct LearnerText {
    // Larger files are refused before they are read whole.
    static constexpr qint64 MaxFileBytes = 10 * 1024 * 1024;

    std::optional<TypedText> text;
    // Empty when there is a text.
    QString failure;

    static LearnerText Read(const QString& path);
    // The file's content, already in memory.
    static LearnerText FromBytes(const QByteArray& bytes);
};
