// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FormEvent.h"
#include "Layout.h"
#include "WindowOps.h"

#include <QObject>

#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

class QTimer;
class QWidget;

// WindowOps on real Qt widgets, built from the layout tables. Every window event of interest is
// passed on to `route`, named as the layouts name the control.
class QtWindows : public QObject, public WindowOps {
public:
    using Route = std::function<void(ControlRef, FormEvent, QChar)>;

    QtWindows() = default;
    ~QtWindows() override;

    void setRoute(Route route) { route_ = std::move(route); }
    // Builds a window and its controls.
    void build(const FormSpec& layout);
    // Builds a window to be shown at start. Its controls are made as they are first asked for, the
    // rest as soon as the window has gone to the screen, before it first paints: the first control
    // that lays out text sets up Qt's font database, which takes longer than the window takes to
    // appear.
    void buildForShowing(const FormSpec& layout);
    // Builds a hidden window once the windows built so far have painted their first frame, so it
    // never delays the first picture, or earlier if one of its controls is asked for first.
    void buildAfterFirstFrame(const FormSpec& layout);
    // Runs a task once the windows built so far have painted their first frame, after the windows
    // waiting for it are built: work that the first picture need not wait for.
    void afterFirstFrame(std::function<void()> task);
    // Shows the windows built so far that the layouts show at start.
    void showStartWindows();

    QWidget* window(FormId form) const;
    QWidget* widget(ControlRef control) const;
    QTimer* timer(ControlRef control) const;

    void showForm(FormId form) override;
    void hideForm(FormId form) override;
    void focusForm(FormId form) override;
    QString text(ControlRef control) const override;
    void setText(ControlRef control, const QString& text) override;
    void setVisible(ControlRef control, bool visible) override;
    void setEnabled(ControlRef control, bool enabled) override;
    bool isChecked(ControlRef modeButton) const override;
    // Its toggle runs the handler, as a click's does.
    void check(ControlRef modeButton) override;
    void setLeft(ControlRef control, int left) override;
    void setTop(ControlRef control, int top) override;
    // The picture shows them, painted anew only where they change it, and the key marker is
    // described by their finger hint.
    void setKeyboardMarks(ControlRef picture, const KeyboardMarks& marks) override;
    const KeyboardMarks& keyboardMarks(ControlRef picture) const;
    void setTimerEnabled(ControlRef timer, bool enabled) override;
    bool isTimerEnabled(ControlRef timer) const override;
    int timerInterval(ControlRef timer) const override;
    void setTimerInterval(ControlRef timer, int milliseconds) override;
    void openClip(ControlRef player, const QString& fileName) override;
    void playClip(ControlRef player) override;
    void showMessage(const QString& text) override;
    void showError(const QString& message) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Watched {
        ControlRef control;
        const ControlSpec* row;  // null for a window
    };

    QObject* find(ControlRef control) const;
    void buildWindow(const FormSpec& layout);
    void buildControls(FormId form, std::size_t count);
    void buildControl(const ControlSpec& row);
    void buildUpTo(ControlRef control) const;
    void buildPending();
    void runAfterFirstFrame();
    void buildIfPending(FormId form) const;
    void add(ControlRef control, QObject* object);
    void watch(QWidget* widget, const Watched& watched);
    void bindSignals(const ControlSpec& row, QObject* object);
    bool routeKeyPress(ControlRef control, QWidget* widget, QEvent* event);
    bool routeMouse(ControlRef control, const ControlSpec* row, QEvent* event);
    void describeKeyMarker(FormId form, const QString& fingerHint);

    Route route_ = [](ControlRef, FormEvent, QChar) {};
    std::map<std::pair<FormId, std::string>, QObject*> objects_;
    std::map<QObject*, Watched> watched_;
    std::map<FormId, QWidget*> windows_;
    // The rows of each window whose controls are still to be made, in the layout's order.
    std::map<FormId, std::span<const ControlSpec>> unbuilt_;
    std::map<std::pair<FormId, std::string>, KeyboardMarks> keyboardMarks_;
    std::vector<const FormSpec*> pending_;
    std::vector<std::function<void()>> firstFrameTasks_;
};
