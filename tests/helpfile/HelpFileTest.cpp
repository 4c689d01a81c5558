// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnsiText.h"
#include "FilePermissionsApply.h"
#include "HelpFile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace {

// Stands for limits that a load must leave alone.
constexpr double Untouched = 42.0;
// All ten places are spelled out, because places left out of the braces would become 0 and look
// like limits that a load had set.
constexpr GradeLimits AllUntouched{Untouched, Untouched, Untouched, Untouched, Untouched,
                                   Untouched, Untouched, Untouched, Untouched, Untouched};
constexpr GradeLimits AllZero{};

QByteArray Bytes(std::string_view text)
{
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// Each test gets a fixture of its own and so a fresh temporary directory. The help file does not
// exist until write() is called, which the tests for a missing file and for a directory in its
// place rely on. help() builds a new HelpFile at every call.
class HelpFileTest : public ::testing::Test {
protected:
    QString path() const { return dir_.filePath(QStringLiteral("help.txt")); }
    HelpFile help() const { return HelpFile(path()); }

    // ASSERT macros need a function returning void. A failure here leaves only write(), so the
    // calling test records it and runs on.
    void write(const QByteArray& content) const
    {
        // The file is closed when this goes out of scope, so its bytes are written out before a
        // HelpFile reads them.
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(content), content.size());
    }

    // The message LoadGradeLimits threw, or nothing.
    std::string loadInto(GradeLimits& limits) const
    {
        // Only std::runtime_error is turned into a message; an exception of another type leaves
        // the helper and fails the test. Whatever the load stored before throwing stays in
        // `limits`.
        try {
            help().LoadGradeLimits(limits);
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return {};
    }

    // What a load over limits that were all Untouched leaves in them, and the message it threw.
    std::pair<GradeLimits, std::string> loadOver(QByteArrayView content) const
    {
        write(content.toByteArray());
        // Starting from Untouched tells three outcomes apart: a number that was read, a 0 that the
        // load stored, and a place that it never reached.
        GradeLimits limits = AllUntouched;
        std::string error = loadInto(limits);
        return {limits, error};
    }

    // Gives the message FindHelpText threw, or an empty string if it threw nothing; text that was
    // found is dropped.
    std::string findFailure(const QString& marker) const
    {
        try {
            help().FindHelpText(marker);
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return {};
    }

private:
    QTemporaryDir dir_;
};

struct LineCase {
    const char* name;
    std::string_view content;
    const char* marker;
    // No value means that the marker was not found, while "" means that it was found with an empty
    // line or nothing after it.
    std::optional<const char*> text;
};

void PrintTo(const LineCase& c, std::ostream* out)
{
    *out << c.name;
}

class HelpFileLines : public HelpFileTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(HelpFileLines, FindsTheLineAfterTheMarker)
{
    const LineCase& c = GetParam();
    write(Bytes(c.content));
    const std::optional<QString> text = help().FindHelpText(QString::fromUtf8(c.marker));
    // Checked first so that the two sides are either both present or both absent, and the
    // dereferences below are valid.
    ASSERT_EQ(text.has_value(), c.text.has_value());
    if (c.text) {
        EXPECT_EQ(*text, QString::fromUtf8(*c.text));
    }
}

// A marker matches only as a whole line, after carriage returns are dropped, and byte 0x1A ends
// the file's text. In TextLineEqualToMarkerCounts the lines are #2, #3, #3, later: the second line
// already matches the marker, so the answer is the third line, "#3". The names become parts of
// test names and therefore have to be unique within a suite and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, HelpFileLines,
    ::testing::Values(
        LineCase{"LineFeeds", "#2\nfirst\n#3\nsecond\n", "#3", "second"},
        LineCase{"CarriageReturnLineFeeds", "#2\r\nfirst\r\n#3\r\nsecond\r\n", "#3", "second"},
        LineCase{"NoFinalLineEnd", "#2\r\nfirst\r\n#3\r\nsecond", "#3", "second"},
        LineCase{"LoneCarriageReturnDroppedFromText", "#3\r\nsec\rond\r\n", "#3", "second"},
        LineCase{"LoneCarriageReturnDroppedFromMarker", "#\r3\nsecond\n", "#3", "second"},
        LineCase{"CarriageReturnBeforeLineEnd", "#3\r\r\nsecond\r\r\n", "#3", "second"},
        LineCase{"CtrlZEndsText", "#3\r\nsec\x1aond\r\n", "#3", "sec"},
        LineCase{"NothingAfterCtrlZ", "#2\r\nfirst\x1a\r\n#3\r\nsecond\r\n", "#3", std::nullopt},
        LineCase{"TrailingBlankIsNoMarker", "#2 \r\nwrong\r\n#2\r\nright\r\n", "#2", "right"},
        LineCase{"LeadingBlankIsNoMarker", " #2\r\nwrong\r\n", "#2", std::nullopt},
        LineCase{"FirstOfTwoMarkersWins", "#4\r\nfirst\r\n#4\r\nsecond\r\n", "#4", "first"},
        LineCase{"TextLineEqualToMarkerCounts", "#2\r\n#3\r\n#3\r\nlater\r\n", "#3", "#3"},
        LineCase{"MarkerOnLastLine", "#5\r\nfive\r\n#6", "#6", ""},
        LineCase{"MarkerOnLastLineWithLineEnd", "#5\r\nfive\r\n#6\r\n", "#6", ""},
        LineCase{"EmptyTextLine", "#7\r\n\r\nnot this\r\n", "#7", ""},
        LineCase{"MarkerMissing", "#2\r\nfirst\r\n", "#8", std::nullopt},
        LineCase{"EmptyFile", "", "#2", std::nullopt}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

// Saved as UTF-8, the help file reads by the same rules; a file that is not valid UTF-8 as a whole
// reads as Windows-1251, whatever its start.
INSTANTIATE_TEST_SUITE_P(
    Utf8, HelpFileLines,
    ::testing::Values(
        LineCase{"Text", "#2\r\nПривет, ёж!\r\n", "#2", "Привет, ёж!"},
        LineCase{"CyrillicMarker", "Привет\nмир\n", "Привет", "мир"},
        LineCase{"LoneCarriageReturnDropped", "#3\r\nПри\rвет\r\n", "#3", "Привет"},
        LineCase{"CtrlZEndsText", "#3\r\nПри\x1aвет\r\n", "#3", "При"},
        LineCase{"BytesAfterCtrlZDoNotCount", "#3\r\nПривет\x1a\xcf\xf0\r\n", "#3", "Привет"},
        LineCase{"ByteOrderMarkIsNoText", "\xef\xbb\xbf#2\r\nПривет\r\n", "#2", "Привет"},
        LineCase{"ByteOrderMarkBeforeAscii", "\xef\xbb\xbf#2\r\ntext\r\n", "#2", "text"},
        LineCase{"ByteOrderMarkAlone", "\xef\xbb\xbf", "", std::nullopt},
        LineCase{"ByteOrderMarkOnALaterLineIsText", "#2\nПривет\n\xef\xbb\xbf#3\nмир\n", "#3", std::nullopt},
        LineCase{"ByteOrderMarkBeforeWindows1251IsText", "\xef\xbb\xbf#2\r\n\xec\xe8\xf0\r\n", "п»ї#2", "мир"},
        LineCase{"Utf8LineInAWindows1251File", "#2\r\nмир\r\n#3\r\n\xec\xe8\xf0\r\n", "#2", "РјРёСЂ"}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

// One help file, as the program's own code page writes it and as an editor saves it in UTF-8.
struct Saving {
    const char* name;
    // A plain function pointer, so only lambdas without captures can stand in the table below.
    QByteArray (*bytes)(const QString& text);
};

const Saving Savings[] = {
    {"Windows-1251", [](const QString& text) { return AnsiText::Encode(text); }},
    {"UTF-8", [](const QString& text) { return text.toUtf8(); }},
    {"UTF-8 with a byte-order mark", [](const QString& text) { return "\xef\xbb\xbf" + text.toUtf8(); }},
};

TEST_F(HelpFileTest, LimitsReadTheSameInEverySaving)
{
    struct Case {
        const char* name;
        const char* text;
        GradeLimits expected;
        std::string error;
    };
    // Only the first token of a line counts, so words after a blank do no harm. In
    // RussianAfterEachLimit five numbers are read, then "ещё" is met: the sixth limit becomes 0
    // and the last four stay Untouched. In LetterAfterTheDigits the Cyrillic letter touches the
    // digits, which makes the token no number in any of the savings.
    const Case cases[] = {
        {"RussianAfterEachLimit",
         "#1\r\n2.0 сек — оценка 1\r\n1.8 сек\r\n1.6\tсек\r\n1.4\r\n1.2\r\nещё 1.0\r\n",
         GradeLimits{2.0, 1.8, 1.6, 1.4, 1.2, 0, Untouched, Untouched, Untouched, Untouched},
         "Invalid numeric input"},
        {"TenLimits", "#1\n4\n3\n2.4\n2\n1.6\n1.3\n1\n0.8\n0.6\n0.45 оценка 10\n#2\nТекст\n",
         GradeLimits{4, 3, 2.4, 2, 1.6, 1.3, 1, 0.8, 0.6, 0.45}, ""},
        {"LetterAfterTheDigits", "#2\nТекст\n#1\n1.5\n0.8с\n0.5\n",
         GradeLimits{1.5, 0, Untouched, Untouched, Untouched, Untouched, Untouched, Untouched, Untouched,
                Untouched},
         "Invalid numeric input"},
    };
    for (const Case& c : cases) {
        for (const Saving& saving : Savings) {
            SCOPED_TRACE(std::string(c.name) + ", " + saving.name);
            const auto [limits, error] = loadOver(saving.bytes(QString::fromUtf8(c.text)));
            EXPECT_EQ(error, c.error);
            EXPECT_EQ(limits, c.expected);
        }
    }
}

TEST_F(HelpFileTest, DecodesWindows1251Text)
{
    // "Нажмите СТАРТ, ёж!" in Windows-1251.
    write(Bytes("#8\r\n\xcd\xe0\xe6\xec\xe8\xf2\xe5 \xd1\xd2\xc0\xd0\xd2, \xb8\xe6!\r\n"));
    EXPECT_EQ(help().FindHelpText(QStringLiteral("#8")), QString::fromUtf8("Нажмите СТАРТ, ёж!"));
}

TEST_F(HelpFileTest, FindsCyrillicMarker)
{
    // "Привет" as a marker, then "мир".
    write(Bytes("\xcf\xf0\xe8\xe2\xe5\xf2\r\n\xec\xe8\xf0\r\n"));
    EXPECT_EQ(help().FindHelpText(QString::fromUtf8("Привет")), QString::fromUtf8("мир"));
}

TEST_F(HelpFileTest, ReadsPastAndIntoVeryLongLines)
{
    // 1 << 20 is 1,048,576 bytes. The first search must return such a line whole, and the second
    // must pass over it to reach #3.
    const QByteArray longLine(1 << 20, 'a');
    write("#2\r\n" + longLine + "\r\n#3\r\nafter\r\n");
    EXPECT_EQ(help().FindHelpText(QStringLiteral("#2")), QString::fromLatin1(longLine));
    EXPECT_EQ(help().FindHelpText(QStringLiteral("#3")), QStringLiteral("after"));
}

TEST_F(HelpFileTest, ReadsTheFileAgainOnEveryCall)
{
    write("#2\r\nold\r\n");
    EXPECT_EQ(help().FindHelpText(QStringLiteral("#2")), QStringLiteral("old"));
    write("#2\r\nnew\r\n");
    // One object is kept across the next write, so a HelpFile that held on to the content of its
    // first reading would fail the check of the limit.
    const HelpFile same = help();
    EXPECT_EQ(same.FindHelpText(QStringLiteral("#2")), QStringLiteral("new"));
    write("#1\r\n1\r\n");
    GradeLimits limits = AllUntouched;
    same.LoadGradeLimits(limits);
    EXPECT_EQ(limits[0], 1.0);
}

TEST_F(HelpFileTest, LoadsTheLimitsExactly)
{
    // The comparison of doubles is exact, so reading "1.8" must give the very value that the
    // compiler gives the literal 1.8.
    const auto [limits, error] = loadOver(
        "#2\r\nintro\r\n#1\r\n2.0\r\n1.8\r\n1.6\r\n1.4\r\n1.2\r\n1.0\r\n0.9\r\n0.8\r\n0.7\r\n0.6\r\n#3\r\n");
    EXPECT_EQ(error, "");
    EXPECT_EQ(limits, (GradeLimits{2.0, 1.8, 1.6, 1.4, 1.2, 1.0, 0.9, 0.8, 0.7, 0.6}));
}

TEST_F(HelpFileTest, SkipsEmptyLinesAndControlCharactersBetweenLimits)
{
    // Blanks, line ends and control characters are all skipped before a number: the line with
    // bytes 0x01, 0x02 and 0x1F and a space still yields 3.
    const auto [limits, error] =
        loadOver("#1\n\n1\n\r\n \t\n2\n\x01\x02\x1f 3\n\n\n4\n5\n6\n7\n8\n9\n10\n");
    EXPECT_EQ(error, "");
    EXPECT_EQ(limits, (GradeLimits{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST_F(HelpFileTest, LimitsMissingAtTheEndReadAsZero)
{
    struct Case {
        const char* name;
        std::string_view content;
        GradeLimits expected;
    };
    // A section that ends early is no error: the missing limits are stored as 0 and replace the
    // old values. In CtrlZAfterTwo the text ends after the 2, so the 1 on the next line is not
    // read and the third limit is 0.
    const Case cases[] = {
        {"MarkerOnLastLine", "#2\r\nintro\r\n#1", AllZero},
        {"MarkerThenLineEnd", "#1\r\n", AllZero},
        {"ThreeLimits", "#1\r\n3\r\n2\r\n1\r\n", GradeLimits{3, 2, 1}},
        {"CtrlZAfterTwo", "#1\r\n3\r\n2\x1a\r\n1\r\n", GradeLimits{3, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [limits, error] = loadOver(c.content);
        EXPECT_EQ(error, "");
        EXPECT_EQ(limits, c.expected);
    }
}

TEST_F(HelpFileTest, WithoutGradeLimitSectionLimitsStayAsTheyWere)
{
    // The last three contents hold "#1" with a blank after it, a blank before it or a letter
    // before it; none of them is the marker, so the 1 below is not taken as a limit.
    for (const std::string_view content : {"", "#2\r\nintro\r\n", "#1 \r\n1\r\n", " #1\r\n1\r\n", "x#1\r\n1\r\n"}) {
        SCOPED_TRACE(content);
        const auto [limits, error] = loadOver(content);
        EXPECT_EQ(error, "");
        EXPECT_EQ(limits, AllUntouched);
    }
}

TEST_F(HelpFileTest, LoadingStopsAtTheFirstLimitThatIsNoNumber)
{
    const auto [limits, error] = loadOver("#1\r\n1.5\r\n1.2\r\n0.8s\r\n0.5\r\n");
    EXPECT_EQ(error, "Invalid numeric input");
    // The faulty one is 0 rather than the 8 of "0.8s"; the ones after it are never reached.
    EXPECT_EQ(limits, (GradeLimits{1.5, 1.2, 0, Untouched, Untouched, Untouched, Untouched, Untouched,
                              Untouched, Untouched}));
}

struct TokenCase {
    const char* line;
    // No value means that the load must throw at this token.
    std::optional<double> value;
};

// The quotes make leading blanks and tabs of a token visible in the test output.
void PrintTo(const TokenCase& c, std::ostream* out)
{
    *out << '"' << c.line << '"';
}

class HelpFileTokens : public HelpFileTest, public ::testing::WithParamInterface<TokenCase> {};

// The token stands as the first limit; the second one shows that the rest of its line was skipped.
TEST_P(HelpFileTokens, ReadsTheFirstLimit)
{
    const TokenCase& c = GetParam();
    const auto [limits, error] = loadOver("#1\r\n" + std::string(c.line) + "\r\n0.25\r\n");
    if (c.value) {
        EXPECT_EQ(error, "");
        EXPECT_EQ(limits[0], *c.value);
        EXPECT_EQ(limits[1], 0.25);
    } else {
        // A failed token leaves 0 in its own place and ends the load, so 0.25 never reaches the
        // second limit.
        EXPECT_EQ(error, "Invalid numeric input");
        EXPECT_EQ(limits[0], 0.0);
        EXPECT_EQ(limits[1], Untouched);
    }
}

// Three characters and 61 zeros make 64, the longest token that is read whole; its value is still
// 0.5.
const std::string FullLengthToken = "0.5" + std::string(61, '0');

// Signs, leading zeros, an exponent in either case and a point with digits on only one side are
// accepted. A comma does no harm in a later word of the line.
INSTANTIATE_TEST_SUITE_P(
    Numbers, HelpFileTokens,
    ::testing::Values(TokenCase{"0.8", 0.8}, TokenCase{"  \t0.8", 0.8}, TokenCase{"0.8 s", 0.8},
                      TokenCase{"0.8\tseconds 1,5", 0.8}, TokenCase{".5", 0.5}, TokenCase{"5.", 5.0},
                      TokenCase{"+1e-1", 0.1}, TokenCase{"-2", -2.0}, TokenCase{"007", 7.0},
                      TokenCase{"1E3", 1000.0}, TokenCase{"2.5e+2", 250.0}, TokenCase{"-.5E-0", -0.5},
                      TokenCase{"1.797e308", 1.797e308}));

// The whole token must be a number: "1,5" fails at the comma, "0x10" at the x. "1e999" has the
// right form but is too large for a double. "#2" shows that a following marker does not end the
// list of limits quietly. The literal "\xb9" "1" is split because the 1 would otherwise be read as
// another hex digit of the escape.
INSTANTIATE_TEST_SUITE_P(
    NoNumbers, HelpFileTokens,
    ::testing::Values(TokenCase{"0.8s", std::nullopt}, TokenCase{"1,5", std::nullopt},
                      TokenCase{".", std::nullopt}, TokenCase{"e5", std::nullopt},
                      TokenCase{".e5", std::nullopt}, TokenCase{"1e", std::nullopt},
                      TokenCase{"1e+", std::nullopt}, TokenCase{"+", std::nullopt},
                      TokenCase{"--1", std::nullopt}, TokenCase{"+-1", std::nullopt},
                      TokenCase{"1.2.3", std::nullopt}, TokenCase{"1e2.5", std::nullopt},
                      TokenCase{"0x10", std::nullopt}, TokenCase{"inf", std::nullopt},
                      TokenCase{"nan", std::nullopt}, TokenCase{"1e999", std::nullopt},
                      TokenCase{"#2", std::nullopt}, TokenCase{"\xb9" "1", std::nullopt}));

TEST_F(HelpFileTest, TakesAtMost64CharactersOfAToken)
{
    // The next step depends on this length. Were more than 64 characters taken, the token would
    // end in "9x" and the load would fail; instead "9x" is skipped and the next line gives 0.25.
    ASSERT_EQ(FullLengthToken.size(), 64u);
    // What follows the 64th character is left with the rest of the line.
    const auto [limits, error] = loadOver("#1\r\n" + FullLengthToken + "9x\r\n0.25\r\n");
    EXPECT_EQ(error, "");
    EXPECT_EQ(limits[0], 0.5);
    EXPECT_EQ(limits[1], 0.25);
}

TEST_F(HelpFileTest, MissingFile)
{
    EXPECT_EQ(findFailure(QStringLiteral("#2")), "The specified file was not found");
    GradeLimits limits = AllUntouched;
    EXPECT_EQ(loadInto(limits), "The specified file was not found");
    // The file cannot be opened, so the load throws before it stores a first limit, and the old
    // limits survive.
    EXPECT_EQ(limits, AllUntouched);
}

TEST_F(HelpFileTest, DirectoryInPlaceOfTheFile)
{
    // A directory exists under the name, so the message must differ from the one for a missing
    // file.
    ASSERT_TRUE(QDir().mkdir(path()));
    EXPECT_EQ(findFailure(QStringLiteral("#2")), "Access is denied");
}

TEST_F(HelpFileTest, FileWithoutReadPermission)
{
    write("#2\r\ntext\r\n");
    // Leaves the owner the right to write but not to read, so the file is there and only reading
    // is refused.
    ASSERT_TRUE(QFile::setPermissions(path(), QFileDevice::WriteOwner));
    const FilePermissionsApply permissions;
    // Root on Unix, for one, can read the file in spite of its permissions, so an actual attempt
    // decides whether the test makes sense for this user.
    if (QFile file(path()); file.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "this user reads files whatever their permissions";
    EXPECT_EQ(findFailure(QStringLiteral("#2")), "Access is denied");
}

TEST(HelpFileReadError, ReportsAnIoError)
{
    // Reading this file from its start fails in the kernel: the first page is never mapped.
    const HelpFile unreadable(QStringLiteral("/proc/self/mem"));
    // The file exists and can be opened, so the failure comes from the read itself and must be
    // reported as neither a missing file nor a denied one.
    try {
        unreadable.FindHelpText(QStringLiteral("#2"));
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "I/O error");
    }
}

QString ShippedHelpPath()
{
    // PALTSEBEG_ASSETS has to be defined as a string literal, because the compiler joins it with
    // "/help.txt".
    return QStringLiteral(PALTSEBEG_ASSETS "/help.txt");
}

TEST(ShippedHelpFile, HasTenStricterAndStricterLimitsAndAllTexts)
{
    const HelpFile shipped(ShippedHelpPath());
    GradeLimits limits{};
    shipped.LoadGradeLimits(limits);
    // Together with the strictly falling order checked below, a last limit above 0 makes all ten
    // positive.
    EXPECT_GT(limits[9], 0.0);
    for (std::size_t k = 1; k < limits.size(); ++k)
        EXPECT_LT(limits[k], limits[k - 1]) << "GradeLimits[" << k + 1 << "]";

    // Marker #1 heads the grade limits, so the texts begin at #2 and run to #8.
    for (int marker = 2; marker <= 8; ++marker) {
        const QString name = QStringLiteral("#%1").arg(marker);
        const std::optional<QString> text = shipped.FindHelpText(name);
        ASSERT_TRUE(text.has_value()) << name.toStdString();
        EXPECT_FALSE(text->isEmpty()) << name.toStdString();
        // The hint memo holds about five wrapped lines of some 30 characters.
        EXPECT_LE(text->size(), 140) << name.toStdString();
    }
}

// The shipped file saved again from an editor reads the same: every text and every limit.
TEST_F(HelpFileTest, ShippedFileReadsTheSameInEverySaving)
{
    QFile file(ShippedHelpPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The shipped bytes are decoded once, and each saving then encodes the same text again, so any
    // difference found below comes from how the saved file is read.
    const QString text = AnsiText::Decode(file.readAll());
    const HelpFile shipped(ShippedHelpPath());
    GradeLimits shippedLimits{};
    shipped.LoadGradeLimits(shippedLimits);

    for (const Saving& saving : Savings) {
        SCOPED_TRACE(saving.name);
        write(saving.bytes(text));
        GradeLimits limits{};
        help().LoadGradeLimits(limits);
        EXPECT_EQ(limits, shippedLimits);
        for (int marker = 2; marker <= 8; ++marker) {
            const QString name = QStringLiteral("#%1").arg(marker);
            const std::optional<QString> expected = shipped.FindHelpText(name);
            // Without this check a marker missing from both files would compare equal and pass.
            ASSERT_TRUE(expected.has_value()) << name.toStdString();
            EXPECT_EQ(help().FindHelpText(name), expected) << name.toStdString();
        }
    }
}

TEST(ShippedHelpFile, IsWindows1251WithCarriageReturnLineFeeds)
{
    QFile file(ShippedHelpPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    // This count and the next one together rule out stray line ends: each LF must follow a CR and
    // each CR must precede an LF.
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
    EXPECT_EQ(bytes.count('\r'), bytes.count("\r\n"));
    // Russian text in Windows-1251 is never valid UTF-8: its lower-case letters are lead bytes
    // that would need continuation bytes after them.
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The decoder notes an error while it converts, so the bytes have to be decoded before
    // hasError() is asked. The result serves only to show the first 40 characters if the check
    // fails.
    const QString asUtf8 = utf8.decode(bytes);
    EXPECT_TRUE(utf8.hasError()) << asUtf8.left(40).toStdString();
}

}  // namespace
