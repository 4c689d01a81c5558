// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FakeWindows.h"
#include "FormControls.h"
#include "Program.h"
#include "TrainerOptions.h"

#include <QTemporaryDir>

// The whole program on fake windows, with Russian number formats, a fixed seed, a fixed wall clock
// and a working directory of its own.
struct TestProgram {
    explicit TestProgram(quint64 seed = 20241214, QLocale locale = QLocale(QLocale::Russian, QLocale::Russia),
                         TrainerOptions options = {});
    // With exercises from a source of the test's own.
    explicit TestProgram(std::unique_ptr<ExerciseSource> source, quint64 seed = 20241214,
                         QLocale locale = QLocale(QLocale::Russian, QLocale::Russia));

    // Starts the program as the binary does: the start window's creation handler.
    void create();
    // Checks a mode button and presses START.
    void start(ControlRef modeButton);
    // Types the character on display (or another one) and returns what was on display.
    QChar typeShown();
    void typeWrong();
    void tick(int count = 1);
    // A whole exercise of the mode: the clock ticks, then the first `errors` keys are wrong.
    void exercise(ControlRef modeButton, int ticks, int errors);

    // Writes a file into the working directory, in Windows-1251 with CR LF line ends.
    void writeFile(const QString& name, const QStringList& lines) const;
    void writeHelpFile(const QStringList& lines) const { writeFile(QStringLiteral("help.txt"), lines); }
    // The "#1" section of a help file with the limits 2.0, 1.8, 1.6, 1.4, 1.2, 1.0, 0.9, 0.8, 0.7, 0.6.
    static QStringList exampleLimits();

    // The results log in the working directory, and its bytes (none when it cannot be read).
    QString logPath() const { return directory.filePath(QStringLiteral("Rezyltat.txt")); }
    QByteArray log() const;
    // The key log in the working directory, and its bytes.
    QString keyLogPath() const { return directory.filePath(QStringLiteral("Klavishi.jsonl")); }
    QByteArray keyLog() const;

    QString workDir() const { return directory.path(); }
    QString shown() const { return windows.text(Form2Controls::CharacterDisplay); }
    QString text(ControlRef control) const { return windows.text(control); }

    QTemporaryDir directory;
    FakeWindows windows;
    quint64 seed;
    QDateTime now;
    // The monotonic clock that times key presses, in milliseconds.
    qint64 steady = 0;
    Program program;
};
