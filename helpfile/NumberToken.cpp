// SPDX-License-Identifier: GPL-3.0-or-later
#include "NumberToken.h"

#include <algorithm>
#include <charconv>

namespace {

// Reads a number in two passes: a check of the form over the whole token, then std::from_chars for
// the value. SignEnd and DigitsEnd return the index where their part stops, so HasNumberForm walks
// the token by handing each end to the next part. The form check is needed because from_chars
// alone would also take words such as "inf" and "nan".
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsSign(char c)
{
    return c == '+' || c == '-';
}

// Where the run of digits that starts at `from` ends.
std::size_t DigitsEnd(std::string_view text, std::size_t from)
{
    return std::find_if_not(text.begin() + from, text.end(), IsDigit) - text.begin();
}

std::size_t SignEnd(std::string_view text, std::size_t from)
{
    return from < text.size() && IsSign(text[from]) ? from + 1 : from;
}

bool HasNumberForm(std::string_view token)
{
    const std::size_t integerStart = SignEnd(token, 0);
    std::size_t end = DigitsEnd(token, integerStart);
    std::size_t digits = end - integerStart;
    if (end < token.size() && token[end] == '.') {
        const std::size_t fractionEnd = DigitsEnd(token, end + 1);
        digits += fractionEnd - (end + 1);
        end = fractionEnd;
    }
    // "5." and ".5" each count one digit and go on; an empty token, "+" and "." count none and
    // stop here.
    if (digits == 0)
        return false;
    if (end < token.size() && (token[end] == 'E' || token[end] == 'e')) {
        const std::size_t exponentStart = SignEnd(token, end + 1);
        end = DigitsEnd(token, exponentStart);
        // An exponent needs a digit of its own, so "1e" and "1e+" are refused.
        if (end == exponentStart)
            return false;
    }
    return end == token.size();
}

}  // namespace

std::optional<double> ParseNumberToken(std::string_view token)
{
    if (!HasNumberForm(token))
        return std::nullopt;
    // from_chars never looks at the locale, but it takes no plus sign.
    if (token.front() == '+')
        token.remove_prefix(1);
    double value = 0;
    // The form check has ruled out an empty token, so what is left here holds at least one digit;
    // "1e999" has the form but fails as out of range.
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (error != std::errc() || end != token.data() + token.size())
        return std::nullopt;
    return value;
}
