// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeyboardMarks.h"
#include "TypedText.h"

#include <QWidget>

#include <optional>

class PictureWidget;
class QLabel;

// The exercise window's keyboard picture, of the same size and key positions, with the hints for
// the next character of a text: the marker on its key, "Shift" on the other hand's Shift, "Rus"
// while the Russian layout is needed and the finger named on the space bar, over the marks of the
// material (finger tints, bumps, focus dots, faded letters, the Russian signs of a Russian text).
class KeyboardHints : public QWidget {
    Q_OBJECT

public:
    explicit KeyboardHints(QWidget* parent = nullptr);

    // Its fixed size, from the keyboard's geometry.
    static QSize Size();

    // The marks of the material, and the hints for the character to type next; none hides them.
    void showHints(const KeyboardMarks& material, std::optional<TypedText::Character> next);

    const KeyboardMarks& marks() const { return marks_; }
    const QWidget* marker() const;
    bool rusShown() const;
    bool shiftShown() const;
    QPoint markerPosition() const;

private:
    PictureWidget* keyboard_;
    PictureWidget* marker_;
    QLabel* rus_;
    QLabel* shift_;
    KeyboardMarks marks_;
};
