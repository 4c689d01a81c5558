// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeyHalf.h"
#include "ModeDraw.h"
#include "SentenceList.h"

#include <QString>
#include <QStringList>

// The project's sentences of a layout to type, a sentence at a time, of the stage chosen.
class SentencesMaterial {
public:
    // Throws as ReadFileBytes does when the shipped sentences cannot be read.
    SentencesMaterial(const QString& dataFolder, Layout layout);

    Layout layout() const { return layout_; }
    // A sentence of the stage drawn at random, in lines as TextLines::Break makes them.
    QStringList drawLines(int stage, ExerciseRandom& random) const;

private:
    Layout layout_;
    SentenceList list_;
};
