// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyLogScanner.h"

#include "KeyLogMembers.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

namespace {

// A JSON text as QJsonDocument gives it: UTF-16, escapes replaced.
using Text = QVarLengthArray<char16_t, 32>;

QStringView View(const Text& text)
{
    return QStringView(text.data(), text.size());
}

// The UTF-8 sequences of two to four bytes: how their first byte is marked, and the least code
// point each may carry (a smaller one is an overlong form).
struct Utf8Sequence {
    unsigned char mask;
    unsigned char marker;
    qsizetype length;
    char32_t least;
};
constexpr std::array<Utf8Sequence, 3> Utf8Sequences{{{0xe0, 0xc0, 2, 0x80}, {0xf0, 0xe0, 3, 0x800}, {0xf8, 0xf0, 4, 0x10000}}};

// A line's values straight from its bytes, as the members' readers take them. Any value it cannot
// give fails the whole scan, even where the member's reader would make do without it: the scanner
// cannot go on from there.
class Scanner {
public:
    explicit Scanner(QByteArrayView line) : next_(line.begin()), end_(line.end()) {}

    std::optional<KeyLogRecord> record();

    std::optional<QStringView> text();
    std::optional<double> number();
    template <typename Item>
    bool list(Item item);

private:
    bool take(char token);
    bool string(Text& text);
    bool escape(Text& text);
    bool utf8(Text& text);
    std::optional<quint32> digits();
    void skipSpace();
    // Fails the scan; false.
    bool fail();

    const char* next_;
    const char* end_;
    Text text_;
    bool failed_ = false;
};

// QJsonDocument ignores unknown members and keeps the last of repeated ones; the scanner leaves
// such a line to it.
std::optional<KeyLogRecord> Scanner::record()
{
    using Reader = KeyLogMembers::Reader<Scanner>;
    Reader reader;
    if (!take('{'))
        return std::nullopt;
    do {
        if (!string(text_) || !take(':'))
            return std::nullopt;
        const KeyLogMembers::Member<Scanner>* member = Reader::Named(View(text_));
        if (!member || !reader.read(*member, *this) || failed_)
            return std::nullopt;
    } while (take(','));
    if (!take('}'))
        return std::nullopt;
    skipSpace();
    return next_ == end_ ? std::move(reader).record() : std::nullopt;
}

std::optional<QStringView> Scanner::text()
{
    if (string(text_))
        return View(text_);
    fail();
    return std::nullopt;
}

std::optional<double> Scanner::number()
{
    if (const std::optional<quint32> value = digits())
        return *value;
    fail();
    return std::nullopt;
}

template <typename Item>
bool Scanner::list(Item item)
{
    if (!take('['))
        return fail();
    if (take(']'))
        return true;
    do {
        if (!item())
            return fail();
    } while (take(','));
    return take(']') || fail();
}

bool Scanner::fail()
{
    failed_ = true;
    return false;
}

// Skips whitespace, then takes the token if it comes next.
bool Scanner::take(char token)
{
    skipSpace();
    if (next_ == end_ || *next_ != token)
        return false;
    ++next_;
    return true;
}

bool Scanner::string(Text& text)
{
    text.clear();
    if (!take('"'))
        return false;
    while (next_ != end_) {
        const auto byte = static_cast<unsigned char>(*next_);
        if (byte == '"') {
            ++next_;
            return true;
        }
        if (byte == '\\') {
            if (!escape(text))
                return false;
        } else if (byte >= 0x80) {
            if (!utf8(text))
                return false;
        } else if (byte >= 0x20) {
            text.append(byte);
            ++next_;
        } else {
            // A raw control character: QJsonDocument decides what it makes of that.
            return false;
        }
    }
    return false;
}

// The escapes JSON defines; QJsonDocument reads any other in a way of its own.
bool Scanner::escape(Text& text)
{
    constexpr std::string_view Letters = "\"\\/bfnrt";
    constexpr std::u16string_view Meanings = u"\"\\/\b\f\n\r\t";
    if (end_ - next_ < 2)
        return false;
    const char letter = next_[1];
    next_ += 2;
    if (const std::size_t simple = Letters.find(letter); simple != std::string_view::npos) {
        text.append(Meanings[simple]);
        return true;
    }
    // \uXXXX gives the unit as it is, a lone surrogate as well, as QJsonDocument does.
    std::uint16_t unit = 0;
    if (letter != 'u' || end_ - next_ < 4)
        return false;
    const auto [end, error] = std::from_chars(next_, next_ + 4, unit, 16);
    if (error != std::errc() || end != next_ + 4)
        return false;
    next_ += 4;
    text.append(unit);
    return true;
}

// One well-formed UTF-8 sequence: no overlong form, no surrogate, nothing beyond U+10FFFF.
bool Scanner::utf8(Text& text)
{
    const auto lead = static_cast<unsigned char>(*next_);
    const auto sequence = std::ranges::find_if(Utf8Sequences, [lead](const Utf8Sequence& s) { return (lead & s.mask) == s.marker; });
    if (sequence == Utf8Sequences.end() || end_ - next_ < sequence->length)
        return false;
    char32_t point = lead & ~sequence->mask;
    for (qsizetype i = 1; i < sequence->length; ++i) {
        const auto continuation = static_cast<unsigned char>(next_[i]);
        if ((continuation & 0xc0) != 0x80)
            return false;
        point = point << 6 | (continuation & 0x3f);
    }
    if (point < sequence->least || point > 0x10ffff || QChar::isSurrogate(point))
        return false;
    next_ += sequence->length;
    if (QChar::requiresSurrogates(point)) {
        text.append(QChar::highSurrogate(point));
        text.append(QChar::lowSurrogate(point));
    } else {
        text.append(char16_t(point));
    }
    return true;
}

// Digits alone, with no leading zero, nine at most: enough for every number the trainer writes.
std::optional<quint32> Scanner::digits()
{
    skipSpace();
    constexpr qsizetype MaxDigits = 9;
    const char* const first = next_;
    quint32 value = 0;
    while (next_ != end_ && *next_ >= '0' && *next_ <= '9' && next_ - first < MaxDigits)
        value = value * 10 + quint32(*next_++ - '0');
    if (next_ == first || (*first == '0' && next_ - first > 1))
        return std::nullopt;
    return value;
}

void Scanner::skipSpace()
{
    while (next_ != end_ && (*next_ == ' ' || *next_ == '\t' || *next_ == '\n' || *next_ == '\r'))
        ++next_;
}

}  // namespace

std::optional<KeyLogRecord> KeyLogScanner::Scan(QByteArrayView line)
{
    if (line.size() > KeyLogMembers::MaxLength)
        return std::nullopt;
    return Scanner(line).record();
}
