// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the help file reader as the help file, looks up every marker and loads
// the grade limits. The only failures allowed are the reader's own std::runtime_error.
#include "HelpFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <stdexcept>

namespace {

const QString& HelpPath()
{
    static const QTemporaryDir dir;
    static const QString path = dir.filePath(QStringLiteral("help.txt"));
    return path;
}

void WriteHelpFile(const std::uint8_t* data, std::size_t size)
{
    QFile file(HelpPath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        std::abort();
}

// Line ends and the end-of-file byte never reach a text.
bool IsOneLine(const QString& text)
{
    return !text.contains(QChar(u'\n')) && !text.contains(QChar(u'\r')) && !text.contains(QChar(26));
}

void FindEveryText(const HelpFile& help)
{
    for (const char digit : {'1', '2', '3', '4', '5', '6', '7', '8'}) {
        const std::optional<QString> text =
            help.FindHelpText(QStringLiteral("#") + QChar::fromLatin1(digit));
        if (text && !IsOneLine(*text))
            std::abort();
    }
}

void LoadLimits(const HelpFile& help)
{
    std::array<double, 10> limits{};
    try {
        help.LoadGradeLimits(limits);
    } catch (const std::runtime_error&) {
        // A token that is not a number; the limits read so far are kept.
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    WriteHelpFile(data, size);
    const HelpFile help(HelpPath());
    FindEveryText(help);
    LoadLimits(help);
    return 0;
}
