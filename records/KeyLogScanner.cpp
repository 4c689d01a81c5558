// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyLogScanner.h"

#include "KeyLogLine.h"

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

class Scanner {
public:
    explicit Scanner(QByteArrayView line) : next_(line.begin()), end_(line.end()) {}

    std::optional<KeyLogRecord> record();

private:
    struct Member {
        QStringView name;
        bool (Scanner::*read)(KeyLogRecord&);
        bool required;
    };
    static const std::array<Member, 5> Members;

    bool member(KeyLogRecord& record, unsigned& seen);
    bool stamp(KeyLogRecord& record);
    bool focus(KeyLogRecord& record);
    bool keys(KeyLogRecord& record);
    bool mode(KeyLogRecord& record);
    bool version(KeyLogRecord& record);
    std::optional<KeyPress> press();

    bool take(char token);
    bool string(Text& text);
    bool escape(Text& text);
    bool utf8(Text& text);
    std::optional<quint32> number();
    void skipSpace();

    const char* next_;
    const char* end_;
    Text text_;
};

const std::array<Scanner::Member, 5> Scanner::Members{{
    {u"at", &Scanner::stamp, true},
    {u"focus", &Scanner::focus, false},
    {u"keys", &Scanner::keys, true},
    {u"mode", &Scanner::mode, true},
    {u"v", &Scanner::version, true},
}};

std::optional<KeyLogRecord> Scanner::record()
{
    KeyLogRecord record;
    unsigned seen = 0;
    if (!take('{'))
        return std::nullopt;
    do {
        if (!member(record, seen))
            return std::nullopt;
    } while (take(','));
    if (!take('}'))
        return std::nullopt;
    skipSpace();
    for (std::size_t i = 0; i < Members.size(); ++i) {
        if (Members[i].required && !(seen & 1u << i))
            return std::nullopt;
    }
    return next_ == end_ ? std::optional<KeyLogRecord>(std::move(record)) : std::nullopt;
}

// QJsonDocument keeps the last of repeated members; the scanner leaves such a line to it.
bool Scanner::member(KeyLogRecord& record, unsigned& seen)
{
    if (!string(text_) || !take(':'))
        return false;
    const auto known = std::ranges::find(Members, View(text_), &Member::name);
    if (known == Members.end())
        return false;
    const unsigned bit = 1u << (known - Members.begin());
    if (seen & bit)
        return false;
    seen |= bit;
    return (this->*known->read)(record);
}

bool Scanner::stamp(KeyLogRecord& record)
{
    const std::optional<KeyLogLine::Stamp> stamp = string(text_) ? KeyLogLine::ReadStamp(View(text_)) : std::nullopt;
    if (!stamp)
        return false;
    record.at = stamp->at;
    record.offsetFromUtc = stamp->offsetFromUtc;
    return true;
}

bool Scanner::focus(KeyLogRecord& record)
{
    if (!take('['))
        return false;
    if (take(']'))
        return true;
    do {
        if (!string(text_))
            return false;
        record.focus.append(QString::fromUtf16(text_.data(), text_.size()));
    } while (take(','));
    return take(']');
}

bool Scanner::keys(KeyLogRecord& record)
{
    if (!take('['))
        return false;
    for (qsizetype i = 0; i < ExerciseLength; ++i) {
        const std::optional<KeyPress> press = i == 0 || take(',') ? this->press() : std::nullopt;
        if (!press)
            return false;
        record.keys[i] = *press;
    }
    return take(']');
}

std::optional<KeyPress> Scanner::press()
{
    Text shown;
    Text typed;
    if (!take('[') || !string(shown) || !take(',') || !string(typed) || !take(','))
        return std::nullopt;
    const std::optional<quint32> milliseconds = number();
    if (!milliseconds || !take(']'))
        return std::nullopt;
    return KeyLogLine::ReadPress(View(shown), View(typed), *milliseconds);
}

bool Scanner::mode(KeyLogRecord& record)
{
    const std::optional<KeyLogLine::Mode> mode = string(text_) ? KeyLogLine::ReadMode(View(text_)) : std::nullopt;
    if (!mode)
        return false;
    record.mode = mode->mode;
    record.weak = mode->weak;
    return true;
}

bool Scanner::version(KeyLogRecord&)
{
    return number() == 1u;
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
std::optional<quint32> Scanner::number()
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
    if (line.size() > KeyLogLine::MaxLength)
        return std::nullopt;
    return Scanner(line).record();
}
