// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyHalfButton.h"

#include "KeyTexts.h"

#include <QPainter>

namespace {

constexpr int TintAlpha = 150;

// The tint of a grade, or grey for none.
QColor GradeColour(std::optional<int> grade)
{
    if (!grade)
        return QColor(150, 152, 156, TintAlpha);
    // Hue 0 (red) at grade 1 to 120 (green) at grade 10, through yellow at 60.
    return QColor::fromHsv((*grade - 1) * 120 / 9, 220, 235, TintAlpha);
}

}  // namespace

KeyHalfButton::KeyHalfButton(KeyHalf half, QWidget* parent) : QAbstractButton(parent), half_(half)
{
    setCheckable(true);
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(half.label());
    setFigure(nullptr);
}

void KeyHalfButton::setFigure(const KeyFigure* figure)
{
    grade_ = figure ? figure->grade : std::nullopt;
    const QString description = KeyTexts::Describe(half_, figure);
    setToolTip(description);
    setAccessibleDescription(description);
    update();
}

void KeyHalfButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), GradeColour(grade_));
    if (grade_) {
        QFont small = font();
        small.setPixelSize(std::max(8, height() / 4));
        small.setBold(true);
        painter.setFont(small);
        painter.setPen(QColor(20, 20, 20));
        painter.drawText(rect().adjusted(0, 1, -2, 0), Qt::AlignRight | Qt::AlignTop, QString::number(*grade_));
    }
    if (isChecked() || hasFocus()) {
        QPen outline(isChecked() ? QColor(0, 60, 200) : palette().highlight().color(), isChecked() ? 3 : 1);
        painter.setPen(outline);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
    }
}
