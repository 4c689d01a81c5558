// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

// Fusion, with the two things the window layouts assume from the desktop they were drawn on:
// a group box's etched frame runs through the middle of its caption, which stands on the window's
// background at the box's top-left corner, so children keep the layout's coordinates from that
// corner; and a radio button reacts to the mouse over the whole rectangle it is given, not only
// over its circle and text.
class LayoutStyle : public QProxyStyle {
public:
    LayoutStyle();

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override;
};
