// SPDX-License-Identifier: GPL-3.0-or-later
#include "LayoutStyle.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>

namespace {

// The caption starts this far in from the box's left edge.
constexpr int CaptionIndent = 8;

QRect captionRect(const QStyleOptionGroupBox& box)
{
    const QSize text = box.fontMetrics.size(Qt::TextShowMnemonic, box.text);
    return {box.rect.left() + CaptionIndent, box.rect.top(), text.width(), box.fontMetrics.height()};
}

// The frame's top edge runs through the caption's middle; without a caption it is the box's top.
QRect frameRect(const QStyleOptionGroupBox& box)
{
    const int top = box.text.isEmpty() ? 0 : captionRect(box).center().y();
    return box.rect.adjusted(0, top, 0, 0);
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
    drawEtchedFrame(painter, frameRect(box), box.palette);
    if (!box.text.isEmpty()) {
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
