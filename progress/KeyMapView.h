// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Course.h"
#include "KeyFigures.h"

#include <QList>
#include <QWidget>

class KeyHalfButton;

// The exercise window's keyboard, painted by the same code, with each key's Latin half (left) and
// Russian half (right) tinted by its grade; a key without Russian characters is tinted whole. Up
// to five halves can be chosen by clicking them.
class KeyMapView : public QWidget {
    Q_OBJECT

public:
    explicit KeyMapView(QWidget* parent = nullptr);

    // The courses begun tell their open keys' verdicts in the halves' tooltips.
    void setFigures(const KeyFigures& figures, const std::vector<Course>& courses = {});
    // The halves chosen, in the order they were chosen.
    const QList<KeyHalf>& chosen() const { return chosen_; }
    QList<KeyHalfButton*> halves() const { return halves_; }

Q_SIGNALS:
    void chosenChanged();

private:
    void toggle(KeyHalfButton* half, bool checked);

    QList<KeyHalfButton*> halves_;
    QList<KeyHalf> chosen_;
};
