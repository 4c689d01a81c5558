// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextArguments.h"

// Sorts the arguments into a file, a refusal or neither: no argument and a bare "--text" leave
// both members unset.
TextArguments TextArguments::Parse(const QStringList& arguments)
{
    TextArguments parsed;
    const QString option = QStringLiteral("--text");
    const QString withFile = option + u'=';
    if (arguments.size() > 1) {
        parsed.refusal = QStringLiteral("PaltsebegText: можно указать только один параметр: --text=ФАЙЛ");
    } else if (arguments.size() == 1 && arguments.front().startsWith(withFile) && arguments.front().size() > withFile.size()) {
        // Only a non-empty name gets here; "--text=" with nothing after it falls through to the
        // next branch and is refused as unknown.
        parsed.textFile = arguments.front().sliced(withFile.size());
    } else if (arguments.size() == 1 && arguments.front() != option) {
        parsed.refusal = QStringLiteral("PaltsebegText: неизвестный параметр «%1»; допустим только --text=ФАЙЛ").arg(arguments.front());
    }
    return parsed;
}
