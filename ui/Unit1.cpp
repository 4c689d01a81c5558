// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit1.h"

#include "FormControls.h"
#include "HelpSections.h"
#include "LearnerFiles.h"
#include "ModeButtons.h"

#include <QDir>

using namespace Form1Controls;

namespace {
// Answers the start window's events, which arrive through handle() and its table of bindings.
// Choosing a mode puts its hint into the memo and sets START blinking; pressing START ends the
// blinking and begins the exercise if a mode is checked. Until a hint or the second introduction
// stops it, the hint timer brings up the introductory texts in turn. Progress is kept in the
// controls themselves, such as the timer's interval and the button's caption, so the form has
// little state of its own.
constexpr int FirstHintDelay = 3000;
constexpr int SecondHintDelay = 10000;
constexpr QChar Enter{13};
const QString StartCaption = QStringLiteral("СТАРТ");
}  // namespace

// Only references to the core and its window operations are kept, so both must outlive the form.
TForm1::TForm1(TrainerCore& core, std::function<QString()> currentDirectory)
    : core_(core), ops_(core.ops()), currentDirectory_(std::move(currentDirectory))
{
}

// Built on each call from DataDir, which FormCreate has to set first.
HelpFile TForm1::helpFile() const
{
    return HelpFile(core_.state().DataDir + LearnerFiles::HelpFile);
}

bool TForm1::showHelp(const char* marker)
{
    const std::optional<QString> text = helpFile().FindHelpText(QString::fromLatin1(marker));
    if (text)
        ops_.setText(HintMemo, *text);
    return text.has_value();
}

void TForm1::FormCreate()
{
    if (const std::optional<QString> title = core_.source().startWindowTitle())
        ops_.setText(Form1, *title);
    TrainerState& state = core_.state();
    // Set before the clip and the help file are opened, as both paths begin with it; the separator
    // lets file names be appended directly.
    state.DataDir = currentDirectory_() + QDir::separator();
    // The clip is a decoration: its failure is reported, but the grade limits still load.
    try {
        ops_.openClip(Animation, state.DataDir + LearnerFiles::Clip);
        ops_.playClip(Animation);
    } catch (const std::exception& error) {
        ops_.showError(QString::fromUtf8(error.what()));
    }
    helpFile().LoadGradeLimits(state.GradeLimits);
    if (const std::optional<ExerciseMode> mode = core_.source().startMode())
        ops_.check(ModeButton(*mode));
}

void TForm1::SpeedButton1Click()
{
    ops_.setTimerEnabled(BlinkTimer, false);
    // The last blink may have left the caption empty, so it is put back once the timer is stopped.
    ops_.setText(StartButton, StartCaption);
    if (CheckedMode(ops_)) {
        core_.StartExercise();
    } else if (showHelp(HelpSections::NoModeHelp)) {
        // Stopped so that no introduction replaces the help just shown.
        ops_.setTimerEnabled(HintTimer, false);
    }
}

// The hint timer's interval tells which introductory text is due: 3000 the first, 10000 the second.
void TForm1::showIntroductoryText()
{
    // At 3000 a found text raises the interval to 10000, and the next tick looks for the second
    // text and stops the timer. A text not found leaves the interval alone, so the same lookup
    // comes round again.
    const int interval = ops_.timerInterval(HintTimer);
    if (interval == FirstHintDelay) {
        if (showHelp(HelpSections::FirstIntroduction))
            ops_.setTimerInterval(HintTimer, SecondHintDelay);
    } else if (interval == SecondHintDelay) {
        if (showHelp(HelpSections::SecondIntroduction))
            ops_.setTimerEnabled(HintTimer, false);
    }
}

// While START blinks the introductory texts wait. A failing lookup is retried on every tick, but
// the timer never opens an error box on top of one of its own still open.
void TForm1::Timer1Timer()
{
    if (ops_.isTimerEnabled(BlinkTimer))
        return;
    try {
        showIntroductoryText();
    } catch (const std::exception& error) {
        if (hintErrorOpen_)
            return;
        // Raised before the box opens, so a tick handled while it is up returns above.
        hintErrorOpen_ = true;
        ops_.showError(QString::fromUtf8(error.what()));
        hintErrorOpen_ = false;
    }
}

