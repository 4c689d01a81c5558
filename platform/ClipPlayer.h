// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QWidget>

#include <vector>

class QTimer;

// Plays a silent AVI clip in an endless loop, as the start window's decoration. Opening decodes and
// checks the whole clip and turns each frame into an image in the display's pixel format, so
// showing a frame is a blit of the player's own rectangle. The player wakes only when the picture
// changes: a frame repeated in the clip is held, not shown again. While it is hidden or its window
// is minimised it does no work, and it goes on from the same frame when it is shown again.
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

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Shows the next frame that differs from the one shown, the first after the last, and waits
    // for as long as it lasts.
    void showNextPicture();
    void waitForNextPicture();

    std::vector<QImage> frames_;
    std::vector<int> repeats_;  // how many frames in a row, from each one, show the same picture
    int frameIntervalMs_ = 0;
    int current_ = 0;
    bool playing_ = false;
    QTimer* timer_;
};
