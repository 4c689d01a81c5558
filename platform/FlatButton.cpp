// SPDX-License-Identifier: GPL-3.0-or-later
#include "FlatButton.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>

FlatButton::FlatButton(const QString& caption, QWidget* parent) : QToolButton(parent), caption_(caption)
{
    setAutoRaise(true);
}

QString FlatButton::caption() const
{
    return caption_;
}

void FlatButton::setCaption(const QString& caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    repaint();
}

// As a tool button paints itself, with the caption as its text.
void FlatButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    option.text = caption_;
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
}
