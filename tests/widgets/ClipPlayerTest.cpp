// SPDX-License-Identifier: GPL-3.0-or-later
#include "AviClip.h"
#include "ClipPlayer.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>
#include <QTimerEvent>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace {

// Tests the clip player on the shipped clip and on files it must refuse. Expected pictures come
// from LoadAviClip, which reads the same clip apart from the player, and are compared pixel for
// pixel with what the widget draws. Timer events are sent by hand, so playback advances one
// picture at a time without waiting. The refusal tests write their files to a temporary directory
// and check that a failed open changes nothing in the player.
QString ShippedClipPath()
{
    return QStringLiteral(PALTSEBEG_ASSETS "/Cool.avi");
}

// The shipped clip, opened in a player placed where the start window puts it, and shown.
class ClipPlayerTest : public testing::Test {
protected:
    ClipPlayerTest()
    {
        // The 10 by 10 size is a placeholder that open() must replace with the clip's, while the
        // corner stays at (304, 0).
        player.setGeometry(304, 0, 10, 10);
        player.open(ShippedClipPath());
        player.show();
    }

    // Reaches the timer as a child object of the player, so the tests rely on the player having
    // one.
    QTimer* timer() { return player.findChild<QTimer*>(); }

    QImage FrameImage(int index) const
    {
        const std::vector<quint32>& pixels = clip.frames.at(index);
        QImage image(clip.width, clip.height, QImage::Format_RGB32);
        for (int y = 0; y < clip.height; ++y) {
            // Pixels are stored row by row: (3, 2) is element 2 * width + 3.
            for (int x = 0; x < clip.width; ++x)
                image.setPixel(x, y, pixels[y * clip.width + x]);
        }
        return image;
    }

