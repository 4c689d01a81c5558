// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClipPlayer.h"

#include "AviClip.h"

#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <span>

namespace {

// RGB32 is what the backing store of an opaque window holds, so a frame is drawn by copying rows.
// Its rows are whole 32-bit pixels with no padding: the image's bytes are the frame's pixels in
// order. A frame that repeats the one before shares its image.
QImage ImageOf(const AviClipFormat& format, std::span<const quint32> pixels, const QImage* before)
{
    if (before && std::memcmp(before->constBits(), pixels.data(), pixels.size_bytes()) == 0)
        return *before;
    QImage image(format.width, format.height, QImage::Format_RGB32);
    std::memcpy(image.bits(), pixels.data(), pixels.size_bytes());
    return image;
}

// For each frame, how many frames from it on, up to the last, show the same picture: those that
// share its image.
std::vector<int> RepeatsOf(const std::vector<QImage>& frames)
{
    const int count = int(frames.size());
    std::vector<int> repeats(count, 1);
    for (int i = count - 2; i >= 0; --i) {
        if (frames[i].cacheKey() == frames[i + 1].cacheKey())
            repeats[i] = repeats[i + 1] + 1;
    }
    return repeats;
}

// QTimer counts whole milliseconds.
int ToTimerMs(qint64 intervalUs)
{
    return int(std::max<qint64>(1, (intervalUs + 500) / 1000));
}

}  // namespace

ClipPlayer::ClipPlayer(QWidget* parent) : QWidget(parent), timer_(new QTimer(this))
{
    // The clip is opaque: it paints its whole rectangle itself and nothing under it is repainted.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Within a twentieth of its time, so it wakes the program together with START's blinking.
    timer_->setTimerType(Qt::CoarseTimer);
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &ClipPlayer::showNextPicture);
}

void ClipPlayer::open(const QString& path)
{
    // The clip's frames come one by one, so only the pictures the player keeps are ever stored.
    std::vector<QImage> frames;
    const AviClipFormat format = DecodeAviClip(
        ReadAviFile(path), [&frames](const AviClipFormat& clip, std::span<const quint32> pixels) {
            frames.push_back(ImageOf(clip, pixels, frames.empty() ? nullptr : &frames.back()));
        });
    std::vector<int> repeats = RepeatsOf(frames);

    timer_->stop();
    playing_ = false;
    frames_ = std::move(frames);
    repeats_ = std::move(repeats);
    frameIntervalMs_ = ToTimerMs(format.frameIntervalUs);
    current_ = 0;
    resize(format.width, format.height);
    updateGeometry();
    update();
}

void ClipPlayer::play()
{
    if (frames_.empty())
        return;
    playing_ = true;
    waitForNextPicture();
}

bool ClipPlayer::isPlaying() const
{
    return playing_;
}

int ClipPlayer::frameCount() const
{
    return int(frames_.size());
}

int ClipPlayer::currentFrame() const
{
    return current_;
}

QSize ClipPlayer::sizeHint() const
{
    return frames_.empty() ? QWidget::sizeHint() : frames_.front().size();
}

void ClipPlayer::waitForNextPicture()
{
    if (playing_ && isVisible())
        timer_->start(frameIntervalMs_ * repeats_[current_]);
}

void ClipPlayer::showNextPicture()
{
    current_ = (current_ + repeats_[current_]) % frameCount();
    // Painted at once: a posted update would cost the event loop another turn.
    repaint();
    waitForNextPicture();
}

void ClipPlayer::showEvent(QShowEvent*)
{
    if (!timer_->isActive())
        waitForNextPicture();
}

void ClipPlayer::hideEvent(QHideEvent*)
{
    timer_->stop();
}

void ClipPlayer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QImage frame = frames_.empty() ? QImage() : frames_[current_];
    QRect target(QPoint(), frame.size());
    target.moveCenter(rect().center());
    if (target != rect())
        painter.fillRect(rect(), palette().window());
    // Logical coordinates: at a device pixel ratio of 2 every clip pixel becomes a crisp 2 x 2 block.
    if (!frame.isNull())
        painter.drawImage(target, frame);
}
