// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestProgram.h"

#include "AnsiText.h"
#include "ExerciseSourceFor.h"
#include "FormControls.h"

#include <QFile>

// Runs a whole Program on FakeWindows while the test plays the user. The seed and both clocks
// reach Program as lambdas over this object's members, so a test sets `seed`, `now` or `steady`
// and the next reading sees the change. Key presses and timer ticks go to `windows`, whose route
// hands them to program.handle. Results are read back from the controls or from the log files in
// the temporary directory.
TestProgram::TestProgram(quint64 seedValue, QLocale locale, TrainerOptions options)
    : TestProgram(ExerciseSourceFor(std::move(options)), seedValue, std::move(locale))
{
}

// The lambdas capture `this`, so the object must stay at its address. `program` is declared last,
// so the members that the lambdas read are built before it.
TestProgram::TestProgram(std::unique_ptr<ExerciseSource> source, quint64 seedValue, QLocale locale)
    : seed(seedValue),
      now(QDate(2024, 12, 14), QTime(10, 47, 3)),
      program(windows, Program::Environment{
                           TrainerSeams{locale, [this] { return seed; }, [this] { return now; }, [this] { return steady; }},
                           [this] { return directory.path(); },
                           std::move(source),
                       })
{
    windows.route = [this](ControlRef control, FormEvent event, QChar key) { program.handle(control, event, key); };
}

void TestProgram::create()
{
    program.handle(Form1Controls::StartForm, FormEvent::Create);
}

void TestProgram::start(ControlRef modeButton)
{
    windows.click(modeButton);
    windows.click(Form1Controls::StartButton);
}

QChar TestProgram::typeShown()
{
    // Read before typing, because the key press may change the display. front() needs a character
    // to be on display.
    const QChar character = shown().front();
    windows.type(Form2Controls::ExerciseForm, character);
    return character;
}

// No exercise set holds the apostrophe, so it is always a wrong key.
void TestProgram::typeWrong()
{
    windows.type(Form2Controls::ExerciseForm, QLatin1Char('\''));
}

void TestProgram::tick(int count)
{
    // fireTimer does nothing while the timer is disabled, so ticks sent then are lost.
    for (int i = 0; i < count; ++i)
        windows.fireTimer(Form2Controls::ClockTimer);
}

// A wrong key uses up one of the ExerciseLength presses too: with errors = 2, two apostrophes come
// first and the remaining ExerciseLength - 2 keys are right.
void TestProgram::exercise(ControlRef modeButton, int ticks, int errors)
{
    start(modeButton);
    tick(ticks);
    for (int i = 0; i < ExerciseLength; ++i) {
        if (i < errors)
            typeWrong();
        else
            typeShown();
    }
}

void TestProgram::writeFile(const QString& name, const QStringList& lines) const
{
    QFile file(directory.filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write the fixture");
    for (const QString& line : lines)
        file.write(AnsiText::Encode(line + QStringLiteral("\r\n")));
}

QStringList TestProgram::exampleLimits()
{
    return {QStringLiteral("#1"), QStringLiteral("2.0"), QStringLiteral("1.8"), QStringLiteral("1.6"),
            QStringLiteral("1.4"), QStringLiteral("1.2"), QStringLiteral("1.0"), QStringLiteral("0.9"),
            QStringLiteral("0.8"), QStringLiteral("0.7"), QStringLiteral("0.6")};
}

namespace {

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

QByteArray TestProgram::log() const
{
    return Bytes(logPath());
}

QByteArray TestProgram::keyLog() const
{
    return Bytes(keyLogPath());
}
