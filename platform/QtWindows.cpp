// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtWindows.h"

#include "Accessibility.h"
#include "ClipPlayer.h"
#include "FlatButton.h"
#include "KeyboardMarksShown.h"
#include "PicturePainters.h"
#include "ProgramTitle.h"
#include "ToQFont.h"
#include "WidgetFactory.h"
#include "WindowSystemFlush.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

template <class T>
T* as(QObject* object)
{
    auto* result = qobject_cast<T*>(object);
    if (!result)
        throw std::logic_error("control of another kind");
    return result;
}

void centreOnScreen(QWidget* window)
{
    const QRect screen = window->screen()->availableGeometry();
    window->move(screen.center() - window->rect().center());
}

// Keys that the window takes for focus movement never reach a key-press handler.
bool isFocusKey(const QKeyEvent* key)
{
    return key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
}

// The characters a key produces, one UTF-16 code unit each, as the key-press handlers take them.
QString charactersOf(const QKeyEvent* key)
{
    if (!key->text().isEmpty())
        return key->text();
    switch (key->key()) {
    case Qt::Key_Backspace:
        return QString(QChar(8));
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QString(QChar(13));
    case Qt::Key_Escape:
        return QString(QChar(27));
    default:
        return {};
    }
}

// An active window's focus goes to its first tab stop. Qt does that when the window becomes active;
// when that happens before the window's controls are made, it is done here.
void focusFirstTabStop(QWidget* window)
{
    if (!window->isActiveWindow() || window->focusWidget())
        return;
    for (QWidget* next = window->nextInFocusChain(); next != window; next = next->nextInFocusChain()) {
        if ((next->focusPolicy() & Qt::TabFocus) && !next->focusProxy() && next->isVisibleTo(window) &&
            next->isEnabled()) {
            next->setFocus(Qt::ActiveWindowFocusReason);
            return;
        }
    }
}

bool isDragStart(const QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
        return false;
    return static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton;
}

}  // namespace

QtWindows::~QtWindows()
{
    for (auto& [form, window] : windows_)
        delete window;
}

void QtWindows::build(const FormSpec& layout)
{
    buildWindow(layout);
    buildControls(layout.form.form, layout.controls.size());
}

void QtWindows::buildForShowing(const FormSpec& layout)
{
    buildWindow(layout);
}

void QtWindows::buildWindow(const FormSpec& layout)
{
    QWidget* window = CreateWindow(layout);
    windows_[layout.form.form] = window;
    add(layout.form, window);
    watch(window, {layout.form, nullptr});
    centreOnScreen(window);
    unbuilt_[layout.form.form] = layout.controls;
}

// Controls are made in the layout's order, which is also the order Tab visits them in. Once the
// last is made, the window gets its font and screen readers their texts.
void QtWindows::buildControls(FormId form, std::size_t count)
{
    std::span<const ControlSpec>& rows = unbuilt_.at(form);
    for (std::size_t made = 0; made < count; ++made) {
        // Off the list before it is made, so asking for its parent never makes a control twice.
        const ControlSpec& row = rows.front();
        rows = rows.subspan(1);
        buildControl(row);
    }
    if (!rows.empty())
        return;
    unbuilt_.erase(form);
    // Every control that shows text has a font of its own, so the window's reaches none of them:
    // set last, it is never loaded.
    windows_.at(form)->setFont(ToQFont(LayoutOf(form).font));
    ApplyAccessibility(form, [this](ControlRef control) { return widget(control); });
}

void QtWindows::buildControl(const ControlSpec& row)
{
    QWidget* parent = row.parent.empty() ? windows_.at(row.ref.form) : widget({row.ref.form, row.parent});
    QObject* object = CreateControl(row, parent);
    add(row.ref, object);
    bindSignals(row, object);
    if (auto* widget = qobject_cast<QWidget*>(object))
        watch(widget, {row.ref, &row});
}

// To the handlers every control of a window has been there since the window was built: asking for
// one makes it, with those before it.
void QtWindows::buildUpTo(ControlRef control) const
{
    const auto unbuilt = unbuilt_.find(control.form);
    if (unbuilt == unbuilt_.end())
        return;
    const std::span<const ControlSpec> rows = unbuilt->second;
    const auto row = std::ranges::find(rows, control.name, [](const ControlSpec& r) { return r.ref.name; });
    if (row != rows.end())
        const_cast<QtWindows*>(this)->buildControls(control.form, std::size_t(row - rows.begin()) + 1);
}

void QtWindows::buildAfterFirstFrame(const FormSpec& layout)
{
    pending_.push_back(&layout);
}

void QtWindows::buildPending()
{
    while (!pending_.empty()) {
        const FormSpec* layout = pending_.front();
        pending_.erase(pending_.begin());
        build(*layout);
    }
}

void QtWindows::afterFirstFrame(std::function<void()> task)
{
    firstFrameTasks_.push_back(std::move(task));
}

void QtWindows::runAfterFirstFrame()
{
    buildPending();
    for (const std::function<void()>& task : std::exchange(firstFrameTasks_, {}))
        task();
}

