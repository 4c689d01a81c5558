// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyMapView.h"

#include "KeyHalfButton.h"
#include "KeyboardPainter.h"
#include "PictureWidget.h"
#include "Rules.h"

namespace {

// The exercise window's keyboard picture, drawn here half as large again, to be read from a
// chair's distance.
constexpr double Scale = 1.5;

// Rounds outwards to whole pixels so that no edge is cut off: a left edge at 1 with width 3
// becomes 1.5 to 6, and the result covers 1 to 6.
QRect Scaled(const QRectF& rect)
{
    return QRectF(rect.topLeft() * Scale, rect.size() * Scale).toAlignedRect();
}

}  // namespace

KeyMapView::KeyMapView(QWidget* parent) : QWidget(parent)
{
    // The size must be fixed before the picture is laid out, as rect() below reads it.
    setFixedSize(Scaled(QRect(QPoint(), KeyboardCanvasSize())).size());
    auto* picture = new PictureWidget([](QPainter& painter, QSize size) { PaintKeyboard(painter, size); }, this);
    picture->setGeometry(rect());
    picture->setAccessibleName(QStringLiteral("Карта клавиш"));
    // Made after the picture, so the buttons lie above it and get the clicks.
    for (const KeyHalf& half : KeyHalf::All()) {
        auto* button = new KeyHalfButton(half, Scale, this);
        button->setGeometry(Scaled(button->face().area));
        connect(button, &KeyHalfButton::toggled, this, [this, button](bool checked) { toggle(button, checked); });
        halves_.append(button);
    }
}

void KeyMapView::setFigures(const KeyFigures& figures, const std::vector<Course>& courses)
{
    // Only the tints and tooltips change here; the halves chosen stay chosen.
    for (KeyHalfButton* button : halves_)
        button->setFigure(figures.find(button->half()), Course::FindOpenKey(courses, button->half()));
}

// A sixth choice is refused: the button goes back unchecked.
void KeyMapView::toggle(KeyHalfButton* button, bool checked)
{
    if (checked && std::size_t(chosen_.size()) == PracticeRules::FocusKeys) {
        // This calls toggle again with checked false; removeOne then finds nothing, as the half
        // was never appended.
        button->setChecked(false);
        return;
    }
    if (checked)
        chosen_.append(button->half());
    else
        chosen_.removeOne(button->half());
    Q_EMIT chosenChanged();
}
