// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileText.h"

#include "TextLines.h"

#include <algorithm>

FileText::FileText(QString name_, qint64 size_, TypedText text_)
    : name(std::move(name_)), size(size_), text(std::move(text_)), lines(TextLines::Break(text.text()))
{
    // The lines hold the text's characters one after another, the spaces at the breaks included.
    qint64 start = 0;
    for (const QString& line : lines) {
        starts.push_back(start);
        start += line.size();
    }
}

qsizetype FileText::lineFrom(qint64 position) const
{
    const auto found = std::ranges::lower_bound(starts, position);
    return found == starts.end() ? 0 : found - starts.begin();
}

std::vector<TypedText::Character> FileText::characters(qsizetype line) const
{
    const auto first = text.characters.begin() + starts[std::size_t(line)];
    return {first, first + lines[line].size()};
}
