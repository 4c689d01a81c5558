// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyHalfButton.h"

#include "Contrast.h"
#include "CourseTexts.h"
#include "KeyMap.h"
#include "KeyboardPainter.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

namespace {

// A little above the 3:1 a coloured legend needs, so rounding never takes a tint below it.
constexpr double RussianLegendContrast = 3.2;
// Dark blue, so a grade written between two legends is not read as one of them.
constexpr QColor GradeInk{30, 60, 140};
constexpr QColor NoGrade{205, 207, 211};

// Hue 0 (red) at grade 1 to 120 (green) at grade 10, through yellow at 60: the most saturated
// tint of the hue that keeps the red legends readable on it.
QColor GradeTint(int grade)
{
    const int hue = (grade - 1) * 120 / 9;
    int saturation = 150;
    while (saturation > 0 && ContrastRatio(QColor::fromHsv(hue, saturation, 255), LegendInk(Layout::Russian)) < RussianLegendContrast)
        saturation -= 5;
    return QColor::fromHsv(hue, saturation, 255);
}

// The tint of a grade, or of none.
QColor Tint(std::optional<int> grade)
{
    static const std::array<QColor, 10> tints = [] {
        std::array<QColor, 10> all;
        for (int grade = 1; grade <= 10; ++grade)
            all[std::size_t(grade - 1)] = GradeTint(grade);
        return all;
    }();
    return grade ? tints.at(std::size_t(*grade - 1)) : NoGrade;
}

}  // namespace

KeyHalfButton::KeyHalfButton(KeyHalf half, qreal scale, QWidget* parent)
    : QAbstractButton(parent), half_(half), face_(KeyHalfFace::Of(half)), scale_(scale)
{
    setCheckable(true);
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(half.label());
    setFigure(nullptr);
}

void KeyHalfButton::setFigure(const KeyFigure* figure, const KeyMastery* course)
{
    grade_ = figure ? figure->grade : std::nullopt;
    const QString description = CourseTexts::Describe(half_, figure, course);
    setToolTip(description);
    setAccessibleDescription(description);
    update();
}

void KeyHalfButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(rect(), Tint(grade_));
    painter.save();
    // The map's picture scales the canvas from the map's corner.
    painter.translate(-pos());
    painter.scale(scale_, scale_);
    paintOnCanvas(painter);
    painter.restore();
    if (isChecked() || hasFocus()) {
        QPen outline(isChecked() ? QColor(0, 60, 200) : palette().highlight().color(), isChecked() ? 3 : 1);
        painter.setPen(outline);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
    }
}

// The key's legends over the tint, and the grade in its place.
void KeyHalfButton::paintOnCanvas(QPainter& painter) const
{
    PaintKeyLegends(painter, KeyMap::keys()[half_.key]);
    if (!grade_)
        return;
    QPainterPath digits;
    digits.addText(0, 0, KeyHalfFace::GradeFont(), QString::number(*grade_));
    digits.translate(face_.grade.center() - digits.boundingRect().center());
    painter.fillPath(digits, GradeInk);
}
