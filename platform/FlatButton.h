// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QPixmap>
#include <QStyle>
#include <QToolButton>

class QStyleOptionToolButton;

// A flat button whose caption can blink, as START's does five times a second. A new caption is
// painted at once, over the button's own rectangle only: the text of a QAbstractButton would
// post a repaint and a relayout of the window to the event loop on every change. Each caption's
// look is painted once, over the window's background, and then copied, so a blink draws no text
// and no panel; the looks are kept for the button's current state (at rest, under the mouse,
// pressed) only.
class FlatButton : public QToolButton {
    Q_OBJECT

public:
    FlatButton(const QString& caption, QWidget* parent);

    QString caption() const;
    void setCaption(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QStyleOptionToolButton styleOption() const;
    const QPixmap& look(const QStyleOptionToolButton& option, qreal ratio);

    QString caption_;
    QStyle::State lookState_;
    QHash<QString, QPixmap> looks_;  // by caption, in lookState_
};
