// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>

#include <algorithm>
#include <span>
#include <string_view>
#include <variant>

// The window events the handlers answer. A mode button's Click comes only when it becomes checked.
enum class FormEvent { Create, Click, DblClick, KeyPress, MouseMove, MouseUp, Timer, Close };

// Which handler of a window answers which event of which of its controls.
template <class Form>
struct EventBinding {
    std::string_view control;
    FormEvent event;
    std::variant<void (Form::*)(), void (Form::*)(QChar)> handler;
};

// Runs the handler bound to the event, if any.
template <class Form>
void RunHandler(Form& form, std::span<const EventBinding<Form>> bindings, std::string_view control,
                FormEvent event, QChar key)
{
    const auto found = std::ranges::find_if(
        bindings, [&](const EventBinding<Form>& b) { return b.event == event && b.control == control; });
    if (found == bindings.end())
        return;
    std::visit(
        [&](auto handler) {
            if constexpr (std::is_invocable_v<decltype(handler), Form&, QChar>)
                (form.*handler)(key);
            else
                (form.*handler)();
        },
        found->handler);
}
