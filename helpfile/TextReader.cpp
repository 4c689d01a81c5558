// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextReader.h"

#include "AnsiText.h"

#include <algorithm>
#include <utility>

namespace {

bool IsTokenSeparator(char byte)
{
    return static_cast<unsigned char>(byte) <= ' ';
}

}  // namespace

TextReader::TextReader(QByteArray bytes) : bytes_(std::move(bytes))
{
    const qsizetype end = bytes_.indexOf(EndOfFile);
    if (end >= 0)
        bytes_.truncate(end);
    // A CR before LF belongs to the line end and a lone CR is not text, so no CR is ever text.
    bytes_.removeIf([](char byte) { return byte == '\r'; });
}

bool TextReader::atEnd() const
{
    return position_ == bytes_.size();
}

QString TextReader::readLine()
{
    const qsizetype end = lineEnd();
    const QString line = AnsiText::Decode(QByteArrayView(bytes_).sliced(position_, end - position_));
    skipRestOfLine();
    return line;
}

std::optional<std::string_view> TextReader::readToken()
{
    const char* const end = bytes_.cend();
    const char* const start = std::find_if_not(bytes_.cbegin() + position_, end, IsTokenSeparator);
    const char* const limit = start + std::min<qsizetype>(end - start, MaxTokenLength);
    const char* const stop = std::find_if(start, limit, IsTokenSeparator);
    position_ = stop - bytes_.cbegin();
    if (start == stop)
        return std::nullopt;
    return std::string_view(start, stop - start);
}

void TextReader::skipRestOfLine()
{
    position_ = std::min(lineEnd() + 1, bytes_.size());
}

qsizetype TextReader::lineEnd() const
{
    const qsizetype lineFeed = bytes_.indexOf('\n', position_);
    return lineFeed < 0 ? bytes_.size() : lineFeed;
}
