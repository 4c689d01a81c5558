#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""One step of the text program's end-to-end test, on the running program of that pid in the
learner's folder, typing by what its accessibility tree shows:
  words LETTERS: two lines of words typed with no error, every line shown made of LETTERS and spaces;
  sentence: Russian sentences typed by the hints alone until «.» and «,» were typed, each line
    ending with no error;
  file: prints the line after the first, having typed the first (for the resume check);
  resumed LINE: the window shows LINE first.

Usage: text_e2e.py STEP PROGRAM_PID FOLDER [ARGUMENT]
"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "a11y"))

from atspi_reading import Failure, check, wait_for  # noqa: E402
from text_window import TextWindow  # noqa: E402

NO_ERROR = "ошибок 0,"


def finished_without_error(window):
    return any(label.startswith("Строка: ") and NO_ERROR in label for label in window.labels())


def words(window, letters):
    for _ in range(2):
        line = window.line()
        closed = set(line) - set(letters) - {" "}
        check(not closed, f"the line {line!r} holds letters not open: {''.join(sorted(closed))}")
        window.type_line()
        wait_for("the line's figures with no error", lambda: finished_without_error(window))


def sentence(window):
    """Until «.» and «,» were typed: each framed on the key right of «ю», the lower row's tenth
    (the hints, read in the Russian layout only while "Rus" shows, give «,» only with Shift)."""
    hinted = set()

    def punctuation(character, _place):
        if character in ".,":
            hinted.add(character)
            check(window.hinted_key() == (3, 9), f"{character!r} framed on the key {window.hinted_key()}")

    for _ in range(8):
        window.type_line(following_hints=True, each=punctuation)
        wait_for("the line's figures with no error", lambda: finished_without_error(window))
        if hinted == {".", ","}:
            return
    raise Failure(f"no «.» and «,» in eight sentence lines, only {sorted(hinted)}")


def main():
    step, pid = sys.argv[1], int(sys.argv[2])
    try:
        window = TextWindow(pid)
        if step == "words":
            words(window, sys.argv[4])
        elif step == "sentence":
            sentence(window)
        elif step == "file":
            window.type_line()
            print(window.line())
        elif step == "resumed":
            check(window.line() == sys.argv[4], f"the window shows {window.line()!r}, not {sys.argv[4]!r}")
        return 0
    except Failure as failure:
        print(f"text end-to-end: {failure}", file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main())
