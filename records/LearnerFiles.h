// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The learner's files in the folder the trainer runs in, which the progress window reads too.
namespace LearnerFiles {
inline const QString HelpFile = QStringLiteral("help.txt");
inline const QString ResultsLog = QStringLiteral("Rezyltat.txt");
inline const QString KeyLog = QStringLiteral("Klavishi.jsonl");
inline const QString Clip = QStringLiteral("Cool.avi");
}  // namespace LearnerFiles
