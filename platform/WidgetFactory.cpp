// SPDX-License-Identifier: GPL-3.0-or-later
#include "WidgetFactory.h"

#include "CachedTextLabel.h"
#include "ClipPlayer.h"
#include "FlatButton.h"
#include "PicturePainters.h"
#include "ToQFont.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimer>

namespace {

// Builds the Qt windows and controls that layout rows describe. CreateControl makes a timer on its
// own path, since a QTimer is no widget; for the other kinds createWidget picks a maker by kind,
// and applyLook then sets what the kinds share: place, font, colours, focus and visibility. That
// order matters, as applyLook may override a focus policy its maker chose. A control belongs to
// the parent it is given, while a window has no parent and is left to the caller.
QColor toQColor(Rgb rgb)
{
    return QColor(rgb.r, rgb.g, rgb.b);
}

QString captionOf(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

QWidget* createPicture(const ControlSpec& row, QWidget* parent)
{
    return new PictureWidget(PainterFor(row.picture), parent);
}

QWidget* createBevel(const ControlSpec& row, QWidget* parent)
{
    auto* bevel = new QFrame(parent);
    bevel->setFrameShadow(QFrame::Sunken);
    bevel->setFrameShape(row.has(ControlFlag::BevelBox) ? QFrame::Panel : QFrame::HLine);
    bevel->setLineWidth(1);
    return bevel;
}

// A text edit lays its empty document out as it is made, in the program's font, which no control
// of the windows shows: made while the program's font is its own, it loads no other. The
// program's font, set back at once, is loaded when a box first needs it.
QPlainTextEdit* newTextEditInFont(const QFont& font, QWidget* parent)
{
    const QFont programFont = QApplication::font();
    QApplication::setFont(font);
    auto* edit = new QPlainTextEdit(parent);
    QApplication::setFont(programFont);
    return edit;
}

QWidget* createMemo(const ControlSpec& row, QWidget* parent)
{
    // The program's font lent while the memo is made does not stay with it; the memo keeps the
    // row's font only because applyLook sets it again on the widget itself.
    auto* memo = newTextEditInFont(ToQFont(row.font), parent);
    memo->setReadOnly(row.has(ControlFlag::ReadOnly));
    // Lines wrap at the box's width and between words. With both scroll bars off, text that runs
    // past the bottom is out of sight with nothing to show it is there.
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setWordWrapMode(QTextOption::WordWrap);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setFrameStyle(QFrame::Box | QFrame::Plain);
    memo->setLineWidth(1);
    memo->setContextMenuPolicy(Qt::NoContextMenu);
    // The mouse never gives it the focus; Tab does.
    memo->setFocusPolicy(Qt::TabFocus);
    memo->setPlainText(captionOf(row.caption));
    return memo;
}

QWidget* createRadioButton(const ControlSpec& row, QWidget* parent)
{
    // Qt makes radio buttons with the same parent exclude one another, so the parent passed in
    // decides which buttons form a group.
    auto* button = new QRadioButton(captionOf(row.caption), parent);
    // A mode button is a tab stop only while it is checked.
    button->setFocusPolicy(Qt::ClickFocus);
    return button;
}

// Its text centred in its box, the box as large as the row makes it whatever the text.
QWidget* createNotice(const ControlSpec& row, QWidget* parent)
{
    auto* notice = new QLabel(captionOf(row.caption), parent);
    notice->setAlignment(Qt::AlignCenter);
    notice->setFrameStyle(QFrame::Box | QFrame::Plain);
    notice->setAutoFillBackground(true);
    notice->setFixedSize(row.geometry.width, row.geometry.height);
    QPalette palette = notice->palette();
    palette.setColor(QPalette::Window, toQColor(*row.background));
    notice->setPalette(palette);
    return notice;
}

QWidget* createLabel(const ControlSpec& row, QWidget* parent)
{
    if (row.background)
        return createNotice(row, parent);
    // A label paints only its text, over its parent's background.
    auto* label = new CachedTextLabel(captionOf(row.caption), parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QWidget* createEdit(const ControlSpec& row, QWidget* parent)
{
    auto* edit = new QLineEdit(captionOf(row.caption), parent);
    edit->setReadOnly(row.has(ControlFlag::ReadOnly));
    if (row.has(ControlFlag::SingleCharacter))
        edit->setMaxLength(1);
    edit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    edit->setFrame(false);
    // Without an input method, each key reaches the box as a plain key press instead of being held
    // back while a character is composed.
    edit->setAttribute(Qt::WA_InputMethodEnabled, false);
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    return edit;
}

QObject* createTimer(const ControlSpec& row, QWidget* parent)
{
    auto* timer = new QTimer(parent);
    // A coarse timer may be off by about 5 percent of its interval, some 50 ms in 1000, so rows
    // that need exact ticks carry Precise.
    timer->setTimerType(row.has(ControlFlag::Precise) ? Qt::PreciseTimer : Qt::CoarseTimer);
    timer->setInterval(row.interval);
    if (row.has(ControlFlag::Enabled))
        timer->start();
    return timer;
}

// Gives null for a timer, which applyLook could not take; CreateControl therefore deals with
// timers before calling this.
QWidget* createWidget(const ControlSpec& row, QWidget* parent)
{
    switch (row.kind) {
    case ControlKind::Picture:
        return createPicture(row, parent);
    case ControlKind::Bevel:
        return createBevel(row, parent);
    case ControlKind::FlatButton:
        return new FlatButton(captionOf(row.caption), parent);
    case ControlKind::ClipPlayer:
        return new ClipPlayer(parent);
    case ControlKind::Memo:
        return createMemo(row, parent);
    case ControlKind::GroupBox:
        return new QGroupBox(captionOf(row.caption), parent);
    case ControlKind::RadioButton:
        return createRadioButton(row, parent);
    case ControlKind::Label:
        return createLabel(row, parent);
    case ControlKind::Edit:
        return createEdit(row, parent);
    case ControlKind::Timer:
        break;
    }
    return nullptr;
}

void applyLook(const ControlSpec& row, QWidget* widget)
{
    const Geometry& g = row.geometry;
    widget->setGeometry(g.left, g.top, g.width, g.height);
    if (row.font.pixelSize > 0)
        widget->setFont(ToQFont(row.font));
    // Starts from the widget's present palette, so roles the row says nothing about keep their
    // colours.
    QPalette palette = widget->palette();
    if (row.color) {
        // Labels draw their text with WindowText, buttons with ButtonText and edits with Text;
        // setting all three spares a choice by kind.
        for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            palette.setColor(role, toQColor(*row.color));
    }
    if (row.background)
        palette.setColor(QPalette::Base, toQColor(*row.background));
    widget->setPalette(palette);
    if (row.has(ControlFlag::NoFocus))
        widget->setFocusPolicy(Qt::NoFocus);
    // A child made after its parent was shown stays hidden until told otherwise, so the visible
    // case is set explicitly too. Under a window not yet shown, it appears together with the
    // window.
    widget->setVisible(!row.has(ControlFlag::Hidden));
    // A label keeps its corner and takes its text's size from the start, in the font it is shown in.
    if (auto* label = qobject_cast<QLabel*>(widget))
        label->adjustSize();
}

Qt::WindowFlags flagsFor(FrameKind frame)
{
    // CustomizeWindowHint drops the default title bar parts, leaving just those listed: a frame of
    // another kind gets a title but no close button.
    const Qt::WindowFlags titled = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (frame == FrameKind::FixedWithCloseButton)
        return Qt::Window | titled | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    return Qt::Dialog | titled;
}

}  // namespace

QWidget* CreateWindow(const FormSpec& layout)
{
    auto* window = new QWidget(nullptr, flagsFor(layout.frame));
    window->setWindowTitle(captionOf(layout.caption));
    // The size is that of the area inside the frame, and fixing it keeps the user from resizing
    // the window.
    window->setFixedSize(layout.clientWidth, layout.clientHeight);
    return window;
}

QObject* CreateControl(const ControlSpec& row, QWidget* parent)
{
    if (row.kind == ControlKind::Timer)
        return createTimer(row, parent);
    QWidget* widget = createWidget(row, parent);
    applyLook(row, widget);
    return widget;
}
