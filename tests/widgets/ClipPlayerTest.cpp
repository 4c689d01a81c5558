// SPDX-License-Identifier: GPL-3.0-or-later
#include "AviClip.h"
#include "ClipPlayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>
#include <QTimerEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace {

QString ShippedClipPath()
{
    return QFileInfo(QString::fromUtf8(__FILE__)).dir().filePath(QStringLiteral("../../assets/Cool.avi"));
}

// The shipped clip, opened in a player placed where the start window puts it.
class ClipPlayerTest : public testing::Test {
protected:
    ClipPlayerTest()
    {
        player.setGeometry(304, 0, 10, 10);
        player.open(ShippedClipPath());
    }

    QTimer* timer() { return player.findChild<QTimer*>(); }

    QImage FrameImage(int index) const
    {
        const std::vector<quint32>& pixels = clip.frames.at(index);
        QImage image(clip.width, clip.height, QImage::Format_RGB32);
        for (int y = 0; y < clip.height; ++y) {
            for (int x = 0; x < clip.width; ++x)
                image.setPixel(x, y, pixels[y * clip.width + x]);
        }
        return image;
    }

    QImage Grab() { return player.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    void AdvanceTo(int frame)
    {
        while (player.currentFrame() != frame)
            player.advanceFrame();
    }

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
}

TEST_F(ClipPlayerTest, PlaysOnAPreciseTimerAtTheClipsRate)
{
    player.play();
    ASSERT_NE(timer(), nullptr);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_TRUE(timer()->isActive());
    EXPECT_EQ(timer()->interval(), std::lround(clip.frameIntervalUs / 1000.0));
    EXPECT_EQ(timer()->timerType(), Qt::PreciseTimer);
    EXPECT_FALSE(timer()->isSingleShot());

    QTimerEvent tick(timer()->timerId());
    QCoreApplication::sendEvent(timer(), &tick);
    EXPECT_EQ(player.currentFrame(), 1);
}

TEST_F(ClipPlayerTest, LoopsFromTheLastFrameToTheFirst)
{
    for (int frame = 1; frame < player.frameCount(); ++frame) {
        player.advanceFrame();
        ASSERT_EQ(player.currentFrame(), frame);
    }
    player.advanceFrame();
    EXPECT_EQ(player.currentFrame(), 0);
}

TEST_F(ClipPlayerTest, OpeningAClipAgainStopsAtItsFirstFrame)
{
    player.play();
    player.advanceFrame();
    player.open(ShippedClipPath());
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(player.currentFrame(), 0);
}

TEST_F(ClipPlayerTest, PaintsTheCurrentFrame)
{
    EXPECT_EQ(Grab(), FrameImage(0));
    const int middle = player.frameCount() / 2;
    ASSERT_NE(FrameImage(middle), FrameImage(0));
    AdvanceTo(middle);
    EXPECT_EQ(Grab(), FrameImage(middle));
}

TEST_F(ClipPlayerTest, CentresTheFrameOnItsOwnBackground)
{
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
    EXPECT_EQ(image, FrameImage(0).scaled(image.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

// --- Files the player refuses. -----------------------------------------------------------------

enum class Refused { Missing, Foreign };

class RefusedClip : public testing::TestWithParam<Refused> {
protected:
    QString Path()
    {
        const QString path = directory.filePath(QStringLiteral("Cool.avi"));
        if (GetParam() == Refused::Foreign) {
            QFile file(path);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("RIFF\x04\0\0\0WAVE", 12);
        }
        return path;
    }

    void ExpectRefused(ClipPlayer& player)
    {
        try {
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
    player.play();
    player.advanceFrame();
    const int frames = player.frameCount();
    const QImage before = player.grab().toImage();

    ExpectRefused(player);
    EXPECT_EQ(player.frameCount(), frames);
    EXPECT_EQ(player.currentFrame(), 1);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_EQ(player.geometry().topLeft(), QPoint(304, 0));
    EXPECT_EQ(player.grab().toImage(), before);
}

INSTANTIATE_TEST_SUITE_P(Files, RefusedClip, testing::Values(Refused::Missing, Refused::Foreign),
    [](const testing::TestParamInfo<Refused>& info) {
        return std::string(info.param == Refused::Missing ? "Missing" : "Foreign");
    });

}  // namespace
