// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyHalfFace.h"

#include "Fonts.h"
#include "KeyMap.h"
#include "KeyboardPainter.h"

#include <QPainterPath>

#include <algorithm>
#include <optional>
#include <ranges>

namespace {

// From the face's sides to a grade, as far as the Latin legends stand from its left.
constexpr qreal GradeInset = 5;
// The least room between a grade and a legend or the other half, in the canvas's pixels: 1.5 of
// the screen's at the key map's scale.
constexpr qreal Clearance = 1;

QSizeF GradeSize()
{
    QPainterPath widest;
    widest.addText(0, 0, KeyHalfFace::GradeFont(), QStringLiteral("10"));
    return widest.boundingRect().size();
}

bool HasRussianHalf(quint8 key)
{
    return std::ranges::count(KeyHalf::All(), KeyHalf{key, Layout::Russian}) > 0;
}

// The key's face and legends, and the places a grade may take on it.
class KeyFace {
public:
    explicit KeyFace(quint8 key)
        : face_(KeyFaceOnCanvas(KeyMap::keys()[key])), legends_(KeyLegends(KeyMap::keys()[key])), size_(GradeSize())
    {
        const auto baselines = legends_ | std::views::transform(&KeyLegend::baseline);
        upperBaseline_ = std::ranges::min(baselines);
        lowerBaseline_ = std::ranges::max(baselines);
    }

    const QRectF& face() const { return face_; }

    QRectF topRight() const
    {
        return {QPointF(face_.right() - GradeInset - size_.width(), upperBaseline_ - size_.height()), size_};
    }
    // Under a letter, where a sign key has its lower legend; none on a sign key.
    std::optional<QRectF> lowerLeft() const
    {
        if (std::ranges::any_of(legends_, [&](const KeyLegend& legend) {
                return legend.layout == Layout::Latin && legend.baseline == lowerBaseline_;
            }))
            return std::nullopt;
        return QRectF(QPointF(face_.left() + GradeInset, lowerBaseline_ - size_.height()), size_);
    }
    // Halfway between the upper legends' ink and the lower ones'.
    QRectF between() const
    {
        const qreal middle = (inkOn(upperBaseline_).bottom() + inkOn(lowerBaseline_).top()) / 2;
        return {QPointF(face_.left() + GradeInset, middle - size_.height() / 2), size_};
    }
    QRectF rightOfLatinLegends() const
    {
        qreal right = face_.left();
        for (const KeyLegend& legend : legends_) {
            if (legend.layout == Layout::Latin)
                right = std::max(right, legend.ink.right());
        }
        return {QPointF(right + Clearance, upperBaseline_ - size_.height()), size_};
    }

    // Whether a grade there keeps its room from every legend and stays between `left` and `right`.
    bool clear(const std::optional<QRectF>& grade, qreal left, qreal right) const
    {
        if (!grade)
            return false;
        const QRectF room = grade->adjusted(-Clearance, -Clearance, Clearance, Clearance);
        return room.left() >= left && room.right() <= right &&
               std::ranges::none_of(legends_, [&](const KeyLegend& legend) { return legend.ink.intersects(room); });
    }

private:
    // The ink of the legends on a baseline, together.
    QRectF inkOn(qreal baseline) const
    {
        QRectF ink;
        for (const KeyLegend& legend : legends_) {
            if (legend.baseline == baseline)
                ink = ink.united(legend.ink);
        }
        return ink;
    }

    QRectF face_;
    std::vector<KeyLegend> legends_;
    QSizeF size_;
    qreal upperBaseline_ = 0;
    qreal lowerBaseline_ = 0;
};

}  // namespace

KeyHalfFace KeyHalfFace::Of(KeyHalf half)
{
    const KeyFace key(half.key);
    const QRectF& face = key.face();
    if (!HasRussianHalf(half.key)) {
        for (const std::optional<QRectF>& grade : {std::optional(key.topRight()), key.lowerLeft(), std::optional(key.between())}) {
            if (key.clear(grade, face.left(), face.right()))
                return {face, *grade};
        }
        return {face, key.topRight()};
    }
    qreal split = face.center().x();
    QRectF latin = key.rightOfLatinLegends();
    for (const std::optional<QRectF>& grade : {key.lowerLeft(), std::optional(key.between())}) {
        if (key.clear(grade, face.left(), split)) {
            latin = *grade;
            break;
        }
    }
    split = std::max(split, latin.right() + Clearance);
    if (half.layout == Layout::Latin)
        return {QRectF(face.topLeft(), QPointF(split, face.bottom())), latin};
    return {QRectF(QPointF(split, face.top()), face.bottomRight()), key.topRight()};
}

const QFont& KeyHalfFace::GradeFont()
{
    static const QFont font = LayoutFont("Arial", 7, QFont::Bold);
    return font;
}
