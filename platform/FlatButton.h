// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QToolButton>

// A flat button whose caption can blink, as START's does five times a second. A new caption is
// painted at once, over the button's own rectangle only: the text of a QAbstractButton would
// post a repaint and a relayout of the window to the event loop on every change.
class FlatButton : public QToolButton {
    Q_OBJECT

public:
    FlatButton(const QString& caption, QWidget* parent);

    QString caption() const;
    void setCaption(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
};
