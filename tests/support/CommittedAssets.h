// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the committed data under assets/ in the tests that check it.
#pragma once

#include "OffensiveWords.h"

#include <QString>
#include <QStringList>

// The lines of a file under assets/, which is UTF-8 text of whole LF-ended lines.
QStringList AssetLines(const QString& path);

// The fragments of offensive.txt, each checked to be a lower-case word of one alphabet with its
// anchors, read by the program's own reader.
OffensiveWords CommittedOffensiveWords();
