// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the committed data under assets/ in the tests that check it.
#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>

// The lines of a file under assets/, which is UTF-8 text of whole LF-ended lines.
QStringList AssetLines(const QString& path);

// The words offensive.txt marks: a fragment matches anywhere in a word, unless "^" and "$" tie
// it to the word's ends.
QRegularExpression OffensiveWord();
