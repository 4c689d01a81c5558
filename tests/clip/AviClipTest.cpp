// SPDX-License-Identifier: GPL-3.0-or-later
#include "AviClip.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A tiny AVI writer, so each test states only the part of the file it is about.

QByteArray Le16(quint16 value)
{
    QByteArray bytes(2, '\0');
    // The byte order is fixed whatever the host's: 0x7C00 is written as 00 7C.
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray Le32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (const int value : values)
        bytes.append(char(value));
    return bytes;
}

// The size field counts the body without its pad: a body of three bytes gives size 3 but takes 8 +
// 3 + 1 = 12 bytes in the file. The id must have at least four characters, since four are read
// from it.
QByteArray Chunk(const char* id, const QByteArray& body)
{
    QByteArray chunk = QByteArray(id, 4) + Le32(quint32(body.size())) + body;
    if (body.size() % 2 != 0)
        chunk.append('\0');
    return chunk;
}

// The type counts as part of the body, so a list with no contents has size 4.
QByteArray List(const char* type, const QByteArray& contents)
{
    return Chunk("LIST", QByteArray(type, 4) + contents);
}

QByteArray Riff(const QByteArray& contents)
{
    return Chunk("RIFF", "AVI " + contents);
}

constexpr quint32 kRed = 0xFF0000;
constexpr quint32 kGreen = 0x00FF00;
constexpr quint32 kBlue = 0x0000FF;
constexpr quint32 kWhite = 0xFFFFFF;
// Decoded pixels are 0xAARRGGBB; combining a colour with this gives it full alpha.
constexpr quint32 kOpaque = 0xFF000000;

// The defaults describe uncompressed palettized pixels, 3 x 2, at 50 ms a frame; a test changes
// the fields it is about and adds its frames. A row of three bytes is padded to four, so such a
// frame takes 8 bytes.
struct ClipRecipe {
    qint32 width = 3;
    qint32 height = 2;
    quint16 bitCount = 8;
    quint32 compression = 0;
    // Written as little-endian 0x00RRGGBB, which gives the file's order of blue, green, red, zero.
    // With five colours, indices from 5 up have no entry.
    std::vector<quint32> palette = {0x102030, kRed, kGreen, kBlue, kWhite};
    quint32 microSecPerFrame = 50'000;
    quint32 scale = 1;
    quint32 rate = 20;
    std::vector<QByteArray> frames;
};

// The interval comes first. The other 52 bytes stay zero, the frame count and the picture size
// among them, so a reader that relied on those would fail these tests.
QByteArray MainHeader(const ClipRecipe& recipe)
{
    return Chunk("avih", Le32(recipe.microSecPerFrame) + QByteArray(52, '\0'));
}

// The scale lands at byte 20 and the rate at byte 24 of the body; rate divided by scale is the
// number of frames a second.
QByteArray StreamHeader(const char* type, const ClipRecipe& recipe)
{
    return Chunk("strh", QByteArray(type, 4) + QByteArray(16, '\0') + Le32(recipe.scale) + Le32(recipe.rate)
            + QByteArray(32, '\0'));
}

// A 40-byte BITMAPINFOHEADER followed by the palette, whatever the bit count. A negative height
// keeps its 32 bits through the cast to quint32, and the colour count at byte 32 follows the size
// of the palette.
QByteArray BitmapInfo(const ClipRecipe& recipe)
{
    QByteArray info = Le32(40) + Le32(quint32(recipe.width)) + Le32(quint32(recipe.height)) + Le16(1)
        + Le16(recipe.bitCount) + Le32(recipe.compression) + QByteArray(12, '\0')
        + Le32(quint32(recipe.palette.size())) + Le32(0);
    for (const quint32 colour : recipe.palette)
        info += Le32(colour);
    return info;
}

QByteArray VideoStreamList(const ClipRecipe& recipe)
{
    return List("strl", StreamHeader("vids", recipe) + Chunk("strf", BitmapInfo(recipe)));
}

QByteArray HeaderList(const ClipRecipe& recipe)
{
    return List("hdrl", MainHeader(recipe) + VideoStreamList(recipe));
}

