// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TypedText.h"

#include <QString>
#include <QStringList>

#include <vector>

// A learner's file prepared to be typed: its text as the keyboard types it, in lines, each with
// where it starts in that text; the file known by its name without its folder and its size.
struct FileText {
    QString name;
    qint64 size = 0;
    TypedText text;
    QStringList lines;
    std::vector<qint64> starts;

    FileText(QString name, qint64 size, TypedText text);
    // The first line that starts at the position or after it; the first line of all when none does,
    // so a text typed to its end starts over.
    qsizetype lineFrom(qint64 position) const;
    // The line's characters, each in its layout.
    std::vector<TypedText::Character> characters(qsizetype line) const;
};
