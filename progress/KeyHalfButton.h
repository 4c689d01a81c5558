// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeyFigures.h"
#include "KeyHalfFace.h"
#include "KeyMastery.h"

#include <QAbstractButton>

// One half of a key on the key map: tinted by its grade from red (1) through yellow to green (10),
// grey with too few presses, its legends written again over the tint and the grade written small
// where it touches no legend, so that colour is not its only sign. The tints are light enough for
// the black legends and the grade to read at 4.5:1 and the red legends at 3:1. It tells its
// figures as tooltip and accessible description, and checks when clicked: a key chosen for
// practice, outlined.
class KeyHalfButton : public QAbstractButton {
    Q_OBJECT

public:
    // `scale` is the map's: its pixels to one of the keyboard picture's canvas.
    KeyHalfButton(KeyHalf half, qreal scale, QWidget* parent);

    KeyHalf half() const { return half_; }
    const KeyHalfFace& face() const { return face_; }
    // The course's verdict, where a course has the key open, joins its figures in the tooltip.
    void setFigure(const KeyFigure* figure, const KeyMastery* course = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintOnCanvas(QPainter& painter) const;

    KeyHalf half_;
    KeyHalfFace face_;
    qreal scale_;
    std::optional<int> grade_;
};