// The two digits of the id are the stream's number. An empty frame becomes a bare 8-byte chunk
// header with size 0.
QByteArray FrameChunks(const ClipRecipe& recipe, const char* id = "00dc")
{
    QByteArray chunks;
    for (const QByteArray& frame : recipe.frames)
        chunks += Chunk(id, frame);
    return chunks;
}

// The index holds nothing but zeros, so the frames have to be found by walking the movie list.
QByteArray BuildAvi(const ClipRecipe& recipe)
{
    return Riff(HeaderList(recipe) + List("movi", FrameChunks(recipe)) + Chunk("idx1", QByteArray(16, '\0')));
}

// Requires a runtime_error with exactly this message. An exception of another type leaves the
// function, and GoogleTest then fails the test.
void ExpectCannotOpen(QByteArrayView bytes)
{
    try {
        ReadAviClip(bytes);
        ADD_FAILURE() << "the file was decoded";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Cannot open AVI");
    }
}

using Pixels = std::vector<quint32>;

// --- Uncompressed frames: 3 x 2 pixels, so every row carries padding. -----------------------

struct UncompressedCase {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits and underscores.
    const char* name;
    qint32 height;  // negative: stored top row first
    quint16 bitCount;
    QByteArray data;
    Pixels expected;  // top row first
};

// Rows are padded to a multiple of four bytes: 3 to 4 for 8 bits, 6 to 8 for 16 bits, 9 to 12 for
// 24 bits. With a positive height the second stored row is the top one, so it opens the expected
// pixels. In Rgb555, 0x4210 holds 16 in each five-bit channel, and 16 * 8 + 16 / 4 = 132 = 0x84;
// 0x8000 sets just the unused top bit and stays black. Rgb24 stores blue first, so 1, 2, 3 becomes
// 0x030201.
const UncompressedCase kUncompressedCases[] = {
    {"Palettized8", 2, 8, Bytes({1, 2, 3, 0, 4, 0, 5, 0}),
        // Index 5 lies past the file's five colours: black.
        {kOpaque | kWhite, kOpaque | 0x102030, kOpaque, kOpaque | kRed, kOpaque | kGreen, kOpaque | kBlue}},
    {"Rgb555", 2, 16,
        Le16(0x7C00) + Le16(0x03E0) + Le16(0x001F) + Le16(0) + Le16(0x4210) + Le16(0x7FFF) + Le16(0x8000) + Le16(0),
        {0xFF848484, 0xFFFFFFFF, kOpaque, kOpaque | kRed, kOpaque | kGreen, kOpaque | kBlue}},
    {"Rgb24", 2, 24, Bytes({1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 0x10, 0x20, 0x30, 0, 0, 0xFF, 0xFF, 0, 0, 0, 0, 0}),
        {0xFF302010, 0xFFFF0000, 0xFF0000FF, 0xFF030201, 0xFF060504, 0xFF090807}},
    {"Rgb32IgnoresFourthByte", 2, 32,
        Bytes({1, 2, 3, 0, 4, 5, 6, 0x7F, 7, 8, 9, 0, 0x10, 0x20, 0x30, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0, 0}),
        {0xFF302010, 0xFFFF0000, 0xFF0000FF, 0xFF030201, 0xFF060504, 0xFF090807}},
    {"TopDownRgb24", -2, 24, Bytes({1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 0x10, 0x20, 0x30, 0, 0, 0xFF, 0xFF, 0, 0, 0, 0, 0}),
        {0xFF030201, 0xFF060504, 0xFF090807, 0xFF302010, 0xFFFF0000, 0xFF0000FF}},
    {"TopDownPalettized8", -2, 8, Bytes({1, 2, 3, 0, 4, 0, 5, 0}),
        {kOpaque | kRed, kOpaque | kGreen, kOpaque | kBlue, kOpaque | kWhite, kOpaque | 0x102030, kOpaque}},
};

class UncompressedFrame : public testing::TestWithParam<UncompressedCase> {};

