// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The text program's command line: nothing, "--text" (as the launcher passes it on) or
// "--text=FILE", the learner's file to open on, as given.
struct TextArguments {
    std::optional<QString> textFile;
    // Why the command line is refused, as the program says it on standard error; empty when it is not.
    QString refusal;

    static TextArguments Parse(const QStringList& arguments);
};
