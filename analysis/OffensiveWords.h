// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <vector>

// The fragments that make a word offensive, as assets/words/offensive.txt keeps them: UTF-8, one
// lower-case fragment a line. A fragment matches anywhere in a word, unless a leading "^" ties it
// to the word's start or a trailing "$" to its end ("^сука$" is that word alone).
class OffensiveWords {
public:
    static OffensiveWords Parse(QByteArrayView bytes);
    // The fragments in the file; throws as ReadFileBytes does.
    static OffensiveWords Load(const QString& path);

    bool IsOffensive(QStringView word) const;

private:
    struct Fragment {
        QString letters;
        bool atStart = false;
        bool atEnd = false;
    };
    std::vector<Fragment> fragments_;
};
