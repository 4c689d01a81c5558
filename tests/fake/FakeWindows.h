// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FormEvent.h"
#include "Layout.h"
#include "WindowOps.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <string>

// WindowOps on plain data, with controls built from the same layout tables as the real windows.
// Nothing runs by itself: the test fires the timers and plays the user.
class FakeWindows : public WindowOps {
public:
    struct Control {
        const ControlSpec* row = nullptr;  // none for a window itself
        QString text;
        bool visible = true;
        bool enabled = true;
        bool checked = false;
        int left = 0;
        int top = 0;
        bool timerEnabled = false;
        int interval = 0;
        QString clip;
        bool playing = false;
        KeyboardMarks marks;
    };

    FakeWindows();

    // Where user actions and timer ticks go: the program's event entry.
    std::function<void(ControlRef, FormEvent, QChar)> route;
    // Runs while a message box is open, as the nested event loop of a modal box would.
    std::function<void(const QString&)> whileMessageOpen;
    std::function<void(const QString&)> whileErrorOpen;

    // The user's hand.
    void click(ControlRef control);
    void doubleClick(ControlRef control);
    void type(ControlRef control, QChar key);
    void moveMouse(ControlRef control);
    void releaseMouse(ControlRef control);
    void close(FormId form);
    // Fires a timer if it is enabled; returns whether it fired.
    bool fireTimer(ControlRef timer);

    const Control& control(ControlRef ref) const;
    bool isFormVisible(FormId form) const { return formVisible_.at(form); }
    int focusRequests(FormId form) const { return focusRequests_.at(form); }

    QStringList messages;
    QStringList errors;

    void showForm(FormId form) override;
    void hideForm(FormId form) override;
    void focusForm(FormId form) override;
    QString text(ControlRef control) const override;
    void setText(ControlRef control, const QString& text) override;
    void setVisible(ControlRef control, bool visible) override;
    void setEnabled(ControlRef control, bool enabled) override;
    bool isChecked(ControlRef modeButton) const override;
    void check(ControlRef modeButton) override { click(modeButton); }
    void setLeft(ControlRef control, int left) override;
    void setTop(ControlRef control, int top) override;
    void setKeyboardMarks(ControlRef picture, const KeyboardMarks& marks) override;
    void setTimerEnabled(ControlRef timer, bool enabled) override;
    bool isTimerEnabled(ControlRef timer) const override;
    int timerInterval(ControlRef timer) const override;
    void setTimerInterval(ControlRef timer, int milliseconds) override;
    void openClip(ControlRef player, const QString& fileName) override;
    void playClip(ControlRef player) override;
    void showMessage(const QString& text) override;
    void showError(const QString& message) override;

private:
    Control& at(ControlRef ref);
    void send(ControlRef control, FormEvent event, QChar key = {});

    std::map<std::pair<FormId, std::string>, Control> controls_;
    std::map<FormId, bool> formVisible_;
    std::map<FormId, int> focusRequests_;
};
