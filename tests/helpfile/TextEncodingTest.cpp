// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextEncoding.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

namespace {

// Checks DetectTextEncoding against a table of byte strings, each with the one encoding expected
// for the whole text. The table expects UTF-8 only where every sequence is well formed and there
// is a byte order mark or a character beyond ASCII. Empty and plain ASCII texts, and texts with a
// single malformed sequence, are expected as Windows-1251. Each row runs as a test of its own, and
// its name serves both as the test's suffix and as the value printed on failure.
struct EncodingCase {
    const char* name;
    // Points into string literals, which outlive the tests. A view made from a bare literal ends
    // at its first zero byte, so a row with a zero byte inside has to pass its length, as
    // AsciiControlCharacters does with 4.
    std::string_view bytes;
    TextEncoding expected;
};

void PrintTo(const EncodingCase& c, std::ostream* out)
{
    *out << c.name;
}

class DetectsTextEncoding : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(DetectsTextEncoding, OfTheWholeText)
{
    const EncodingCase& c = GetParam();
    EXPECT_EQ(DetectTextEncoding(QByteArrayView(c.bytes.data(), qsizetype(c.bytes.size()))), c.expected);
}

constexpr TextEncoding Ansi = TextEncoding::Windows1251;
constexpr TextEncoding Utf8 = TextEncoding::Utf8;

// "Привет" in Windows-1251 and in UTF-8.
#define ANSI_PRIVET "\xcf\xf0\xe8\xe2\xe5\xf2"
// Six two-byte characters: the first, d0 9f, gives (0x10 << 6) | 0x1f = U+041F. As a macro it
// joins the literals beside it. Put before a malformed tail, it shows that six good characters do
// not outweigh one bad sequence.
#define UTF8_PRIVET "\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82"
#define BOM "\xef\xbb\xbf"

// Many rows stand in pairs on either side of a limit: f4 8f bf bf is U+10FFFF and f4 90 80 80
// would be U+110000; ed 9f bf is U+D7FF and ed a0 80 would be U+D800. A hex escape takes in every
// hex digit after it, so "\xb9" "1" must stay two literals. GoogleTest needs each name unique and
// free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Texts, DetectsTextEncoding,
    ::testing::Values(
        EncodingCase{"Empty", "", Ansi},
        EncodingCase{"Ascii", "#1\r\n0.8\r\n#2\r\nHello\r\n", Ansi},
        EncodingCase{"AsciiControlCharacters", std::string_view("\0\x01\x1a\x7f", 4), Ansi},
        EncodingCase{"Windows1251Russian", "#2\r\n" ANSI_PRIVET "\r\n", Ansi},
        // Upper-case letters are lead bytes, but never followed by continuation bytes.
        EncodingCase{"Windows1251Capitals", "\xcf\xd0\xc8\xc2\xc5\xd2", Ansi},
        EncodingCase{"Windows1251YoAndNumeroSign", "\xb8\xe6 \xb9" "1", Ansi},
        // The rare Windows-1251 text that is also valid UTF-8 ("Г©" is "é") reads as UTF-8.
        EncodingCase{"Windows1251ThatIsValidUtf8", "\xc3\xa9", Utf8},
        EncodingCase{"Utf8Russian", "#2\r\n" UTF8_PRIVET "\r\n", Utf8},
        EncodingCase{"Utf8WithBom", BOM "#2\r\n" UTF8_PRIVET "\r\n", Utf8},
        EncodingCase{"BomAlone", BOM, Utf8},
        EncodingCase{"BomBeforeAscii", BOM "#2\r\nHello\r\n", Utf8},
        EncodingCase{"BomBeforeWindows1251", BOM "#2\r\n" ANSI_PRIVET "\r\n", Ansi},
        EncodingCase{"ThreeAndFourByteForms", "\xe2\x82\xac \xf0\x9f\x98\x80", Utf8},
        EncodingCase{"LargestCodePoint", "\xf4\x8f\xbf\xbf", Utf8},
        EncodingCase{"LastBeforeSurrogates", "\xed\x9f\xbf", Utf8},
        EncodingCase{"Noncharacter", "\xef\xbf\xbe", Utf8},
        EncodingCase{"ReplacementCharacter", "\xef\xbf\xbd", Utf8},
        EncodingCase{"OverlongTwoBytes", UTF8_PRIVET "\xc0\xaf", Ansi},
        EncodingCase{"OverlongTwoBytesC1", UTF8_PRIVET "\xc1\xbf", Ansi},
        EncodingCase{"OverlongThreeBytes", UTF8_PRIVET "\xe0\x9f\xbf", Ansi},
        EncodingCase{"OverlongFourBytes", UTF8_PRIVET "\xf0\x8f\xbf\xbf", Ansi},
        EncodingCase{"HighSurrogate", UTF8_PRIVET "\xed\xa0\x80", Ansi},
        EncodingCase{"LowSurrogate", UTF8_PRIVET "\xed\xbf\xbf", Ansi},
        EncodingCase{"SurrogatePairEncodedApart", "\xed\xa0\xbd\xed\xb8\x80", Ansi},
        EncodingCase{"BeyondLargestCodePoint", UTF8_PRIVET "\xf4\x90\x80\x80", Ansi},
        EncodingCase{"LeadByteF5", UTF8_PRIVET "\xf5\x80\x80\x80", Ansi},
        EncodingCase{"LeadByteFF", UTF8_PRIVET "\xff", Ansi},
        EncodingCase{"CutShortAtTheEnd", UTF8_PRIVET "\xd0", Ansi},
        EncodingCase{"ThreeByteFormCutShortAtTheEnd", UTF8_PRIVET "\xe2\x82", Ansi},
        EncodingCase{"CutShortBeforeLineEnd", UTF8_PRIVET "\xd0\r\n", Ansi},
        EncodingCase{"LoneContinuationByte", UTF8_PRIVET "\x80", Ansi},
        EncodingCase{"BomCutShort", "\xef\xbb" "#2", Ansi}),
    [](const ::testing::TestParamInfo<EncodingCase>& info) { return std::string(info.param.name); });

}  // namespace
