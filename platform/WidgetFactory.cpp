#include "WidgetFactory.h"

#include "ClipPlayer.h"
#include "Fonts.h"
#include "Pictures.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

namespace {

QColor toQColor(Rgb rgb)
{
    return QColor(rgb.r, rgb.g, rgb.b);
}

QString captionOf(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

QWidget* createPicture(const ControlSpec& spec, QWidget* parent)
{
    return new PictureWidget(PainterFor(spec.picture), parent);
}

QWidget* createBevel(const ControlSpec& spec, QWidget* parent)
{
    auto* bevel = new QFrame(parent);
    bevel->setFrameShadow(QFrame::Sunken);
    bevel->setFrameShape(spec.has(ControlFlag::BevelBox) ? QFrame::Panel : QFrame::HLine);
    bevel->setLineWidth(1);
    return bevel;
}

QWidget* createFlatButton(const ControlSpec& spec, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setText(captionOf(spec.caption));
    return button;
}

QWidget* createMemo(const ControlSpec& spec, QWidget* parent)
{
    auto* memo = new QPlainTextEdit(parent);
    memo->setReadOnly(spec.has(ControlFlag::ReadOnly));
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setWordWrapMode(QTextOption::WordWrap);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setFrameStyle(QFrame::Box | QFrame::Plain);
    memo->setLineWidth(1);
    memo->setContextMenuPolicy(Qt::NoContextMenu);
    // The mouse never gives it the focus; Tab does.
    memo->setFocusPolicy(Qt::TabFocus);
    memo->setPlainText(captionOf(spec.caption));
    return memo;
}

QWidget* createRadioButton(const ControlSpec& spec, QWidget* parent)
{
    auto* button = new QRadioButton(captionOf(spec.caption), parent);
    // A mode button is a tab stop only while it is checked.
    button->setFocusPolicy(Qt::ClickFocus);
    return button;
}

QWidget* createLabel(const ControlSpec& spec, QWidget* parent)
{
    auto* label = new QLabel(captionOf(spec.caption), parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAutoFillBackground(!spec.has(ControlFlag::Transparent));
    return label;
}

QWidget* createEdit(const ControlSpec& spec, QWidget* parent)
{
    auto* edit = new QLineEdit(captionOf(spec.caption), parent);
    edit->setReadOnly(spec.has(ControlFlag::ReadOnly));
    if (spec.has(ControlFlag::SingleCharacter))
        edit->setMaxLength(1);
    edit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    edit->setFrame(false);
    edit->setAttribute(Qt::WA_InputMethodEnabled, false);
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    return edit;
}

QObject* createTimer(const ControlSpec& spec, QWidget* parent)
{
    auto* timer = new QTimer(parent);
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(spec.interval);
    if (spec.has(ControlFlag::Enabled))
        timer->start();
    return timer;
}

QWidget* createWidget(const ControlSpec& spec, QWidget* parent)
{
    switch (spec.kind) {
    case ControlKind::Picture:
        return createPicture(spec, parent);
    case ControlKind::Bevel:
        return createBevel(spec, parent);
    case ControlKind::FlatButton:
        return createFlatButton(spec, parent);
    case ControlKind::ClipPlayer:
        return new ClipPlayer(parent);
    case ControlKind::Memo:
        return createMemo(spec, parent);
    case ControlKind::GroupBox:
        return new QGroupBox(captionOf(spec.caption), parent);
    case ControlKind::RadioButton:
        return createRadioButton(spec, parent);
    case ControlKind::Label:
        return createLabel(spec, parent);
    case ControlKind::Edit:
        return createEdit(spec, parent);
    case ControlKind::Timer:
        break;
    }
    return nullptr;
}

void applyLook(const ControlSpec& spec, QWidget* widget)
{
    const Geometry& g = spec.geometry;
    widget->setGeometry(g.left, g.top, g.width, g.height);
    if (spec.font.pixelSize > 0)
        widget->setFont(ToQFont(spec.font));
    QPalette palette = widget->palette();
    if (spec.color) {
        for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            palette.setColor(role, toQColor(*spec.color));
    }
    if (spec.background)
        palette.setColor(QPalette::Base, toQColor(*spec.background));
    widget->setPalette(palette);
    if (spec.has(ControlFlag::NoFocus))
        widget->setFocusPolicy(Qt::NoFocus);
    widget->setVisible(!spec.has(ControlFlag::Hidden));
}

Qt::WindowFlags flagsFor(FrameKind frame)
{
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
    window->setFixedSize(layout.clientWidth, layout.clientHeight);
    window->setFont(ToQFont(layout.font));
    return window;
}

QObject* CreateControl(const ControlSpec& spec, QWidget* parent)
{
    if (spec.kind == ControlKind::Timer)
        return createTimer(spec, parent);
    QWidget* widget = createWidget(spec, parent);
    applyLook(spec, widget);
    return widget;
}
