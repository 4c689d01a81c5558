// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyboardHints.h"

#include "AccessibleRoles.h"
#include "FingerHint.h"
#include "Fonts.h"
#include "KeyMap.h"
#include "KeyMarkerPainter.h"
#include "KeyboardGeometry.h"
#include "KeyboardMarksShown.h"
#include "KeyboardPainter.h"
#include "PictureWidget.h"
#include "TextKey.h"

#include <QLabel>

using namespace KeyboardGeometry;

namespace {

// The widget's corner in the exercise window's coordinates: the marker of a digit-row key stands
// above the picture's canvas, so the widget starts there.
constexpr QPoint Origin{0, DigitRowTop};
constexpr QSize MarkerSize{37, 40};

QPoint Placed(int left, int top)
{
    return QPoint(left, top) - Origin;
}

// A hint a screen reader announces as it shows, as the exercise window's are.
QLabel* HintLabel(const QString& text, int pixelSize, QColor color, QPoint at, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(LayoutFont("MS Sans Serif", pixelSize, QFont::Bold));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    label->adjustSize();
    label->move(at);
    label->hide();
    SetAccessibleRole(label, QAccessible::Notification);
    return label;
}

}  // namespace

KeyboardHints::KeyboardHints(QWidget* parent)
    : QWidget(parent),
      // No copy of the keyboard is kept: a press repaints the few keys under the marker's old and
      // new places, and the window holds a third of a megabyte less.
      keyboard_(new PictureWidget([](QPainter& p, QSize size) { PaintKeyboard(p, size); }, this,
                                  PictureWidget::Keeping::Nothing)),
      rus_(HintLabel(QStringLiteral("Rus"), 19, QColor(0, 0, 255), Placed(93, 256), this)),
      shift_(HintLabel(QStringLiteral("Shift"), 21, QColor(255, 60, 60), Placed(LeftShiftLabelLeft, ShiftLabelTop), this))
{
    marker_ = new PictureWidget(PaintKeyMarker, this);
    keyboard_->setGeometry({Placed(PictureLeft, PictureTop), QSize(PictureWidth, PictureHeight)});
    keyboard_->setAccessibleName(QStringLiteral("Клавиатура"));
    SetAccessibleRole(keyboard_, QAccessible::Graphic);
    marker_->resize(MarkerSize);
    marker_->setAccessibleName(QStringLiteral("Рамка"));
    SetAccessibleRole(marker_, QAccessible::Graphic);
    marker_->hide();
    setFixedSize(Size());
}

QSize KeyboardHints::Size()
{
    return QSize(PictureLeft + PictureWidth + PictureLeft, PictureTop + PictureHeight - DigitRowTop);
}

void KeyboardHints::showHints(const KeyboardMarks& material, std::optional<TypedText::Character> next)
{
    KeyboardMarks marks = material;
    const std::optional<TextKey> found = next ? TextKey::Of(next->character, next->layout) : std::nullopt;
    const TextKey key = found.value_or(TextKey{});
    marker_->setVisible(key.key.has_value());
    shift_->setVisible(key.shift);
    rus_->setVisible(key.rus);
    if (key.key) {
        const KeyboardKey& face = KeyMap::keys()[*key.key];
        marker_->move(Placed(face.left, face.top));
        marks.fingerHint = FingerHint(*key.key, key.shift);
        const int shiftLeft = face.shiftHand() == Hand::Left ? LeftShiftLabelLeft : RightShiftLabelLeft;
        shift_->move(Placed(shiftLeft, ShiftLabelTop));
    } else if (found) {
        marks.fingerHint = QStringLiteral("большой палец");
    }
    marker_->setAccessibleDescription(marks.fingerHint);
    ShowKeyboardMarks(*keyboard_, marks_, marks);
    marks_ = marks;
}

const QWidget* KeyboardHints::marker() const
{
    return marker_;
}

bool KeyboardHints::rusShown() const
{
    return !rus_->isHidden();
}

bool KeyboardHints::shiftShown() const
{
    return !shift_->isHidden();
}

QPoint KeyboardHints::markerPosition() const
{
    return marker_->pos() + Origin;
}
