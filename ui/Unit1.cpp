#include "Unit1.h"

#include "FormControls.h"

#include <QDir>

#include <array>
#include <iterator>

using namespace Form1Controls;

TForm1::TForm1(TrainerCore& core, std::function<QString()> currentDirectory)
    : core_(core), ops_(core.ops()), currentDirectory_(std::move(currentDirectory))
{
}

void TForm1::FormCreate()
{
    TrainerState& state = core_.state();
    state.DataDir = currentDirectory_() + QDir::separator();
    // The clip is a decoration: its failure is reported, but the start-up steps after it still run.
    try {
        ops_.openClip(Animate1, state.DataDir + QStringLiteral("Cool.avi"));
        ops_.playClip(Animate1);
    } catch (const std::exception& error) {
        ops_.showError(QString::fromUtf8(error.what()));
    }
}

void TForm1::SpeedButton1Click()
{
    ops_.setTimerEnabled(Timer2, false);
    ops_.setText(SpeedButton1, QStringLiteral("СТАРТ"));
    static constexpr std::array modeButtons{RadioButton1, RadioButton2, RadioButton3, RadioButton4};
    if (std::ranges::any_of(modeButtons, [&](ControlRef button) { return ops_.isChecked(button); }))
        core_.StartExercise();
}

bool TForm1::handle(std::string_view control, FormEvent event, QChar key)
{
    static constexpr EventBinding<TForm1> bindings[] = {
        {Form1.name, FormEvent::Create, &TForm1::FormCreate},
        {SpeedButton1.name, FormEvent::Click, &TForm1::SpeedButton1Click},
    };
    return RunHandler<TForm1>(*this, bindings, control, event, key);
}
