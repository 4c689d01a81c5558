// SPDX-License-Identifier: GPL-3.0-or-later
#include "LayoutStyle.h"

#include <QPaintEngine>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>

namespace {

// The caption starts this far in from the box's left edge.
constexpr int CaptionIndent = 8;

// The rows the caption takes at the top of the box, across its whole width.
QRect captionBand(const QStyleOptionGroupBox& box)
{
    return {box.rect.left(), box.rect.top(), box.rect.width(), box.fontMetrics.height()};
}

QRect captionRect(const QStyleOptionGroupBox& box)
{
    QRect caption = captionBand(box);
    caption.setLeft(caption.left() + CaptionIndent);
    caption.setWidth(box.fontMetrics.size(Qt::TextShowMnemonic, box.text).width());
    return caption;
}

// The frame's top edge runs through the caption's middle; without a caption it is the box's top.
QRect frameRect(const QStyleOptionGroupBox& box)
{
    const int top = box.text.isEmpty() ? 0 : captionBand(box).center().y() - box.rect.top();
    return box.rect.adjusted(0, top, 0, 0);
}

// A label in the box repaints the box under it, ten times a second for the clock: the frame and
// the caption are drawn only where the area being painted, which the paint engine holds in device
// pixels, reaches them.
bool reaches(QPainter& painter, const QRect& area)
{
    const QRegion painted = painter.paintEngine()->systemClip();
    return painted.isEmpty() || painted.intersects(painter.deviceTransform().mapRect(area));
}

bool reachesFrame(QPainter& painter, const QRect& frame)
{
    const QRegion painted = painter.paintEngine()->systemClip();
    const QRect inside = painter.deviceTransform().mapRect(frame.adjusted(2, 2, -2, -2));
    return painted.isEmpty() || !painted.subtracted(inside).isEmpty();
}

// An etched line: a shadow line with a highlight line one pixel below and right of it.
void drawEtchedFrame(QPainter& painter, const QRect& frame, const QPalette& palette)
{
    const QRect line = frame.adjusted(0, 0, -2, -2);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(palette.color(QPalette::Light));
    painter.drawRect(line.translated(1, 1));
    painter.setPen(palette.color(QPalette::Dark));
    painter.drawRect(line);
}

void drawGroupBox(const QStyleOptionGroupBox& box, QPainter& painter, const QWidget* widget)
{
    painter.save();
    const QRect frame = frameRect(box);
    if (reachesFrame(painter, frame))
        drawEtchedFrame(painter, frame, box.palette);
    if (!box.text.isEmpty() && reaches(painter, captionBand(box))) {
        const QRect caption = captionRect(box);
        painter.fillRect(caption, box.palette.window());
        if (widget)
            painter.setFont(widget->font());
        painter.setPen(box.palette.color(QPalette::WindowText));
        painter.drawText(caption, Qt::AlignLeft | Qt::AlignTop | Qt::TextHideMnemonic, box.text);
    }
    painter.restore();
}

}  // namespace

LayoutStyle::LayoutStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void LayoutStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                     const QWidget* widget) const
{
    if (const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option); box && control == CC_GroupBox) {
        drawGroupBox(*box, *painter, widget);
        return;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

QRect LayoutStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                                  const QWidget* widget) const
{
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (!box || control != CC_GroupBox)
        return QProxyStyle::subControlRect(control, option, part, widget);
    switch (part) {
    case SC_GroupBoxLabel:
        return captionRect(*box);
    case SC_GroupBoxFrame:
        return frameRect(*box);
    case SC_GroupBoxContents:
        return frameRect(*box).adjusted(2, 2, -2, -2);
    default:
        return {};
    }
}

QRect LayoutStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    if (element == SE_RadioButtonClickRect)
        return option->rect;
    return QProxyStyle::subElementRect(element, option, widget);
}
