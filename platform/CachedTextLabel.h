// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QStaticText>

// A one-line label that lays its text out once per change: the clock and the counters change
// their labels many times a second, and measuring the text and drawing it then share one layout.
class CachedTextLabel : public QLabel {
public:
    CachedTextLabel(const QString& text, QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QStaticText& laidOut() const;

    mutable QStaticText laidOut_;
    mutable QFont laidOutFont_;
};
