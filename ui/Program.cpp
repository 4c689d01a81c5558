// SPDX-License-Identifier: GPL-3.0-or-later
#include "Program.h"

#include <exception>

// Wires the trainer together and routes each event by form id, turning a handler's exception into
// an error box. Members initialise in header order, so state exists before core, and core before
// both forms.
Program::Program(WindowOps& ops, Environment environment)
    : core(state, ops, std::move(environment.seams), std::move(environment.source)),
      Form1(core, std::move(environment.currentDirectory)),
      Form2(core),
      ops_(ops)
{
}

void Program::handle(ControlRef control, FormEvent event, QChar key)
{
    try {
        if (control.form == FormId::Form1)
            Form1.handle(control.name, event, key);
        else
            Form2.handle(control.name, event, key);
    } catch (const std::exception& error) {
        ops_.showError(QString::fromUtf8(error.what()));
    }
}
