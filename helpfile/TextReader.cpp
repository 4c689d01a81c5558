// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextReader.h"

#include "AnsiText.h"

#include <QStringDecoder>

#include <algorithm>
#include <utility>

namespace {

// Walks one byte buffer with a single position that lines and tokens share: after a token,
// readLine gives the rest of the same line. Construction prepares the buffer in a fixed order,
// cutting it at byte 26, settling the encoding, then dropping the byte-order mark and the CRs;
// afterwards only the position moves. Lines are decoded one at a time, while tokens are views of
// the raw bytes.
constexpr QByteArrayView Utf8ByteOrderMark("\xEF\xBB\xBF");

// The cast matters where char is signed: bytes from 0x80 up would be negative there, and Cyrillic
// letters would count as separators.
bool IsTokenSeparator(char byte)
{
    return static_cast<unsigned char>(byte) <= ' ';
}

QByteArray BeforeEndOfFile(QByteArray bytes)
{
    const qsizetype end = bytes.indexOf(TextReader::EndOfFile);
    if (end >= 0)
        bytes.truncate(end);
    return bytes;
}

// Only the file's first character can be its byte-order mark; one at the start of a later line
// is text.
QString DecodeUtf8(QByteArrayView bytes)
{
    // Each line gets a new decoder, which would drop a mark at the start of any line without this
    // flag.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return utf8.decode(bytes);
}

}  // namespace

TextReader::TextReader(QByteArray bytes)
    : TextReader(BeforeEndOfFile(std::move(bytes)), TextEncoding::Windows1251)
{
}

TextReader TextReader::DetectingEncoding(QByteArray bytes)
{
    QByteArray text = BeforeEndOfFile(std::move(bytes));
    const TextEncoding encoding = DetectTextEncoding(text);
    return TextReader(std::move(text), encoding);
}

TextReader::TextReader(QByteArray text, TextEncoding encoding)
    : bytes_(std::move(text)), encoding_(encoding)
{
    if (encoding_ == TextEncoding::Utf8 && bytes_.startsWith(Utf8ByteOrderMark))
        bytes_.remove(0, Utf8ByteOrderMark.size());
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
    const QByteArrayView bytes = QByteArrayView(bytes_).sliced(position_, end - position_);
    const QString line = encoding_ == TextEncoding::Utf8 ? DecodeUtf8(bytes) : AnsiText::Decode(bytes);
    skipRestOfLine();
    return line;
}

std::optional<std::string_view> TextReader::readToken()
{
    const char* const end = bytes_.cend();
    const char* const start = std::find_if_not(bytes_.cbegin() + position_, end, IsTokenSeparator);
    // A longer run is split, not refused: 70 bytes come as a token of 64 and then one of 6.
    const char* const limit = start + std::min<qsizetype>(end - start, MaxTokenLength);
    const char* const stop = std::find_if(start, limit, IsTokenSeparator);
    // The position moves even when no token is found, so trailing blanks are used up and atEnd
    // becomes true.
    position_ = stop - bytes_.cbegin();
    if (start == stop)
        return std::nullopt;
    return std::string_view(start, stop - start);
}

void TextReader::skipRestOfLine()
{
    // A last line without LF ends at the buffer's size, and one more would pass the end, which
    // atEnd tests by equality.
    position_ = std::min(lineEnd() + 1, bytes_.size());
}

qsizetype TextReader::lineEnd() const
{
    const qsizetype lineFeed = bytes_.indexOf('\n', position_);
    return lineFeed < 0 ? bytes_.size() : lineFeed;
}
