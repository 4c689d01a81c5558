// SPDX-License-Identifier: GPL-3.0-or-later
#include "FlatButton.h"

#include <QEvent>
#include <QPaintEngine>
#include <QStyleOptionToolButton>
#include <QStylePainter>

#include <optional>

namespace {

// The window's background, where it is one opaque colour: what the window paints under the button.
std::optional<QColor> plainBackground(const QWidget* window)
{
    const QBrush brush = window->palette().brush(QPalette::Window);
    if (brush.style() != Qt::SolidPattern || !brush.isOpaque() || window->autoFillBackground())
        return std::nullopt;
    return brush.color();
}

}  // namespace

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

QStyleOptionToolButton FlatButton::styleOption() const
{
    QStyleOptionToolButton option;
    initStyleOption(&option);
    option.text = caption_;
    return option;
}

// The look of the caption in the option's state, as the button paints it over the window's
// background, at the ratio.
const QPixmap& FlatButton::look(const QStyleOptionToolButton& option, qreal ratio)
{
    if (option.state != lookState_) {
        looks_.clear();
        lookState_ = option.state;
    }
    QPixmap& look = looks_[caption_];
    if (look.isNull() || look.devicePixelRatio() != ratio || look.deviceIndependentSize() != QSizeF(size())) {
        look = QPixmap(size() * ratio);
        look.setDevicePixelRatio(ratio);
        look.fill(*plainBackground(window()));
        QStylePainter painter(&look, this);
        initPainter(&painter);
        painter.drawComplexControl(QStyle::CC_ToolButton, option);
    }
    return look;
}

// As a tool button paints itself, with the caption as its text. The look is copied where nothing
// but the window's plain background lies under the button.
void FlatButton::paintEvent(QPaintEvent*)
{
    const QStyleOptionToolButton option = styleOption();
    QStylePainter painter(this);
    if (parentWidget() == window() && plainBackground(window())) {
        // The ratio of what is painted on: a widget rendered into an image may have its own.
        painter.drawPixmap(0, 0, look(option, painter.paintEngine()->paintDevice()->devicePixelRatio()));
    } else {
        painter.drawComplexControl(QStyle::CC_ToolButton, option);
    }
}

// A look holds the font, the colours and the style it was painted in.
void FlatButton::changeEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
    case QEvent::ParentChange:
        looks_.clear();
        break;
    default:
        break;
    }
    QToolButton::changeEvent(event);
}
