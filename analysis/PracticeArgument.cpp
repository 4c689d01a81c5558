// SPDX-License-Identifier: GPL-3.0-or-later
#include "PracticeArgument.h"

#include "CourseOrder.h"

#include <algorithm>

namespace {

// "rus" or "lat"
QString LayoutWord(Layout layout)
{
    return layout == Layout::Latin ? QStringLiteral("lat") : QStringLiteral("rus");
}

std::optional<Layout> LayoutNamed(QStringView word)
{
    // Compares with what LayoutWord writes, so both directions share one spelling; case matters.
    for (const Layout layout : {Layout::Latin, Layout::Russian}) {
        if (word == LayoutWord(layout))
            return layout;
    }
    return std::nullopt;
}

}  // namespace

QString WeakKeysArgument(std::span<const KeyHalf> chosen)
{
    // No chosen keys gives the bare option, without the equals sign.
    if (chosen.empty())
        return WeakKeysOption;
    QString keys;
    for (const KeyHalf& half : chosen)
        keys += half.spelling();
    return WeakKeysOption + u'=' + keys;
}

QString CourseArgument(std::optional<CourseStart> start)
{
    if (!start)
        return CourseOption;
    const QString layout = CourseOption + u'=' + LayoutWord(start->layout);
    return start->from ? layout + u':' + start->from->name() : layout;
}

std::optional<CourseStart> ParseCourseStart(QStringView value)
{
    const qsizetype colon = value.indexOf(u':');
    // Without a colon the whole value must name the layout; in "rus:п" the colon is at 3, so "rus"
    // is taken.
    const std::optional<Layout> layout = LayoutNamed(value.first(colon < 0 ? value.size() : colon));
    if (!layout)
        return std::nullopt;
    if (colon < 0)
        return CourseStart{*layout, std::nullopt};
    const QStringView name = value.sliced(colon + 1);
    // The name must be exactly one character, so "rus:" and "rus:пр" both end with no key and are
    // refused, not read as a plain "rus".
    const std::optional<KeyHalf> key = name.size() == 1 ? KeyHalf::Named(name.front(), *layout) : std::nullopt;
    // A key the layout has is still refused if the course order lacks it.
    if (!key || !std::ranges::count(CourseOrder::Keys(*layout), *key))
        return std::nullopt;
    return CourseStart{*layout, key};
}
