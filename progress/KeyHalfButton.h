// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeyFigures.h"

#include <QAbstractButton>

// One half of a key on the key map: tinted by its grade from red (1) through yellow to green (10),
// grey with too few presses, the grade written small on it so that colour is not its only sign.
// It tells its figures as tooltip and accessible description, and checks when clicked: a key
// chosen for practice, outlined.
class KeyHalfButton : public QAbstractButton {
    Q_OBJECT

public:
    KeyHalfButton(KeyHalf half, QWidget* parent);

    KeyHalf half() const { return half_; }
    void setFigure(const KeyFigure* figure);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    KeyHalf half_;
    std::optional<int> grade_;
};