void TForm1::Timer2Timer()
{
    // The caption is the blink's only state: START turns to empty, and anything else turns back to
    // START.
    ops_.setText(StartButton, ops_.text(StartButton) != StartCaption ? StartCaption : QString());
}

void TForm1::showModeHelp(ExerciseMode mode, const char* marker)
{
    const std::optional<QString> sourceText = core_.modeHint(mode);
    if (sourceText)
        ops_.setText(HintMemo, *sourceText);
    // The help file is searched only when the source has no text. If neither has one, the
    // introductions are not stopped.
    if (sourceText || showHelp(marker))
        ops_.setTimerEnabled(HintTimer, false);
    // Blinking starts even without a hint, and holds the introductions back while it lasts.
    ops_.setTimerEnabled(BlinkTimer, true);
}

void TForm1::RadioButton1Click()
{
    showModeHelp(ExerciseMode::Latin, HelpSections::LatinHelp);
}

void TForm1::RadioButton2Click()
{
    showModeHelp(ExerciseMode::Russian, HelpSections::RussianHelp);
}

void TForm1::RadioButton3Click()
{
    showModeHelp(ExerciseMode::Special, HelpSections::SpecialHelp);
}

void TForm1::RadioButton4Click()
{
    showModeHelp(ExerciseMode::Mixed, HelpSections::MixedHelp);
}

// Enter in the memo or on a mode button acts as a press of START, including its check for a mode.
void TForm1::startOnEnter(QChar key)
{
    if (key == Enter)
        SpeedButton1Click();
}

void TForm1::Memo1KeyPress(QChar key)
{
    startOnEnter(key);
}

void TForm1::RadioButton1KeyPress(QChar key)
{
    startOnEnter(key);
}

void TForm1::RadioButton2KeyPress(QChar key)
{
    startOnEnter(key);
}

void TForm1::RadioButton3KeyPress(QChar key)
{
    startOnEnter(key);
}

void TForm1::RadioButton4KeyPress(QChar key)
{
    startOnEnter(key);
}

void TForm1::Image1DblClick()
{
    ops_.showMessage(QStringLiteral("Пальцебег, клавиатурный тренажёр.\rНаписан командой разработчиков Пальцебега в 2026 году."));
}

void TForm1::handle(std::string_view control, FormEvent event, QChar key)
{
    // An event without a row here is silently ignored, so a new handler needs one. Handlers with
    // and without a key can share the table, since RunHandler passes the key only to those that
    // take it.
    static constexpr EventBinding<TForm1> bindings[] = {
        {Form1.name, FormEvent::Create, &TForm1::FormCreate},
        {SpeedButton1.name, FormEvent::Click, &TForm1::SpeedButton1Click},
        {Timer1.name, FormEvent::Timer, &TForm1::Timer1Timer},
        {Timer2.name, FormEvent::Timer, &TForm1::Timer2Timer},
        {RadioButton1.name, FormEvent::Click, &TForm1::RadioButton1Click},
        {RadioButton2.name, FormEvent::Click, &TForm1::RadioButton2Click},
        {RadioButton3.name, FormEvent::Click, &TForm1::RadioButton3Click},
        {RadioButton4.name, FormEvent::Click, &TForm1::RadioButton4Click},
        {Memo1.name, FormEvent::KeyPress, &TForm1::Memo1KeyPress},
        {RadioButton1.name, FormEvent::KeyPress, &TForm1::RadioButton1KeyPress},
        {RadioButton2.name, FormEvent::KeyPress, &TForm1::RadioButton2KeyPress},
        {RadioButton3.name, FormEvent::KeyPress, &TForm1::RadioButton3KeyPress},
        {RadioButton4.name, FormEvent::KeyPress, &TForm1::RadioButton4KeyPress},
        {Image1.name, FormEvent::DblClick, &TForm1::Image1DblClick},
    };
    // The form type is spelled out because it cannot be deduced from a plain array passed as a
    // span.
    RunHandler<TForm1>(*this, bindings, control, event, key);
}
