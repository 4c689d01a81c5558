// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyMapView.h"

#include "KeyHalfButton.h"
#include "KeyMap.h"
#include "KeyboardPainter.h"
#include "PictureWidget.h"
#include "PracticeRules.h"

namespace {

// The exercise window's keyboard picture, drawn here half as large again, to be read from a
// chair's distance.
constexpr double Scale = 1.5;

QRect Scaled(const QRect& rect)
{
    return QRectF(rect.x() * Scale, rect.y() * Scale, rect.width() * Scale, rect.height() * Scale).toAlignedRect();
}

// A key's face in the picture, split at its middle when the key has a Russian half.
QRect FaceOf(KeyHalf half)
{
    const QRect face = KeyFaceOnCanvas(KeyMap::keys()[half.key]);
    const bool split = std::ranges::find(KeyHalf::All(), KeyHalf{half.key, Layout::Russian}) != KeyHalf::All().end();
    if (!split)
        return face;
    const int leftWidth = face.width() / 2;
    return half.layout == Layout::Latin ? face.adjusted(0, 0, leftWidth - face.width(), 0) : face.adjusted(leftWidth, 0, 0, 0);
}

}  // namespace

KeyMapView::KeyMapView(QWidget* parent) : QWidget(parent)
{
    setFixedSize(Scaled(QRect(QPoint(), KeyboardCanvasSize())).size());
    auto* picture = new PictureWidget([](QPainter& painter, QSize size) { PaintKeyboard(painter, size); }, this);
    picture->setGeometry(rect());
    picture->setAccessibleName(QStringLiteral("Карта клавиш"));
    for (const KeyHalf& half : KeyHalf::All()) {
        auto* button = new KeyHalfButton(half, this);
        button->setGeometry(Scaled(FaceOf(half)));
        connect(button, &KeyHalfButton::toggled, this, [this, button](bool checked) { toggle(button, checked); });
        halves_.append(button);
    }
}

void KeyMapView::setFigures(const KeyFigures& figures)
{
    for (KeyHalfButton* button : halves_)
        button->setFigure(figures.find(button->half()));
}

// A sixth choice is refused: the button goes back unchecked.
void KeyMapView::toggle(KeyHalfButton* button, bool checked)
{
    if (checked && std::size_t(chosen_.size()) == PracticeRules::FocusKeys) {
        button->setChecked(false);
        return;
    }
    if (checked)
        chosen_.append(button->half());
    else
        chosen_.removeOne(button->half());
    Q_EMIT chosenChanged();
}