TEST_P(UncompressedFrame, DecodesToTopDownOpaquePixels)
{
    const UncompressedCase& c = GetParam();
    ClipRecipe recipe;
    recipe.height = c.height;
    recipe.bitCount = c.bitCount;
    recipe.frames = {c.data};
    const AviClip clip = ReadAviClip(BuildAvi(recipe));
    EXPECT_EQ(clip.width, 3);
    // A stored height of -2 must also come out as 2: the sign tells the row order and is not part
    // of the size.
    EXPECT_EQ(clip.height, 2);
    // A wrong count must stop the test here, because the next line indexes the vector.
    ASSERT_EQ(clip.frames.size(), 1u);
    EXPECT_EQ(clip.frames[0], c.expected);
}

INSTANTIATE_TEST_SUITE_P(Formats, UncompressedFrame, testing::ValuesIn(kUncompressedCases),
    [](const testing::TestParamInfo<UncompressedCase>& info) { return std::string(info.param.name); });

// --- RLE8: 4 x 3 pixels; later frames draw over earlier ones. -----------------------------------

class Rle8Clip : public testing::Test {
protected:
    // Compression 1 is RLE8. The bit count of 8 and the five-colour palette stay as the recipe's
    // defaults set them.
    Rle8Clip()
    {
        recipe.width = 4;
        recipe.height = 3;
        recipe.compression = 1;
    }

    // Reads the palette of a fresh recipe, so the result fits tests that leave recipe.palette
    // alone. An index outside the five colours makes at() throw.
    static quint32 Colour(int index)
    {
        const std::vector<quint32> palette = ClipRecipe().palette;
        return kOpaque | palette.at(index);
    }

    static Pixels Indices(std::initializer_list<int> indices)
    {
        Pixels pixels;
        for (const int index : indices)
            pixels.push_back(Colour(index));
        return pixels;
    }

    ClipRecipe recipe;
    // Bottom row: a run of four; middle: an absolute run of three (padded) and a run of one;
    // top: two runs of two, then end of bitmap.
    const QByteArray firstFrame = Bytes({4, 1, 0, 0, 0, 3, 2, 3, 4, 0, 1, 1, 0, 0, 2, 3, 2, 4, 0, 1});
    // Listed top row first, the reverse of the order in which the data draws the rows.
    const Pixels firstPixels = Indices({3, 3, 4, 4, 2, 3, 4, 1, 1, 1, 1, 1});
};

TEST_F(Rle8Clip, DecodesRunsRowsAndPalette)
{
    recipe.frames = {firstFrame};
    const AviClip clip = ReadAviClip(BuildAvi(recipe));
    ASSERT_EQ(clip.frames.size(), 1u);
    EXPECT_EQ(clip.frames[0], firstPixels);
}

TEST_F(Rle8Clip, LaterFramesKeepThePixelsTheySkip)
{
    // A delta to (1, 1) and one pixel of colour 0; an empty chunk (a dropped frame); an end of
    // line and one pixel, with the data ending without an end-of-bitmap mark.
    recipe.frames = {firstFrame, Bytes({0, 2, 1, 1, 1, 0, 0, 1}), QByteArray(), Bytes({0, 0, 1, 4})};
    const AviClip clip = ReadAviClip(BuildAvi(recipe));
    ASSERT_EQ(clip.frames.size(), 4u);
    // One row up from the bottom is the middle row, so the delta lands at index 1 * 4 + 1 = 5,
    // counted from the top left. The other eleven pixels come from the first frame.
    EXPECT_EQ(clip.frames[1], Indices({3, 3, 4, 4, 2, 0, 4, 1, 1, 1, 1, 1}));
    EXPECT_EQ(clip.frames[2], clip.frames[1]);
    // The end of line moves to column 0 of the middle row, so index 4 goes from colour 2 to colour
    // 4. Index 5 keeps what the second frame drew.
    EXPECT_EQ(clip.frames[3], Indices({3, 3, 4, 4, 4, 0, 4, 1, 1, 1, 1, 1}));
}

