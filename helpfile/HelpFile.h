// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GradeLimits.h"

#include <QString>

#include <optional>

// The help file, DataDir + "help.txt": the grade limits and the start window's guidance texts,
// saved as Windows-1251 or as UTF-8 (TextEncoding). Every call opens, reads and closes the file;
// nothing is cached. Failures to open or read it
// and a grade limit that is not a number throw std::runtime_error with the message the user reads.
class HelpFile {
public:
    explicit HelpFile(QString path);

    // The line after the first line equal to marker (a marker on the last line gives an empty
    // text), or none if no line equals it.
    std::optional<QString> FindHelpText(const QString& marker) const;
    // Reads the limits from the section "#1"; without that section they are left as they are.
    void LoadGradeLimits(GradeLimits& limits) const;

private:
    QString path_;
};