// To the handlers a window built on demand has always been there: asking for it builds it.
void QtWindows::buildIfPending(FormId form) const
{
    if (std::ranges::any_of(pending_, [form](const FormSpec* layout) { return layout->form.form == form; }))
        const_cast<QtWindows*>(this)->buildPending();
}

void QtWindows::showStartWindows()
{
    for (const FormSpec* layout : {&Form1Layout(), &Form2Layout()}) {
        if (layout->visibleAtStart && windows_.contains(layout->form.form))
            showForm(layout->form.form);
    }
}

void QtWindows::add(ControlRef control, QObject* object)
{
    object->setObjectName(QString::fromLatin1(control.name.data(), qsizetype(control.name.size())));
    objects_[{control.form, std::string(control.name)}] = object;
}

// Every widget reports its own mouse moves and keeps them from its parent, so a move over a label
// is the label's, not its group box's.
void QtWindows::watch(QWidget* widget, const Watched& watched)
{
    widget->installEventFilter(this);
    widget->setMouseTracking(true);
    widget->setAttribute(Qt::WA_NoMousePropagation);
    watched_.insert_or_assign(widget, watched);
    if (auto* scrolling = qobject_cast<QAbstractScrollArea*>(widget))
        watch(scrolling->viewport(), watched);
}

void QtWindows::bindSignals(const ControlSpec& row, QObject* object)
{
    const ControlRef control = row.ref;
    if (auto* timer = qobject_cast<QTimer*>(object)) {
        connect(timer, &QTimer::timeout, this, [this, control] { route_(control, FormEvent::Timer, {}); });
    } else if (auto* radio = qobject_cast<QRadioButton*>(object)) {
        connect(radio, &QRadioButton::toggled, this, [this, control, radio](bool checked) {
            radio->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
            if (checked)
                route_(control, FormEvent::Click, {});
        });
    } else if (auto* button = qobject_cast<QToolButton*>(object)) {
        connect(button, &QToolButton::clicked, this, [this, control] { route_(control, FormEvent::Click, {}); });
    }
}

bool QtWindows::eventFilter(QObject* watched, QEvent* event)
{
    const auto found = watched_.find(watched);
    if (found == watched_.end())
        return false;
    const auto [control, row] = found->second;
    switch (event->type()) {
    case QEvent::Paint:
        if (!row && !(pending_.empty() && firstFrameTasks_.empty()))
            QTimer::singleShot(0, this, &QtWindows::runAfterFirstFrame);
        return false;
    case QEvent::KeyPress:
        return routeKeyPress(control, static_cast<QWidget*>(watched), event);
    case QEvent::Close:
        route_(control, FormEvent::Close, {});
        if (LayoutOf(control.form).closingEndsProgram)
            QCoreApplication::quit();
        return false;
    default:
        return routeMouse(control, row, event);
    }
}

bool QtWindows::routeKeyPress(ControlRef control, QWidget* widget, QEvent* event)
{
    const auto* key = static_cast<QKeyEvent*>(event);
    // A key goes to the focus widget, or to the window when nothing in it can hold the focus, and
    // travels on to the parents when ignored: it is reported once, by its first receiver.
    const QWidget* focus = QApplication::focusWidget();
    if (isFocusKey(key) || (focus ? widget != focus : !widget->isWindow()))
        return false;
    for (const QChar character : charactersOf(key))
        route_(control, FormEvent::KeyPress, character);
    return false;
}

bool QtWindows::routeMouse(ControlRef control, const ControlSpec* row, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        route_(control, FormEvent::MouseMove, {});
        return false;
    case QEvent::MouseButtonRelease:
        route_(control, FormEvent::MouseUp, {});
        return false;
    case QEvent::MouseButtonDblClick:
        route_(control, FormEvent::DblClick, {});
        break;
    default:
        break;
    }
    // A left press on the character display or the hint memo starts a drag that nothing accepts:
    // it never puts the caret or the focus there.
    const bool guarded = row && (row->kind == ControlKind::Edit || row->kind == ControlKind::Memo);
    return guarded && isDragStart(event);
}

QObject* QtWindows::find(ControlRef control) const
{
    buildIfPending(control.form);
    buildUpTo(control);
    const auto found = objects_.find({control.form, std::string(control.name)});
    if (found == objects_.end())
        throw std::logic_error("no control " + std::string(control.name));
    return found->second;
}

QWidget* QtWindows::window(FormId form) const
{
    buildIfPending(form);
    return windows_.at(form);
}

QWidget* QtWindows::widget(ControlRef control) const
{
    return as<QWidget>(find(control));
}

QTimer* QtWindows::timer(ControlRef control) const
{
    return as<QTimer>(find(control));
}

void QtWindows::showForm(FormId form)
{
    QWidget* shown = window(form);
    shown->show();
    shown->raise();
    shown->activateWindow();
    if (const auto unbuilt = unbuilt_.find(form); unbuilt != unbuilt_.end()) {
        // The window goes to the screen while its remaining controls are made; it paints once the
        // event loop runs, with all of them.
        FlushWindowRequests();
        buildControls(form, unbuilt->second.size());
        focusFirstTabStop(shown);
    }
}

