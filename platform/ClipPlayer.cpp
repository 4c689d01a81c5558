// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClipPlayer.h"

#include "AviClip.h"

#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cstring>

namespace {

std::vector<QImage> ToImages(const AviClip& clip)
{
    std::vector<QImage> images;
    images.reserve(clip.frames.size());
    for (const std::vector<quint32>& pixels : clip.frames) {
        QImage image(clip.width, clip.height, QImage::Format_RGB32);
        for (int y = 0; y < clip.height; ++y)
            std::memcpy(image.scanLine(y), pixels.data() + qsizetype(y) * clip.width, clip.width * sizeof(quint32));
        images.push_back(std::move(image));
    }
    return images;
}

// QTimer counts whole milliseconds.
int ToTimerMs(qint64 intervalUs)
{
    return int(std::max<qint64>(1, (intervalUs + 500) / 1000));
}

}  // namespace

ClipPlayer::ClipPlayer(QWidget* parent) : QWidget(parent), timer_(new QTimer(this))
{
    // The clip is opaque: it paints its whole rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    timer_->setTimerType(Qt::PreciseTimer);
    connect(timer_, &QTimer::timeout, this, &ClipPlayer::advanceFrame);
}

void ClipPlayer::open(const QString& path)
{
    const AviClip clip = LoadAviClip(path);
    std::vector<QImage> frames = ToImages(clip);

    timer_->stop();
    frames_ = std::move(frames);
    frameIntervalMs_ = ToTimerMs(clip.frameIntervalUs);
    current_ = 0;
    resize(clip.width, clip.height);
    updateGeometry();
    update();
}

void ClipPlayer::play()
{
    if (frames_.empty())
        return;
    timer_->start(frameIntervalMs_);
}

bool ClipPlayer::isPlaying() const
{
    return timer_->isActive();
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

void ClipPlayer::advanceFrame()
{
    if (frames_.empty())
        return;
    current_ = (current_ + 1) % frameCount();
    update();
}

void ClipPlayer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    if (frames_.empty())
        return;
    const QImage& frame = frames_[current_];
    QRect target(QPoint(), frame.size());
    target.moveCenter(rect().center());
    // Logical coordinates: at a device pixel ratio of 2 every clip pixel becomes a crisp 2 x 2 block.
    painter.drawImage(target, frame);
}