    // Converted to the format of FrameImage, since images of different formats never compare
    // equal.
    QImage Grab() { return player.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // Fires the player's timer, as its time would.
    void Tick()
    {
        // A failed ASSERT leaves only Tick; the calling test runs on.
        ASSERT_TRUE(timer()->isActive()) << "nothing is waiting for the next picture";
        // The event must carry the timer's own id, as QTimer ignores others. sendEvent delivers it
        // before returning, so the new frame can be checked at once.
        QTimerEvent tick(timer()->timerId());
        QCoreApplication::sendEvent(timer(), &tick);
    }

    // The first frame after `index` whose picture differs from it, wrapping past the last.
    int NextPicture(int index) const
    {
        const int count = int(clip.frames.size());
        int next = (index + 1) % count;
        // With pictures A A B A, index 0 skips to 2, and index 3 gives 0. The search stops at 0
        // even if that picture equals the current one, so a new round starts there.
        while (next != 0 && clip.frames[next] == clip.frames[index])
            next = (next + 1) % count;
        return next;
    }

    // Rounds the total, not each frame: 3 frames of 66667 µs make 200 ms, where three rounded 67s
    // would make 201.
    int IntervalMs(int frames) const { return int(std::lround(frames * clip.frameIntervalUs / 1000.0)); }

    const AviClip clip = LoadAviClip(ShippedClipPath());
    ClipPlayer player;
};

TEST_F(ClipPlayerTest, TakesTheClipsSizeAndKeepsItsCorner)
{
    EXPECT_EQ(player.geometry(), QRect(304, 0, clip.width, clip.height));
    EXPECT_EQ(player.sizeHint(), QSize(clip.width, clip.height));
    EXPECT_EQ(player.frameCount(), int(clip.frames.size()));
    EXPECT_EQ(player.currentFrame(), 0);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_FALSE(timer()->isActive());
}

// Each tick shows the next picture and waits as long as the clip shows it: a frame the clip
// repeats is held, never drawn again; the last picture is followed by the first.
TEST_F(ClipPlayerTest, EachTickShowsTheNextPictureForAsLongAsTheClipShowsIt)
{
    player.play();
    int shown = 0;
    int held = 0;
    // The check comes last because the round both starts and ends at frame 0.
    do {
        const int next = NextPicture(shown);
        // On the wrap the picture lasts to the end of the clip: in 12 frames, one shown from 9
        // lasts 12 - 9 = 3.
        const int frames = (next == 0 ? int(clip.frames.size()) : next) - shown;
        EXPECT_EQ(timer()->interval(), IntervalMs(frames)) << "frame " << shown;
        held += frames > 1;
        Tick();
        ASSERT_EQ(player.currentFrame(), next);
        EXPECT_EQ(Grab(), FrameImage(next));
        shown = next;
    } while (shown != 0);
    // Without a held picture the loop would pass and never test a wait longer than one frame.
    EXPECT_GT(held, 0) << "the shipped clip holds some of its pictures";
}

// Hidden, or in a minimised window, the player waits for nothing; shown again it goes on from the
// picture it was showing.
TEST_F(ClipPlayerTest, RestsWhileHiddenOrMinimised)
{
    player.play();
    Tick();
    const int shown = player.currentFrame();
    player.hide();
    EXPECT_FALSE(timer()->isActive());
    player.show();
    EXPECT_TRUE(timer()->isActive());
    EXPECT_EQ(player.currentFrame(), shown);

    QWidget window;
    player.setParent(&window);
    window.show();
    // setParent hides a widget, so the player has to be shown again inside the window.
    player.show();
    window.setWindowState(Qt::WindowMinimized);
    EXPECT_FALSE(timer()->isActive());
    window.setWindowState(Qt::WindowNoState);
    EXPECT_TRUE(timer()->isActive());
    EXPECT_EQ(player.currentFrame(), shown);
    // The window is destroyed before the fixture and would delete its child, but the player is a
    // member of the fixture. The checks above are EXPECTs, so none of them can return early and
    // skip this.
    player.setParent(nullptr);
}

TEST_F(ClipPlayerTest, OpeningAClipAgainStopsAtItsFirstFrame)
{
    player.play();
    // Moves on from the first picture, so that the reopened clip has something to reset.
    Tick();
    player.open(ShippedClipPath());
    EXPECT_FALSE(player.isPlaying());
    EXPECT_FALSE(timer()->isActive());
    EXPECT_EQ(player.currentFrame(), 0);
    EXPECT_EQ(Grab(), FrameImage(0));
}

TEST_F(ClipPlayerTest, CentresTheFrameOnItsOwnBackground)
{
    // The extra 4 by 6 pixels leave margins of 2 and 3 on each side, hence the copy from (2, 3).
    player.resize(clip.width + 4, clip.height + 6);
    const QImage image = Grab();
    EXPECT_EQ(image.copy(2, 3, clip.width, clip.height), FrameImage(0));
    const QRgb background = player.palette().window().color().rgb();
    EXPECT_EQ(image.pixel(0, 0), background);
    EXPECT_EQ(image.pixel(clip.width + 3, clip.height + 5), background);
}

TEST_F(ClipPlayerTest, DrawsEachPixelAsASharpBlockAtDoubleDensity)
{
    QImage image(2 * clip.width, 2 * clip.height, QImage::Format_RGB32);
    image.setDevicePixelRatio(2);
    image.fill(Qt::black);
    player.render(&image);
    image.setDevicePixelRatio(1);
    // The fast transformation repeats pixels without blending, so each one must appear as an even
    // 2 by 2 block; smoothing in the player would differ at the edges.
    EXPECT_EQ(image, FrameImage(0).scaled(image.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

// --- Files the player refuses. -----------------------------------------------------------------

enum class Refused { Missing, Foreign, BrokenLate };

// The shipped clip with its last drawn frame broken: a run of 255 pixels in a row of 60. The
// frames before it decode.
QByteArray ClipBrokenLate()
{
    QFile shipped(ShippedClipPath());
    // EXPECT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(shipped.open(QIODevice::ReadOnly));
    QByteArray bytes = shipped.readAll();
    // Frame chunks lie before the index, which names them too.
    const qsizetype index = bytes.lastIndexOf("idx1");
    // Searches backwards from the index, so the first match that fits is the last drawn frame.
    for (qsizetype at = bytes.lastIndexOf("00dc", index); at >= 0; at = bytes.lastIndexOf("00dc", at - 1)) {
        // A chunk is a four-byte id, a four-byte little-endian length and then the data. One
        // shorter than two bytes has no room for the run written at offsets 8 and 9.
        if (qFromLittleEndian<quint32>(bytes.constData() + at + 4) >= 2) {
            bytes[at + 8] = char(255);
            bytes[at + 9] = char(1);
            return bytes;
        }
    }
    ADD_FAILURE() << "the shipped clip has no drawn frame";
    return bytes;
}

class RefusedClip : public testing::TestWithParam<Refused> {
protected:
    QString Path()
    {
        const QString path = directory.filePath(QStringLiteral("Cool.avi"));
        // For Missing nothing is written, so the path names no file in the fresh directory.
        if (GetParam() != Refused::Missing) {
            QFile file(path);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            // The length is given because the header contains zero bytes, at which a plain C
            // string would end.
            file.write(GetParam() == Refused::Foreign ? QByteArray("RIFF\x04\0\0\0WAVE", 12) : ClipBrokenLate());
        }
        return path;
    }

    void ExpectRefused(ClipPlayer& player)
    {
        try {
            // All three kinds must fail with the same message; an exception of another type is not
            // caught here and fails the test.
            player.open(Path());
            ADD_FAILURE() << "the file was opened";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "Cannot open AVI");
        }
    }

    QTemporaryDir directory;
};

TEST_P(RefusedClip, LeavesAnEmptyPlayerEmptyAndStopped)
{
    ClipPlayer player;
    player.setGeometry(304, 0, 60, 39);
    ExpectRefused(player);
    // Playing with no clip loaded must do nothing, not start the timer's round.
    player.play();
    EXPECT_EQ(player.frameCount(), 0);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(player.geometry(), QRect(304, 0, 60, 39));
}

TEST_P(RefusedClip, LeavesAPlayingClipAsItWas)
{
    ClipPlayer player;
    player.move(304, 0);
    player.open(ShippedClipPath());
    player.show();
    player.play();
    const int frames = player.frameCount();
    const QRect geometry = player.geometry();
    // No event loop runs in this test, so the timer cannot fire between the two grabs and both
    // must show frame 0.
    const QImage before = player.grab().toImage();

    // BrokenLate is the hard case: earlier frames decode before the failure, yet none may replace
    // the clip being played.
    ExpectRefused(player);
    EXPECT_EQ(player.frameCount(), frames);
    EXPECT_EQ(player.currentFrame(), 0);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_TRUE(player.findChild<QTimer*>()->isActive());
    EXPECT_EQ(player.geometry(), geometry);
    EXPECT_EQ(player.grab().toImage(), before);
}

std::string RefusedName(const testing::TestParamInfo<Refused>& info)
{
    // Indexed by the enumerator's value, so the order must follow Refused and a new enumerator
    // needs a name here.
    constexpr const char* names[] = {"Missing", "Foreign", "BrokenLate"};
    return names[int(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Files, RefusedClip, testing::Values(Refused::Missing, Refused::Foreign, Refused::BrokenLate),
                         RefusedName);

}  // namespace
