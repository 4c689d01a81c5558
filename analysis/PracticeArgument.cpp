// SPDX-License-Identifier: GPL-3.0-or-later
#include "PracticeArgument.h"

QChar LayoutLetter(Layout layout)
{
    return layout == Layout::Latin ? u'l' : u'r';
}

std::optional<Layout> LayoutOfLetter(QChar letter)
{
    for (const Layout layout : {Layout::Latin, Layout::Russian}) {
        if (letter == LayoutLetter(layout))
            return layout;
    }
    return std::nullopt;
}

QString WeakKeysArgument(std::span<const KeyHalf> chosen)
{
    if (chosen.empty())
        return WeakKeysOption;
    QString keys;
    for (const KeyHalf& half : chosen)
        keys += LayoutLetter(half.layout) + QString(half.name());
    return WeakKeysOption + u'=' + keys;
}
