// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextLines.h"

namespace TextLines {

// Takes one line at a time off the front of the view until at most LineLength characters remain as
// the last.
QStringList Break(QStringView text)
{
    QStringList lines;
    while (text.size() > LineLength) {
        const qsizetype space = text.first(LineLength).lastIndexOf(u' ');
        // A space at index 59 gives 60 characters, at index 0 one, so each pass shortens the text.
        const qsizetype length = space < 0 ? LineLength - 1 : space + 1;
        lines.append(text.first(length).toString());
        text = text.sliced(length);
    }
    if (!text.isEmpty())
        lines.append(text.toString());
    return lines;
}

}  // namespace TextLines
