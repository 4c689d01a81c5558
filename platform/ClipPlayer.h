// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QWidget>

#include <vector>

class QTimer;

// Plays a silent AVI clip in an endless loop, as the start window's decoration. The frames are
// converted to images once, when the clip is opened, so painting only copies one of them.
class ClipPlayer : public QWidget {
    Q_OBJECT

public:
    explicit ClipPlayer(QWidget* parent = nullptr);

    // Loads the clip and takes its frame size, keeping the top-left corner; shows the first frame,
    // stopped. Throws std::runtime_error("Cannot open AVI") and leaves everything as it was when
    // the file is missing, unreadable or not a clip the player takes.
    void open(const QString& path);

    // Loops over all frames, first to last, at the clip's own rate. Without a clip it does nothing.
    void play();

    bool isPlaying() const;
    int frameCount() const;
    int currentFrame() const;
    QSize sizeHint() const override;

public Q_SLOTS:
    // Shows the next frame, the first after the last; the timer calls it, and tests may too.
    void advanceFrame();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<QImage> frames_;
    int frameIntervalMs_ = 0;
    int current_ = 0;
    QTimer* timer_;
};
