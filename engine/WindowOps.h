// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ControlRef.h"
#include "KeyboardMarks.h"

#include <QString>

// Everything the engine and the window handlers may do to the windows, and nothing more.
// The Qt binding implements it on real widgets; the tests implement it on plain data.
class WindowOps {
public:
    virtual ~WindowOps() = default;

    virtual void showForm(FormId form) = 0;
    virtual void hideForm(FormId form) = 0;
    // Asks the window to take the keyboard focus (activating it if it is not the active window).
    virtual void focusForm(FormId form) = 0;

    virtual QString text(ControlRef control) const = 0;
    virtual void setText(ControlRef control, const QString& text) = 0;
    virtual void setVisible(ControlRef control, bool visible) = 0;
    virtual void setEnabled(ControlRef control, bool enabled) = 0;
    virtual bool isChecked(ControlRef modeButton) const = 0;
    // Checks a mode button as the learner's click does: the others are unchecked, and its click
    // handler runs.
    virtual void check(ControlRef modeButton) = 0;
    virtual void setLeft(ControlRef control, int left) = 0;
    virtual void setTop(ControlRef control, int top) = 0;
    // What the keyboard picture shows beyond the plain picture, until it is told otherwise.
    virtual void setKeyboardMarks(ControlRef picture, const KeyboardMarks& marks) = 0;

    virtual void setTimerEnabled(ControlRef timer, bool enabled) = 0;
    virtual bool isTimerEnabled(ControlRef timer) const = 0;
    virtual int timerInterval(ControlRef timer) const = 0;
    virtual void setTimerInterval(ControlRef timer, int milliseconds) = 0;

    // Opens the clip at once; throws std::runtime_error("Cannot open AVI") when it cannot be shown.
    virtual void openClip(ControlRef player, const QString& fileName) = 0;
    // Plays the open clip from its first frame to its last, in an endless loop.
    virtual void playClip(ControlRef player) = 0;

    // A modal box with an OK button; returns when the user has closed it.
    // A carriage return alone in the text is a line break.
    virtual void showMessage(const QString& text) = 0;
    // The standard error box: error icon, the message followed by a period, OK.
    virtual void showError(const QString& message) = 0;
};
