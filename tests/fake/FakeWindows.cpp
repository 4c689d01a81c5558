// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeWindows.h"

#include "AviClip.h"

#include <stdexcept>

// Stands in for the window system with one plain record per control, built from the layout tables
// and keyed by form and name. The overrides of WindowOps read and change these records, so a test
// can look at what the program did. User actions and timer ticks run the other way, through send
// to route, and the program has handled them by the time the call returns. Showing, hiding or
// focusing a form sends no event.
FakeWindows::FakeWindows()
{
    for (const FormSpec* form : {&Form1Layout(), &Form2Layout()}) {
        formVisible_[form->form.form] = form->visibleAtStart;
        // Both maps get their entries here because isFormVisible and focusRequests read them with
        // map::at, which throws for a missing form.
        focusRequests_[form->form.form] = 0;
        // A window's own text is its title.
        controls_[{form->form.form, std::string(form->form.name)}].text = QString::fromUtf8(form->caption);
        for (const ControlSpec& row : form->controls) {
            Control& c = controls_[{row.ref.form, std::string(row.ref.name)}];
            // A pointer into the layout table, not a copy, so the table must outlive this object.
            c.row = &row;
            c.text = QString::fromUtf8(row.caption);
            c.visible = !row.has(ControlFlag::Hidden);
            c.left = row.geometry.left;
            c.top = row.geometry.top;
            // The flag goes into timerEnabled alone; `enabled` keeps its default of true and is
            // changed by setEnabled only.
            c.timerEnabled = row.has(ControlFlag::Enabled);
            c.interval = row.interval;
        }
    }
}

FakeWindows::Control& FakeWindows::at(ControlRef ref)
{
    // Uses find because operator[] would quietly create a blank control for a mistyped name.
    const auto found = controls_.find({ref.form, std::string(ref.name)});
    if (found == controls_.end())
        throw std::logic_error("no control " + std::string(ref.name));
    return found->second;
}

const FakeWindows::Control& FakeWindows::control(ControlRef ref) const
{
    // The cast is harmless because at only looks up and never inserts or changes a record.
    return const_cast<FakeWindows*>(this)->at(ref);
}

void FakeWindows::send(ControlRef control, FormEvent event, QChar key)
{
    // Without a route the event is dropped; calling an empty std::function would throw.
    if (route)
        route(control, event, key);
}

// A mode button runs its handler only when it becomes checked, and unchecks its siblings.
void FakeWindows::click(ControlRef ref)
{
    Control& clicked = at(ref);
    if (!clicked.row || clicked.row->kind != ControlKind::RadioButton) {
        send(ref, FormEvent::Click);
        return;
    }
    if (clicked.checked)
        return;
    // Siblings are the radio buttons with the same parent on the same form. The loop unchecks the
    // clicked button too, so it must be checked after the loop.
    for (auto& [key, other] : controls_) {
        if (key.first == ref.form && other.row && other.row->kind == ControlKind::RadioButton
            && other.row->parent == clicked.row->parent)
            other.checked = false;
    }
    // Set before the event goes out, so a handler that calls isChecked already sees the new
    // choice.
    clicked.checked = true;
    send(ref, FormEvent::Click);
}

void FakeWindows::doubleClick(ControlRef ref)
{
    send(ref, FormEvent::DblClick);
}

void FakeWindows::type(ControlRef ref, QChar key)
{
    send(ref, FormEvent::KeyPress, key);
}

void FakeWindows::moveMouse(ControlRef ref)
{
    send(ref, FormEvent::MouseMove);
}

void FakeWindows::releaseMouse(ControlRef ref)
{
    send(ref, FormEvent::MouseUp);
}

void FakeWindows::close(FormId form)
{
    // The handler runs while the form still counts as visible. The form is hidden afterwards,
    // whatever the handler did.
    send(LayoutOf(form).form, FormEvent::Close);
    formVisible_[form] = false;
}

bool FakeWindows::fireTimer(ControlRef timer)
{
    // The interval plays no part: a test may fire an enabled timer at will. An unknown timer
    // throws from at instead of giving false.
    if (!at(timer).timerEnabled)
        return false;
    send(timer, FormEvent::Timer);
    return true;
}

void FakeWindows::showForm(FormId form)
{
    formVisible_[form] = true;
}

void FakeWindows::hideForm(FormId form)
{
    formVisible_[form] = false;
}

void FakeWindows::focusForm(FormId form)
{
    ++focusRequests_[form];
}

QString FakeWindows::text(ControlRef ref) const
{
    return control(ref).text;
}

void FakeWindows::setText(ControlRef ref, const QString& text)
{
    at(ref).text = text;
}

void FakeWindows::setVisible(ControlRef ref, bool visible)
{
    at(ref).visible = visible;
}

void FakeWindows::setEnabled(ControlRef ref, bool enabled)
{
    at(ref).enabled = enabled;
}

bool FakeWindows::isChecked(ControlRef ref) const
{
    return control(ref).checked;
}

void FakeWindows::setLeft(ControlRef ref, int left)
{
    at(ref).left = left;
}

void FakeWindows::setTop(ControlRef ref, int top)
{
    at(ref).top = top;
}

void FakeWindows::setKeyboardMarks(ControlRef ref, const KeyboardMarks& marks)
{
    at(ref).marks = marks;
}

void FakeWindows::setTimerEnabled(ControlRef ref, bool enabled)
{
    at(ref).timerEnabled = enabled;
}

bool FakeWindows::isTimerEnabled(ControlRef ref) const
{
    return control(ref).timerEnabled;
}

int FakeWindows::timerInterval(ControlRef ref) const
{
    return control(ref).interval;
}

void FakeWindows::setTimerInterval(ControlRef ref, int milliseconds)
{
    at(ref).interval = milliseconds;
}

// The real reader decides whether the clip can be shown.
void FakeWindows::openClip(ControlRef ref, const QString& fileName)
{
    // If the reader throws, the record keeps the name of its former clip.
    LoadAviClip(fileName);
    at(ref).clip = fileName;
}

void FakeWindows::playClip(ControlRef ref)
{
    at(ref).playing = true;
}

void FakeWindows::showMessage(const QString& text)
{
    // Recorded before the hook runs, so the hook finds this text last in the list, and messages it
    // causes itself come after it.
    messages.append(text);
    if (whileMessageOpen)
        whileMessageOpen(text);
}

void FakeWindows::showError(const QString& message)
{
    errors.append(message);
    if (whileErrorOpen)
        whileErrorOpen(message);
}