TEST_F(Rle8Clip, FirstFrameStartsFromBlack)
{
    // The delta jumps two columns right and two rows up, to index 2 in the top row.
    recipe.frames = {Bytes({0, 2, 2, 2, 1, 1, 0, 1})};
    const AviClip clip = ReadAviClip(BuildAvi(recipe));
    // Pixels that no frame has drawn are plain black, not the palette's colour 0, which is
    // 0x102030 here.
    Pixels expected(12, kOpaque);
    expected[2] = Colour(1);
    EXPECT_EQ(clip.frames.at(0), expected);
}

// A player takes each frame as it is decoded, its size and pace with it, and keeps what it needs; a
// broken frame still refuses the clip, after the frames before it.
TEST_F(Rle8Clip, HandsEachFrameOverAsItIsDecoded)
{
    // A run of five pixels in a row of four.
    const QByteArray runPastTheRow = Bytes({5, 1});
    recipe.frames = {firstFrame, Bytes({0, 2, 1, 1, 1, 0, 0, 1}), runPastTheRow};
    std::vector<Pixels> handed;
    try {
        DecodeAviClip(BuildAvi(recipe), [&handed](const AviClipFormat& format, std::span<const quint32> pixels) {
            EXPECT_EQ(format.width, 4);
            EXPECT_EQ(format.height, 3);
            EXPECT_EQ(format.frameIntervalUs, 50'000);
            // The span does not own its pixels, so they are copied before the callback returns.
            handed.emplace_back(pixels.begin(), pixels.end());
        });
        ADD_FAILURE() << "the broken frame was decoded";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Cannot open AVI");
    }
    // Both good frames arrived before the exception, and nothing was handed over for the broken
    // one.
    ASSERT_EQ(handed.size(), 2u);
    EXPECT_EQ(handed[0], firstPixels);
    EXPECT_EQ(handed[1], Indices({3, 3, 4, 4, 2, 0, 4, 1, 1, 1, 1, 1}));
}

// --- How the file is laid out around the frames. ------------------------------------------------

class AviLayout : public testing::Test {
protected:
    // The second stored row is the top one, so the first frame begins with colour 2, green, and
    // the second with colour 4, white. ExpectBothFrames tells the frames apart by that pixel.
    AviLayout() { recipe.frames = {Bytes({1, 1, 1, 0, 2, 2, 2, 0}), Bytes({3, 3, 3, 0, 4, 4, 4, 0})}; }

    void ExpectBothFrames(const QByteArray& file)
    {
        const AviClip clip = ReadAviClip(file);
        ASSERT_EQ(clip.frames.size(), 2u);
        EXPECT_EQ(clip.frames[0][0], kOpaque | kGreen);
        EXPECT_EQ(clip.frames[1][0], kOpaque | kWhite);
    }

    ClipRecipe recipe;
};

TEST_F(AviLayout, SkipsJunkIndexAndOtherStreamsChunks)
{
    // The junk and the other stream's chunk have odd sizes, so a reader that forgot the pad byte
    // would lose its place before the second frame. The frames use both 00db and 00dc, and both
    // ids must count as stream 0.
    const QByteArray movie = Chunk("JUNK", Bytes({7, 7, 7})) + Chunk("00db", recipe.frames[0])
        + Chunk("01wb", Bytes({9})) + List("junk", QByteArray()) + Chunk("00dc", recipe.frames[1]);
    ExpectBothFrames(Riff(Chunk("JUNK", QByteArray(5, 'x')) + HeaderList(recipe) + List("movi", movie)
        + Chunk("idx1", QByteArray(32, '\0'))));
}

TEST_F(AviLayout, ReadsFramesInsideRecordLists)
{
    // One frame sits in a record list and the other directly in the movie list; both must be
    // found, in file order.
    const QByteArray movie = List("rec ", Chunk("00dc", recipe.frames[0])) + Chunk("00dc", recipe.frames[1]);
    ExpectBothFrames(Riff(HeaderList(recipe) + List("movi", movie)));
}

TEST_F(AviLayout, TakesTheFramesOfTheVideoStreamByItsNumber)
{
    const QByteArray audio = List("strl", StreamHeader("auds", recipe) + Chunk("strf", QByteArray(16, '\0')));
    const QByteArray header = List("hdrl", MainHeader(recipe) + audio + VideoStreamList(recipe));
    // The audio list comes first and is stream 0, which makes the video stream 1. The white 00dc
    // frame belongs to stream 0, and taking it would give three frames instead of two.
    const QByteArray movie = Chunk("00dc", Bytes({4, 4, 4, 0, 4, 4, 4, 0})) + FrameChunks(recipe, "01dc");
    ExpectBothFrames(Riff(header + List("movi", movie)));
}

TEST_F(AviLayout, ToleratesAMissingPadAfterTheLastChunk)
{
    // The chunk takes 8 + 1 + 1 = 10 bytes and is cut to 9, so the RIFF size becomes odd and ends
    // right after the body. Chunk then pads the whole form, but that byte lies outside the form's
    // size.
    const QByteArray lastChunk = Chunk("JUNK", Bytes({0}));
    ExpectBothFrames(Riff(HeaderList(recipe) + List("movi", FrameChunks(recipe)) + lastChunk.chopped(1)));
}

TEST_F(AviLayout, AnEmptyChunkRepeatsThePreviousFrame)
{
    // The empty frame goes between the two, so the clip grows to three and the last must still be
    // the white one.
    recipe.frames.insert(recipe.frames.begin() + 1, QByteArray());
    const AviClip clip = ReadAviClip(BuildAvi(recipe));
    ASSERT_EQ(clip.frames.size(), 3u);
    EXPECT_EQ(clip.frames[1], clip.frames[0]);
    EXPECT_EQ(clip.frames[2][0], kOpaque | kWhite);
}

TEST_F(AviLayout, IgnoresDataAfterTheRiffForm)
{
    // The text is appended after the RIFF size was computed, so that size does not cover it.
    ExpectBothFrames(BuildAvi(recipe) + "trailing");
}

// --- The frame interval. --------------------------------------------------------------------------

struct IntervalCase {
    const char* name;
    quint32 microSecPerFrame;
    quint32 scale;
    quint32 rate;
    qint64 expectedUs;
};

// The stream's interval is scale / rate seconds: 2 / 25 gives 80,000 µs, and 1 / 15 gives 66,666
// because the fraction is dropped, not rounded. A main header of 1 µs or of a whole minute is
// passed over for the stream's rate. A rate of 1000 frames a second is refused in turn, which
// leaves the fallback of 100,000 µs.
const IntervalCase kIntervalCases[] = {
    {"MainHeaderWins", 66'666, 1, 10, 66'666},
    {"StreamRateWhenMainHeaderHasNone", 0, 2, 25, 80'000},
    {"StreamRateWhenMainHeaderIsAbsurdlyFast", 1, 1, 15, 66'666},
    {"StreamRateWhenMainHeaderIsAbsurdlySlow", 60'000'000, 1, 15, 66'666},
    {"TenFramesASecondWithoutAnyRate", 0, 0, 0, 100'000},
    {"TenFramesASecondWhenBothAreAbsurd", 0, 1, 1000, 100'000},
};

class FrameInterval : public testing::TestWithParam<IntervalCase> {};

TEST_P(FrameInterval, ComesFromTheHeaders)
{
    const IntervalCase& c = GetParam();
    ClipRecipe recipe;
    recipe.microSecPerFrame = c.microSecPerFrame;
    recipe.scale = c.scale;
    recipe.rate = c.rate;
    // Two rows of three pixels, each padded to four bytes.
    recipe.frames = {QByteArray(8, '\1')};
    EXPECT_EQ(ReadAviClip(BuildAvi(recipe)).frameIntervalUs, c.expectedUs);
}

INSTANTIATE_TEST_SUITE_P(Headers, FrameInterval, testing::ValuesIn(kIntervalCases),
    [](const testing::TestParamInfo<IntervalCase>& info) { return std::string(info.param.name); });

// --- Files the player cannot show. ------------------------------------------------------------------

struct BrokenCase {
    std::string name;
    QByteArray file;
};

// The 8 bytes are exactly two padded rows. LoadAviClip.ReadsAFile opens this very recipe, so a
// broken case built from it fails because of what the case alters.
ClipRecipe ValidSpec()
{
    ClipRecipe recipe;
    recipe.frames = {QByteArray(8, '\1')};
    return recipe;
}

// Takes a plain function pointer, so the lambdas passed in must not capture anything. The change
// is made before the file is built, so the chunk sizes still agree with the contents.
QByteArray WithSpec(void (*change)(ClipRecipe&))
{
    ClipRecipe recipe = ValidSpec();
    change(recipe);
    return BuildAvi(recipe);
}

// The file around the frame is well formed, so the RLE8 codes alone decide whether it opens.
QByteArray Rle8File(std::initializer_list<int> frame)
{
    ClipRecipe recipe;
    recipe.width = 4;
    recipe.height = 3;
    recipe.compression = 1;
    recipe.frames = {Bytes(frame)};
    return BuildAvi(recipe);
}

QByteArray WithMovie(const QByteArray& movie)
{
    return Riff(HeaderList(ValidSpec()) + List("movi", movie));
}

// The single pixel of a row is padded to four bytes, hence four bytes a frame.
QByteArray ManyFrames(int count)
{
    ClipRecipe recipe;
    recipe.width = 1;
    recipe.height = 1;
    recipe.frames.assign(count, QByteArray(4, '\1'));
    return BuildAvi(recipe);
}

// Several cases miss by the least amount: 4097 is one past the widest accepted frame, 7 bytes are
// one short of two rows, and 257 colours are one over. The 24-bit frame has 2 * 9 = 18 bytes where
// padded rows need 24. In Rle8RunAboveTheBitmap, three ends of line lead to row 3 of a bitmap with
// rows 0 to 2. RLE8 data may stop between two codes, as LaterFramesKeepThePixelsTheySkip shows,
// but not inside one.
const BrokenCase kBrokenCases[] = {
    {"Empty", QByteArray()},
    {"RiffOnly", "RIFF"},
    {"NotRiff", "RIFX" + BuildAvi(ValidSpec()).sliced(4)},
    {"WaveForm", Chunk("RIFF", "WAVE" + HeaderList(ValidSpec()))},
    {"Text", QByteArray(200, 'a')},
    {"RiffSizePastTheEnd", BuildAvi(ValidSpec()).chopped(1)},
    {"HugeRiffSize", "RIFF" + Le32(0xFFFFFFFF) + BuildAvi(ValidSpec()).sliced(8)},
    {"ChunkSizePastItsList", WithMovie(QByteArray("00dc") + Le32(0xFFFFFFF0) + QByteArray(8, '\1'))},
    {"HalfAChunkHeaderAtTheEnd", WithMovie(FrameChunks(ValidSpec()) + Bytes({'J', 'U', 'N', 'K'}))},
    {"ListTooShortForItsType", WithMovie(Chunk("LIST", "re"))},
    {"NoHeaderList", Riff(List("movi", FrameChunks(ValidSpec())))},
    {"NoMainHeader", Riff(List("hdrl", VideoStreamList(ValidSpec())) + List("movi", FrameChunks(ValidSpec())))},
    {"MainHeaderTooShort", Riff(List("hdrl", Chunk("avih", Le16(1)) + VideoStreamList(ValidSpec()))
                               + List("movi", FrameChunks(ValidSpec())))},
    {"NoVideoStream", Riff(List("hdrl", MainHeader(ValidSpec())
                                   + List("strl", StreamHeader("auds", ValidSpec()) + Chunk("strf", QByteArray(16, '\0'))))
                          + List("movi", FrameChunks(ValidSpec())))},
    {"VideoStreamWithoutFormat", Riff(List("hdrl", MainHeader(ValidSpec()) + List("strl", StreamHeader("vids", ValidSpec())))
                                     + List("movi", FrameChunks(ValidSpec())))},
    {"StreamHeaderTooShort", Riff(List("hdrl", MainHeader(ValidSpec()) + List("strl", Chunk("strh", "vids")
                                                       + Chunk("strf", BitmapInfo(ValidSpec())))) + List("movi", FrameChunks(ValidSpec())))},
    {"FormatTooShort", Riff(List("hdrl", MainHeader(ValidSpec()) + List("strl", StreamHeader("vids", ValidSpec())
                                                 + Chunk("strf", BitmapInfo(ValidSpec()).first(30)))) + List("movi", FrameChunks(ValidSpec())))},
    {"NoMovieList", Riff(HeaderList(ValidSpec()))},
    {"NoFrames", WithMovie(QByteArray())},
    {"OnlyOtherStreamsFrames", WithMovie(Chunk("01dc", QByteArray(8, '\1')))},
    {"ZeroWidth", WithSpec([](ClipRecipe& s) { s.width = 0; })},
    {"NegativeWidth", WithSpec([](ClipRecipe& s) { s.width = -3; })},
    {"ZeroHeight", WithSpec([](ClipRecipe& s) { s.height = 0; })},
    {"WidthTooLarge", WithSpec([](ClipRecipe& s) { s.width = 4097; })},
    {"MostNegativeHeight", WithSpec([](ClipRecipe& s) { s.height = std::numeric_limits<qint32>::min(); })},
    {"FourBitPixels", WithSpec([](ClipRecipe& s) { s.bitCount = 4; })},
    {"Rle4", WithSpec([](ClipRecipe& s) { s.compression = 2; })},
    {"Bitfields", WithSpec([](ClipRecipe& s) { s.bitCount = 16; s.compression = 3; })},
    {"TopDownRle8", WithSpec([](ClipRecipe& s) { s.compression = 1; s.height = -2; })},
    {"PaletteOfMoreThan256", WithSpec([](ClipRecipe& s) { s.palette.assign(257, 0); })},
    {"PaletteMissing", WithSpec([](ClipRecipe& s) { s.palette.clear(); })},
    {"FrameTooSmallForItsRows", WithSpec([](ClipRecipe& s) { s.frames = {QByteArray(7, '\1')}; })},
    {"Rgb24FrameWithoutRowPadding", WithSpec([](ClipRecipe& s) { s.bitCount = 24; s.frames = {QByteArray(18, '\1')}; })},
    {"SecondFrameTooSmall", WithSpec([](ClipRecipe& s) { s.frames.push_back(QByteArray(4, '\1')); })},
    {"Rle8RunPastTheRow", Rle8File({5, 1})},
    {"Rle8RunAfterEarlierPixelsPastTheRow", Rle8File({3, 1, 2, 1})},
    {"Rle8AbsoluteRunPastTheRow", Rle8File({0, 5, 1, 1, 1, 1, 1, 0})},
    {"Rle8RunAboveTheBitmap", Rle8File({0, 0, 0, 0, 0, 0, 1, 1})},
    {"Rle8DeltaPastTheRow", Rle8File({0, 2, 5, 0})},
    {"Rle8DeltaAboveTheBitmap", Rle8File({0, 2, 0, 4})},
    {"Rle8EndsInsideARun", Rle8File({0, 0, 1})},
    {"Rle8EndsInsideAnEscape", Rle8File({0})},
    {"Rle8EndsInsideADelta", Rle8File({0, 2, 1})},
    {"Rle8AbsoluteRunCutShort", Rle8File({0, 3, 1, 2})},
    {"Rle8AbsoluteRunWithoutItsPad", Rle8File({0, 3, 1, 2, 3})},
    {"Rle8PixelsOverTheClipLimit", [] {
         // One frame of this size is accepted by the ClipLimits test, so it is the sum over the
         // frames that is refused: 2 * 4096 * 4096 = 33,554,432 pixels. The frames' data is two
         // bytes each, so the size of the file gives no hint of it.
         ClipRecipe recipe;
         recipe.width = 4096;
         recipe.height = 4096;
         recipe.compression = 1;
         recipe.frames = {Bytes({0, 1}), Bytes({0, 1})};
         return BuildAvi(recipe);
     }()},
    {"TooManyFrames", ManyFrames(65537)},
};

class BrokenFile : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenFile, CannotBeOpened)
{
    ExpectCannotOpen(GetParam().file);
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenFile, testing::ValuesIn(kBrokenCases),
    [](const testing::TestParamInfo<BrokenCase>& info) { return info.param.name; });

// The table's tests are registered as Files/BrokenFile, so this plain test can use the bare suite
// name beside them.
TEST(BrokenFile, EveryCutBeforeTheEndOfTheMovieFails)
{
    ClipRecipe recipe = ValidSpec();
    recipe.frames.push_back(QByteArray(8, '\2'));
    // Built without an index, so the movie list ends the file and every cut removes something the
    // reader needs. The frames have even sizes, so there is no final pad byte, whose loss would be
    // tolerated.
    const QByteArray file = Riff(HeaderList(recipe) + List("movi", FrameChunks(recipe)));
    // Proves that the whole file opens; otherwise the cuts below could fail for another reason.
    ASSERT_NO_THROW(ReadAviClip(file));
    for (qsizetype length = 0; length < file.size(); ++length) {
        SCOPED_TRACE(length);
        ExpectCannotOpen(file.first(length));
        // With the outer size mended, the cut lands inside the lists and chunks.
        QByteArray mended = file.first(length);
        // Bytes 4 to 7 hold the RIFF size, which leaves out the 8-byte header. A shorter cut has
        // no complete size field to mend and is tried again as it is.
        if (length >= 8)
            mended.replace(4, 4, Le32(quint32(length - 8)));
        ExpectCannotOpen(mended);
    }
}

// The accepting side of the limits: 65,536 frames open here while TooManyFrames refuses 65,537,
// and 4096 pixels a side open while WidthTooLarge refuses 4097.
TEST(ClipLimits, AcceptsTheLargestFrameAndTheMostFrames)
{
    EXPECT_EQ(ReadAviClip(ManyFrames(65536)).frames.size(), 65536u);
    ClipRecipe recipe;
    recipe.width = 4096;
    recipe.height = 4096;
    recipe.compression = 1;
    // A lone end-of-bitmap mark is a complete frame, so the largest picture needs just two bytes
    // of data.
    recipe.frames = {Bytes({0, 1})};
    EXPECT_EQ(ReadAviClip(BuildAvi(recipe)).frames.at(0).size(), 4096u * 4096u);
}

// --- Files on disk. -------------------------------------------------------------------------------

TEST(LoadAviClip, ReadsAFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("clip.avi")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(BuildAvi(ValidSpec()));
    // Closing flushes the buffered bytes, so the loader finds the whole file on disk.
    file.close();
    EXPECT_EQ(LoadAviClip(file.fileName()).frames.size(), 1u);
}

TEST(LoadAviClip, FailsOnAMissingFileOrADirectory)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The first path does not exist in the new directory, and the second is the directory itself.
    // Both must give the same message as a file with broken contents.
    for (const QString& path : {dir.filePath(QStringLiteral("Cool.avi")), dir.path()}) {
        SCOPED_TRACE(path.toStdString());
        try {
            LoadAviClip(path);
            ADD_FAILURE() << "the path was loaded";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "Cannot open AVI");
        }
    }
}

// Checks the asset itself: a replacement clip must keep the size of 60 x 39, at least 24 frames
// and an interval from 60 to 100 ms.
TEST(ShippedClip, IsAnAnimatedDecorationOfTheStartWindowsSize)
{
    const QString path = QStringLiteral(PALTSEBEG_ASSETS "/Cool.avi");
    const AviClip clip = LoadAviClip(path);
    EXPECT_EQ(clip.width, 60);
    EXPECT_EQ(clip.height, 39);
    EXPECT_GE(clip.frames.size(), 24u);
    EXPECT_GE(clip.frameIntervalUs, 60'000);
    EXPECT_LE(clip.frameIntervalUs, 100'000);
    // One still picture repeated through the clip would fail here.
    EXPECT_NE(clip.frames.front(), clip.frames[clip.frames.size() / 2]);
}

}  // namespace
