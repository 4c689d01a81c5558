// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpFile.h"

#include "FileBytes.h"
#include "HelpSections.h"
#include "NumberToken.h"
#include "TextReader.h"

#include <stdexcept>
#include <utility>

namespace {

// The user may save the help file in an editor as Windows-1251 or as UTF-8.
TextReader ReadHelpFile(const QString& path)
{
    return TextReader::DetectingEncoding(ReadFileBytes(path));
}

// Reads up to and including the first line equal to marker; false if there is none.
bool SkipPastMarker(TextReader& reader, const QString& marker)
{
    while (!reader.atEnd()) {
        if (reader.readLine() == marker)
            return true;
    }
    return false;
}

// None if the token is not a number; the end of the file reads as 0.
std::optional<double> ReadLimit(TextReader& reader)
{
    const std::optional<std::string_view> token = reader.readToken();
    return token ? ParseNumberToken(*token) : 0.0;
}

}  // namespace

HelpFile::HelpFile(QString path) : path_(std::move(path)) {}

std::optional<QString> HelpFile::FindHelpText(const QString& marker) const
{
    TextReader reader = ReadHelpFile(path_);
    if (!SkipPastMarker(reader, marker))
        return std::nullopt;
    return reader.readLine();
}

void HelpFile::LoadGradeLimits(GradeLimits& limits) const
{
    TextReader reader = ReadHelpFile(path_);
    if (!SkipPastMarker(reader, QString::fromLatin1(HelpSections::Limits)))
        return;
    for (double& limit : limits) {
        const std::optional<double> number = ReadLimit(reader);
        // A limit that is not a number becomes 0, not the digits before the fault: "0.8s" would
        // otherwise become a limit of 8 seconds.
        limit = number.value_or(0.0);
        if (!number)
            throw std::runtime_error("Invalid numeric input");
        reader.skipRestOfLine();
    }
}