void QtWindows::hideForm(FormId form)
{
    window(form)->hide();
}

void QtWindows::focusForm(FormId form)
{
    QWidget* target = window(form);
    target->activateWindow();
    target->setFocus(Qt::OtherFocusReason);
}

// A window's own text is its title.
QString QtWindows::text(ControlRef control) const
{
    QObject* object = find(control);
    if (windows_.at(control.form) == object)
        return as<QWidget>(object)->windowTitle();
    if (auto* label = qobject_cast<QLabel*>(object))
        return label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(object))
        return edit->text();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(object))
        return memo->toPlainText();
    if (auto* flat = qobject_cast<FlatButton*>(object))
        return flat->caption();
    if (auto* button = qobject_cast<QAbstractButton*>(object))
        return button->text();
    return as<QGroupBox>(object)->title();
}

// A label keeps its top-left corner and takes its new text's size.
void QtWindows::setText(ControlRef control, const QString& text)
{
    QObject* object = find(control);
    if (windows_.at(control.form) == object) {
        as<QWidget>(object)->setWindowTitle(text);
    } else if (auto* label = qobject_cast<QLabel*>(object)) {
        label->setText(text);
        label->adjustSize();
    } else if (auto* edit = qobject_cast<QLineEdit*>(object)) {
        edit->setText(text);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(object)) {
        memo->setPlainText(text);
    } else if (auto* flat = qobject_cast<FlatButton*>(object)) {
        flat->setCaption(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(object)) {
        button->setText(text);
    } else {
        as<QGroupBox>(object)->setTitle(text);
    }
}

void QtWindows::setVisible(ControlRef control, bool visible)
{
    widget(control)->setVisible(visible);
}

void QtWindows::setEnabled(ControlRef control, bool enabled)
{
    widget(control)->setEnabled(enabled);
}

bool QtWindows::isChecked(ControlRef modeButton) const
{
    return as<QRadioButton>(find(modeButton))->isChecked();
}

void QtWindows::check(ControlRef modeButton)
{
    as<QRadioButton>(find(modeButton))->setChecked(true);
}

void QtWindows::setLeft(ControlRef control, int left)
{
    QWidget* moved = widget(control);
    moved->move(left, moved->y());
}

void QtWindows::setTop(ControlRef control, int top)
{
    QWidget* moved = widget(control);
    moved->move(moved->x(), top);
}

// Marks as those shown, such as the plain trainer's at every START, cost nothing.
void QtWindows::setKeyboardMarks(ControlRef picture, const KeyboardMarks& marks)
{
    const KeyboardMarks& shown = keyboardMarks(picture);
    if (marks == shown)
        return;
    ShowKeyboardMarks(*as<PictureWidget>(find(picture)), shown, marks);
    describeKeyMarker(picture.form, marks.fingerHint);
    keyboardMarks_[{picture.form, std::string(picture.name)}] = marks;
}

// The key marker says the finger hint with the key it frames, so a screen reader speaks both.
void QtWindows::describeKeyMarker(FormId form, const QString& fingerHint)
{
    for (const ControlSpec& row : LayoutOf(form).controls) {
        if (row.picture == Picture::KeyMarker)
            DescribeAccessibly(row.ref, widget(row.ref), fingerHint);
    }
}

const KeyboardMarks& QtWindows::keyboardMarks(ControlRef picture) const
{
    static const KeyboardMarks plain;
    const auto found = keyboardMarks_.find({picture.form, std::string(picture.name)});
    return found == keyboardMarks_.end() ? plain : found->second;
}

// Enabling a running timer keeps its rhythm.
void QtWindows::setTimerEnabled(ControlRef control, bool enabled)
{
    QTimer* t = timer(control);
    if (enabled && !t->isActive())
        t->start();
    else if (!enabled)
        t->stop();
}

bool QtWindows::isTimerEnabled(ControlRef control) const
{
    return timer(control)->isActive();
}

int QtWindows::timerInterval(ControlRef control) const
{
    return timer(control)->interval();
}

void QtWindows::setTimerInterval(ControlRef control, int milliseconds)
{
    timer(control)->setInterval(milliseconds);
}

void QtWindows::openClip(ControlRef player, const QString& fileName)
{
    as<ClipPlayer>(find(player))->open(fileName);
}

void QtWindows::playClip(ControlRef player)
{
    as<ClipPlayer>(find(player))->play();
}

namespace {

// A modal box with an OK button, titled after the program file.
void runBox(QMessageBox::Icon icon, const QString& text)
{
    QMessageBox box(icon, ProgramTitle(), text, QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.exec();
}

}  // namespace

// A carriage return alone breaks the line, as the result message expects.
void QtWindows::showMessage(const QString& text)
{
    QString shown = text;
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    runBox(QMessageBox::NoIcon, shown);
}

void QtWindows::showError(const QString& message)
{
    runBox(QMessageBox::Critical, message + QLatin1Char('.'));
}
